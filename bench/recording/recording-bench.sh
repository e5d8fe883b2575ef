#!/usr/bin/env bash
# Records 10 s of moving content at 1920x1080 and 3840x2160, 30 fps, on a private Xvfb with the
# recording rig's sound server (speaker tone, a flash with a beep): ffmpeg -f x11grab with libx264
# set like our engine's writer (preset veryfast, encoder threads automatic, bit rate width x
# height x fps x 0.2 for high quality, clamped to 2.5-60 Mbit/s; GOP = fps; high profile;
# yuv420p converted with BT.709 to limited range and tagged so; AAC 128 kbit/s 48 kHz stereo of
# the speaker's monitor), and our engine through its driver dz_bench_recording, once straight and
# once paused 2 s after 4 s. Prints one table: the machine's 1-minute load when the run began,
# CPU seconds (user + system, start-up included), the resident peak in MiB as a system monitor
# shows it (VmHWM; the engine's reset just before the recording is asked for, as the record
# panel's Return would; target: the engine's <= ffmpeg's), frames against 10 s x fps (dropped, target 0),
# frames missing between the file's first and last (lost: gaps), what the recorder itself turned
# away (eng_drop: the engine's frames refused by its writer or failed; for ffmpeg its duplicated
# plus dropped frames, which its constant frame rate output hides), file size, largest gap
# between frames (a pause/resume shows as none wider than a frame), A/V offset (beep minus flash,
# less what the rig noted; target under one frame). Targets: dropped 0, our CPU <= ffmpeg's.
# Usage: bench/recording/recording-bench.sh [build folder, default build/release] [display number, default 330]
#        [sizes, default "1920x1080 3840x2160"]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
display=${2:-330}
sizes=${3:-1920x1080 3840x2160}
seconds=10
fps=30

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_recording_rig_tool >/dev/null
rig=$build/bench/recording/dz_recording_rig_tool
# The engine's side: dz_bench_recording records N seconds through ScreenRecordingManager.
# Expected call: dz_bench_recording --seconds N --fps F --output FILE [--pause-at S --pause-for S]
engine=$build/bench/recording/dz_bench_recording
cmake --build "$build" --target dz_bench_recording >/dev/null

scratch=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

bitrate() { # width height: the engine's high-quality H.264 rate
  awk -v w="$1" -v h="$2" -v f="$fps" 'BEGIN { b = w * h * f * 0.2; if (b <= 2500000) b = 2500000; if (b > 60000000) b = 60000000; printf "%d", b + 0.5 }'
}

cpu_of() { # output file, command…: runs it, prints its user+system CPU seconds
  local out=$1; shift
  /usr/bin/time -f "%U %S %M" -o "$scratch/time" "$@" >"$scratch/cmd.log" 2>&1 || { cat "$scratch/cmd.log" >&2; return 1; }
  awk '{ printf "%.2f", $1 + $2 }' "$scratch/time"
}

