#include "Platform/Wayland/WaylandScreencopy.h"

#include "Platform/Wayland/WaylandOutputModes.h"

#include <QTransform>

#include <wayland-client.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two interfaces of wlr-screencopy-unstable-v1 (version 3), written out: Debian ships no header
// for them.
extern const wl_interface kScreencopyFrameInterface;
const wl_interface* kNoTypes[7] = {};
const wl_interface* kCaptureOutputTypes[] = {&kScreencopyFrameInterface, nullptr, &wl_output_interface};
const wl_interface* kCaptureRegionTypes[] = {&kScreencopyFrameInterface, nullptr, &wl_output_interface, nullptr, nullptr, nullptr, nullptr};
const wl_interface* kCopyTypes[] = {&wl_buffer_interface};

const wl_message kManagerRequests[] = {
    {"capture_output", "nio", kCaptureOutputTypes},
    {"capture_output_region", "nioiiii", kCaptureRegionTypes},
    {"destroy", "", kNoTypes},
};
const wl_interface kScreencopyManagerInterface = {"zwlr_screencopy_manager_v1", 3, 3, kManagerRequests, 0, nullptr};

const wl_message kFrameRequests[] = {
    {"copy", "o", kCopyTypes},
    {"destroy", "", kNoTypes},
    {"copy_with_damage", "2o", kCopyTypes},
};
const wl_message kFrameEvents[] = {
    {"buffer", "uuuu", kNoTypes}, {"flags", "u", kNoTypes},          {"ready", "uuu", kNoTypes},
    {"failed", "", kNoTypes},     {"damage", "2uuuu", kNoTypes},     {"linux_dmabuf", "3uuu", kNoTypes},
    {"buffer_done", "3", kNoTypes},
};
const wl_interface kScreencopyFrameInterface = {"zwlr_screencopy_frame_v1", 3, 3, kFrameRequests, 7, kFrameEvents};

constexpr uint32_t kCaptureOutput = 0;
constexpr uint32_t kManagerDestroy = 2;
constexpr uint32_t kFrameCopy = 0;
constexpr uint32_t kFrameDestroy = 1;
constexpr uint32_t kFlagYInvert = 1;

struct ScreencopyFrame {
    const WaylandBoundOutput* output = nullptr;
    wl_proxy* proxy = nullptr;
    wl_display* display = nullptr;
    wl_shm* shm = nullptr;
    // The shared-memory buffer the compositor offered.
    std::optional<uint32_t> format;
    int width = 0;
    int height = 0;
    int stride = 0;
    bool yInverted = false;
    wl_buffer* buffer = nullptr;
    void* pixels = MAP_FAILED;
    size_t bytes = 0;
    bool copyAsked = false;
    bool ready = false;
    bool failed = false;
    QString failure;

    ~ScreencopyFrame()
    {
        if (buffer)
            wl_buffer_destroy(buffer);
        if (pixels != MAP_FAILED)
            munmap(pixels, bytes);
        if (proxy) {
            wl_proxy_marshal_flags(proxy, kFrameDestroy, nullptr, wl_proxy_get_version(proxy), WL_MARSHAL_FLAG_DESTROY);
        }
    }

    bool done() const { return ready || failed; }

    void fail(QString why)
    {
        failed = true;
        failure = std::move(why);
    }

    // A buffer in shared memory of the offered shape, then the copy into it.
    void copy()
    {
        if (copyAsked || failed)
            return;
        copyAsked = true;
        if (!format || width <= 0 || height <= 0 || stride < width * 2) {
            fail(u"the compositor offered no shared-memory buffer"_s);
            return;
        }
        bytes = size_t(stride) * size_t(height);
        const int fd = memfd_create("dz-screencopy", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, off_t(bytes)) != 0) {
            if (fd >= 0)
                close(fd);
            fail(u"no shared memory for the picture: %1"_s.arg(QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (pixels == MAP_FAILED) {
            close(fd);
            fail(u"the picture's memory could not be mapped"_s);
            return;
        }
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(bytes));
        buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, *format);
        wl_shm_pool_destroy(pool);
        close(fd);
        wl_proxy_marshal_flags(proxy, kFrameCopy, nullptr, wl_proxy_get_version(proxy), 0, buffer);
    }
};

void frameBuffer(void* data, wl_proxy*, uint32_t format, uint32_t width, uint32_t height, uint32_t stride)
{
    auto* frame = static_cast<ScreencopyFrame*>(data);
    frame->format = format;
    frame->width = int(width);
    frame->height = int(height);
    frame->stride = int(stride);
    // Before version 3 the shared-memory buffer is the only one offered, and no "done" follows.
    if (wl_proxy_get_version(frame->proxy) < 3)
        frame->copy();
}

