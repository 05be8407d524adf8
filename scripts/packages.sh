#!/usr/bin/env bash
# Installs the Debian packages this project needs that are not yet installed.
# Sourced by the two set-up commands; safe to run again and again.
set -euo pipefail

# What building and starting the demo needs.
QEL_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libpng-dev
  xvfb xauth x11-utils imagemagick
  fonts-liberation2 fontconfig
)

# What the whole test command needs besides: the test and benchmark
# libraries, clang for the fuzzers, the Designer plugin's Qt tools, the
# package check's Debian tools and the reference documentation's.
QEL_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev
  clang libclang-rt-14-dev
  qt6-tools-dev dpkg-dev file
  doxygen groff-base
)

qel_install_missing_packages() {
  local missing=()
  local pkg
  for pkg in "${QEL_PACKAGES[@]}"; do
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
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}
