#!/usr/bin/env bash
# A full-screen capture to a PNG file on each output of the headless Wayland desktop (two outputs,
# scripts/wayland-session.sh: HEADLESS-1 at scale 1, HEADLESS-2 at scale 1.5, both set to the
# given mode here, the second right of the first), side by side with grim. The outputs show the
# desktop fixture (shared/fixtures/desktop-1080p.png) as their background, mirrored on the second,
# so the encoders have a real screenshot's work and a picture of the wrong output shows. Our side
# is the running program (fresh home, past the first-run windows): the output is focused (swaymsg
# focus output), `dezavovuru --action=captureFullscreen` is started as a binding would, and the
# time runs until a PNG file shows in the export folder (the program writes a hidden file and
# renames it, so a visible name is a complete file). grim's side is `grim -o OUTPUT FILE` until it
# exits. The sides take turns, the first one alternating; one
# capture of each on each output first is not counted (first-run costs).
#
# Prints per output and side min / median / max (ms) over the trials, the pictures' pixel size
# and median file size, the ratio of the medians (ours / grim), and how like grim's our uncounted
# picture is (SSIM, ffmpeg's filter: 1 is the same picture).
# Usage: bench/wayland-capture-output-bench.sh [build folder, default build/release]
#          [outputs, default "HEADLESS-1 HEADLESS-2"] [mode, default 1920x1080] [trials, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
outputs=${2:-HEADLESS-1 HEADLESS-2}
mode=${3:-1920x1080}
trials=${4:-10}
fixture=$(dirname "$PWD")/shared/fixtures/desktop-1080p.png

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dezavovuru dezavovuru-app >/dev/null
program=$(realpath "$build/dezavovuru")
command -v grim >/dev/null || { echo "grim is not installed" >&2; exit 1; }
for tool in swaybg ffmpeg; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
[ -f "$fixture" ] || { echo "the desktop fixture is missing: $fixture" >&2; exit 1; }

