#pragma once

#include <cstdint>

// One picture in 8-bit 4:2:0 planes.
struct Yuv420Planes {
    uint8_t* y = nullptr;
    int yStride = 0;
    uint8_t* u = nullptr;
    int uStride = 0;
    uint8_t* v = nullptr;
    int vStride = 0;
};

// Converts `width` × `height` pixels of 32-bit B, G, R, X bytes (QImage Format_RGB32 or, alpha
// ignored, premultiplied ARGB32 on a little-endian machine) into BT.709 limited-range 4:2:0:
// (width + 1) / 2 × (height + 1) / 2 chroma samples, each the mean of the pixels of its 2 × 2
// block inside the picture. Any thread.
void convertBgrxToYuv420Bt709(const uint8_t* pixels, int stride, int width, int height, const Yuv420Planes& out);

// Fills the luma past a `width` × `height` picture whose plane is one column wider or one row
// taller (an odd size encoded at the next even one) with the picture's last column and row; the
// chroma planes of convertBgrxToYuv420Bt709 already cover them.
void repeatOddLumaEdge(uint8_t* y, int yStride, int width, int height, int paddedWidth, int paddedHeight);
