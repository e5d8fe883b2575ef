#!/usr/bin/env bash
# Seek-to-frame-shown latency of the media player on a 1080p30 clip encoded like our recordings
# (libx264 preset veryfast, GOP = fps, high profile, yuv420p tagged BT.709, AAC 48 kHz stereo),
# 20 s of testsrc2 with a tone: random seeks over the file and a forward scrub in 1/15 s steps.
# Prints median, p90 and max in ms per pattern. Target: median and p90 under 50 ms.
# Usage: bench/player/seek-bench.sh [build folder, default build/release] [seeks, default 60]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
seeks=${2:-60}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_bench_player_seek >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
clip=$scratch/clip-1080p.mp4
ffmpeg -hide_banner -loglevel error -nostdin -y \
  -f lavfi -i "testsrc2=s=1920x1080:r=30:d=20" -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=20" \
  -c:v libx264 -preset veryfast -profile:v high -g 30 -pix_fmt yuv420p \
  -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv \
  -c:a aac -b:a 128k -ac 2 -movflags +faststart "$clip"

echo "machine: $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
"$build/bench/player/dz_bench_player_seek" "$clip" "$seeks"
