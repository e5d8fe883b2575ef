#include "Features/VideoEditor/Components/VideoEditorZoomSettingsValues.h"

#include "Shared/Extensions/CNumberText.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString zoomDisplayValue(double level)
{
    // A level a slider step made (0.1 × 30) can miss the whole number by its last bit.
    const double whole = std::round(level);
    if (std::abs(level - whole) < 1e-9)
        return cFormattedNumber(whole, std::chars_format::fixed, 0) + u'x';
    return cFormattedNumber(level, std::chars_format::fixed, 1) + u'x';
}

QString transitionDisplayValue(double seconds)
{
    return QString::number(std::llround(seconds * 1000)) + u" ms"_s;
}

QString percentDisplayValue(double fraction)
{
    return QString::number(std::llround(fraction * 100)) + u'%';
}

QString zoomLevelPresetLabel(double preset)
{
    return cFormattedNumber(preset, std::chars_format::fixed, 1) + u'x';
}

bool isZoomLevelPresetCurrent(double level, double preset)
{
    return std::abs(level - preset) < 0.05;
}

QList<TransitionPreset> transitionPresets()
{
    return {
        {L10n::VideoEditor::fast(), 0.25},
        {L10n::VideoEditor::balanced(), 0.4},
        {L10n::VideoEditor::smooth(), 0.6},
    };
}

bool isTransitionPresetCurrent(double seconds, const TransitionPreset& preset)
{
    return std::abs(seconds - preset.value) < 0.02;
}

QList<CenterPreset> centerPresets()
{
    return {
        {L10n::VideoEditor::topLeft(), u"arrow.up.left"_s, {0.25, 0.25}},
        {L10n::VideoEditor::topRight(), u"arrow.up.right"_s, {0.75, 0.25}},
        {L10n::VideoEditor::center(), u"circle"_s, {0.5, 0.5}},
        {L10n::VideoEditor::bottomLeft(), u"arrow.down.left"_s, {0.25, 0.75}},
        {L10n::VideoEditor::bottomRight(), u"arrow.down.right"_s, {0.75, 0.75}},
    };
}

bool isNearPreset(QPointF center, QPointF preset)
{
    return std::abs(center.x() - preset.x()) < 0.1 && std::abs(center.y() - preset.y()) < 0.1;
}

bool canSwitchSelectedSegmentToAuto(bool hasMouseTrackingData, const std::optional<ZoomSegment>& selected)
{
    return hasMouseTrackingData || (selected && selected->isAutoMode());
}

ZoomModeNote zoomModeNote(ZoomType type, bool hasMouseTrackingData)
{
    if (!hasMouseTrackingData)
        return ZoomModeNote::availabilityWarning;
    return type == ZoomType::auto_ ? ZoomModeNote::followMouseActive : ZoomModeNote::manualMode;
}

QString zoomModeBadgeText(ZoomType type)
{
    return type == ZoomType::auto_ ? L10n::VideoEditor::followMouse() : L10n::VideoEditor::manual();
}

bool LocalStateSnapshot::operator==(const LocalStateSnapshot& other) const
{
    // QPointF's own == is fuzzy.
    return id == other.id && zoomType == other.zoomType && zoomLevel == other.zoomLevel
        && zoomCenter.x() == other.zoomCenter.x() && zoomCenter.y() == other.zoomCenter.y()
        && followSpeed == other.followSpeed && focusMargin == other.focusMargin
        && transitionDuration == other.transitionDuration;
}

std::optional<LocalStateSnapshot> localStateSnapshot(const std::optional<ZoomSegment>& selected, double transitionDuration)
{
    if (!selected)
        return std::nullopt;
    return LocalStateSnapshot{
        .id = selected->id(),
        .zoomType = selected->zoomType,
        .zoomLevel = selected->zoomLevel,
        .zoomCenter = selected->zoomCenter,
        .followSpeed = selected->followSpeed,
        .focusMargin = selected->focusMargin,
        .transitionDuration = transitionDuration,
    };
}
