#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <expected>
#include <memory>
#include <vector>

enum class GIFImageEncodeError {
    encoderUnavailable,  // the encoder could not be set up (no memory)
    encodeFailed,        // quantising or writing the image failed
};

// Encodes one image alone as a complete GIF89a file in memory: no global colour table, one image
// at (0, 0) with its own table of up to 256 colours (libimagequant, dithered) and LZW data
// (giflib), then the trailer. The image is taken as opaque. Sides above 65535 pixels cannot be
// written and give encodeFailed. Any thread; no state is shared between calls.
std::expected<QByteArray, GIFImageEncodeError> encodeSingleImageGIF(const QImage& image);

// Up to 255 colours shared by the frames of one animation; index 255 is never a colour, so it can
// mark the pixels a frame leaves as they were.
struct GIFPalette {
    static constexpr uint8_t kTransparentIndex = 255;
    std::vector<uint32_t> colours;  // 0xRRGGBB
    bool operator==(const GIFPalette&) const = default;
};

// Gathers the colours of several frames (libimagequant's histogram) and makes one palette for
// them all. One thread.
class GIFPaletteBuilder {
public:
    GIFPaletteBuilder();
    ~GIFPaletteBuilder();
    GIFPaletteBuilder(const GIFPaletteBuilder&) = delete;
    GIFPaletteBuilder& operator=(const GIFPaletteBuilder&) = delete;

    // The image is taken as opaque.
    std::expected<void, GIFImageEncodeError> add(const QImage& image);
    // encodeFailed when nothing was added.
    std::expected<GIFPalette, GIFImageEncodeError> build();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The frame's pixels as indices into `palette`, row after row, dithered. The same pixels of the
// same image give the same indices in every call. Any thread.
std::expected<std::vector<uint8_t>, GIFImageEncodeError> remapToGIFPalette(const GIFPalette& palette, const QImage& image);

// LZW-encodes `width` x `height` indices (rows `stride` apart) as a complete one-image GIF89a with
// `palette` as its global colour table. Any thread.
std::expected<QByteArray, GIFImageEncodeError> encodeIndexedGIF(const uint8_t* indices, int width, int height,
                                                                qsizetype stride, const GIFPalette& palette);

// libimagequant may make each palette with a team of OpenMP threads, one per core. A thread that
// runs encodes beside others of its own calls this first, so each of its encodes stays on it
// instead of crowding the cores the other encodes use, and its palettes do not depend on the
// number of cores. It sets OpenMP's thread count for the calling thread only (nothing when
// OpenMP is not loaded).
void keepGIFEncodingOnThisThread();
