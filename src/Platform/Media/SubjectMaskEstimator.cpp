#include "Platform/Media/SubjectMaskEstimator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Fewer probable-foreground pixels than this cannot seed GrabCut's colour models.
constexpr int kMinimumSubjectSeeds = 16;
// The border band, as a share of the working copy's shorter side.
constexpr double kBorderBandRatio = 0.02;
// How far from the border colour a pixel may lie and still count as probable background: the
// spread of the border itself plus a margin, within these bounds.
constexpr float kToleranceMargin = 12.0f;
constexpr float kMinimumTolerance = 24.0f;
constexpr float kMaximumTolerance = 96.0f;

bool inBand(int x, int y, int width, int height, int band)
{
    return x < band || y < band || x >= width - band || y >= height - band;
}

using Rgb = std::array<uchar, 3>;

Rgb pixelAt(const QImage& rgb, int x, int y)
{
    const uchar* pixel = rgb.constScanLine(y) + qsizetype(x) * 3;
    return {pixel[0], pixel[1], pixel[2]};
}

float colourDistance(const Rgb& a, const Rgb& b)
{
    const float dr = float(a[0]) - float(b[0]), dg = float(a[1]) - float(b[1]), db = float(a[2]) - float(b[2]);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// The per-channel median of the border band: the background's colour when the subject does not
// fill the border.
Rgb borderColour(const QImage& rgb, int band)
{
    std::array<std::vector<uchar>, 3> channels;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (!inBand(x, y, rgb.width(), rgb.height(), band))
                continue;
            const Rgb pixel = pixelAt(rgb, x, y);
            for (int c = 0; c < 3; ++c)
                channels[size_t(c)].push_back(pixel[size_t(c)]);
        }
    }
    Rgb median {};
    for (int c = 0; c < 3; ++c) {
        auto& values = channels[size_t(c)];
        const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        median[size_t(c)] = *middle;
    }
    return median;
}

// The 90th percentile of the band's distances to its own colour, widened by the margin.
float backgroundTolerance(const QImage& rgb, int band, const Rgb& background)
{
    std::vector<float> distances;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (inBand(x, y, rgb.width(), rgb.height(), band))
                distances.push_back(colourDistance(pixelAt(rgb, x, y), background));
        }
    }
    const auto at = distances.begin() + std::ptrdiff_t(distances.size() * 9 / 10);
    std::nth_element(distances.begin(), at, distances.end());
    return std::clamp(*at + kToleranceMargin, kMinimumTolerance, kMaximumTolerance);
}

// The labels GrabCut starts from: probable background, and probable foreground.
constexpr uchar kProbableBackground = 2;
constexpr uchar kProbableForeground = 3;

} // namespace

QString SubjectMaskError::description() const
{
    return u"The foreground subject could not be estimated: %1"_s.arg(detail);
}

std::expected<QImage, SubjectMaskError> GrabCutSubjectMaskEstimator::subjectMask(const QImage& image) const
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::unexpected(SubjectMaskError{u"the image has no pixels"_s});
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QImage mask(image.size(), QImage::Format_Grayscale8);
    if (rgb.isNull() || mask.isNull())
        return std::unexpected(SubjectMaskError{u"out of memory"_s});
    mask.fill(0);

    const int width = rgb.width(), height = rgb.height();
    const double scale = std::min(1.0, double(workingSide) / double(std::max(width, height)));
    QImage working = rgb;
    if (scale < 1.0) {
        working
            = QImage(std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))), QImage::Format_RGB888);
        if (working.isNull())
            return std::unexpected(SubjectMaskError {u"out of memory"_s});
        if (const auto resized = m_processor.resize(PixelView::of(rgb), PixelView::of(working), Interpolation::area); !resized)
            return std::unexpected(SubjectMaskError {resized.error().detail});
    }

    const int w = working.width(), h = working.height();
    const int band = std::max(1, int(std::lround(std::min(w, h) * kBorderBandRatio)));
    if (w <= 2 * band || h <= 2 * band)
        return mask;
    const Rgb background = borderColour(working, band);
    const float tolerance = backgroundTolerance(working, band, background);

    QImage labels(w, h, QImage::Format_Grayscale8);
    if (labels.isNull())
        return std::unexpected(SubjectMaskError {u"out of memory"_s});
    labels.fill(kProbableBackground);
    int seeds = 0;
    for (int y = band; y < h - band; ++y) {
        uchar* label = labels.scanLine(y);
        for (int x = band; x < w - band; ++x) {
            if (colourDistance(pixelAt(working, x, y), background) > tolerance) {
                label[x] = kProbableForeground;
                ++seeds;
            }
        }
    }
    if (seeds < kMinimumSubjectSeeds)
        return mask;

    // At full size the subject is the mask itself; else it is made at working size and scaled up.
    QImage subject = scale < 1.0 ? QImage(w, h, QImage::Format_Grayscale8) : QImage();
    if (scale < 1.0 && subject.isNull())
        return std::unexpected(SubjectMaskError {u"out of memory"_s});
    bool found = false;
    if (const auto cut = m_processor.grabCutSubject(PixelView::of(std::as_const(working)), PixelView::of(std::as_const(labels)), iterations,
            scale < 1.0 ? PixelView::of(subject) : PixelView::of(mask), found);
        !cut)
        return std::unexpected(SubjectMaskError {cut.error().detail});
    if (!found) {
        mask.fill(0);
        return mask;
    }
    const PixelView out = PixelView::of(mask);
    if (scale < 1.0) {
        if (const auto resized = m_processor.resize(PixelView::of(subject), out, Interpolation::linear); !resized)
            return std::unexpected(SubjectMaskError {resized.error().detail});
    }
    // Feathered edge: about one working pixel wide, at least one full-size pixel.
    if (const auto blurred = m_processor.gaussianBlur(out, out, std::max(1.0, 0.75 / scale), PixelBorder::mirror); !blurred)
        return std::unexpected(SubjectMaskError {blurred.error().detail});
    return mask;
}
