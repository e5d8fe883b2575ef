#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <algorithm>

namespace {

using Kind = AnnotateOvetPropertiesKind;

bool isShapeType(const AnnotationType& type)
{
    return annotateOvetPropertiesKind(type.toolType()) == Kind::shape;
}

bool isBlurEffectType(const AnnotationType& type)
{
    return type.as<AnnotationType::Blur>() || type.as<AnnotationType::BlurStroke>();
}

bool isHighlightShapeType(const AnnotationType& type)
{
    return type.as<AnnotationType::HighlightArea>() != nullptr;
}

bool isWatermarkType(const AnnotationType& type)
{
    return type.as<AnnotationType::Watermark>() != nullptr;
}

bool supportsStrokeColor(const AnnotationType& type)
{
    return type.supportsQuickStrokeColor();
}

std::optional<BlurType> blurTypeOf(const AnnotationType& type)
{
    if (const auto* blur = type.as<AnnotationType::Blur>())
        return blur->blurType;
    if (const auto* stroke = type.as<AnnotationType::BlurStroke>())
        return stroke->blurType;
    return std::nullopt;
}

// The colour a text or tag shows as its own: the bubble for bubble presentations, else the text.
QColor accentColor(const AnnotationProperties& properties)
{
    return usesBubble(properties.textPresentation) ? properties.fillColor : properties.strokeColor;
}

// The first item whose type the predicate accepts.
std::optional<AnnotationItem> firstOfType(const QList<AnnotationItem>& items, bool (*accepts)(const AnnotationType&))
{
    const auto it = std::ranges::find_if(items, [&](const AnnotationItem& item) { return accepts(item.type); });
    return it == items.end() ? std::nullopt : std::optional(*it);
}

}  // namespace

// Which bar, and its targets ---------------------------------------------------------------------------

std::optional<AnnotateOvetPropertiesKind> AnnotateState::ovetPropertiesKind() const
{
    if (m_editorMode != EditorMode::annotate)
        return std::nullopt;
    const Annotations targets = quickPropertiesSelectionTargets();
    if (targets.isEmpty())
        return annotateOvetPropertiesKind(m_selectedTool);
    const std::optional<Kind> first = annotateOvetPropertiesKind(targets.front());
    const bool uniform = std::ranges::all_of(targets, [&](const AnnotationItem& item) {
        return annotateOvetPropertiesKind(item) == first;
    });
    return uniform ? first : std::nullopt;
}

AnnotateState::Annotations AnnotateState::ovetTargets(AnnotateOvetPropertiesKind kind) const
{
    Annotations matching;
    for (const AnnotationItem& item : quickPropertiesSelectionTargets())
        if (annotateOvetPropertiesKind(item) == kind)
            matching.append(item);
    return matching;
}

// Values the controls show ---------------------------------------------------------------------------------

AnnotateOvetThickness AnnotateState::ovetThickness() const
{
    const Annotations shapes = ovetTargets(Kind::shape);
    return shapes.isEmpty() ? m_ovetDrawSettings.thickness : nearestThickness(shapes.front().properties.strokeWidth);
}

std::optional<AnnotateOvetColor> AnnotateState::ovetColor() const
{
    const std::optional<Kind> kind = ovetPropertiesKind();
    if (!kind)
        return m_ovetDrawSettings.color;
    const Annotations targets = ovetTargets(*kind);
    if (targets.isEmpty())
        return m_ovetDrawSettings.color;
    const AnnotationProperties& p = targets.front().properties;
    const bool isTextKind = *kind == Kind::text || *kind == Kind::tag;
    return matchingAnnotateOvetColor(isTextKind ? accentColor(p) : p.strokeColor);
}

double AnnotateState::ovetFontSize() const
{
    const Annotations texts = ovetTargets(Kind::text);
    return texts.isEmpty() ? m_ovetDrawSettings.fontSize : texts.front().properties.fontSize;
}

AnnotateOvetTextStyle AnnotateState::ovetTextStyle() const
{
    const Annotations texts = ovetTargets(Kind::text);
    return texts.isEmpty() ? m_ovetDrawSettings.textStyle : annotateOvetTextStyle(texts.front().properties.textPresentation);
}

AnnotateOvetThickness AnnotateState::ovetTagSize() const
{
    const Annotations tags = ovetTargets(Kind::tag);
    return tags.isEmpty() ? m_ovetDrawSettings.tagSize : nearestThicknessForTagFontSize(tags.front().properties.fontSize);
}

BlurType AnnotateState::ovetMosaicEffect() const
{
    const std::optional<AnnotationItem> blur = firstOfType(ovetTargets(Kind::mosaic), &isBlurEffectType);
    return blur ? *blurTypeOf(blur->type) : m_ovetDrawSettings.mosaicEffect;
}

