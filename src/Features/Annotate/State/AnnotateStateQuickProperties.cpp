#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Models/BlurEffectStrength.h"
#include "Features/Annotate/Models/TextBubbleGeometry.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Localization/Texts/AnnotateContext.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

using T = AnnotationToolType;
using K = AnnotationKind;
using Control = AnnotateState::QuickPropertiesControl;

// Kind filters of the controls and their bindings.
bool takesStrokeColor(const AnnotationType& t)
{
    return t.supportsQuickStrokeColor();
}
bool takesFillColor(const AnnotationType& t)
{
    return t.supportsQuickFillColor();
}
bool takesStrokeWidth(const AnnotationType& t)
{
    return t.supportsQuickStrokeWidth();
}
bool takesCornerRadius(const AnnotationType& t)
{
    return supportsQuickCornerRadius(t.toolType());
}
bool takesLineStyle(const AnnotationType& t)
{
    return t.supportsQuickLineStyle();
}
bool isText(const AnnotationType& t)
{
    return t.kind() == K::text;
}
bool isTextOrWatermark(const AnnotationType& t)
{
    return t.kind() == K::text || t.kind() == K::watermark;
}
bool isWatermark(const AnnotationType& t)
{
    return t.kind() == K::watermark;
}
bool isBlur(const AnnotationType& t)
{
    return t.kind() == K::blur || t.kind() == K::blurStroke;
}
bool isSpotlight(const AnnotationType& t)
{
    return t.kind() == K::spotlight;
}
bool isArrow(const AnnotationType& t)
{
    return t.kind() == K::arrow;
}
bool isCurvedArrow(const AnnotationType& t)
{
    const auto* arrow = t.as<AnnotationType::Arrow>();
    return arrow && arrow->geometry.style() != ArrowStyle::straight;
}
bool isClassicArrow(const AnnotationType& t)
{
    const auto* arrow = t.as<AnnotationType::Arrow>();
    return arrow && arrow->geometry.arrowType() == ArrowType::classic;
}

// Which annotations a control looks at while something is selected.
enum class SelectionScope { targets, selected, never };

struct QuickPropertiesControlRow {
    Control control;
    SelectionScope scope;
    bool (*kind)(const AnnotationType&);
    // Nothing selected: whether the bar's tool offers the control.
    bool (*tool)(const AnnotateState&, AnnotationToolType);
};

constexpr std::array kQuickPropertiesControls {
    QuickPropertiesControlRow {Control::strokeColor, SelectionScope::targets, &takesStrokeColor,
        [](const AnnotateState&, T t) { return supportsQuickStrokeColor(t); }},
    QuickPropertiesControlRow {
        Control::fill, SelectionScope::targets, &takesFillColor, [](const AnnotateState&, T t) { return supportsQuickFillColor(t); }},
    QuickPropertiesControlRow {
        Control::textBackground, SelectionScope::selected, &isText, [](const AnnotateState&, T t) { return t == T::text; }},
    QuickPropertiesControlRow {Control::textFontSize, SelectionScope::selected, &isTextOrWatermark,
        [](const AnnotateState&, T t) { return t == T::text || t == T::watermark; }},
    QuickPropertiesControlRow {
        Control::watermark, SelectionScope::selected, &isWatermark, [](const AnnotateState&, T t) { return t == T::watermark; }},
    QuickPropertiesControlRow {
        Control::blurType, SelectionScope::selected, &isBlur, [](const AnnotateState&, T t) { return t == T::blur; }},
    QuickPropertiesControlRow {Control::strokeWidth, SelectionScope::targets, &takesStrokeWidth,
        [](const AnnotateState&, T t) { return supportsQuickStrokeWidth(t); }},
    QuickPropertiesControlRow {Control::cornerRadius, SelectionScope::targets, &takesCornerRadius,
        [](const AnnotateState&, T t) { return supportsQuickCornerRadius(t); }},
    QuickPropertiesControlRow {Control::lineStyle, SelectionScope::targets, &takesLineStyle,
        [](const AnnotateState& s, T t) {
            return supportsQuickLineStyle(t) && (t != T::arrow || s.activeArrowType() == ArrowType::classic);
        }},
    QuickPropertiesControlRow {
        Control::arrowStyle, SelectionScope::selected, &isArrow, [](const AnnotateState&, T t) { return t == T::arrow; }},
    QuickPropertiesControlRow {Control::arrowBendDirection, SelectionScope::selected, &isCurvedArrow,
        [](const AnnotateState& s, T t) { return t == T::arrow && s.activeArrowStyle() != ArrowStyle::straight; }},
    QuickPropertiesControlRow {Control::arrowEndpoints, SelectionScope::selected, &isClassicArrow,
        [](const AnnotateState& s, T t) { return t == T::arrow && s.activeArrowType() == ArrowType::classic; }},
    QuickPropertiesControlRow {
        Control::highlighterTextSnapping, SelectionScope::never, nullptr, [](const AnnotateState&, T t) { return t == T::highlighter; }},
    QuickPropertiesControlRow {
        Control::spotlightOpacity, SelectionScope::targets, &isSpotlight, [](const AnnotateState&, T t) { return t == T::spotlight; }},
};

