#pragma once

#include "Platform/AreaFrameStream.h"

#include <QImage>

#include <memory>
#include <optional>
#include <vector>

// A frame stream the test drives: it records what it was given and delivers what the test sends,
// on the calling thread.
struct ScriptedFrameStream final : AreaFrameStream {
    AreaFrameStreamConfiguration configuration;
    FrameHandler onFrame;
    EndHandler onEnd;
    NoticeHandler onNotice;
    bool started = false, stopped = false;
    std::optional<MediaDeviceError> startFailure;
    std::vector<AreaFrameFilter> filters;

    std::expected<void, MediaDeviceError> start(FrameHandler frame, EndHandler end, NoticeHandler notice) override
    {
        if (startFailure)
            return std::unexpected(*startFailure);
        onFrame = std::move(frame);
        onEnd = std::move(end);
        onNotice = std::move(notice);
        started = true;
        return {};
    }
    void setFilter(AreaFrameFilter filter) override { filters.push_back(std::move(filter)); }
    void stop() override { stopped = true; }
    AreaFrameStreamStatistics statistics() const override { return {}; }
    void send(int64_t stamp, QImage image = QImage(4, 4, QImage::Format_RGB32))
    {
        if (onFrame)
            onFrame(ScreenFrame{std::move(image), stamp});
    }
};

// Opens ScriptedFrameStreams; `last` is the newest, valid while its owner keeps it.
struct ScriptedFrameFactory final : AreaFrameStreamFactory {
    ScriptedFrameStream* last = nullptr;
    std::optional<MediaDeviceError> openFailure;
    // Set on the next stream opened.
    std::optional<MediaDeviceError> startFailure;
    std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError> open(const AreaFrameStreamConfiguration& configuration) override
    {
        if (openFailure)
            return std::unexpected(*openFailure);
        auto stream = std::make_unique<ScriptedFrameStream>();
        stream->configuration = configuration;
        stream->startFailure = startFailure;
        last = stream.get();
        return stream;
    }
};
