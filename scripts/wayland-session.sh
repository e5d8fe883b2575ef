#!/usr/bin/env bash
# A headless Wayland desktop for tests: sway (headless backend, two outputs, the second at scale
# 1.5), a private D-Bus session bus, PipeWire, WirePlumber, a PulseAudio sound server with one null
# sink, xdg-desktop-portal and xdg-desktop-portal-wlr, all in one scratch folder and all stopped by
# pid.
#
# Usage:
#   wayland-session.sh start            starts everything, prints "export NAME=value" lines
#                                       (the last one is DZ_WL_DIR, the scratch folder)
#   wayland-session.sh stop DIR         stops what `start` started in DIR and removes DIR
#   wayland-session.sh run CMD [ARG..]  start, run CMD in that environment, stop; CMD's status
#   wayland-session.sh kill-backend DIR  ends the portal backend (xdg-desktop-portal-wlr) of the
#                                       session in DIR with SIGKILL, as a crash would
#   wayland-session.sh start-backend DIR starts it again, unless it runs
#
# Settings (environment): DZ_WL_CAST_OUTPUT output the ScreenCast portal shares without asking
# (default HEADLESS-1); DZ_WL_LOG=1 keeps the daemons' logs verbose (they are in DIR/*.log);
# DZ_WL_ONE_OUTPUT=WxH one output of that mode at scale 1 in place of the two (benches).
#
# DZ_WL_POINTER names a virtual pointer for the session (scripts/wl-pointer.c): the headless
# seat has no input device of its own.
#
# As root, sway runs as nobody (wlroots refuses to run as root) in a runtime folder of its own;
# root's clients reach its socket through a link in their own runtime folder.
#
# Needs: sway grim pipewire wireplumber pulseaudio xdg-desktop-portal xdg-desktop-portal-wlr dbus-daemon gcc
# libwayland-dev.
set -euo pipefail

here_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SESSION_TAG=wayland-session
SESSION_LOGS=/tmp/dz-wayland
# shellcheck source=session-lib.sh
source "$here_lib/session-lib.sh"

# The screencopy frames of a pixman-rendered compositor carry no DMA-BUF format, and
# xdg-desktop-portal-wlr 0.7 then refuses to start a cast. Preloaded into it, this reports the
# frame's size as a DMA-BUF format as well; with no GBM device xdpw offers shared memory only.
wl_build_shim() {
  cat >"$DIR/xdpw-shm.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
struct wl_proxy;
typedef void (*dz_fn)(void);
/* zwlr_screencopy_frame_v1 listener, version 3: buffer, flags, ready, failed, damage,
   linux_dmabuf, buffer_done. */
typedef void (*dz_buffer_fn)(void *, struct wl_proxy *, uint32_t, uint32_t, uint32_t, uint32_t);
typedef void (*dz_dmabuf_fn)(void *, struct wl_proxy *, uint32_t, uint32_t, uint32_t);
extern const char *wl_proxy_get_class(struct wl_proxy *proxy);
static const dz_fn *dzTheirs;
static dz_fn dzMine[7];
/* Only xdpw itself: the grim it runs for a screenshot has a shorter frame listener. */
__attribute__((constructor)) static void dzForgetPreload(void) { unsetenv("LD_PRELOAD"); }
static void dzBuffer(void *data, struct wl_proxy *frame, uint32_t format, uint32_t width,
                     uint32_t height, uint32_t stride) {
    ((dz_buffer_fn)dzTheirs[0])(data, frame, format, width, height, stride);
    if (dzTheirs[5])
        ((dz_dmabuf_fn)dzTheirs[5])(data, frame, 0x34325258u /* XRGB8888 */, width, height);
}
int wl_proxy_add_listener(struct wl_proxy *proxy, void (**implementation)(void), void *data) {
    static int (*real)(struct wl_proxy *, void (**)(void), void *);
    if (!real)
        real = (int (*)(struct wl_proxy *, void (**)(void), void *))dlsym(RTLD_NEXT, "wl_proxy_add_listener");
    if (strcmp(wl_proxy_get_class(proxy), "zwlr_screencopy_frame_v1") == 0) {
        if (dzTheirs != (const dz_fn *)implementation) {
            dzTheirs = (const dz_fn *)implementation;
            memcpy(dzMine, implementation, sizeof dzMine);
            dzMine[0] = (dz_fn)dzBuffer;
        }
        return real(proxy, dzMine, data);
    }
    return real(proxy, implementation, data);
}
EOF
  gcc -O2 -shared -fPIC -o "$DIR/xdpw-shm.so" "$DIR/xdpw-shm.c" -ldl
}

