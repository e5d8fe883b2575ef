#!/usr/bin/env bash
# The pointer track sampler's CPU over a span (default 60 s) on a private Xvfb while the pointer
# moves like a mouse: prints dz_bench_pointer_track's lines (sampler_cpu_percent, target under 1).
# Usage: bench/recording/pointer-track-bench.sh [build folder, default build/release] [seconds, default 60]
#        [display number, default 331]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
seconds=${2:-60}
display=${3:-331}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_bench_pointer_track >/dev/null

Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$build/bench/recording/dz_bench_pointer_track" --seconds "$seconds"
