#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayGeometry.h"
#include "Services/Capture/AreaSelection/CoordinateBubbleStyle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace Geo = AreaSelectionOverlayGeometry;
using AreaSelectionOverlayCursors::CrosshairStyle;

InlineAreaMagnifierHostView::InlineAreaMagnifierHostView(InlineAreaAnnotateSession& session, const InlineAreaAnnotateDisplay& display,
                                                         QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect(QPoint(0, 0), display.localFrame.size().toSize()));
    m_bubbleFont = CoordinateBubbleStyle::font();
    session.registerMagnifierHostView(*this, display);
}

InlineAreaMagnifierHostView::~InlineAreaMagnifierHostView()
{
    QObject::disconnect(m_screenConnection);
}

void InlineAreaMagnifierHostView::setBackdrop(const QImage& image, const QRectF& displayBounds)
{
    m_backdropImage = image;
    m_displayBounds = displayBounds;
}

// MARK: - Showing and hiding

void InlineAreaMagnifierHostView::update(const QPointF& viewPoint)
{
    m_lastPoint = viewPoint;
    render();
}

void InlineAreaMagnifierHostView::refresh()
{
    render();
}

void InlineAreaMagnifierHostView::hideChrome()
{
    if (!m_lastPoint)
        return;
    m_lastPoint.reset();
    m_magnifier.removeLayers();
    if (m_crosshairVisible) {
        QWidget::update(crosshairWidgetRect());
        m_crosshairVisible = false;
    }
    hideCoordinateBubble();
}

bool InlineAreaMagnifierHostView::applyScroll(double delta, bool hasPreciseScrollingDeltas)
{
    if (!m_magnifier.handleScroll(delta, hasPreciseScrollingDeltas))
        return false;
    render();
    return true;
}

CrosshairStyle InlineAreaMagnifierHostView::crosshairCursor(const std::optional<AreaSelectionMagnifier::SampledColor>& color)
{
    if (!color)
        return CrosshairStyle::highContrast;
    return color->relativeLuminance() >= 0.5 ? CrosshairStyle::highContrast : CrosshairStyle::light;
}

// MARK: - Rendering

void InlineAreaMagnifierHostView::render()
{
    if (!m_lastPoint)
        return;
    const QPointF point = *m_lastPoint;
    const double scale = resolvedContentsScale();
    m_magnifier.update(point, m_displayBounds, m_backdropImage, scale, *this);

    // The colour beneath the pointer also while the loupe is off, so the crosshair adapts.
    std::optional<AreaSelectionMagnifier::SampledColor> color = m_magnifier.lastSampledColor();
    if (!color && !m_backdropImage.isNull())
        color = AreaSelectionMagnifier::sampleColor(point, m_displayBounds, m_backdropImage);

    QRegion damage;
    if (m_crosshairVisible)
        damage += crosshairWidgetRect();
    applyCrosshairCursor(crosshairCursor(color), scale);
    m_crosshairPosition = point;
    m_crosshairVisible = true;
    damage += crosshairWidgetRect();
    QWidget::update(damage);

    updateCoordinateBubble(point);
}

double InlineAreaMagnifierHostView::resolvedContentsScale() const
{
    if (const QWindow* handle = window()->windowHandle())
        return handle->devicePixelRatio();
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        return primary->devicePixelRatio();
    return 2.0;
}

void InlineAreaMagnifierHostView::applyCrosshairCursor(CrosshairStyle style, double scale)
{
    m_activeCrosshair = style;
    // The shared image of that style and scale; taken again only when either changed.
    const QPixmap image = AreaSelectionOverlayCursors::crosshairImage(style, scale);
    if (image.cacheKey() == m_crosshairImage.cacheKey() && scale == m_crosshairScale)
        return;
    m_crosshairImage = image;
    m_crosshairScale = scale;
}

QRect InlineAreaMagnifierHostView::crosshairWidgetRect() const
{
    // The hot spot sits on the pointer.
    const QPointF pointer = Geo::widgetPoint(m_crosshairPosition, height());
    const QPointF topLeft = pointer - AreaSelectionOverlayCursors::crosshairHotSpot;
    const double side = AreaSelectionOverlayCursors::crosshairSize;
    return QRectF(topLeft, QSizeF(side, side)).adjusted(-1, -1, 1, 1).toAlignedRect();
}

// MARK: - Coordinate bubble

QRectF InlineAreaMagnifierHostView::bubbleTextRect(const QPointF& point, const QSizeF& textSize, const QRectF& bounds)
{
    double x = point.x() + 16;
    if (x + textSize.width() + 4 > bounds.right())
        x = point.x() - textSize.width() - 16;
    double y = point.y() - textSize.height() - 8;
    if (y - 2 < bounds.top())  // view points: top() is the minimum y, the display's bottom edge
        y = point.y() + 14;
    return {QPointF(x, y), textSize};
}

void InlineAreaMagnifierHostView::updateCoordinateBubble(const QPointF& point)
{
    if (m_magnifier.zoom() > 1) {
        hideCoordinateBubble();
        return;
    }
    const QString text = Geo::coordinateText(point, m_displayBounds.height());
    if (text != m_bubbleText || m_bubbleTextSize.isEmpty()) {
        m_bubbleText = text;
        m_bubbleTextSize = Geo::multiLineTextSize(text, m_bubbleFont);
    }
    QRegion damage;
    if (m_bubbleVisible)
        damage += bubbleWidgetRect();
    m_bubbleTextFrame = bubbleTextRect(point, m_bubbleTextSize, m_displayBounds);
    m_bubbleBackgroundFrame = Geo::bubbleBackgroundRect(m_bubbleTextFrame);
    m_bubbleVisible = true;
    damage += bubbleWidgetRect();
    QWidget::update(damage);
}

void InlineAreaMagnifierHostView::hideCoordinateBubble()
{
    if (!m_bubbleVisible)
        return;
    QWidget::update(bubbleWidgetRect());
    m_bubbleVisible = false;
}

QRect InlineAreaMagnifierHostView::bubbleWidgetRect() const
{
    const double blur = CoordinateBubbleStyle::shadowRadius;
    const QRectF halo =
        m_bubbleTextFrame.translated(CoordinateBubbleStyle::shadowOffset).adjusted(-blur, -blur, blur, blur);
    const QRectF painted = m_bubbleBackgroundFrame.united(m_bubbleTextFrame).united(halo);
    return Geo::widgetRect(painted, height()).adjusted(-2, -2, 2, 2).toAlignedRect();
}

// MARK: - Qt

void InlineAreaMagnifierHostView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    m_magnifier.paint(painter);
    if (m_bubbleVisible) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        CoordinateBubbleStyle::paint(painter, Geo::widgetRect(m_bubbleBackgroundFrame, height()),
                                     Geo::widgetRect(m_bubbleTextFrame, height()), m_bubbleText, m_bubbleFont);
    }
    if (m_crosshairVisible && !m_crosshairImage.isNull())
        painter.drawPixmap(Geo::widgetPoint(m_crosshairPosition, height()) - AreaSelectionOverlayCursors::crosshairHotSpot,
                           m_crosshairImage);
}

bool InlineAreaMagnifierHostView::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // On a screen of another scale the crosshair and the texts are drawn again for it.
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) {
        followScreenChanges();
        render();
    }
    return handled;
}

void InlineAreaMagnifierHostView::followScreenChanges()
{
    QObject::disconnect(m_screenConnection);
    if (QWindow* handle = window()->windowHandle())
        m_screenConnection = connect(handle, &QWindow::screenChanged, this, [this] { render(); });
}
