#!/usr/bin/env bash
# Fuzzes the readers of "lista.bin", "listakep.bin", "rotapix.lst" and "listak.bin", the JPEG test, the
# check of a downloaded executable and the command payload of a second start with libFuzzer,
# AddressSanitizer and UBSan (clang), built in build-fuzz/.
#   scripts/fuzz.sh [seconds]  fuzz each target for that long (default 60)
#   scripts/fuzz.sh --runs N   fuzz each target for N executions
#   scripts/fuzz.sh --replay   run every seed once and stop: quick, for the tests
#   scripts/fuzz.sh --seeds    rewrite the committed seeds in fuzz/seeds/
# New inputs go to build-fuzz/corpus/<target>/, crashes to build-fuzz/artifacts/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-fuzz"
SEEDS="$ROOT/fuzz/seeds"
TARGETS=(list_file_fuzzer play_order_fuzzer program_list_fuzzer jpeg_check_fuzzer image_decode_fuzzer folder_table_fuzzer
         executable_check_fuzzer command_payload_fuzzer)

usage() { echo "usage: $0 [seconds | --runs N | --replay | --seeds]" >&2; exit 2; }
mode="${1:-60}"
limit=(-max_total_time="$mode")
case "$mode" in
    --replay|--seeds) ;;
    --runs)
        runs="${2:-}"
        case "$runs" in *[!0-9]*|'') usage ;; esac
        limit=(-runs="$runs")
        ;;
    *[!0-9]*|'') usage ;;
esac

cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$BUILD" >/dev/null

if [ "$mode" = --seeds ]; then
    for target in "${TARGETS[@]}"; do
        rm -rf "${SEEDS:?}/$target"
        mkdir -p "$SEEDS/$target"
    done
    "$BUILD/make_fuzz_seeds" "$SEEDS"
    echo "seeds written to $SEEDS"
    exit 0
fi

failed=0
for target in "${TARGETS[@]}"; do
    if [ "$mode" = --replay ]; then
        if "$BUILD/$target" -runs=0 "$SEEDS/$target" >"$BUILD/$target.log" 2>&1; then
            echo "$target: every seed ran clean"
        else
            echo "$target: FAILED (see $BUILD/$target.log)"
            failed=1
        fi
        continue
    fi
    mkdir -p "$BUILD/corpus/$target" "$BUILD/artifacts"
    # The decoder's compares are mostly pixel arithmetic: a value profile there only slows it down.
    value_profile=1
    [ "$target" = image_decode_fuzzer ] && value_profile=0
    echo "$target: fuzzing (${limit[0]#-})"
    if ! "$BUILD/$target" "${limit[@]}" -timeout=10 -max_len=65536 -malloc_limit_mb=128 -use_value_profile="$value_profile" \
        -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$target-" \
        "$BUILD/corpus/$target" "$SEEDS/$target" >"$BUILD/$target.log" 2>&1; then
        echo "$target: FAILED (see $BUILD/$target.log and $BUILD/artifacts/)"
        failed=1
    else
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|cov:' "$BUILD/$target.log" | tail -3 | sed "s/^/  /"
    fi
done
exit "$failed"
