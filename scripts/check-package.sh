#!/usr/bin/env bash
# Checks the package as another project meets it, all in scratch folders:
# - the install of the release build holds only public headers, all under
#   include/qel/, each compiling on its own through <qel/...>;
# - examples/ builds against it with find_package(Qel) and its programs run,
#   as they do against a static build of the libraries;
# - a program builds with nothing but pkg-config's flags and runs;
# - `cpack -G DEB` gives the runtime and -dev packages, and examples/ builds
#   against their contents unpacked into a scratch root, and the runtime
#   package carries gradfill-render's man page;
# - examples/qt-widgets/ (a form from a .ui file, through uic) builds against
#   each of these and passes its offscreen check, and the Qt Designer plugin,
#   where the build has one, is installed where Qt looks for Designer plugins
#   and finds the package's widget library there.
# Usage: check-package.sh RELEASE_BUILD_DIR
set -euo pipefail
build=${1:?usage: check-package.sh RELEASE_BUILD_DIR}
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
libdir=$(cached CMAKE_INSTALL_LIBDIR)
designer_plugin_dir=$(cached QEL_DESIGNER_PLUGIN_DIR)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

build_and_run_examples() { # PREFIX NAME
  cmake -S examples -B "$scratch/examples-$2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$1" >/dev/null
  cmake --build "$scratch/examples-$2" >/dev/null
  "$scratch/examples-$2/qel-example"
  "$scratch/examples-$2/qel-layout-example"
  echo "examples/ built against the $2 package and ran."
  cmake -S examples/qt-widgets -B "$scratch/qt-widgets-$2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$1" >/dev/null
  cmake --build "$scratch/qt-widgets-$2" >/dev/null
  "$scratch/qt-widgets-$2/qel-widgets-example" --check
  echo "examples/qt-widgets/ built against the $2 package, its form through uic, and passed."
}

check_designer_plugin() { # PREFIX NAME
  if [ ! -e "$build/plugins/designer/libqel-designer-plugin.so" ]; then
    echo "No Designer plugin in $build (Qt 6 Designer not found): not checked in the $2 package."
    return 0
  fi
  local plugin="$1/$designer_plugin_dir/libqel-designer-plugin.so"
  if [ ! -f "$plugin" ]; then
    echo "The $2 package has no Designer plugin at $plugin." >&2
    return 1
  fi
  local widgets_library
  widgets_library=$(ldd "$plugin" | awk '$1 ~ /^libqel-widgets/ {print $3}')
  if [ -z "$widgets_library" ] || [ "$(dirname "$(realpath "$widgets_library")")" != "$(realpath "$1/$libdir")" ]; then
    echo "The $2 package's Designer plugin does not find its libqel-widgets in $1/$libdir:" >&2
    ldd "$plugin" >&2
    return 1
  fi
  echo "The $2 package's Designer plugin finds its libqel-widgets beside the package's libraries."
}

# The install: one include root, public headers only, each compiling alone.
prefix="$scratch/install"
cmake --install "$build" --prefix "$prefix" >/dev/null
if [ "$(ls "$prefix/include")" != qel ]; then
  echo "The package adds more than qel/ to the include root: $(ls "$prefix/include")" >&2
  exit 1
fi
compile_alone() {
  # The widgets' headers show Qt types, so they need Qt's flags as their users do.
  local qt_flags=()
  case "$1" in "$2"/qel/widgets/*) read -ra qt_flags <<<"$(pkg-config --cflags Qt6Widgets)" ;; esac
  echo "#include <${1#"$2"/}>" |
    "${CXX:-c++}" -std=c++20 -fsyntax-only -I "$2" "${qt_flags[@]}" -x c++ - ||
    { echo "Installed header $1 does not compile on its own." >&2; return 1; }
}
export -f compile_alone
find "$prefix/include/qel" -name '*.h' -print0 |
  xargs -0 -P "$(nproc)" -I{} bash -c 'compile_alone "$1" "$2"' _ {} "$prefix/include"
echo "All $(find "$prefix/include" -name '*.h' | wc -l) installed headers compile on their own" \
     "through <qel/...>."
build_and_run_examples "$prefix" shared
check_designer_plugin "$prefix" installed

# find_package names a component the package does not have.
mkdir -p "$scratch/missing-component"
cat >"$scratch/missing-component/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(MissingComponent LANGUAGES CXX)
find_package(Qel REQUIRED COMPONENTS toolkit no-such-part)
CMAKE
if cmake -S "$scratch/missing-component" -B "$scratch/missing-component/build" \
     -DCMAKE_PREFIX_PATH="$prefix" >"$scratch/missing-component/log" 2>&1 ||
   ! grep -q 'no component "no-such-part"' "$scratch/missing-component/log"; then
  echo "find_package(Qel COMPONENTS no-such-part) did not name the missing component:" >&2
  cat "$scratch/missing-component/log" >&2
  exit 1
fi
echo "find_package(Qel COMPONENTS no-such-part) fails naming the component."

# pkg-config alone: the flags it gives are all a program needs, and they add
# exactly one directory to the include path.
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
include_flags=$(pkg-config --cflags-only-I qel-components | xargs)
if [ "$(realpath -m "${include_flags#-I}")" != "$(realpath "$prefix/include")" ]; then
  echo "pkg-config's include flags are not just the package's include root: $include_flags" >&2
  exit 1
fi
# shellcheck disable=SC2046 # the flags are meant to split into words
"${CXX:-c++}" -std=c++20 examples/FromLayout.cpp -o "$scratch/pkg-config-example" \
  $(pkg-config --cflags --libs qel-components) -Wl,-rpath,"$prefix/lib"
"$scratch/pkg-config-example"
echo "A program built with pkg-config's flags for qel-components ran."
unset PKG_CONFIG_PATH

# The same programs against static libraries.
static_build="$scratch/static-build"
cmake -S . -B "$static_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DQEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$static_build" --target toolkit components widgets component_registration \
      >/dev/null
cmake --install "$static_build" --prefix "$scratch/static" --component dev >/dev/null
build_and_run_examples "$scratch/static" static
# shellcheck disable=SC2046 # the flags are meant to split into words
"${CXX:-c++}" -std=c++20 examples/FromLayout.cpp -o "$scratch/pkg-config-static-example" \
  $(PKG_CONFIG_PATH="$scratch/static/lib/pkgconfig" pkg-config --static --cflags --libs qel-components)
"$scratch/pkg-config-static-example"
echo "A program built with pkg-config's static flags for qel-components ran."

# The Debian packages, unpacked into a scratch root rather than installed.
(cd "$build" && cpack -G DEB -B "$scratch/debs" >/dev/null)
root="$scratch/root"
for deb in "$scratch"/debs/*.deb; do
  echo "== $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
  dpkg-deb -x "$deb" "$root"
done
build_and_run_examples "$root/usr" Debian
check_designer_plugin "$root/usr" Debian
runtime_deb=$(ls "$scratch"/debs/libqel[0-9]*.deb)
if ! dpkg-deb -c "$runtime_deb" | grep -q ' \./usr/share/man/man1/gradfill-render\.1'; then
  echo "$(basename "$runtime_deb") does not carry the man page of gradfill-render." >&2
  exit 1
fi
echo "$(basename "$runtime_deb") carries the man page of gradfill-render."
