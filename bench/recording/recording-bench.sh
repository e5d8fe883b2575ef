#!/usr/bin/env bash
# Records 10 s of moving content at 1920x1080 30 and 60 fps and 3840x2160 30 fps, on a private Xvfb
# with the recording rig's sound server (speaker tone, a flash with a beep): ffmpeg -f x11grab as a
# user runs it at constant quality (libx264 -preset veryfast -crf 23 -pix_fmt yuv420p, the format
# of our recordings; with the speaker's monitor as AAC 128 kbit/s 48 kHz stereo beside it, as ours
# records it), and our engine through its driver dz_bench_recording, once straight and, in the
# first round, once paused 2 s after 4 s. Rounds alternate the two recorders on the same content;
# the recorders may be pinned to cores of their own, the X server and the rig to others. Prints
# one table, a row per recording: the machine's 1-minute load when the run began,
# CPU seconds (user + system, start-up included), the resident peak in MiB as a system monitor
# shows it (VmHWM; the engine's reset just before the recording is asked for, as the record
# panel's Return would; target: the engine's <= ffmpeg's), frames against 10 s x fps (dropped, target 0),
# frames missing between the file's first and last (lost: gaps), what the recorder itself turned
# away (eng_drop: the engine's frames refused by its writer or failed; for ffmpeg its duplicated
# plus dropped frames, which its constant frame rate output hides), file size, largest gap
# between frames (a pause/resume shows as none wider than a frame), A/V offset (beep minus flash,
# less what the rig noted; target under one frame). Then, per size and rate, the median (min/max)
# of each recorder's CPU seconds and peak over the rounds, and ours over ffmpeg's. Targets:
# dropped 0, our CPU and peak <= ffmpeg's.
# Usage: bench/recording/recording-bench.sh [build folder, default build/release] [display number, default 330]
#        [sizes and rates, default "1920x1080@30 1920x1080@60 3840x2160@30"] [rounds, default 1]
#        [recorders' cores for taskset, default none] [X server's and rig's cores, default none]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
display=${2:-330}
cases=${3:-1920x1080@30 1920x1080@60 3840x2160@30}
rounds=${4:-1}
recorder_cores=${5:-}
server_cores=${6:-}
seconds=10
pin_recorder=(); [ -n "$recorder_cores" ] && pin_recorder=(taskset -c "$recorder_cores")
pin_server=(); [ -n "$server_cores" ] && pin_server=(taskset -c "$server_cores")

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

cpu_of() { # output file, command…: runs it, prints its user+system CPU seconds
  local out=$1; shift
  /usr/bin/time -f "%U %S %M" -o "$scratch/time" "$@" >"$scratch/cmd.log" 2>&1 || { cat "$scratch/cmd.log" >&2; return 1; }
  awk '{ printf "%.2f", $1 + $2 }' "$scratch/time"
}

