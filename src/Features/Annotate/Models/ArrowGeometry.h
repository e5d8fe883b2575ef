#pragma once

#include "Features/Annotate/Models/AnnotationStyles.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainterPath;

// An arrow's geometry in image points: straight, or a quadratic curve through a control point on
// one side of its chord (start to end). Values change only through the operations below, each of
// which returns a normalized copy: a straight arrow has no control point, a curved one always has.
class ArrowGeometry {
public:
    // The head widths and lengths of a tapered or outlined arrow.
    struct TaperedArrowMetrics {
        double tailWidth = 0;
        double shaftWidth = 0;
        double headWidth = 0;
        double headLength = 0;
        double headInset = 0;
    };

    // A curved arrow without a control point gets the default curve point of its style's side.
    ArrowGeometry(QPointF start, QPointF end, ArrowStyle style, std::optional<QPointF> controlPoint = std::nullopt,
                  ArrowType arrowType = ArrowType::tapered, ArrowEndpointStyle startHead = ArrowEndpointStyle::none,
                  ArrowEndpointStyle endHead = ArrowEndpointStyle::arrow);

    QPointF start() const { return m_start; }
    QPointF end() const { return m_end; }
    ArrowStyle style() const { return m_style; }
    std::optional<QPointF> controlPoint() const { return m_controlPoint; }
    ArrowType arrowType() const { return m_arrowType; }
    ArrowEndpointStyle startHead() const { return m_startHead; }
    ArrowEndpointStyle endHead() const { return m_endHead; }

    // None for a straight arrow.
    std::optional<QPointF> resolvedControlPoint() const;
    ArrowBendDirection bendDirection() const { return ::bendDirection(m_style); }

    // The centre line: a line or a quadratic curve from start to end.
    QPainterPath path() const;
    // The centre line as n + 1 points of the curve (two for a straight arrow), without repeats.
    QList<QPointF> sampledPoints(int curveSegments) const;
    bool isRenderable() const;
    // The box of the sampled centre line, at least 1 × 1.
    QRectF bounds() const;
    // Directions in radians in which the heads point, away from the arrow's body.
    double tangentAngleAtStart() const;
    double tangentAngleAtEnd() const;
    TaperedArrowMetrics taperedMetrics(double strokeWidth, double chordLength) const;
    // The filled outline of a tapered or outlined arrow; empty for a chord of at most 1.
    QPainterPath taperedArrowPath(double strokeWidth) const;

    ArrowGeometry translatedBy(double dx, double dy) const;
    ArrowGeometry remapped(const QRectF& from, const QRectF& to) const;
    // A curved arrow keeps its curve's shape relative to the chord.
    ArrowGeometry withEndpoints(QPointF start, QPointF end) const;
    // Dragging the handle across the chord flips the curved style.
    ArrowGeometry withControlPoint(QPointF point) const;
    ArrowGeometry withStyle(ArrowStyle style) const;
    // Always flips a curved arrow to the other side, whatever direction is passed.
    ArrowGeometry withBendDirection(ArrowBendDirection direction) const;
    ArrowGeometry withArrowType(ArrowType type) const;
    ArrowGeometry withStartHead(ArrowEndpointStyle head) const;
    ArrowGeometry withEndHead(ArrowEndpointStyle head) const;

    static std::optional<QPointF> normalizedControlPoint(QPointF start, QPointF end, ArrowStyle style,
                                                         ArrowBendDirection bendDirection, std::optional<QPointF> current);
    // The chord's midpoint moved 22 % of the chord (18 … 72 points) along its left normal for
    // primary, the other way for alternate.
    static QPointF defaultCurveControlPoint(QPointF start, QPointF end, ArrowBendDirection bendDirection);
    // The side of the chord `controlPoint` lies on; `style`'s side when that is undecided.
    static ArrowBendDirection inferredBendDirection(QPointF start, QPointF end, ArrowStyle style, QPointF controlPoint);
    // The reflection of p across the line through start and end.
    static QPointF mirroredControlPoint(QPointF p, QPointF start, QPointF end);

    friend bool operator==(const ArrowGeometry&, const ArrowGeometry&) = default;

private:
    QPointF m_start;
    QPointF m_end;
    ArrowStyle m_style;
    std::optional<QPointF> m_controlPoint;
    ArrowType m_arrowType;
    ArrowEndpointStyle m_startHead;
    ArrowEndpointStyle m_endHead;
};
