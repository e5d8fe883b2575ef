#pragma once

#include "Platform/ScreenTopology.h"

#include <QRectF>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;
class QPainterPath;

// A window over a recording's area that draws input effects (the keystroke badge, click ripples
// and the cursor halo) above the other windows: frameless, never focused nor activating, on every
// desktop, and click-through (an empty input shape, on the window manager's frame too). With a
// compositing manager it is translucent; without one it shows only what it draws (its shape is
// cut to that), in full colour, so no part of it ever covers the screen with black.
//
// A subclass says what it draws at a time of the clock; this class repaints what changed, once a
// frame while something moves. GUI thread.
class RecordingEffectOverlayWindow : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        // Asked once, when the window is made.
        std::function<bool()> isCompositing;
        // Monotonic seconds; the animations' clock.
        std::function<double()> mediaTime;
        // The displays, where Qt places them (the window's Qt geometry comes from its frame).
        ScreenTopology screens;
    };
    // A steady clock and the application's screens, with the compositing state given.
    static Environment environment(std::function<bool()> isCompositing);

    ~RecordingEffectOverlayWindow() override;

    // The native window's number, for the recording engine's excepted windows.
    uint32_t overlayWindowID();
    // Shows the window above the others without activating the program.
    void orderFront();
    bool isTranslucent() const { return m_translucent; }

    // The region drawn now (window coordinates); tests read it.
    QRegion drawnRegion() const { return m_drawn; }

protected:
    // `recordingRect` in bottom-left global points: the window's frame.
    RecordingEffectOverlayWindow(const QRectF& recordingRect, Environment environment);

    double now() const;
    // A bottom-left global point in the window's coordinates.
    QPointF viewPosition(QPointF screenPoint) const;
    // The window's frame in bottom-left global points.
    QRectF frameInPoints() const { return m_frame; }

    // What the subclass draws at `time`, as the outline of each part (window coordinates), the
    // way it paints it, and when it next changes on its own (`time` while it moves, none while it
    // stays). The outline covers every pixel painted; painted without translucency (opaque colours,
    // no antialiasing) every pixel of the outline is painted.
    virtual QRegion outlineAt(double time) const = 0;
    virtual void paintAt(QPainter& painter, double time, bool translucent) = 0;
    virtual std::optional<double> nextChangeAt(double time) const = 0;
    // Time moved on: forget what has ended.
    virtual void advanceTo(double time) { Q_UNUSED(time); }

    // Something changed now: repaint and keep the frames coming while it moves.
    void effectsChanged();
    // The pixels a filled outline covers without antialiasing: what an opaque window shows of it.
    static QRegion regionOf(const QPainterPath& path);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frame();
    void applyInputShape();

    Environment m_env;
    QRectF m_frame;
    bool m_translucent = false;
    bool m_inputShapeAfterExpose = false;
    QRegion m_drawn;
    double m_frameTime = 0;
    QTimer m_frameTimer;
};
