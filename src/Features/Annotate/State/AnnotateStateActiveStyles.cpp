#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Models/TagLabelGeometry.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/State/AnnotateTextLayout.h"

#include <algorithm>

namespace {

// The geometry of the first arrow among `items`.
std::optional<ArrowGeometry> firstArrowGeometry(const AnnotateState::Annotations& items)
{
    for (const AnnotationItem& item : items) {
        if (const auto* arrow = item.type.as<AnnotationType::Arrow>())
            return arrow->geometry;
    }
    return std::nullopt;
}

template <typename Predicate>
AnnotateState::Annotations filtered(AnnotateState::Annotations items, Predicate&& keep)
{
    items.removeIf([&keep](const AnnotationItem& item) { return !keep(item); });
    return items;
}

// A filled rectangle keeps its fill equal to its stroke: a colour given alone is written as both.
AnnotateState::AnnotationPropertyChanges normalizedColorUpdate(const AnnotationItem& item,
                                                              AnnotateState::AnnotationPropertyChanges changes)
{
    if (!item.type.as<AnnotationType::FilledRectangle>())
        return changes;
    if (changes.strokeColor && !changes.fillColor)
        changes.fillColor = changes.strokeColor;
    else if (changes.fillColor && !changes.strokeColor)
        changes.strokeColor = changes.fillColor;
    return changes;
}

// The values as an annotation stores them: stroke width 1 … 20, opacity 0.05 … 0.65, rotation
// −45 … 45, spotlight opacity 0.1 … 0.9; font size and corner radius as given.
AnnotateState::AnnotationPropertyChanges clampedForAnnotation(AnnotateState::AnnotationPropertyChanges changes)
{
    const auto clamp = [](std::optional<double>& value, double (*range)(double)) {
        if (value)
            value = range(*value);
    };
    clamp(changes.strokeWidth, AnnotationProperties::clampedControlValue);
    clamp(changes.opacity, AnnotationProperties::clampedOpacity);
    clamp(changes.rotationDegrees, AnnotationProperties::clampedRotationDegrees);
    clamp(changes.spotlightOpacity, AnnotationProperties::clampedSpotlightOpacity);
    return changes;
}

// A counter's square for a stroke width, centred where it was (image points).
QRectF counterBounds(QPointF center, double controlValue)
{
    return AnnotationGeometry::squareCentered(center, AnnotationProperties::counterDiameter(controlValue));
}

}  // namespace

// Selected annotations by kind ----------------------------------------------------------------------------

AnnotateState::Annotations AnnotateState::selectedArrowAnnotations() const
{
    return filtered(selectedAnnotations(), [](const AnnotationItem& item) { return item.type.as<AnnotationType::Arrow>(); });
}

AnnotateState::Annotations AnnotateState::selectedBlurAnnotations() const
{
    return filtered(selectedAnnotations(),
                    [](const AnnotationItem& item) { return item.type.toolType() == AnnotationToolType::blur; });
}

AnnotateState::Annotations AnnotateState::selectedWatermarkAnnotations() const
{
    return filtered(selectedAnnotations(),
                    [](const AnnotationItem& item) { return item.type.as<AnnotationType::Watermark>(); });
}

// Active styles ------------------------------------------------------------------------------------------------

ArrowStyle AnnotateState::activeArrowStyle() const
{
    const std::optional<ArrowGeometry> arrow = firstArrowGeometry(selectedAnnotations());
    return arrow ? arrow->style() : m_arrowStyle;
}

ArrowType AnnotateState::activeArrowType() const
{
    const std::optional<ArrowGeometry> arrow = firstArrowGeometry(selectedAnnotations());
    return arrow ? arrow->arrowType() : m_arrowType;
}

ArrowBendDirection AnnotateState::activeArrowBendDirection() const
{
    const std::optional<ArrowGeometry> arrow = firstArrowGeometry(selectedAnnotations());
    return arrow ? arrow->bendDirection() : m_arrowBendDirection;
}

ArrowEndpointStyle AnnotateState::activeArrowStartHead() const
{
    const std::optional<ArrowGeometry> arrow = firstArrowGeometry(selectedAnnotations());
    return arrow ? arrow->startHead() : m_arrowStartHead;
}

ArrowEndpointStyle AnnotateState::activeArrowEndHead() const
{
    const std::optional<ArrowGeometry> arrow = firstArrowGeometry(selectedAnnotations());
    return arrow ? arrow->endHead() : m_arrowEndHead;
}

BlurType AnnotateState::activeBlurType() const
{
    for (const AnnotationItem& item : selectedAnnotations()) {
        if (const auto* blur = item.type.as<AnnotationType::Blur>())
            return blur->blurType;
        if (const auto* stroke = item.type.as<AnnotationType::BlurStroke>())
            return stroke->blurType;
    }
    return m_blurType;
}

