#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"

#include "Platform/X11/OverlayWindowState.h"
#include "Platform/QtScreenTopology.h"
#include "Platform/ScreenIdentity.h"
#include "Platform/ScreenTopology.h"
#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionMagnifier.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Services/Capture/WindowCaptureTarget.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace {

constexpr Qt::WindowFlags kOverlayFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;

}  // namespace

AreaSelectionWindow::AreaSelectionWindow(QScreen* screen, bool pooled, AreaSelectionOverlayEnvironment environment)
    : QWidget(nullptr, kOverlayFlags | Qt::WindowDoesNotAcceptFocus)
    , m_targetScreen(screen)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Dezavovuru V selection"));

    const QRectF frame = screen ? screenFrame(*screen) : QRectF();
    m_overlayView = new AreaSelectionOverlayView(this, std::move(environment));
    m_overlayView->setGeometry(QRect(QPoint(0, 0), frame.size().toSize()));
    m_overlayView->setDelegate(this);
    m_overlayView->setMagnifier(std::make_unique<AreaSelectionMagnifier>());
    QPointer<AreaSelectionWindow> weakSelf(this);
    m_overlayView->keyEventHandler = [weakSelf](const AreaSelectionKeyEvent& event) {
        if (!weakSelf || !weakSelf->m_selectionDelegate)
            return false;
        return weakSelf->m_selectionDelegate->areaSelectionWindowDidReceiveKeyEvent(*weakSelf, event);
    };

    if (screen)
        setScreen(screen);
    setFrame(frame, false);
    winId();  // the native window exists from here on, so its state can be set before mapping
    if (QWindow* handle = windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*handle);

    if (!pooled)
        orderFrontRegardless();
}

AreaSelectionWindow::~AreaSelectionWindow() = default;

std::optional<uint32_t> AreaSelectionWindow::displayID() const
{
    if (!m_targetScreen)
        return std::nullopt;
    return displayID(*m_targetScreen);
}

std::optional<uint32_t> AreaSelectionWindow::displayID(const QScreen& screen)
{
    const QString name = stableScreenID(screen);
    if (name.isEmpty())
        return std::nullopt;
    return displayIdForName(name);
}

QRectF AreaSelectionWindow::screenFrame(const QScreen& screen)
{
    return bottomLeftFromQtGeometry(QRectF(screen.geometry()));
}

QRectF AreaSelectionWindow::bottomLeftFromQtGeometry(const QRectF& g)
{
    return qtScreenTopology().bottomLeftFromQt(g);
}

QRectF AreaSelectionWindow::qtGeometryFromBottomLeft(const QRectF& f)
{
    return qtScreenTopology().qtFromBottomLeft(f);
}

QRectF AreaSelectionWindow::frame() const
{
    return bottomLeftFromQtGeometry(QRectF(geometry()));
}

void AreaSelectionWindow::setFrame(const QRectF& frame, bool display)
{
    const QSize size = frame.size().toSize();
    setMinimumSize(size);
    setMaximumSize(size);
    setGeometry(qtGeometryFromBottomLeft(frame).toRect());
    m_overlayView->setGeometry(QRect(QPoint(0, 0), size));
    if (display)
        m_overlayView->update();
}

void AreaSelectionWindow::setReceivesKeyboardInput(bool receives)
{
    if (m_receivesKeyboardInput == receives)
        return;
    m_receivesKeyboardInput = receives;
    applyWindowState();
}

void AreaSelectionWindow::activateKeyboardInputIfNeeded()
{
    if (!m_receivesKeyboardInput)
        return;
    if (isVisible()) {
        raise();
        activateWindow();
    }
    m_overlayView->setFocus(Qt::OtherFocusReason);
}

void AreaSelectionWindow::updateSelectionMode(SelectionMode mode)
{
    m_overlayView->setSelectionMode(mode);
}

void AreaSelectionWindow::setLivePassthroughInputEnabled(bool enabled)
{
    m_livePassthroughInput = enabled;
    applyWindowState();
    m_overlayView->setMouseTracking(!enabled);
    m_overlayView->setLivePassthroughInput(enabled);
}

void AreaSelectionWindow::applyWindowState()
{
    Qt::WindowFlags flags = kOverlayFlags;
    if (!m_receivesKeyboardInput)
        flags |= Qt::WindowDoesNotAcceptFocus;
    if (m_livePassthroughInput)
        flags |= Qt::WindowTransparentForInput;
    if (windowFlags() == flags)
        return;
    // Changed in place: QWidget::setWindowFlags would recreate and hide the native window.
    overrideWindowFlags(flags);
    if (QWindow* handle = windowHandle())
        handle->setFlags(flags);
}

