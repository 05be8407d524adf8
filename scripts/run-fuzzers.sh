#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzzing build for a bounded time each.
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
status=0
for fuzzer in "${fuzzers[@]}"; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus="fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  seeds=()
  [ -d "$corpus" ] && seeds=("$corpus")
  echo "== $name for ${seconds}s"
  if QT_QPA_PLATFORM=offscreen "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=0 "$work" "${seeds[@]}" >"$work/log" 2>&1; then
    tail -n 1 "$work/log"
  else
    echo "$name FAILED:"
    tail -n 40 "$work/log"
    status=1
  fi
  rm -rf "$work"
done
exit $status
