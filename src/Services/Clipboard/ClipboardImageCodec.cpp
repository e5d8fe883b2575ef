#include "Services/Clipboard/ClipboardImageCodec.h"

#include "Services/PngEncoder/PngEncoder.h"
#include "Services/WebPEncoder/WebPEncoderService.h"
#include "Shared/Images/OpaqueImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QThreadPool>

#include <webp/decode.h>

#include <cmath>

using namespace Qt::StringLiterals;

QImage ClipboardImageCodec::decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (!image.isNull())
        return image;
    int width = 0;
    int height = 0;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (!WebPGetInfo(data, size_t(bytes.size()), &width, &height) || width <= 0 || height <= 0)
        return {};
    QImage decoded(width, height, QImage::Format_RGBA8888);
    if (!WebPDecodeRGBAInto(data, size_t(bytes.size()), decoded.bits(), size_t(decoded.sizeInBytes()),
                            int(decoded.bytesPerLine())))
        return {};
    return decoded;
}

namespace {

// A copy whose dots per metre stand for 72 × its device pixel ratio (at least 1) DPI.
QImage withScaleResolution(const QImage& image)
{
    QImage tagged = image;
    const double scale = image.devicePixelRatio() > 1 ? image.devicePixelRatio() : 1.0;
    const int dpm = int(std::lround(72.0 * scale / 0.0254));
    tagged.setDotsPerMeterX(dpm);
    tagged.setDotsPerMeterY(dpm);
    return tagged;
}

} // namespace

std::optional<QByteArray> ClipboardImageCodec::encode(const QImage& image, const QString& extension,
                                                      DiagnosticLogger& logger)
{
    return encodeTagged(withScaleResolution(image), extension, logger);
}

std::optional<QByteArray> ClipboardImageCodec::encodeTagged(const QImage& image, const QString& extension,
                                                            DiagnosticLogger& logger)
{
    if (image.isNull())
        return std::nullopt;
    const QString ext = extension.toLower();
    if (ext == u"webp"_s)
        return WebPEncoderService::encode(image, 0.85, logger);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = ext == u"jpg"_s || ext == u"jpeg"_s;
    // The program's own PNG writer: Qt's asks every image format plugin whether it writes PNG
    // too, which loads them all (and the libraries they need) at the first copy.
    if (!jpeg && PngEncoder::canEncode(image) && image.dotsPerMeterX() == image.dotsPerMeterY()) {
        PngEncoder encoder(*QThreadPool::globalInstance());
        if (!encoder.encode(image, {.dotsPerMeter = image.dotsPerMeterX()}, buffer))
            return std::nullopt;
        return bytes;
    }
    QImageWriter writer(&buffer, jpeg ? "jpeg" : "png");
    if (jpeg)
        writer.setQuality(90);
    // JPEG keeps no transparency: a cut-out is copied over white.
    if (!writer.write(jpeg ? opaqueOnWhite(image) : image))
        return std::nullopt;
    return bytes;
}
