#!/usr/bin/env bash
# Records the same moving picture with ffmpeg and with our engine at constant quality, taking
# turns, and compares what each costs and keeps. On a private Xvfb the rig (dz_recording_rig_tool
# show) fills the screen with a background that moves 8 pixels every 1/60 s (60 fps content for
# every case, as a real video would move) under a 16-bit frame counter, and plays its tones on
# the private sound server's speaker.
#   peer:   ffmpeg -f x11grab -framerate F -video_size WxH -i :D -c:v libx264 -preset veryfast
#           -crf 23 -pix_fmt yuv420p, plus the speaker's monitor as AAC 128 kbit/s 48 kHz stereo
#           (x264's own key-frame interval, 250, and no bit-rate cap)
#   matched peer (row ffmpeg-matched): the same command encoding as our engine does at the
#           quality: its rate factor and H.264 profile (high: 23, high; medium: 26, main; low: 29,
#           baseline), a key frame every second (-g F; the minimum interval left at libavcodec's
#           default, as the engine leaves it) and the peak bit rate held over a two-second buffer
#           (-maxrate R -bufsize 2R, R = W x H x F x the quality's bits per pixel, 0.2 / 0.13 /
#           0.08, clamped to 2.5-60 / 1.6-35 / 1-20 Mbit/s): what the plain peer saves by a long
#           key-frame interval and no cap shows against it
#   BT.709 peer (row ffmpeg-bt709, with --bt709-peer): the matched command converting the screen
#           as the engine does, BT.709 coefficients into limited range, tagged so
#           (-vf scale=out_color_matrix=bt709:out_range=tv -colorspace bt709 …): ffmpeg's own
#           conversion is BT.601 and untagged, which costs x264 less on the rig's picture
#   engine: dz_bench_recording (the engine as App wires it) at the given quality with system
#           sound, each build folder of ENGINE_BUILDS in its turn
# Each round records with ffmpeg, then the matched ffmpeg (unless --no-matched), the BT.709 one
# (with --bt709-peer), then each engine,
# S seconds each. Per recording: CPU seconds of
# the recorder (user + system, start-up included, /usr/bin/time), peak RSS (MB), video frames in
# the file, frames lost against S x fps, PTS gaps (frame intervals over 1.5 frame periods) and
# the largest interval (ms), file size (MB), and SSIM against the source: SAMPLES decoded frames
# spread over the file (YUV to RGB by the stream's own matrix and range), each compared with the
# rig's picture of the tick its counter shows, on BT.709 luma of full-range RGB, in 8x8 windows
# stepped by 4 pixels (x264's and FFmpeg's ssim filter's way); the recording's SSIM is the mean.
# Frames whose counter cannot be read (torn) are skipped and counted (unread). ffmpeg writes a
# constant frame rate, so it shows no PTS gaps and no lost frames: what it missed it duplicates.
# The engines share one session bus, started before the first recording and kept: the services
# it starts on demand (the desktop portal, the accessibility bus) run on as on a user's desktop,
# so what they cost to start is paid in the warm-up, not in every recording.
# The X pointer sits at the screen's centre: both recorders draw it and the source has none
# (about 0.0003 off a perfect SSIM at 1080p). Before the first round each recorder makes one
# 1-second recording that is not counted (first-run costs: page cache, the X server's buffers).
# Prints one table, a row per case and recorder, each cell min/median/max over the rounds.
# Usage: bench/recording/quality-bench.sh [--engines "build/a build/b"] [--rounds N] [--seconds S]
#          [--cases "1920x1080@30 1920x1080@60 3840x2160@30"] [--cpus 0,1] [--display 340]
#          [--quality high|medium|low] [--samples 30] [--no-matched] [--bt709-peer] [--no-warm-up] [--no-build]
# The same settings as environment variables: ENGINE_BUILDS (default build/release; the first
# one's rig tool measures), ROUNDS (3), RECORD_SECONDS (10), CASES, CPUS (recorders pinned with
# taskset; default unpinned; Xvfb and the rig stay outside), DISPLAY_NUMBER (340), QUALITY
# (high), SSIM_SAMPLES (30), MATCHED=0 (no matched peer), BT709_PEER=1, WARM_UP=0, BUILD=0 to use the programs
# as built, BUILD_JOBS (6).
set -euo pipefail
cd "$(dirname "$0")/../.."