const QuickPropertiesControlRow& controlRow(Control control)
{
    return *std::ranges::find(kQuickPropertiesControls, control, &QuickPropertiesControlRow::control);
}

// Any difference an edit made to an annotation (AnnotationItem's own equality is by id alone).
bool itemChanged(const AnnotationItem& before, const AnnotationItem& after)
{
    return before.type != after.type || before.bounds != after.bounds || before.properties != after.properties;
}

// A binding that holds the state weakly: once the state is gone it reads `fallback` and ignores
// writes.
template <typename V, typename Read, typename Write>
QuickPropertyBinding<V> weakBinding(AnnotateState& state, V fallback, Read read, Write write)
{
    QPointer<AnnotateState> weak(&state);
    return QuickPropertyBinding<V>([weak, fallback, read] { return weak ? V(read(*weak)) : fallback; },
        [weak, write](V value) {
            if (weak)
                write(*weak, std::move(value));
        });
}

// A binding that reads and writes one public getter and setter of the state.
template <typename V>
QuickPropertyBinding<V> accessorBinding(AnnotateState& state, V fallback, V (AnnotateState::*read)() const, void (AnnotateState::*write)(V))
{
    return weakBinding<V>(
        state, fallback, [read](const AnnotateState& s) { return (s.*read)(); }, [write](AnnotateState& s, V value) { (s.*write)(value); });
}

// Out-of-range values are clamped, never rejected.
double clampedFontSize(double size)
{
    return std::clamp(size, 12.0, 72.0);
}
double clampedCornerRadius(double radius)
{
    return radius >= 0 ? radius : 0;
}

// A text's tail and background for a new presentation: no tail but on callouts (which keep theirs
// or get the default one when `keepsTail`), and black behind bubbles that had no background.
void applyTextPresentation(AnnotationProperties& p, TextPresentation presentation, const QRectF& bounds, bool keepsTail)
{
    p.textPresentation = presentation;
    if (presentation == TextPresentation::callout && keepsTail) {
        if (!p.calloutTailTarget)
            p.calloutTailTarget = TextBubbleGeometry::defaultTailTarget(bounds, p.fontSize);
    } else {
        p.calloutTailTarget = std::nullopt;
    }
    if (usesBubble(presentation) && p.fillColor == QColor(Qt::transparent))
        p.fillColor = QColor(Qt::black);
}

} // namespace

// Targets and mode ----------------------------------------------------------------------------------

AnnotateState::Annotations AnnotateState::quickPropertiesSelectionAnnotations() const
{
    if (m_editorMode != EditorMode::annotate || m_selectedTool == AnnotationToolType::crop)
        return {};
    return selectedAnnotations();
}

AnnotateState::Annotations AnnotateState::quickPropertiesSelectionTargets() const
{
    Annotations selected = quickPropertiesSelectionAnnotations();
    if (selected.size() == 1 && !selected.first().type.supportsQuickPropertiesBar())
        return {};
    return selected;
}

std::optional<AnnotationToolType> AnnotateState::quickPropertiesCommonSelectedTool() const
{
    const Annotations selected = quickPropertiesSelectionAnnotations();
    if (selected.isEmpty())
        return std::nullopt;
    const AnnotationToolType first = selected.first().type.toolType();
    const bool common = std::ranges::all_of(selected, [first](const AnnotationItem& item) { return item.type.toolType() == first; });
    return common ? std::optional(first) : std::nullopt;
}

