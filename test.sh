#!/usr/bin/env bash
# Installs what is missing, builds the tests once with the sanitizers and runs them.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
kestrane_install_deps
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_TESTS=ON -DKESTRANE_SANITIZE=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
