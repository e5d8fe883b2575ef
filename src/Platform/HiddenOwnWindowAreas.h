#pragma once

#include <QRect>

#include <cstdint>
#include <vector>

class QWidget;

// Where windows of this process stood a moment ago, taken off the screen for a capture, in
// root-window pixels; kept until they are shown again. A compositing manager repaints what lay
// beneath a window taken down on its own time, so until then the screen may still show it: a grab
// under one builds these areas from the windows still shown. Any thread.
namespace HiddenOwnWindowAreas {

// Records the areas; the number given back withdraws them.
uint64_t add(std::vector<QRect> rootPixels);
void remove(uint64_t id);
// Every area recorded and not withdrawn.
std::vector<QRect> current();

// A top-level widget's frame in root-window pixels: X11 keeps each screen's own top-left and
// scales from there. Empty for a widget that is not shown. GUI thread.
QRect rootPixelsOf(const QWidget& window);

}  // namespace HiddenOwnWindowAreas
