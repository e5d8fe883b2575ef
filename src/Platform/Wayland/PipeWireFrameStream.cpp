#include "Platform/Wayland/PipeWireFrameStream.h"

#include "Platform/CursorImage.h"
#include "Platform/Core/SharedLibrary.h"

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/utils/result.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The pointer bitmaps the stream takes, at most this many pixels a side.
constexpr int kCastCursorSide = 256;

constexpr size_t castCursorMetaSize(int width, int height)
{
    return sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) + size_t(width) * size_t(height) * 4;
}

MediaDeviceError castStreamError(QString description)
{
    return {MediaDeviceError::Domain::other, 0, std::move(description)};
}

std::optional<ScreenCastPixelFormat> castPixelFormat(uint32_t format)
{
    switch (format) {
    case SPA_VIDEO_FORMAT_BGRx: return ScreenCastPixelFormat::bgrx;
    case SPA_VIDEO_FORMAT_BGRA: return ScreenCastPixelFormat::bgra;
    case SPA_VIDEO_FORMAT_RGBx: return ScreenCastPixelFormat::rgbx;
    case SPA_VIDEO_FORMAT_RGBA: return ScreenCastPixelFormat::rgba;
    default: return std::nullopt;
    }
}

// A pointer bitmap of the cursor metadata as premultiplied ARGB; null for an unknown layout.
QImage castCursorBitmap(const spa_meta_bitmap& bitmap, const uchar* pixels)
{
    QImage::Format format = QImage::Format_Invalid;
    switch (bitmap.format) {
    case SPA_VIDEO_FORMAT_BGRA:
    case SPA_VIDEO_FORMAT_BGRx: format = QImage::Format_ARGB32; break;
    case SPA_VIDEO_FORMAT_RGBA:
    case SPA_VIDEO_FORMAT_RGBx: format = QImage::Format_RGBA8888; break;
    default: return {};
    }
    const int width = int(bitmap.size.width), height = int(bitmap.size.height);
    if (width <= 0 || height <= 0 || width > kCastCursorSide || height > kCastCursorSide || bitmap.stride < width * 4)
        return {};
    return QImage(pixels, width, height, bitmap.stride, format).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// libpipewire is opened when a screen cast first connects, not at start.
#define DZ_PIPEWIRE_FUNCTIONS(X)                                                                                                           \
    X(pw_context_connect_fd)                                                                                                               \
    X(pw_context_destroy)                                                                                                                  \
    X(pw_context_new)                                                                                                                      \
    X(pw_core_disconnect)                                                                                                                  \
    X(pw_init)                                                                                                                             \
    X(pw_properties_new)                                                                                                                   \
    X(pw_proxy_destroy)                                                                                                                    \
    X(pw_stream_add_listener)                                                                                                              \
    X(pw_stream_connect)                                                                                                                   \
    X(pw_stream_dequeue_buffer)                                                                                                            \
    X(pw_stream_destroy)                                                                                                                   \
    X(pw_stream_new)                                                                                                                       \
    X(pw_stream_queue_buffer)                                                                                                              \
    X(pw_stream_update_params)                                                                                                             \
    X(pw_thread_loop_destroy)                                                                                                              \
    X(pw_thread_loop_get_loop)                                                                                                             \
    X(pw_thread_loop_lock)                                                                                                                 \
    X(pw_thread_loop_new)                                                                                                                  \
    X(pw_thread_loop_start)                                                                                                                \
    X(pw_thread_loop_stop)                                                                                                                 \
    X(pw_thread_loop_unlock)

struct PipeWireApi {
    DZ_LIBRARY_FUNCTIONS(DZ_PIPEWIRE_FUNCTIONS)
};

// The process's, opened and initialised (pw_init) on the first call; null when the library or a
// function is missing.
const PipeWireApi* pipeWireLibrary()
{
    static const LazyLibrary<PipeWireApi> library("libpipewire-0.3.so.0", [](const PipeWireApi& api) { api.pw_init(nullptr, nullptr); });
    return library.functions();
}

// Only once pipeWireLibrary() gave the library (a stream is connecting or connected).
const PipeWireApi& pipewire()
{
    return *pipeWireLibrary();
}

} // namespace

