#!/usr/bin/env bash
# Checks that the man page and the reference page of gradfill-render describe
# the program as it is: every option --help prints and every property and
# enumeration value --list prints appears in both, and neither names an
# option the program does not have nor, in its list of properties, a property
# it does not have. When groff is installed, the man page must also render
# without a warning. Names whatever is missing or extra.
#
# Usage: check-renderer-docs.sh RENDERER MAN_PAGE REFERENCE_PAGE
set -euo pipefail
renderer=${1:?usage: check-renderer-docs.sh RENDERER MAN_PAGE REFERENCE_PAGE}
man_page=${2:?usage: check-renderer-docs.sh RENDERER MAN_PAGE REFERENCE_PAGE}
ref_page=${3:?usage: check-renderer-docs.sh RENDERER MAN_PAGE REFERENCE_PAGE}

# Options are words that begin with one or two dashes after a blank, "[", "("
# or "|"; a lone "-" (standard output) is a file name, not an option.
options_in() { grep -oE '(^|[][ (|`])--?[a-z][a-z-]*' | sed -E 's/^[][ (|`]//' | sort -u; }

help_options=$("$renderer" --help | options_in)
list=$("$renderer" --list)
properties=$(echo "$list" | awk 'NR > 1 && NF >= 3 && $2 != "x" { print $1 }' | sort -u)
enum_values=$(echo "$list" | awk '$2 == "enumeration" {
  for (i = 4; i <= NF; i++) { v = $i; sub(/,$/, "", v); print v } }' | sort -u)
if [ -z "$help_options" ] || [ -z "$properties" ] || [ -z "$enum_values" ]; then
  echo "$renderer printed no options, properties or enumeration values." >&2
  exit 1
fi

# The man page as words: troff's \- is a dash, and macros are left out.
man_text=$(sed -E 's/\\-/-/g; s/\\e/\\/g; s/^\.[A-Za-z]+ ?//' "$man_page")
# Tags of the PROPERTIES section: the line after .TP or .TQ.
man_properties=$(awk '/^\.SH/ { inside = ($2 == "PROPERTIES") }
  inside && tag { print $2 } { tag = inside && ($1 == ".TP" || $1 == ".TQ") }' "$man_page" |
  sort -u)
ref_text=$(cat "$ref_page")
# First cells of the property table of the reference page: | `Name` | ...
ref_properties=$(awk '/^#/ { inside = ($0 ~ /^## *Properties/) }
  inside && /^\| *`[A-Za-z]+`/ { match($0, /`[A-Za-z]+`/); print substr($0, RSTART + 1, RLENGTH - 2) }' \
  "$ref_page" | sort -u)

problems=()
missing_from() { # WHAT TEXT WORD...
  local what=$1 text=$2 word
  shift 2
  for word in "$@"; do
    grep -qF -- "$word" <<<"$text" || problems+=("$what does not mention $word")
  done
}
extra_in() { # WHAT KIND FOUND KNOWN
  local word
  for word in $3; do
    grep -qxF -- "$word" <<<"$4" || problems+=("$1 names $2 $word, which the program does not have")
  done
}
for page in man ref; do
  if [ $page = man ]; then what=$man_page text=$man_text page_properties=$man_properties
  else what=$ref_page text=$ref_text page_properties=$ref_properties; fi
  # shellcheck disable=SC2086 # one word per line
  missing_from "$what" "$text" $help_options $enum_values
  # shellcheck disable=SC2086
  missing_from "$what (list of properties)" "$page_properties" $properties
  extra_in "$what" "the option" "$(options_in <<<"$text")" "$help_options"
  extra_in "$what" "the property" "$page_properties" "$properties"
done

if command -v groff >/dev/null; then
  warnings=$(groff -man -Tutf8 -ww -z "$man_page" 2>&1 || true)
  [ -z "$warnings" ] || problems+=("groff warns about $man_page: $warnings")
fi

if [ ${#problems[@]} -gt 0 ]; then
  printf '%s\n' "${problems[@]}" >&2
  exit 1
fi
echo "$man_page and $ref_page name all $(wc -w <<<"$help_options") options," \
     "$(wc -w <<<"$properties") properties and $(wc -w <<<"$enum_values") enumeration values," \
     "and nothing else."