WatermarkStyle AnnotateState::activeWatermarkStyle() const
{
    const Annotations watermarks = selectedWatermarkAnnotations();
    if (!watermarks.isEmpty())
        return watermarks.first().properties.watermarkStyle;
    return defaultAnnotationProperties(AnnotationToolType::watermark).watermarkStyle;
}

void AnnotateState::applyToSelectedArrows(const std::function<bool(const ArrowGeometry&)>& differs,
                                          const std::function<void(const QUuid&)>& update)
{
    const Annotations arrows = selectedArrowAnnotations();
    if (arrows.isEmpty())
        return;
    const bool changesAny = std::ranges::any_of(arrows, [&differs](const AnnotationItem& item) {
        return differs(item.type.as<AnnotationType::Arrow>()->geometry);
    });
    if (changesAny)
        pushUndoSnapshot(currentSnapshot(), m_annotations.size());
    for (const AnnotationItem& arrow : arrows)
        update(arrow.id());
}

void AnnotateState::setActiveArrowStyle(ArrowStyle style)
{
    setArrowStyle(style);
    m_sharedAnnotationParameterDefaults.arrowStyle = toRaw(style).toString();
    persistSharedAnnotationParameterDefaults();
    applyToSelectedArrows([style](const ArrowGeometry& g) { return g.style() != style; },
                          [this, style](const QUuid& id) { updateArrowStyle(id, style); });
}

void AnnotateState::setActiveArrowType(ArrowType type)
{
    setArrowType(type);
    m_sharedAnnotationParameterDefaults.arrowType = toRaw(type).toString();
    persistSharedAnnotationParameterDefaults();
    applyToSelectedArrows([type](const ArrowGeometry& g) { return g.arrowType() != type; },
                          [this, type](const QUuid& id) { updateArrowType(id, type); });
}

void AnnotateState::setActiveArrowBendDirection(ArrowBendDirection direction)
{
    setArrowBendDirection(direction);
    m_sharedAnnotationParameterDefaults.arrowBendDirection = toRaw(direction).toString();
    persistSharedAnnotationParameterDefaults();
    // A straight arrow has no bend to change.
    applyToSelectedArrows(
        [direction](const ArrowGeometry& g) { return supportsBendDirection(g.style()) && g.bendDirection() != direction; },
        [this, direction](const QUuid& id) { updateArrowBendDirection(id, direction); });
}

void AnnotateState::setActiveArrowStartHead(ArrowEndpointStyle head)
{
    setArrowStartHead(head);
    m_sharedAnnotationParameterDefaults.arrowStartHead = toRaw(head).toString();
    persistSharedAnnotationParameterDefaults();
    applyToSelectedArrows([head](const ArrowGeometry& g) { return g.startHead() != head; },
                          [this, head](const QUuid& id) { updateArrowStartHead(id, head); });
}

void AnnotateState::setActiveArrowEndHead(ArrowEndpointStyle head)
{
    setArrowEndHead(head);
    m_sharedAnnotationParameterDefaults.arrowEndHead = toRaw(head).toString();
    persistSharedAnnotationParameterDefaults();
    applyToSelectedArrows([head](const ArrowGeometry& g) { return g.endHead() != head; },
                          [this, head](const QUuid& id) { updateArrowEndHead(id, head); });
}

void AnnotateState::setActiveBlurType(BlurType type)
{
    const Annotations blurs = selectedBlurAnnotations();
    if (blurs.isEmpty()) {
        setBlurType(type);
        return;
    }
    for (const AnnotationItem& blur : blurs)
        updateBlurType(blur.id(), type);
}

void AnnotateState::setActiveWatermarkStyle(WatermarkStyle style)
{
    const double rotation = defaultRotationDegrees(style);
    const Annotations watermarks = selectedWatermarkAnnotations();
    if (watermarks.isEmpty()) {
        // A rotation shared from the slider would otherwise override the style's own for new
        // watermarks; it changes first, so that the tool's published defaults show the style's.
        if (m_sharedAnnotationParameterDefaults.watermarkRotationDegrees) {
            m_sharedAnnotationParameterDefaults.watermarkRotationDegrees = rotation;
            persistSharedAnnotationParameterDefaults();
        }
        updateDefaultAnnotationProperties(AnnotationToolType::watermark,
                                          {.rotationDegrees = rotation, .watermarkStyle = style});
        return;
    }
    for (const AnnotationItem& watermark : watermarks)
        updateAnnotationProperties(watermark.id(), {.rotationDegrees = rotation, .watermarkStyle = style}, false);
}

// One annotation -----------------------------------------------------------------------------------------------

void AnnotateState::updateWatermarkText(const QUuid& id, const QString& text)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index || !m_annotations[*index].type.as<AnnotationType::Watermark>())
        return;
    AnnotationItem updated = m_annotations[*index];
    updated.type = AnnotationType::watermark(text);
    replaceAnnotation(*index, std::move(updated));
}

void AnnotateState::updateArrowStyle(const QUuid& id, ArrowStyle style)
{
    updateArrowGeometry(id, [style](const ArrowGeometry& g) -> std::optional<ArrowGeometry> {
        const ArrowGeometry changed = g.withStyle(style);
        return changed == g ? std::nullopt : std::optional(changed);
    });
}

