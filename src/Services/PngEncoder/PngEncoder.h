#pragma once

#include <QString>

#include <chrono>
#include <cstddef>
#include <expected>
#include <memory>
#include <mutex>

class QImage;
class QIODevice;
class QThreadPool;
class QTimer;

struct PngEncoderError {
    enum class Kind { emptyImage, outOfMemory, compressionFailed, writeFailed };
    Kind kind = Kind::compressionFailed;

    QString description() const;
};

struct PngEncodeOptions {
    enum class Deflate {
        automatic,   // parallel over row bands when more than one core is free, else one core
        singleCore,  // libdeflate on the calling thread
    };

    int dotsPerMeter = 2835;  // pHYs, both directions; 0 writes none
    Deflate deflate = Deflate::automatic;
    int bands = 0;            // automatic only: this many row bands (0: one per thread in use)
};

// Writes PNG files: IHDR (8-bit RGB, or RGBA when the image's format has an alpha channel),
// iCCP when the image has a colour space, pHYs, IDAT, IEND. Every row takes the adaptive filter
// in the same pass that converts its pixels. In parallel, each row band is filtered and then
// raw-deflated (zlib level 6) on its own thread, primed with the 32 KiB before it and ended with a
// sync flush, one IDAT per band; on one core, libdeflate level 6 compresses the whole image.
//
// Buffers are kept between encodes and released `idleRelease` after the last one, by a timer on
// the thread that built the encoder (which needs an event loop for that). `encode` may be called
// from any thread; encodes run one at a time.
class PngEncoder {
public:
    // Band work runs on `pool` (its idle threads only) and on the calling thread.
    explicit PngEncoder(QThreadPool& pool, std::chrono::milliseconds idleRelease = std::chrono::seconds(3));
    ~PngEncoder();

    // Whether the file this writer makes holds everything of `image` that Qt's writer keeps: not
    // for images with text entries or with more than 8 bits per channel.
    static bool canEncode(const QImage& image);

    // Writes the PNG file of `image` to `device`.
    std::expected<void, PngEncoderError> encode(const QImage& image, const PngEncodeOptions& options, QIODevice& device);

    // The bytes the buffers hold between encodes.
    std::size_t retainedBytes() const;
    void releaseBuffers();

private:
    struct Buffers;
    void scheduleRelease();

    QThreadPool& m_pool;
    std::unique_ptr<QTimer> m_idleTimer;
    mutable std::mutex m_mutex;
    std::unique_ptr<Buffers> m_buffers;
};
