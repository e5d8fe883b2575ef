#include "Services/Capture/SmartElement/SmartElementOverlayWindow.h"

#include "Platform/X11/OverlayWindowState.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"

#include <QScreen>
#include <QWindow>

namespace {

constexpr Qt::WindowFlags kOverlayFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                          Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint;

}  // namespace

SmartElementOverlayWindow::SmartElementOverlayWindow(QScreen* screen, bool compositing)
    : QWidget(nullptr, kOverlayFlags), m_targetScreen(screen), m_compositing(compositing)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (compositing)
        setAttribute(Qt::WA_TranslucentBackground);
    else
        setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Dezavovuru"));
    m_overlayView = new SmartElementOverlayView(this);
    m_overlayView->setDelegate(this);
    if (screen) {
        setScreen(screen);
        const QRectF frame = AreaSelectionWindow::screenFrame(*screen);
        setFrame(frame);
        m_overlayView->updateBounds(frame);
    }
}

SmartElementOverlayWindow::~SmartElementOverlayWindow() = default;

void SmartElementOverlayWindow::setFrame(const QRectF& frame)
{
    const QRect geometry = AreaSelectionWindow::qtGeometryFromBottomLeft(frame).toAlignedRect();
    setFixedSize(geometry.size());
    setGeometry(geometry);
}

void SmartElementOverlayWindow::orderFrontRegardless()
{
    if (!isVisible() && !m_compositing) {
        // The window cannot show the screen through itself: it paints the display as it was just
        // before it appeared.
        QImage picture;
        if (m_targetScreen)
            picture = m_targetScreen->grabWindow(0).toImage();
        m_overlayView->setBackdrop(picture);
    }
    winId();  // the native window exists from here on, so its state is set before it maps
    if (QWindow* handle = windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*handle);
    OverlayWindowState::showCovering(*this, m_targetScreen);
    raise();
}

void SmartElementOverlayWindow::makeKey()
{
    activateWindow();
    if (QWindow* handle = windowHandle())
        handle->requestActivate();
}

void SmartElementOverlayWindow::makeFirstResponder()
{
    m_overlayView->setFocus(Qt::ActiveWindowFocusReason);
}

void SmartElementOverlayWindow::orderOut()
{
    hide();
}

void SmartElementOverlayWindow::close()
{
    QWidget::close();
}

void SmartElementOverlayWindow::smartElementOverlayViewMouseMoved(SmartElementOverlayView&, QPointF point)
{
    if (m_eventDelegate)
        m_eventDelegate->smartElementOverlayWindowMouseMoved(*this, point);
}

void SmartElementOverlayWindow::smartElementOverlayViewMouseDown(SmartElementOverlayView&, QPointF point)
{
    if (m_eventDelegate)
        m_eventDelegate->smartElementOverlayWindowMouseDown(*this, point);
}

void SmartElementOverlayWindow::smartElementOverlayViewDidCancel(SmartElementOverlayView&)
{
    if (m_eventDelegate)
        m_eventDelegate->smartElementOverlayWindowDidCancel(*this);
}
