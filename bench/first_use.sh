#!/bin/sh
# Every combination of drawing state and vertex layout the demo draws with, each with the first
# frame that uses it: the software rasteriser compiles code for each on first use, so these are
# the frames that can stall. The warm-up's table (src/demo/start/warm_up_states.cpp) comes from
# this list.
# Usage: bench/first_use.sh [PROGRAM] (after a build); headless, --fps 60, the whole demo.
set -eu
build="$(dirname "$0")/../build"
program=${1:-"$build/merivanth"}
LD_PRELOAD="$build/bench/libgl_first_use_probe.so" "$program" --headless --fps 60 2>/dev/null |
    sed 's/ tex=[0-9]*(/ tex=(/' | awk '{ key = $0; sub(/^first frame [0-9]+ \(t~[0-9.]+\): /, "", key)
        if (!(key in seen)) { seen[key] = 1; print } }'
