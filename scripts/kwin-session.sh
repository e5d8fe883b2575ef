#!/usr/bin/env bash
# A headless KDE Plasma desktop for tests: KWin (virtual backend, one 1280x720 output, OpenGL on
# Mesa's software renderer), a private D-Bus session bus, PipeWire, WirePlumber,
# xdg-desktop-portal-kde and xdg-desktop-portal, all in one scratch folder and all stopped by pid.
#
# Usage (as scripts/wayland-session.sh):
#   kwin-session.sh start            starts everything, prints "export NAME=value" lines
#                                    (the last one is DZ_WL_DIR, the scratch folder)
#   kwin-session.sh stop DIR         stops what `start` started in DIR and removes DIR
#   kwin-session.sh run CMD [ARG..]  start, run CMD in that environment, stop; CMD's status
#
# Settings (environment): DZ_KWIN_SCALE the output's scale (default 1).
#
# KWin runs from a copy of its binary: the installed one carries a file capability
# (cap_sys_resource) that a container cannot grant, and exec fails with "Operation not permitted".
#
# The KDE portal builds its dialogs (the screenshot's, the screen chooser) on Plasma's
# org.kde.plasma.workspace.dialogs QML module, which comes only with plasma-workspace (some 450 MB)
# and without which the portal crashes on its first screenshot. A small SystemDialog in the scratch
# folder stands in for it: a window with the dialog's buttons, Return accepts, Escape cancels; the
# screen chooser shares the first output (the first window where it lists only windows) by itself,
# or cancels as a user would while the file screen-chooser-answer in the session's XDG_RUNTIME_DIR
# says "cancel".
#
# Needs: kwin-wayland gcc xdg-desktop-portal-kde qml-module-org-kde-kirigami2
# qml-module-qtquick-controls2 qml-module-qtquick-layouts qml-module-qtquick-window2 pipewire
# wireplumber xdg-desktop-portal dbus-daemon libglib2.0-bin.
set -euo pipefail

here_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SESSION_TAG=kwin-session
SESSION_LOGS=/tmp/dz-kwin
# shellcheck source=session-lib.sh
source "$here_lib/session-lib.sh"

# Plasma's system dialog, as far as the portal's dialogs use it.
kw_dialog_module() {
  local module="$DIR/qml/org/kde/plasma/workspace/dialogs"
  mkdir -p "$module"
  printf 'module org.kde.plasma.workspace.dialogs\nSystemDialog 1.0 SystemDialog.qml\n' >"$module/qmldir"
  cat >"$module/SystemDialog.qml" <<'EOF'
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
Window {
    id: root
    property string iconName
    property string mainText
    property string subtitle
    property bool acceptable: true
    property alias standardButtons: box.standardButtons
    property alias dialogButtonBox: box
    property list<QtObject> actions
    default property alias content: body.data
    signal accept()
    signal reject()
    // The screen chooser (a dialog with outputsModel) shares the first output, else the first
    // window, without being asked: nothing in the session could press its cards. The chooser's
    // own entries (a new virtual output, the whole workspace) are passed over. A test that
    // wants the user's refusal writes "cancel" to the answer file.
    function present() {
        show(); requestActivate()
        if (root.outputsModel !== undefined)
            Qt.callLater(root.answerChooser)
    }
    function answerChooser() {
        const answer = new XMLHttpRequest()
        answer.open("GET", "file://@ANSWER_FILE@", false)
        try { answer.send() } catch (e) {}
        if (answer.responseText.trim() === "cancel") {
            console.log("screen chooser cancelled")
            return root.reject()
        }
        root.chooseFirstSource()
    }
    function chooseFirstSource() {
        const own = ["New Virtual Output", "Full Workspace"]
        for (const model of [root.outputsModel, root.windowsModel]) {
            for (let row = 0; model && row < model.rowCount(); ++row) {
                const name = model.data(model.index(row, 0), Qt.DisplayRole)
                console.log("screen chooser row", row, name)
                if (model !== root.outputsModel || !own.includes(name)) {
                    root.clearSelection()
                    model.setData(model.index(row, 0), Qt.Checked, Qt.CheckStateRole)
                    return root.accept()
                }
            }
        }
        root.reject()
    }
    width: 480
    height: 360
    Shortcut { sequence: "Escape"; onActivated: root.reject() }
    Shortcut { sequences: ["Return", "Enter"]; enabled: root.acceptable; onActivated: root.accept() }
    ColumnLayout {
        anchors.fill: parent
        Item { id: body; Layout.fillWidth: true; Layout.fillHeight: true }
        QQC2.DialogButtonBox { id: box; Layout.fillWidth: true; onAccepted: root.accept(); onRejected: root.reject() }
    }
}
EOF
  sed -i "s|@ANSWER_FILE@|$DIR/rt/screen-chooser-answer|" "$module/SystemDialog.qml"
  # The screen chooser's previews: KDE's PipeWire item and task manager, stood in for by items
  # that show nothing.
  mkdir -p "$DIR/qml/org/kde/pipewire" "$DIR/qml/org/kde/taskmanager"
  printf 'module org.kde.pipewire\nPipeWireSourceItem 0.1 PipeWireSourceItem.qml\n' >"$DIR/qml/org/kde/pipewire/qmldir"
  printf 'import QtQuick 2.15\nItem { property int nodeId: 0 }\n' >"$DIR/qml/org/kde/pipewire/PipeWireSourceItem.qml"
  printf 'module org.kde.taskmanager\nScreencastingRequest 0.1 ScreencastingRequest.qml\n' >"$DIR/qml/org/kde/taskmanager/qmldir"
  printf 'import QtQuick 2.15\nQtObject { property string outputName; property string uuid; property int nodeId: 0 }\n' \
    >"$DIR/qml/org/kde/taskmanager/ScreencastingRequest.qml"
}

