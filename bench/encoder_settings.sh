#!/bin/sh
# Which H.264 settings a capture should use: stretches of the demo captured losslessly (.mkv),
# converted to yuv420p once, then encoded by FFmpeg's libx264 with each setting given. Prints
# the encoder's processor time per frame, the bytes and the luma PSNR of each stretch against
# its lossless frames. Needs the ffmpeg command.
# Usage: bench/encoder_settings.sh [SIZE] "PRESET CRF [X264-PARAMS]" ... (after a build)
#   e.g. bench/encoder_settings.sh 1920x1080 "superfast 17" "ultrafast 14 cabac=1:8x8dct=1"
set -eu
size=${1:-1920x1080}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- "superfast 17" "ultrafast 14 cabac=1:8x8dct=1"
build="$(dirname "$0")/../build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stretches="20 85 150 240"  # the logo's burst, the helix, the words, the duel's wall: 8 s each
for from in $stretches; do
    "$build/merivanth" --headless --size "$size" --from "$from" --until $((from + 8)) \
        --capture "$work/$from.mkv" 2>/dev/null
    ffmpeg -nostdin -v error -i "$work/$from.mkv" \
        -vf "scale=out_color_matrix=bt709:out_range=tv:flags=bilinear,format=yuv420p" \
        -f yuv4mpegpipe -strict -1 "$work/$from.y4m"
    rm "$work/$from.mkv"
done
for setting in "$@"; do
    set -- $setting
    preset=$1 crf=$2 params=${3:-}
    cpu=0 frames=0 bytes=0 psnrs=""
    for from in $stretches; do
        /usr/bin/time -f "%U %S" -o "$work/time" ffmpeg -nostdin -v error -y -i "$work/$from.y4m" \
            -c:v libx264 -preset "$preset" -crf "$crf" -profile:v high \
            ${params:+-x264-params "$params"} "$work/out.mp4"
        cpu=$(awk -v c="$cpu" '{ print c + $1 + $2 }' "$work/time")
        frames=$((frames + 8 * 60))
        bytes=$((bytes + $(stat -c %s "$work/out.mp4")))
        psnrs="$psnrs $(ffmpeg -nostdin -i "$work/out.mp4" -i "$work/$from.y4m" -lavfi psnr \
            -f null - 2>&1 | sed -n 's/.* y:\([0-9.inf]*\).*/\1/p' | cut -c1-5)"
    done
    profile=$(ffprobe -v error -select_streams v -show_entries stream=profile -of csv=p=0 \
        "$work/out.mp4")
    awk -v s="$setting" -v c="$cpu" -v f="$frames" -v b="$bytes" -v p="$psnrs" -v pr="$profile" \
        'BEGIN { printf "%-32s %5.1f ms/frame  %4d MB  luma PSNR (dB)%s  %s\n",
                 s, 1000 * c / f, b / 1e6, p, pr }'
done
echo "(processor time includes reading the y4m; PSNR of stretches at 20, 85, 150 and 240 s)"
