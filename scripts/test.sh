#!/usr/bin/env bash
# Checks the layer order, sets up what is missing, runs the unit tests
# natively and for i386, then the end-to-end scenarios under Wine and Xvfb.
# Ends with one summary line.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

# No include points up the layer order (fast, needs no build).
bash scripts/check-layers.sh || { echo "0 passed, 1 failed"; exit 1; }
bash scripts/setup.sh || { echo "0 passed, 1 failed"; exit 1; }
if ! bash scripts/build.sh all; then
    echo "build failed"
    echo "0 passed, 1 failed"
    exit 1
fi

# The unit tests natively, then as built for i386, the data model of the
# program we ship (build.sh makes qemu-i386-static run them where this
# machine cannot run 32-bit code). A test that skips itself (one that qemu
# cannot host) counts neither way.
unit_total=0
unit_failed=0
for tree in build build-i386; do
    unit_log="$(mktemp)"
    ctest --test-dir "$tree" --output-on-failure -j2 2>&1 | tee "$unit_log"
    total="$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$unit_log" | tail -1)"
    failed="$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' "$unit_log" | tail -1)"
    skipped="$(grep -c '(Skipped)$' "$unit_log")"
    unit_total=$((unit_total + ${total:-0} - skipped))
    unit_failed=$((unit_failed + ${failed:-1}))
    rm -f "$unit_log"
done

# The file readers stay crash-free on every fuzzing seed (sanitizers on).
fuzz_failed=0
bash scripts/fuzz.sh --replay || fuzz_failed=1

# The scenarios run the build this machine's Wine can start.
# shellcheck source=scripts/machine.sh
source scripts/machine.sh
rotapix_pick_windows_build
e2e_log="$(mktemp)"
bash scripts/e2e.sh "$ROTAPIX_WIN_BUILD" 2>&1 | tee "$e2e_log"
# Two more driver runs: two monitors, and one 4K monitor.
bash scripts/e2e-monitors.sh "$ROTAPIX_WIN_BUILD" 2>&1 | tee -a "$e2e_log"
e2e_runs="$(grep -c '^e2e: [0-9]* passed, [0-9]* failed' "$e2e_log")"
e2e_passed="$(sed -n 's/^e2e: \([0-9]*\) passed, \([0-9]*\) failed.*/\1/p' "$e2e_log" | awk '{ s += $1 } END { print s + 0 }')"
e2e_failed="$(sed -n 's/^e2e: \([0-9]*\) passed, \([0-9]*\) failed.*/\2/p' "$e2e_log" | awk '{ s += $1 } END { print s + 0 }')"
rm -f "$e2e_log"
if [ "$e2e_runs" -lt 3 ]; then
    echo "e2e: a driver run did not finish"
    e2e_passed="${e2e_passed:-0}"
    e2e_failed=$(( ${e2e_failed:-0} + 1 ))
fi

if [ "$ROTAPIX_WIN_ARCH" = i686 ]; then
    echo "e2e ran on the 32-bit build"
else
    echo "e2e ran on the x86-64 build: this machine cannot run 32-bit code"
fi
passed=$((unit_total - unit_failed + e2e_passed + 1 - fuzz_failed))
failed=$((unit_failed + e2e_failed + fuzz_failed))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
