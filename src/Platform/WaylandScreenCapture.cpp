#include "Platform/WaylandScreenCapture.h"

#include "Platform/PortalRequest.h"
#include "Platform/PortalScreenshot.h"
#include "Platform/WaylandOutputModes.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcWaylandCapture, "dezavovuru.WaylandScreenCapture")

namespace {

constexpr auto kScreenshotInterface = "org.freedesktop.portal.Screenshot"_L1;

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

ScreenGrabError waylandGrabError(ScreenGrabErrorCode code, QString detail)
{
    return ScreenGrabError{code, std::move(detail)};
}

// Qt's screens as outputs; GUI thread.
std::vector<WaylandOutput> qtOutputs()
{
    std::vector<WaylandOutput> outputs;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        outputs.push_back({screen->name(), screen->geometry(), screen == primary});
    return outputs;
}

// The largest output scale: from the outputs' modes and logical sizes where the compositor gives
// them (Qt's own ratio is whole on Wayland), else Qt's largest device pixel ratio.
double largestOutputScale(const std::vector<WaylandOutput>& outputs)
{
    double scale = 0;
    const std::vector<WaylandOutputMode> modes = readWaylandOutputModes();
    for (const WaylandOutput& output : outputs) {
        const auto mode = std::ranges::find_if(modes, [&](const WaylandOutputMode& m) {
            return m.name.isEmpty() ? m.position == output.logical.topLeft() : m.name == output.name;
        });
        if (mode == modes.end())
            continue;
        if (const auto exact = waylandOutputScale(*mode, output.logical.size()))
            scale = std::max(scale, *exact);
    }
    if (scale > 0)
        return scale;
    double ratio = 1.0;
    for (const QScreen* screen : QGuiApplication::screens())
        ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
}

QRect logicalUnion(const std::vector<WaylandOutput>& outputs)
{
    QRect united;
    for (const WaylandOutput& output : outputs)
        united |= output.logical;
    return united;
}

} // namespace

std::vector<MonitorGeometry> waylandMonitors(const std::vector<WaylandOutput>& outputs, double rootScale)
{
    if (!(rootScale > 0) || !std::isfinite(rootScale))
        rootScale = 1.0;
    const QPoint origin = logicalUnion(outputs).topLeft();
    auto edge = [rootScale](int logical) { return int(std::lround(logical * rootScale)); };
    std::vector<MonitorGeometry> monitors;
    for (const WaylandOutput& output : outputs) {
        const QRect r = output.logical.translated(-origin);
        const QRect pixels(QPoint(edge(r.left()), edge(r.top())), QPoint(edge(r.left() + r.width()) - 1, edge(r.top() + r.height()) - 1));
        monitors.push_back({output.name, pixels, {}, output.primary});
    }
    return monitors;
}

std::optional<double> waylandPictureScale(QSize pictureSize, QSize logicalUnion)
{
    if (pictureSize.isEmpty() || logicalUnion.isEmpty())
        return std::nullopt;
    const double across = double(pictureSize.width()) / logicalUnion.width();
    const double down = double(pictureSize.height()) / logicalUnion.height();
    const double snapped = std::round(across * 120.0) / 120.0;
    // Logical sizes are whole numbers, so an edge may be off by up to a pixel either way.
    const auto fits = [snapped](int picture, int logical) { return std::abs(picture - logical * snapped) <= snapped + 0.5; };
    if (!(snapped > 0) || !fits(pictureSize.width(), logicalUnion.width()) || !fits(pictureSize.height(), logicalUnion.height())
        || std::abs(across - down) > 0.02 * across)
        return std::nullopt;
    return snapped;
}