printf '%-10s %-8s %5s %8s %8s %7s %8s %5s %8s %8s %9s %9s\n' size recorder load cpu_s peak_MiB frames dropped lost eng_drop size_MB max_gap_s av_off_s
for size in $sizes; do
  w=${size%x*}; h=${size#*x}
  # A display of its own; the rig shows the content and plays the tones while its input is open.
  Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
  mkfifo "$scratch/rig.in"
  DISPLAY=":$display" "$rig" show "$size" <"$scratch/rig.in" >"$scratch/rig.out" 2>"$scratch/rig.log" &
  rig_pid=$!
  pids+=($rig_pid)
  exec 5>"$scratch/rig.in"
  for _ in $(seq 200); do grep -q '^PULSE_SERVER=' "$scratch/rig.out" && break; sleep 0.05; done
  export PULSE_SERVER=$(sed -n 's/^PULSE_SERVER=//p' "$scratch/rig.out")
  [ -n "$PULSE_SERVER" ] || { cat "$scratch/rig.log" >&2; exit 1; }

  run_one() { # name, flash moment in seconds, command…: records while a flash is asked; prints the table row
    local name=$1 flash_at=$2; shift 2
    local file=$scratch/$name-$size.mp4 cpu noted load
    load=$(cut -d' ' -f1 /proc/loadavg)
    ( sleep "$flash_at"; echo flash >&5 ) &
    local flasher=$!
    cpu=$(cpu_of "$file" "$@")
    wait "$flasher"
    noted=$(awk '/^flash/ { v = $2 } END { print v + 0 }' "$scratch/rig.out")
    "$rig" measure "$file" "$noted" >"$scratch/m"
    local frames size_b gap off turned first last lost
    frames=$(sed -n 's/^frames=//p' "$scratch/m"); size_b=$(sed -n 's/^size_bytes=//p' "$scratch/m")
    gap=$(sed -n 's/^largest_frame_gap=//p' "$scratch/m"); off=$(sed -n 's/^av_offset=//p' "$scratch/m")
    first=$(sed -n 's/^first_frame=//p' "$scratch/m"); last=$(sed -n 's/^last_frame=//p' "$scratch/m")
    lost=$(awk -v f="${first:-0}" -v l="${last:-0}" -v n="$frames" -v r="$fps" \
      'BEGIN { x = int((l - f) * r + 0.5) + 1 - n; print (x > 0 ? x : 0) }')
    if [ -f "$scratch/progress" ]; then
      turned=$(awk -F= '/^dup_frames=/ { d = $2 } /^drop_frames=/ { f = $2 } END { if (d != "") print d + f }' "$scratch/progress")
      rm -f "$scratch/progress"
    else
      # The engine's counters (the driver prints them): frames refused by its writer or failed.
      turned=$(awk -F= '/^frames.droppedBackpressure=/ { d = $2 } /^frames.failedAppend=/ { f = $2 }
        END { if (d != "") print d + f }' "$scratch/cmd.log")
    fi
    # Resident peak: ffmpeg's whole run (its start is small beside its frames); the engine's from
    # just before the recording was asked for, as the driver reads it (dbus-run-session runs it).
    local peak
    peak=$(sed -n 's/^peak_rss_mib=//p' "$scratch/cmd.log")
    [ -n "$peak" ] || peak=$(awk '{ printf "%.0f", $3 / 1024 }' "$scratch/time")
    printf '%-10s %-8s %5s %8s %8s %7s %8s %5s %8s %8.1f %9s %9s\n' "$size" "$name" "$load" "$cpu" "$peak" "$frames" \
      "$(( seconds * fps - frames > 0 ? seconds * fps - frames : 0 ))" "$lost" "${turned:--}" \
      "$(echo "$size_b / 1000000" | bc -l)" "${gap:--}" "${off:--}"
  }

  run_one ffmpeg 3 ffmpeg -hide_banner -loglevel error -nostdin -y -progress "$scratch/progress" \
    -thread_queue_size 1024 -f x11grab -framerate "$fps" -video_size "$size" -i ":$display" \
    -thread_queue_size 1024 -f pulse -i speaker.monitor -t "$seconds" \
    -vf "scale=flags=bilinear:out_color_matrix=bt709:out_range=tv,format=yuv420p" \
    -c:v libx264 -preset veryfast -threads 0 -b:v "$(bitrate "$w" "$h")" -g "$fps" -profile:v high \
    -color_primaries bt709 -color_trc bt709 -colorspace bt709 -color_range tv \
    -c:a aac -b:a 128k -ar 48000 -ac 2 -movflags +faststart "$scratch/ffmpeg-$size.mp4"
  if [ -x "$engine" ]; then
    # The same recorded length; the paused run's flash comes after its pause, so the offset is
    # measured across the resume. Each run has a session bus of its own, ended with it (the
    # program would otherwise start one, with its helpers, that outlives the run).
    DISPLAY=":$display" run_one engine 3 dbus-run-session -- "$engine" --seconds "$seconds" --fps "$fps" --output "$scratch/engine-$size.mp4"
    DISPLAY=":$display" run_one paused 9 dbus-run-session -- "$engine" --seconds "$seconds" --fps "$fps" --pause-at 4 --pause-for 2 \
      --output "$scratch/paused-$size.mp4"
  else
    printf '%-10s %-8s %s\n' "$size" engine "(dz_bench_recording is not built)"
  fi

  # The rig ends when its input closes, stopping its sound server; a signal would leave that running.
  exec 5>&-
  for _ in $(seq 100); do kill -0 "$rig_pid" 2>/dev/null || break; sleep 0.05; done
  rm -f "$scratch/rig.in"
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  pids=()
done
