#!/usr/bin/env bash
# The recording session's start against the clock, on a private Xvfb (with openbox when
# installed): from the process's coordinator being asked for an area session until the record
# panel's white and the region overlay's accent border are on the root window; each session ended
# with a delete. At 1920x1080 and 3840x2160, without and (when xcompmgr is installed) with a
# compositing manager. Target: two 60 Hz frames (33.3 ms).
# Prints one table: screen, compositing, median and 90th percentile in ms, sessions that showed
# nothing within 5 s.
# Usage: bench/recording/session-show-bench.sh [build folder, default build/bench] [display number, default 332] [sessions, default 20]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/bench}
display=${2:-332}
sessions=${3:-20}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_SANITIZE=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_bench_recording_session_show >/dev/null
driver=$build/bench/recording/dz_bench_recording_session_show

scratch=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

start_server() { # size
  Xvfb ":$display" -screen 0 "${1}x24" -nolisten tcp +extension Composite >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
  if command -v openbox >/dev/null; then
    HOME="$scratch" DISPLAY=":$display" openbox >"$scratch/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  fi
}
stop_server() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  pids=()
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] || break; sleep 0.05; done
}
start_compositor() {
  DISPLAY=":$display" xcompmgr >"$scratch/xcompmgr.log" 2>&1 &
  pids+=($!)
  sleep 0.5
}
value() { sed -n "s/^$1=//p" "$2"; }

printf '%-10s %-11s %9s %9s %7s\n' screen compositing median_ms p90_ms missed
for size in 1920x1080 3840x2160; do
  for composited in 0 1; do
    start_server "$size"
    if [ "$composited" = 1 ]; then
      command -v xcompmgr >/dev/null || { stop_server; continue; }
      start_compositor
    fi
    if ! DISPLAY=":$display" "$driver" --sessions "$sessions" >"$scratch/out" 2>"$scratch/err"; then
      echo "$size compositing $composited: the driver failed:" >&2
      tail -5 "$scratch/err" >&2
    fi
    printf '%-10s %-11s %9s %9s %7s\n' "$size" "$(value compositing "$scratch/out")" "$(value median_ms "$scratch/out")" \
      "$(value p90_ms "$scratch/out")" "$(value missed "$scratch/out")"
    stop_server
  done
done
