#pragma once

#include "Platform/Media/ImageProcessor.h"

// ImageProcessor over OpenCV's core and imgproc: the processor of the image processing module.
class OpenCvImageProcessor final : public ImageProcessor {
public:
    ImageProcessingResult resize(const PixelView& source, const PixelView& destination, Interpolation interpolation) const override;
    ImageProcessingResult gaussianBlur(
        const PixelView& source, const PixelView& destination, double sigma, PixelBorder border) const override;
    ImageProcessingResult boxBlur(const PixelView& source, const PixelView& destination, int width, PixelBorder border) const override;
    ImageProcessingResult warpAffine(
        const PixelView& source, const PixelView& destination, const std::array<double, 6>& transform) const override;
    std::expected<QList<std::optional<PhaseShift>>, ImageProcessingError> phaseShifts(
        const PixelView& before, const PixelView& after, const QList<QRect>& regions, int halveAbove) const override;
    ImageProcessingResult grabCutSubject(
        const PixelView& rgb, const PixelView& labels, int iterations, const PixelView& subject, bool& found) const override;
};
