#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/ImageSaveRequest.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class DiagnosticLogger;
class PngEncoder;
class QDateTime;
class QIODevice;
class QThreadPool;

// What the image writer is given for one format.
struct ImageWriterProperties {
    double dpi = 72.0;                      // both directions
    std::optional<int> pngPixelsPerMeter;   // PNG only: dpi / 0.0254, rounded
    std::optional<double> jpegQuality;      // JPEG only: the format's quality, 0 to 1

    bool operator==(const ImageWriterProperties&) const = default;
};

// Asked before each write into an image file, with the file's path, offset and byte count: 0 lets
// it through, an errno value fails it as the file system would (ENOSPC: the disk is full). Any
// thread.
using ImageWriteCheck = std::function<int(const QString& filePath, qint64 offset, qint64 bytes)>;

// Encodes a capture as PNG, JPEG or WebP and writes it under a name that no other file holds.
//
// The file is written to a hidden temporary file in the target folder and then moved to the first
// free name ("shot.png", "shot_2.png", …) with a rename that never replaces an existing file, so
// two saves never take the same name and no half-written file ever carries the final name.
//
// Lives on the GUI thread; `saveImage` names, logs and publishes there and encodes on a worker.
class ImageSaver : public QObject {
    Q_OBJECT
public:
    using Result = std::expected<QString, CaptureError>;  // the written file's path
    // The base name of a capture, without extension; "/" stands for sub-folders.
    using BaseNameResolver =
        std::function<QString(const std::optional<QString>& customName, const QDateTime& date, const CaptureContext& context)>;

    // `resolver` empty: defaultBaseName. Saves and failures are logged to `logger`. `check`
    // empty: every write goes through.
    explicit ImageSaver(Clock& clock, DiagnosticLogger& logger, BaseNameResolver resolver = {}, ImageWriteCheck check = {}, QObject* parent = nullptr);
    // Waits for the writes in flight; their completions are then dropped.
    ~ImageSaver() override;

    // Saves into the request's folder (created with its parents when missing). `completion` runs
    // on this object's thread.
    void saveImage(const ImageSaveRequest& request, std::function<void(Result)> completion);

    // The same, every step on the calling thread.
    Result saveImageNow(const QImage& image, const QString& directory, const std::optional<QString>& fileName,
                        ImageFormat format, std::optional<double> scaleFactor, const CaptureContext& context);

    // The base name a save of `fileName` at `date` gets, before a clash is resolved.
    QString resolveBaseName(const std::optional<QString>& fileName, const QDateTime& date, const CaptureContext& context) const;

    // The custom name cleaned when that leaves something, else "dadevoviza-yyyyMMdd-HHmmss".
    static QString defaultBaseName(const std::optional<QString>& customName, const QDateTime& date,
                                   const CaptureContext& context);
    // A base name as a relative path inside the folder: empty, "." and ".." parts and control
    // characters are dropped. Empty when nothing is left.
    static QString confinedBaseName(const QString& baseName);

    // 72 DPI times the scale factor (a factor of 1 or less, or none, counts as 1).
    static ImageWriterProperties imageDestinationProperties(ImageFormat format, std::optional<double> scaleFactor);
    // Whether a non-empty file exists at `filePath`, asking up to `maxAttempts` times (at least 1)
    // with `delayMs` between attempts.
    static bool verifyFileWritten(const QString& filePath, int maxAttempts, int delayMs);

    // Writes the file bytes of `image` in `format` to the open `device`; the error when encoding
    // or writing fails (WebP failures are also logged to `logger`). Any thread.
    static std::optional<CaptureError> encode(const QImage& image, ImageFormat format, const ImageWriterProperties& properties,
                                              QIODevice& device, DiagnosticLogger& logger, PngEncoder* png = nullptr);

    // Folder creation, encoding, the move to the first free of "base.ext", "base_2.ext" … and the
    // verification (off the GUI thread). Encoder failures are logged to `logger`; a WebP save that
    // fails also logs "WebP: failed to encode data" or "WebP file write failed" with the reason
    // (category export). PNG goes through `png` (none: an encoder for this call only). A failed
    // write's error names the file system's reason.
    static Result writeImage(const QImage& image, const QString& directory, const QString& baseName,
                             ImageFormat format, const ImageWriterProperties& properties, DiagnosticLogger& logger,
                             PngEncoder* png = nullptr, const ImageWriteCheck& check = {});

private:
    struct Prepared;
    Prepared prepare(const QString& directory, const std::optional<QString>& fileName, ImageFormat format,
                     std::optional<double> scaleFactor, const CaptureContext& context) const;
    void finish(const Result& result);

    Clock& m_clock;
    DiagnosticLogger& m_logger;
    BaseNameResolver m_resolver;
    ImageWriteCheck m_check;
    std::unique_ptr<PngEncoder> m_png;  // its buffers are kept while captures come
    std::unique_ptr<QThreadPool> m_pool;
};
