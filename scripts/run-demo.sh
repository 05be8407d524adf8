#!/usr/bin/env bash
# Installs what is missing, builds the demo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
qel_install_missing_packages

cmake --preset release
cmake --build --preset release
if [ ! -x build/release/app/gradfill-demo ]; then
  echo "Built. There is no demo window to start yet."
  exit 0
fi
exec build/release/app/gradfill-demo
