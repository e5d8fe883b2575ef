#include "Platform/Media/ImageProcessor.h"

#include <utility>

using namespace Qt::StringLiterals;

int PixelView::pixelBytes(Type type)
{
    switch (type) {
    case Type::u8c1:
        return 1;
    case Type::u8c3:
        return 3;
    case Type::u8c4:
    case Type::f32c1:
        return 4;
    }
    return 4;
}

PixelView PixelView::of(const QImage& image)
{
    if (image.isNull())
        return {};
    Type type = Type::u8c4;
    switch (image.depth()) {
    case 8:
        type = Type::u8c1;
        break;
    case 24:
        type = Type::u8c3;
        break;
    case 32:
        break;
    default:
        return {};
    }
    // constBits() does not detach: a shared image's bytes are only read through the view.
    return PixelView {const_cast<uchar*>(image.constBits()), image.width(), image.height(), image.bytesPerLine(), type, image.size(), {}};
}

PixelView PixelView::of(QImage& image)
{
    if (!image.isNull())
        image.bits();
    return of(std::as_const(image));
}

PixelView PixelView::region(const QRect& rect) const
{
    if (isEmpty() || rect.isEmpty() || !QRect(0, 0, width, height).contains(rect))
        return {};
    const QSize parent = whole.isEmpty() ? QSize(width, height) : whole;
    return PixelView {data + rect.y() * stride + qsizetype(rect.x()) * pixelBytes(type), rect.width(), rect.height(), stride, type, parent,
        offset + rect.topLeft()};
}

QString ImageProcessingError::description() const
{
    return u"The image could not be processed: %1"_s.arg(detail);
}

ModuleImageProcessor::ModuleImageProcessor(Loader loader) : m_processor(std::move(loader)) {}

ModuleImageProcessor::Loader ModuleImageProcessor::moduleLoader(const QString& folder)
{
    return [folder] {
        return PlatformModule::object<ImageProcessor>(folder, u"dezavovuru-imageprocessing.so"_s, "dz_image_processor", u"processor"_s);
    };
}

std::expected<const ImageProcessor*, ImageProcessingError> ModuleImageProcessor::processor() const
{
    const auto& loaded = m_processor.get();
    if (!loaded)
        return std::unexpected(
            ImageProcessingError {u"image processing is not installed: its module could not be loaded (%1)"_s.arg(loaded.error())});
    return *loaded;
}

ImageProcessingResult ModuleImageProcessor::resize(const PixelView& source, const PixelView& destination, Interpolation interpolation) const
{
    return forward(&ImageProcessor::resize, source, destination, interpolation);
}

ImageProcessingResult ModuleImageProcessor::gaussianBlur(
    const PixelView& source, const PixelView& destination, double sigma, PixelBorder border) const
{
    return forward(&ImageProcessor::gaussianBlur, source, destination, sigma, border);
}

ImageProcessingResult ModuleImageProcessor::boxBlur(
    const PixelView& source, const PixelView& destination, int width, PixelBorder border) const
{
    return forward(&ImageProcessor::boxBlur, source, destination, width, border);
}

ImageProcessingResult ModuleImageProcessor::warpAffine(
    const PixelView& source, const PixelView& destination, const std::array<double, 6>& transform) const
{
    return forward(&ImageProcessor::warpAffine, source, destination, transform);
}

std::expected<QList<std::optional<PhaseShift>>, ImageProcessingError> ModuleImageProcessor::phaseShifts(
    const PixelView& before, const PixelView& after, const QList<QRect>& regions, int halveAbove) const
{
    return forward(&ImageProcessor::phaseShifts, before, after, regions, halveAbove);
}

ImageProcessingResult ModuleImageProcessor::grabCutSubject(
    const PixelView& rgb, const PixelView& labels, int iterations, const PixelView& subject, bool& found) const
{
    found = false;
    return forward(&ImageProcessor::grabCutSubject, rgb, labels, iterations, subject, found);
}

const ImageProcessor& sharedImageProcessor()
{
    static const auto* processor = new ModuleImageProcessor(ModuleImageProcessor::moduleLoader(PlatformModule::folder()));
    return *processor;
}
