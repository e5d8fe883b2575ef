#pragma once

#include "Features/Annotate/Models/AnnotateRenderSnapshot.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>

#include <optional>

class AnnotateState;
class QPainter;
class QVariantAnimation;

// The image group of the mockup modes shown as a tilted card: clipped to its rounded corners,
// rotated about its vertical axis, then its horizontal one (both with the mockup's perspective),
// then in the screen plane, over a black drop shadow that follows the tilt. The card eases to a
// new tilt (rotations and perspective) over `springDuration`; corner radius and shadow strength
// follow at once.
//
// Space: the painter's (widget pixels, y down); `frame` is where the untilted group lies and
// `scale` the painter units per content point (the zoom). GUI thread only.
class AnnotateMockupTransformModifier : public QObject {
    Q_OBJECT

public:
    static constexpr int springDuration = 300;  // ms

    // The values the card is drawn with (degrees; points of the content).
    struct Values {
        double cornerRadius = 0;
        double rotationX = 0;
        double rotationY = 0;
        double rotationZ = 0;
        double perspective = 0.5;
        double shadowIntensity = 0;

        static Values of(const AnnotateState& state);
        // Black, opacity shadowIntensity; radius (1.1 − perspective) × 20 × intensity × 2; offset
        // (rotationY × 0.8, rotationX × 0.5 + 8), y down.
        AnnotateMockupShadow shadow() const;
        bool operator==(const Values&) const = default;
    };

    explicit AnnotateMockupTransformModifier(AnnotateState& state, QObject* parent = nullptr);

    // The host's switch: off, the content is shown as it is.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // What a paint draws now (moving towards the state's values while the card eases).
    const Values& displayedValues() const { return m_displayed; }
    bool isAnimating() const;
    // Jumps to the state's values.
    void finishAnimation();

    // The corners of `frame` (top-left, top-right, bottom-right, bottom-left) after the tilt;
    // none when a corner passes behind the eye.
    static std::optional<QPolygonF> projectedCorners(const Values& values, const QRectF& frame);
    // `content` (the pixels of the group at `frame`) drawn tilted over its shadow. A tilt that
    // cannot be drawn shows the content flat, still clipped and shadowed.
    static void paint(QPainter& painter, const QImage& content, const QRectF& frame, const Values& values, double scale);

signals:
    // The displayed values changed: the host repaints.
    void changed();

private:
    void stateValuesChanged();

    QPointer<AnnotateState> m_state;
    bool m_enabled = false;
    Values m_displayed;
    Values m_from;
    QVariantAnimation* m_animation = nullptr;
};
