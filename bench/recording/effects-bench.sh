#!/usr/bin/env bash
# The recording input effects against the clock, on a private Xvfb (with openbox when installed):
#  - key press to badge: XTest presses Ctrl+C, a thread of the driver reads the root window's
#    pixels until the badge shows; the same for screenkey (Debian package "screenkey", installed
#    here when missing) on the same server, in the same run. Target: our median over screenkey's
#    below 1.
#  - click to first ripple: XTest presses the first button in the screen's middle, the pixels
#    around it are read until a ring shows; at 1920x1080 and 3840x2160, without and (when
#    xcompmgr is installed) with a compositing manager. Target: two 60 Hz frames (33.3 ms).
# Prints one table: what, screen, compositing, median and 90th percentile in ms, presses that
# showed nothing within 2 s; then the key ratio.
# Usage: bench/recording/effects-bench.sh [build folder, default build/bench] [display number, default 331] [presses, default 20]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/bench}
display=${2:-331}
presses=${3:-20}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_SANITIZE=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_bench_recording_effects >/dev/null
driver=$build/bench/recording/dz_bench_recording_effects

if ! command -v screenkey >/dev/null; then
  echo "screenkey is not installed: installing it (Debian package screenkey)." >&2
  if [ "$(id -u)" = 0 ]; then apt-get install -y screenkey >/dev/null; else sudo apt-get install -y screenkey >/dev/null; fi
fi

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
row() { # what, screen, output file
  printf '%-22s %-10s %-11s %9s %9s %7s\n' "$1" "$2" "$(value compositing "$3")" "$(value median_ms "$3")" "$(value p90_ms "$3")" "$(value missed "$3")"
}

printf '%-22s %-10s %-11s %9s %9s %7s\n' what screen compositing median_ms p90_ms missed
# Key press to badge: ours, then screenkey showing its keys in the same strip of the screen;
# without and (when xcompmgr is installed) with a compositing manager.
ratios=()
for composited in 0 1; do
  start_server 1920x1080
  if [ "$composited" = 1 ]; then
    command -v xcompmgr >/dev/null || { stop_server; continue; }
    start_compositor
  fi
  DISPLAY=":$display" "$driver" keystroke --presses "$presses" >"$scratch/ours"
  row "key to badge (ours)" 1920x1080 "$scratch/ours"
  DISPLAY=":$display" screenkey --no-systray -t 0.3 -p fixed -g 1920x140+0+920 >"$scratch/screenkey.log" 2>&1 &
  pids+=($!)
  sleep 3  # screenkey (Python, GTK) is listening once its start-up is done
  DISPLAY=":$display" "$driver" watch --rect 840,939,240,100 --presses "$presses" >"$scratch/theirs"
  row "key to badge (screenkey)" 1920x1080 "$scratch/theirs"
  stop_server
  ratios+=("$(awk -v a="$(value median_ms "$scratch/ours")" -v b="$(value median_ms "$scratch/theirs")" -v c="$composited" \
    'BEGIN { if (b > 0) printf "key to badge, ours / screenkey (compositing %d): %.2f (target under 1)", c, a / b }')")
done

# Click to first ripple.
for size in 1920x1080 3840x2160; do
  for composited in 0 1; do
    start_server "$size"
    if [ "$composited" = 1 ]; then
      command -v xcompmgr >/dev/null || { stop_server; continue; }
      start_compositor
    fi
    DISPLAY=":$display" "$driver" ripple --clicks "$presses" >"$scratch/ripple"
    row "click to first ripple" "$size" "$scratch/ripple"
    stop_server
  done
done
printf '%s\n' "${ratios[@]}"
