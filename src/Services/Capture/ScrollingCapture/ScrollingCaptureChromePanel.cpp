#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromePanel.h"

#include "Platform/CompositorStatus.h"
#include "Platform/QtScreenTopology.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/X11/WindowInputShape.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeViews.h"
#include "Shared/Styles/ThemeManager.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr Qt::WindowFlags kPanelFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint
                                        | Qt::WindowDoesNotAcceptFocus;

}  // namespace

ScrollingCaptureChromeEnvironment ScrollingCaptureChromeEnvironment::current(const CompositorStatus* compositor, const ThemeManager& theme,
                                                                             bool framesLeaveOutOwnWindows)
{
    return {compositor && compositor->isCompositing(), theme.nsAppearance(), framesLeaveOutOwnWindows};
}

ScrollingCaptureChromePanel::ScrollingCaptureChromePanel(ScrollingCaptureChromeView* rootView, bool ignoresMouse,
                                                         ScrollingCaptureChromeEnvironment environment)
    : QWidget(nullptr, kPanelFlags), m_view(rootView), m_ignoresMouse(ignoresMouse), m_translucent(environment.compositing)
{
    // Without a compositing manager an alpha channel shows as black: the window stays opaque and
    // is cut to what the view paints instead.
    setAttribute(Qt::WA_TranslucentBackground, m_translucent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_TransparentForMouseEvents, ignoresMouse);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Dezavovuru"));

    m_view->setParent(this);
    m_view->setChromeEnvironment(environment.appearance, m_translucent);
    m_view->move(int(padding), int(padding));
    m_view->resize(m_view->sizeHint());
    if (ignoresMouse)
        m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(m_view->size() + QSize(2 * int(padding), 2 * int(padding)));
    connect(m_view, &ScrollingCaptureChromeView::contentSizeChanged, this, [this] {
        if (onChromeSizeChange)
            onChromeSizeChange();
    });
    connect(m_view, &ScrollingCaptureChromeView::shapeChanged, this, [this] { applyShape(isVisible()); });

    // The native window exists from here on: its id can be handed out, and its desktop state and
    // shapes are in place before it maps.
    winId();
    if (QWindow* window = windowHandle()) {
        OverlayWindowState::applyAllDesktopsAboveState(*window);
        window->installEventFilter(this);
    }
    applyShape(false);
}

ScrollingCaptureChromePanel::~ScrollingCaptureChromePanel() = default;

QSizeF ScrollingCaptureChromePanel::chromeSizeForIntrinsicSize(const QSizeF& intrinsicSize)
{
    return {std::max(std::ceil(intrinsicSize.width()) - 2 * padding, 0.0), std::max(std::ceil(intrinsicSize.height()) - 2 * padding, 0.0)};
}

QSizeF ScrollingCaptureChromePanel::chromeSize() const
{
    return chromeSizeForIntrinsicSize(m_view->idealSize() + QSizeF(2 * padding, 2 * padding));
}

QRectF ScrollingCaptureChromePanel::chromeFrame() const
{
    return frame().adjusted(padding, padding, -padding, -padding);
}

uint32_t ScrollingCaptureChromePanel::windowNumber() const
{
    return static_cast<uint32_t>(winId());
}

void ScrollingCaptureChromePanel::place(const QPointF& chromeOrigin, const QSizeF& size)
{
    const QRect target = QRectF(chromeOrigin, size).adjusted(-padding, -padding, padding, padding).toAlignedRect();
    const QRect qt = qtScreenTopology().qtFromBottomLeft(QRectF(target)).toRect();
    if (target != m_frame || geometry() != qt) {
        m_frame = target;
        setGeometry(qt);
        const int p = int(padding);
        m_view->setGeometry(QRect(p, p, std::max(0, qt.width() - 2 * p), std::max(0, qt.height() - 2 * p)));
        applyShape(isVisible());
        repaint();
    }
    if (!isVisible()) {
        QWidget::show();
        raise();
    }
}

void ScrollingCaptureChromePanel::hide()
{
    if (isVisible())
        QWidget::hide();
}

void ScrollingCaptureChromePanel::applyShape(bool throughFrame)
{
    const QPoint offset{int(padding), int(padding)};
    if (!m_translucent) {
        const QRegion painted = m_view->paintedShape().translated(offset);
        // An empty mask would mean none: a pixel outside the window hides it all.
        setMask(painted.isEmpty() ? QRegion(-1, -1, 1, 1) : painted);
    }
    QWindow* window = windowHandle();
    if (!window)
        return;
    const QRegion input = m_ignoresMouse ? QRegion() : m_view->hitShape().translated(offset);
    if (throughFrame)
        WindowInputShape::setInputRegionThroughFrame(*window, input);
    else
        WindowInputShape::setInputRegion(*window, input);
}

void ScrollingCaptureChromePanel::paintEvent(QPaintEvent*)
{
    if (m_translucent)
        return;
    // Opaque: the view's antialiased edges blend with its own colour, never with black.
    QPainter painter(this);
    painter.fillRect(rect(), m_view->surfaceColor());
}

bool ScrollingCaptureChromePanel::eventFilter(QObject* watched, QEvent* event)
{
    // Mapped, so inside the window manager's frame now: the frame takes the input shape too.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        applyShape(true);
    return QWidget::eventFilter(watched, event);
}