QRect screenCastCropFor(const QRect& area, const QRect& display, const QSize& streamSize)
{
    if (display.isEmpty() || streamSize.isEmpty())
        return {};
    const double sx = double(streamSize.width()) / display.width();
    const double sy = double(streamSize.height()) / display.height();
    const int left = int(std::floor((area.left() - display.left()) * sx + 1e-6));
    const int top = int(std::floor((area.top() - display.top()) * sy + 1e-6));
    const int right = int(std::ceil((area.left() + area.width() - display.left()) * sx - 1e-6));
    const int bottom = int(std::ceil((area.top() + area.height() - display.top()) * sy - 1e-6));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(0, 0), streamSize));
}

QImage screenCastImage(const uchar* data, int stride, ScreenCastPixelFormat format, const QRect& crop)
{
    QImage image(crop.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const bool swap = format == ScreenCastPixelFormat::rgbx || format == ScreenCastPixelFormat::rgba;
    for (int y = 0; y < crop.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(data + qsizetype(crop.top() + y) * stride) + crop.left();
        auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        if (!swap) {
            // B, G, R, X in memory: 0xXXRRGGBB on a little-endian machine, as Format_RGB32 is.
            for (int x = 0; x < crop.width(); ++x)
                out[x] = in[x] | 0xff000000u;
        } else {
            for (int x = 0; x < crop.width(); ++x) {
                const uint32_t p = in[x];  // 0xXXBBGGRR
                out[x] = 0xff000000u | ((p & 0xffu) << 16) | (p & 0xff00u) | ((p >> 16) & 0xffu);
            }
        }
    }
    return image;
}

struct PipeWireFrameStream::Private {
    Source source;
    AreaFrameStreamConfiguration config;
    int ownFd = -1;

    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    pw_registry* registry = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};
    spa_hook registryListener{};
    pw_core_events coreEvents{};
    pw_stream_events streamEvents{};
    pw_registry_events registryEvents{};

    // PipeWire thread only.
    QSize streamSize;
    ScreenCastPixelFormat format = ScreenCastPixelFormat::bgrx;
    QRect crop;
    bool formatKnown = false;
    bool displayKnown = false;   // the crop is set; until then only the whole picture is taken
    bool wholePictureSent = false;
    std::deque<QImage> whole;    // the newest whole pictures until then (`mutex`)
    // The newest of them at full size: the first frame once the display is known, since a
    // screen that does not change sends no new buffer (`mutex`).
    QImage newestWhole;

    // The newest picture, shared with the tick thread (`mutex`).
    QImage picture;                  // the crop, Format_RGB32
    QPoint pictureOrigin;            // the crop's top-left in stream pixels
    std::optional<CursorImage> cursor;  // stream pixels; image null while the pointer is hidden
    uint64_t generation = 0;
    std::optional<MediaDeviceError> ended;

    std::mutex filterMutex;
    std::optional<AreaFrameFilter> pendingFilter;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<ScreenFrame> queue;
    bool stopping = false;
    bool started = false;
    FrameHandler onFrame;
    EndHandler onEnd;
    NoticeHandler onNotice;
    bool exclusionNoticeGiven = false;
    std::thread tickThread, deliveryThread;
    std::atomic<uint64_t> delivered{0}, dropped{0};

    std::expected<void, MediaDeviceError> connect();
    void disconnect();
    void tickLoop();
    void deliveryLoop();
    void end(MediaDeviceError error);

    void paramChanged(uint32_t id, const spa_pod* param);
    void process();
    // `part` (stream pixels, inside the frame) of the buffer's picture; null when unreadable.
    QImage bufferPicture(const spa_buffer& buffer, const QRect& part) const;
    void stateChanged(pw_stream_state old, pw_stream_state state, const char* error);
};

void PipeWireFrameStream::Private::end(MediaDeviceError error)
{
    {
        std::lock_guard lock(mutex);
        if (ended || stopping)
            return;
        ended = std::move(error);
    }
    wake.notify_all();
}

