#include "Services/WebPEncoder/WebPEncoderService.h"

#include "Platform/Core/AtomicFileWriter.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QImage>

#include <webp/encode.h>

using namespace Qt::StringLiterals;

namespace {

// libwebp's own failure, for the log.
struct WebPEncoderError {
    WebPEncodingError code = VP8_ENC_OK;

    QString domain() const { return u"libwebp"_s; }
    QString description() const
    {
        switch (code) {
        case VP8_ENC_ERROR_OUT_OF_MEMORY:
        case VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY:
            return u"out of memory"_s;
        case VP8_ENC_ERROR_NULL_PARAMETER:
            return u"missing parameter"_s;
        case VP8_ENC_ERROR_INVALID_CONFIGURATION:
            return u"invalid configuration"_s;
        case VP8_ENC_ERROR_BAD_DIMENSION:
            return u"bad picture dimension"_s;
        case VP8_ENC_ERROR_PARTITION0_OVERFLOW:
        case VP8_ENC_ERROR_PARTITION_OVERFLOW:
            return u"partition overflow"_s;
        case VP8_ENC_ERROR_BAD_WRITE:
            return u"bad write"_s;
        case VP8_ENC_ERROR_FILE_TOO_BIG:
            return u"file too big"_s;
        case VP8_ENC_ERROR_USER_ABORT:
            return u"aborted"_s;
        default:
            return u"encoding error %1"_s.arg(int(code));
        }
    }
};

void logEncodingFailure(DiagnosticLogger& logger, WebPEncoderError error)
{
    logger.logError(DiagnosticLogCategory::export_, error, u"WebP encoding failed"_s);
}

} // namespace

std::optional<QByteArray> WebPEncoderService::encode(const QImage& image, double quality, DiagnosticLogger& logger)
{
    const int width = image.width();
    const int height = image.height();
    // Each pixel becomes the bytes R, G, B, A with straight (not premultiplied) alpha, the form
    // WebPPictureImportRGBA reads; premultiplied bytes would darken every half-transparent pixel.
    const QImage rgba = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull()) {
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::export_,
                   u"WebP: failed to create bitmap context"_s,
                                       {{u"width"_s, width}, {u"height"_s, height}});
        return std::nullopt;
    }
    const uint8_t* pixels = rgba.constBits();
    if (!pixels) {
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::export_,
                   u"WebP: failed to get pixel data from context"_s);
        return std::nullopt;
    }

    WebPConfig config;
    if (!WebPConfigPreset(&config, WEBP_PRESET_PHOTO, float(quality * 100.0))) {
        logEncodingFailure(logger, {VP8_ENC_ERROR_INVALID_CONFIGURATION});
        return std::nullopt;
    }
    config.method = 1;
    config.thread_level = 1;
    if (!WebPValidateConfig(&config)) {
        logEncodingFailure(logger, {VP8_ENC_ERROR_INVALID_CONFIGURATION});
        return std::nullopt;
    }

    WebPPicture picture;
    if (!WebPPictureInit(&picture)) {
        logEncodingFailure(logger, {VP8_ENC_ERROR_INVALID_CONFIGURATION});
        return std::nullopt;
    }
    picture.width = width;
    picture.height = height;
    if (!WebPPictureImportRGBA(&picture, pixels, int(rgba.bytesPerLine()))) {
        const WebPEncoderError error{picture.error_code != VP8_ENC_OK ? picture.error_code : VP8_ENC_ERROR_OUT_OF_MEMORY};
        WebPPictureFree(&picture);
        logEncodingFailure(logger, error);
        return std::nullopt;
    }

    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = WebPEncode(&config, &picture);
    const WebPEncoderError error{picture.error_code};
    WebPPictureFree(&picture);
    if (!encoded) {
        WebPMemoryWriterClear(&writer);
        logEncodingFailure(logger, error);
        return std::nullopt;
    }
    QByteArray data(reinterpret_cast<const char*>(writer.mem), qsizetype(writer.size));
    WebPMemoryWriterClear(&writer);
    return data;
}

bool WebPEncoderService::write(const QImage& image, const QString& filePath, double quality, DiagnosticLogger& logger)
{
    const std::optional<QByteArray> data = encode(image, quality, logger);
    if (!data) {
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::export_,
                   u"WebP: failed to encode data"_s);
        return false;
    }
    if (auto written = writeFileAtomically(filePath, *data); !written) {
        logger.logError(DiagnosticLogCategory::export_, written.error(), u"WebP file write failed"_s);
        return false;
    }
    return true;
}
