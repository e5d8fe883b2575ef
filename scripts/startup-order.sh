#!/bin/bash
# Writes cmake/dezavovuru-app.order: the functions of dezavovuru-app that a start runs, until the
# program has settled in the tray, in the order Callgrind first met them. The release link puts
# them side by side at the front of the text, so a start maps in a few pages of the program
# instead of one run of pages around each function it calls.
# Run it on a release build after changes to the launch sequence:
#   scripts/startup-order.sh build/bench [seconds under Callgrind, default 90]
# Needs valgrind, Xvfb, openbox, trayer and dbus-run-session.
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
        kill -TERM "$grind"
        wait "$grind" || true' _ "$program" "$work/callgrind.out" "$seconds"

python3 - "$work/callgrind.out" "$root/cmake/dezavovuru-app.order" <<'EOF'
import re, sys

# Callgrind names objects and functions once, then by number: "fn=(12) name", later "fn=(12)".
objects, functions = {}, {}
def name(table, text):
    m = re.match(r'\((\d+)\)(?: (.*))?$', text)
    if not m:
        return text
    number, given = m.groups()
    if given:
        table[number] = given
    return table.get(number, '')

order, current = {}, ''
with open(sys.argv[1], errors='replace') as grind:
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
print(f'{len(order)} functions written to {sys.argv[2]}')
EOF