std::expected<void, MediaDeviceError> PipeWireFrameStream::Private::connect()
{
    if (!pipeWireLibrary())
        return std::unexpected(castStreamError(u"PipeWire is not installed (libpipewire-0.3.so.0)"_s));
    loop = pipewire().pw_thread_loop_new("dz-screencast", nullptr);
    if (!loop)
        return std::unexpected(castStreamError(u"PipeWire's thread loop could not be made"_s));
    context = pipewire().pw_context_new(pipewire().pw_thread_loop_get_loop(loop), nullptr, 0);
    if (!context)
        return std::unexpected(castStreamError(u"PipeWire's context could not be made"_s));
    if (pipewire().pw_thread_loop_start(loop) < 0)
        return std::unexpected(castStreamError(u"PipeWire's thread loop could not be started"_s));

    pipewire().pw_thread_loop_lock(loop);
    struct Unlock {
        pw_thread_loop* loop;
        ~Unlock() { pipewire().pw_thread_loop_unlock(loop); }
    } unlock{loop};

    const int fd = fcntl(source.pipeWireFd, F_DUPFD_CLOEXEC, 3);
    if (fd < 0)
        return std::unexpected(castStreamError(u"The screen sharing portal's PipeWire connection is not open"_s));
    core = pipewire().pw_context_connect_fd(context, fd, nullptr, 0); // owns the copy from here on
    if (!core)
        return std::unexpected(castStreamError(u"PipeWire refused the screen sharing connection"_s));
    coreEvents.version = PW_VERSION_CORE_EVENTS;
    coreEvents.error = [](void* data, uint32_t id, int, int res, const char* message) {
        if (id == PW_ID_CORE)
            static_cast<Private*>(data)->end(castStreamError(
                u"The PipeWire connection of the screen sharing broke (%1)"_s.arg(QString::fromUtf8(message ? message : spa_strerror(res)))));
    };
    pw_core_add_listener(core, &coreListener, &coreEvents, this);

    // The cast's node going away (its producer ended or killed) only pauses a linked stream; the
    // registry tells that the node is gone.
    registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
    if (!registry)
        return std::unexpected(castStreamError(u"PipeWire's registry could not be read"_s));
    registryEvents.version = PW_VERSION_REGISTRY_EVENTS;
    registryEvents.global_remove = [](void* data, uint32_t id) {
        auto* self = static_cast<Private*>(data);
        if (id == self->source.nodeId)
            self->end({MediaDeviceError::Domain::screenCast, int(ScreenCastEnd::stopped), u"The screen sharing stream's source is gone"_s});
    };
    pw_registry_add_listener(registry, &registryListener, &registryEvents, this);

    pw_properties* props
        = pipewire().pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr);
    stream = pipewire().pw_stream_new(core, "Dezavovuru screen recording", props);
    if (!stream)
        return std::unexpected(castStreamError(u"PipeWire's stream could not be made"_s));
    streamEvents.version = PW_VERSION_STREAM_EVENTS;
    streamEvents.state_changed = [](void* data, pw_stream_state old, pw_stream_state state, const char* error) {
        static_cast<Private*>(data)->stateChanged(old, state, error);
    };
    streamEvents.param_changed = [](void* data, uint32_t id, const spa_pod* param) { static_cast<Private*>(data)->paramChanged(id, param); };
    streamEvents.process = [](void* data) { static_cast<Private*>(data)->process(); };
    pipewire().pw_stream_add_listener(stream, &streamListener, &streamEvents, this);

    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    spa_rectangle defaultSize{uint32_t(std::max(1, source.displayPixels.width())), uint32_t(std::max(1, source.displayPixels.height()))};
    spa_rectangle minSize{1, 1}, maxSize{16384, 16384};
    spa_fraction defaultRate{uint32_t(std::max(1, config.framesPerSecond)), 1}, minRate{0, 1}, maxRate{1000, 1};
    const spa_pod* params[1];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBx,
                               SPA_VIDEO_FORMAT_RGBA),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defaultSize, &minSize, &maxSize), SPA_FORMAT_VIDEO_framerate,
        SPA_POD_CHOICE_RANGE_Fraction(&defaultRate, &minRate, &maxRate)));
    const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS);
    if (const int rc = pipewire().pw_stream_connect(stream, PW_DIRECTION_INPUT, source.nodeId, flags, params, 1); rc < 0)
        return std::unexpected(castStreamError(u"PipeWire could not link the screen sharing stream (%1)"_s.arg(QString::fromUtf8(spa_strerror(rc)))));
    return {};
}

