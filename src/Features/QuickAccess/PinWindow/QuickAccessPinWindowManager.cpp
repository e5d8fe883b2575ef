#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManager.h"

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowBase.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"
#include "Platform/ScreenTopology.h"
#include "Platform/X11/WindowOpacity.h"
#include "Services/FileAccess/SandboxFileAccessing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QScreen>

#include <cmath>

namespace QuickAccessPinWindowGeometry {

namespace {
double primaryHeight()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().height() : 0;
}
}  // namespace

QRectF visibleFrame(const QScreen& screen)
{
    return bottomLeft(QRectF(screen.availableGeometry()));
}

QRectF bottomLeft(const QRectF& desktopRect)
{
    return flippedRect(desktopRect, primaryHeight());
}

QRectF desktop(const QRectF& bottomLeftRect)
{
    return flippedRect(bottomLeftRect, primaryHeight());
}

}  // namespace QuickAccessPinWindowGeometry

namespace {

constexpr double kZoomSettleDistance = 0.001;
constexpr double kZoomEaseShare = 0.2;

QRect wholePoints(const QRectF& rect)
{
    return QRect(int(std::round(rect.x())), int(std::round(rect.y())), int(std::round(rect.width())),
                 int(std::round(rect.height())));
}

QuickAccessPinWindowSizing::Sizes sizesOn(const QImage& image, const QScreen* screen)
{
    const QSizeF visible = screen ? QSizeF(screen->availableGeometry().size()) : QSizeF();
    return QuickAccessPinWindowSizing::sizes(QSizeF(image.size()), visible);
}

}  // namespace

// --- Controller

QuickAccessPinWindowController::QuickAccessPinWindowController(const QuickAccessItem& item,
                                                               QuickAccessPinWindowDependencies& deps)
    : m_deps(deps)
    , m_id(item.id)
{
    const QImage image = loadImage(item, m_deps.fileAccess);
    QScreen* screen = m_deps.activeScreen ? m_deps.activeScreen() : nullptr;
    const auto sizes = sizesOn(image, screen);
    m_state = std::make_unique<QuickAccessPinWindowState>(item.id, item.url, image, item.thumbnail, sizes.base, sizes.max);
    const QRectF visible = screen ? QuickAccessPinWindowGeometry::visibleFrame(*screen) : QRectF();
    const QRectF frame = QuickAccessPinWindowSizing::centeredFrame(m_state->displaySize(), visible);
    m_window = m_deps.makeWindow(*m_state);
    m_window->setGeometry(wholePoints(QuickAccessPinWindowGeometry::desktop(frame)));

    const QPointer<QuickAccessPinWindowController> self(this);
    m_window->onEscapeRequested = [self] {
        if (self)
            self->handleUserClose();
    };
    m_window->onZoomStepRequested = [self](double delta) {
        if (self)
            self->handleZoomStep(delta);
    };
    m_window->onCloseRequested = [self] {
        if (self)
            self->handleUserClose();
    };
    m_window->onZoomSizeChanged = [self] {
        if (self)
            self->resizeForCurrentZoom(true);
    };
    m_window->onLockChanged = [self] {
        if (self)
            self->m_window->updateMousePassthrough();
    };

    m_zoomTimer.setInterval(zoomTickIntervalMs);
    m_zoomTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_zoomTimer, &QTimer::timeout, this, &QuickAccessPinWindowController::tickZoomAnimation);
}

QuickAccessPinWindowController::~QuickAccessPinWindowController() = default;

QScreen* QuickAccessPinWindowController::screen() const
{
    if (m_window->isVisible()) {
        if (QScreen* own = m_window->screen())
            return own;
    }
    return m_deps.activeScreen ? m_deps.activeScreen() : nullptr;
}

void QuickAccessPinWindowController::show()
{
    WindowOpacity::set(*m_window, 1.0);
    orderFront();
}

void QuickAccessPinWindowController::orderFront()
{
    if (m_window->isVisible())
        m_window->raise();
    else
        m_window->showPinned();
    m_window->updateMousePassthrough();
}

void QuickAccessPinWindowController::update(const QuickAccessItem& item, const std::optional<QImage>& imageOverride)
{
    stopZoomAnimationLoop();
    const QImage image = imageOverride ? *imageOverride : loadImage(item, m_deps.fileAccess);
    const auto sizes = sizesOn(image, screen());
    const QSizeF size = m_state->update(item.url, image, item.thumbnail, sizes.base, sizes.max);
    m_targetZoomFactor = m_state->zoomFactor();
    resize(size, false);
}

void QuickAccessPinWindowController::close()
{
    stopZoomAnimationLoop();
    m_window->close();
}

void QuickAccessPinWindowController::suspendMouseMonitors()
{
    m_window->suspendMouseMonitors();
}

void QuickAccessPinWindowController::resumeMouseMonitors()
{
    m_window->resumeMouseMonitors();
}

void QuickAccessPinWindowController::syncSizingForCurrentScreen()
{
    const auto sizes = sizesOn(m_state->image(), screen());
    m_state->updateSizing(sizes.base, sizes.max);
}

