#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

struct GifFileType;

// The frames of a GIF file as they are shown: each frame composited on the logical screen with
// the disposal and transparency of its control block, one at a time. A frame rectangle reaching
// outside the screen is clipped to it. One thread at a time; any thread.
class GIFFrameDecoder {
public:
    // A logical screen above this many pixels is not decoded (its canvas would not fit in memory).
    static constexpr qint64 maximumScreenPixels = qint64(100) << 20;
    // The delay of a frame without a control block.
    static constexpr int defaultDelayCentiseconds = 10;

    // Reads the file's structure from `bytes` without decoding pixels: screen size, loop count and
    // the delay of every frame whose data is complete. None when `bytes` is not a GIF or its screen
    // is empty or larger than the cap.
    static std::optional<GIFFrameDecoder> open(QByteArray bytes);

    GIFFrameDecoder(GIFFrameDecoder&&) noexcept;
    GIFFrameDecoder& operator=(GIFFrameDecoder&&) noexcept;
    ~GIFFrameDecoder();

    QSize screenSize() const { return m_screenSize; }
    int frameCount() const { return int(m_delays.size()); }
    // The NETSCAPE2.0 loop count (0: for ever); none without that extension.
    std::optional<int> loopCount() const { return m_loopCount; }
    // Per frame, in file order.
    const std::vector<int>& delaysCentiseconds() const { return m_delays; }

    // The next frame on the screen, premultiplied ARGB32 of screenSize(), pixels nobody drew
    // transparent. None when that frame cannot be decoded (no colour table, broken data, the
    // canvas cannot be allocated); after broken data every later frame is none too. The image
    // shares the canvas: let it go before the next call to avoid a copy.
    std::optional<QImage> nextFrame();

private:
    struct Input;
    struct GifClose {
        void operator()(GifFileType* gif) const;
    };
    explicit GIFFrameDecoder(QByteArray bytes);
    bool scan();
    bool decodeImage(int transparentIndex, int disposal);

    std::unique_ptr<Input> m_input;
    std::unique_ptr<GifFileType, GifClose> m_gif;
    QSize m_screenSize;
    std::optional<int> m_loopCount;
    std::vector<int> m_delays;
    QImage m_canvas;
    bool m_isBroken = false;
    // What the last frame's disposal asks for before the next frame is drawn.
    int m_pendingDisposal = 0;
    QRect m_pendingRect;    // the last frame's rectangle, clipped to the screen
    QImage m_restoreImage;  // for disposal 3: the canvas under m_pendingRect before that frame
};
