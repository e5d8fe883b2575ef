#include "Services/Capture/SmartElement/SmartElementOverlayView.h"

#include "Services/Capture/AreaSelection/AreaSelectionOverlayCursors.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

SmartElementOverlayView::SmartElementOverlayView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(AreaSelectionOverlayCursors::applicationWindowCursor());
}

void SmartElementOverlayView::updateHighlight(const std::optional<QRectF>& rect)
{
    m_currentHighlightRect = rect;
    repaint();  // at once: the hole follows the element without a frame's delay
}

void SmartElementOverlayView::updateBounds(const QRectF& frame)
{
    m_frame = frame;
    setGeometry(0, 0, qRound(frame.width()), qRound(frame.height()));
    update();
}

void SmartElementOverlayView::setBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    update();
}

std::optional<QRectF> SmartElementOverlayView::localHighlightRect() const
{
    if (!m_currentHighlightRect || m_frame.isEmpty())
        return std::nullopt;
    // Bottom-left points relative to the display's bottom-left corner, cut to the display.
    const QRectF local = m_currentHighlightRect->normalized().translated(-m_frame.topLeft())
                             .intersected(QRectF(QPointF(0, 0), m_frame.size()));
    if (local.isEmpty())
        return std::nullopt;
    const double left = std::floor(local.left());
    const double bottom = std::floor(local.top());
    const double right = std::ceil(local.right());
    const double top = std::ceil(local.bottom());
    // Flipped into the view's top-left coordinates.
    return QRectF(left, m_frame.height() - top, right - left, top - bottom);
}

void SmartElementOverlayView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF bounds = rect();
    if (!m_backdrop.isNull())
        painter.drawImage(bounds, m_backdrop);
    else
        painter.fillRect(bounds, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QPainterPath dim;
    dim.setFillRule(Qt::OddEvenFill);
    dim.addRect(bounds);
    const std::optional<QRectF> hole = localHighlightRect();
    if (hole)
        dim.addRect(*hole);
    painter.fillPath(dim, QColor::fromRgbF(0, 0, 0, float(dimAlpha)));
    if (hole) {
        painter.setPen(QPen(Qt::white, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*hole);
    }
}

QPointF SmartElementOverlayView::globalPoint(const QPointF& qtGlobal) const
{
    return AreaSelectionWindow::bottomLeftFromQtGeometry(QRectF(qtGlobal, QSizeF(0, 0))).topLeft();
}

void SmartElementOverlayView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_delegate)
        m_delegate->smartElementOverlayViewMouseMoved(*this, globalPoint(event->globalPosition()));
}

void SmartElementOverlayView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && m_delegate)
        m_delegate->smartElementOverlayViewMouseDown(*this, globalPoint(event->globalPosition()));
}

void SmartElementOverlayView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (m_delegate)
            m_delegate->smartElementOverlayViewDidCancel(*this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void SmartElementOverlayView::enterEvent(QEnterEvent* event)
{
    setCursor(AreaSelectionOverlayCursors::applicationWindowCursor());
    QWidget::enterEvent(event);
}

void SmartElementOverlayView::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}