std::optional<AnnotationItem> AnnotateState::quickPropertiesAnnotation() const
{
    const Annotations selected = quickPropertiesSelectionAnnotations();
    if (selected.size() == 1 && selected.first().type.supportsQuickPropertiesBar())
        return selected.first();
    return std::nullopt;
}

std::optional<AnnotationToolType> AnnotateState::quickPropertiesTool() const
{
    const Annotations selected = quickPropertiesSelectionAnnotations();
    if (selected.size() == 1)
        return selected.first().type.toolType(); // a picture gives the selection tool
    if (selected.size() > 1)
        return quickPropertiesCommonSelectedTool().value_or(AnnotationToolType::selection);
    if (m_editorMode == EditorMode::annotate && m_selectedTool != AnnotationToolType::crop && supportsQuickPropertiesBar(m_selectedTool))
        return m_selectedTool;
    return std::nullopt;
}

AnnotateState::QuickPropertiesMode AnnotateState::quickPropertiesMode() const
{
    if (!quickPropertiesSelectionAnnotations().isEmpty())
        return QuickPropertiesMode::selection;
    return quickPropertiesTool() ? QuickPropertiesMode::toolDefaults : QuickPropertiesMode::hidden;
}

int AnnotateState::quickPropertiesSelectedAnnotationCount() const
{
    return int(quickPropertiesSelectionAnnotations().size());
}

AnnotateState::Annotations AnnotateState::quickSelectionTargets(AnnotationKindFilter matching) const
{
    Annotations targets = quickPropertiesSelectionTargets();
    if (matching)
        targets.removeIf([matching](const AnnotationItem& item) { return !matching(item.type); });
    return targets;
}

bool AnnotateState::quickSelectionAnySupport(AnnotationKindFilter filter) const
{
    return !quickSelectionTargets(filter).isEmpty();
}

AnnotationProperties AnnotateState::quickTargetProperties(AnnotationKindFilter matching) const
{
    const Annotations targets = quickSelectionTargets(matching);
    return targets.isEmpty() ? defaultAnnotationProperties(quickPropertiesTool()) : targets.first().properties;
}

// Capabilities and title ------------------------------------------------------------------------------

bool AnnotateState::quickPropertiesSupports(QuickPropertiesControl control) const
{
    const QuickPropertiesControlRow& row = controlRow(control);
    const Annotations selected = quickPropertiesSelectionAnnotations();
    if (selected.isEmpty()) {
        const std::optional<AnnotationToolType> tool = quickPropertiesTool();
        return tool && row.tool(*this, *tool);
    }
    switch (row.scope) {
    case SelectionScope::targets:
        return quickSelectionAnySupport(row.kind);
    case SelectionScope::selected:
        return std::ranges::any_of(selected, [&row](const AnnotationItem& item) { return row.kind(item.type); });
    case SelectionScope::never:
        return false;
    }
    return false;
}

bool AnnotateState::quickPropertiesShowsSelectionStyle() const
{
    if (m_editorMode != EditorMode::annotate || m_selectedTool == AnnotationToolType::crop)
        return false;
    const Annotations selected = quickPropertiesSelectionAnnotations();
    if (selected.isEmpty())
        return m_selectedTool == AnnotationToolType::selection;
    return std::ranges::none_of(selected, [](const AnnotationItem& item) { return item.type.supportsQuickPropertiesBar(); });
}

QString AnnotateState::quickPropertiesContextTitle() const
{
    const int count = quickPropertiesSelectedAnnotationCount();
    if (count == 1) {
        const std::optional<AnnotationToolType> tool
            = quickPropertiesCommonSelectedTool() ? quickPropertiesCommonSelectedTool() : quickPropertiesTool();
        if (!tool || *tool == AnnotationToolType::selection)
            return L10n::AnnotateContext::selected(L10n::AnnotateUI::annotation());
        return L10n::AnnotateContext::selected(displayName(*tool));
    }
    if (count > 1)
        return L10n::AnnotateContext::selected(QString::number(count));
    const std::optional<AnnotationToolType> tool = quickPropertiesTool();
    return tool ? L10n::AnnotateContext::defaults(displayName(*tool)) : QString();
}

// Edits of the targets --------------------------------------------------------------------------------

void AnnotateState::setQuickPropertiesControlEditing(bool editing)
{
    if (editing) {
        beginQuickPropertiesGestureUndoIfNeeded();
        return;
    }
    m_isQuickPropertiesGestureEditing = false;
    m_quickPropertiesGestureUndoSnapshot.reset();
}

