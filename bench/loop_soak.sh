#!/bin/sh
# Memory over a looping run: the demo's resident size at the end of pass 1 and of pass PASSES
# (default 10), headless on the virtual clock. Each pass is shown whole (about 40 s of this
# machine's time each), or from FROM: the frames before it still run, unseen, in a few seconds.
# Usage: bench/loop_soak.sh [PASSES] [FROM] (after a build)
set -eu
passes=${1:-10}
from=${2:-0}
build="$(dirname "$0")/../build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A pass lasts a little over 301 s of demo time at 60 fps; the run stops just after the last
# pass's shot at 300.5.
until=$(awk -v p="$passes" 'BEGIN { printf "%.1f", (p - 1) * 301.1 + 300.6 }')
TEMP="$work" "$build/merivanth" --headless --fps 60 --loop --from "$from" --until "$until" \
    --shots 300.5 --shot-dir "$work" 2>/dev/null &
pid=$!
rss() { sed -n 's/^VmRSS:[ \t]*\([0-9]*\) kB$/\1/p' "/proc/$pid/status" 2>/dev/null || true; }
pass=1
first=""
while [ "$pass" -le "$passes" ] && kill -0 "$pid" 2>/dev/null; do
    if [ -f "$work/shot-300.5-pass$pass.png" ]; then
        now=$(rss)
        [ -n "$now" ] || break
        [ -n "$first" ] || first=$now
        echo "pass $pass: $now kB resident"
        pass=$((pass + 1))
    else
        sleep 0.05
    fi
done
wait "$pid"
if [ -n "$first" ] && [ -n "${now:-}" ]; then
    awk -v a="$first" -v b="$now" -v n="$passes" 'BEGIN {
        printf "after pass 1: %.1f MB, after pass %d: %.1f MB, growth %.1f MB\n", a / 1024, n, b / 1024, (b - a) / 1024 }'
fi