# The wlroots portal backend, in the session's environment, recorded in $DIR/pids; nothing
# while one is on the bus.
wl_start_backend() {
  session_has_name org.freedesktop.impl.portal.desktop.wlr && return 0
  LD_PRELOAD="$DIR/xdpw-shm.so" /usr/libexec/xdg-desktop-portal-wlr -c "$DIR/xdpw.conf" \
    -l "$([ "${DZ_WL_LOG:-0}" = 1 ] && echo DEBUG || echo WARN)" >>"$DIR/xdpw.log" 2>&1 </dev/null &
  session_record $! xdg-desktop-portal-wlr
  session_wait 50 session_has_name org.freedesktop.impl.portal.desktop.wlr \
    || session_die "xdg-desktop-portal-wlr did not start (see $DIR/xdpw.log)"
}

# Ends the session's portal backends with SIGKILL, as a crash would.
wl_kill_backend() {
  local entry pid
  while read -r entry; do
    pid=${entry%% *}
    [ "${entry#* }" = xdg-desktop-portal-wlr ] && session_alive "$pid" xdg-desktop-portal-wlr && kill -KILL "$pid"
  done <"$DIR/pids"
  session_wait 50 wl_backend_gone || session_die "xdg-desktop-portal-wlr is still on the bus"
}
wl_backend_gone() { ! session_has_name org.freedesktop.impl.portal.desktop.wlr; }

