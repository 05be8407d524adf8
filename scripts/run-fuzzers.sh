#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzzing build for a bounded time each, from
# the repository's root.
# A target's seeds are fuzz/corpus/<name>/ and its dictionary of tokens, when
# it has one, fuzz/dict/<name>.dict (<name> without the fuzz_ prefix).
# Usage: run-fuzzers.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-20}
shopt -s nullglob
fuzzers=("$build"/fuzz/fuzz_*)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "No fuzz targets built."
  exit 0
fi
# Qt and the font stack keep some allocations for the life of the process.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
status=0
for fuzzer in "${fuzzers[@]}"; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus="fuzz/corpus/${name#fuzz_}"
  dict="fuzz/dict/${name#fuzz_}.dict"
  work=$(mktemp -d)
  seeds=()
  [ -d "$corpus" ] && seeds=("$corpus")
  options=()
  [ -f "$dict" ] && options=("-dict=$dict")
  echo "== $name for ${seconds}s"
  if QT_QPA_PLATFORM=offscreen "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=0 "${options[@]}" "$work" "${seeds[@]}" >"$work/log" 2>&1; then
    tail -n 1 "$work/log"
  else
    echo "$name FAILED:"
    tail -n 40 "$work/log"
    status=1
  fi
  rm -rf "$work"
done
exit $status