# KWin 5.27 feeds a cast of an output on Output::outputChange, which only its DRM and nested
# Wayland outputs emit, never the virtual ones; a cast of a virtual output then sends no frame.
# Preloaded into KWin, this emits it for an output after each frame composited for it. Outputs are
# paired with their render loop by construction order (Output's, then its RenderLoop's).
kw_build_cast_shim() {
  cat >"$DIR/kwin-cast.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#define DZ_REAL(var, type, name) \
    static __typeof__(type) var; \
    if (!var) var = (__typeof__(type))dlsym(RTLD_NEXT, name)
#define DZ_OUTPUTS 16
/* Each output, its render loop and the framebuffer its last frame was painted into. */
static void *dzOutputs[DZ_OUTPUTS], *dzLoops[DZ_OUTPUTS], *dzTargets[DZ_OUTPUTS];
static void *dzNewOutput, *dzSizedOutput;
/* The framebuffer a frame is painted into: the first one pushed after the frame began. */
static void *dzFrameLoop, *dzFrameTarget;
void _ZN4KWin6OutputC2EP7QObject(void *self, void *parent) {
    DZ_REAL(real, void (*)(void *, void *), "_ZN4KWin6OutputC2EP7QObject");
    real(self, parent);
    dzNewOutput = self;
}
void _ZN4KWin6OutputD2Ev(void *self) {
    DZ_REAL(real, void (*)(void *), "_ZN4KWin6OutputD2Ev");
    for (int i = 0; i < DZ_OUTPUTS; ++i)
        if (dzOutputs[i] == self) dzOutputs[i] = dzLoops[i] = dzTargets[i] = 0;
    if (dzNewOutput == self) dzNewOutput = 0;
    if (dzSizedOutput == self) dzSizedOutput = 0;
    real(self);
}
void _ZN4KWin10RenderLoopC1Ev(void *self) {
    DZ_REAL(real, void (*)(void *), "_ZN4KWin10RenderLoopC1Ev");
    real(self);
    for (int i = 0; dzNewOutput && i < DZ_OUTPUTS; ++i)
        if (!dzLoops[i]) { dzLoops[i] = self; dzOutputs[i] = dzNewOutput; dzTargets[i] = 0; break; }
    dzNewOutput = 0;
}
void _ZN4KWin10RenderLoop10beginFrameEv(void *self) {
    DZ_REAL(real, void (*)(void *), "_ZN4KWin10RenderLoop10beginFrameEv");
    dzFrameLoop = self;
    dzFrameTarget = 0;
    real(self);
}
void _ZN4KWin13GLFramebuffer15pushFramebufferEPS0_(void *framebuffer) {
    DZ_REAL(real, void (*)(void *), "_ZN4KWin13GLFramebuffer15pushFramebufferEPS0_");
    if (dzFrameLoop && !dzFrameTarget) dzFrameTarget = framebuffer;
    real(framebuffer);
}
void _ZN4KWin13GLFramebufferD2Ev(void *self) {
    DZ_REAL(real, void (*)(void *), "_ZN4KWin13GLFramebufferD2Ev");
    for (int i = 0; i < DZ_OUTPUTS; ++i)
        if (dzTargets[i] == self) dzTargets[i] = 0;
    if (dzFrameTarget == self) dzFrameTarget = 0;
    real(self);
}
void _ZN4KWin13GLFramebufferD1Ev(void *self) { _ZN4KWin13GLFramebufferD2Ev(self); }
/* The virtual backend's textureForOutput asks the output's size, then copies from the current
   framebuffer: none when a cast records a frame it put off. Then the output's last one is used. */
uint64_t _ZNK4KWin6Output9pixelSizeEv(void *self) {
    DZ_REAL(real, uint64_t (*)(void *), "_ZNK4KWin6Output9pixelSizeEv");
    dzSizedOutput = self;
    return real(self);
}
void _ZN4KWin13GLFramebuffer19blitFromFramebufferERK5QRectS3_j(void *self, const void *source,
                                                               const void *destination, unsigned filter) {
    DZ_REAL(real, void (*)(void *, const void *, const void *, unsigned),
            "_ZN4KWin13GLFramebuffer19blitFromFramebufferERK5QRectS3_j");
    DZ_REAL(current, void *(*)(void), "_ZN4KWin13GLFramebuffer18currentFramebufferEv");
    DZ_REAL(push, void (*)(void *), "_ZN4KWin13GLFramebuffer15pushFramebufferEPS0_");
    DZ_REAL(pop, void *(*)(void), "_ZN4KWin13GLFramebuffer14popFramebufferEv");
    void *target = 0;
    for (int i = 0; !current() && dzSizedOutput && i < DZ_OUTPUTS; ++i)
        if (dzOutputs[i] == dzSizedOutput) target = dzTargets[i];
    if (target) push(target);
    real(self, source, destination, filter);
    if (target) pop();
}
void _ZN4KWin10RenderLoop8endFrameEv(void *self) {
    DZ_REAL(real, void (*)(void *), "_ZN4KWin10RenderLoop8endFrameEv");
    DZ_REAL(pixelSize, uint64_t (*)(void *), "_ZNK4KWin6Output9pixelSizeEv");
    DZ_REAL(outputChange, void (*)(void *, const void *), "_ZN4KWin6Output12outputChangeERK7QRegion");
    DZ_REAL(region, void (*)(void *, int, int, int, int, int), "_ZN7QRegionC1EiiiiNS_10RegionTypeE");
    DZ_REAL(unregion, void (*)(void *), "_ZN7QRegionD1Ev");
    real(self);
    void *target = dzFrameLoop == self ? dzFrameTarget : 0;
    dzFrameLoop = dzFrameTarget = 0;
    for (int i = 0; target && i < DZ_OUTPUTS; ++i) {
        if (dzLoops[i] != self) continue;
        dzTargets[i] = target;
        const uint64_t size = pixelSize(dzOutputs[i]); /* QSize: width, then height */
        void *damage[1]; /* a QRegion is one pointer */
        region(damage, 0, 0, (int)(uint32_t)size, (int)(uint32_t)(size >> 32), 0);
        outputChange(dzOutputs[i], damage);
        unregion(damage);
    }
}
EOF
  gcc -O2 -shared -fPIC -o "$DIR/kwin-cast.so" "$DIR/kwin-cast.c" -ldl
}

