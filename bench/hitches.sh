#!/bin/sh
# The largest frame of each scene over whole headless runs at --fps 60, and the slowest frames
# with their demo times, to tell a hitch that comes back at the same moment from the machine's
# noise. Usage: bench/hitches.sh [CPUS] [SIZE] [RUNS] [PROGRAM]
#   CPUS: a taskset list (e.g. 14,15) or "all"; SIZE: e.g. 1920x1080 (default 800x600).
# COLD=1: every run starts with an empty shader cache of its own, as a first run on a machine does.
set -eu
cpus=${1:-all}
size=${2:-800x600}
runs=${3:-3}
program=${4:-"$(dirname "$0")/../build/merivanth"}
stats=$(mktemp)
all=$(mktemp)
cache=$(mktemp -d)
trap 'rm -f "$stats" "$all"; rm -rf "$cache"' EXIT
pin=""
[ "$cpus" = all ] || pin="taskset -c $cpus"
echo "load before: $(uptime | sed 's/.*load average/load average/')"
i=0
while [ "$i" -lt "$runs" ]; do
    if [ "${COLD:-0}" = 1 ]; then
        rm -rf "$cache" && mkdir "$cache"
        export MESA_SHADER_CACHE_DIR="$cache"
    fi
    $pin "$program" --headless --fps 60 --size "$size" --stats "$stats" 2>/dev/null
    sed -n 's/.*"name": "\([a-z]*\)".*"max_ms": \([0-9.]*\).*/max \1 \2/p' "$stats" >> "$all"
    sed -n 's/.*"scene": "\([a-z]*\)", "at": \([0-9.]*\), "ms": \([0-9.]*\), "cpu_ms": \([0-9.]*\).*/slow \1 \2 \3 \4/p' \
        "$stats" >> "$all"
    i=$((i + 1))
done
echo "cpus $cpus, size $size, $runs runs: largest frame per scene in each run (ms), worst over runs"
awk '$1 == "max" { v[$2] = v[$2] sprintf(" %6.1f", $3); if ($3 > m[$2]) m[$2] = $3; o[$2] = ++n }
     END { for (s in v) printf "  %-9s%s   worst %6.1f\n", s, v[s], m[s] }' "$all" | sort
echo "frames over 16.7 ms (scene@demo time: ms, of which the main thread's processor time):"
awk '$1 == "slow" && $4 > 16.7 { printf "  %s@%s: %s (cpu %s)\n", $2, $3, $4, $5 }' "$all" |
    sort -t@ -k2 -n | uniq
echo "load after: $(uptime | sed 's/.*load average/load average/')"
