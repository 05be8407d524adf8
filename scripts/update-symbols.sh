#!/usr/bin/env bash
# Rewrites debian/<library package>.symbols from the libraries as the tree
# builds them now: run it after a change to the public API, review the diff
# (a symbol that goes away breaks programs built on an older release) and
# commit it with the change. The package build fails on any difference
# between these files and the libraries (dh_makeshlibs -- -c4).
# A symbol new in this release is listed with its version, the others keep theirs.
# Instantiations of the standard library's templates that the libraries happen
# to export are marked optional: which of them a compiler emits varies.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
version=$(dpkg-parsechangelog -SVersion)
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$scratch"
rm "$scratch"/debian/*.symbols
(cd "$scratch" &&
   DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nodoc \
     dpkg-buildpackage -us -uc -b >build.log 2>&1) ||
  { tail -n 40 "$scratch/build.log" >&2; exit 1; }
for package in libqel-toolkit0 libqel-components0 libqel-widgets0; do
  # Against the committed file, so that each symbol keeps the version that
  # brought it and only new ones take this one.
  (cd "$scratch" && dpkg-gensymbols -p"$package" -P"debian/$package" -v"$version" \
     -I"$tree/debian/$package.symbols" -q -O) |
    awk 'NR == 1 { print; print "* Build-Depends-Package: libqel-dev"; next }
         /^\* Build-Depends-Package:/ { next }
         /^ / && $1 !~ /^(_ZN|_ZNK|_ZTI|_ZTS|_ZTV|_ZThn[0-9]+_NK?|_ZTv[0-9a-z_]+_N)?N?(3qel|[0-9]+Qel)/ {
           sub(/^ /, " (optional=templinst)")
         }
         { print }' >"$scratch/$package.symbols"
  # Instantiations that another compiler emits (Debian 13's GCC names some of
  # them otherwise) stay listed as optional: the build checks against both.
  grep '^ (optional=templinst)' "debian/$package.symbols" |
    grep -vxF -f "$scratch/$package.symbols" >"$scratch/$package.others" || true
  cat "$scratch/$package.symbols" "$scratch/$package.others" >"debian/$package.symbols"
done
git diff --stat -- debian/*.symbols
