#pragma once

// VA-API surfaces for FFmpeg's hardware video encoders. FFmpeg's headers: include from Platform
// sources only.
#include "Platform/Media/FFmpegApi.h"

#include <QString>

#include <expected>
#include <memory>
#include <optional>

// The render node to encode on: `asked` when it is given, else the first /dev/dri/renderD* there
// is; none unless it is a character device this process may open for reading and writing.
std::optional<QString> movieRenderNode(const QString& asked);

// A VA-API device on a render node and a pool of NV12 surfaces of one size on it.
class MovieHardwareFrames {
public:
    // An AVERROR when the device (its driver) or the pool does not open.
    static std::expected<std::unique_ptr<MovieHardwareFrames>, int> open(const FFmpegApi& api, const QString& node,
                                                                        int width, int height);
    ~MovieHardwareFrames();
    MovieHardwareFrames(const MovieHardwareFrames&) = delete;
    MovieHardwareFrames& operator=(const MovieHardwareFrames&) = delete;

    // The pool, for the encoder's hw_frames_ctx (take a reference of it).
    AVBufferRef* frames() const { return m_frames; }
    // `picture` (NV12, the pool's size) copied into a surface of the pool, as `surface`.
    int upload(const AVFrame& picture, AVFrame& surface) const;

private:
    explicit MovieHardwareFrames(const FFmpegApi& api) : m_api(api) {}

    const FFmpegApi& m_api;
    AVBufferRef* m_device = nullptr;
    AVBufferRef* m_frames = nullptr;
};
