#include "Platform/Wayland/WaylandScreenCapture.h"

#include "Platform/Wayland/PortalRequest.h"
#include "Platform/Wayland/PortalScreenshot.h"
#include "Platform/Core/SharedLibrary.h"
#include "Platform/Wayland/SwayIpc.h"
#include "Platform/Wayland/SwayWindowList.h"
#include "Platform/Wayland/WaylandOutputModes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcWaylandCapture, "dezavovuru.WaylandScreenCapture")

namespace {

constexpr auto kScreenshotInterface = "org.freedesktop.portal.Screenshot"_L1;
// How often a grab copies the screen at most when windows of ours keep showing during it.
constexpr int kCopiesForLateWindows = 3;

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

// Each output's pixel size: its mode's (turned with the output) where the compositor gives it, else
// its logical size times the device pixel ratio of Qt's screen of that name. GUI thread.
std::vector<QSize> outputPixelSizes(const std::vector<WaylandOutput>& outputs)
{
    const std::vector<WaylandOutputMode> modes = readWaylandOutputModes();
    std::vector<QSize> sizes;
    for (const WaylandOutput& output : outputs) {
        const auto mode = std::ranges::find_if(modes, [&](const WaylandOutputMode& m) {
            return m.name.isEmpty() ? m.position == output.logical.topLeft() : m.name == output.name;
        });
        if (mode != modes.end() && !mode->pixels.isEmpty() && waylandOutputScale(*mode, output.logical.size())) {
            sizes.push_back(mode->transform % 2 ? mode->pixels.transposed() : mode->pixels);
            continue;
        }
        double ratio = 1.0;
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen->name() == output.name)
                ratio = screen->devicePixelRatio();
        sizes.push_back(QSize(int(std::lround(output.logical.width() * ratio)), int(std::lround(output.logical.height() * ratio))));
    }
    return sizes;
}

QRect logicalUnion(const std::vector<WaylandOutput>& outputs)
{
    QRect united;
    for (const WaylandOutput& output : outputs)
        united |= output.logical;
    return united;
}

QSize pixelSizeAt(const std::vector<QSize>& sizes, size_t i, const WaylandOutput& output)
{
    return i < sizes.size() && !sizes[i].isEmpty() ? sizes[i] : output.logical.size();
}

// An output's pixels per logical unit, snapped to 1/120 where its pixels have its shape.
double outputScale(const WaylandOutput& output, QSize pixels)
{
    if (output.logical.isEmpty() || pixels.isEmpty())
        return 1.0;
    return waylandPictureScale(pixels, output.logical.size()).value_or(double(pixels.width()) / output.logical.width());
}

} // namespace

std::vector<MonitorGeometry> waylandMonitors(const std::vector<WaylandOutput>& outputs, const std::vector<QSize>& pixelSizes)
{
    double largest = 0;
    for (size_t i = 0; i < outputs.size(); ++i)
        largest = std::max(largest, outputScale(outputs[i], pixelSizeAt(pixelSizes, i, outputs[i])));
    if (!(largest > 0))
        largest = 1.0;
    const QPoint origin = logicalUnion(outputs).topLeft();
    std::vector<MonitorGeometry> monitors;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const WaylandOutput& output = outputs[i];
        const QPoint place = output.logical.topLeft() - origin;
        const QPoint corner(int(std::lround(place.x() * largest)), int(std::lround(place.y() * largest)));
        monitors.push_back({output.name, QRect(corner, pixelSizeAt(pixelSizes, i, output)), {}, output.primary});
    }
    return monitors;
}

std::vector<QSize> waylandUniformPixelSizes(const std::vector<WaylandOutput>& outputs, double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1.0;
    const QPoint origin = logicalUnion(outputs).topLeft();
    auto edge = [scale](int logical) { return int(std::lround(logical * scale)); };
    std::vector<QSize> sizes;
    for (const WaylandOutput& output : outputs) {
        const QRect r = output.logical.translated(-origin);
        sizes.push_back(QSize(edge(r.left() + r.width()) - edge(r.left()), edge(r.top() + r.height()) - edge(r.top())));
    }
    return sizes;
}

