#!/usr/bin/env bash
# Installs the libraries from a build into a scratch prefix, builds the program
# in examples/ against that package with find_package(Qel), and runs it.
# Usage: check-example.sh BUILD_DIR
set -euo pipefail
build=$1
if [ ! -f examples/CMakeLists.txt ]; then
  echo "No example to check yet."
  exit 0
fi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/install" >/dev/null
cmake -S examples -B "$prefix/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix/install" >/dev/null
cmake --build "$prefix/build" >/dev/null
QT_QPA_PLATFORM=offscreen "$prefix/build/qel-example"
echo "Example built against the installed package and ran."