kw_start() {
  local t0
  t0=$(session_now)
  DIR=$(mktemp -d /tmp/dz-kwin.XXXXXX)
  chmod 755 "$DIR"
  : >"$DIR/pids"
  trap 'session_stop "$DIR"' EXIT
  mkdir -p "$DIR/rt" "$DIR/home/Pictures" "$DIR/home/.config"
  chmod 700 "$DIR/rt"
  # No animations (windows fading in and out, title bars changing colour): a picture of the
  # desktop taken twice in a row shows the same.
  printf '[KDE]\nAnimationDurationFactor=0\n' >"$DIR/home/.config/kdeglobals"
  export XDG_RUNTIME_DIR="$DIR/rt" HOME="$DIR/home" XDG_CONFIG_HOME="$DIR/home/.config"
  export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK

  # KWin's own services (its screenshots, global shortcuts, fake input) are on the session's bus.
  session_start_bus

  # KWin, from a copy without the file capability.
  local kwin
  kwin=$(command -v kwin_wayland) || session_die "kwin_wayland is not installed (scripts/packages-test.txt has kwin-wayland)"
  cp "$kwin" "$DIR/kwin_wayland"
  kw_build_cast_shim
  local socket=wayland-kwin
  LD_PRELOAD="$DIR/kwin-cast.so" QT_QPA_PLATFORM=offscreen "$DIR/kwin_wayland" --virtual --no-lockscreen --width 1280 --height 720 \
    --scale "${DZ_KWIN_SCALE:-1}" --socket "$socket" >"$DIR/kwin.log" 2>&1 </dev/null &
  session_record $! kwin_wayland
  local kwin_pid=$!
  session_wait 100 test -S "$DIR/rt/$socket" || session_die "kwin did not start (see $DIR/kwin.log)"
  session_wait 100 session_has_name org.kde.KWin || session_die "kwin did not take its bus name (see $DIR/kwin.log)"
  session_alive "$kwin_pid" || session_die "kwin exited (see $DIR/kwin.log)"
  export WAYLAND_DISPLAY=$socket
  local t_kwin
  t_kwin=$(session_since "$t0")

  pipewire >"$DIR/pipewire.log" 2>&1 </dev/null &
  session_record $! pipewire
  session_wait 50 test -S "$DIR/rt/pipewire-0" || session_die "pipewire did not start (see $DIR/pipewire.log)"
  WIREPLUMBER_DEBUG=2 wireplumber >"$DIR/wireplumber.log" 2>&1 </dev/null &
  session_record $! wireplumber
  session_wait 50 bash -c 'pw-cli ls Client | grep -q "application.name = \"WirePlumber\""' \
    || session_die "wireplumber did not start (see $DIR/wireplumber.log)"

  # The KDE portal backend, then the portal itself (which looks for its backends once).
  kw_dialog_module
  local kde=/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde
  [ -x "$kde" ] || kde=$(compgen -G "/usr/lib/*/libexec/xdg-desktop-portal-kde" | head -n1) \
    || session_die "xdg-desktop-portal-kde is not installed"
  QT_QPA_PLATFORM=wayland QML2_IMPORT_PATH="$DIR/qml" QML_XHR_ALLOW_FILE_READ=1 "$kde" >"$DIR/portal-kde.log" 2>&1 </dev/null &
  session_record $! xdg-desktop-portal-kde
  session_wait 100 session_has_name org.freedesktop.impl.portal.desktop.kde \
    || session_die "xdg-desktop-portal-kde did not start (see $DIR/portal-kde.log)"
  /usr/libexec/xdg-desktop-portal >"$DIR/portal.log" 2>&1 </dev/null &
  session_record $! xdg-desktop-portal
  session_wait 100 session_has_name org.freedesktop.portal.Desktop \
    || session_die "xdg-desktop-portal did not start (see $DIR/portal.log)"
  trap - EXIT

  cat >"$DIR/env" <<EOF
export XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR
export WAYLAND_DISPLAY=$WAYLAND_DISPLAY
export DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
export XDG_CURRENT_DESKTOP=KDE
export XDG_SESSION_TYPE=wayland
export HOME=$HOME
export XDG_CONFIG_HOME=$XDG_CONFIG_HOME
export DZ_WL_DIR=$DIR
EOF
  echo "kwin-session: ready in $(session_since "$t0") s (kwin with its output: $t_kwin s)" >&2
}

case "${1:-}" in
  start)
    kw_start
    cat "$DIR/env"
    ;;
  stop)
    [ -n "${2:-}" ] || session_die "usage: $0 stop DIR"
    case "$2" in /tmp/dz-kwin.*) ;; *) session_die "not a session folder: $2" ;; esac
    session_stop "$2"
    ;;
  run)
    shift
    [ $# -gt 0 ] || session_die "usage: $0 run CMD [ARG...]"
    kw_start
    trap 'session_stop "$DIR"' EXIT
    status=0
    "$@" || status=$?
    exit "$status"
    ;;
  *)
    session_die "usage: $0 start | stop DIR | run CMD [ARG...]"
    ;;
esac