namespace {

// The output a picture is of: by name where both have one, else by logical position.
const WaylandOutput* waylandOutputOf(const std::vector<WaylandOutput>& outputs, const WaylandOutputPicture& picture)
{
    const auto named = std::ranges::find_if(outputs, [&](const WaylandOutput& o) { return !picture.name.isEmpty() && o.name == picture.name; });
    if (named != outputs.end())
        return &*named;
    const auto placed = std::ranges::find_if(outputs, [&](const WaylandOutput& o) { return o.logical.topLeft() == picture.position; });
    return placed != outputs.end() ? &*placed : nullptr;
}

// `picture` drawn over `target` of `desktop`, scaled bilinearly when the sizes differ (as grim
// scales outputs), its edge pixels repeated outward so the edges stay opaque.
void waylandPlacePicture(QImage& desktop, const QImage& picture, const QRect& target)
{
    const QRect inside = target & desktop.rect();
    if (inside.isEmpty())
        return;
    if (picture.size() == target.size() && picture.format() == QImage::Format_RGB32) {
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            std::memcpy(desktop.scanLine(y) + inside.left() * 4, picture.constScanLine(y - target.top()) + (inside.left() - target.left()) * 4,
                        size_t(inside.width()) * 4);
        return;
    }
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    pixman_image_t* from = pixman_image_create_bits(PIXMAN_x8r8g8b8, source.width(), source.height(),
                                                    reinterpret_cast<uint32_t*>(const_cast<uchar*>(source.constBits())), int(source.bytesPerLine()));
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_x8r8g8b8, desktop.width(), desktop.height(),
                                                  reinterpret_cast<uint32_t*>(desktop.bits()), int(desktop.bytesPerLine()));
    if (from && to) {
        // Desktop pixels to the picture's: pixman takes the inverse of the placement.
        pixman_f_transform place;
        pixman_f_transform_init_scale(&place, double(target.width()) / source.width(), double(target.height()) / source.height());
        pixman_f_transform back;
        pixman_transform fixed;
        if (pixman_f_transform_invert(&back, &place) && pixman_transform_from_pixman_f_transform(&fixed, &back)) {
            pixman_image_set_transform(from, &fixed);
            pixman_image_set_filter(from, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);
            pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, inside.left() - target.left(), inside.top() - target.top(), 0, 0,
                                     inside.left(), inside.top(), inside.width(), inside.height());
        }
    }
    if (from)
        pixman_image_unref(from);
    if (to)
        pixman_image_unref(to);
}

} // namespace

std::optional<double> waylandPicturesScale(const std::vector<WaylandOutput>& outputs, const std::vector<WaylandOutputPicture>& pictures)
{
    double scale = 0;
    for (const WaylandOutputPicture& picture : pictures)
        if (const WaylandOutput* output = waylandOutputOf(outputs, picture); output && !output->logical.isEmpty())
            scale = std::max(scale, double(picture.image.width()) / output->logical.width());
    if (!(scale > 0))
        return std::nullopt;
    return std::round(scale * 120.0) / 120.0;
}

QImage waylandDesktopPicture(const std::vector<WaylandOutput>& outputs, const std::vector<WaylandOutputPicture>& pictures, double rootScale)
{
    const std::vector<MonitorGeometry> monitors = waylandMonitors(outputs, rootScale);
    QRect bounds;
    for (const MonitorGeometry& monitor : monitors)
        bounds |= monitor.pixels;
    if (bounds.isEmpty())
        return {};
    // One output at its own pixels is the desktop: no copy.
    if (outputs.size() == 1 && pictures.size() == 1 && waylandOutputOf(outputs, pictures[0]) && pictures[0].image.size() == bounds.size()
        && pictures[0].image.format() == QImage::Format_RGB32)
        return pictures[0].image;
    QImage desktop(bounds.size(), QImage::Format_RGB32);
    desktop.fill(Qt::black);
    bool any = false;
    for (const WaylandOutputPicture& picture : pictures) {
        const WaylandOutput* output = waylandOutputOf(outputs, picture);
        if (!output || picture.image.isNull())
            continue;
        const QRect target = monitors[size_t(output - outputs.data())].pixels;
        waylandPlacePicture(desktop, picture.image, target);
        any = true;
    }
    return any ? desktop : QImage();
}

// The portal's thread: requests are made and answered there, and a grab waits for its answer.
class WaylandPortalWorker final : public QObject {
public:
    using Answer = std::expected<QImage, ScreenGrabError>;

    WaylandPortalWorker(QDBusConnection bus, std::chrono::milliseconds timeout) : m_bus(std::move(bus)), m_timeout(timeout) {}

    void take(std::shared_ptr<std::promise<Answer>> promise)
    {
        PortalScreenshot::take(
            m_bus, this,
            [promise](std::expected<PortalScreenshot::Result, PortalScreenshotError> picture) {
                if (picture) {
                    promise->set_value(std::move(picture->image));
                    return;
                }
                const PortalScreenshotError& error = picture.error();
                const bool noBus = error.kind == PortalScreenshotError::Kind::request && error.request.kind == PortalRequestError::Kind::noBus;
                promise->set_value(std::unexpected(
                    waylandGrabError(noBus ? ScreenGrabErrorCode::displayUnavailable : ScreenGrabErrorCode::grabFailed, error.description())));
            },
            m_timeout);
    }

    bool offersScreenshots()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(QString(PortalRequest::service), QString(PortalRequest::objectPath),
                                                          u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        get << QString(kScreenshotInterface) << u"version"_s;
        const QDBusReply<QDBusVariant> reply = m_bus.call(get, QDBus::Block, 5000);
        return reply.isValid() && reply.value().variant().toUInt() >= 1;
    }

private:
    QDBusConnection m_bus;
    std::chrono::milliseconds m_timeout;
};

