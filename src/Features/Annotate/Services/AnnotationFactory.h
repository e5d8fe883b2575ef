#pragma once

#include "Features/Annotate/Models/AnnotateTextSnapSegment.h"
#include "Features/Annotate/Models/AnnotationItem.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// Turns a finished drawing gesture into at most one new annotation. Image points; pure.
namespace AnnotationFactory {

// The tool settings in force when the gesture ends.
struct CreationContext {
    AnnotationProperties properties;
    ArrowStyle arrowStyle = ArrowStyle::straight;
    ArrowType arrowType = ArrowType::tapered;
    ArrowBendDirection arrowBendDirection = ArrowBendDirection::primary;
    ArrowEndpointStyle arrowStartHead = ArrowEndpointStyle::none;
    ArrowEndpointStyle arrowEndHead = ArrowEndpointStyle::arrow;
    BlurType blurType = BlurType::gaussian;
    int counterValue = 1;
    QString watermarkText;
    QRectF activeAnnotationBounds;  // the drawable area: the crop rectangle or the image's bounds
    std::optional<HighlightShape> highlightShape;  // none: freehand highlighter strokes
    bool usesMosaicBrush = false;  // blur items are brushed strokes instead of rectangles
};

// The watermark text used when the one given is blank.
inline constexpr QStringView kDefaultWatermarkText = u"Dezavovuru V";

// The item a gesture from `from` to `to` along `path` (its sampled points, in order) makes with
// `tool`; none when the tool makes nothing by dragging or the gesture is too small.
std::optional<AnnotationItem> createAnnotation(AnnotationToolType tool, const QPointF& from, const QPointF& to,
                                               const QList<QPointF>& path, const CreationContext& context);

// One highlight stroke along each detected text line; lines that make nothing are skipped.
QList<AnnotationItem> createTextSnappedHighlights(const QList<AnnotateTextSnapSegment>& segments, const CreationContext& context);

}  // namespace AnnotationFactory

// Where the live end point of a Shift-drag goes: squares for the box tools, 45° steps for lines
// and straight arrows, always inside the drawable area. Image points; pure.
namespace AnnotationDragConstraint {

QPointF constrainedEndPoint(AnnotationToolType tool, ArrowStyle arrowStyle, const QPointF& start, const QPointF& end,
                            bool shiftHeld, const QRectF& bounds);

}  // namespace AnnotationDragConstraint
