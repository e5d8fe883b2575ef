#pragma once

#include <optional>

class QWidget;

// The level a top-level window of ours stands at among the program's own windows, as the system's
// window levels count: 0 normal, 3 floating, 4 an editor while it is active, 5 a pinned image,
// 101 the recording's controls (the pop-up-menu level).
// A window of a higher level is kept above the program's shown windows of a lower one (X11: it is
// raised again when one of those is exposed or activated; sway: floated anew over it). GUI thread.
namespace WindowLevel {

// The dynamic property (int) that gives a window its level.
inline constexpr const char* property = "dzWindowLevel";

inline constexpr int normal = 0;
inline constexpr int floating = 3;
inline constexpr int activeEditor = 4;
inline constexpr int pinnedImage = 5;
inline constexpr int popUpMenu = 101;

void set(QWidget& window, int level);

// The window's level: its property; normal for a window without one that is not kept above the
// others; none for one kept above without one (overlays, toasts, panels: their place is their own).
std::optional<int> of(const QWidget& window);

}  // namespace WindowLevel