void AnnotateState::beginQuickPropertiesGestureUndoIfNeeded()
{
    if (m_isQuickPropertiesGestureEditing || quickPropertiesSelectionTargets().isEmpty())
        return;
    m_isQuickPropertiesGestureEditing = true;
    m_quickPropertiesGestureUndoSnapshot = currentSnapshot();
}

bool AnnotateState::updateQuickSelectionProperties(const AnnotationPropertyChanges& changes, AnnotationKindFilter matching)
{
    const Annotations targets = quickSelectionTargets(matching);
    if (targets.isEmpty())
        return false;
    // The step is recorded once, and only when an annotation really changed: the snapshot a drag
    // took at its start, else the state before this call; a drag whose step is recorded adds none.
    std::optional<AnnotationSnapshot> before;
    if (!m_quickPropertiesGestureUndoSnapshot && !m_isQuickPropertiesGestureEditing)
        before = currentSnapshot();
    bool changed = false;
    for (const AnnotationItem& target : targets) {
        const std::optional<qsizetype> index = indexOf(target.id());
        if (!index)
            continue; // removed since the targets were read
        const AnnotationItem previous = m_annotations[*index];
        updateAnnotationProperties(target.id(), changes, false);
        if (const std::optional<qsizetype> at = indexOf(target.id()))
            changed = changed || itemChanged(previous, m_annotations[*at]);
    }
    if (changed) {
        if (m_quickPropertiesGestureUndoSnapshot) {
            AnnotationSnapshot snapshot = *std::exchange(m_quickPropertiesGestureUndoSnapshot, std::nullopt);
            const qsizetype count = snapshot.annotations.size();
            pushUndoSnapshot(std::move(snapshot), count);
        } else if (before) {
            const qsizetype count = before->annotations.size();
            pushUndoSnapshot(std::move(*before), count);
        }
    }
    return true;
}

// Text ------------------------------------------------------------------------------------------------

TextPresentation AnnotateState::quickTextPresentation() const
{
    return quickTargetProperties(&isText).textPresentation;
}

void AnnotateState::setTextPresentation(TextPresentation presentation)
{
    const Annotations texts = quickSelectionTargets(&isText);
    if (!texts.isEmpty()) {
        saveState();
        for (const AnnotationItem& text : texts) {
            const std::optional<qsizetype> index = indexOf(text.id());
            if (!index)
                continue;
            AnnotationItem updated = m_annotations[*index];
            const QRectF before = updated.bounds;
            const TextPresentation previous = updated.properties.textPresentation;
            const bool hadTail = updated.properties.calloutTailTarget.has_value();
            applyTextPresentation(updated.properties, presentation, before, true);
            // A bubble's padding must not clip the text: the box grows where it would.
            updated.bounds = textBoundsHoldingText(updated, previous);
            const double fontSize = updated.properties.fontSize;
            if (updated.bounds != before && presentation == TextPresentation::callout && updated.properties.calloutTailTarget
                && (!hadTail || TextBubbleGeometry::isDefaultTail(*updated.properties.calloutTailTarget, before, fontSize)))
                updated.properties.calloutTailTarget = TextBubbleGeometry::defaultTailTarget(updated.bounds, fontSize);
            replaceAnnotation(*index, std::move(updated));
        }
        setHasUnsavedChanges(true);
        return;
    }
    if (quickPropertiesTool() != AnnotationToolType::text)
        return;
    // Kept in memory; the defaults store gets it with the next write of the tool styles.
    AnnotationProperties defaults = defaultAnnotationProperties(AnnotationToolType::text);
    applyTextPresentation(defaults, presentation, {}, false);
    ToolPropertiesMap tools = m_annotationToolProperties;
    tools[AnnotationToolType::text] = std::move(defaults);
    setAnnotationToolProperties(std::move(tools));
}

