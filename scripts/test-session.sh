#!/usr/bin/env bash
# Runs inside a fresh D-Bus session: starts an unlocked keyring, Xvfb, openbox, the local
# S3-compatible server and two headless Wayland desktops with their portals (sway, KWin), runs
# ctest, and stops them again.
# Usage: test-session.sh <build-dir> [ctest arguments]
set -euo pipefail
build=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
pids=()
wayland=""
kwin=""
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$wayland" ] && bash "$here/wayland-session.sh" stop "$wayland" || true
  [ -n "$kwin" ] && bash "$here/kwin-session.sh" stop "$kwin" || true
  [ -n "${GNOME_KEYRING_CONTROL:-}" ] && pkill -f "gnome-keyring-daemon.*$scratch" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Keyring of its own, in a scratch home: the user's keyrings are never touched.
mkdir -p "$scratch/home"
eval "$(printf 'dz-test' | HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" \
  gnome-keyring-daemon --unlock --components=secrets --daemonize 2>/dev/null | sed 's/^/export /')"
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames 2>/dev/null \
    | grep -q org.freedesktop.secrets && break
  sleep 0.1
done

# The same fonts on every machine (scripts/test-fonts.conf), for the tests, the X server's clients
# and the Wayland desktops alike.
export FONTCONFIG_FILE="$here/test-fonts.conf"

# A virtual X server on a free display, with a window manager.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp +extension Composite +extension RANDR >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$scratch/display")"
HOME="$scratch/home" openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

# The S3-compatible server of the upload tests, on a free loopback port.
s3rver=$(bash scripts/s3rver.sh start "$scratch")
pids+=("${s3rver##* }")
export DZ_S3RVER_URL="${s3rver%% *}"

# The Wayland desktop (sway, PipeWire, the portals) on a bus of its own; the wayland test programs
# switch into it from these variables before they start Qt (tests/support/main.cpp).
wayland_env=$(bash "$here/wayland-session.sh" start) || { wayland_env=""; echo "test-session: no Wayland desktop" >&2; }
wayland=$(sed -n 's/^export DZ_WL_DIR=//p' <<<"$wayland_env")
if [ -n "$wayland" ]; then
  for name in WAYLAND_DISPLAY XDG_RUNTIME_DIR SWAYSOCK DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP; do
    export "DZ_WAYLAND_$name=$(sed -n "s/^export $name=//p" <<<"$wayland_env")"
  done
  export DZ_WL_POINTER="$wayland/wl-pointer"
fi

# The KDE desktop (KWin, its portal, PipeWire) for the kwin test programs, under DZ_KWIN_*.
kwin_env=$(bash "$here/kwin-session.sh" start) || { kwin_env=""; echo "test-session: no KDE desktop" >&2; }
kwin=$(sed -n 's/^export DZ_WL_DIR=//p' <<<"$kwin_env")
if [ -n "$kwin" ]; then
  for name in WAYLAND_DISPLAY XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP; do
    export "DZ_KWIN_$name=$(sed -n "s/^export $name=//p" <<<"$kwin_env")"
  done
fi

export DZ_REQUIRE_SESSION=1
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
# Thread-local storage is not a root: this sanitizer runtime crashes reading the dynamic TLS of
# libraries that image plugins load late. Objects kept only there would show up as leaks.
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
# No retry: a test that fails now and then is a fault to fix, and shows.
ctest --output-on-failure --timeout 120 -j "$(nproc)" "$@"
