#!/usr/bin/env bash
# Records 10 s of a moving full-screen picture on the headless Wayland desktop (sway, the portals,
# PipeWire; scripts/wayland-session.sh), with the speaker's sound: our engine through the
# ScreenCast portal and PipeWire (dz_bench_recording, Qt on wayland), and wf-recorder, which reads
# the output through wlr-screencopy itself. The picture is ffplay's testsrc2 at 30 fps, full
# screen. The sides take turns, three rounds each. Without an output name the desktop has one
# output of the size; with one (HEADLESS-1 at scale 1, HEADLESS-2 at scale 1.5) it has its usual
# two, both set to the size (the second right of the first), the picture on the named one, the
# portal sharing that one and our engine recording that screen (--screen).
#
# Both encode H.264 with libx264 preset veryfast at our engine's high-quality bit rate (width x
# height x 30 x 0.2, at least 2.5 Mbit/s) and AAC of the speaker's monitor. wf-recorder 0.3 has
# no frame rate setting: it takes a frame each time the output changes, 30 times a second here.
#
# Prints one row a run: CPU seconds of the recorder itself (user + system, its start included),
# CPU seconds the portal backend and PipeWire spent meanwhile (our frames pass through them;
# wf-recorder's do not), frames in the file, frames short of 10 s x 30 (dropped, target 0), the
# frames our engine itself turned away (refused), file size, the video's pixel size. Then the medians (the row of the
# median CPU), min / median / max of each side's CPU (ours with and without the portal's share)
# and file size, and the ratios of the medians (ours / wf-recorder). Target: no dropped frame; the CPU is compared with the portal's share counted on
# our side.
# Usage: bench/recording/wayland-recording-bench.sh [build folder, default build/release] [size, default 1920x1080]
#          [output, HEADLESS-1 or HEADLESS-2; default the one-output desktop]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
size=${2:-1920x1080}
output=${3:-}
seconds=10
fps=30
rounds=3
w=${size%x*}
h=${size#*x}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_bench_recording >/dev/null
engine=$(realpath "$build/bench/recording/dz_bench_recording")
command -v wf-recorder >/dev/null || { echo "wf-recorder is not installed" >&2; exit 1; }
command -v ffplay >/dev/null || { echo "ffplay (ffmpeg) is not installed" >&2; exit 1; }

scratch=$(mktemp -d)
session=""
player=""
cleanup() { # every step whatever the one before returned (ffplay ends with 123 on its signal)
  if [ -n "$player" ]; then
    kill "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
  fi
  [ -z "$session" ] || bash scripts/wayland-session.sh stop "$session" >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

screen=()
if [ -z "$output" ]; then
  eval "$(DZ_WL_ONE_OUTPUT=$size bash scripts/wayland-session.sh start 2>"$scratch/session.log")" \
    || { cat "$scratch/session.log" >&2; exit 1; }
  session=$DZ_WL_DIR
  output=HEADLESS-1
else
  case $output in HEADLESS-1 | HEADLESS-2) ;; *) echo "the output is HEADLESS-1 or HEADLESS-2" >&2; exit 2 ;; esac
  eval "$(DZ_WL_CAST_OUTPUT=$output bash scripts/wayland-session.sh start 2>"$scratch/session.log")" \
    || { cat "$scratch/session.log" >&2; exit 1; }
  session=$DZ_WL_DIR
  swaymsg output HEADLESS-1 mode "$size" position 0 0 >/dev/null
  swaymsg output HEADLESS-2 mode "$size" position "$w" 0 >/dev/null
  swaymsg focus output "$output" >/dev/null
  screen=(--screen "$output")
