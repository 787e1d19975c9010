#!/usr/bin/env bash
# Installs what is missing, builds the tests once with the sanitizers and runs
# them: every test case on its own under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, and every fuzz target once
# over its seeds and the reproducers of its crashes (no fuzzing; fuzz/run.sh
# fuzzes).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
kestrane_install_deps
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -g1: the line tables the sanitizers' reports need, at a fraction of the
# compile and link work of full debug information.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    "${launcher[@]}" -DKESTRANE_TESTS=ON -DKESTRANE_SANITIZE=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The tests run as many at once as the build compiles: every core, unless
# CMAKE_BUILD_PARALLEL_LEVEL says fewer.
ctest --test-dir build-test --output-on-failure -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
