#include "Platform/Media/V4l2CameraSource.h"

#include "Platform/Core/SharedLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <libudev.h>
#include <libv4l2.h>
#include <linux/videodev2.h>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCameras, "dezavovuru.cameras")

// One capture node and what the list says of it.
struct Node {
    CameraDevice device;
    QString path;     // the device node, links resolved
    int number = -1;  // N of "videoN"
};

CameraError errnoError(int error, const QString& what)
{
    return CameraError{cameraErrorKindForErrno(error), error, u"%1: %2"_s.arg(what, QString::fromLocal8Bit(std::strerror(error)))};
}

int nodeNumber(const QString& path)
{
    static const QRegularExpression pattern(u"^video(\\d+)$"_s);
    const QRegularExpressionMatch match = pattern.match(QFileInfo(path).fileName());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString sysfsText(const QString& folder, const QString& node, const QString& name)
{
    QFile file(folder + u'/' + QFileInfo(node).fileName() + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(256)).trimmed();
}

// libv4l2 (with libv4lconvert and libjpeg) is opened when a camera is first opened, not at start.
#define DZ_V4L2_FUNCTIONS(X) X(v4l2_open) X(v4l2_close) X(v4l2_ioctl) X(v4l2_mmap) X(v4l2_munmap)

struct V4l2Api {
    DZ_LIBRARY_FUNCTIONS(DZ_V4L2_FUNCTIONS)
};

// The process's, opened on the first call; null when the library or a function is missing.
const V4l2Api* v4l2()
{
    static const LazyLibrary<V4l2Api> library("libv4l2.so.0");
    return library.functions();
}

// libudev is opened when the first watcher of camera plugging starts its monitor.
#define DZ_UDEV_FUNCTIONS(X)                                                                                                               \
    X(udev_new)                                                                                                                            \
    X(udev_unref)                                                                                                                          \
    X(udev_monitor_new_from_netlink)                                                                                                       \
    X(udev_monitor_filter_add_match_subsystem_devtype)                                                                                     \
    X(udev_monitor_enable_receiving)                                                                                                       \
    X(udev_monitor_get_fd)                                                                                                                 \
    X(udev_monitor_receive_device)                                                                                                         \
    X(udev_monitor_unref)                                                                                                                  \
    X(udev_device_unref)

struct UdevApi {
    DZ_LIBRARY_FUNCTIONS(DZ_UDEV_FUNCTIONS)
};

// The process's, opened on the first call; null when the library or a function is missing.
const UdevApi* udevLibrary()
{
    static const LazyLibrary<UdevApi> library("libudev.so.1");
    return library.functions();
}

// Only once udevLibrary() gave the library (a monitor exists).
const UdevApi& udevApi()
{
    return *udevLibrary();
}

// On a node opened through libv4l2 (v4l2() is loaded then).
// Ends a thread that polls `wake` beside its own descriptor: signals the eventfd, joins the thread
// and closes the eventfd. False when no thread runs.
bool wakeAndJoin(std::thread& thread, int& wake)
{
    if (!thread.joinable())
        return false;
    const uint64_t one = 1;
    (void)!::write(wake, &one, sizeof one);
    thread.join();
    ::close(wake);
    wake = -1;
    return true;
}

int xioctl(int fd, unsigned long request, void* argument)
{
    int result;
    do
        result = v4l2()->v4l2_ioctl(fd, request, argument);
    while (result < 0 && errno == EINTR);
    return result;
}

// The capture capabilities of an open node; none when it is no V4L2 capture device.
std::optional<v4l2_capability> captureCapability(int fd)
{
    v4l2_capability capability{};
    if (::ioctl(fd, VIDIOC_QUERYCAP, &capability) < 0)
        return std::nullopt;
    const uint32_t caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps : capability.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING))
        return std::nullopt;
    return capability;
}