void PipeWireFrameStream::Private::disconnect()
{
    if (loop) {
        pipewire().pw_thread_loop_lock(loop);
        if (stream) {
            spa_hook_remove(&streamListener);
            pipewire().pw_stream_destroy(stream);
            stream = nullptr;
        }
        if (registry) {
            spa_hook_remove(&registryListener);
            pipewire().pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
            registry = nullptr;
        }
        if (core) {
            spa_hook_remove(&coreListener);
            pipewire().pw_core_disconnect(core);
            core = nullptr;
        }
        pipewire().pw_thread_loop_unlock(loop);
        pipewire().pw_thread_loop_stop(loop);
    }
    if (context) {
        pipewire().pw_context_destroy(context);
        context = nullptr;
    }
    if (loop) {
        pipewire().pw_thread_loop_destroy(loop);
        loop = nullptr;
    }
}

void PipeWireFrameStream::Private::stateChanged(pw_stream_state old, pw_stream_state state, const char* error)
{
    if (state == PW_STREAM_STATE_ERROR)
        end(castStreamError(u"The screen sharing stream failed (%1)"_s.arg(QString::fromUtf8(error ? error : "no reason given"))));
    else if (state == PW_STREAM_STATE_UNCONNECTED && old != PW_STREAM_STATE_UNCONNECTED)
        // The desktop took its node away: it ended the sharing.
        end({MediaDeviceError::Domain::screenCast, int(ScreenCastEnd::stopped), u"The screen sharing stream ended"_s});
}

void PipeWireFrameStream::Private::paramChanged(uint32_t id, const spa_pod* param)
{
    if (!param || id != SPA_PARAM_Format)
        return;
    uint32_t mediaType = 0, mediaSubtype = 0;
    if (spa_format_parse(param, &mediaType, &mediaSubtype) < 0 || mediaType != SPA_MEDIA_TYPE_video || mediaSubtype != SPA_MEDIA_SUBTYPE_raw)
        return;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0)
        return;
    const std::optional<ScreenCastPixelFormat> pixels = castPixelFormat(info.format);
    if (!pixels) {
        end(castStreamError(u"The screen sharing stream offers no pixel format this program reads"_s));
        return;
    }
    format = *pixels;
    streamSize = QSize(int(info.size.width), int(info.size.height));
    displayKnown = !source.displayPixels.isEmpty();
    if (displayKnown) {
        crop = screenCastCropFor(config.sourcePixels, source.displayPixels, streamSize);
        if (crop.isEmpty()) {
            formatKnown = false;
            end(castStreamError(u"The shared screen does not hold the recorded area"_s));
            return;
        }
    }
    formatKnown = !streamSize.isEmpty();

    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod* params[3];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(&builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
                                                                       SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
                                                                       SPA_PARAM_META_size, SPA_POD_Int(int(sizeof(spa_meta_header)))));
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor), SPA_PARAM_META_size,
        SPA_POD_CHOICE_RANGE_Int(int(castCursorMetaSize(64, 64)), int(castCursorMetaSize(1, 1)),
                                 int(castCursorMetaSize(kCastCursorSide, kCastCursorSide)))));
    pipewire().pw_stream_update_params(stream, params, source.drawCursorMetadata ? 3 : 2);
}

QImage PipeWireFrameStream::Private::bufferPicture(const spa_buffer& buffer, const QRect& part) const
{
    const spa_data& data = buffer.datas[0];
    const spa_chunk* chunk = data.chunk;
    if (!data.data || !chunk || chunk->size == 0 || (chunk->flags & SPA_CHUNK_FLAG_CORRUPTED))
        return {};
    const int stride = chunk->stride > 0 ? chunk->stride : streamSize.width() * 4;
    const size_t offset = chunk->offset % std::max<uint32_t>(1, data.maxsize);
    const size_t needed = size_t(stride) * size_t(streamSize.height() - 1) + size_t(streamSize.width()) * 4;
    if (stride < streamSize.width() * 4 || offset + needed > data.maxsize)
        return {};
    return screenCastImage(static_cast<const uchar*>(data.data) + offset, stride, format, part);
}

