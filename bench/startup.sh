#!/bin/sh
# Start-up against its floor: the bare window + GL context + one triangle (build/bench/startup_floor)
# and the demo's start-up to its first drawn frame, run in turns, RUNS times each, headless. Both
# date the start from the process's start as the kernel records it; the demo's first frame is
# shown apart (first_frame_ms).
# Usage: bench/startup.sh [RUNS] [CPUS] [PROGRAM] (after a build); CPUS: a taskset list (e.g. 2,3)
# or "all"; PROGRAM: another build of the demo to measure against the same floor.
# COLD=1: the floor and the demo each start with an empty shader cache of their own, as a first
# run on a machine does.
set -eu
runs=${1:-10}
cpus=${2:-all}
build="$(dirname "$0")/../build"
program=${3:-"$build/merivanth"}
stats=$(mktemp)
floors=$(mktemp)
starts=$(mktemp)
firsts=$(mktemp)
cache=$(mktemp -d)
trap 'rm -f "$stats" "$floors" "$starts" "$firsts"; rm -rf "$cache"' EXIT
pin=""
[ "$cpus" = all ] || pin="taskset -c $cpus"
emptyCache() {
    if [ "${COLD:-0}" = 1 ]; then
        rm -rf "$cache" && mkdir "$cache"
        export MESA_SHADER_CACHE_DIR="$cache"
    fi
}
i=0
while [ "$i" -lt "$runs" ]; do
    emptyCache
    $pin "$build/bench/startup_floor" --headless | sed -n 's/^startup_ms \([0-9.]*\)$/\1/p' >> "$floors"
    emptyCache
    $pin "$program" --headless --fps 60 --until 0.05 --stats "$stats"
    sed -n 's/.*"startup_ms": \([0-9.]*\).*/\1/p' "$stats" >> "$starts"
    sed -n 's/.*"first_frame_ms": \([0-9.]*\).*/\1/p' "$stats" >> "$firsts"
    i=$((i + 1))
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
largest() { sort -n "$1" | tail -1; }
floor=$(median "$floors")
start=$(median "$starts")
awk -v f="$floor" -v s="$start" -v n="$runs" -v c="$cpus" -v cold="${COLD:-0}" \
    -v ff="$(median "$firsts")" -v fmax="$(largest "$firsts")" 'BEGIN {
    printf "start-up over %d runs each (%s cache, cpus %s): floor median %.1f ms, demo median %.1f ms, ratio %.2f; first frame median %.1f ms, largest %.1f ms\n",
        n, cold == 1 ? "cold" : "warm", c, f, s, s / f, ff, fmax }'