// The node at `path` as a camera, or none when it is none.
std::optional<Node> queryNode(const V4l2CameraPaths& paths, const QString& id, const QString& path)
{
    Node node{CameraDevice{id, {}}, path, nodeNumber(path)};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != EACCES && errno != EPERM)
            return std::nullopt;
        // Not ours to open: the kernel's name, and only the first node of a device (the others
        // carry metadata).
        const QString index = sysfsText(paths.sysfsFolder, path, u"index"_s);
        if (!index.isEmpty() && index != u"0")
            return std::nullopt;
        node.device.localizedName = sysfsText(paths.sysfsFolder, path, u"name"_s);
        if (node.device.localizedName.isEmpty())
            node.device.localizedName = QFileInfo(id).fileName();
        node.device.accessDenied = true;
        return node;
    }
    const std::optional<v4l2_capability> capability = captureCapability(fd);
    ::close(fd);
    if (!capability)
        return std::nullopt;
    const auto* card = reinterpret_cast<const char*>(capability->card);
    node.device.localizedName = QString::fromUtf8(card, qsizetype(strnlen(card, sizeof capability->card))).trimmed();
    if (node.device.localizedName.isEmpty())
        node.device.localizedName = QFileInfo(path).fileName();
    return node;
}

// Every camera: the stable links first (by name), then the nodes no link reaches (by number).
std::vector<Node> listNodes(const V4l2CameraPaths& paths)
{
    std::vector<Node> nodes;
    std::set<QString> seen;
    const QFileInfoList links = QDir(paths.byIdFolder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        const QString target = link.canonicalFilePath();
        if (target.isEmpty() || seen.contains(target))
            continue;
        seen.insert(target);
        if (std::optional<Node> node = queryNode(paths, link.absoluteFilePath(), target))
            nodes.push_back(std::move(*node));
    }
    std::vector<QFileInfo> loose;
    for (const QFileInfo& entry : QDir(paths.deviceFolder).entryInfoList({u"video*"_s}, QDir::Files | QDir::System))
        if (nodeNumber(entry.fileName()) >= 0 && !seen.contains(entry.canonicalFilePath()))
            loose.push_back(entry);
    std::ranges::sort(loose, {}, [](const QFileInfo& entry) { return nodeNumber(entry.fileName()); });
    for (const QFileInfo& entry : loose) {
        seen.insert(entry.canonicalFilePath());
        if (std::optional<Node> node = queryNode(paths, entry.absoluteFilePath(), entry.canonicalFilePath()))
            nodes.push_back(std::move(*node));
    }
    return nodes;
}

std::vector<CameraDevice> devicesOf(const std::vector<Node>& nodes)
{
    std::vector<CameraDevice> devices;
    devices.reserve(nodes.size());
    for (const Node& node : nodes)
        devices.push_back(node.device);
    return devices;
}

// One opened camera streaming through libv4l2's RGB24 conversion.
class V4l2CaptureStream final : public CameraCaptureStream {
public:
    V4l2CaptureStream(int fd, QSize size, int bytesPerLine) : m_fd(fd), m_size(size), m_bytesPerLine(bytesPerLine) {}
    ~V4l2CaptureStream() override
    {
        stop();
        v4l2()->v4l2_close(m_fd);
    }

    std::expected<void, CameraError> start(FrameHandler onFrame, EndHandler onEnd) override
    {
        stop();
        if (auto mapped = mapBuffers(); !mapped)
            return mapped;
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (xioctl(m_fd, VIDIOC_STREAMON, &type) < 0) {
            const CameraError error = errnoError(errno, u"VIDIOC_STREAMON"_s);
            unmapBuffers();
            return std::unexpected(error);
        }
        m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_wake < 0) {
            const CameraError error = errnoError(errno, u"eventfd"_s);
            streamOff();
            return std::unexpected(error);
        }
        m_running = true;
        m_thread = std::thread([this, onFrame = std::move(onFrame), onEnd = std::move(onEnd)] { run(onFrame, onEnd); });
        pthread_setname_np(m_thread.native_handle(), "dz-camera");
        return {};
    }

    void stop() override
    {
        if (!wakeAndJoin(m_thread, m_wake))
            return;
        m_running = false;
        streamOff();
    }

    bool isRunning() const override { return m_running; }
    QSize frameSize() const override { return m_size; }