ScreenTopology waylandTopology(const std::vector<WaylandOutput>& outputs, const std::vector<QSize>& pixelSizes)
{
    const std::vector<MonitorGeometry> monitors = waylandMonitors(outputs, pixelSizes);
    // Ids and order as on X11; frames and scales then per output.
    ScreenTopology ordered = ScreenTopology::fromMonitors(monitors, 1.0);
    std::vector<DisplayInfo> displays = ordered.displays();
    const auto outputOf = [&](const DisplayInfo& d) {
        return size_t(std::ranges::find_if(monitors, [&](const MonitorGeometry& m) { return m.name == d.name && m.pixels == d.pixelGeometry; })
                      - monitors.begin());
    };
    if (displays.empty())
        return {};
    // A frame is its pixels over its scale (a logical size is rounded: 853 for 1280 pixels at
    // 1.5), at its logical place.
    const auto sizeInPoints = [](const DisplayInfo& d) { return QSizeF(d.pixelGeometry.size()) / d.scaleFactor; };
    const size_t main = outputOf(displays.front());
    displays.front().scaleFactor = outputScale(outputs[main], displays.front().pixelGeometry.size());
    const QPoint mainOrigin = outputs[main].logical.topLeft();
    const double mainHeight = sizeInPoints(displays.front()).height();
    for (DisplayInfo& d : displays) {
        const size_t i = outputOf(d);
        d.scaleFactor = outputScale(outputs[i], d.pixelGeometry.size());
        d.frame = flippedRect(QRectF(QPointF(outputs[i].logical.topLeft() - mainOrigin), sizeInPoints(d)), mainHeight);
        d.visibleFrame = d.frame;
        d.qtGeometry = outputs[i].logical;
    }
    return ScreenTopology(std::move(displays));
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

// pixman, opened when an output's picture is first scaled.
#define DZ_PIXMAN_FUNCTIONS(X)                                                                                                             \
    X(pixman_image_create_bits)                                                                                                            \
    X(pixman_image_unref)                                                                                                                  \
    X(pixman_f_transform_init_scale)                                                                                                       \
    X(pixman_f_transform_invert)                                                                                                           \
    X(pixman_transform_from_pixman_f_transform)                                                                                            \
    X(pixman_image_set_transform)                                                                                                          \
    X(pixman_image_set_filter)                                                                                                             \
    X(pixman_image_set_repeat)                                                                                                             \
    X(pixman_image_composite32)

struct PixmanApi {
    DZ_LIBRARY_FUNCTIONS(DZ_PIXMAN_FUNCTIONS)
};

const std::expected<PixmanApi, QString>& pixmanLibrary()
{
    static const LazyLibrary<PixmanApi> library("libpixman-1.so.0");
    return library.get();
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
    const auto& library = pixmanLibrary();
    if (!library) {
        // Without pixman the picture is still placed, scaled by Qt's own smooth filter.
        qCWarning(lcWaylandCapture) << "pixman could not be loaded, scaling with Qt:" << library.error();
        QPainter painter(&desktop);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(target, source);
        return;
    }
    const PixmanApi& pixman = *library;
    pixman_image_t* from = pixman.pixman_image_create_bits(PIXMAN_x8r8g8b8, source.width(), source.height(),
                                                           reinterpret_cast<uint32_t*>(const_cast<uchar*>(source.constBits())),
                                                           int(source.bytesPerLine()));
    pixman_image_t* to = pixman.pixman_image_create_bits(PIXMAN_x8r8g8b8, desktop.width(), desktop.height(),
                                                         reinterpret_cast<uint32_t*>(desktop.bits()), int(desktop.bytesPerLine()));
    if (from && to) {
        // Desktop pixels to the picture's: pixman takes the inverse of the placement.
        pixman_f_transform place;
        pixman.pixman_f_transform_init_scale(&place, double(target.width()) / source.width(), double(target.height()) / source.height());
        pixman_f_transform back;
        pixman_transform fixed;
        if (pixman.pixman_f_transform_invert(&back, &place) && pixman.pixman_transform_from_pixman_f_transform(&fixed, &back)) {
            pixman.pixman_image_set_transform(from, &fixed);
            pixman.pixman_image_set_filter(from, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman.pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);
            pixman.pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, inside.left() - target.left(), inside.top() - target.top(), 0, 0,
                                            inside.left(), inside.top(), inside.width(), inside.height());
        }
    }
    if (from)
        pixman.pixman_image_unref(from);
    if (to)
        pixman.pixman_image_unref(to);
}

} // namespace

