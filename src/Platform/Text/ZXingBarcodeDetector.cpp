#include "Platform/Text/ZXingBarcodeDetector.h"

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

std::expected<std::vector<QRCodeObservation>, BarcodeDetectorError>
ZXingBarcodeDetector::detectQRCodes(const QImage& image) const
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::unexpected(BarcodeDetectorError{BarcodeDetectorErrorCode::invalidImage, u"empty image"_s});

    // Luminance only: the decoder binarises a grey image anyway.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setMaxNumberOfSymbols(255);

    const ZXing::Results results = ZXing::ReadBarcodes(view, hints);
    const double width = grey.width();
    const double height = grey.height();
    std::vector<QRCodeObservation> observations;
    observations.reserve(results.size());
    for (const ZXing::Result& result : results) {
        if (!result.isValid() || result.format() != ZXing::BarcodeFormat::QRCode)
            continue;
        QRCodeObservation observation;
        if (result.contentType() != ZXing::ContentType::Binary)
            observation.payload = QString::fromStdString(result.text());

        // The symbol's outer corners in image pixels, top-left origin, y down.
        const ZXing::Position& position = result.position();
        double minX = position[0].x, maxX = position[0].x, minY = position[0].y, maxY = position[0].y;
        for (int i = 1; i < 4; ++i) {
            minX = std::min<double>(minX, position[i].x);
            maxX = std::max<double>(maxX, position[i].x);
            minY = std::min<double>(minY, position[i].y);
            maxY = std::max<double>(maxY, position[i].y);
        }
        observation.boundingBox = QRectF(minX / width, 1.0 - maxY / height, (maxX - minX) / width, (maxY - minY) / height);
        observations.push_back(std::move(observation));
    }
    return observations;
}

std::optional<QImage> ZXingBarcodeDetector::makeQRCode(const QString& text, int moduleSize) const
{
    if (moduleSize < 1 || text.isEmpty())
        return std::nullopt;
    ZXing::BitMatrix matrix;
    try {
        // Width and height 0: one pixel a module, plus the writer's margin (the quiet zone).
        matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                     .setEncoding(ZXing::CharacterSet::UTF8)
                     .setMargin(4)
                     .encode(text.toStdWString(), 0, 0);
    } catch (const std::exception&) {
        return std::nullopt;  // too long for a QR code, or not encodable
    }
    if (matrix.width() <= 0 || matrix.height() <= 0)
        return std::nullopt;

    QImage image(matrix.width() * moduleSize, matrix.height() * moduleSize, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::white);
    const QRgb black = qRgb(0, 0, 0);
    for (int my = 0; my < matrix.height(); ++my) {
        for (int mx = 0; mx < matrix.width(); ++mx) {
            if (!matrix.get(mx, my))
                continue;
            for (int y = my * moduleSize; y < (my + 1) * moduleSize; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                std::fill(line + mx * moduleSize, line + (mx + 1) * moduleSize, black);
            }
        }
    }
    return image;
}