void AnnotateState::updateArrowType(const QUuid& id, ArrowType arrowType)
{
    updateArrowGeometry(id, [arrowType](const ArrowGeometry& g) -> std::optional<ArrowGeometry> {
        const ArrowGeometry changed = g.withArrowType(arrowType);
        return changed == g ? std::nullopt : std::optional(changed);
    });
}

void AnnotateState::updateArrowStartHead(const QUuid& id, ArrowEndpointStyle head)
{
    updateArrowGeometry(id, [head](const ArrowGeometry& g) -> std::optional<ArrowGeometry> {
        const ArrowGeometry changed = g.withStartHead(head);
        return changed == g ? std::nullopt : std::optional(changed);
    });
}

void AnnotateState::updateArrowEndHead(const QUuid& id, ArrowEndpointStyle head)
{
    updateArrowGeometry(id, [head](const ArrowGeometry& g) -> std::optional<ArrowGeometry> {
        const ArrowGeometry changed = g.withEndHead(head);
        return changed == g ? std::nullopt : std::optional(changed);
    });
}

void AnnotateState::updateBlurType(const QUuid& id, BlurType blurType)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    AnnotationItem updated = m_annotations[*index];
    if (updated.type.as<AnnotationType::Blur>())
        updated.type = AnnotationType::blur(blurType);
    else if (const auto* stroke = updated.type.as<AnnotationType::BlurStroke>())
        updated.type = AnnotationType::blurStroke(blurType, stroke->points);
    else
        return;
    replaceAnnotation(*index, std::move(updated));
}

// Property edits ---------------------------------------------------------------------------------------------

void AnnotateState::updateAnnotationProperties(const QUuid& id, const AnnotationPropertyChanges& requested, bool recordsUndo)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (!index)
        return;
    const AnnotationItem current = m_annotations[*index];
    const AnnotationPropertyChanges changes = clampedForAnnotation(normalizedColorUpdate(current, requested));
    AnnotationItem updated = current;
    changes.writeInto(updated.properties);
    if (updated.properties == current.properties)
        return;

    if (recordsUndo)
        saveState();
    if (const auto* text = current.type.as<AnnotationType::Text>();
        text && updated.properties.fontSize != current.properties.fontSize) {
        updated.bounds = resizedTextBounds(id, text->text, updated.properties, current.bounds);
    } else if (current.type.as<AnnotationType::Counter>() && updated.properties.strokeWidth != current.properties.strokeWidth) {
        updated.bounds = counterBounds(AnnotationGeometry::center(current.bounds), updated.properties.strokeWidth);
    }

    m_isApplyingPropertyEdit = true;
    replaceAnnotation(*index, updated);
    // A new dimming changes the whole canvas, not only the spotlight's own area.
    if (changes.spotlightOpacity)
        m_pendingFullCanvasInvalidation = true;
    else
        m_pendingPropertyEditRects.append(AnnotationGeometry::united(current.selectionBounds(), updated.selectionBounds()));
    setHasUnsavedChanges(true);
    m_isApplyingPropertyEdit = false;
}

// Text boxes ---------------------------------------------------------------------------------------------------

QRectF AnnotateState::resizedTextBounds(const QUuid& id, const QString& text, const AnnotationProperties& properties,
                                        const QRectF& currentBounds) const
{
    using namespace AnnotationGeometry;
    const TextPresentation presentation = properties.textPresentation;
    const QFont font = AnnotateTextLayout::font(properties.fontSize, properties.fontName);
    const QRectF area = standardized(activeAnnotationBounds());
    // Room from the box's left edge to the area's right edge, and from its top edge (maximum y)
    // down to the area's bottom.
    const double maximumWidth = std::max(maxX(area) - minX(currentBounds), AnnotateTextLayout::minimumBoxWidth);
    const double maximumHeight =
        std::max(maxY(currentBounds) - minY(area), AnnotateTextLayout::minimumHeight(font, presentation));
    const double width = m_autoSizingTextAnnotationIDs.contains(id)
        ? AnnotateTextLayout::preferredAutoWidth(text, font, AnnotateTextLayout::minimumBoxWidth, maximumWidth, presentation)
        : AnnotateTextLayout::clampedWidth(std::abs(currentBounds.width()), maximumWidth);
    const QSizeF size =
        AnnotateTextLayout::bounds(text, font, QPointF(0, 0), width, maximumHeight, presentation).size();

    if (presentation == TextPresentation::tag && properties.calloutTailTarget) {
        const QPointF anchor = *properties.calloutTailTarget;
        return TagLabelGeometry::labelBounds(size, anchor, TagLabelGeometry::isLabelTrailing(anchor, currentBounds),
                                             properties.fontSize);
    }
    // Left and top edges stay; the box extends down from its top.
    return {minX(currentBounds), maxY(currentBounds) - size.height(), size.width(), size.height()};
}
