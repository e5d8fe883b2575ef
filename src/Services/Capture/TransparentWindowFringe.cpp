#include "Services/Capture/TransparentWindowFringe.h"

#include <QPainter>
#include <QSysInfo>

std::optional<int> alphaByteOffset(AlphaPlacement placement, PixelByteOrder order, int bitsPerComponent,
                                   int bitsPerPixel)
{
    if (bitsPerComponent != 8 || bitsPerPixel != 32)
        return std::nullopt;
    const bool little = order == PixelByteOrder::little32;
    switch (placement) {
    case AlphaPlacement::last:
        return little ? 0 : 3;
    case AlphaPlacement::first:
        return little ? 3 : 0;
    case AlphaPlacement::none:
    case AlphaPlacement::skipFirst:
    case AlphaPlacement::skipLast:
    case AlphaPlacement::only:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> alphaByteOffset(const QImage& image)
{
    constexpr bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    switch (image.format()) {
    // 0xAARRGGBB words: alpha first in a 32-bit word in the machine's order.
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return alphaByteOffset(AlphaPlacement::first,
                               littleEndian ? PixelByteOrder::little32 : PixelByteOrder::defaultOrder, 8, 32);
    // The bytes R, G, B, A.
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return alphaByteOffset(AlphaPlacement::last, PixelByteOrder::defaultOrder, 8, 32);
    case QImage::Format_RGB32:
        return alphaByteOffset(AlphaPlacement::skipFirst,
                               littleEndian ? PixelByteOrder::little32 : PixelByteOrder::defaultOrder, 8, 32);
    case QImage::Format_RGBX8888:
        return alphaByteOffset(AlphaPlacement::skipLast, PixelByteOrder::defaultOrder, 8, 32);
    default:
        return std::nullopt;
    }
}

std::optional<QRect> scanTransparentFringeBounds(const uchar* pixels, int width, int height, qsizetype bytesPerRow,
                                                 int bytesPerPixel, int alphaOffset, std::uint8_t alphaThreshold)
{
    if (!pixels || width < 1 || height < 1 || alphaOffset < 0 || alphaOffset >= bytesPerPixel)
        return std::nullopt;
    const auto alpha = [&](int x, int y) {
        return pixels[qsizetype(y) * bytesPerRow + qsizetype(x) * bytesPerPixel + alphaOffset];
    };
    const auto rowHasContent = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (alpha(x, y) > alphaThreshold)
                return true;
        }
        return false;
    };
    const auto columnHasContent = [&](int x, int minY, int maxY) {
        for (int y = minY; y <= maxY; ++y) {
            if (alpha(x, y) > alphaThreshold)
                return true;
        }
        return false;
    };

    int minY = 0;
    while (minY < height && !rowHasContent(minY))
        ++minY;
    if (minY == height)
        return std::nullopt;
    int maxY = height - 1;
    while (maxY > minY && !rowHasContent(maxY))
        --maxY;
    int minX = 0;
    while (minX < width - 1 && !columnHasContent(minX, minY, maxY))
        ++minX;
    int maxX = width - 1;
    while (maxX > minX && !columnHasContent(maxX, minY, maxY))
        --maxX;
    return QRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

std::optional<QRect> directTransparentFringeBounds(const QImage& image, std::uint8_t alphaThreshold)
{
    if (image.isNull() || image.depth() != 32)
        return std::nullopt;
    const std::optional<int> offset = alphaByteOffset(image);
    if (!offset)
        return std::nullopt;
    const qsizetype bytesPerRow = image.bytesPerLine();
    if (bytesPerRow < qsizetype(4) * image.width() || image.sizeInBytes() < qsizetype(image.height()) * bytesPerRow)
        return std::nullopt;
    return scanTransparentFringeBounds(image.constBits(), image.width(), image.height(), bytesPerRow, 4, *offset,
                                       alphaThreshold);
}

std::optional<QRect> redrawTransparentFringeBounds(const QImage& image, std::uint8_t alphaThreshold)
{
    if (image.isNull())
        return std::nullopt;
    // Bytes R, G, B, A with premultiplied alpha, rows of exactly width × 4 bytes.
    QImage canvas(image.width(), image.height(), QImage::Format_RGBA8888_Premultiplied);
    if (canvas.isNull())
        return std::nullopt;
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(0, 0, image.width(), image.height()), image);
    }
    return scanTransparentFringeBounds(canvas.constBits(), canvas.width(), canvas.height(), canvas.bytesPerLine(), 4,
                                       3, alphaThreshold);
}

FringeTrimResult trimTransparentWindowFringe(const QImage& image, std::uint8_t alphaThreshold)
{
    if (image.width() <= 0 || image.height() <= 0)
        return {image, false};
    std::optional<QRect> bounds = directTransparentFringeBounds(image, alphaThreshold);
    if (!bounds)
        bounds = redrawTransparentFringeBounds(image, alphaThreshold);
    if (!bounds)
        return {image, false};
    const QRect whole(0, 0, image.width(), image.height());
    const QRect crop = bounds->intersected(whole);
    if (crop.isEmpty())
        return {image, false};
    if (crop == whole)
        return {image, false};
    QImage cropped = image.copy(crop);
    if (cropped.isNull())
        return {image, false};
    return {std::move(cropped), true};
}