private:
    struct Buffer {
        void* start = MAP_FAILED;
        size_t length = 0;
    };

    std::expected<void, CameraError> mapBuffers()
    {
        v4l2_requestbuffers request{};
        request.count = 4;
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        if (xioctl(m_fd, VIDIOC_REQBUFS, &request) < 0)
            return std::unexpected(errnoError(errno, u"VIDIOC_REQBUFS"_s));
        if (request.count < 2)
            return std::unexpected(CameraError{CameraError::Kind::unsupportedFormat, ENOMEM, u"Too few capture buffers"_s});
        for (uint32_t i = 0; i < request.count; ++i) {
            v4l2_buffer buffer{};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            buffer.index = i;
            if (xioctl(m_fd, VIDIOC_QUERYBUF, &buffer) < 0) {
                const CameraError error = errnoError(errno, u"VIDIOC_QUERYBUF"_s);
                unmapBuffers();
                return std::unexpected(error);
            }
            Buffer mapped {
                v4l2()->v4l2_mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, buffer.m.offset), buffer.length};
            if (mapped.start == MAP_FAILED) {
                const CameraError error = errnoError(errno, u"mmap"_s);
                unmapBuffers();
                return std::unexpected(error);
            }
            m_buffers.push_back(mapped);
            if (xioctl(m_fd, VIDIOC_QBUF, &buffer) < 0) {
                const CameraError error = errnoError(errno, u"VIDIOC_QBUF"_s);
                unmapBuffers();
                return std::unexpected(error);
            }
        }
        return {};
    }

    void unmapBuffers()
    {
        for (const Buffer& buffer : m_buffers)
            v4l2()->v4l2_munmap(buffer.start, buffer.length);
        m_buffers.clear();
        v4l2_requestbuffers release{};
        release.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        release.memory = V4L2_MEMORY_MMAP;
        xioctl(m_fd, VIDIOC_REQBUFS, &release);
    }

    void streamOff()
    {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        xioctl(m_fd, VIDIOC_STREAMOFF, &type);
        unmapBuffers();
    }

    void run(const FrameHandler& onFrame, const EndHandler& onEnd)
    {
        const auto end = [&](const CameraError& error) {
            m_running = false;
            if (onEnd)
                onEnd(error);
        };
        for (;;) {
            pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wake, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                end(errnoError(errno, u"poll"_s));
                return;
            }
            if (fds[1].revents)
                return;
            if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
                end(CameraError{CameraError::Kind::notFound, ENODEV, u"The camera went away"_s});
                return;
            }
            v4l2_buffer buffer{};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            if (xioctl(m_fd, VIDIOC_DQBUF, &buffer) < 0) {
                if (errno == EAGAIN)
                    continue;
                end(errnoError(errno, u"VIDIOC_DQBUF"_s));
                return;
            }
            QImage frame;
            if (buffer.index < m_buffers.size() && !(buffer.flags & V4L2_BUF_FLAG_ERROR)) {
                frame = QImage(m_size, QImage::Format_RGB888);
                const auto* source = static_cast<const uchar*>(m_buffers[buffer.index].start);
                const size_t rowBytes = size_t(m_size.width()) * 3;
                const size_t available = std::min<size_t>(buffer.bytesused ? buffer.bytesused : m_buffers[buffer.index].length,
                                                          m_buffers[buffer.index].length);
                for (int y = 0; y < m_size.height(); ++y) {
                    const size_t offset = size_t(y) * size_t(m_bytesPerLine);
                    if (offset + rowBytes > available) {
                        frame = QImage();
                        break;
                    }
                    std::memcpy(frame.scanLine(y), source + offset, rowBytes);
                }
            }
            if (xioctl(m_fd, VIDIOC_QBUF, &buffer) < 0) {
                end(errnoError(errno, u"VIDIOC_QBUF"_s));
                return;
            }
            if (!frame.isNull() && onFrame)
                onFrame(std::move(frame));
        }
    }

    const int m_fd;
    const QSize m_size;
    const int m_bytesPerLine;
    std::vector<Buffer> m_buffers;
    std::thread m_thread;
    int m_wake = -1;
    std::atomic<bool> m_running = false;
};

}  // namespace

