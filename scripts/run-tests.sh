#!/usr/bin/env bash
# Installs what is missing, builds the release, sanitizer and fuzzing builds,
# runs the fuzzers for a bounded time, builds the example against the installed
# package, builds the API reference (any Doxygen warning fails it), and runs the
# whole test suite in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
qel_install_test_packages

cmake --preset release
cmake --build --preset release
cmake --preset sanitize
cmake --build --preset sanitize
cmake --preset fuzz
cmake --build --preset fuzz

status=0
cmake --build --preset release --target docs || status=1
scripts/run-fuzzers.sh build/fuzz || status=1
scripts/check-package.sh build/release || status=1

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --preset release --no-tests=error -j "$(nproc)" || status=1
ctest --preset sanitize --no-tests=error -j "$(nproc)" || status=1
exit $status
