#!/usr/bin/env bash
# Installs what is missing, builds Kestrane (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
kestrane_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRANE_TESTS=OFF
cmake --build build
exec build/bin/kestrane "$@"
