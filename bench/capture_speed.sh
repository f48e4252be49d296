#!/bin/sh
# Capture speed: a whole headless capture to .mp4 at each size given (default 800x600 and
# 1920x1080), with where the time went, from the stats file's capture record. RUNS per size.
# Usage: bench/capture_speed.sh [RUNS] [SIZE ...] (after a build)
set -eu
runs=${1:-1}
[ $# -gt 0 ] && shift
sizes=${*:-"800x600 1920x1080"}
build="$(dirname "$0")/../build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in $sizes; do
    i=0
    while [ "$i" -lt "$runs" ]; do
        load=$(uptime | sed 's/.*load average: //')
        "$build/merivanth" --headless --size "$size" --capture "$work/demo.mp4" \
            --stats "$work/stats.json" 2>/dev/null
        record=$(tr -d '\n' < "$work/stats.json" | sed 's/.*"capture": {\([^}]*\)}.*/\1/')
        echo "$size: $(echo "$record" | sed 's/"file": "[^"]*", //; s/"//g; s/  */ /g')" \
             "size_mb: $(($(stat -c %s "$work/demo.mp4") / 1000000)) (load $load)"
        i=$((i + 1))
    done
done