std::vector<QSize> waylandPicturesSizes(const std::vector<WaylandOutput>& outputs, const std::vector<WaylandOutputPicture>& pictures,
                                        const std::vector<QSize>& known)
{
    std::vector<QSize> sizes;
    for (size_t i = 0; i < outputs.size(); ++i)
        sizes.push_back(i < known.size() ? known[i] : QSize());
    for (const WaylandOutputPicture& picture : pictures)
        if (const WaylandOutput* output = waylandOutputOf(outputs, picture); output && !picture.image.isNull())
            sizes[size_t(output - outputs.data())] = picture.image.size();
    return sizes;
}

QImage waylandDesktopPicture(const std::vector<WaylandOutput>& outputs, const std::vector<WaylandOutputPicture>& pictures,
                             const std::vector<QSize>& pixelSizes)
{
    const std::vector<MonitorGeometry> monitors = waylandMonitors(outputs, pixelSizes);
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

std::vector<WaylandOutputPicture> waylandPortalOutputPictures(const std::vector<WaylandOutput>& outputs, const QImage& picture, double scale)
{
    const std::vector<MonitorGeometry> drawn = waylandMonitors(outputs, waylandUniformPixelSizes(outputs, scale));
    std::vector<WaylandOutputPicture> pictures;
    for (size_t i = 0; i < outputs.size() && i < drawn.size(); ++i)
        pictures.push_back({outputs[i].name, outputs[i].logical.topLeft(), picture.copy(drawn[i].pixels)});
    return pictures;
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

namespace {

// Whether the options leave out every window of this process.
bool hidesAllOwnWindows(const GrabOptions& options)
{
    return options.hiddenProcess && *options.hiddenProcess == int32_t(QCoreApplication::applicationPid());
}

// Our top-level windows the options ask to leave out, hidden. GUI thread.
std::vector<QPointer<QWindow>> hideOwnWindows(const GrabOptions& options)
{
    const bool all = hidesAllOwnWindows(options);
    if (options.hiddenProcess && !all)
        qCWarning(lcWaylandCapture) << "not hiding the windows of process" << *options.hiddenProcess << "for a grab";
    std::vector<QPointer<QWindow>> hidden;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        const bool named = std::ranges::find(options.hiddenWindows, uint32_t(window->winId())) != options.hiddenWindows.end();
        if (all || named) {
            window->hide();
            hidden.emplace_back(window);
        }
    }
    return hidden;
}

// Whether the program hid the window's widget itself while the grab had the window down (a
// toast whose time ran out meanwhile): hidden under it, the widget is not marked hidden until the
// program hides it.
bool hiddenByTheProgram(const QWindow& window)
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == &window)
            return widget->isHidden();
    return false;
}

// Those the program did not hide meanwhile: one it did would otherwise stay on screen for good.
void showOwnWindows(const std::vector<QPointer<QWindow>>& hidden)
{
    for (const QPointer<QWindow>& window : hidden)
        if (window && !hiddenByTheProgram(*window))
            window->setVisible(true);
}

