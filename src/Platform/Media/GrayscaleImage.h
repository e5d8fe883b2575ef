#pragma once

#include <QImage>

// `image` as QImage::convertToFormat(QImage::Format_Grayscale8) makes it (pixels, colour space and
// pixel ratio). The conversion goes pixel by pixel and takes tens of milliseconds for a full screen
// on one core, so a large image is converted in bands of rows on several threads at once.
QImage grayscaleCopy(const QImage& image);
