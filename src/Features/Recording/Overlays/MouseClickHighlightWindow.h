#pragma once

#include "Features/Recording/Overlays/MouseClickEffects.h"
#include "Features/Recording/Overlays/RecordingEffectOverlayWindow.h"
#include "Services/Recording/MouseHighlightConfiguration.h"

#include <QPointF>
#include <QRectF>

// A click-through window over the recorded area that draws the pointer effects of a recording:
// rings that ripple out from each press, a ring under a held button that follows a drag and fades
// on release, and a yellow disc under the pointer while it is inside the area. Points are
// bottom-left global points. GUI thread.
//
// The recording coordinator makes it at recording start when click or cursor highlighting is on,
// orders it front, hands overlayWindowID() to the recording engine's excepted windows, connects a
// MouseClickHighlightService to it (onMouseDown → showClickEffect, onMouseUp →
// dismissClickEffect, onMouseDragged → moveClickEffect; for the halo setCursorHighlightEnabled(true)
// and onMouseMoved → moveCursorHighlight) and closes it at the end.
class MouseClickHighlightWindow : public RecordingEffectOverlayWindow {
    Q_OBJECT
public:
    // `recordingRect` in bottom-left global points; `pointerLocation` (bottom-left points) places
    // the halo when it is turned on.
    MouseClickHighlightWindow(const QRectF& recordingRect, const MouseHighlightConfiguration& configuration, Environment environment,
                              std::function<QPointF()> pointerLocation);
    ~MouseClickHighlightWindow() override;

    void showClickEffect(QPointF point);
    void dismissClickEffect();
    void moveClickEffect(QPointF point);
    void setCursorHighlightEnabled(bool enabled);
    void moveCursorHighlight(QPointF point);

    const MouseHighlightConfiguration& config() const { return m_config; }
    const MouseClickEffects& effects() const { return m_effects; }

protected:
    QRegion outlineAt(double time) const override;
    void paintAt(QPainter& painter, double time, bool translucent) override;
    std::optional<double> nextChangeAt(double time) const override;
    void advanceTo(double time) override;

private:
    // Without translucency a shape shows from its start until its fade takes its opacity below this.
    static constexpr double kOpaqueVisibleFrom = 0.3;
    std::vector<MouseClickEffects::Shape> shownShapes(double time, bool translucent) const;

    MouseHighlightConfiguration m_config;
    MouseClickEffects m_effects;
    std::function<QPointF()> m_pointerLocation;
};
