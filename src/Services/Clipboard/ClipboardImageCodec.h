#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class DiagnosticLogger;

// Encoding and decoding of the images the clipboard writer handles.
class ClipboardImageCodec {
public:
    ClipboardImageCodec() = delete;

    // Any format Qt reads, and WebP through libwebp; null when the bytes are no image.
    static QImage decode(const QByteArray& bytes);
    // The image at 72 × its device pixel ratio (at least 1) DPI, encoded for the extension:
    // "webp" at quality 0.85, "jpg"/"jpeg" at quality 0.9, anything else PNG. None on failure;
    // WebP encoder failures are logged to `logger`.
    static std::optional<QByteArray> encode(const QImage& image, const QString& extension, DiagnosticLogger& logger);
    // The same with the image's own resolution left as it is.
    static std::optional<QByteArray> encodeTagged(const QImage& image, const QString& extension, DiagnosticLogger& logger);
};
