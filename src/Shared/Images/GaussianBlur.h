#pragma once

#include "Platform/Media/ImageProcessor.h"

// A Gaussian blur of standard deviation `sigma` pixels of `src` into `dst` (of its size and type;
// it may be `src`) by `processor`. Small deviations use the exact kernel; from 3 pixels up three
// box blurs of matching variance stand in for it, which costs the same whatever the deviation and
// differs from the exact blur by no more than a level or two.
ImageProcessingResult gaussianBlur(
    const ImageProcessor& processor, const PixelView& src, const PixelView& dst, double sigma, PixelBorder border);

// The same by the process's processor.
ImageProcessingResult gaussianBlur(const PixelView& src, const PixelView& dst, double sigma, PixelBorder border);