scratch=$(mktemp -d)
session=""
app=""
cleanup() {
  if [ -n "$app" ]; then
    "$program" --action=quit >/dev/null 2>&1 || true
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  [ -n "$session" ] && bash scripts/wayland-session.sh stop "$session" >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT

eval "$(bash scripts/wayland-session.sh start 2>"$scratch/session.log")" || { cat "$scratch/session.log" >&2; exit 1; }
session=$DZ_WL_DIR
w=${mode%x*}
swaymsg output HEADLESS-1 mode "$mode" position 0 0 >/dev/null
swaymsg output HEADLESS-2 mode "$mode" position "$w" 0 >/dev/null
cp "$fixture" "$scratch/background.png"
ffmpeg -loglevel error -i "$fixture" -vf hflip "$scratch/background-mirrored.png"
chmod 644 "$scratch"/background*.png
chmod 755 "$scratch"
swaymsg output HEADLESS-1 bg "$scratch/background.png" fill >/dev/null
swaymsg output HEADLESS-2 bg "$scratch/background-mirrored.png" fill >/dev/null

home=$scratch/home
mkdir -p "$home/.config/didorazozavoru"
# Past the first-run tour, the feature introduction seen (its card would stay up, hidden around
# every capture).
printf '%s\n' '{"format": 1, "values": {"onboardingCompleted": {"bool": true},' \
  '"seenFeatureCampaigns": {"array": [{"string": "smart_element_capture"}]}}}' >"$home/.config/didorazozavoru/defaults.json"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_STATE_HOME=$home/.local/state
export QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
"$program" >"$scratch/app.log" 2>&1 &
app=$!
for _ in $(seq 200); do
  grep -qs "applicationDidFinishLaunching" "$home"/.local/state/DidoRazozavoru/logs/*.txt && break
  sleep 0.1
done
# Past its start-up notice (no tray on sway: a toast a few seconds long): a window of the program
# that shows within 10 s, until it closes, so no capture has one of ours to hide.
windows_of_app() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def views(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from views(c)
print(sum(1 for v in views(json.load(sys.stdin)) if v.get("pid") == int(sys.argv[1])))' "$app"
}
for _ in $(seq 100); do [ "$(windows_of_app)" = 0 ] || break; sleep 0.1; done
for _ in $(seq 200); do [ "$(windows_of_app)" = 0 ] && break; sleep 0.1; done
sleep 1

echo "mode $mode on every output, $trials trials a side, load $(cut -d' ' -f1 /proc/loadavg)"
python3 - "$program" "$trials" "$home/Desktop/Vuro Dezavovuru" "$scratch" $outputs <<'EOF'
import glob, os, statistics, struct, subprocess, sys, time

program, trials, folder, scratch, outputs = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5:]

def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else (0, 0)

def visible_pngs():
    return sorted(glob.glob(os.path.join(glob.escape(folder), "*.png")))

def ours(keep=None):
    for f in visible_pngs():
        os.remove(f)
    started = time.monotonic()
    second = subprocess.Popen([program, "--action=captureFullscreen"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while not visible_pngs():
        if time.monotonic() - started > 30:
            sys.exit("no PNG file in the export folder after 30 s")
        time.sleep(0.0005)
    ms = (time.monotonic() - started) * 1000
    second.wait(30)
    time.sleep(0.2)  # another file would be a picture of another output
    files = visible_pngs()
    sizes = [png_size(f) + (os.path.getsize(f),) for f in files]
    if keep and files:
        os.replace(files[0], keep)
        files = files[1:]
    for f in files:
        os.remove(f)
    return ms, sizes

def grim(output, keep=None):
    out = keep or os.path.join(scratch, "grim.png")
    started = time.monotonic()
    subprocess.run(["grim", "-o", output, out], check=True)
    ms = (time.monotonic() - started) * 1000
    sizes = [png_size(out) + (os.path.getsize(out),)]
    if not keep:
        os.remove(out)
    return ms, sizes

def cells(values):
    return f"{min(values):7.1f} {statistics.median(values):7.1f} {max(values):7.1f}"

print(f"{'output':<12} {'side':<6} {'min':>7} {'median':>7} {'max':>7}  ms    picture")
for output in outputs:
    subprocess.run(["swaymsg", "focus", "output", output], check=True, stdout=subprocess.DEVNULL)
    time.sleep(0.5)
    mine, theirs = os.path.join(scratch, "ours.png"), os.path.join(scratch, "theirs.png")
    ours(mine); grim(output, theirs)  # not counted
    compared = subprocess.run(["ffmpeg", "-hide_banner", "-nostdin", "-i", mine, "-i", theirs, "-lavfi", "ssim", "-f", "null", "-"],
                              capture_output=True, text=True).stderr
    ssim = next((l.split("All:")[1].split()[0] for l in compared.splitlines() if "All:" in l), "?")
    os.remove(mine); os.remove(theirs)
    times = {"ours": [], "grim": []}
    pictures = {"ours": set(), "grim": set()}
    files = {"ours": [], "grim": []}
    for trial in range(trials):
        order = ["ours", "grim"] if trial % 2 == 0 else ["grim", "ours"]
        for side in order:
            ms, sizes = ours() if side == "ours" else grim(output)
            times[side].append(ms)
            pictures[side].add(" + ".join(f"{w}x{h}" for w, h, _ in sizes))
            files[side].append(sum(b for _, _, b in sizes) / 1e6)
            time.sleep(0.3)
    for side in ("ours", "grim"):
        print(f"{output:<12} {side:<6} {cells(times[side])}  ms    {', '.join(sorted(pictures[side]))}, "
              f"{statistics.median(files[side]):.2f} MB")
    print(f"{output:<12} ours / grim, medians: {statistics.median(times['ours']) / statistics.median(times['grim']):.2f}; "
          f"our picture against grim's: SSIM {ssim}")
EOF
