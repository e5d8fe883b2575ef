#pragma once

#include "Platform/AreaFrameStream.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The 32-bit layouts a screen cast stream may send, by their byte order in memory.
enum class ScreenCastPixelFormat { bgrx, bgra, rgbx, rgba };

// The part of a stream frame that shows `areaPixels`: the area and the shared display are in
// root pixels, the result in the stream's pixels (the display scaled to `streamSize`), grown to
// whole pixels and clipped to the frame. Empty when the area misses the display.
QRect screenCastCropFor(const QRect& areaPixels, const QRect& displayPixels, const QSize& streamSize);

// `crop` of a frame at `data` (rows `stride` bytes apart) as Format_RGB32 with opaque alpha;
// `crop` must lie inside the frame.
QImage screenCastImage(const uchar* data, int stride, ScreenCastPixelFormat format, const QRect& crop);

// Frames of one PipeWire screen cast node, the stream the ScreenCast portal opened:
//  - a pw_thread_loop of its own connects on the portal's PipeWire connection and links a video
//    capture stream (media.type Video, category Capture, role Screen) to the node; it takes
//    shared-memory buffers (MemFd, MemPtr) in BGRx, BGRA, RGBx or RGBA, no DMA-BUF, and copies the
//    configured area out of each buffer as it comes; with the cursor as metadata it keeps the
//    pointer's bitmap and position from SPA_META_Cursor;
//  - a tick thread on a steady 1/fps grid of CLOCK_MONOTONIC hands out the newest picture, the
//    pointer drawn over it and scaled to the output size, stamped with the tick. The compositor
//    sends buffers only when the screen changes, so a still screen repeats its last picture at
//    the configured rate; no frame comes before the first buffer;
//  - a delivery thread hands frames to the consumer from a bounded queue that drops and counts,
//    as XcbAreaFrameStream does.
// The cast cannot leave windows out: a filter that excludes anything reports
// exclusionsUnavailable once. The stream ends (EndHandler, on the tick thread) when the
// connection breaks, and as the desktop ending the sharing when the node goes away (also when
// its producer is killed).
class PipeWireFrameStream final : public AreaFrameStream {
public:
    struct Source {
        int pipeWireFd = -1;        // the portal's PipeWire connection; the stream takes its own copy
        uint32_t nodeId = 0;        // the cast's node
        QRect displayPixels;        // the shared display in root pixels; empty: told later
        bool drawCursorMetadata = false;  // the portal sends the pointer as metadata
        // With no display yet: called once, on the PipeWire thread, when the first picture of
        // the whole shared output has come (wholePictures()), so that the caller can tell which
        // display it shows and name it with setDisplay(). No frame comes before that.
        std::function<void()> onWholePicture;
    };

    PipeWireFrameStream(Source source, AreaFrameStreamConfiguration configuration);
    ~PipeWireFrameStream() override;

    std::expected<void, MediaDeviceError> start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice = {}) override;
    void setFilter(AreaFrameFilter filter) override;
    void stop() override;
    AreaFrameStreamStatistics statistics() const override;

    // The shared display (root pixels) of a stream started without one; any thread, before
    // stop(). Frames follow; a display that does not hold the area ends the stream.
    void setDisplay(const QRect& displayPixels);
    // Until then, the newest pictures of the whole shared output (those of about the last second
    // and a half, oldest first, at most 160 pixels wide); any thread.
    std::vector<QImage> wholePictures() const;

    struct Private;

private:
    std::unique_ptr<Private> d;
};
