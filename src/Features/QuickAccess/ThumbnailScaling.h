#pragma once

#include <QImage>
#include <QSizeF>

// Card thumbnails are measured in device-independent pixels ("points"): an image's size in points
// is its pixel size divided by its device pixel ratio. Every function here is pure and may run on
// any thread.

// The image's size in points.
QSizeF thumbnailPointSize(const QImage& image);

// A picture read from a file has one point per pixel. On a screen of `screenScale` (> 1) it is
// taken as that screen's pixels instead: the same image comes back with `screenScale` as its
// device pixel ratio. Any other image comes back unchanged.
QImage normalizedToScreenScale(QImage image, double screenScale);

// The image fitted to `maxSize` points on its longer side, drawn once with smooth interpolation
// into a new image of `drawingScale` pixels per point (the screen's; below 1 counts as 1). An image
// that already fits, or has no size, is returned itself: thumbnails are never enlarged.
QImage scaleThumbnail(const QImage& image, double maxSize, double drawingScale = 1.0);

// The same fit drawn into a bitmap of one pixel per point, each side's fraction dropped
// (RGBA, premultiplied, sRGB). The image itself when it fits, has no size, or the bitmap cannot be
// made.
QImage cgScaleThumbnail(const QImage& image, double maxSize);
