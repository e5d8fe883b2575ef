#include "Features/VideoEditor/Components/VideoEditorExportCardValues.h"

#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Shared/Extensions/SteppedBinding.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr QStringView kExportCardDash = u"\u2014";

// Bottom and top of the 64-bit range as doubles: -2^63 is exact, and every double below 2^63 fits.
constexpr double kExportCardInt64Floor = -9223372036854775808.0;
constexpr double kExportCardInt64Ceiling = 9223372036854775808.0;

// The stored side a lock derives: `other` × `typed` ÷ `side`, computed in that order as the
// ratio of the stored values, truncated within the 64-bit range.
std::int64_t exportCardLockedSide(std::int64_t other, std::int64_t side, std::int64_t typed)
{
    return saturatedTruncation(double(other) / double(side) * double(typed));
}

} // namespace

std::int64_t saturatedTruncation(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= kExportCardInt64Ceiling)
        return std::numeric_limits<std::int64_t>::max();
    if (value < kExportCardInt64Floor)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(value);
}

QString exportDimensionDisplayText(QSizeF exportSize)
{
    QString text = QStringLiteral("%1 \u00D7 %2").arg(saturatedTruncation(exportSize.width())).arg(saturatedTruncation(exportSize.height()));
    if (const auto ratio = VideoEditorExportLayout::aspectRatioString(exportSize))
        text += QStringLiteral(" (%1)").arg(*ratio);
    return text;
}

QString exportDimensionSummaryText(QSizeF exportSize)
{
    if (!(exportSize.width() > 0) || !(exportSize.height() > 0))
        return kExportCardDash.toString();
    return exportDimensionDisplayText(exportSize);
}

std::int64_t fileSizeReductionPercent(QSizeF naturalSize, QSizeF exportSize)
{
    const double area = naturalSize.width() * naturalSize.height();
    if (!(area > 0))
        return 0;
    return saturatedTruncation((1.0 - (exportSize.width() * exportSize.height()) / area) * 100.0);
}

std::optional<QString> fileSizeReductionHint(QSizeF naturalSize, QSizeF exportSize)
{
    const std::int64_t percent = fileSizeReductionPercent(naturalSize, exportSize);
    if (percent < 1)
        return std::nullopt;
    return L10n::VideoEditor::smallerFileSizeHint(percent);
}

QString formattedEstimatedFileSize(std::int64_t bytes, const QLocale& locale)
{
    if (bytes < 1)
        return kExportCardDash.toString();
    return u'~' + locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

std::vector<VideoEditorAudioTrackRole> customAudioVolumeRoles(const std::vector<VideoEditorAudioTrackRole>& trackRoles)
{
    if (trackRoles.empty())
        return {VideoEditorAudioTrackRole::mixed()};
    return trackRoles;
}

QString exportVolumePercentText(float volume)
{
    const float percent = volume * 100.0f;
    return QString::number(saturatedTruncation(double(percent))) + u'%';
}

QString exportAudioSummary(const ExportSettings& settings, const std::vector<VideoEditorAudioTrackRole>& trackRoles)
{
    if (settings.audioMode != AudioExportMode::custom)
        return localizedLabel(settings.audioMode);
    const std::vector<VideoEditorAudioTrackRole> roles = customAudioVolumeRoles(trackRoles);
    if (roles.size() == 1)
        return exportVolumePercentText(settings.audioVolumeFor(roles.front()));
    QStringList parts;
    for (std::size_t i = 0; i < 2; ++i)
        parts << roles[i].compactLabel() + u' ' + exportVolumePercentText(settings.audioVolumeFor(roles[i]));
    return parts.join(u" \u00B7 ");
}

QString gifDurationText(double seconds)
{
    return QString::asprintf("%.1fs", seconds);
}

QString gifInfoSummary(int frameCount, double durationSeconds, QSizeF naturalSize)
{
    QStringList parts;
    if (frameCount >= 1)
        parts << L10n::VideoEditor::framesCount(frameCount);
    if (durationSeconds > 0)
        parts << gifDurationText(durationSeconds);
    else if (parts.isEmpty() && naturalSize.width() > 0 && naturalSize.height() > 0)
        parts << QStringLiteral("%1 \u00D7 %2").arg(saturatedTruncation(naturalSize.width())).arg(saturatedTruncation(naturalSize.height()));
    if (parts.isEmpty())
        return kExportCardDash.toString();
    return parts.join(u" \u2022 ");
}

ExportSettings withDimensionPreset(ExportSettings settings, ExportDimensionPreset preset, QSizeF naturalSize)
{
    settings.dimensionPreset = preset;
    if (preset == ExportDimensionPreset::custom) {
        settings.customWidth = saturatedTruncation(naturalSize.width());
        settings.customHeight = saturatedTruncation(naturalSize.height());
    }
    return settings;
}

ExportSettings withCustomWidth(ExportSettings settings, std::int64_t typed, std::int64_t minimumSide)
{
    const std::int64_t width = std::max(typed, minimumSide);
    if (settings.aspectRatioLocked && settings.customWidth >= 1)
        settings.customHeight = exportCardLockedSide(settings.customHeight, settings.customWidth, width);
    settings.customWidth = width;
    return settings;
}

ExportSettings withCustomHeight(ExportSettings settings, std::int64_t typed, std::int64_t minimumSide)
{
    const std::int64_t height = std::max(typed, minimumSide);
    if (settings.aspectRatioLocked && settings.customHeight >= 1)
        settings.customWidth = exportCardLockedSide(settings.customWidth, settings.customHeight, height);
    settings.customHeight = height;
    return settings;
}

ExportSettings withAudioMode(ExportSettings settings, AudioExportMode mode)
{
    settings.audioMode = mode;
    if (mode == AudioExportMode::mute)
        settings.muteAllAudioVolumes();
    else if (mode == AudioExportMode::keep)
        settings.resetMutedAudioVolumesToDefault();
    return settings;
}

ExportSettings withAudioVolume(ExportSettings settings, VideoEditorAudioTrackRole role, double sliderValue)
{
    settings.setAudioVolume(steppedValue(float(sliderValue), kExportVolumeStep, 0.0f, kExportVolumeMaximum), role);
    return settings;
}
