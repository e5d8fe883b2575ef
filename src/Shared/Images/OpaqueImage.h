#pragma once

#include <QImage>

// The picture a format without transparency (JPEG) is written from: an image without an alpha
// channel as it is; one with it laid over white, each pixel's colour at full strength and faded
// to white by its transparency (an encoder given the pixels as they are would turn transparent
// parts black and darken soft edges). Density, text entries and device pixel ratio are kept.
QImage opaqueOnWhite(const QImage& image);