engine_builds=${ENGINE_BUILDS:-build/release}
rounds=${ROUNDS:-3}
record_seconds=${RECORD_SECONDS:-10}
cases=${CASES:-1920x1080@30 1920x1080@60 3840x2160@30}
cpus=${CPUS:-}
display=${DISPLAY_NUMBER:-340}
quality=${QUALITY:-high}
samples=${SSIM_SAMPLES:-30}
matched=${MATCHED:-1}
bt709_peer=${BT709_PEER:-0}
warm_up=${WARM_UP:-1}
build=${BUILD:-1}
build_jobs=${BUILD_JOBS:-6}
while [ $# -gt 0 ]; do
  case $1 in
    --engines) engine_builds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --seconds) record_seconds=$2; shift 2 ;;
    --cases) cases=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --quality) quality=$2; shift 2 ;;
    --samples) samples=$2; shift 2 ;;
    --no-matched) matched=0; shift ;;
    --bt709-peer) bt709_peer=1; shift ;;
    --no-warm-up) warm_up=0; shift ;;
    --no-build) build=0; shift ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
read -r -a builds <<<"$engine_builds"
[ ${#builds[@]} -ge 1 ] || { echo "no engine build folder given" >&2; exit 2; }
for tool in Xvfb ffmpeg ffprobe dbus-daemon /usr/bin/time taskset; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
if [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; then
  echo "display :$display is taken; choose another with --display" >&2
  exit 1
fi

for b in "${builds[@]}"; do
  if [ "$build" = 1 ]; then
    [ -f "$b/build.ninja" ] || cmake -S . -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
    nice cmake --build "$b" -j "$build_jobs" --target dz_bench_recording dz_recording_rig_tool >/dev/null
  fi
  [ -x "$b/bench/recording/dz_bench_recording" ] || { echo "$b/bench/recording/dz_bench_recording is not built" >&2; exit 1; }
done
rig=${builds[0]}/bench/recording/dz_recording_rig_tool
[ -x "$rig" ] || { echo "$rig is not built" >&2; exit 1; }
# The engines' row names: "engine", or with several builds each folder's name (numbered where
# two are alike).
labels=()
for i in "${!builds[@]}"; do
  label=engine
  if [ ${#builds[@]} -gt 1 ]; then
    label=engine:$(basename "${builds[$i]}")
    for other in "${labels[@]}"; do [ "$other" != "$label" ] || label=$label-$((i + 1)); done
  fi
  labels+=("$label")
done
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
# The engine's H.264 encoding at the quality (src/Services/Recording/RecordingEncodingSettings.cpp):
# rate factor, profile, bits per pixel and frame, the peak bit rate's range.
case $quality in
  high) engine_crf=23 engine_profile=high engine_bpp=0.2 engine_min_rate=2500000 engine_max_rate=60000000 ;;
  medium) engine_crf=26 engine_profile=main engine_bpp=0.13 engine_min_rate=1600000 engine_max_rate=35000000 ;;
  low) engine_crf=29 engine_profile=baseline engine_bpp=0.08 engine_min_rate=1000000 engine_max_rate=20000000 ;;
  *) echo "--quality needs high, medium or low" >&2; exit 2 ;;
esac

scratch=$(mktemp -d)
xvfb_pid= rig_pid= bus_pid=
stop_rig() { # closing its input ends the rig and its sound server; a signal would leave that running
  [ -n "$rig_pid" ] || return 0
  { exec 5>&-; } 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$rig_pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$rig_pid" 2>/dev/null; then
    for child in $(pgrep -P "$rig_pid" || true); do kill "$child" 2>/dev/null || true; done
    kill "$rig_pid" 2>/dev/null || true
  fi
  wait "$rig_pid" 2>/dev/null || true
  rig_pid=
}
stop_display() {
  stop_rig
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
stop_bus() {
  [ -n "$bus_pid" ] || return 0
  kill "$bus_pid" 2>/dev/null || true
  bus_pid=
}
cleanup() { stop_display; stop_bus; rm -rf "$scratch"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

ask_tick() { # the rig's last counter shown, asked through its input
  local before
  before=$(grep -c '^tick ' "$scratch/rig.out" || true)
  echo tick >&5
  for _ in $(seq 200); do
    [ "$(grep -c '^tick ' "$scratch/rig.out" || true)" -gt "$before" ] && break
    sleep 0.01
  done
  awk '/^tick / { v = $2 } END { print v + 0 }' "$scratch/rig.out"
}

results=$scratch/results
: >"$results"
record_one() { # case, recorder label, size, fps, seconds, command…: records, measures, appends a result row
  local case_name=$1 label=$2 size=$3 fps=$4 seconds=$5; shift 5
  local file=$scratch/recording.mp4 tick
  rm -f "$file"
  if [ "$results" = /dev/null ]; then
    "$@" >"$scratch/cmd.log" 2>&1 || { echo "$label ($case_name) failed to warm up:" >&2; tail -n 5 "$scratch/cmd.log" >&2; }
    rm -f "$file"
    return 0
  fi
  tick=$(ask_tick)
  if ! /usr/bin/time -f "%U %S %M" -o "$scratch/time" "$@" >"$scratch/cmd.log" 2>&1; then
    echo "$label ($case_name) failed:" >&2
    tail -n 5 "$scratch/cmd.log" >&2
    return 0
  fi
  if ! "$rig" quality "$file" "$size" "$fps" "$seconds" "$samples" "$tick" >"$scratch/m" 2>"$scratch/m.err"; then
    echo "$label ($case_name): the recording could not be measured: $(cat "$scratch/m.err")" >&2
    return 0
  fi
  v() { sed -n "s/^$1=//p" "$scratch/m"; }
  # case recorder cpu_s rss_MB frames lost pts_gaps max_gap_ms size_MB ssim unread
  printf '%s %s %s %s %s %s %s %s %s %s %s\n' "$case_name" "$label" \
    "$(awk '{ printf "%.2f", $1 + $2 }' "$scratch/time")" "$(awk '{ printf "%.0f", $3 / 1024 }' "$scratch/time")" \
    "$(v frames)" "$(v lost)" "$(v pts_gaps)" "$(awk -v g="$(v largest_gap)" 'BEGIN { printf "%.1f", g * 1000 }')" \
    "$(awk -v b="$(v size_bytes)" 'BEGIN { printf "%.1f", b / 1e6 }')" "$(v ssim)" "$(v unread_frames)" >>"$results"
  rm -f "$file"
}

load=$(cut -d' ' -f1 /proc/loadavg)
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1)
[ -n "$bus_pid" ] || { echo "the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS
for case_name in $cases; do
  size=${case_name%@*}; fps=${case_name#*@}
  [ "$size" != "$case_name" ] || fps=30
  Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
  export DISPLAY=":$display"
  rm -f "$scratch/rig.in"; mkfifo "$scratch/rig.in"
  "$rig" show "$size" <"$scratch/rig.in" >"$scratch/rig.out" 2>"$scratch/rig.log" &
  rig_pid=$!
  exec 5>"$scratch/rig.in"
  for _ in $(seq 200); do grep -q '^PULSE_SERVER=' "$scratch/rig.out" && break; sleep 0.05; done
  export PULSE_SERVER=$(sed -n 's/^PULSE_SERVER=//p' "$scratch/rig.out")
  [ -n "$PULSE_SERVER" ] || { cat "$scratch/rig.log" >&2; exit 1; }
  sleep 1

  # The engine's key-frame interval (a second of frames) and peak bit rate at this case.
  w=${size%x*}; h=${size#*x}
  engine_gop=$(awk -v f="$fps" 'BEGIN { g = int(f); if (g < f) ++g; if (g < 1) g = 1; print g }')
  engine_rate=$(awk -v w="$w" -v h="$h" -v f="$fps" -v bpp="$engine_bpp" -v lo="$engine_min_rate" -v hi="$engine_max_rate" \
    'BEGIN { b = w * h * f * bpp; if (!(b > lo)) b = lo; else if (b > hi) b = hi; printf "%.0f", int(b + 0.5) }')
  ffmpeg_command() { # seconds, video encoder options…: the peer's command line into ffmpeg_args
    local seconds=$1; shift
    ffmpeg_args=(ffmpeg -hide_banner -loglevel error -nostdin -y
      -thread_queue_size 1024 -f x11grab -framerate "$fps" -video_size "$size" -i ":$display"
      -thread_queue_size 1024 -f pulse -i speaker.monitor
      -c:v libx264 -preset veryfast "$@" -pix_fmt yuv420p
      -c:a aac -b:a 128k -ar 48000 -ac 2 -t "$seconds" -movflags +faststart "$scratch/recording.mp4")
  }
  # The engine's encoding settings as ffmpeg options: the matched peers'.
  matched_encoding=(-crf "$engine_crf" -profile:v "$engine_profile" -g "$engine_gop" -maxrate "$engine_rate" -bufsize "$((2 * engine_rate))")
  one_round() { # seconds: ffmpeg, the matched ffmpeg, then each engine
    ffmpeg_command "$1" -crf 23
    record_one "$case_name" ffmpeg "$size" "$fps" "$1" "${pin[@]}" "${ffmpeg_args[@]}"
    sleep 1
    if [ "$matched" = 1 ]; then
      ffmpeg_command "$1" "${matched_encoding[@]}"
      record_one "$case_name" ffmpeg-matched "$size" "$fps" "$1" "${pin[@]}" "${ffmpeg_args[@]}"
      sleep 1
    fi
    if [ "$bt709_peer" = 1 ]; then
      ffmpeg_command "$1" "${matched_encoding[@]}" -vf scale=out_color_matrix=bt709:out_range=tv -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv
      record_one "$case_name" ffmpeg-bt709 "$size" "$fps" "$1" "${pin[@]}" "${ffmpeg_args[@]}"
      sleep 1
    fi
    local i label
    for i in "${!builds[@]}"; do
      b=${builds[$i]}
      label=${labels[$i]}
      record_one "$case_name" "$label" "$size" "$fps" "$1" "${pin[@]}" "$b/bench/recording/dz_bench_recording" \
        --seconds "$1" --fps "$fps" --quality "$quality" --output "$scratch/recording.mp4"
      sleep 1
    done
  }
  if [ "$warm_up" = 1 ]; then
    results=/dev/null
    one_round 1
    results=$scratch/results
  fi
  for round in $(seq "$rounds"); do
    one_round "$record_seconds"
  done
  stop_display
done

echo "load (1 min) at start: $load, at end: $(cut -d' ' -f1 /proc/loadavg); $rounds round(s) of $record_seconds s; engine quality $quality; SSIM of $samples frames a file; recorders pinned to: ${cpus:-none}"
[ "$matched" = 1 ] && echo "ffmpeg-matched: -crf $engine_crf -profile:v $engine_profile, -g fps, -maxrate W x H x fps x $engine_bpp (clamped to $engine_min_rate-$engine_max_rate bit/s), -bufsize twice that"
awk '
  function sortv(a, n,   i, j, t) { for (i = 2; i <= n; ++i) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t } }
  function median(k, c,   n, i, a) {
    n = count[k]; for (i = 1; i <= n; ++i) a[i] = val[k, i, c] + 0
    sortv(a, n)
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function ratio(k, o, c,   d) { d = median(o, c); return d > 0 ? sprintf("%.2f", median(k, c) / d) : "-" }
  function cell(k, c,   n, i, a, f) {
    n = count[k]; if (n == 0) return "-"
    for (i = 1; i <= n; ++i) a[i] = val[k, i, c] + 0
    sortv(a, n)
    f = (c == 10) ? "%.4f" : (c == 3 || c == 8 || c == 9) ? "%.1f" : "%d"
    if (c == 3) f = "%.2f"
    return sprintf(f "/" f "/" f, a[1], (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2, a[n])
  }
  { k = $1 SUBSEP $2; if (!(k in count)) { order[++keys] = k; count[k] = 0 } n = ++count[k]; for (c = 3; c <= NF; ++c) val[k, n, c] = $c }
  END {
    printf "%-14s %-22s %2s %-17s %-14s %-14s %-11s %-11s %-17s %-14s %-20s %-8s\n", "case", "recorder", "n", "cpu_s", "rss_MB", "frames", "lost",
      "pts_gaps", "max_gap_ms", "size_MB", "ssim", "unread"
    for (i = 1; i <= keys; ++i) {
      k = order[i]; split(k, p, SUBSEP)
      printf "%-14s %-22s %2d %-17s %-14s %-14s %-11s %-11s %-17s %-14s %-20s %-8s\n", p[1], p[2], count[k], cell(k, 3), cell(k, 4), cell(k, 5),
        cell(k, 6), cell(k, 7), cell(k, 8), cell(k, 9), cell(k, 10), cell(k, 11)
    }
    # Each engine against each ffmpeg row of its case: the ratio of the medians.
    printf "\n%-14s %-32s %8s %8s %8s %8s\n", "case", "engine / peer (medians)", "cpu_s", "rss_MB", "size_MB", "ssim"
    for (i = 1; i <= keys; ++i) {
      k = order[i]; split(k, p, SUBSEP)
      if (p[2] ~ /^ffmpeg/) continue
      for (j = 1; j <= keys; ++j) {
        o = order[j]; split(o, q, SUBSEP)
        if (q[1] != p[1] || q[2] !~ /^ffmpeg/) continue
        printf "%-14s %-32s %8s %8s %8s %8s\n", p[1], p[2] " / " q[2], ratio(k, o, 3), ratio(k, o, 4), ratio(k, o, 9), ratio(k, o, 10)
      }
    }
  }' "$results"