struct WaylandScreenCapture::State {
    Options options;
    std::mutex grabMutex;
    mutable std::mutex stateMutex;
    ScreenTopology topology;
    std::vector<WaylandOutput> outputs;
    std::optional<double> pictureScale;  // of the last picture
    double outputScale = 1.0;  // the largest, before any picture
    QThread thread;
    WaylandPortalWorker* worker = nullptr;
    std::optional<bool> offers;
    std::optional<bool> screencopy;  // whether the compositor copies its outputs for us
    QString ownBus;  // the name of the connection made here, if any
};

WaylandScreenCapture::WaylandScreenCapture() : WaylandScreenCapture(Options{}) {}

WaylandScreenCapture::WaylandScreenCapture(Options options) : d(std::make_unique<State>())
{
    // A connection of our own: the process's session bus delivers nothing until the GUI thread's
    // loop has turned once, and a grab may come before that.
    if (!options.bus.isConnected()) {
        d->ownBus = u"dz-wayland-capture-%1"_s.arg(quintptr(this), 0, 16);
        options.bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, d->ownBus);
    }
    d->options = options;
    d->worker = new WaylandPortalWorker(options.bus, options.timeout);
    d->worker->moveToThread(&d->thread);
    QObject::connect(&d->thread, &QThread::finished, d->worker, &QObject::deleteLater);
    d->thread.setObjectName(u"dz-wayland-portal"_s);
    d->thread.start();
    if (onGuiThread()) {
        d->outputs = qtOutputs();
        d->outputScale = largestOutputScale(d->outputs);
    }
}

WaylandScreenCapture::~WaylandScreenCapture()
{
    d->thread.quit();
    d->thread.wait();
    if (!d->ownBus.isEmpty())
        QDBusConnection::disconnectFromBus(d->ownBus);
}

double WaylandScreenCapture::rootScale() const
{
    std::lock_guard lock(d->stateMutex);
    return d->pictureScale.value_or(d->outputScale);
}

std::expected<ScreenTopology, ScreenGrabError> WaylandScreenCapture::currentTopology()
{
    if (onGuiThread()) {
        std::vector<WaylandOutput> outputs = qtOutputs();
        std::unique_lock lock(d->stateMutex);
        if (outputs != d->outputs) {
            // A new layout is drawn at a scale of its own.
            lock.unlock();
            const double scale = largestOutputScale(outputs);
            lock.lock();
            d->pictureScale.reset();
            d->outputs = std::move(outputs);
            d->outputScale = scale;
        }
    }
    std::lock_guard lock(d->stateMutex);
    if (d->outputs.empty())
        return std::unexpected(waylandGrabError(ScreenGrabErrorCode::displayUnavailable, u"Qt reports no screen"_s));
    const double scale = d->pictureScale.value_or(d->outputScale);
    return ScreenTopology::fromMonitors(waylandMonitors(d->outputs, scale), scale);
}

bool WaylandScreenCapture::preflight()
{
    if (useScreencopy())
        return true;
    {
        std::lock_guard lock(d->stateMutex);
        if (d->offers)
            return *d->offers;
    }
    const bool offers = d->options.bus.isConnected() && d->worker->offersScreenshots();
    std::lock_guard lock(d->stateMutex);
    d->offers = offers;
    return offers;
}

