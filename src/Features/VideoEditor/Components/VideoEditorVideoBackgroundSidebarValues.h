#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/Components/AnnotateSidebarComponents.h"
#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"

#include <QColor>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

// The rules of the video editor's background sidebar as plain functions: what a choice does to
// the padding, what the padding does to the style, which ratio button the export preset selects
// and what a ratio button makes of the export settings. Padding and sizes in export pixels.

// A gradient, wallpaper or colour chosen over a padding of 0 or less raises it to this.
inline constexpr double kVideoBackgroundChoicePadding = 24;

// The padding after a background was chosen: kVideoBackgroundChoicePadding for 0 or less, else
// the padding unchanged.
double videoBackgroundPaddingForChoice(double padding);

// The style a padding written through the padding row leaves: solid white for a positive padding
// over no background; none when the style stays as it is (a padding of 0 never clears it).
std::optional<BackgroundStyle> videoBackgroundStyleForPadding(double padding, const BackgroundStyle& style);

// The colour the colour grid shows selected: the solid colour's, none for every other style.
std::optional<QColor> videoBackgroundSolidColor(const BackgroundStyle& style);

// Whether the wallpaper at `path` (a local file) is the background; a blurred style of the same
// picture is not.
bool isVideoBackgroundWallpaper(const BackgroundStyle& style, const QString& path);

// The three slider rows, top to bottom.
enum class VideoBackgroundSlider { padding, shadow, corners };
struct VideoBackgroundSliderInfo {
    VideoBackgroundSlider slider;
    CompactSliderRow::Range range;
    CompactSliderRow::FieldFormat fieldFormat;
};
inline constexpr std::array kVideoBackgroundSliders{
    VideoBackgroundSliderInfo{VideoBackgroundSlider::padding, {0, 300}, CompactSliderRow::FieldFormat::wholeNumber},
    // A strength from 0 to 1, shown as a percentage.
    VideoBackgroundSliderInfo{VideoBackgroundSlider::shadow, {0, 1}, CompactSliderRow::FieldFormat::percent},
    VideoBackgroundSliderInfo{VideoBackgroundSlider::corners, {0, 60}, CompactSliderRow::FieldFormat::wholeNumber},
};
// "Padding", "Shadow", "Corners".
QString videoBackgroundSliderLabel(VideoBackgroundSlider slider);

// The ratio button an export preset selects: auto for the original size, free for a custom one,
// the ratio in either orientation for a ratio preset, none for a percentage.
std::optional<AspectRatioOption> selectedVideoBackgroundRatio(ExportDimensionPreset preset);

// The export settings after a ratio button was chosen, every other field kept. Auto: the original
// size (the lock kept). Free: the custom preset at the current output size for `naturalSize`
// (the custom size when that is empty), each side made even, unlocked. A ratio: its preset in
// `orientation`, locked.
ExportSettings videoBackgroundRatioSettings(ExportSettings settings, AspectRatioOption option,
                                            AspectRatioOrientation orientation, QSizeF naturalSize);

// The orientation a ratio preset stands for; none for the presets without one (which leave the
// orientation as it is).
std::optional<AspectRatioOrientation> videoBackgroundOrientation(ExportDimensionPreset preset);

// Whether switching the orientation re-applies the selected ratio (4:3, 3:2 and 16:9 only).
bool videoBackgroundRatioFollowsOrientation(std::optional<AspectRatioOption> selected);