void frameFlags(void* data, wl_proxy*, uint32_t flags)
{
    static_cast<ScreencopyFrame*>(data)->yInverted = flags & kFlagYInvert;
}

void frameReady(void* data, wl_proxy*, uint32_t, uint32_t, uint32_t)
{
    static_cast<ScreencopyFrame*>(data)->ready = true;
}

void frameFailed(void* data, wl_proxy*)
{
    static_cast<ScreencopyFrame*>(data)->fail(u"the compositor could not copy the output"_s);
}

void frameDamage(void*, wl_proxy*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void frameDmabuf(void*, wl_proxy*, uint32_t, uint32_t, uint32_t) {}

void frameBufferDone(void* data, wl_proxy*)
{
    static_cast<ScreencopyFrame*>(data)->copy();
}

struct ScreencopyFrameListener {
    void (*buffer)(void*, wl_proxy*, uint32_t, uint32_t, uint32_t, uint32_t);
    void (*flags)(void*, wl_proxy*, uint32_t);
    void (*ready)(void*, wl_proxy*, uint32_t, uint32_t, uint32_t);
    void (*failed)(void*, wl_proxy*);
    void (*damage)(void*, wl_proxy*, uint32_t, uint32_t, uint32_t, uint32_t);
    void (*dmabuf)(void*, wl_proxy*, uint32_t, uint32_t, uint32_t);
    void (*bufferDone)(void*, wl_proxy*);
};
const ScreencopyFrameListener kFrameListener = {frameBuffer, frameFlags, frameReady, frameFailed, frameDamage, frameDmabuf, frameBufferDone};

struct ScreencopyConnection {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_shm* shm = nullptr;
    wl_proxy* manager = nullptr;
    std::vector<std::unique_ptr<WaylandBoundOutput>> outputs;

    ~ScreencopyConnection()
    {
        outputs.clear();
        if (manager)
            wl_proxy_marshal_flags(manager, kManagerDestroy, nullptr, wl_proxy_get_version(manager), WL_MARSHAL_FLAG_DESTROY);
        if (shm)
            wl_shm_destroy(shm);
        if (registry)
            wl_registry_destroy(registry);
        if (display)
            wl_display_disconnect(display);
    }
};

void registryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* connection = static_cast<ScreencopyConnection*>(data);
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        connection->outputs.push_back(bindWaylandOutput(registry, name, version));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0 && !connection->shm) {
        connection->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, kScreencopyManagerInterface.name) == 0 && !connection->manager) {
        connection->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kScreencopyManagerInterface, std::min<uint32_t>(version, 3)));
    }
}
void registryGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {registryGlobal, registryGlobalRemove};

// The globals and the outputs' first events.
std::expected<std::unique_ptr<ScreencopyConnection>, WaylandScreencopyError> connectForScreencopy()
{
    auto connection = std::make_unique<ScreencopyConnection>();
    connection->display = wl_display_connect(nullptr);
    if (!connection->display)
        return std::unexpected(WaylandScreencopyError{true, u"no Wayland compositor to connect to"_s});
    connection->registry = wl_display_get_registry(connection->display);
    wl_registry_add_listener(connection->registry, &kRegistryListener, connection.get());
    if (wl_display_roundtrip(connection->display) < 0 || wl_display_roundtrip(connection->display) < 0)
        return std::unexpected(WaylandScreencopyError{true, u"the compositor's connection broke"_s});
    if (!connection->manager || !connection->shm)
        return std::unexpected(WaylandScreencopyError{true, u"the compositor offers no wlr-screencopy"_s});
    return connection;
}

void unmapFramePixels(void* info)
{
    const auto* mapping = static_cast<std::pair<void*, size_t>*>(info);
    munmap(mapping->first, mapping->second);
    delete mapping;
}

