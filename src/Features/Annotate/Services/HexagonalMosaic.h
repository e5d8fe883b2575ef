#pragma once

#include "Platform/Media/ImageProcessor.h"

// Our hexagonal mosaic: every pixel of `source` (four 8-bit channels) takes the average colour of
// the regular hexagon it falls in. Hexagons stand on a point, `cellScale` pixels across between
// neighbours of a row, with one centred on the lower-left corner of `source` (y up). `target` has
// the size and type of `source`; it must not share its bytes. False when the views do not fit.
bool hexagonalMosaic(const PixelView& source, const PixelView& target, double cellScale);
