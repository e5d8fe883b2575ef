#!/usr/bin/env bash
# Hot key to the in-place overlay on the headless Wayland desktop, at 1920x1080 and 3840x2160 (one
# output each, scripts/wayland-session.sh), past the first-run tour. Where the desktop offers no
# global shortcuts (sway: no GlobalShortcuts portal) a hot key is a binding of the desktop's that
# runs `dezavovuru --action=captureArea`; each trial starts that command as the binding would and
# waits for sway to map the overlay's window (its first picture is on screen at the output's next
# frame). Ten trials a size, the overlay closed with Escape between them.
#
# Prints per size min / median / max of: the whole (command started → overlay mapped), and the
# part inside the running program (the action received, as its log stamps it, → overlay mapped).
# The rest is the second process starting and handing the action over on the session bus. Target:
# two 60 Hz frames (33 ms).
# Usage: bench/wayland-hotkey-overlay-bench.sh [build folder, default build/release] [sizes, default "1920x1080 3840x2160"]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
sizes=${2:-1920x1080 3840x2160}
trials=10

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dezavovuru >/dev/null
program=$(realpath "$build/dezavovuru")
command -v wtype >/dev/null || { echo "wtype is not installed" >&2; exit 1; }

scratch=$(mktemp -d)
session=""
app=""
cleanup() {
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  [ -n "$session" ] && bash scripts/wayland-session.sh stop "$session" >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT

for size in $sizes; do
  eval "$(DZ_WL_ONE_OUTPUT=$size bash scripts/wayland-session.sh start 2>"$scratch/session.log")" \
    || { cat "$scratch/session.log" >&2; exit 1; }
  session=$DZ_WL_DIR
  home=$scratch/home-$size
  mkdir -p "$home/.config/didorazozavoru"
  printf '{"format": 1, "values": {"onboardingCompleted": {"bool": true}}}\n' >"$home/.config/didorazozavoru/defaults.json"
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_STATE_HOME=$home/.local/state
  export QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
  "$program" >"$scratch/app.log" 2>&1 &
  app=$!
  # Started once its log says the launch has finished.
  for _ in $(seq 200); do
    grep -qs "applicationDidFinishLaunching" "$home"/.local/state/DidoRazozavoru/logs/*.txt && break
    sleep 0.1
  done
  sleep 3

  python3 - "$program" "$trials" "$size" "$home/.local/state/DidoRazozavoru/logs" <<'EOF'
import datetime, glob, json, os, statistics, subprocess, sys, time

program, trials, size, logs = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
events = subprocess.Popen(["swaymsg", "-r", "-m", "-t", "subscribe", '["window"]'], stdout=subprocess.PIPE, text=True)
time.sleep(0.5)

def received_at():
    """The wall time the running program logged the last captureArea action."""
    stamp = None
    for path in glob.glob(os.path.join(logs, "*.txt")):
        with open(path, errors="replace") as log:
            for line in log:
                if "Menu action invoked {action=captureArea}" in line:
                    stamp = line[1:13]
    if stamp is None:
        return None
    day = datetime.date.today()
    return datetime.datetime.combine(day, datetime.time.fromisoformat(stamp)).timestamp()

whole, inside = [], []
for trial in range(trials):
    started = time.monotonic()
    started_wall = time.time()
    launcher = subprocess.Popen([program, "--action=captureArea"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while True:
        line = events.stdout.readline()
        if not line:
            sys.exit("sway's event stream ended")
        event = json.loads(line)
        if event.get("change") == "new" and event["container"].get("app_id") == "com.vuro.dadevoviza":
            mapped, mapped_wall = time.monotonic(), time.time()
            break
    launcher.wait()
    whole.append((mapped - started) * 1000)
    at = received_at()
    if at is not None and at >= started_wall - 0.01:
        inside.append((mapped_wall - at) * 1000)
    time.sleep(1)
    # The first key of a new virtual keyboard can go before clients know of it: a Shift first.
    subprocess.run(["wtype", "-k", "Shift_L", "-s", "300", "-k", "Escape"], check=True)
    time.sleep(1.5)
events.kill()

def line(name, values):
    if not values:
        return f"  {name:<34} none"
    return f"  {name:<34} {min(values):7.1f} {statistics.median(values):7.1f} {max(values):7.1f} ms  ({len(values)} trials)"

print(f"{size}:                              min  median     max")
print(line("command started -> overlay mapped", whole))
print(line("action received -> overlay mapped", inside))
EOF

  "$program" --action=quit >/dev/null 2>&1 || true
  wait "$app" 2>/dev/null || true
  app=""
  bash scripts/wayland-session.sh stop "$session" >/dev/null 2>&1
  session=""
done