void AreaSelectionWindow::orderFrontRegardless()
{
    setAttribute(Qt::WA_ShowWithoutActivating, !m_receivesKeyboardInput);
    OverlayWindowState::showCovering(*this, m_targetScreen);
    raise();
}

void AreaSelectionWindow::orderOut()
{
    hide();
}

void AreaSelectionWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_drawnSinceShown = false;
    // The window manager may have dropped the state of an earlier mapping.
    if (QWindow* handle = windowHandle()) {
        OverlayWindowState::applyAllDesktopsAboveState(*handle);
        if (m_watchedHandle != handle) {
            m_watchedHandle = handle;
            handle->installEventFilter(this);
        }
        m_drawnSinceShown = handle->isExposed();
    }
}

void AreaSelectionWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_drawnSinceShown = false;
}

bool AreaSelectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedHandle && event->type() == QEvent::Expose && m_watchedHandle->isExposed() && isVisible())
        m_drawnSinceShown = true;
    return QWidget::eventFilter(watched, event);
}

bool AreaSelectionWindow::event(QEvent* event)
{
    // Never closed by the window manager or Alt+F4: the session decides when the overlay goes.
    // The program's own close (its quit closes every window first) goes through.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::WindowActivate)
        if (auto* d = m_selectionDelegate.get())
            d->areaSelectionWindowDidBecomeKey(*this);
    return QWidget::event(event);
}

QPointF AreaSelectionWindow::convertToScreenPoint(const QPointF& p) const
{
    const QPointF origin = frame().topLeft();  // QRectF's top-left is the minimum corner: bottom-left here
    return {p.x() + origin.x(), p.y() + origin.y()};
}

QRectF AreaSelectionWindow::convertToScreenCoordinates(const QRectF& r) const
{
    return {convertToScreenPoint(r.topLeft()), r.size()};
}

QPointF AreaSelectionWindow::convertFromScreenPoint(const QPointF& p) const
{
    const QPointF origin = frame().topLeft();
    return {p.x() - origin.x(), p.y() - origin.y()};
}

void AreaSelectionWindow::overlayViewDidSelectRect(AreaSelectionOverlayView&, const QRectF& viewRect)
{
    if (auto* d = m_selectionDelegate.get())
        d->areaSelectionWindowDidSelectRect(*this, convertToScreenCoordinates(viewRect));
}

void AreaSelectionWindow::overlayViewDidSelectWindow(AreaSelectionOverlayView&, const WindowCaptureTarget& target)
{
    if (auto* d = m_selectionDelegate.get())
        d->areaSelectionWindowDidSelectWindow(*this, target);
}

void AreaSelectionWindow::overlayViewDidCancel(AreaSelectionOverlayView&)
{
    if (auto* d = m_selectionDelegate.get())
        d->areaSelectionWindowDidCancel(*this);
}

void AreaSelectionWindow::overlayViewDidRequestDisplayActivation(AreaSelectionOverlayView&)
{
    if (auto* d = m_selectionDelegate.get())
        d->areaSelectionWindowDidRequestDisplayActivation(*this);
}

void AreaSelectionWindow::overlayViewDidRequestImmediateManualSelection(AreaSelectionOverlayView&)
{
    if (auto* d = m_selectionDelegate.get())
        d->areaSelectionWindowDidRequestImmediateManualSelection(*this);
}

void AreaSelectionWindow::overlayViewManualSelectionBeganAt(AreaSelectionOverlayView&, const QPointF& p)
{
    if (auto* d = m_selectionDelegate.get())
        d->areaSelectionWindowManualSelectionBeganAt(*this, convertToScreenPoint(p));
}

void AreaSelectionWindow::overlayViewManualSelectionChangedTo(AreaSelectionOverlayView&, const QPointF& p)
{
    if (auto* d = m_selectionDelegate.get())
        d->areaSelectionWindowManualSelectionChangedTo(*this, convertToScreenPoint(p));
}

void AreaSelectionWindow::overlayViewManualSelectionEndedAt(AreaSelectionOverlayView&, const QPointF& p)
{
    if (auto* d = m_selectionDelegate.get())
        d->areaSelectionWindowManualSelectionEndedAt(*this, convertToScreenPoint(p));
}
