#!/bin/bash
# Writes cmake/dezavovuru-app.order: the functions of dezavovuru-app that a start runs, until the
# program has settled in the tray, then those its first area capture adds (the hot key, a drag,
# Return: the frozen overlay, the in-place toolbar and the copy). The release link puts them side
# by side at the front of the text in that order, so a start maps in a few pages of the program
# instead of one run of pages around each function it calls, and a first capture a few more.
# Run it on a release build after changes to the launch sequence or the capture:
#   scripts/startup-order.sh build/bench [seconds under Callgrind to settle, default 90]
# Needs valgrind, Xvfb, openbox, trayer, xdotool and dbus-run-session.
set -euo pipefail

build=$(realpath "${1:?usage: startup-order.sh <release build folder> [seconds]}")
seconds=${2:-90}
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build/dezavovuru" # the launcher, which becomes dezavovuru-app
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
pids+=($!)
trayer --edge top >/dev/null 2>&1 &
pids+=($!)

# A home past the first-run tour, as a user's start after the first.
home="$work/home"
mkdir -p "$home/.config/didorazozavoru"
cat >"$home/.config/didorazozavoru/defaults.json" <<'EOF'
{"format": 1, "values": {"onboardingCompleted": {"bool": true}, "seenFeatureCampaigns": {"array": [{"string": "smart_element_capture"}]}}}
EOF

# A first start, not recorded, writes the files (settings, shortcuts, configuration, history) that
# every later start reads.
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" XDG_CACHE_HOME="$home/.cache" \
    dbus-run-session -- bash -c '
        "$1" >/dev/null 2>&1 &
        first=$!
        sleep 10
        kill -TERM "$first"
        wait "$first" || true
        valgrind --tool=callgrind --trace-children=yes --demangle=no --callgrind-out-file="$2" "$1" >/dev/null 2>&1 &
        grind=$!
        sleep "$3"
        # What the start ran, in a dump of its own (the file with the suffix .1).
        callgrind_control --dump "$grind" >/dev/null
        xdotool key ctrl+shift+a
        sleep 40
        xdotool mousemove 300 250 mousedown 1 sleep 2 mousemove 700 450 sleep 2 mousemove 1100 650 sleep 2 mouseup 1
        sleep 20
        xdotool key Return
        sleep 30
        kill -TERM "$grind"
        wait "$grind" || true' _ "$program" "$work/callgrind.out" "$seconds"

python3 - "$work" "$root/cmake/dezavovuru-app.order" <<'EOF'
import glob, os, re, sys

# The dumps in their order: callgrind.out.1 (the start), then the rest up to the end's.
def rank(path):
    suffix = path.rsplit('callgrind.out', 1)[1].lstrip('.')
    return int(suffix) if suffix.isdigit() else 1 << 30
dumps = sorted(glob.glob(os.path.join(sys.argv[1], 'callgrind.out*')), key=rank)

order = {}
for dump in dumps:
    # Callgrind names objects and functions once in each file, then by number: "fn=(12) name",
    # later "fn=(12)".
    objects, functions = {}, {}
    def name(table, text):
        m = re.match(r'\((\d+)\)(?: (.*))?$', text)
        if not m:
            return text
        number, given = m.groups()
        if given:
            table[number] = given
        return table.get(number, '')

    current = ''
    with open(dump, errors='replace') as grind:
        for line in grind:
            line = line.rstrip('\n')
            if line.startswith('ob='):
                current = name(objects, line[3:])
            elif line.startswith('cob='):
                name(objects, line[4:])
            elif line.startswith('cfn='):
                name(functions, line[4:])
            elif line.startswith('fn='):
                function = name(functions, line[3:]).split("'")[0]
                if current.endswith('/dezavovuru-app') and re.fullmatch(r'_Z[\w.$]+|[A-Za-z_][\w.$]*', function) and not function.startswith('0x'):
                    order.setdefault(function, None)
with open(sys.argv[2], 'w') as out:
    out.write('\n'.join(order) + '\n')
print(f'{len(order)} functions from {len(dumps)} dumps written to {sys.argv[2]}')
EOF
