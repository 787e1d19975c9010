#!/usr/bin/env bash
# Installs what is missing and builds the fuzz targets with clang and
# libFuzzer, no more: fuzz/run.sh builds them so before it fuzzes, and
# .ci/run so that a fuzz build that breaks is seen at once.
#
#   fuzz/build.sh [TARGET...]
#
# Builds fuzz_<target> for each target named (all of them when none is) in
# KESTRANE_FUZZ_BUILD (build-fuzz), at most KESTRANE_FUZZ_JOBS (4) jobs at
# a time.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(plist_xml plist_binary cashflow_binary cashflow_xml lease_document lease_binary)
fi
build="${KESTRANE_FUZZ_BUILD:-build-fuzz}"
jobs="${KESTRANE_FUZZ_JOBS:-4}"

# What the readers need, and clang with libFuzzer (scripts/deps.sh). GCC's
# libquadmath, which the cash-flow arithmetic links, comes with g++.
. scripts/deps.sh
kestrane_install_deps
kestrane_install_deps $KESTRANE_FUZZ_PACKAGES

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DKESTRANE_FUZZ=ON -DKESTRANE_TESTS=OFF -DKESTRANE_APP=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"