// How many top-level windows of this process sway's tree holds; none without an answer. Any thread.
std::optional<int> swayWindowsOfOurs(const QString& socket)
{
    const std::optional<QJsonObject> tree = SwayWindowList::treeAt(socket);
    if (!tree)
        return std::nullopt;
    const qint64 ours = QCoreApplication::applicationPid();
    return int(std::ranges::count_if(SwayWindowList::clientsOfTree(*tree),
                                     [ours](const QJsonObject& node) { return node.value(u"pid"_s).toInteger() == ours; }));
}

// Our top-level windows that show while a grab leaves all of ours out (a notice whose time came):
// hidden again on the next turn of the GUI thread's loop (a window that shows maps all the same),
// to be shown with the others once the grab is over. Lives on the GUI thread; `shows()` and
// `settled()` from any thread.
class LateOwnWindowsHider final : public QObject {
public:
    LateOwnWindowsHider()
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

    // How many windows showed since it was made.
    int shows() const { return m_shows.load(); }
    // Whether every one that showed is hidden again.
    bool settled() const { return m_pending.load() == 0; }
    // Those hidden again; GUI thread.
    std::vector<QPointer<QWindow>> takeHidden() { return std::move(m_hidden); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isTopLevel() || window->type() == Qt::Desktop)
            return false;
        ++m_pending;
        ++m_shows;
        QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(window)] {
            if (window && window->isVisible()) {
                window->hide();
                m_hidden.push_back(window);
            }
            --m_pending;
        });
        return false;
    }

private:
    std::atomic<int> m_shows = 0;
    std::atomic<int> m_pending = 0;
    std::vector<QPointer<QWindow>> m_hidden;
};

// Our windows unmapped around one grab, on the GUI thread whatever thread grabs: until the
// compositor has taken them down (on sway: until its tree holds no more of ours than are left
// shown; elsewhere for the options' repaint wait), so the next frame it draws, the one copied,
// is without them. Where all of ours are left out, those that show meanwhile are too: the grab
// takes them down and copies again.
class WaylandOwnWindowsHidden {
public:
    WaylandOwnWindowsHidden(const GrabOptions& options, const QString& swaySocket)
        : m_swaySocket(swaySocket), m_repaintWait(options.repaintWait)
    {
        if (options.hiddenWindows.empty() && !options.hiddenProcess)
            return;
        const QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        const bool all = hidesAllOwnWindows(options);
        const std::optional<int> before = swayWindowsOfOurs(swaySocket);
        m_onGuiThread = onGuiThread();
        if (m_onGuiThread) {
            m_hidden = hideOwnWindows(options);
            if (all)
                m_late = new LateOwnWindowsHider;
        } else {
            // The GUI thread may itself wait for this grab: ask it, and go on without hiding when
            // it does not answer.
            auto pending = std::make_shared<Pending>();
            QMetaObject::invokeMethod(const_cast<QCoreApplication*>(app), [pending, options, all] {
                std::lock_guard lock(pending->mutex);
                if (pending->abandoned)
                    return;
                pending->hidden = hideOwnWindows(options);
                if (all)
                    pending->late = new LateOwnWindowsHider;
                pending->done = true;
                pending->answered.notify_all();
            }, Qt::QueuedConnection);
            std::unique_lock lock(pending->mutex);
            if (!pending->answered.wait_for(lock, std::chrono::seconds(1), [&] { return pending->done; })) {
                pending->abandoned = true;
                qCWarning(lcWaylandCapture) << "Own windows stay in the grab: the GUI thread did not answer";
                return;
            }
            m_hidden = std::move(pending->hidden);
            m_late = pending->late;
        }
        if (before)
            m_left = std::max(0, *before - int(m_hidden.size()));
        if (!m_hidden.empty())
            waitUntilTakenDown();
    }

