#pragma once

#include "Platform/PlatformModule.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <utility>

// Pixels of one channel type, laid out in rows `stride` bytes apart; a view, never an owner.
// Filters take the pixels around a region from the view it was cut from, as OpenCV does.
struct PixelView {
    enum class Type : std::uint8_t { u8c1, u8c3, u8c4, f32c1 };

    uchar* data = nullptr;
    int width = 0;
    int height = 0;
    qsizetype stride = 0;
    Type type = Type::u8c4;
    // Where a region lies in the view it was cut from (the size of that view, and its place), so
    // that filters read the pixels beyond its edges from there as they would in the whole.
    QSize whole;
    QPoint offset;

    // The bytes of every pixel of `type`.
    static int pixelBytes(Type type);
    // The pixels of `image` (8 bits of grey or alpha, 24 bits of RGB888, or 32 bits a pixel), to be
    // read; empty for other depths.
    static PixelView of(const QImage& image);
    // The same, to be written: the image is detached first.
    static PixelView of(QImage& image);
    // `rect` of this view, which must hold it.
    PixelView region(const QRect& rect) const;
    bool isEmpty() const { return !data || width <= 0 || height <= 0; }
};

struct ImageProcessingError {
    QString detail; // what went wrong, for the log

    QString description() const;
    bool operator==(const ImageProcessingError&) const = default;
};

using ImageProcessingResult = std::expected<void, ImageProcessingError>;

enum class Interpolation : std::uint8_t { linear, area };
// Outside pixels are zero, the edge's, or mirrored about the edge pixel (which is not repeated).
enum class PixelBorder : std::uint8_t { constant, replicate, mirror };

// The vertical and horizontal shift phase correlation found between two grey crops, with the
// height of its peak.
struct PhaseShift {
    double x = 0;
    double y = 0;
    double response = 0;
};

// The image processing of the program (resampling, blurs, registration, segmentation); every call
// is thread-safe. A destination has its own size and type, which the call keeps; it may be the
// source where the call says so.
class ImageProcessor {
public:
    virtual ~ImageProcessor() = default;

    // `source` resampled to the size of `destination` (same type).
    virtual ImageProcessingResult resize(const PixelView& source, const PixelView& destination, Interpolation interpolation) const = 0;
    // The Gaussian blur of standard deviation `sigma` in both directions; `destination` may be `source`.
    virtual ImageProcessingResult gaussianBlur(
        const PixelView& source, const PixelView& destination, double sigma, PixelBorder border) const = 0;
    // The mean over a `width` × `width` box about each pixel; `destination` may be `source`.
    virtual ImageProcessingResult boxBlur(const PixelView& source, const PixelView& destination, int width, PixelBorder border) const = 0;
    // Each destination pixel (x, y) sampled bilinearly at the source point `transform` maps to
    // it: x' = t0·x + t1·y + t2, y' = t3·x + t4·y + t5 (the inverse is taken), edges replicated.
    virtual ImageProcessingResult warpAffine(
        const PixelView& source, const PixelView& destination, const std::array<double, 6>& transform) const = 0;
    // The shift of `after` against `before` (32-bit float grey crops of one size, both `regions`
    // of them) by phase correlation of the mean-free crops, Hann-windowed and padded with zeros
    // to twice the height; crops taller than `halveAbove` rows are measured at half size (the
    // shift then is in half-size pixels). Regions are measured side by side. Empty for a region
    // smaller than 2 × 8 after halving.
    virtual std::expected<QList<std::optional<PhaseShift>>, ImageProcessingError> phaseShifts(
        const PixelView& before, const PixelView& after, const QList<QRect>& regions, int halveAbove) const = 0;
    // GrabCut over `rgb` (u8c3), seeded by `labels` (u8c1 of its size: 2 probable background, 3
    // probable foreground), `iterations` rounds from a fixed random start; `subject` (u8c1 of the
    // same size) gets 255 where the result is foreground, after an opening by a 3 × 3 ellipse.
    // `found` tells whether any pixel is.
    virtual ImageProcessingResult grabCutSubject(
        const PixelView& rgb, const PixelView& labels, int iterations, const PixelView& subject, bool& found) const = 0;
};

// The image processor of the image processing module (dezavovuru-imageprocessing.so, OpenCV and
// its libraries), loaded the first time a call needs it: a start maps none of them. When the
// module cannot be loaded every call fails with an error that says why.
class ModuleImageProcessor final : public ImageProcessor {
public:
    using Loader = PlatformModule::LoadedOnce<ImageProcessor>::Loader;

    explicit ModuleImageProcessor(Loader loader);

    // The processor of dezavovuru-imageprocessing.so in `folder`.
    static Loader moduleLoader(const QString& folder);

    // The module's processor, or the error every call gives without it.
    std::expected<const ImageProcessor*, ImageProcessingError> processor() const;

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

private:
    // `method` of the module's processor, or the error of its loading.
    template <typename Result, typename... Parameters, typename... Arguments>
    Result forward(Result (ImageProcessor::*method)(Parameters...) const, Arguments&&... arguments) const
    {
        const auto loaded = processor();
        if (!loaded)
            return std::unexpected(loaded.error());
        return ((*loaded)->*method)(std::forward<Arguments>(arguments)...);
    }

    PlatformModule::LoadedOnce<ImageProcessor> m_processor;
};

// The process's processor: the module beside the platform's code.
const ImageProcessor& sharedImageProcessor();
