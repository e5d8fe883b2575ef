#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"

#include <QLocale>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the export card and the GIF card show and how their controls change the export settings:
// free functions over plain values, so that each text and each edit is tested without a widget.
// Sizes are pixels; volumes are factors of the recorded level (1 = 100 %).

// The smallest side a typed custom width or height is stored as, per card.
inline constexpr std::int64_t kVideoExportMinimumCustomSide = 100;
inline constexpr std::int64_t kGIFExportMinimumCustomSide = 16;
// The step and range of the volume sliders.
inline constexpr float kExportVolumeStep = 0.05f;
inline constexpr float kExportVolumeMaximum = 2.0f;

// "1920 × 1080 (16:9)": the truncated sides and, when the size has one, its reduced ratio; a zero
// size gives "0 × 0". Sides beyond the 64-bit range are written as its limit.
QString exportDimensionDisplayText(QSizeF exportSize);
// exportDimensionDisplayText(), or "—" unless both sides are positive.
QString exportDimensionSummaryText(QSizeF exportSize);

// The area saved by exporting at `exportSize`, in whole percent (truncated); 0 when the natural
// area is not positive, negative when the export is larger.
std::int64_t fileSizeReductionPercent(QSizeF naturalSize, QSizeF exportSize);
// The reduction hint, or none below 1 %.
std::optional<QString> fileSizeReductionHint(QSizeF naturalSize, QSizeF exportSize);

// "~12.4 MB" by the locale's file-size formatter; "—" below 1 byte.
QString formattedEstimatedFileSize(std::int64_t bytes, const QLocale& locale = QLocale());

// The roles the custom volume rows stand for: the asset's, or the one mixed role without any.
std::vector<VideoEditorAudioTrackRole> customAudioVolumeRoles(const std::vector<VideoEditorAudioTrackRole>& trackRoles);
// "125%": the volume × 100 in single precision, truncated.
QString exportVolumePercentText(float volume);
// The audio tab's summary: the mode's label, or in custom mode the one role's percentage or the
// first two roles as "Sys 100% · Mic 80%".
QString exportAudioSummary(const ExportSettings& settings, const std::vector<VideoEditorAudioTrackRole>& trackRoles);

// The GIF info tab's summary: "12 frames • 2.5s"; the natural size when neither frames nor
// length is known; "—" when nothing is.
QString gifInfoSummary(int frameCount, double durationSeconds, QSizeF naturalSize);
// "2.5s": one decimal, C locale.
QString gifDurationText(double seconds);

// A double truncated toward zero and held within the 64-bit range; 0 for not-a-number.
std::int64_t saturatedTruncation(double value);

// --- the edits: each takes the current settings and returns the whole value to store

// The preset chosen; `custom` starts from the natural size (truncated, no floor, not made even).
ExportSettings withDimensionPreset(ExportSettings settings, ExportDimensionPreset preset, QSizeF naturalSize);
// A typed width raised to `minimumSide`; with the lock on and a stored width of at least 1 the
// height follows the stored ratio (truncated, held within the 64-bit range).
ExportSettings withCustomWidth(ExportSettings settings, std::int64_t typed, std::int64_t minimumSide);
// The mirror image of withCustomWidth().
ExportSettings withCustomHeight(ExportSettings settings, std::int64_t typed, std::int64_t minimumSide);
// Mute zeroes every volume, Keep Original brings zero volumes back to 1, Custom keeps them.
ExportSettings withAudioMode(ExportSettings settings, AudioExportMode mode);
// The slider's value stepped to 0.05 within 0 to 2 and stored in the field the role reads.
ExportSettings withAudioVolume(ExportSettings settings, VideoEditorAudioTrackRole role, double sliderValue);