    ~WaylandOwnWindowsHidden()
    {
        if (m_hidden.empty() && !m_late)
            return;
        auto showAgain = [hidden = std::move(m_hidden), late = m_late]() mutable {
            if (late) {
                for (QPointer<QWindow>& window : late->takeHidden())
                    hidden.push_back(std::move(window));
                delete late;
            }
            showOwnWindows(hidden);
        };
        if (m_onGuiThread)
            showAgain();
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(showAgain), Qt::QueuedConnection);
    }

    WaylandOwnWindowsHidden(const WaylandOwnWindowsHidden&) = delete;
    WaylandOwnWindowsHidden& operator=(const WaylandOwnWindowsHidden&) = delete;

    // After a copy: whether windows of ours showed since the last look (so the copy may show
    // them); those are then hidden and taken down, for a copy without them.
    bool takeDownLateWindows()
    {
        if (!m_late || m_late->shows() == m_lateShowsSeen)
            return false;
        m_lateShowsSeen = m_late->shows();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!m_late->settled() && std::chrono::steady_clock::now() < deadline)
            pause(std::chrono::milliseconds(5));
        qCInfo(lcWaylandCapture) << "A window of ours showed during the grab: taken down and the screen copied again";
        waitUntilTakenDown();
        return true;
    }

private:
    struct Pending {
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
        bool abandoned = false;
        std::vector<QPointer<QWindow>> hidden;
        LateOwnWindowsHider* late = nullptr;
    };

    // Qt sends the unmapping when the GUI thread's loop turns: here, or on its own.
    void pause(std::chrono::milliseconds time) const
    {
        if (m_onGuiThread) {
            QEventLoop wait;
            QTimer::singleShot(time, &wait, &QEventLoop::quit);
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        } else {
            std::this_thread::sleep_for(time);
        }
    }

    void waitUntilTakenDown() const
    {
        if (!m_left) {
            pause(m_repaintWait);
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        for (;;) {
            pause(std::chrono::milliseconds(5));
            const std::optional<int> now = swayWindowsOfOurs(m_swaySocket);
            if (!now || *now <= *m_left)
                return;
            if (std::chrono::steady_clock::now() > deadline) {
                qCInfo(lcWaylandCapture) << "The compositor still shows" << *now - *m_left << "of our hidden windows";
                return;
            }
        }
    }

    QString m_swaySocket;
    std::chrono::milliseconds m_repaintWait;
    bool m_onGuiThread = false;
    std::vector<QPointer<QWindow>> m_hidden;
    // How many of ours sway's tree may hold once the hidden ones are down; none off sway.
    std::optional<int> m_left;
    LateOwnWindowsHider* m_late = nullptr;
    int m_lateShowsSeen = 0;
};

} // namespace