// The device watches of one source and the udev monitor thread that serves them while any lives.
class V4l2CameraSource::Hub : public std::enable_shared_from_this<V4l2CameraSource::Hub> {
public:
    explicit Hub(V4l2CameraPaths paths) : m_paths(std::move(paths)) {}
    ~Hub() { stopMonitor(); }

    class Watch final : public CameraDeviceWatch {
    public:
        Watch(std::shared_ptr<Hub> hub, uint64_t id) : m_hub(std::move(hub)), m_id(id) {}
        ~Watch() override { m_hub->remove(m_id); }

    private:
        std::shared_ptr<Hub> m_hub;
        uint64_t m_id;
    };

    std::unique_ptr<CameraDeviceWatch> add(std::function<void(const CameraDeviceEvent&)> handler)
    {
        std::lock_guard life(m_lifeMutex);
        if (!m_thread.joinable() && !startMonitor()) {
            qCWarning(lcCameras) << "No udev monitor for cameras: plugging and unplugging go unnoticed";
            return nullptr;
        }
        std::lock_guard lock(m_handlersMutex);
        const uint64_t id = ++m_nextID;
        m_handlers.emplace(id, std::move(handler));
        return std::make_unique<Watch>(shared_from_this(), id);
    }

private:
    void remove(uint64_t id)
    {
        {
            std::lock_guard lock(m_handlersMutex);
            m_handlers.erase(id);
            if (!m_handlers.empty())
                return;
        }
        std::lock_guard life(m_lifeMutex);
        {
            std::lock_guard lock(m_handlersMutex);
            if (!m_handlers.empty())
                return;
        }
        stopMonitor();
    }

    bool startMonitor()
    {
        if (!udevLibrary())
            return false;
        m_udev = udevApi().udev_new();
        if (!m_udev)
            return false;
        m_monitor = udevApi().udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor || udevApi().udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "video4linux", nullptr) < 0
            || udevApi().udev_monitor_enable_receiving(m_monitor) < 0) {
            releaseUdev();
            return false;
        }
        m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_wake < 0) {
            releaseUdev();
            return false;
        }
        m_known = devicesOf(listNodes(m_paths));
        m_thread = std::thread([this] { run(); });
        pthread_setname_np(m_thread.native_handle(), "dz-camera-udev");
        return true;
    }

    void stopMonitor()
    {
        if (!wakeAndJoin(m_thread, m_wake))
            return;
        releaseUdev();
    }

    void releaseUdev()
    {
        if (m_monitor)
            udevApi().udev_monitor_unref(m_monitor);
        if (m_udev)
            udevApi().udev_unref(m_udev);
        m_monitor = nullptr;
        m_udev = nullptr;
    }

    void run()
    {
        const int monitorFd = udevApi().udev_monitor_get_fd(m_monitor);
        for (;;) {
            pollfd fds[2] = {{monitorFd, POLLIN, 0}, {m_wake, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents)
                return;
            bool changed = false;
            while (udev_device* device = udevApi().udev_monitor_receive_device(m_monitor)) {
                udevApi().udev_device_unref(device);
                changed = true;
            }
            if (!changed)
                continue;
            std::vector<CameraDevice> now = devicesOf(listNodes(m_paths));
            const std::vector<CameraDeviceEvent> events = changes(m_known, now);
            m_known = std::move(now);
            std::lock_guard lock(m_handlersMutex);
            for (const CameraDeviceEvent& event : events)
                for (const auto& [id, handler] : m_handlers)
                    handler(event);
        }
    }

    const V4l2CameraPaths m_paths;
    // Held while the monitor starts or stops; taken before m_handlersMutex.
    std::mutex m_lifeMutex;
    // Held while handlers run, so that a watch removed elsewhere is never called afterwards.
    std::mutex m_handlersMutex;
    std::map<uint64_t, std::function<void(const CameraDeviceEvent&)>> m_handlers;
    uint64_t m_nextID = 0;
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    int m_wake = -1;
    std::thread m_thread;
    std::vector<CameraDevice> m_known;  // the monitor thread's
};

