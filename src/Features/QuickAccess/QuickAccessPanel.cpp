#include "Features/QuickAccess/QuickAccessPanel.h"

#include "Features/QuickAccess/QuickAccessPanelGeometry.h"
#include "Features/QuickAccess/QuickAccessStackLayout.h"
#include "Platform/OverlayWindowState.h"
#include "Platform/WindowInputShape.h"

#include <QCloseEvent>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kCardCornerRadius = 16;
} // namespace

QuickAccessPanel::QuickAccessPanel(QRect frame, bool clipToCards, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                          | Qt::NoDropShadowWindowHint),
      m_clipToCards(clipToCards)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setGeometry(frame);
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
    // Only the cards' rounded frames show: the window cannot be see-through around them.
    QRegion cards;
    for (const QRectF& frame : QuickAccessStackLayout::cardFrames(m_itemCount, m_scale, size())) {
        QPainterPath card;
        card.addRoundedRect(frame, kCardCornerRadius, kCardCornerRadius);
        cards += QRegion(card.toFillPolygon().toPolygon());
    }
    const QRegion visible = cards.intersected(region);
    // An empty mask would mean none: a pixel outside the window hides it all.
    setMask(visible.isEmpty() ? QRegion(-1, -1, 1, 1) : visible);
}
