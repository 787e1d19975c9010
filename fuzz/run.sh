#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (fuzz/build.sh) and fuzzes
# them.
#
#   fuzz/run.sh SECONDS [TARGET...]
#
# Runs each target (all of them when none is named: plist_xml, plist_binary,
# cashflow_binary, cashflow_xml, lease_document, lease_binary) for SECONDS,
# at most KESTRANE_FUZZ_JOBS (4) at a time, starting from its seeds and from
# the corpus that earlier runs left in the build folder
# (KESTRANE_FUZZ_BUILD, build-fuzz). A crash leaves its input in
# <build>/artifacts/<target>/; copy it into fuzz/regressions/<target>/ with
# the fix, so that ./test.sh replays it from then on. Each target's log is
# <build>/logs/<target>.log. Exits non-zero when a target found a crash.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: fuzz/run.sh SECONDS [TARGET...]}"
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(plist_xml plist_binary cashflow_binary cashflow_xml lease_document lease_binary)
fi
build="${KESTRANE_FUZZ_BUILD:-build-fuzz}"
jobs="${KESTRANE_FUZZ_JOBS:-4}"

fuzz/build.sh "${targets[@]}"

export KESTRANE_RESOURCES="$PWD/$build/Resources" TZ=UTC LC_ALL=C.UTF-8
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/logs"

fuzz_one() {
    local name="$1"
    local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name/"
    mkdir -p "$corpus" "$artifacts"
    local seeds=()
    while IFS= read -r dir; do
        [ -n "$dir" ] && seeds+=("$dir")
    done <"$build/fuzz/fuzz_$name.seeds"
    # New inputs go to the first folder, the build's corpus; the seed
    # folders of the source tree are only read.
    "$build/fuzz/fuzz_$name" "$corpus" "${seeds[@]}" \
        -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts" -print_final_stats=1 >"$build/logs/$name.log" 2>&1
}
export -f fuzz_one
export build seconds

failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}' || failed=1

for name in "${targets[@]}"; do
    log="$build/logs/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if grep -q "^==.*ERROR\|^SUMMARY\|fuzz property broken\|deadly signal" "$log"; then
        echo "$name: CRASH after ${runs:-?} runs; see $log and $build/artifacts/$name/"
        failed=1
    else
        echo "$name: ${runs:-?} runs, clean"
    fi
done
exit "$failed"
