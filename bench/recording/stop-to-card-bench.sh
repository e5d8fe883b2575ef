#!/usr/bin/env bash
# The recording's stop against the clock, on a private Xvfb (with openbox when installed) and the
# recording rig's sound server: from a stop from the tray until the result card is on the root
# window, after 2 s recorded of the screen's middle half. At 1920x1080, without and (when
# xcompmgr is installed) with a compositing manager. Target: two 60 Hz frames (33.3 ms).
# Prints one table: compositing, median and 90th percentile in ms, runs that showed no card
# within 10 s.
# Usage: bench/recording/stop-to-card-bench.sh [build folder, default build/bench] [display number, default 334] [runs, default 8]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/bench}
display=${2:-334}
runs=${3:-8}
size=1920x1080

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_SANITIZE=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_bench_recording_stop_to_card dz_recording_rig_tool >/dev/null
driver=$build/bench/recording/dz_bench_recording_stop_to_card
rig=$build/bench/recording/dz_recording_rig_tool

scratch=$(mktemp -d)
pids=()
cleanup() {
  exec 5>&- 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
value() { sed -n "s/^$1=//p" "$2"; }

printf '%-11s %9s %9s %7s\n' compositing median_ms p90_ms missed
for composited in 0 1; do
  if [ "$composited" = 1 ] && ! command -v xcompmgr >/dev/null; then continue; fi
  Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp +extension Composite >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
  if command -v openbox >/dev/null; then
    HOME="$scratch" DISPLAY=":$display" openbox >"$scratch/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  fi
  if [ "$composited" = 1 ]; then
    DISPLAY=":$display" xcompmgr >"$scratch/xcompmgr.log" 2>&1 &
    pids+=($!)
    sleep 0.5
  fi
  # The rig shows moving content over the screen's top quarter, above the recorded area (its window
  # is override-redirect: the card would be under it), and runs the sound server the engine records from.
  rm -f "$scratch/rig.in" && mkfifo "$scratch/rig.in"
  DISPLAY=":$display" "$rig" show "${size%x*}x$((${size#*x} / 4))" <"$scratch/rig.in" >"$scratch/rig.out" 2>"$scratch/rig.log" &
  pids+=($!)
  exec 5>"$scratch/rig.in"
  for _ in $(seq 200); do grep -q '^PULSE_SERVER=' "$scratch/rig.out" && break; sleep 0.05; done
  PULSE_SERVER=$(sed -n 's/^PULSE_SERVER=//p' "$scratch/rig.out")
  [ -n "$PULSE_SERVER" ] || { cat "$scratch/rig.log" >&2; exit 1; }
  if ! PULSE_SERVER=$PULSE_SERVER DISPLAY=":$display" "$driver" --runs "$runs" >"$scratch/out" 2>"$scratch/err"; then
    echo "compositing $composited: the driver failed:" >&2
    tail -5 "$scratch/err" >&2
  fi
  printf '%-11s %9s %9s %7s\n' "$(value compositing "$scratch/out")" "$(value median_ms "$scratch/out")" \
    "$(value p90_ms "$scratch/out")" "$(value missed "$scratch/out")"
  exec 5>&-
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  pids=()
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] || break; sleep 0.05; done
done
