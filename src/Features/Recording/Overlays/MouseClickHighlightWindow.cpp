#include "Features/Recording/Overlays/MouseClickHighlightWindow.h"

#include <QPainter>

namespace {

// The window's frame holds the point: its left and bottom edges do, its right and top edges not.
bool frameContains(const QRectF& frame, QPointF p)
{
    return p.x() >= frame.left() && p.x() < frame.left() + frame.width() && p.y() >= frame.top() && p.y() < frame.top() + frame.height();
}

}  // namespace

MouseClickHighlightWindow::MouseClickHighlightWindow(const QRectF& recordingRect, const MouseHighlightConfiguration& configuration,
                                                     Environment environment, std::function<QPointF()> pointerLocation)
    : RecordingEffectOverlayWindow(recordingRect, std::move(environment)),
      m_config(configuration),
      m_effects(configuration),
      m_pointerLocation(std::move(pointerLocation))
{
}

MouseClickHighlightWindow::~MouseClickHighlightWindow() = default;

void MouseClickHighlightWindow::showClickEffect(QPointF point)
{
    m_effects.press(viewPosition(point), now());
    effectsChanged();
}

void MouseClickHighlightWindow::dismissClickEffect()
{
    if (!m_effects.hasHoldCircle())
        return;
    m_effects.release(now());
    effectsChanged();
}

void MouseClickHighlightWindow::moveClickEffect(QPointF point)
{
    if (!m_effects.hasHoldCircle())
        return;
    m_effects.moveHold(viewPosition(point));
    effectsChanged();
}

void MouseClickHighlightWindow::setCursorHighlightEnabled(bool enabled)
{
    if (enabled == m_effects.hasHalo())
        return;
    if (enabled) {
        const QPointF pointer = m_pointerLocation ? m_pointerLocation() : QPointF();
        m_effects.setHaloEnabled(true, viewPosition(pointer), frameContains(frameInPoints(), pointer));
    } else {
        m_effects.setHaloEnabled(false, {}, false);
    }
    effectsChanged();
}

void MouseClickHighlightWindow::moveCursorHighlight(QPointF point)
{
    if (!m_effects.hasHalo())
        return;
    m_effects.moveHalo(viewPosition(point), frameContains(frameInPoints(), point));
    effectsChanged();
}

void MouseClickHighlightWindow::advanceTo(double time)
{
    m_effects.removeFinished(time);
}

std::vector<MouseClickEffects::Shape> MouseClickHighlightWindow::shownShapes(double time, bool translucent) const
{
    std::vector<MouseClickEffects::Shape> shapes = m_effects.shapes(time);
    if (translucent)
        return shapes;
    // Opaque colours: a shape shows from its start until its fade takes its opacity below a share.
    std::vector<MouseClickEffects::Shape> shown;
    for (MouseClickEffects::Shape& shape : shapes) {
        if (!shape.fadingIn && shape.animationOpacity < kOpaqueVisibleFrom)
            continue;
        shape.color.setAlphaF(1);
        shown.push_back(std::move(shape));
    }
    return shown;
}

QRegion MouseClickHighlightWindow::outlineAt(double time) const
{
    QRegion region;
    const bool translucent = isTranslucent();
    for (const MouseClickEffects::Shape& shape : shownShapes(time, translucent))
        region += translucent ? QRegion(shape.path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1)) : regionOf(shape.path);
    return region;
}

void MouseClickHighlightWindow::paintAt(QPainter& painter, double time, bool translucent)
{
    for (const MouseClickEffects::Shape& shape : shownShapes(time, translucent)) {
        if (translucent) {
            painter.fillPath(shape.path, shape.color);
            continue;
        }
        painter.save();
        painter.setClipRegion(regionOf(shape.path), Qt::IntersectClip);
        painter.fillRect(shape.path.boundingRect().toAlignedRect(), shape.color);
        painter.restore();
    }
}

std::optional<double> MouseClickHighlightWindow::nextChangeAt(double time) const
{
    return m_effects.nextChange(time);
}
