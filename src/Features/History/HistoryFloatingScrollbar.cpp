#include "Features/History/HistoryFloatingScrollbar.h"

#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryPanelAnimator.h"
#include "Features/History/HistoryPanelControls.h"
#include "Features/History/HistoryScrollController.h"

#include <QMouseEvent>
#include <QPainter>

HistoryFloatingScrollbar::HistoryFloatingScrollbar(HistoryScrollController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_opacity(new HistoryAnimatedValue(0, this)),
      m_thumbAlpha(new HistoryAnimatedValue(thumbTargetAlpha(), this))
{
    for (HistoryAnimatedValue* value : {m_opacity, m_thumbAlpha})
        connect(value, &HistoryAnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(HistoryScrollMetrics::hideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &HistoryFloatingScrollbar::hideTimerFired);
    connect(&controller, &HistoryScrollController::offsetChanged, this, &HistoryFloatingScrollbar::offsetChanged);
    connect(&controller, &HistoryScrollController::metricsChanged, this, &HistoryFloatingScrollbar::refresh);
    refresh();
}

void HistoryFloatingScrollbar::setPanelScale(double scale)
{
    if (scale <= 0 || m_scale == scale)
        return;
    m_scale = scale;
    update();
}

void HistoryFloatingScrollbar::setColorScheme(ColorScheme scheme)
{
    m_scheme = scheme;
    refresh();
}

void HistoryFloatingScrollbar::setReduceMotion(std::function<bool()> reduceMotion)
{
    m_reduceMotion = std::move(reduceMotion);
}

double HistoryFloatingScrollbar::opacity() const
{
    return m_opacity->value();
}

double HistoryFloatingScrollbar::thumbAlpha() const
{
    return m_thumbAlpha->value();
}

double HistoryFloatingScrollbar::thumbTargetAlpha() const
{
    const bool dark = m_scheme == ColorScheme::dark;
    return m_dragging ? (dark ? 0.45 : 0.35) : m_hovering ? (dark ? 0.35 : 0.28) : (dark ? 0.28 : 0.22);
}

bool HistoryFloatingScrollbar::isShown() const
{
    return m_controller.metrics().isVisible(m_hovering, m_dragging, m_scrolling);
}

int HistoryFloatingScrollbar::trackPixelWidth() const
{
    return qRound(HistoryScrollMetrics::trackWidth * m_scale);
}

QRectF HistoryFloatingScrollbar::thumbRect() const
{
    const HistoryScrollMetrics& m = m_controller.metrics();
    const double w = HistoryScrollMetrics::thumbWidth;
    return QRectF(QPointF((HistoryScrollMetrics::trackWidth - w) * m_scale, m.thumbOffset() * m_scale),
                  QSizeF(w * m_scale, m.thumbHeight() * m_scale));
}

void HistoryFloatingScrollbar::offsetChanged()
{
    m_scrolling = true;
    startHideTimer();
    refresh();
}

void HistoryFloatingScrollbar::startHideTimer()
{
    m_hideTimer.start();
}

void HistoryFloatingScrollbar::hideTimerFired()
{
    if (!m_hovering && !m_dragging)
        m_scrolling = false;
    refresh();
}

void HistoryFloatingScrollbar::refresh()
{
    const bool shown = isShown();
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    const bool reduced = reducesMotion();
    const auto motion = [reduced](double seconds) {
        return reduced ? std::nullopt : std::optional(HistoryMotion::eased(seconds, HistoryPanelEasing::easeInEaseOut()));
    };
    m_opacity->setTarget(shown ? 1 : 0, motion(fadeSeconds));
    m_thumbAlpha->setTarget(thumbTargetAlpha(), motion(thumbColourSeconds));
    update();
    if (shown != m_shown) {
        m_shown = shown;
        emit shownChanged(shown);
    }
}

void HistoryFloatingScrollbar::paintEvent(QPaintEvent*)
{
    if (opacity() <= 0)
        return;
    const double alpha = thumbAlpha();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_scheme == ColorScheme::dark ? HistoryChrome::white(alpha) : HistoryChrome::black(alpha));
    const QRectF thumb = thumbRect();
    painter.drawRoundedRect(thumb, thumb.width() / 2, thumb.width() / 2);
}

void HistoryFloatingScrollbar::enterEvent(QEnterEvent*)
{
    m_hovering = true;
    refresh();
}

void HistoryFloatingScrollbar::leaveEvent(QEvent*)
{
    m_hovering = false;
    startHideTimer();
    refresh();
}

void HistoryFloatingScrollbar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !thumbRect().contains(event->position())) {
        event->ignore();
        return;
    }
    m_dragging = true;
    m_dragStartOffset = m_controller.offset();
    m_dragStartY = event->globalPosition().y();
    refresh();
}

void HistoryFloatingScrollbar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const double dy = event->globalPosition().y() - m_dragStartY;
    const HistoryScrollMetrics& m = m_controller.metrics();
    if (m.visibleHeight - m.thumbHeight() <= 0)
        return;
    m_controller.scrollTo(m.dragTarget(m_dragStartOffset, dy, m_scale));
}

void HistoryFloatingScrollbar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    startHideTimer();
    refresh();
}
