#include "Features/QuickAccess/QuickAccessPanel.h"

#include "Features/QuickAccess/QuickAccessPanelGeometry.h"
#include "Features/QuickAccess/QuickAccessStackLayout.h"
#include "Features/QuickAccess/QuickAccessStackView.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/X11/WindowInputShape.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPanelCardCornerRadius = 16;

// The screen the frame stands on (its centre), where the panel slides in and rests.
QRect screenAreaOf(const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    return screen ? screen->geometry() : frame;
}

} // namespace

QuickAccessPanel::QuickAccessPanel(QRect frame, bool clipToCards, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                          | Qt::NoDropShadowWindowHint),
      m_clipToCards(clipToCards)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Never the active window, so Qt would show no tool tips in it.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Without a compositing manager an alpha channel only shows as black: an opaque window, whose
    // parts the server uncovers while it slides keep the screen's pixels until it paints them.
    setAttribute(Qt::WA_TranslucentBackground, !clipToCards);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setGeometry(frame);
    // Not shown yet, so the picture holds none of it.
    if (m_clipToCards)
        takeScreenPicture(screenAreaOf(frame), {});
    // The window exists from here on, so its desktop state and shape are in place before it maps.
    winId();
    if (QWindow* window = windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*window);
    applyShape();
}

QuickAccessPanel::~QuickAccessPanel() = default;

void QuickAccessPanel::setContent(QWidget* content)
{
    delete m_content;
    m_content = content;
    if (!m_content)
        return;
    m_content->setParent(this);
    m_content->setGeometry(rect());
    m_content->show();
    // The shape follows the cards wherever they are drawn: swiped, flying out, sliding in or
    // closing up.
    if (auto* stack = qobject_cast<QuickAccessStackView*>(m_content); stack && m_clipToCards)
        connect(stack, &QuickAccessStackView::drawnCardsChanged, this, &QuickAccessPanel::applyShape);
}

void QuickAccessPanel::updatePassthroughRegion(int itemCount, double scale)
{
    m_itemCount = std::max(itemCount, 0);
    m_scale = std::max(scale, 0.1);
    applyShape();
}

QRect QuickAccessPanel::interactiveRect() const
{
    const QRectF strip = QuickAccessPanelGeometry::interactiveRect(m_itemCount, m_scale, size());
    if (strip.isEmpty())
        return {};
    // Whole pixels that cover the strip.
    const int top = static_cast<int>(std::floor(strip.top()));
    return {0, top, width(), height() - top};
}

void QuickAccessPanel::suspendMouseMonitors()
{
    m_monitorsSuspended = true;
}

void QuickAccessPanel::resumeMouseMonitors()
{
    m_monitorsSuspended = false;
}

void QuickAccessPanel::reinstallMouseMonitors() {}

void QuickAccessPanel::paintEvent(QPaintEvent*)
{
    if (m_screenPicture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(m_screenPictureOrigin - geometry().topLeft()), m_screenPicture);
}

void QuickAccessPanel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!m_clipToCards)
        return;
    if (isVisible())
        m_shown += mask().translated(event->oldPos()) + mask().translated(geometry().topLeft());
    // Moved onto another screen: the picture takes that screen too, but for what the window covers.
    const QRect pictured(m_screenPictureOrigin, m_screenPicture.size());
    if (const QScreen* screen = QGuiApplication::screenAt(geometry().center()); screen && !pictured.contains(screen->geometry()))
        takeScreenPicture(pictured.united(screen->geometry()), m_shown + mask().translated(geometry().topLeft()));
    // The picture stays with the screen, not with the window.
    update();
}

void QuickAccessPanel::takeScreenPicture(const QRect& area, const QRegion& shown)
{
    const QImage now = ScreenUtility::picture(area);
    if (now.isNull())
        return;
    const QRect pictured(m_screenPictureOrigin, m_screenPicture.size());
    if (m_screenPicture.isNull() || !pictured.contains(area)) {
        QImage picture = now;
        if (!m_screenPicture.isNull() && !shown.isEmpty()) {
            // Where the window stands the screen shows it, not what lies beneath: keep what the
            // old picture has there.
            QPainter painter(&picture);
            painter.setClipRegion(shown.translated(-area.topLeft()));
            painter.drawImage(m_screenPictureOrigin - area.topLeft(), m_screenPicture);
        }
        m_screenPicture = picture;
        m_screenPictureOrigin = area.topLeft();
        return;
    }
    QPainter painter(&m_screenPicture);
    painter.setClipRegion((QRegion(area) - shown).translated(-m_screenPictureOrigin));
    painter.drawImage(area.topLeft() - m_screenPictureOrigin, now);
}

void QuickAccessPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
    applyShape();
}

void QuickAccessPanel::closeEvent(QCloseEvent* event)
{
    m_monitorsSuspended = false;
    QWidget::closeEvent(event);
}

void QuickAccessPanel::applyShape()
{
    const QRegion region(interactiveRect());
    if (QWindow* window = windowHandle())
        WindowInputShape::setInputRegion(*window, region);
    if (!m_clipToCards)
        return;
    // Only the cards' rounded shapes show, where they are drawn now: the window cannot be
    // see-through around them.
    QRegion visible;
    if (const auto* stack = qobject_cast<const QuickAccessStackView*>(m_content)) {
        visible = stack->drawnCardsRegion().translated(stack->pos()).intersected(rect());
    } else {
        for (const QRectF& frame : QuickAccessStackLayout::cardFrames(m_itemCount, m_scale, size())) {
            QPainterPath card;
            card.addRoundedRect(frame, kPanelCardCornerRadius, kPanelCardCornerRadius);
            visible += QRegion(card.toFillPolygon().toPolygon());
        }
        visible = visible.intersected(region);
    }
    // Strips the window comes to cover show the screen until now: the picture takes them first.
    // Where the window has shown since, the screen may still show its old pixels (the window
    // beneath has not repainted yet), so the picture keeps what it has there.
    if (isVisible()) {
        m_shown += mask().translated(geometry().topLeft());
        const QRegion covered = visible.translated(geometry().topLeft()) - m_shown;
        if (!covered.isEmpty())
            takeScreenPicture(covered.boundingRect(), m_shown);
        m_shown += visible.translated(geometry().topLeft());
    }
    // An empty mask would mean none: a pixel outside the window hides it all.
    m_shape = visible.isEmpty() ? QRegion(-1, -1, 1, 1) : visible;
    if (!isVisible()) {
        setMask(m_shape);
        return;
    }
    // Where the cards are drawn changes on screen only when the window paints: until then the
    // screen still shows the last picture. So the shape takes in at once what the cards come to
    // cover (it shows the screen's own pixels there until the window paints it, as before) and
    // lets go of what they leave only once the window has painted (event()).
    const QRegion before = mask();
    if (const QRegion grown = m_shape - before; !grown.isEmpty()) {
        setMask(before + m_shape);
        // The window manager's frame takes the new shape on its own turn, and until then it would
        // cut away what the window paints there: it takes it now.
        if (QWindow* window = windowHandle())
            WindowInputShape::carryBoundingShapeToFrame(*window);
    }
    if (mask() != m_shape)
        update((before - m_shape) + (m_shape - before));
}

bool QuickAccessPanel::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window has painted and flushed what its cards look like now: the shape lets go of what
    // they no longer cover.
    if (event->type() == QEvent::UpdateRequest && m_clipToCards && isVisible() && mask() != m_shape)
        setMask(m_shape);
    return handled;
}
