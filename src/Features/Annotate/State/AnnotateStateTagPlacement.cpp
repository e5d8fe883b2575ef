#include "Features/Annotate/Models/TagLabelGeometry.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/State/AnnotateTextLayout.h"

bool AnnotateState::usesMosaicBrush() const
{
    return m_toolSurface == AnnotateToolSurface::inlineCapture && m_ovetDrawSettings.mosaicMode == AnnotateOvetMosaicMode::point;
}

bool AnnotateState::drawsHighlightShapes() const
{
    return m_toolSurface == AnnotateToolSurface::inlineCapture;
}

void AnnotateState::placeTagAnnotation(QPointF point)
{
    AnnotationProperties properties = annotationCreationProperties(AnnotationToolType::tag);
    properties.textPresentation = TextPresentation::tag;
    properties.calloutTailTarget = point;
    const double fontSize = properties.fontSize;
    const QFont font = AnnotateTextLayout::font(fontSize, properties.fontName);

    // An empty label: the narrowest box, one line high.
    const QSizeF size = AnnotateTextLayout::bounds(QString(), font, point, AnnotateTextLayout::minimumBoxWidth,
                                                   AnnotateTextLayout::layoutHeight, TextPresentation::tag)
                            .size();
    QRectF label = TagLabelGeometry::labelBounds(size, point, true, fontSize);
    if (label.right() > activeAnnotationBounds().right())
        label = TagLabelGeometry::flippedBounds(label, point, fontSize);

    const QUuid id = QUuid::createUuid();
    Annotations next = m_annotations;
    next.append(AnnotationItem(id, AnnotationType::text(QString()), label, properties));
    setAnnotations(std::move(next));
    useAutomaticTextWidth(id);
    setSelectedAnnotationId(id);
    beginTextEditing(id, false);
}

void AnnotateState::flipTagLabel(const QUuid& id)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    AnnotationItem item = m_annotations[*index];
    const std::optional<QPointF> anchor = item.tagAnchor();
    if (!anchor)
        return;
    saveState();
    item.bounds = TagLabelGeometry::flippedBounds(item.bounds, *anchor, item.properties.fontSize);
    replaceAnnotation(*index, std::move(item));
    setHasUnsavedChanges(true);
}