double AnnotateState::ovetMosaicIntensity() const
{
    const Annotations mosaics = ovetTargets(Kind::mosaic);
    return mosaics.isEmpty() ? m_ovetDrawSettings.mosaicIntensity : mosaics.front().properties.strokeWidth;
}

HighlightShape AnnotateState::ovetHighlightShape() const
{
    const std::optional<AnnotationItem> shape = firstOfType(ovetTargets(Kind::highlight), &isHighlightShapeType);
    return shape ? shape->type.as<AnnotationType::HighlightArea>()->shape : m_ovetDrawSettings.highlightShape;
}

double AnnotateState::ovetHighlightOpacity() const
{
    const std::optional<AnnotationItem> shape = firstOfType(ovetTargets(Kind::highlight), &isHighlightShapeType);
    return shape ? shape->properties.opacity : m_ovetDrawSettings.highlightOpacity;
}

QString AnnotateState::ovetWatermarkText() const
{
    const std::optional<AnnotationItem> watermark = firstOfType(ovetTargets(Kind::watermark), &isWatermarkType);
    return watermark ? watermark->type.as<AnnotationType::Watermark>()->text : m_ovetDrawSettings.watermarkText;
}

double AnnotateState::ovetWatermarkOpacity() const
{
    const Annotations watermarks = ovetTargets(Kind::watermark);
    return watermarks.isEmpty() ? m_ovetDrawSettings.watermarkOpacity : watermarks.front().properties.opacity;
}

// Choices -----------------------------------------------------------------------------------------------------

void AnnotateState::updateOvetDrawSettings(bool persist, const std::function<void(AnnotateOvetDrawSettings&)>& mutation)
{
    AnnotateOvetDrawSettings next = m_ovetDrawSettings;
    if (mutation)
        mutation(next);
    next = next.sanitized();
    if (next != m_ovetDrawSettings) {
        setOvetDrawSettings(next);
        m_hasUnsavedOvetDrawSettings = true;
        syncLegacyToolStateFromOvetSettings();
    }
    if (persist && m_hasUnsavedOvetDrawSettings) {
        m_ovetDrawSettings.save(defaults());
        m_hasUnsavedOvetDrawSettings = false;
    }
}

void AnnotateState::applyOvetChangeList(const QList<QUuid>& ids, const std::function<void(const QUuid&)>& change)
{
    if (ids.isEmpty())
        return;
    saveState();
    for (const QUuid& id : ids)
        if (indexOf(id))
            change(id);
}

QList<QUuid> AnnotateState::ovetTargetIds(AnnotateOvetPropertiesKind kind,
                                          const std::function<bool(const AnnotationItem&)>& differs) const
{
    QList<QUuid> ids;
    for (const AnnotationItem& item : ovetTargets(kind))
        if (differs(item))
            ids.append(item.id());
    return ids;
}

void AnnotateState::setOvetThickness(AnnotateOvetThickness thickness)
{
    updateQuickSelectionProperties({.strokeWidth = info(thickness).strokeWidth}, &isShapeType);
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.thickness = thickness; });
}

void AnnotateState::setOvetColor(AnnotateOvetColor paletteColor)
{
    const std::optional<Kind> kind = ovetPropertiesKind();
    if (kind == Kind::text || kind == Kind::tag) {
        struct Recolour {
            QUuid id;
            QColor strokeColor, fillColor;
        };
        QList<Recolour> listed;
        for (const AnnotationItem& item : ovetTargets(Kind::text) + ovetTargets(Kind::tag)) {
            AnnotationProperties next = item.properties;
            AnnotateOvetDrawSettings::applyTextColor(paletteColor, next);
            if (!AnnotateColorPaletteStore::colorsMatch(next.strokeColor, item.properties.strokeColor)
                || !AnnotateColorPaletteStore::colorsMatch(next.fillColor, item.properties.fillColor))
                listed.append({item.id(), next.strokeColor, next.fillColor});
        }
        if (!listed.isEmpty()) {
            saveState();
            for (const Recolour& r : listed)
                updateAnnotationProperties(r.id, {.strokeColor = r.strokeColor, .fillColor = r.fillColor});
        }
    } else if (kind == Kind::shape || kind == Kind::highlight || kind == Kind::watermark) {
        // Filled rectangles take the colour as their fill too (the property edit keeps them equal).
        updateQuickSelectionProperties({.strokeColor = color(paletteColor)}, &supportsStrokeColor);
    }
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.color = paletteColor; });
}

void AnnotateState::setOvetFontSize(double fontSize)
{
    const QList<QUuid> ids =
        ovetTargetIds(Kind::text, [&](const AnnotationItem& item) { return item.properties.fontSize != fontSize; });
    applyOvetChangeList(ids, [&](const QUuid& id) { updateAnnotationProperties(id, {.fontSize = fontSize}); });
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.fontSize = fontSize; });
}

