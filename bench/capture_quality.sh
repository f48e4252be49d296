#!/bin/sh
# How near the .mp4 capture is to lossless: the same frames captured to .mkv (FFV1, RGB) and
# to .mp4 (H.264 4:2:0), compared frame by frame with FFmpeg's psnr filter, both in YUV
# (against the lossless frames converted as the capture converts them: the encoder's own loss)
# and in RGB (all of it, 4:2:0 colour included). Needs the ffmpeg command.
# Usage: bench/capture_quality.sh [FROM] [UNTIL] [SIZE] (after a build; default 240 250 1920x1080)
set -eu
from=${1:-240}
until=${2:-250}
size=${3:-1920x1080}
build="$(dirname "$0")/../build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for kind in mkv mp4; do
    "$build/merivanth" --headless --size "$size" --from "$from" --until "$until" \
        --capture "$work/demo.$kind" 2>/dev/null
done
n='settb=1/60,setpts=N'
echo "frames $from to $until s at $size, mp4 $(($(stat -c %s "$work/demo.mp4") / 1000)) kB:"
ffmpeg -nostdin -i "$work/demo.mp4" -i "$work/demo.mkv" -lavfi \
    "[0:v]$n[a];[1:v]$n,scale=out_color_matrix=bt709:out_range=tv:flags=bilinear,format=yuv420p[b];[a][b]psnr" \
    -f null - 2>&1 | grep -o "PSNR y:.*" | sed 's/^/  yuv /'
ffmpeg -nostdin -i "$work/demo.mp4" -i "$work/demo.mkv" -lavfi \
    "[0:v]$n,scale=in_color_matrix=bt709:in_range=tv:flags=bilinear+accurate_rnd+full_chroma_int,format=gbrp[a];[1:v]$n,format=gbrp[b];[a][b]psnr" \
    -f null - 2>&1 | grep -o "PSNR r:.*" | sed 's/^/  rgb /'
ffprobe -v error -show_entries stream=codec_name,profile,pix_fmt -of compact "$work/demo.mp4" |
    sed 's/^/  /'
