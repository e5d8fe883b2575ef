#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class DiagnosticLogger;
class QImage;

// Lossy WebP through libwebp. Stateless; both calls run on the caller's thread and may run on
// several threads at once. Failures are logged to `logger` (category export) and answered as none /
// false.
class WebPEncoderService {
public:
    WebPEncoderService() = delete;

    // The WebP file contents at `quality` (0 to 1, libwebp quality = quality × 100). The pixels go
    // to the encoder as RGBA rows with straight alpha, so half-transparent colours keep their value.
    static std::optional<QByteArray> encode(const QImage& image, double quality, DiagnosticLogger& logger);

    // Encodes and writes the file atomically (temporary file, then rename over the destination).
    // True when the file was written; an earlier file at `filePath` is untouched on failure.
    static bool write(const QImage& image, const QString& filePath, double quality, DiagnosticLogger& logger);
};