QRectF AnnotateState::textBoundsHoldingText(const AnnotationItem& item, TextPresentation previous) const
{
    using namespace AnnotationGeometry;
    const auto* text = item.type.as<AnnotationType::Text>();
    if (!text)
        return item.bounds;
    const QRectF current = standardized(item.bounds);
    const auto fits = [&current](const QRectF& needed) {
        return needed.width() <= current.width() && needed.height() <= current.height();
    };
    const auto measure = [&](const QRectF& box) {
        return standardized(m_deps.resizedTextBounds(*this, item.id(), text->text, item.properties, box));
    };
    if (fits(measure(current)))
        return item.bounds;
    // Room for the wider insets keeps the lines as they were wrapped.
    const double fontSize = item.properties.fontSize;
    const double extra = TextBubbleGeometry::contentInsets(item.properties.textPresentation, fontSize).width()
                         - TextBubbleGeometry::contentInsets(previous, fontSize).width();
    const QRectF needed = measure(QRectF(current.x(), current.y(), current.width() + 2 * std::max(extra, 0.0), current.height()));
    const double width = std::max(needed.width(), current.width());
    const double height = std::max(needed.height(), current.height());
    return {minX(current), maxY(current) - height, width, height};
}

QuickPropertyBinding<double> AnnotateState::quickTextFontSizeBinding()
{
    return weakBinding<double>(
        *this, 16.0, [](const AnnotateState& s) { return s.quickTargetProperties(&isTextOrWatermark).fontSize; },
        [](AnnotateState& s, double size) {
            const double clamped = clampedFontSize(size);
            if (!s.updateQuickSelectionProperties({.fontSize = clamped}, &isTextOrWatermark))
                s.rememberAnnotationFontSize(clamped, s.quickPropertiesTool());
        });
}

QuickPropertyBinding<QColor> AnnotateState::quickTextBackgroundBinding()
{
    return weakBinding<QColor>(
        *this, QColor(Qt::transparent), [](const AnnotateState& s) { return s.quickTargetProperties(&isText).fillColor; },
        [](AnnotateState& s, const QColor& color) {
            if (s.updateQuickSelectionProperties({.fillColor = color}, &isText))
                return;
            // A text background default is always the tool's own, whatever the synchronisation.
            if (const std::optional<AnnotationToolType> tool = s.quickPropertiesTool())
                s.updateDefaultAnnotationProperties(*tool, {.fillColor = color});
        });
}

// Watermarks ---------------------------------------------------------------------------------------------

QuickPropertyBinding<QString> AnnotateState::quickWatermarkTextBinding()
{
    return weakBinding<QString>(
        *this, u"Dezavovuru V"_s,
        [](const AnnotateState& s) {
            const Annotations watermarks = s.quickSelectionTargets(&isWatermark);
            if (watermarks.isEmpty())
                return s.watermarkText();
            return watermarks.first().type.as<AnnotationType::Watermark>()->text;
        },
        [](AnnotateState& s, const QString& text) {
            const Annotations watermarks = s.quickSelectionTargets(&isWatermark);
            if (watermarks.isEmpty()) {
                s.setWatermarkText(text);
                return;
            }
            for (const AnnotationItem& watermark : watermarks)
                s.updateWatermarkText(watermark.id(), text);
        });
}

QuickPropertyBinding<WatermarkStyle> AnnotateState::quickWatermarkStyleBinding()
{
    return accessorBinding<WatermarkStyle>(
        *this, WatermarkStyle::diagonal, &AnnotateState::activeWatermarkStyle, &AnnotateState::setActiveWatermarkStyle);
}

QuickPropertyBinding<double> AnnotateState::quickWatermarkOpacityBinding()
{
    return weakBinding<double>(
        *this, 0.22, [](const AnnotateState& s) { return s.quickTargetProperties(&isWatermark).opacity; },
        [](AnnotateState& s, double opacity) {
            const double clamped = AnnotationProperties::clampedOpacity(opacity);
            if (!s.updateQuickSelectionProperties({.opacity = clamped}, &isWatermark))
                s.rememberWatermarkOpacity(clamped);
        });
}

QuickPropertyBinding<double> AnnotateState::quickWatermarkRotationBinding()
{
    return weakBinding<double>(
        *this, -24.0, [](const AnnotateState& s) { return s.quickTargetProperties(&isWatermark).rotationDegrees; },
        [](AnnotateState& s, double degrees) {
            const double clamped = AnnotationProperties::clampedRotationDegrees(degrees);
            if (!s.updateQuickSelectionProperties({.rotationDegrees = clamped}, &isWatermark))
                s.rememberWatermarkRotation(clamped);
        });
}

// Choices of the active styles -------------------------------------------------------------------------------

