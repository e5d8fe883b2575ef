#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// What our own windows show on a real X server, read back as the server has it: a window drawn
// without a compositing manager must never show an opaque black area where the screen beneath is
// not black.
namespace BlackArea {

// The share (0 to 1) of the image's pixels inside black areas: pixels whose every neighbour within
// two pixels is black too (every channel below 40), so that lines of text do not count.
double share(const QImage& image);

// The root pixels of `area` (cut to the root window), read on a connection of our own to `display`
// once the server has carried out every request this process's Qt connection sent (its paints).
QImage rootPixelsAfterPaints(const QString& display, const QRect& area);

}  // namespace BlackArea