struct WaylandScreenCapture::State {
    Options options;
    std::mutex grabMutex;
    mutable std::mutex stateMutex;
    std::vector<WaylandOutput> outputs;
    std::vector<QSize> pixelSizes;  // of `outputs`: the last picture's, else their modes'
    QString swaySocket;  // where sway tells which of our windows it shows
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
    d->swaySocket = SwayIpc::sessionSocket();
    d->worker = new WaylandPortalWorker(options.bus, options.timeout);
    d->worker->moveToThread(&d->thread);
    QObject::connect(&d->thread, &QThread::finished, d->worker, &QObject::deleteLater);
    d->thread.setObjectName(u"dz-wayland-portal"_s);
    d->thread.start();
    if (onGuiThread()) {
        d->outputs = qtOutputs();
        d->pixelSizes = outputPixelSizes(d->outputs);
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
    double scale = 1.0;
    const ScreenTopology topology = waylandTopology(d->outputs, d->pixelSizes);
    for (const DisplayInfo& display : topology.displays())
        scale = std::max(scale, display.scaleFactor);
    return scale;
}

std::expected<ScreenTopology, ScreenGrabError> WaylandScreenCapture::currentTopology()
{
    if (onGuiThread()) {
        std::vector<WaylandOutput> outputs = qtOutputs();
        std::unique_lock lock(d->stateMutex);
        if (outputs != d->outputs) {
            // A new layout: its outputs' sizes afresh.
            lock.unlock();
            std::vector<QSize> sizes = outputPixelSizes(outputs);
            lock.lock();
            d->outputs = std::move(outputs);
            d->pixelSizes = std::move(sizes);
        }
    }
    std::lock_guard lock(d->stateMutex);
    if (d->outputs.empty())
        return std::unexpected(waylandGrabError(ScreenGrabErrorCode::displayUnavailable, u"Qt reports no screen"_s));
    return waylandTopology(d->outputs, d->pixelSizes);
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
    std::optional<std::vector<WaylandOutputPicture>> copied;
    std::optional<QString> copyFailure;
    std::optional<WaylandPortalWorker::Answer> portalPicture;
    {
        WaylandOwnWindowsHidden hidden(options, d->swaySocket);
        const auto copy = [&] {
            copied.reset();
            copyFailure.reset();
            portalPicture.reset();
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
            if (!copied && !copyFailure) {
                auto promise = std::make_shared<std::promise<WaylandPortalWorker::Answer>>();
                std::future<WaylandPortalWorker::Answer> answer = promise->get_future();
                QMetaObject::invokeMethod(d->worker, [worker = d->worker, promise] { worker->take(promise); }, Qt::QueuedConnection);
                // The request has its own time limit; this one only guards against a thread that stopped.
                if (answer.wait_for(d->options.timeout + std::chrono::seconds(5)) == std::future_status::ready)
                    portalPicture = answer.get();
            }
        };
        copy();
        // A window of ours that showed meanwhile may be in the copy: copied again without it.
        for (int copies = 1; copies < kCopiesForLateWindows && !copyFailure && hidden.takeDownLateWindows(); ++copies)
            copy();
    }
    if (copyFailure)
        return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed, *copyFailure));

    std::lock_guard lock(d->stateMutex);
    if (d->outputs.empty())
        return std::unexpected(waylandGrabError(ScreenGrabErrorCode::displayUnavailable, u"Qt reports no screen"_s));
    QImage picture;
    std::vector<QSize> sizes;
    if (copied) {
        // Each output at its own pixels.
        sizes = waylandPicturesSizes(d->outputs, *copied, d->pixelSizes);
        picture = waylandDesktopPicture(d->outputs, *copied, sizes);
        if (picture.isNull())
            return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed, u"the compositor's outputs are not the ones Qt reports"_s));
    } else {
        if (!portalPicture)
            return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed, u"the portal's thread did not answer"_s));
        if (!*portalPicture)
            return std::unexpected(portalPicture->error());
        const QImage& portal = **portalPicture;
        // The portal draws every output at one scale; each output is brought to its own pixels.
        const std::optional<double> scale = waylandPictureScale(portal.size(), logicalUnion(d->outputs).size());
        if (!scale)
            return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed,
                                                    u"the portal's %1x%2 picture does not have the desktop's shape"_s
                                                        .arg(portal.width())
                                                        .arg(portal.height())));
        const std::vector<QSize> drawn = waylandUniformPixelSizes(d->outputs, *scale);
        sizes = d->pixelSizes.size() == d->outputs.size() ? d->pixelSizes : drawn;
        if (sizes == drawn)
            picture = std::move(**portalPicture);
        else
            picture = waylandDesktopPicture(d->outputs, waylandPortalOutputPictures(d->outputs, portal, *scale), sizes);
        if (picture.isNull())
            return std::unexpected(waylandGrabError(ScreenGrabErrorCode::grabFailed, u"the portal's picture holds no output"_s));
    }
    d->pixelSizes = sizes;
    return std::pair{std::move(picture), waylandTopology(d->outputs, sizes)};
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
    return std::unexpected(waylandGrabError(ScreenGrabErrorCode::windowsNotOffered, u"the desktop portal captures no window alone"_s));
}
