#!/usr/bin/env bash
# Checks the package as another project meets it, all in scratch folders:
# - the install of the release build holds only public headers, all under
#   include/qel/, each compiling on its own through <qel/...>;
# - examples/ builds against it with find_package(Qel) and its programs run,
#   as they do against a static build of the libraries;
# - a program builds with nothing but pkg-config's flags and runs;
# - a project that vendors the package with add_subdirectory gets only its
#   libraries and their Qel:: targets, and its program runs;
# - the Debian source package (debian/) builds its binary packages with
#   dpkg-buildpackage from a copy of the tree, lintian finds no error in them,
#   the libraries are in the multiarch folder, gradfill-render's package
#   carries its man page compressed, the version agrees with CHANGELOG.md,
#   examples/ builds against their contents unpacked into a scratch root,
#   and dpkg-shlibdeps works out a program's dependencies on them;
# - examples/qt-widgets/ (a form from a .ui file, through uic) builds against
#   each of these and passes its offscreen check, and the Qt Designer plugin,
#   where the build has one, is installed where Qt looks for Designer plugins
#   and finds the package's widget library there;
# - examples/python/ passes its offscreen check against the Python module of
#   each, which finds the package's widget library.
# Usage: check-package.sh RELEASE_BUILD_DIR
set -euo pipefail
build=${1:?usage: check-package.sh RELEASE_BUILD_DIR}
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
libdir=$(cached CMAKE_INSTALL_LIBDIR)
designer_plugin_dir=$(cached QEL_DESIGNER_PLUGIN_DIR)
python_dir=$(cached QEL_PYTHON_INSTALL_DIR)
python=$(cached QEL_PYTHON_EXECUTABLE)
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

finds_widgets_library() { # FILE LIBDIR WHAT: FILE loads the libqel-widgets in LIBDIR
  local widgets_library
  widgets_library=$(ldd "$1" | awk '$1 ~ /^libqel-widgets/ {print $3}')
  if [ -z "$widgets_library" ] || [ "$(dirname "$(realpath "$widgets_library")")" != "$(realpath "$2")" ]; then
    echo "$3 does not find its libqel-widgets in $2:" >&2
    ldd "$1" >&2
    return 1
  fi
}

check_designer_plugin() { # PREFIX NAME LIBDIR
  if [ ! -e "$build/plugins/designer/libqel-designer-plugin.so" ]; then
    echo "No Designer plugin in $build (Qt 6 Designer not found): not checked in the $2 package."
    return 0
  fi
  local plugin="$1/$designer_plugin_dir/libqel-designer-plugin.so"
  if [ ! -f "$plugin" ]; then
    echo "The $2 package has no Designer plugin at $plugin." >&2
    return 1
  fi
  finds_widgets_library "$plugin" "$1/$3" "The $2 package's Designer plugin"
  echo "The $2 package's Designer plugin finds its libqel-widgets beside the package's libraries."
}

check_python_module() { # PREFIX NAME LIBDIR PYTHON_DIR
  if [ ! -e "$build/python/package/qel/_widgets.abi3.so" ]; then
    echo "No Python module in $build (PyQt6's build tools not found): not checked in the $2 package."
    return 0
  fi
  local module="$1/$4/qel/_widgets.abi3.so"
  finds_widgets_library "$module" "$1/$3" "The $2 package's Python module"
  PYTHONPATH="$1/$4" PYTHONDONTWRITEBYTECODE=1 \
    "$python" examples/python/gradient_fill_example.py --check
  echo "examples/python/ ran against the $2 package's Python module and passed."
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
check_designer_plugin "$prefix" installed "$libdir"
check_python_module "$prefix" installed "$libdir" "$python_dir"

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

# A project that vendors the package gets its libraries and nothing else.
vendor="$scratch/vendor"
mkdir -p "$vendor"
cp examples/FromLayout.cpp "$vendor/"
cat >"$vendor/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(Vendoring LANGUAGES CXX)
add_subdirectory("$PWD" qel)
add_executable(vendoring-example FromLayout.cpp)
target_link_libraries(vendoring-example PRIVATE Qel::components Qel::toolkit)
CMAKE
cmake -S "$vendor" -B "$vendor/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=$(cmake --build "$vendor/build" --target help | sed -n 's/^\([^ :]*\): .*/\1/p' |
          grep -Ev '^(all|clean|help|edit_cache|rebuild_cache|build.ninja|.*\.(o|i|s|a|so[.0-9]*))$' |
          grep -v / | grep -Ev '^cmake_object_order_|_autogen(_timestamp_deps)?$' | sort -u)
echo "Targets of a project that vendors the package:" $targets
unexpected=$(grep -Ev '^(vendoring-example|toolkit|components|widgets|graphics|qt_color|raster|controls|streaming|base|gradient|colsel|numio_routines|numio|component_classes|widget_classes|component_registration|.*_public_headers|.*_internals)$' <<<"$targets" || true)
if [ -n "$unexpected" ]; then
  echo "Vendoring the package brings more than its libraries:" $unexpected >&2
  exit 1