void PipeWireFrameStream::Private::process()
{
    // The newest buffer only; older ones go straight back.
    pw_buffer* newest = nullptr;
    while (pw_buffer* next = pipewire().pw_stream_dequeue_buffer(stream)) {
        if (newest)
            pipewire().pw_stream_queue_buffer(stream, newest);
        newest = next;
    }
    if (!newest)
        return;
    spa_buffer* buffer = newest->buffer;
    QImage image;
    if (formatKnown && !displayKnown) {
        // The whole output, small, for the caller to tell which display it is; nothing else yet.
        QImage picture = buffer->n_datas > 0 ? bufferPicture(*buffer, QRect(QPoint(0, 0), streamSize)) : QImage();
        pipewire().pw_stream_queue_buffer(stream, newest);
        if (picture.isNull())
            return;
        QImage full = picture;
        if (picture.width() > 160)
            picture = picture.scaledToWidth(160, Qt::SmoothTransformation);
        {
            std::lock_guard lock(mutex);
            newestWhole = std::move(full);
            whole.push_back(std::move(picture));
            // About a second and a half: the screen may change while the displays are pictured.
            while (whole.size() > 45)
                whole.pop_front();
        }
        if (!std::exchange(wholePictureSent, true) && source.onWholePicture)
            source.onWholePicture();
        return;
    }
    if (formatKnown && buffer->n_datas > 0)
        image = bufferPicture(*buffer, crop);
    std::optional<CursorImage> pointer;
    if (source.drawCursorMetadata) {
        auto* meta = static_cast<spa_meta_cursor*>(spa_buffer_find_meta_data(buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
        if (meta && spa_meta_cursor_is_valid(meta)) {
            CursorImage read;
            {
                std::lock_guard lock(mutex);
                if (cursor)
                    read = *cursor;
            }
            read.position = QPoint(meta->position.x, meta->position.y);
            if (meta->bitmap_offset >= sizeof(spa_meta_cursor)) {
                const auto* bitmap = SPA_PTROFF(meta, meta->bitmap_offset, const spa_meta_bitmap);
                if (bitmap->format != 0) {
                    read.hotSpot = QPoint(meta->hotspot.x, meta->hotspot.y);
                    read.image = bitmap->offset >= sizeof(spa_meta_bitmap)
                                     ? castCursorBitmap(*bitmap, SPA_PTROFF(bitmap, bitmap->offset, const uchar))
                                     : QImage();
                }
            }
            pointer = std::move(read);
        }
    }
    pipewire().pw_stream_queue_buffer(stream, newest);
    if (image.isNull() && !pointer)
        return;
    {
        std::lock_guard lock(mutex);
        if (!image.isNull()) {
            picture = std::move(image);
            pictureOrigin = crop.topLeft();
        }
        if (pointer)
            cursor = std::move(pointer);
        ++generation;
    }
}

void PipeWireFrameStream::Private::tickLoop()
{
    using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC
    const auto period = std::chrono::nanoseconds(1'000'000'000LL / std::max(1, config.framesPerSecond));
    auto next = Clock::now();
    uint64_t shownGeneration = 0;
    QImage shown;
    for (;;) {
        if (std::optional<AreaFrameFilter> filter = [&] {
                std::lock_guard lock(filterMutex);
                return std::exchange(pendingFilter, std::nullopt);
            }()) {
            if (filter->excludesAnything() && !exclusionNoticeGiven) {
                exclusionNoticeGiven = true;
                if (onNotice)
                    onNotice(AreaFrameStreamNotice::exclusionsUnavailable);
            }
        }
        QImage latest;
        QPoint origin;
        std::optional<CursorImage> pointer;
        std::optional<MediaDeviceError> endedWith;
        bool changed = false;
        {
            std::lock_guard lock(mutex);
            endedWith = ended;
            if (!endedWith && generation != shownGeneration) {
                changed = true;
                shownGeneration = generation;
                latest = picture;
                origin = pictureOrigin;
                pointer = cursor;
            }
        }
        if (endedWith) {
            if (onEnd)
                onEnd(*endedWith);
            return;
        }
        const int64_t stamp = MediaClock::nowNanoseconds();
        if (changed && !latest.isNull()) {
            if (config.showCursor && pointer && !pointer->image.isNull())
                compositeCursor(latest, origin, *pointer);
            shown = latest.size() == config.outputSize ? latest
                                                       : latest.scaled(config.outputSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (!shown.isNull()) {
            bool queued = false;
            {
                std::lock_guard lock(mutex);
                if (int(queue.size()) < std::max(1, config.queueDepth)) {
                    queue.push_back(ScreenFrame{shown, stamp});
                    queued = true;
                }
            }
            if (queued)
                wake.notify_all();
            else
                dropped.fetch_add(1);
        }
        // The next tick on the grid of the first; ticks already missed are skipped, not caught up.
        next += period;
        const auto now = Clock::now();
        if (next <= now)
            next += ((now - next) / period + 1) * period;
        std::unique_lock lock(mutex);
        if (wake.wait_until(lock, next, [this] { return stopping || ended.has_value(); }) && stopping)
            return;
    }
}

void PipeWireFrameStream::Private::deliveryLoop()
{
    for (;;) {
        ScreenFrame frame;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping)
                return;
            frame = std::move(queue.front());
            queue.pop_front();
        }
        if (onFrame)
            onFrame(std::move(frame));
        delivered.fetch_add(1);
    }
}

PipeWireFrameStream::PipeWireFrameStream(Source source, AreaFrameStreamConfiguration configuration) : d(std::make_unique<Private>())
{
    d->source = source;
    d->config = std::move(configuration);
    // A copy of our own, so the portal's descriptor may be closed by its holder.
    d->ownFd = source.pipeWireFd >= 0 ? fcntl(source.pipeWireFd, F_DUPFD_CLOEXEC, 3) : -1;
    d->source.pipeWireFd = d->ownFd;
    d->pendingFilter = d->config.filter;
}

PipeWireFrameStream::~PipeWireFrameStream()
{
    stop();
    if (d->ownFd >= 0)
        ::close(d->ownFd);
}

std::expected<void, MediaDeviceError> PipeWireFrameStream::start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice)
{
    {
        std::lock_guard lock(d->mutex);
        if (d->started)
            return std::unexpected(castStreamError(u"the frame stream was already started"_s));
        if (d->stopping)
            return std::unexpected(castStreamError(u"the frame stream was stopped"_s));
        d->started = true;
        d->onFrame = std::move(onFrame);
        d->onEnd = std::move(onEnd);
        d->onNotice = std::move(onNotice);
    }
    if (d->ownFd < 0)
        return std::unexpected(castStreamError(u"The screen sharing portal's PipeWire connection is not open"_s));
    if (auto connected = d->connect(); !connected) {
        d->disconnect();
        return connected;
    }
    d->deliveryThread = std::thread([this] { d->deliveryLoop(); });
    d->tickThread = std::thread([this] { d->tickLoop(); });
    return {};
}

void PipeWireFrameStream::setDisplay(const QRect& displayPixels)
{
    if (!d->loop)
        return;
    // The PipeWire thread reads the crop only while it holds the loop.
    pipewire().pw_thread_loop_lock(d->loop);
    if (!d->displayKnown) {
        d->source.displayPixels = displayPixels;
        d->crop = screenCastCropFor(d->config.sourcePixels, displayPixels, d->streamSize);
        d->displayKnown = true;
        {
            std::lock_guard lock(d->mutex);
            d->whole.clear();
            if (!d->crop.isEmpty() && !d->newestWhole.isNull()) {
                d->picture = d->newestWhole.copy(d->crop);
                d->pictureOrigin = d->crop.topLeft();
                ++d->generation;
            }
            d->newestWhole = QImage();
        }
        if (d->crop.isEmpty()) {
            d->formatKnown = false;
            d->end(castStreamError(u"The shared screen does not hold the recorded area"_s));
        }
    }
    pipewire().pw_thread_loop_unlock(d->loop);
}

std::vector<QImage> PipeWireFrameStream::wholePictures() const
{
    std::lock_guard lock(d->mutex);
    return {d->whole.begin(), d->whole.end()};
}

void PipeWireFrameStream::setFilter(AreaFrameFilter filter)
{
    std::lock_guard lock(d->filterMutex);
    d->pendingFilter = std::move(filter);
}

void PipeWireFrameStream::stop()
{
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    if (d->tickThread.joinable())
        d->tickThread.join();
    if (d->deliveryThread.joinable())
        d->deliveryThread.join();
    d->disconnect();
    std::lock_guard lock(d->mutex);
    d->queue.clear();
}

AreaFrameStreamStatistics PipeWireFrameStream::statistics() const
{
    return {d->delivered.load(), d->dropped.load()};
}