QuickPropertyBinding<BlurType> AnnotateState::quickBlurTypeBinding()
{
    return accessorBinding<BlurType>(*this, BlurType::pixelated, &AnnotateState::activeBlurType, &AnnotateState::setActiveBlurType);
}

QuickPropertyBinding<ArrowStyle> AnnotateState::quickArrowStyleBinding()
{
    return accessorBinding<ArrowStyle>(*this, ArrowStyle::straight, &AnnotateState::activeArrowStyle, &AnnotateState::setActiveArrowStyle);
}

QuickPropertyBinding<ArrowType> AnnotateState::quickArrowTypeBinding()
{
    return accessorBinding<ArrowType>(*this, ArrowType::tapered, &AnnotateState::activeArrowType, &AnnotateState::setActiveArrowType);
}

QuickPropertyBinding<ArrowBendDirection> AnnotateState::quickArrowBendDirectionBinding()
{
    return accessorBinding<ArrowBendDirection>(
        *this, ArrowBendDirection::primary, &AnnotateState::activeArrowBendDirection, &AnnotateState::setActiveArrowBendDirection);
}

QuickPropertyBinding<ArrowEndpointStyle> AnnotateState::quickArrowStartHeadBinding()
{
    return accessorBinding<ArrowEndpointStyle>(
        *this, ArrowEndpointStyle::none, &AnnotateState::activeArrowStartHead, &AnnotateState::setActiveArrowStartHead);
}

QuickPropertyBinding<ArrowEndpointStyle> AnnotateState::quickArrowEndHeadBinding()
{
    return accessorBinding<ArrowEndpointStyle>(
        *this, ArrowEndpointStyle::arrow, &AnnotateState::activeArrowEndHead, &AnnotateState::setActiveArrowEndHead);
}

QuickPropertyBinding<bool> AnnotateState::quickHighlighterTextSnappingBinding()
{
    return accessorBinding<bool>(
        *this, true, &AnnotateState::isHighlighterTextSnappingEnabled, &AnnotateState::setIsHighlighterTextSnappingEnabled);
}

// Stroke, fill, width, corners, line style, spotlight ----------------------------------------------------------

QuickPropertyBinding<QColor> AnnotateState::quickStrokeColorBinding()
{
    return weakBinding<QColor>(
        *this, QColor(Qt::red), [](const AnnotateState& s) { return s.quickTargetProperties(&takesStrokeColor).strokeColor; },
        [](AnnotateState& s, const QColor& color) {
            const Annotations targets = s.quickSelectionTargets(&takesStrokeColor);
            if (targets.isEmpty()) {
                const std::optional<AnnotationToolType> tool = s.quickPropertiesTool();
                s.rememberAnnotationPrimaryColor(color, tool);
                if (!tool)
                    s.setStrokeColor(color);
                return;
            }
            const bool hasSpotlight = std::ranges::any_of(targets, [](const AnnotationItem& item) { return isSpotlight(item.type); });
            s.updateQuickSelectionProperties({.strokeColor = color}, &takesStrokeColor);
            // Also when every target already had the colour.
            if (hasSpotlight)
                s.updateDefaultAnnotationProperties(AnnotationToolType::spotlight, {.strokeColor = color});
            // A transparent spotlight border is never shared.
            if (s.isQuickPropertiesSyncEnabled() && !(hasSpotlight && isTransparentColor(color)))
                s.rememberSharedAnnotationColor(color);
        });
}

QuickPropertyBinding<QColor> AnnotateState::quickFillColorBinding()
{
    return weakBinding<QColor>(
        *this, QColor(Qt::transparent), [](const AnnotateState& s) { return s.quickTargetProperties(&takesFillColor).fillColor; },
        [](AnnotateState& s, const QColor& color) {
            if (s.updateQuickSelectionProperties({.fillColor = color}, &takesFillColor))
                return;
            if (const std::optional<AnnotationToolType> tool = s.quickPropertiesTool())
                s.updateDefaultAnnotationProperties(*tool, {.fillColor = color});
            else
                s.setFillColor(color);
        });
}

