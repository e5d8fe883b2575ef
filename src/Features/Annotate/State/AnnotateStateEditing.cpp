#include "Features/Annotate/Models/TextBubbleGeometry.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <cmath>

// Selection ----------------------------------------------------------------------------------------

void AnnotateState::setSelectedAnnotationId(std::optional<QUuid> id)
{
    m_selectedAnnotationId = std::move(id);
    emit selectedAnnotationIdChanged();
    if (m_isSynchronizingSelection)
        return;
    m_selectedAnnotationIds = m_selectedAnnotationId ? IdSet{*m_selectedAnnotationId} : IdSet{};
    emit selectedAnnotationIdsChanged();
}

void AnnotateState::setSelectedAnnotationIds(const IdSet& ids)
{
    IdSet existing;
    for (const AnnotationItem& item : m_annotations) {
        if (ids.contains(item.id()))
            existing.insert(item.id());
    }
    const std::optional<QUuid> primary = existing.size() == 1 ? std::optional(*existing.cbegin()) : std::nullopt;
    m_isSynchronizingSelection = true;
    m_selectedAnnotationIds = std::move(existing);
    emit selectedAnnotationIdsChanged();
    setSelectedAnnotationId(primary);
    m_isSynchronizingSelection = false;
}

AnnotateState::Annotations AnnotateState::selectAnnotations(QRectF rect)
{
    rect = rect.normalized();
    if (!(rect.width() > 0) || !(rect.height() > 0)) {
        deselectAnnotation();
        return {};
    }
    Annotations selected;
    IdSet ids;
    for (const AnnotationItem& item : m_annotations) {
        const QRectF bounds = item.selectionBounds();
        if (bounds.intersects(rect) || rect.contains(bounds)) {
            selected.append(item);
            ids.insert(item.id());
        }
    }
    setSelectedAnnotationIds(ids);
    return selected;
}

void AnnotateState::deselectAnnotation()
{
    setSelectedAnnotationIds({});
    finishTextEditing();
}

void AnnotateState::setEditingTextAnnotationId(std::optional<QUuid> id)
{
    m_editingTextAnnotationId = std::move(id);
    emit editingTextAnnotationIdChanged();
    if (!m_editingTextAnnotationId)
        m_textEditingUndoTransaction.reset();
}

void AnnotateState::finishTextEditing()
{
    setEditingTextAnnotationId(std::nullopt);
}

// Document ------------------------------------------------------------------------------------------

void AnnotateState::setAnnotations(Annotations annotations)
{
    m_annotations = std::move(annotations);
    emit annotationsChanged();
    if (!m_isApplyingPropertyEdit)
        m_pendingFullCanvasInvalidation = true;
}

AnnotateState::CanvasInvalidation AnnotateState::consumePendingCanvasInvalidation()
{
    CanvasInvalidation pending{std::exchange(m_pendingPropertyEditRects, {}), m_pendingFullCanvasInvalidation};
    m_pendingFullCanvasInvalidation = false;
    return pending;
}

QRectF AnnotateState::activeAnnotationBounds() const
{
    if (m_cropRect)
        return m_cropRect->normalized();
    if (const std::optional<QImage> image = effectiveSourceImage())
        return QRectF(QPointF(0, 0), image->deviceIndependentSize());
    return QRectF(0, 0, 400, 300);
}

int AnnotateState::nextCounterValue() const
{
    std::optional<int> highest;
    for (const AnnotationItem& item : m_annotations) {
        if (const auto* counter = item.type.as<AnnotationType::Counter>())
            highest = std::max(highest.value_or(counter->value), counter->value);
    }
    return highest ? *highest + 1 : 1;
}

std::optional<qsizetype> AnnotateState::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_annotations.size(); ++i) {
        if (m_annotations[i].id() == id)
            return i;
    }
    return std::nullopt;
}

void AnnotateState::replaceAnnotation(qsizetype index, AnnotationItem item)
{
    Annotations updated = m_annotations;
    updated[index] = std::move(item);
    setAnnotations(std::move(updated));
}

// Geometry ---------------------------------------------------------------------------------------------

