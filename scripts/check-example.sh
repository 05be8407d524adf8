#!/usr/bin/env bash
# Installs the libraries from a build into a scratch prefix, checks that every
# installed header compiles on its own from there (so none refers to a file
# that is not installed), builds the program in examples/ against that package
# with find_package(Qel), and runs it.
# Usage: check-example.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-example.sh BUILD_DIR}
if [ ! -f examples/CMakeLists.txt ]; then
  echo "No example to check yet."
  exit 0
fi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/install" >/dev/null

include_dir="$prefix/install/include/qel"
compile_alone() {
  echo "#include \"${1#"$2"/}\"" | "${CXX:-c++}" -std=c++20 -fsyntax-only -I "$2" -x c++ - ||
    { echo "Installed header $1 does not compile on its own." >&2; return 1; }
}
export -f compile_alone
find "$include_dir" -name '*.h' -print0 |
  xargs -0 -P "$(nproc)" -I{} bash -c 'compile_alone "$1" "$2"' _ {} "$include_dir"
echo "All $(find "$include_dir" -name '*.h' | wc -l) installed headers compile on their own."

cmake -S examples -B "$prefix/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix/install" >/dev/null
cmake --build "$prefix/build" >/dev/null
QT_QPA_PLATFORM=offscreen "$prefix/build/qel-example"
echo "Example built against the installed package and ran."
