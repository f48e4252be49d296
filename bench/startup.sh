#!/bin/sh
# Start-up against its floor: the bare window + GL context + one triangle (build/bench/startup_floor)
# and the demo's start-up to its first drawn frame, run in turns, RUNS times each, headless. Both
# date the start from the process's start as the kernel records it.
# Usage: bench/startup.sh [RUNS] (after a build)
set -eu
runs=${1:-10}
build="$(dirname "$0")/../build"
stats=$(mktemp)
floors=$(mktemp)
starts=$(mktemp)
trap 'rm -f "$stats" "$floors" "$starts"' EXIT
i=0
while [ "$i" -lt "$runs" ]; do
    "$build/bench/startup_floor" --headless | sed -n 's/^startup_ms \([0-9.]*\)$/\1/p' >> "$floors"
    "$build/merivanth" --headless --fps 60 --until 0.05 --stats "$stats"
    sed -n 's/.*"startup_ms": \([0-9.]*\).*/\1/p' "$stats" >> "$starts"
    i=$((i + 1))
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
floor=$(median "$floors")
start=$(median "$starts")
awk -v f="$floor" -v s="$start" -v n="$runs" 'BEGIN {
    printf "start-up over %d runs each: floor median %.1f ms, demo median %.1f ms, ratio %.2f\n", n, f, s, s / f }'
