#pragma once

#include "Platform/AreaFrameStream.h"

#include <QString>

#include <memory>

// Frames of an X screen area, each stream on its own xcb connection and two threads of its own:
//  - a grab thread ticks at 1/fps on CLOCK_MONOTONIC and reads the root window's pixels of the
//    area through MIT-SHM (GetImage where the server refuses shared memory), draws the pointer
//    (the XFixes cursor image, fetched again only when its serial changes) and scales to the
//    output size;
//  - a delivery thread hands the frames to the consumer from a bounded queue; a frame that finds
//    the queue full is dropped and counted, so a slow consumer never holds up the grabs.
// Windows left out by the filter: while none of them meets the area the root is grabbed; else,
// with a compositing manager running, the frame is composed from the Composite pixmaps of the
// windows stacked in the area (the root background beneath); without one the filter is not
// honoured and the stream reports exclusionsUnavailable once.
// Windows held by holdFirstFrameUntilGone that meet the area: the first grab waits (at most
// 300 ms) until the server reads them and their frames unmapped, then until the pixels they
// left change (the window beneath repainted them; at most 150 ms, a still screen never changes);
// with a compositing manager it waits for no repaint but composes the frames over them for
// 500 ms, so a fade the compositor paints late never shows.
class XcbAreaFrameStreamFactory final : public AreaFrameStreamFactory {
public:
    // `displayName` empty means $DISPLAY.
    explicit XcbAreaFrameStreamFactory(QString displayName = {}) : m_displayName(std::move(displayName)) {}

    std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError> open(const AreaFrameStreamConfiguration& configuration) override;

private:
    QString m_displayName;
};

// Streams on no display: every open fails with "not available".
class UnavailableAreaFrameStreamFactory final : public AreaFrameStreamFactory {
public:
    std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError> open(const AreaFrameStreamConfiguration& configuration) override;
};