void AnnotateState::updateAnnotationBounds(const QUuid& id, QRectF bounds)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    const AnnotationItem& current = m_annotations[*index];
    const QRectF previous = current.resizeBounds();
    const QRectF rect = bounds.normalized();
    const bool isText = current.type.as<AnnotationType::Text>() != nullptr;
    const bool isEmbeddedImage = current.type.as<AnnotationType::EmbeddedImage>() != nullptr;
    replaceAnnotation(*index, current.applyingResizeBounds(rect));

    if (isText && std::abs(rect.width() - previous.width()) > 0.5)
        m_autoSizingTextAnnotationIDs.remove(id);
    if (m_isCombineMode && m_combineMode == CombineImagesMode::freeCanvas && isEmbeddedImage) {
        m_freeCombineBoundsByAnnotationID[id] = rect;
        if (m_deps.updateCombineContentBounds)
            m_deps.updateCombineContentBounds(*this);
    }
}

void AnnotateState::updateLineEndpoint(const QUuid& id, std::optional<QPointF> start, std::optional<QPointF> end)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    const AnnotationItem& current = m_annotations[*index];
    const auto* line = current.type.as<AnnotationType::Line>();
    if (!line)
        return;
    const QPointF a = start.value_or(line->start);
    const QPointF b = end.value_or(line->end);
    AnnotationItem updated = current;
    updated.type = AnnotationType::line(a, b);
    updated.bounds = QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QSizeF(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())));
    replaceAnnotation(*index, std::move(updated));
}

namespace {

// The arrow's geometry changed by `change` (none: left as it is).
template <typename Change>
std::optional<AnnotationItem> withArrowGeometry(const AnnotationItem& current, Change&& change)
{
    const auto* arrow = current.type.as<AnnotationType::Arrow>();
    if (!arrow)
        return std::nullopt;
    const std::optional<ArrowGeometry> geometry = change(arrow->geometry);
    if (!geometry)
        return std::nullopt;
    AnnotationItem updated = current;
    updated.type = AnnotationType::arrow(*geometry);
    updated.bounds = geometry->bounds();
    return updated;
}

} // namespace

void AnnotateState::updateArrowEndpoint(const QUuid& id, std::optional<QPointF> start, std::optional<QPointF> end)
{
    updateArrowGeometry(id, [&](const ArrowGeometry& g) -> std::optional<ArrowGeometry> {
        return g.withEndpoints(start.value_or(g.start()), end.value_or(g.end()));
    });
}

void AnnotateState::updateArrowControlPoint(const QUuid& id, QPointF controlPoint)
{
    updateArrowGeometry(id, [&](const ArrowGeometry& g) -> std::optional<ArrowGeometry> {
        if (!supportsBendDirection(g.style()))
            return std::nullopt;
        const ArrowGeometry changed = g.withControlPoint(controlPoint);
        return changed == g ? std::nullopt : std::optional(changed);
    });
}

void AnnotateState::updateArrowBendDirection(const QUuid& id, ArrowBendDirection bendDirection)
{
    updateArrowGeometry(id, [&](const ArrowGeometry& g) -> std::optional<ArrowGeometry> {
        if (!supportsBendDirection(g.style()) || g.bendDirection() == bendDirection)
            return std::nullopt;
        const ArrowGeometry changed = g.withBendDirection(bendDirection);
        return changed == g ? std::nullopt : std::optional(changed);
    });
}

void AnnotateState::updateArrowGeometry(const QUuid& id, const std::function<std::optional<ArrowGeometry>(const ArrowGeometry&)>& change)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    std::optional<AnnotationItem> updated = withArrowGeometry(m_annotations[*index], change);
    if (!updated)
        return;
    replaceAnnotation(*index, std::move(*updated));
    setHasUnsavedChanges(true);
}

// Text -----------------------------------------------------------------------------------------------

void AnnotateState::prepareTextCalloutTail(const QUuid& id)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    const AnnotationItem& current = m_annotations[*index];
    if (!current.type.as<AnnotationType::Text>() || current.properties.textPresentation != TextPresentation::callout
        || current.properties.calloutTailTarget)
        return;
    AnnotationItem updated = current;
    updated.properties.calloutTailTarget =
        TextBubbleGeometry::defaultTailTarget(current.bounds, current.properties.fontSize);
    replaceAnnotation(*index, std::move(updated));
}

void AnnotateState::updateTextCalloutTail(const QUuid& id, std::optional<QPointF> target)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    const AnnotationItem& current = m_annotations[*index];
    if (!current.type.as<AnnotationType::Text>() || current.properties.textPresentation != TextPresentation::callout)
        return;
    AnnotationItem updated = current;
    updated.properties.calloutTailTarget =
        TextBubbleGeometry::resolvedTailTarget(current.bounds, target, current.properties.fontSize);
    replaceAnnotation(*index, std::move(updated));
    setHasUnsavedChanges(true);
}

