#pragma once

#include <optional>

// How much a blur render may shrink its sample: the canvas renders `interactive` while a region is
// dragged and `settled` once it rests; the exported image is rendered at `export` quality.
enum class BlurRenderQuality { interactive, settled, export_ };

// The most pixels a filter look (gaussian, hexagonal) feeds to its filter; none: every pixel.
constexpr std::optional<double> maxGaussianSamplePixels(BlurRenderQuality quality)
{
    switch (quality) {
    case BlurRenderQuality::interactive:
        return 420000.0;
    case BlurRenderQuality::settled:
        return 1600000.0;
    case BlurRenderQuality::export_:
        break;
    }
    return std::nullopt;
}