QuickPropertyBinding<double> AnnotateState::quickStrokeWidthBinding()
{
    return weakBinding<double>(
        *this, 3.0, [](const AnnotateState& s) { return s.quickStrokeWidthValue(); },
        [](AnnotateState& s, double width) {
            const double clamped = AnnotationProperties::clampedControlValue(width);
            if (!s.updateQuickSelectionProperties({.strokeWidth = clamped}, &takesStrokeWidth))
                s.rememberAnnotationStrokeWidth(width, s.quickPropertiesTool());
        });
}

QuickPropertyBinding<double> AnnotateState::quickCornerRadiusBinding()
{
    return weakBinding<double>(
        *this, 0.0, [](const AnnotateState& s) { return s.quickTargetProperties(&takesCornerRadius).cornerRadius; },
        [](AnnotateState& s, double radius) {
            const double clamped = clampedCornerRadius(radius);
            if (!s.updateQuickSelectionProperties({.cornerRadius = clamped}, &takesCornerRadius))
                s.rememberAnnotationCornerRadius(clamped, s.quickPropertiesTool());
        });
}

QuickPropertyBinding<LineDashStyle> AnnotateState::quickLineStyleBinding()
{
    return weakBinding<LineDashStyle>(
        *this, LineDashStyle::solid, [](const AnnotateState& s) { return s.quickTargetProperties(&takesLineStyle).lineStyle; },
        [](AnnotateState& s, LineDashStyle style) {
            if (!s.updateQuickSelectionProperties({.lineStyle = style}, &takesLineStyle))
                s.rememberAnnotationLineStyle(style, s.quickPropertiesTool());
        });
}

QuickPropertyBinding<double> AnnotateState::quickSpotlightOpacityBinding()
{
    return weakBinding<double>(
        *this, 0.5, [](const AnnotateState& s) { return s.quickTargetProperties(&isSpotlight).spotlightOpacity; },
        [](AnnotateState& s, double opacity) {
            const double clamped = AnnotationProperties::clampedSpotlightOpacity(opacity);
            if (!s.updateQuickSelectionProperties({.spotlightOpacity = clamped}, &isSpotlight))
                s.rememberAnnotationSpotlightOpacity(opacity, s.quickPropertiesTool());
        });
}

void AnnotateState::rememberAnnotationSpotlightOpacity(double opacity, std::optional<AnnotationToolType> tool)
{
    const double clamped = AnnotationProperties::clampedSpotlightOpacity(opacity);
    setSpotlightOpacity(clamped);
    if (tool == AnnotationToolType::spotlight)
        updateDefaultAnnotationProperties(AnnotationToolType::spotlight, {.spotlightOpacity = clamped});
}

// The meaning of the width control ----------------------------------------------------------------------------

double AnnotateState::quickStrokeWidthValue() const
{
    return quickTargetProperties(&takesStrokeWidth).strokeWidth;
}

std::optional<AnnotationToolType> AnnotateState::quickStrokeWidthSemanticTool() const
{
    const Annotations targets = quickSelectionTargets(&takesStrokeWidth);
    if (targets.isEmpty())
        return quickPropertiesTool();
    std::set<AnnotationToolType> tools;
    for (const AnnotationItem& target : targets)
        tools.insert(target.type.toolType());
    return tools.size() == 1 ? std::optional(*tools.begin()) : std::nullopt;
}

bool AnnotateState::quickStrokeWidthUsesSizeLabel() const
{
    const std::optional<AnnotationToolType> tool = quickStrokeWidthSemanticTool();
    return tool == AnnotationToolType::blur || tool == AnnotationToolType::counter;
}

QString AnnotateState::quickStrokeWidthLabel() const
{
    return quickStrokeWidthUsesSizeLabel() ? L10n::Common::size() : L10n::Common::stroke();
}

QString AnnotateState::quickStrokeWidthIcon() const
{
    return quickStrokeWidthUsesSizeLabel() ? u"arrow.up.left.and.arrow.down.right"_s : u"line.diagonal"_s;
}

QString AnnotateState::quickStrokeWidthDisplayText() const
{
    const double width = quickStrokeWidthValue();
    const std::optional<AnnotationToolType> tool = quickStrokeWidthSemanticTool();
    double shown = width;
    if (tool == AnnotationToolType::blur)
        shown = blurEffectStrength(activeBlurType(), width);
    else if (tool == AnnotationToolType::counter)
        shown = AnnotationProperties::counterDiameter(width);
    if (!std::isfinite(shown))
        return QString();
    // std::llround rounds halves away from zero.
    return QString::number(std::llround(shown));
}