// The frame's pixels as an image of our own, or none for a format we do not read. XRGB pixels
// are taken over as they are: the image keeps the shared memory mapped (the compositor writes no
// more once the copy is ready); others are converted.
QImage frameImage(ScreencopyFrame& frame)
{
    QImage::Format format = QImage::Format_Invalid;
    switch (*frame.format) {
    case WL_SHM_FORMAT_XRGB8888:
        format = QImage::Format_RGB32;
        break;
    case WL_SHM_FORMAT_ARGB8888:
        format = QImage::Format_ARGB32;
        break;
    case WL_SHM_FORMAT_XBGR8888:
    case WL_SHM_FORMAT_ABGR8888:
        format = QImage::Format_RGBX8888;
        break;
    case WL_SHM_FORMAT_XRGB2101010:
    case WL_SHM_FORMAT_ARGB2101010:
        format = QImage::Format_RGB30;
        break;
    case WL_SHM_FORMAT_XBGR2101010:
    case WL_SHM_FORMAT_ABGR2101010:
        format = QImage::Format_BGR30;
        break;
    case WL_SHM_FORMAT_RGB565:
        format = QImage::Format_RGB16;
        break;
    default:
        return {};
    }
    if (format == QImage::Format_RGB32) {
        auto* mapping = new std::pair<void*, size_t>(frame.pixels, frame.bytes);
        frame.pixels = MAP_FAILED;
        return QImage(static_cast<uchar*>(mapping->first), frame.width, frame.height, frame.stride, format, unmapFramePixels, mapping);
    }
    // A deep copy: the shared memory goes with the frame.
    if (format != QImage::Format_ARGB32)
        return QImage(static_cast<const uchar*>(frame.pixels), frame.width, frame.height, frame.stride, format).convertToFormat(QImage::Format_RGB32);
    // An output's alpha is not the picture's: opaque.
    QImage own = QImage(static_cast<const uchar*>(frame.pixels), frame.width, frame.height, frame.stride, QImage::Format_RGB32).copy();
    for (int y = 0; y < own.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(own.scanLine(y));
        for (int x = 0; x < own.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return own;
}

} // namespace

QImage waylandUprightPicture(const QImage& frame, int transform, bool yInverted)
{
    QImage picture = yInverted ? frame.mirrored(false, true) : frame;
    // The output shows its buffer turned counter-clockwise: a clockwise turn undoes it, then the
    // mirroring of the flipped transforms.
    if (const int quarters = transform & 3)
        picture = picture.transformed(QTransform().rotate(90.0 * quarters));
    if (transform >= 4)
        picture = picture.mirrored(true, false);
    return picture;
}

bool waylandScreencopyOffered()
{
    return connectForScreencopy().has_value();
}

std::expected<std::vector<WaylandOutputPicture>, WaylandScreencopyError> copyWaylandOutputs(std::chrono::milliseconds timeout)
{
    auto connected = connectForScreencopy();
    if (!connected)
        return std::unexpected(connected.error());
    ScreencopyConnection& connection = **connected;
    if (connection.outputs.empty())
        return std::unexpected(WaylandScreencopyError{false, u"the compositor has no output"_s});

    std::vector<std::unique_ptr<ScreencopyFrame>> frames;
    for (const auto& output : connection.outputs) {
        auto frame = std::make_unique<ScreencopyFrame>();
        frame->output = output.get();
        frame->display = connection.display;
        frame->shm = connection.shm;
        frame->proxy = wl_proxy_marshal_flags(connection.manager, kCaptureOutput, &kScreencopyFrameInterface,
                                              wl_proxy_get_version(connection.manager), 0, nullptr, 0, output->proxy);
        wl_proxy_add_listener(frame->proxy, reinterpret_cast<void (**)(void)>(const_cast<ScreencopyFrameListener*>(&kFrameListener)), frame.get());
        frames.push_back(std::move(frame));
    }

    // Events until every frame is copied or has failed, within the time given.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const auto allDone = [&] { return std::ranges::all_of(frames, [](const auto& f) { return f->done(); }); };
    wl_display* display = connection.display;
    while (!allDone()) {
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return std::unexpected(WaylandScreencopyError{false, u"the compositor's connection broke"_s});
        if (allDone()) {
            wl_display_cancel_read(display);
            break;
        }
        wl_display_flush(display);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            wl_display_cancel_read(display);
            return std::unexpected(WaylandScreencopyError{false, u"the compositor did not copy its outputs in time"_s});
        }
        pollfd fd{wl_display_get_fd(display), POLLIN, 0};
        const int polled = poll(&fd, 1, int(left.count()));
        if (polled <= 0) {
            wl_display_cancel_read(display);
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled < 0)
                return std::unexpected(WaylandScreencopyError{false, u"the compositor's connection broke"_s});
            continue;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return std::unexpected(WaylandScreencopyError{false, u"the compositor's connection broke"_s});
    }

    std::vector<WaylandOutputPicture> pictures;
    for (const auto& frame : frames) {
        if (frame->failed)
            return std::unexpected(WaylandScreencopyError{false, frame->failure});
        QImage image = frameImage(*frame);
        if (image.isNull())
            return std::unexpected(WaylandScreencopyError{true, u"the compositor offered pixels of format 0x%1, which are not read here"_s
                                                                    .arg(*frame->format, 0, 16)});
        const WaylandOutputMode& output = frame->output->mode;
        pictures.push_back({output.name, output.position, waylandUprightPicture(image, output.transform, frame->yInverted)});
    }
    return pictures;
}