wl_start() {
  local t0
  t0=$(session_now)
  DIR=$(mktemp -d /tmp/dz-wayland.XXXXXX)
  chmod 755 "$DIR"
  : >"$DIR/pids"
  # A failure on the way stops what was started so far.
  trap 'session_stop "$DIR"' EXIT
  local verbose=${DZ_WL_LOG:-0}
  local cast_output=${DZ_WL_CAST_OUTPUT:-HEADLESS-1}

  # sway, as nobody when we are root.
  mkdir -p "$DIR/sway-rt" "$DIR/sway-home" "$DIR/rt" "$DIR/home"
  chmod 700 "$DIR/sway-rt" "$DIR/rt"
  local outputs=2
  if [ -n "${DZ_WL_ONE_OUTPUT:-}" ]; then
    outputs=1
    printf 'xwayland disable\noutput HEADLESS-1 mode %s position 0 0 scale 1\n' "$DZ_WL_ONE_OUTPUT" >"$DIR/sway.conf"
  else
    cat >"$DIR/sway.conf" <<'EOF'
xwayland disable
output HEADLESS-1 mode 1280x720 position 0 0 scale 1
output HEADLESS-2 mode 1280x720 position 1280 0 scale 1.5
EOF
  fi
  chmod 644 "$DIR/sway.conf"
  local as_user=()
  if [ "$(id -u)" = 0 ]; then
    chown nobody:nogroup "$DIR/sway-rt" "$DIR/sway-home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  # -Dnoscanout: with no cursor on an output (the virtual pointer's device goes with each drag), sway
  # hands a full-screen window's buffer to the headless output as it is, and from then on the output
  # keeps an old frame of that window (or a half-drawn one) while the window commits new ones. A
  # real output takes no shared-memory buffer for scan-out, so composing every frame is what it shows.
  env -i PATH=/usr/bin:/bin HOME="$DIR/sway-home" XDG_RUNTIME_DIR="$DIR/sway-rt" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=$outputs WLR_RENDERER=pixman \
    "${as_user[@]}" sway -Dnoscanout $([ "$verbose" = 1 ] && echo -d) -c "$DIR/sway.conf" \
    >"$DIR/sway.log" 2>&1 </dev/null &
  session_record $! sway
  local sway_pid=$!
  session_wait 100 compgen -G "$DIR/sway-rt/sway-ipc.*.sock" || session_die "sway did not start (see $DIR/sway.log)"
  local ipc socket
  ipc=$(compgen -G "$DIR/sway-rt/sway-ipc.*.sock")
  socket=$(cd "$DIR/sway-rt" && ls wayland-* | grep -v lock | head -n1)
  session_wait 100 bash -c "swaymsg -s '$ipc' -t get_outputs | grep -c '\"name\": \"HEADLESS-' | grep -qx $outputs" \
    || session_die "sway has not its $outputs outputs (see $DIR/sway.log)"
  ln -s "$DIR/sway-rt/$socket" "$DIR/rt/$socket"
  session_alive "$sway_pid" || session_die "sway exited (see $DIR/sway.log)"
  local t_sway
  t_sway=$(session_since "$t0")

  export XDG_RUNTIME_DIR="$DIR/rt" HOME="$DIR/home" XDG_CONFIG_HOME="$DIR/home/.config"
  export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
  unset DISPLAY

  session_start_bus

  # PipeWire and its session manager.
  pipewire >"$DIR/pipewire.log" 2>&1 </dev/null &
  session_record $! pipewire
  session_wait 50 test -S "$DIR/rt/pipewire-0" || session_die "pipewire did not start (see $DIR/pipewire.log)"
  WIREPLUMBER_DEBUG=$([ "$verbose" = 1 ] && echo 4 || echo 2) wireplumber >"$DIR/wireplumber.log" 2>&1 </dev/null &
  session_record $! wireplumber
  session_wait 50 bash -c 'pw-cli ls Client | grep -q "application.name = \"WirePlumber\""' \
    || session_die "wireplumber did not start (see $DIR/wireplumber.log)"

  # The sound server the desktop's programs reach at $XDG_RUNTIME_DIR/pulse/native, with one
  # speaker (a null sink) whose monitor a recording can take.
  mkdir -p "$DIR/rt/pulse" "$DIR/pulse-state"
  HOME="$DIR/pulse-state" PULSE_STATE_PATH="$DIR/pulse-state" PULSE_RUNTIME_PATH="$DIR/rt/pulse" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
    -L "module-native-protocol-unix socket=$DIR/rt/pulse/native auth-anonymous=1" \
    -L "module-null-sink sink_name=speakers sink_properties=device.description=Speakers" \
    >"$DIR/pulseaudio.log" 2>&1 </dev/null &
  session_record $! pulseaudio
  session_wait 100 test -S "$DIR/rt/pulse/native" || session_die "pulseaudio did not start (see $DIR/pulseaudio.log)"

  # The wlroots portal backend, then the portal itself (which looks for its backends once).
  wl_build_shim
  gcc -O2 -o "$DIR/wl-pointer" "$(dirname "${BASH_SOURCE[0]}")/wl-pointer.c" -lwayland-client
  cat >"$DIR/xdpw.conf" <<EOF
[screencast]
chooser_type=none
output_name=$cast_output
EOF
  wl_start_backend
  /usr/libexec/xdg-desktop-portal $([ "$verbose" = 1 ] && echo -v) >"$DIR/portal.log" 2>&1 </dev/null &
  session_record $! xdg-desktop-portal
  session_wait 100 session_has_name org.freedesktop.portal.Desktop \
    || session_die "xdg-desktop-portal did not start (see $DIR/portal.log)"
  trap - EXIT

  cat >"$DIR/env" <<EOF
export XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR
export WAYLAND_DISPLAY=$WAYLAND_DISPLAY
export SWAYSOCK=$SWAYSOCK
export DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
export XDG_CURRENT_DESKTOP=sway
export XDG_SESSION_TYPE=wayland
export HOME=$HOME
export XDG_CONFIG_HOME=$XDG_CONFIG_HOME
export DZ_WL_POINTER=$DIR/wl-pointer
export DZ_WL_DIR=$DIR
EOF
  echo "wayland-session: ready in $(session_since "$t0") s (sway with its outputs: $t_sway s)" >&2
}

case "${1:-}" in
  start)
    wl_start
    cat "$DIR/env"
    ;;
  stop)
    [ -n "${2:-}" ] || session_die "usage: $0 stop DIR"
    case "$2" in /tmp/dz-wayland.*) ;; *) session_die "not a session folder: $2" ;; esac
    session_stop "$2"
    ;;
  kill-backend | start-backend)
    [ -n "${2:-}" ] || session_die "usage: $0 $1 DIR"
    case "$2" in /tmp/dz-wayland.*) ;; *) session_die "not a session folder: $2" ;; esac
    DIR=$2
    # shellcheck source=/dev/null
    source "$DIR/env"
    if [ "$1" = kill-backend ]; then wl_kill_backend; else wl_start_backend; fi
    ;;
  run)
    shift
    [ $# -gt 0 ] || session_die "usage: $0 run CMD [ARG...]"
    wl_start
    trap 'session_stop "$DIR"' EXIT
    export DZ_WL_POINTER="$DIR/wl-pointer" DZ_WL_DIR="$DIR"
    status=0
    "$@" || status=$?
    exit "$status"
    ;;
  *)
    session_die "usage: $0 start | stop DIR | run CMD [ARG...]"
    ;;
esac
