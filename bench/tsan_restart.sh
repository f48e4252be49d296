#!/bin/sh
# The restart keys under ThreadSanitizer: a build with -fsanitize=thread in build-tsan/ (made or
# brought up to date here), then RUNS headless runs that press Home and Left while the warm-up draws
# its states ahead on its own thread and context. Fails (status 1) on any report that names the
# demo's own code; reports from inside the uninstrumented GL driver alone are counted apart.
# Usage: bench/tsan_restart.sh [RUNS] (default 6)
set -eu
runs=${1:-6}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-tsan"
flags="-fsanitize=thread"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags" > /dev/null
cmake --build "$build" -j "$(nproc)" --target merivanth merivanth_data > /dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ours=0
driver=0
i=0
while [ "$i" -lt "$runs" ]; do
    # Home in the countdown, while the states are drawn ahead; Left later, after they are.
    presses="0.5:HOME,0.9:HOME,1.6:LEFT"
    TSAN_OPTIONS="exitcode=0 second_deadlock_stack=1" \
        "$build/merivanth" --headless --fps 60 --press "$presses" --until 3 > "$log" 2>&1 || {
        echo "run $i: the demo failed"; cat "$log"; exit 1; }
    found=$(grep -c 'WARNING: ThreadSanitizer' "$log" || true)
    # A report is the demo's when one of its accesses was made by the demo's own code: the first
    # frame of the access that is not the sanitizer's own interceptor.
    mine=$(awk '/WARNING: ThreadSanitizer/ { hit = 0 }
                / of size [0-9]+ at / { access = 1; next }
                access && /^ +#[0-9]+ / { if ($0 ~ /libtsan/) next; if ($0 ~ /\/src\//) hit = 1; access = 0 }
                /^SUMMARY: ThreadSanitizer/ { n += hit } END { print n + 0 }' "$log")
    echo "run $i: $found reports, $mine in the demo's code"
    [ "$mine" -eq 0 ] || sed -n '/WARNING: ThreadSanitizer/,/^SUMMARY/p' "$log" | head -60
    ours=$((ours + mine))
    driver=$((driver + found - mine))
    i=$((i + 1))
done
echo "$runs runs under ThreadSanitizer: $ours reports in the demo's code, $driver in the driver alone"
[ "$ours" -eq 0 ]
