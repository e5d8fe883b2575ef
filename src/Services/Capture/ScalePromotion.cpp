#include "Services/Capture/ScalePromotion.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The colour space of a name we know, else the image's own, else sRGB (our device RGB).
QColorSpace colorSpace(const std::optional<QString>& name, const QImage& image)
{
    if (name) {
        static const std::array<std::pair<QStringView, QColorSpace::NamedColorSpace>, 5> known{{
            {u"sRGB", QColorSpace::SRgb},
            {u"sRGBLinear", QColorSpace::SRgbLinear},
            {u"AdobeRGB", QColorSpace::AdobeRgb},
            {u"DisplayP3", QColorSpace::DisplayP3},
            {u"ProPhotoRGB", QColorSpace::ProPhotoRgb},
        }};
        for (const auto& [raw, space] : known) {
            if (*name == raw)
                return QColorSpace(space);
        }
    }
    if (image.colorSpace().isValid())
        return image.colorSpace();
    return QColorSpace(QColorSpace::SRgb);
}

int pixelLength(double points)
{
    return std::max(1, int(std::lround(points)));
}

std::optional<QImage> acceleratedScaledImage(const QImage& image, int width, int height, const QColorSpace& space)
{
    // Rows longer than an image can hold would only fail after the scaler built its tables.
    if (qint64(width) * 4 > std::numeric_limits<int>::max())
        return std::nullopt;
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull())
        return std::nullopt;
    QImage scaled = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull() || scaled.width() != width || scaled.height() != height)
        return std::nullopt;
    scaled.setColorSpace(space);
    return scaled;
}

std::optional<QImage> drawnScaledImage(const QImage& image, int width, int height, const QColorSpace& space)
{
    if (image.isNull())
        return std::nullopt;
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return std::nullopt;
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(0, 0, width, height), image);
    }
    canvas.setColorSpace(space);
    return canvas;
}

std::optional<QImage> scaledImage(const QImage& image, int width, int height, const std::optional<QString>& name)
{
    const QColorSpace space = colorSpace(name, image);
    std::optional<QImage> scaled = acceleratedScaledImage(image, width, height, space);
    if (!scaled)
        scaled = drawnScaledImage(image, width, height, space);
    if (!scaled)
        return std::nullopt;
    return sharpenPromotedImageIfUseful(*scaled, name);
}

// Kernel (0 -1 0 / -1 10 -1 / 0 -1 0) / 6 on all four channels, edges repeated outward. Colour
// stays within alpha so the premultiplied pixels remain valid.
std::optional<QImage> sharpenedImage(const QImage& image, const std::optional<QString>& name)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull())
        return std::nullopt;
    const int width = source.width();
    const int height = source.height();
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return std::nullopt;

    for (int y = 0; y < height; ++y) {
        const auto* up = reinterpret_cast<const uchar*>(source.constScanLine(std::max(y - 1, 0)));
        const auto* row = reinterpret_cast<const uchar*>(source.constScanLine(y));
        const auto* down = reinterpret_cast<const uchar*>(source.constScanLine(std::min(y + 1, height - 1)));
        auto* out = reinterpret_cast<uchar*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int left = std::max(x - 1, 0) * 4;
            const int right = std::min(x + 1, width - 1) * 4;
            const int at = x * 4;
            int channels[4];
            for (int c = 0; c < 4; ++c) {
                const int sum = 10 * row[at + c] - up[at + c] - down[at + c] - row[left + c] - row[right + c];
                // Round half away from zero, then clamp to a byte.
                const int value = sum >= 0 ? (sum + 3) / 6 : -((-sum + 3) / 6);
                channels[c] = std::clamp(value, 0, 255);
            }
            // Bytes B, G, R, A on little-endian machines, A, R, G, B on big-endian ones.
            constexpr int alphaIndex = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
            for (int c = 0; c < 4; ++c) {
                if (c != alphaIndex)
                    channels[c] = std::min(channels[c], channels[alphaIndex]);
                out[at + c] = uchar(channels[c]);
            }
        }
    }
    result.setColorSpace(colorSpace(name, image));
    return result;
}

} // namespace

QImage sharpenPromotedImageIfUseful(const QImage& image, const std::optional<QString>& colorSpaceName)
{
    const qint64 pixels = qint64(image.width()) * image.height();
    if (pixels < 1 || pixels > kMaximumSharpenedPixels)
        return image;
    if (std::optional<QImage> sharpened = sharpenedImage(image, colorSpaceName))
        return *std::move(sharpened);
    return image;
}

PromotedImage imageByPromotingScaleIfNeeded(const QImage& image, QSizeF logicalSize, double sourceScaleFactor,
                                            double minimumOutputScaleFactor,
                                            const std::optional<QString>& colorSpaceName)
{
    const double target = std::max(minimumOutputScaleFactor, sourceScaleFactor);
    const int width = pixelLength(target * logicalSize.width());
    const int height = pixelLength(target * logicalSize.height());
    if (target - sourceScaleFactor > 0.0001 && (width != image.width() || height != image.height())) {
        if (std::optional<QImage> scaled = scaledImage(image, width, height, colorSpaceName))
            return {*std::move(scaled), target};
    }
    return {image, sourceScaleFactor};
}
