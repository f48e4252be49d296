#!/bin/sh
# Start-up time, process start to the first drawn frame, over several headless runs.
# Usage: bench/startup.sh [RUNS] (after a build; reads build/merivanth)
set -eu
runs=${1:-10}
demo="$(dirname "$0")/../build/merivanth"
stats=$(mktemp)
trap 'rm -f "$stats"' EXIT
i=0
while [ "$i" -lt "$runs" ]; do
    "$demo" --headless --fps 60 --until 0.05 --stats "$stats"
    sed -n 's/.*"startup_ms": \([0-9.]*\).*/\1/p' "$stats"
    i=$((i + 1))
done | sort -n | awk '{ v[NR] = $1 } END { printf "start-up over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n", NR, v[1], v[int((NR + 1) / 2)], v[NR] }'