printf '%-13s %-8s %5s %8s %8s %7s %8s %5s %8s %8s %9s %9s\n' size@fps recorder load cpu_s peak_MiB frames dropped lost eng_drop size_MB max_gap_s av_off_s
: >"$scratch/figures"
for case in $cases; do
  size=${case%@*}; fps=30
  [ "$size" != "$case" ] && fps=${case#*@}
  # A display of its own; the rig shows the content and plays the tones while its input is open.
  "${pin_server[@]}" Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
  mkfifo "$scratch/rig.in"
  DISPLAY=":$display" "${pin_server[@]}" "$rig" show "$size" <"$scratch/rig.in" >"$scratch/rig.out" 2>"$scratch/rig.log" &
  rig_pid=$!
  pids+=($rig_pid)
  exec 5>"$scratch/rig.in"
  for _ in $(seq 200); do grep -q '^PULSE_SERVER=' "$scratch/rig.out" && break; sleep 0.05; done
  export PULSE_SERVER=$(sed -n 's/^PULSE_SERVER=//p' "$scratch/rig.out")
  [ -n "$PULSE_SERVER" ] || { cat "$scratch/rig.log" >&2; exit 1; }

  run_one() { # name, flash moment in seconds, command…: records while a flash is asked; prints the table row
    local name=$1 flash_at=$2; shift 2
    local file=$scratch/$name-$size-$fps-$round.mp4 cpu noted load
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
    echo "$case $name $cpu $peak" >>"$scratch/figures"
    printf '%-13s %-8s %5s %8s %8s %7s %8s %5s %8s %8.1f %9s %9s\n' "$case" "$name" "$load" "$cpu" "$peak" "$frames" \
      "$(( seconds * fps - frames > 0 ? seconds * fps - frames : 0 ))" "$lost" "${turned:--}" \
      "$(echo "$size_b / 1000000" | bc -l)" "${gap:--}" "${off:--}"
  }

  # The monitor's first reader waits about 2 s for its samples: ffmpeg's video queue then grows
  # by a hundred frames (900 MiB at 1080p) and its A/V offset is 1.9 s. Read once first.
  ffmpeg -hide_banner -loglevel error -nostdin -f pulse -i speaker.monitor -t 1 -f null - >/dev/null 2>&1 || true
  for round in $(seq "$rounds"); do
    run_one ffmpeg 3 "${pin_recorder[@]}" ffmpeg -hide_banner -loglevel error -nostdin -y -progress "$scratch/progress" \
      -thread_queue_size 1024 -f x11grab -video_size "$size" -framerate "$fps" -i ":$display" \
      -thread_queue_size 1024 -f pulse -i speaker.monitor -t "$seconds" \
      -c:v libx264 -preset veryfast -crf 23 -pix_fmt yuv420p \
      -c:a aac -b:a 128k -ar 48000 -ac 2 -movflags +faststart "$scratch/ffmpeg-$size-$fps-$round.mp4"
    if [ -x "$engine" ]; then
      # The same recorded length; the paused run's flash comes after its pause, so the offset is
      # measured across the resume. Each run has a session bus of its own, ended with it (the
      # program would otherwise start one, with its helpers, that outlives the run).
      DISPLAY=":$display" run_one engine 3 "${pin_recorder[@]}" dbus-run-session -- "$engine" --seconds "$seconds" --fps "$fps" \
        --output "$scratch/engine-$size-$fps-$round.mp4"
      if [ "$round" = 1 ]; then
        DISPLAY=":$display" run_one paused 9 "${pin_recorder[@]}" dbus-run-session -- "$engine" --seconds "$seconds" \
          --fps "$fps" --pause-at 4 --pause-for 2 --output "$scratch/paused-$size-$fps-$round.mp4"
      fi
    else
      printf '%-13s %-8s %s\n' "$case" engine "(dz_bench_recording is not built)"
    fi
  done

  # The rig ends when its input closes, stopping its sound server; a signal would leave that running.
  exec 5>&-
  for _ in $(seq 100); do kill -0 "$rig_pid" 2>/dev/null || break; sleep 0.05; done
  rm -f "$scratch/rig.in"
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  pids=()
done

# Per size and rate: each recorder's median (min/max) CPU seconds and peak MiB over the rounds.
echo
printf '%-13s %-8s %22s %22s\n' size@fps recorder "cpu_s med (min/max)" "peak_MiB med (min/max)"
awk '
  { key = $1 " " $2; n[key]++; cpu[key, n[key]] = $3; peak[key, n[key]] = $4; if (!(key in seen)) { seen[key] = 1; order[++keys] = key } }
  function median(a, key, count,   i, j, t, v) {
    for (i = 1; i <= count; i++) v[i] = a[key, i] + 0
    for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    lo = v[1]; hi = v[count]
    return count % 2 ? v[(count + 1) / 2] : (v[count / 2] + v[count / 2 + 1]) / 2
  }
  END {
    for (k = 1; k <= keys; k++) {
      key = order[k]; split(key, part, " ")
      if (part[2] == "paused") continue
      c = median(cpu, key, n[key]); clo = lo; chi = hi
      p = median(peak, key, n[key]); plo = lo; phi = hi
      med_cpu[key] = c; med_peak[key] = p
      printf "%-13s %-8s %8.2f (%.2f/%.2f) %8.0f (%.0f/%.0f)\n", part[1], part[2], c, clo, chi, p, plo, phi
    }
    for (k = 1; k <= keys; k++) {
      key = order[k]; split(key, part, " ")
      if (part[2] != "engine" || !((part[1] " ffmpeg") in med_cpu)) continue
      f = part[1] " ffmpeg"
      printf "%-13s %-8s %8.2fx cpu %16.2fx peak\n", part[1], "ours/ff", med_cpu[key] / med_cpu[f], med_peak[key] / med_peak[f]
    }
  }' "$scratch/figures"