void AnnotateState::updateAnnotationText(const QUuid& id, const QString& text)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    const AnnotationItem current = m_annotations[*index];
    const auto* payload = current.type.as<AnnotationType::Text>();
    if (!payload)
        return;
    const QRectF oldBounds = current.bounds;
    const QRectF newBounds = m_deps.resizedTextBounds(*this, id, text, current.properties, oldBounds);
    const bool textChanged = payload->text != text;
    if (!textChanged && newBounds == oldBounds)
        return;

    if (textChanged)
        recordTextEditingUndoIfNeeded(id, text);
    AnnotationItem updated = current;
    updated.type = AnnotationType::text(text);
    updated.bounds = newBounds;
    // An untouched tail follows the bubble; one the user placed stays.
    const double fontSize = current.properties.fontSize;
    if (current.properties.textPresentation == TextPresentation::callout && current.properties.calloutTailTarget
        && TextBubbleGeometry::isDefaultTail(*current.properties.calloutTailTarget, oldBounds, fontSize)) {
        updated.properties.calloutTailTarget = TextBubbleGeometry::defaultTailTarget(newBounds, fontSize);
    }
    // The undo step above may not have moved the list; look the item up again.
    if (const std::optional<qsizetype> at = indexOf(id))
        replaceAnnotation(*at, std::move(updated));
    setHasUnsavedChanges(true);
}

void AnnotateState::commitTextEditing()
{
    if (!m_editingTextAnnotationId)
        return;
    const QUuid id = *m_editingTextAnnotationId;
    if (const std::optional<qsizetype> index = indexOf(id)) {
        if (const auto* payload = m_annotations[*index].type.as<AnnotationType::Text>()) {
            const QString trimmed = payload->text.trimmed();
            if (!trimmed.isEmpty()) {
                updateAnnotationText(id, trimmed);
            } else {
                recordTextEditingUndoIfNeeded(id, QString());
                Annotations remaining = m_annotations;
                remaining.removeIf([&id](const AnnotationItem& item) { return item.id() == id; });
                setAnnotations(std::move(remaining));
                setSelectedAnnotationId(std::nullopt);
                setHasUnsavedChanges(true);
            }
        }
    }
    finishTextEditing();
}

// Deleting and moving ---------------------------------------------------------------------------------------

void AnnotateState::deleteSelectedAnnotation()
{
    if (m_selectedAnnotationIds.isEmpty())
        return;
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, QStringLiteral("Delete annotation"),
                      {{QStringLiteral("count"), qint64(m_selectedAnnotationIds.size())}});
    saveState();
    const IdSet selected = m_selectedAnnotationIds;
    Annotations remaining = m_annotations;
    remaining.removeIf([&selected](const AnnotationItem& item) { return selected.contains(item.id()); });
    setAnnotations(std::move(remaining));
    for (const QUuid& id : selected) {
        m_autoSizingTextAnnotationIDs.remove(id);
        m_freeCombineBoundsByAnnotationID.erase(id);
    }
    pruneUnusedEmbeddedAssets();
    updateImportWarningIfNeeded();
    refreshCombineLayout();
    deselectAnnotation();
}

void AnnotateState::translateAnnotation(qsizetype index, double dx, double dy)
{
    if (index < 0 || index >= m_annotations.size())
        return;
    replaceAnnotation(index, m_annotations[index].translatedBy(dx, dy));
}

void AnnotateState::nudgeSelectedAnnotation(double dx, double dy)
{
    if (m_selectedAnnotationIds.isEmpty())
        return;
    saveState();
    for (qsizetype i = 0; i < m_annotations.size(); ++i) {
        if (m_selectedAnnotationIds.contains(m_annotations[i].id()))
            translateAnnotation(i, dx, dy);
    }
}

void AnnotateState::translateAnnotations(double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return;
    for (qsizetype i = 0; i < m_annotations.size(); ++i)
        translateAnnotation(i, dx, dy);
}

// Tools ---------------------------------------------------------------------------------------------------

void AnnotateState::activateTool(AnnotationToolType tool)
{
    if (m_editingTextAnnotationId)
        commitTextEditing();
    if (tool != AnnotationToolType::selection)
        deselectAnnotation();
    setSelectedTool(tool);
    if (m_onToolActivated)
        m_onToolActivated(tool);
}
