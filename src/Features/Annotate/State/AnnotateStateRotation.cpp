#include "Features/Annotate/Models/TagLabelGeometry.h"
#include "Features/Annotate/Services/AnnotateImageRotation.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

// Quarter turns of the whole document. Image points, origin bottom-left, y up; `oldSize` is the
// effective image's point size before the turn.

namespace {

using AnnotateImageRotation::rotatePoint;
using AnnotateImageRotation::rotateRect;

QList<QPointF> rotatedPoints(const QList<QPointF>& points, const QSizeF& oldSize, bool clockwise)
{
    QList<QPointF> out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out.append(rotatePoint(p, oldSize, clockwise));
    return out;
}

// A tag keeps its dot on the turned anchor and its label on the same side of it, upright.
QRectF rotatedTagLabelBounds(const QRectF& bounds, const QPointF& oldAnchor, const QPointF& anchor, double fontSize)
{
    const QRectF label = bounds.normalized();
    const QRectF moved = label.translated(anchor - oldAnchor);
    const bool trailing = moved.center().x() >= anchor.x();
    return TagLabelGeometry::labelBounds(label.size(), anchor, trailing, fontSize);
}

// The turned copy of one annotation: same id and style, its geometry carried across the turn.
AnnotationItem rotateAnnotation(const AnnotationItem& item, const QSizeF& oldSize, bool clockwise)
{
    AnnotationItem turned = item;
    turned.bounds = rotateRect(item.bounds, oldSize, clockwise);

    using T = AnnotationType;
    if (const auto* path = item.type.as<T::Path>()) {
        turned.type = T::path(rotatedPoints(path->points, oldSize, clockwise));
    } else if (const auto* highlight = item.type.as<T::Highlight>()) {
        turned.type = T::highlight(rotatedPoints(highlight->points, oldSize, clockwise));
    } else if (const auto* stroke = item.type.as<T::BlurStroke>()) {
        QList<QPointF> points = rotatedPoints(stroke->points, oldSize, clockwise);
        if (const std::optional<QRectF> strokeBounds = AnnotationProperties::mosaicStrokeBounds(points))
            turned.bounds = *strokeBounds;
        turned.type = T::blurStroke(stroke->blurType, std::move(points));
    } else if (const auto* line = item.type.as<T::Line>()) {
        turned.type = T::line(rotatePoint(line->start, oldSize, clockwise), rotatePoint(line->end, oldSize, clockwise));
    } else if (const auto* arrow = item.type.as<T::Arrow>()) {
        const ArrowGeometry& g = arrow->geometry;
        std::optional<QPointF> control;
        if (g.style() != ArrowStyle::straight) {
            if (const std::optional<QPointF> resolved = g.resolvedControlPoint())
                control = rotatePoint(*resolved, oldSize, clockwise);
        }
        ArrowGeometry geometry(rotatePoint(g.start(), oldSize, clockwise), rotatePoint(g.end(), oldSize, clockwise),
                               g.style(), control, g.arrowType(), g.startHead(), g.endHead());
        turned.bounds = geometry.bounds();
        turned.type = T::arrow(std::move(geometry));
    } else if (item.type.as<T::Text>()) {
        // Text stays upright: its box keeps its size around the turned centre. A tail target (a
        // callout's tip, a tag's dot) points at image content and turns with it.
        const std::optional<QPointF> oldTarget = item.properties.calloutTailTarget;
        if (oldTarget) {
            const QPointF target = rotatePoint(*oldTarget, oldSize, clockwise);
            turned.properties.calloutTailTarget = target;
            if (item.properties.textPresentation == TextPresentation::tag) {
                turned.bounds = rotatedTagLabelBounds(item.bounds, *oldTarget, target, item.properties.fontSize);
                return turned;
            }
        }
        turned.bounds = AnnotateImageRotation::rotateLayoutRectPreservingSize(item.bounds, oldSize, clockwise);
    }
    return turned;
}

}  // namespace

bool AnnotateState::canRotateImage() const
{
    return hasImage() && !m_isCropActive && !m_isCutoutProcessing;
}

void AnnotateState::rotateImage(bool clockwise)
{
    if (!canRotateImage() || !m_sourceImage)
        return;
    std::optional<QImage> turnedSource = rotated90(*m_sourceImage, clockwise);
    if (!turnedSource)
        return;

    if (m_editingTextAnnotationId)
        commitTextEditing();

    const QSizeF oldSize(imageWidth(), imageHeight());
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, QStringLiteral("Image rotated"),
                      {{QStringLiteral("direction"), clockwise ? QStringLiteral("clockwise") : QStringLiteral("counterclockwise")},
                       {QStringLiteral("oldSize"),
                        QStringLiteral("%1x%2").arg(qint64(oldSize.width())).arg(qint64(oldSize.height()))}});

    pushRotationUndo(currentRotationSnapshot());

    setSourceImage(std::move(turnedSource));
    if (m_cutoutImage)
        setCutoutImage(rotated90(*m_cutoutImage, clockwise));

    // An asset that cannot be turned keeps its picture and bytes; a turned one drops the bytes of
    // the unturned picture.
    ImageMap assets = m_embeddedImageAssets;
    for (auto it = assets.begin(); it != assets.end(); ++it) {
        std::optional<QImage> turned = rotated90(it.value(), clockwise);
        if (!turned)
            continue;
        it.value() = std::move(*turned);
        m_embeddedImageSourceData.remove(it.key());
        m_embeddedImageSnapshotCacheData.remove(it.key());
    }
    setEmbeddedImageAssets(std::move(assets));
    m_embeddedImageCGImageCache.clear();

    Annotations turnedAnnotations;
    turnedAnnotations.reserve(m_annotations.size());
    for (const AnnotationItem& item : std::as_const(m_annotations))
        turnedAnnotations.append(rotateAnnotation(item, oldSize, clockwise));
    setAnnotations(std::move(turnedAnnotations));

    if (m_cropRect)
        setCropRect(rotateRect(*m_cropRect, oldSize, clockwise));
    if (m_originalCropRect)
        m_originalCropRect = rotateRect(*m_originalCropRect, oldSize, clockwise);
    if (m_cutoutAutoAppliedCropRect)
        m_cutoutAutoAppliedCropRect = rotateRect(*m_cutoutAutoAppliedCropRect, oldSize, clockwise);
    if (m_cropAspectRatio != CropAspectRatio::free && m_cropAspectRatio != CropAspectRatio::square)
        setIsCropPortraitOrientation(!m_isCropPortraitOrientation);

    setHasUnsavedChanges(true);
}