std::expected<std::pair<QImage, ScreenTopology>, ScreenGrabError> WaylandScreenCapture::grabDesktop(const GrabOptions& options)
{
    std::lock_guard grabLock(d->grabMutex);
    // Our own windows go for the grab where Qt lets us touch them.
    std::vector<QWindow*> hidden;
    if (onGuiThread() && (!options.hiddenWindows.empty() || options.hiddenProcess)) {
        const bool all = options.hiddenProcess && *options.hiddenProcess == int32_t(QCoreApplication::applicationPid());
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible())
                continue;
            const bool named = std::ranges::find(options.hiddenWindows, uint32_t(window->winId())) != options.hiddenWindows.end();
            if (all || named) {
                window->hide();
                hidden.push_back(window);
            }
        }
        if (!hidden.empty()) {
            // Qt sends the unmapping when its loop waits; the compositor repaints meanwhile.
            QEventLoop wait;
            QTimer::singleShot(options.repaintWait, &wait, &QEventLoop::quit);
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        }
    } else if (!options.hiddenWindows.empty() || options.hiddenProcess) {
        qCDebug(lcWaylandCapture) << "Own windows stay in a grab made off the GUI thread";
    }
    std::optional<std::vector<WaylandOutputPicture>> copied;
    std::optional<QString> copyFailure;
    if (useScreencopy()) {
        auto pictures = copyWaylandOutputs(d->options.timeout);
        if (pictures) {
            copied = std::move(*pictures);
        } else if (pictures.error().unavailable) {
            qCInfo(lcWaylandCapture) << "No pictures from the compositor, the portal is asked:" << pictures.error().detail;
            std::lock_guard lock(d->stateMutex);
            d->screencopy = false;
        } else {
            copyFailure = pictures.error().detail;
        }
    }
    std::optional<WaylandPortalWorker::Answer> portalPicture;
    if (!copied && !copyFailure) {
        auto promise = std::make_shared<std::promise<WaylandPortalWorker::Answer>>();
        std::future<WaylandPortalWorker::Answer> answer = promise->get_future();
        QMetaObject::invokeMethod(d->worker, [worker = d->worker, promise] { worker->take(promise); }, Qt::QueuedConnection);
        // The request has its own time limit; this one only guards against a thread that stopped.
        if (answer.wait_for(d->options.timeout + std::chrono::seconds(5)) == std::future_status::ready)
            portalPicture = answer.get();
    }
    for (QWindow* window : hidden)
        window->show();
    if (copyFailure)
        return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed, *copyFailure));

    std::lock_guard lock(d->stateMutex);
    if (d->outputs.empty())
        return std::unexpected(waylandGrabError(ScreenGrabErrorCode::displayUnavailable, u"Qt reports no screen"_s));
    QImage picture;
    std::optional<double> scale;
    if (copied) {
        scale = waylandPicturesScale(d->outputs, *copied);
        if (scale)
            picture = waylandDesktopPicture(d->outputs, *copied, *scale);
        if (picture.isNull())
            return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed, u"the compositor's outputs are not the ones Qt reports"_s));
    } else {
        if (!portalPicture)
            return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed, u"the portal's thread did not answer"_s));
        if (!*portalPicture)
            return std::unexpected(portalPicture->error());
        picture = std::move(**portalPicture);
        scale = waylandPictureScale(picture.size(), logicalUnion(d->outputs).size());
        if (!scale)
            return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed,
                                                    u"the portal's %1x%2 picture does not have the desktop's shape"_s
                                                        .arg(picture.width())
                                                        .arg(picture.height())));
    }
    d->pictureScale = *scale;
    return std::pair{std::move(picture), ScreenTopology::fromMonitors(waylandMonitors(d->outputs, *scale), *scale)};
}

bool WaylandScreenCapture::useScreencopy()
{
    {
        std::lock_guard lock(d->stateMutex);
        if (!d->options.screencopy)
            return false;
        if (d->screencopy)
            return *d->screencopy;
    }
    const bool offered = waylandScreencopyOffered();
    std::lock_guard lock(d->stateMutex);
    d->screencopy = offered;
    return offered;
}

namespace {

// `area` of the picture (root pixels), black where the picture has none.
QImage waylandCut(const QImage& picture, const QRect& area)
{
    if (area == picture.rect())
        return picture;
    if (picture.rect().contains(area))
        return picture.copy(area);
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.drawImage(QPoint(0, 0), picture, area);
    return out;
}

} // namespace

std::expected<QImage, ScreenGrabError> WaylandScreenCapture::grabArea(const QRect& rootPixels, const GrabOptions& options)
{
    if (rootPixels.isEmpty())
        return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed, u"the area is empty"_s));
    auto desktop = grabDesktop(options);
    if (!desktop)
        return std::unexpected(desktop.error());
    return waylandCut(desktop->first, rootPixels);
}

std::expected<std::vector<DisplayImage>, ScreenGrabError> WaylandScreenCapture::grabDisplays(const std::vector<uint32_t>& displayIds,
                                                                                             const GrabOptions& options)
{
    // Unknown ids fail before the portal is asked.
    if (auto topology = currentTopology()) {
        for (const uint32_t id : displayIds)
            if (!topology->display(id))
                return std::unexpected(waylandGrabError(ScreenGrabErrorCode::displayNotFound, u"display %1"_s.arg(id)));
    } else {
        return std::unexpected(topology.error());
    }
    auto desktop = grabDesktop(options);
    if (!desktop)
        return std::unexpected(desktop.error());
    const auto& [picture, topology] = *desktop;
    std::vector<DisplayImage> out;
    std::vector<uint32_t> ids = displayIds;
    if (ids.empty())
        for (const DisplayInfo& display : topology.displays())
            ids.push_back(display.id);
    for (const uint32_t id : ids) {
        const DisplayInfo* display = topology.display(id);
        if (!display)
            return std::unexpected(waylandGrabError(ScreenGrabErrorCode::displayNotFound, u"display %1"_s.arg(id)));
        out.push_back({*display, waylandCut(picture, display->pixelGeometry)});
    }
    return out;
}

std::expected<QImage, ScreenGrabError> WaylandScreenCapture::grabWindow(uint32_t, const GrabOptions&)
{
    return std::unexpected(waylandGrabError(ScreenGrabErrorCode::notAvailable, u"the desktop portal captures no window alone"_s));
}