V4l2CameraSource::V4l2CameraSource(V4l2CameraPaths paths) : m_paths(paths), m_hub(std::make_shared<Hub>(std::move(paths))) {}

V4l2CameraSource::~V4l2CameraSource() = default;

std::vector<CameraDevice> V4l2CameraSource::devices()
{
    return devicesOf(listNodes(m_paths));
}

std::optional<QString> V4l2CameraSource::defaultDeviceID()
{
    const std::vector<Node> nodes = listNodes(m_paths);
    const Node* lowest = nullptr;
    for (const Node& node : nodes)
        if (node.number >= 0 && (!lowest || node.number < lowest->number))
            lowest = &node;
    return lowest ? std::optional<QString>(lowest->device.uniqueID) : std::nullopt;
}

CameraAccess V4l2CameraSource::access()
{
    const std::vector<Node> nodes = listNodes(m_paths);
    const bool allDenied = !nodes.empty() && std::ranges::all_of(nodes, [](const Node& node) { return node.device.accessDenied; });
    return allDenied ? CameraAccess::denied : CameraAccess::authorized;
}

std::expected<std::unique_ptr<CameraCaptureStream>, CameraError> V4l2CameraSource::open(const QString& uniqueID, QSize preferredSize)
{
    // Only a listed camera is opened: a stored id never names an arbitrary file.
    const std::vector<Node> nodes = listNodes(m_paths);
    const auto node = std::ranges::find(nodes, uniqueID, [](const Node& n) { return n.device.uniqueID; });
    if (node == nodes.end())
        return std::unexpected(CameraError{CameraError::Kind::notFound, ENODEV, u"No camera %1"_s.arg(uniqueID)});
    if (node->device.accessDenied)
        return std::unexpected(errnoError(EACCES, node->path));
    const V4l2Api* api = v4l2();
    if (!api)
        return std::unexpected(
            CameraError {CameraError::Kind::failed, ENOSYS, u"libv4l2 could not be loaded: cameras are not available"_s});
    const int fd = api->v4l2_open(QFile::encodeName(node->path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::unexpected(errnoError(errno, node->path));
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = uint32_t(std::max(preferredSize.width(), 1));
    format.fmt.pix.height = uint32_t(std::max(preferredSize.height(), 1));
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    if (xioctl(fd, VIDIOC_S_FMT, &format) < 0) {
        const int error = errno;
        api->v4l2_close(fd);
        CameraError failure = errnoError(error, u"VIDIOC_S_FMT"_s);
        if (failure.kind == CameraError::Kind::failed)
            failure.kind = CameraError::Kind::unsupportedFormat;
        return std::unexpected(failure);
    }
    const QSize size(int(format.fmt.pix.width), int(format.fmt.pix.height));
    const int bytesPerLine = std::max(int(format.fmt.pix.bytesperline), size.width() * 3);
    if (format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24 || size.isEmpty()) {
        api->v4l2_close(fd);
        return std::unexpected(CameraError{CameraError::Kind::unsupportedFormat, EINVAL, u"The camera delivers no picture that converts to RGB"_s});
    }
    return std::make_unique<V4l2CaptureStream>(fd, size, bytesPerLine);
}

std::unique_ptr<CameraDeviceWatch> V4l2CameraSource::watchDevices(std::function<void(const CameraDeviceEvent& event)> handler)
{
    return m_hub->add(std::move(handler));
}

std::vector<CameraDeviceEvent> V4l2CameraSource::changes(const std::vector<CameraDevice>& before, const std::vector<CameraDevice>& after)
{
    const auto listed = [](const std::vector<CameraDevice>& list, const QString& id) {
        return std::ranges::any_of(list, [&](const CameraDevice& device) { return device.uniqueID == id; });
    };
    std::vector<CameraDeviceEvent> events;
    for (const CameraDevice& device : before)
        if (!listed(after, device.uniqueID))
            events.push_back({CameraDeviceEvent::Kind::disconnected, device});
    for (const CameraDevice& device : after)
        if (!listed(before, device.uniqueID))
            events.push_back({CameraDeviceEvent::Kind::connected, device});
    return events;
}