void QuickAccessPinWindowController::handleZoomStep(double delta)
{
    if (!m_zoomTimer.isActive()) {
        m_targetZoomFactor = m_state->zoomFactor();
        m_zoomCenter = QRectF(m_window->geometry()).center();
    }
    syncSizingForCurrentScreen();
    m_targetZoomFactor = m_state->clampedZoomFactor(m_targetZoomFactor + delta);
    startZoomAnimationLoop();
}

void QuickAccessPinWindowController::startZoomAnimationLoop()
{
    if (!m_zoomTimer.isActive())
        m_zoomTimer.start();
}

void QuickAccessPinWindowController::stopZoomAnimationLoop()
{
    m_zoomTimer.stop();
    m_zoomCenter.reset();
}

void QuickAccessPinWindowController::tickZoomAnimation()
{
    const double current = m_state->zoomFactor();
    if (std::abs(m_targetZoomFactor - current) < kZoomSettleDistance) {
        m_state->updateZoomFactor(m_targetZoomFactor);
        stopZoomAnimationLoop();
    } else {
        m_state->updateZoomFactor(current + (m_targetZoomFactor - current) * kZoomEaseShare);
    }
    resize(m_state->displaySize(), false);
}

void QuickAccessPinWindowController::resize(const QSizeF& size, bool animated)
{
    // Qt has no frame animation of its own for a window; the zoom's own steps animate it.
    Q_UNUSED(animated);
    const QPointF centre = m_zoomCenter.value_or(QRectF(m_window->geometry()).center());
    const QRectF requested(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    QRectF frame = requested;
    if (QScreen* s = screen()) {
        frame = QuickAccessPinWindowGeometry::desktop(QuickAccessPinWindowSizing::constrainedFrame(
            QuickAccessPinWindowGeometry::bottomLeft(requested), QuickAccessPinWindowGeometry::visibleFrame(*s)));
    }
    m_window->setGeometry(wholePoints(frame));
    m_window->updateMousePassthrough();
}

void QuickAccessPinWindowController::resizeForCurrentZoom(bool animated)
{
    stopZoomAnimationLoop();
    m_targetZoomFactor = m_state->zoomFactor();
    syncSizingForCurrentScreen();
    resize(m_state->displaySize(), animated);
}

void QuickAccessPinWindowController::handleUserClose()
{
    if (m_deps.setWindowOpen)
        m_deps.setWindowOpen(m_id, false);
    close();
    if (onUserClose)
        onUserClose(m_id);
}

QImage QuickAccessPinWindowController::loadImage(const QuickAccessItem& item, SandboxFileAccessing& fileAccess)
{
    ScopedAccess access = fileAccess.beginAccessingURL(item.url);
    QImageReader reader(item.url);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (access.didStartAccessing())
        access.stop();
    return image.isNull() ? item.thumbnail : image;
}

// --- Manager

QuickAccessPinWindowManager::QuickAccessPinWindowManager(QuickAccessPinWindowDependencies deps)
    : m_deps(std::move(deps))
{
    // The windows go while the application still exists.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this, alive = std::weak_ptr<bool>(m_alive)] {
            if (auto a = alive.lock(); a && *a)
                closeAll();
        });
    }
}

QuickAccessPinWindowManager::~QuickAccessPinWindowManager()
{
    *m_alive = false;
}

bool QuickAccessPinWindowManager::show(const QuickAccessItem& item, UserClose onUserClose)
{
    if (item.isVideo())
        return false;
    if (auto existing = m_controllers.value(item.id)) {
        existing->update(item, std::nullopt);
        existing->orderFront();
        return true;
    }
    auto controller = std::make_shared<QuickAccessPinWindowController>(item, m_deps);
    std::weak_ptr<bool> alive = m_alive;
    controller->onUserClose = [this, alive, onUserClose = std::move(onUserClose)](const QUuid& id) {
        // Keeps the controller until its own close has returned.
        std::shared_ptr<QuickAccessPinWindowController> keep;
        if (auto a = alive.lock(); a && *a)
            keep = m_controllers.take(id);
        if (onUserClose)
            onUserClose(id);
        if (keep)
            QTimer::singleShot(0, [keep = std::move(keep)] { });
    };
    m_controllers.insert(item.id, controller);
    controller->show();
    return true;
}

void QuickAccessPinWindowManager::update(const QuickAccessItem& item, const std::optional<QImage>& imageOverride)
{
    if (auto controller = m_controllers.value(item.id))
        controller->update(item, imageOverride);
}

void QuickAccessPinWindowManager::close(const QUuid& id)
{
    if (auto controller = m_controllers.take(id))
        controller->close();
}

void QuickAccessPinWindowManager::closeAll()
{
    for (const auto& controller : std::as_const(m_controllers))
        controller->close();
    m_controllers.clear();
}

void QuickAccessPinWindowManager::suspendAllMouseMonitors()
{
    for (const auto& controller : std::as_const(m_controllers))
        controller->suspendMouseMonitors();
}

void QuickAccessPinWindowManager::resumeAllMouseMonitors()
{
    for (const auto& controller : std::as_const(m_controllers))
        controller->resumeMouseMonitors();
}

QuickAccessPinWindowController* QuickAccessPinWindowManager::controller(const QUuid& id) const
{
    return m_controllers.value(id).get();
}
