#pragma once

#include <QRectF>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

// What a picked window is: an ordinary window, or a transient panel hanging from the top panel
// (a tray or status-item menu).
enum class WindowCaptureTargetKind { normal, menuBarPopover };

struct WindowCaptureTargetKindInfo {
    WindowCaptureTargetKind kind;
    QStringView raw;
};
inline constexpr std::array kWindowCaptureTargetKinds{
    WindowCaptureTargetKindInfo{WindowCaptureTargetKind::normal, u"normal"},
    WindowCaptureTargetKindInfo{WindowCaptureTargetKind::menuBarPopover, u"menuBarPopover"},
};
QStringView toRaw(WindowCaptureTargetKind kind);
std::optional<WindowCaptureTargetKind> windowCaptureTargetKindFromRaw(QStringView raw);  // exact, case-sensitive

// One window to capture or record.
struct WindowCaptureTarget {
    // The window the window list names (the client window, or an override-redirect window).
    uint32_t windowID = 0;
    // Bottom-left global points, expanded to whole points.
    QRectF frame;
    // The display under the frame's midpoint, else the one it overlaps most.
    uint32_t displayID = 0;
    std::optional<QString> title;
    // The owning application's identity: the class part of WM_CLASS.
    std::optional<QString> bundleIdentifier;
    std::optional<int32_t> ownerPID;
    WindowCaptureTargetKind kind = WindowCaptureTargetKind::normal;

    bool operator==(const WindowCaptureTarget&) const = default;
};
