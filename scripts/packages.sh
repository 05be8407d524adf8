#!/usr/bin/env bash
# Installs the Debian packages this project needs that are not yet installed.
# Sourced by the two set-up commands; safe to run again and again, on Debian
# 12 and 13 alike: names that carry a version are worked out from what the
# release has, never written down.
set -euo pipefail

# What building and starting the demo needs.
QEL_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libpng-dev
  xvfb xauth x11-utils imagemagick
  fonts-liberation2 fontconfig
)

# What the whole test command needs besides: the test and benchmark
# libraries, clang for the fuzzers (its runtime follows, see
# qel_install_test_packages), the Designer plugin's Qt tools, the Python
# module's generator, PyQt6 and Python's test runner, the tools that build
# and check the Debian packages, and the reference documentation's.
QEL_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev
  clang
  qt6-tools-dev
  python3 python3-dev sip-tools python3-pyqtbuild pyqt6-dev python3-pyqt6 pyqt6-dev-tools
  python3-pytest
  dpkg-dev debhelper dh-python lintian fakeroot file
  doxygen groff-base
)

qel_apt_updated=false

# qel_install_missing PACKAGE...: installs those of the packages that are
# not installed.
qel_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  if ! $qel_apt_updated; then
    "${sudo[@]}" apt-get update -q
    qel_apt_updated=true
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# What the demo needs.
qel_install_missing_packages() {
  qel_install_missing "${QEL_PACKAGES[@]}"
}

# What the demo and the whole test command need. The fuzzers' sanitizer
# runtime is packaged per clang version (libclang-rt-14-dev on Debian 12,
# libclang-rt-19-dev on Debian 13), so it is named after the clang that is
# installed.
qel_install_test_packages() {
  qel_install_missing "${QEL_PACKAGES[@]}" "${QEL_TEST_PACKAGES[@]}"
  local clang_major
  clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\)\..*/\1/p' | head -n 1)
  if [ -z "$clang_major" ]; then
    echo "Cannot tell the version of the installed clang:" >&2
    clang --version >&2
    return 1
  fi
  qel_install_missing "libclang-rt-$clang_major-dev"
}
