#pragma once

#include "Platform/Media/MediaSamples.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <vector>

// What a frame stream draws of the windows in its area. Window numbers are those the window list
// names (client windows, or override-redirect windows themselves).
struct AreaFrameFilter {
    // When not empty: only these windows are drawn, over black; everything else is left out.
    std::vector<uint32_t> includedWindows;
    // Left out of the picture.
    std::vector<uint32_t> excludedWindows;
    // Every window of these processes is left out too, also windows they open later, except the
    // windows in `exceptedWindows`.
    std::vector<int32_t> excludedProcesses;
    std::vector<uint32_t> exceptedWindows;

    bool excludesAnything() const { return !includedWindows.empty() || !excludedWindows.empty() || !excludedProcesses.empty(); }
    bool operator==(const AreaFrameFilter&) const = default;
};

struct AreaFrameStreamConfiguration {
    // The captured rectangle in root-window pixels.
    QRect sourcePixels;
    // The size of every frame in pixels; the source is scaled to it.
    QSize outputSize;
    // One frame every 1/framesPerSecond seconds.
    int framesPerSecond = 30;
    // Frames waiting for the consumer at most; a frame that finds the queue full is dropped and
    // counted, the grab never waits.
    int queueDepth = 5;
    bool showCursor = true;
    AreaFrameFilter filter;
    // Whether the consumer reads the frames' colour alone (the movie writer): Format_RGB32 frames
    // may then keep the byte above the colour as the screen gave it, rather than opaque, so that
    // the screen's own pixels can be handed on without a pass over them.
    bool colourOnly = false;
};

// Something the stream could not do as asked, or how far it got, reported once per stream.
enum class AreaFrameStreamNotice {
    // A stream that startsWhenGranted(): its source is granted and holds the area; frames follow
    // as soon as the screen gives one.
    sourceGranted,
    // The filter leaves windows out but no compositing manager runs: frames show every window.
    exclusionsUnavailable,
    // Windows named by holdFirstFrameUntilGone() were still on screen when the wait for them ran
    // out: the first frames may show them.
    leavingWindowsStillShown,
};

struct AreaFrameStreamStatistics {
    uint64_t delivered = 0;  // frames handed to the consumer
    uint64_t dropped = 0;    // frames grabbed while the queue was full
    uint64_t missed = 0;     // ticks passed over because a grab ran past them
};

// Frames of one screen rectangle at a steady rate, from its own thread: every frame is a
// ScreenFrame at the configured output size with a CLOCK_MONOTONIC stamp of the moment its
// pixels were read. Made configured but not capturing; start() begins the grabs.
class AreaFrameStream {
public:
    // Called on the stream's delivery thread, one frame at a time, in order; never after stop()
    // has returned.
    using FrameHandler = std::function<void(ScreenFrame&& frame)>;
    // Called once, on a stream thread, when the stream ends without stop() (the display
    // connection broke).
    using EndHandler = std::function<void(const MediaDeviceError& error)>;
    // Called on a stream thread, each notice at most once per stream.
    using NoticeHandler = std::function<void(AreaFrameStreamNotice notice)>;

    virtual ~AreaFrameStream() = default;

    // Starts grabbing; fails when already started or when the display is gone.
    virtual std::expected<void, MediaDeviceError> start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice = {}) = 0;
    // Windows of ours that leave the screen as the stream starts (just hidden, or being hidden):
    // the first frame is grabbed only once the display server has taken those over the area
    // down and the screen beneath has repainted, at most a few hundred milliseconds after
    // start(). Called before start(); a source that never shows our windows ignores it.
    virtual void holdFirstFrameUntilGone(std::vector<uint32_t> windows) { (void)windows; }
    // Whether the source is granted only after start() (the ScreenCast portal may ask the user):
    // such a stream is under way at its sourceGranted notice or first frame, and an end before
    // then is its start failing.
    virtual bool startsWhenGranted() const { return false; }
    // Replaces the filter from the next frame on; any thread. Of filters set quickly one after
    // another the newest wins.
    virtual void setFilter(AreaFrameFilter filter) = 0;
    // Ends the grabs and joins the stream's threads: no handler runs once it returns. Safe to
    // call more than once, and before start().
    virtual void stop() = 0;
    virtual AreaFrameStreamStatistics statistics() const = 0;
};

// Opens frame streams on the display the program runs on.
class AreaFrameStreamFactory {
public:
    virtual ~AreaFrameStreamFactory() = default;
    // Connects and checks the configuration; quick enough for the GUI thread.
    virtual std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError> open(const AreaFrameStreamConfiguration& configuration) = 0;
};

// Queue depth for a frame rate: 5 below 60 frames per second, else 8.
inline int areaFrameQueueDepth(int framesPerSecond)
{
    return framesPerSecond < 60 ? 5 : 8;
}