fi
# ffplay keeps drawing while the recorders run; its own sound is off.
SDL_VIDEODRIVER=wayland ffplay -loglevel error -an -fs -f lavfi -i "testsrc2=size=${size}:rate=$fps" >"$scratch/ffplay.log" 2>&1 &
player=$!
sleep 2
kill -0 "$player" 2>/dev/null || { cat "$scratch/ffplay.log" >&2; exit 1; }
if [ ${#screen[@]} -gt 0 ]; then
  # A new window opens where sway puts it: onto the named output, full screen there.
  swaymsg "[pid=$player] fullscreen disable, move container to output $output, focus, fullscreen enable" >/dev/null
  sleep 1
fi

bitrate=$(awk -v w="$w" -v h="$h" -v f="$fps" 'BEGIN { b = w * h * f * 0.2; if (b < 2500000) b = 2500000; printf "%d", b }')

# CPU ticks (user + system) of the portal backend and PipeWire so far, from the session's pids.
helper_ticks() {
  local total=0 pid name
  while read -r pid name; do
    case "$name" in
      xdg-desktop-portal-wlr | pipewire) total=$((total + $(awk '{ print $14 + $15 }' "/proc/$pid/stat"))) ;;
    esac
  done <"$session/pids"
  echo "$total"
}
hz=$(getconf CLK_TCK)

rows=()
run() { # name
  local name=$1 file="$scratch/$1-$RANDOM.mp4" before after cpu
  before=$(helper_ticks)
  if [ "$name" = ours ]; then
    QT_QPA_PLATFORM=wayland DZ_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
      /usr/bin/time -f "%U %S" -o "$scratch/time" "$engine" --seconds "$seconds" --fps "$fps" "${screen[@]}" --output "$file" \
      >"$scratch/run.log" 2>&1 || { cat "$scratch/run.log" >&2; exit 1; }
  else
    /usr/bin/time -f "%U %S" -o "$scratch/time" timeout -s INT "$seconds" wf-recorder -o "$output" \
      -c libx264 -p preset=veryfast -p "b=$bitrate" -x yuv420p -a speakers.monitor -f "$file" \
      >"$scratch/run.log" 2>&1 </dev/null || true
    [ -s "$file" ] || { cat "$scratch/run.log" >&2; exit 1; }
  fi
  after=$(helper_ticks)
  # The last line: time puts a line of its own before it for a status other than 0 (the INT).
  cpu=$(tail -n 1 "$scratch/time" | awk '{ printf "%.2f", $1 + $2 }')
  local portal frames dropped mb refused=-
  # What our engine itself turned away (refused by its writer or failed), from its diagnostics.
  [ "$name" = ours ] && refused=$(sed -n 's/^frames\.\(droppedBackpressure\|failedAppend\)=//p' "$scratch/run.log" | awk '{ s += $1 } END { print s + 0 }')
  portal=$(awk -v a="$before" -v b="$after" -v hz="$hz" 'BEGIN { printf "%.2f", (b - a) / hz }')
  frames=$(ffprobe -v error -select_streams v:0 -count_frames -show_entries stream=nb_read_frames -of csv=p=0 "$file")
  dropped=$((seconds * fps - frames))
  [ "$dropped" -lt 0 ] && dropped=0
  mb=$(awk -v b="$(stat -c %s "$file")" 'BEGIN { printf "%.2f", b / 1e6 }')
  video=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=s=x:p=0 "$file")
  printf '%-12s %8s %9s %7s %8s %8s %8s %10s\n' "$name" "$cpu" "$portal" "$frames" "$dropped" "$refused" "$mb" "$video"
  rows+=("$name $cpu $portal $frames $dropped $refused $mb $video")
  rm -f "$file"
}

echo "output $output ($(swaymsg -t get_outputs | python3 -c 'import json, sys; o = [o for o in json.load(sys.stdin) if o["name"] == sys.argv[1]][0]; m = o["current_mode"]; print("%dx%d at scale %s" % (m["width"], m["height"], o["scale"]))' "$output")), $seconds s at $fps fps, load $(cut -d' ' -f1 /proc/loadavg)"
printf '%-12s %8s %9s %7s %8s %8s %8s %10s\n' recorder cpu_s portal_s frames dropped refused size_MB video
for ((round = 0; round < rounds; round++)); do
  run ours
  run wf-recorder
done
echo "medians:"
for name in ours wf-recorder; do
  printf '%s\n' "${rows[@]}" | awk -v n="$name" '$1 == n' | sort -k2 -n | awk -v n="$name" '
    { cpu[NR] = $2; portal[NR] = $3; frames[NR] = $4; dropped[NR] = $5; refused[NR] = $6; mb[NR] = $7 }
    END { m = int((NR + 1) / 2); printf "%-12s %8s %9s %7s %8s %8s %8s\n", n, cpu[m], portal[m], frames[m], dropped[m], refused[m], mb[m] }'
done
echo "min/median/max:"
printf '%s\n' "${rows[@]}" | awk '
  function sortv(a, n,   i, j, t) { for (i = 2; i <= n; ++i) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t } }
  function med(a, n) { return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
  function stats(name, what, col,   n, i, a) {
    n = 0; for (i = 1; i <= rows; ++i) if (side[i] == name) a[++n] = v[i, col]
    sortv(a, n); m[name, what] = med(a, n)
    return sprintf("%.2f/%.2f/%.2f", a[1], med(a, n), a[n])
  }
  { ++rows; side[rows] = $1; v[rows, "cpu"] = $2; v[rows, "both"] = $2 + $3; v[rows, "mb"] = $7 }
  END {
    printf "%-12s %-18s %-22s %-18s\n", "recorder", "cpu_s", "cpu_s+portal_s", "size_MB"
    for (k = 1; k <= 2; ++k) {
      n = k == 1 ? "ours" : "wf-recorder"
      printf "%-12s %-18s %-22s %-18s\n", n, stats(n, "cpu", "cpu"), stats(n, "both", "both"), stats(n, "mb", "mb")
    }
    r = "ours / wf-recorder, medians:"
    printf "%s cpu_s %.2f, cpu_s+portal_s %.2f, size_MB %.2f\n", r, m["ours", "cpu"] / m["wf-recorder", "cpu"],
      m["ours", "both"] / m["wf-recorder", "cpu"], m["ours", "mb"] / m["wf-recorder", "mb"]
  }'