void AnnotateState::setOvetTextStyle(AnnotateOvetTextStyle style)
{
    const TextPresentation target = presentation(style);
    const QList<QUuid> ids =
        ovetTargetIds(Kind::text, [&](const AnnotationItem& item) { return item.properties.textPresentation != target; });
    applyOvetChangeList(ids, [&](const QUuid& id) {
        const qsizetype index = *indexOf(id);
        AnnotationItem item = m_annotations[index];
        const auto* text = item.type.as<AnnotationType::Text>();
        if (!text)
            return;
        const QString content = text->text;
        const AnnotateOvetColor paletteColor =
            matchingAnnotateOvetColor(accentColor(item.properties)).value_or(m_ovetDrawSettings.color);
        item.properties.textPresentation = target;
        item.properties.calloutTailTarget = std::nullopt;
        AnnotateOvetDrawSettings::applyTextColor(paletteColor, item.properties);
        replaceAnnotation(index, std::move(item));
        // The same text: no text-edit step; the box is measured again for the presentation.
        updateAnnotationText(id, content);
    });
    if (!ids.isEmpty())
        setHasUnsavedChanges(true);
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.textStyle = style; });
}

void AnnotateState::setOvetTagSize(AnnotateOvetThickness size)
{
    const double fontSize = info(size).tagFontSize;
    const QList<QUuid> ids =
        ovetTargetIds(Kind::tag, [&](const AnnotationItem& item) { return item.properties.fontSize != fontSize; });
    applyOvetChangeList(ids, [&](const QUuid& id) { updateAnnotationProperties(id, {.fontSize = fontSize}); });
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.tagSize = size; });
}

void AnnotateState::setOvetMosaicEffect(BlurType effect)
{
    const QList<QUuid> ids = ovetTargetIds(Kind::mosaic, [&](const AnnotationItem& item) {
        const std::optional<BlurType> current = blurTypeOf(item.type);
        return current && *current != effect;
    });
    applyOvetChangeList(ids, [&](const QUuid& id) { updateBlurType(id, effect); });
    if (!ids.isEmpty())
        setHasUnsavedChanges(true);
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.mosaicEffect = effect; });
}

void AnnotateState::setOvetMosaicMode(AnnotateOvetMosaicMode mode)
{
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.mosaicMode = mode; });
}

void AnnotateState::setOvetMosaicIntensity(double intensity, bool persist)
{
    updateQuickSelectionProperties({.strokeWidth = AnnotationProperties::clampedControlValue(intensity)}, &isBlurEffectType);
    updateOvetDrawSettings(persist, [&](AnnotateOvetDrawSettings& s) { s.mosaicIntensity = intensity; });
}

void AnnotateState::setOvetHighlightShape(HighlightShape shape)
{
    const QList<QUuid> ids = ovetTargetIds(Kind::highlight, [&](const AnnotationItem& item) {
        const auto* area = item.type.as<AnnotationType::HighlightArea>();
        return area && area->shape != shape;
    });
    applyOvetChangeList(ids, [&](const QUuid& id) {
        const qsizetype index = *indexOf(id);
        AnnotationItem item = m_annotations[index];
        item.type = AnnotationType::highlightShape(shape);
        replaceAnnotation(index, std::move(item));
    });
    if (!ids.isEmpty())
        setHasUnsavedChanges(true);
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.highlightShape = shape; });
}

void AnnotateState::setOvetHighlightOpacity(double opacity, bool persist)
{
    updateQuickSelectionProperties({.opacity = AnnotationProperties::clampedOpacity(opacity)}, &isHighlightShapeType);
    updateOvetDrawSettings(persist, [&](AnnotateOvetDrawSettings& s) { s.highlightOpacity = opacity; });
}

void AnnotateState::setOvetWatermarkText(const QString& text)
{
    const QString limited = AnnotateOvetDrawSettings::limitedWatermarkText(text);
    for (const AnnotationItem& item : ovetTargets(Kind::watermark))
        updateWatermarkText(item.id(), limited);
    updateOvetDrawSettings(true, [&](AnnotateOvetDrawSettings& s) { s.watermarkText = limited; });
}

void AnnotateState::setOvetWatermarkOpacity(double opacity, bool persist)
{
    updateQuickSelectionProperties({.opacity = AnnotationProperties::clampedOpacity(opacity)}, &isWatermarkType);
    updateOvetDrawSettings(persist, [&](AnnotateOvetDrawSettings& s) { s.watermarkOpacity = opacity; });
}

// Slider drags and tools -------------------------------------------------------------------------------------

void AnnotateState::beginOvetSliderEdit()
{
    setQuickPropertiesControlEditing(true);
}

void AnnotateState::endOvetSliderEdit()
{
    setQuickPropertiesControlEditing(false);
    updateOvetDrawSettings(true, {});
}

void AnnotateState::toggleOvetTool(AnnotationToolType tool)
{
    activateTool(tool == m_selectedTool ? AnnotationToolType::selection : tool);
}
