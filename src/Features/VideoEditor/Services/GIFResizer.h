#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

// The facts of a GIF file the editor shows.
struct GIFMetadata {
    int pixelWidth = 0;
    int pixelHeight = 0;
    int frameCount = 0;
    double totalDuration = 0;  // seconds

    QSize size() const { return {pixelWidth, pixelHeight}; }
    bool operator==(const GIFMetadata&) const = default;
};

// Why a GIF could not be resized, with the text shown to the user.
struct GIFResizeError {
    enum class Code {
        cannotReadSource,         // not a regular file under the cap, or no image in it
        noFrames,                 // a GIF without frames
        cannotCreateDestination,  // the temporary file or a frame's canvas could not be made
        finalizationFailed,       // no frame could be written, or the file could not be completed
        sizeOutOfRange,           // a side of the target is below 1 or above the format's 65535
        fileFailed,               // the folder, writing or the final rename failed; detail: the system's words
    };

    GIFResizeError(Code code = Code::cannotReadSource, QString detail = {}) : code(code), detail(std::move(detail)) {}

    Code code;
    QString detail;

    QString description() const;
    bool operator==(const GIFResizeError&) const = default;
};

// Reads and resizes GIF files. Holds no state; every function may run on any thread.
class GIFResizer {
public:
    // A GIF file is never read past this size.
    static constexpr qint64 maximumFileBytes = qint64(512) << 20;
    // A target of more pixels than this is not drawn (sizeOutOfRange).
    static constexpr qint64 maximumTargetPixels = qint64(100) << 20;

    // Progress from 0 to 1, called on the resizing thread.
    using Progress = std::function<void(double)>;

    // Frame count, the logical screen size and the sum of the frames' delays (a frame without a
    // control block counts 0.1 s); none when the file is not a regular GIF file under the cap,
    // holds no frame or its first frame cannot be decoded. Reads the whole file: call it off the
    // GUI thread.
    static std::optional<GIFMetadata> metadata(const QString& path);

    // Writes the animation of `sourcePath` at `targetSize` (pixels, truncated) to `outputPath`,
    // each frame fitted in and centred on black, keeping every frame's delay and the loop count
    // (0, for ever, when the source has none); a readable still image becomes a one-frame GIF.
    // A first pass over the frames makes one palette for them all; the second writes them as the
    // recording's GIF conversion does (PalettedGIFFrameWriter): after the first frame only what
    // changed, so a smaller animation makes a smaller file.
    // The file is written under a hidden temporary name beside `outputPath` and renamed over it
    // once complete, so a failure leaves any file already there as it was. `onProgress` gets
    // (i + 1) / count × 0.475 once source frame i is counted for the palette, 0.475 more once it
    // is written, and 1 once the file is in place.
    // Synchronous and slow: it decodes and scales on the calling thread and quantises frames on a
    // few threads of its own while it waits. Call it off the GUI thread.
    static std::expected<void, GIFResizeError> resize(const QString& sourcePath, QSizeF targetSize,
                                                      const QString& outputPath, const Progress& onProgress);
};