fi
cmake --build "$vendor/build" >/dev/null
"$vendor/build/vendoring-example"
cmake --install "$vendor/build" --prefix "$vendor/install" >/dev/null
if [ -e "$vendor/install" ]; then
  echo "Vendoring the package brings its install rules: $(find "$vendor/install" -type f | head -n 3)" >&2
  exit 1
fi
echo "A project that vendors the package built its program, which ran, and installs nothing of it."

# The Debian packages, built from a copy of the tree (dpkg-buildpackage
# wants a clean source folder, and the developer's build folders stay as
# they are), then unpacked into a scratch root rather than installed.
version=$(dpkg-parsechangelog -SVersion)
changelog_version=$(sed -n 's/^## \[\{0,1\}\([0-9][0-9.]*\).*/\1/p' CHANGELOG.md | head -n 1)
if [ "$changelog_version" != "$version" ]; then
  echo "CHANGELOG.md's newest entry is $changelog_version, debian/changelog's $version." >&2
  exit 1
fi
source_copy="$scratch/debian-build/qel-$version"
mkdir -p "$source_copy"
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$source_copy"
(cd "$source_copy" &&
   DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -b \
     >"$scratch/debian-build/log" 2>&1) ||
  { tail -n 60 "$scratch/debian-build/log" >&2; echo "dpkg-buildpackage failed." >&2; exit 1; }
debs=("$scratch"/debian-build/*.deb)
echo "dpkg-buildpackage built $(printf '%s\n' "${debs[@]##*/}" | grep -vc -- -dbgsym) packages" \
     "(and their -dbgsym ones)."
lintian --fail-on error "$scratch"/debian-build/*.changes ||
  { echo "lintian found errors in the Debian packages." >&2; exit 1; }
echo "lintian found no errors in the Debian packages."
root="$scratch/root"
for deb in "${debs[@]}"; do
  case "$deb" in *-dbgsym_*) continue ;; esac
  echo "== $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
  dpkg-deb -x "$deb" "$root"
done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in toolkit components widgets; do
  deb=$(ls "$scratch"/debian-build/libqel-"$library"[0-9]*_"$version"_*.deb | grep -v -- -dbgsym_)
  if ! dpkg-deb -c "$deb" | grep -q " \./usr/lib/$multiarch/libqel-$library\.so\.[0-9]* "; then
    echo "$(basename "$deb") has no libqel-$library in /usr/lib/$multiarch." >&2
    exit 1
  fi
done
echo "The libraries are in /usr/lib/$multiarch."
if ! dpkg-deb -c "$scratch"/debian-build/gradfill-render_*.deb |
     grep -q ' \./usr/share/man/man1/gradfill-render\.1\.gz$'; then
  echo "The gradfill-render package does not carry its man page, compressed." >&2
  exit 1
fi
echo "The gradfill-render package carries its man page, compressed."
installed_version=$(sed -n 's/^#define QEL_VERSION_STRING "\(.*\)"/\1/p' "$root/usr/include/qel/Version.h")
if [ "$installed_version" != "$version" ]; then
  echo "The packages' Version.h says $installed_version, debian/changelog $version." >&2
  exit 1
fi
echo "debian/changelog, CHANGELOG.md and the packages' Version.h agree: $version."
if grep -l -- '-I/usr/include\b' "$root/usr/lib/$multiarch/pkgconfig/"*.pc; then
  echo "The packages' pkg-config files name the system include folder." >&2
  exit 1
fi
# Installed, the packages' libraries are on the loader's path, as they are
# here through LD_LIBRARY_PATH.
export LD_LIBRARY_PATH="$root/usr/lib/$multiarch"
build_and_run_examples "$root/usr" Debian
check_designer_plugin "$root/usr" Debian "lib/$multiarch"
check_python_module "$root/usr" Debian "lib/$multiarch" lib/python3/dist-packages
unset LD_LIBRARY_PATH

# dpkg-shlibdeps finds the packages that a program built on them needs,
# through their symbols files.
shlibdeps="$scratch/shlibdeps"
mkdir -p "$shlibdeps/debian"
printf 'Source: qel-user\n\nPackage: qel-user\nArchitecture: any\n' >"$shlibdeps/debian/control"
search_dirs=()
for deb in "$scratch"/debian-build/libqel-*[0-9]_"$version"_*.deb; do
  dpkg-deb -R "$deb" "$shlibdeps/${deb##*/}"
  search_dirs+=("-S$shlibdeps/${deb##*/}")
done
mkdir -p "$shlibdeps/debian/qel-user/DEBIAN" "$shlibdeps/debian/qel-user/usr/bin"
cp "$scratch/qt-widgets-Debian/qel-widgets-example" "$scratch/examples-Debian/qel-example" \
   "$shlibdeps/debian/qel-user/usr/bin/"
(cd "$shlibdeps" &&
   dpkg-shlibdeps -O "${search_dirs[@]}" debian/qel-user/usr/bin/*) >"$shlibdeps/depends"
for package in libqel-toolkit0 libqel-components0 libqel-widgets0; do
  if ! grep -q "$package (>= " "$shlibdeps/depends"; then
    echo "dpkg-shlibdeps gave no dependency on $package: $(cat "$shlibdeps/depends")" >&2
    exit 1
  fi
done
echo "dpkg-shlibdeps on programs built against the packages: $(cat "$shlibdeps/depends")"
