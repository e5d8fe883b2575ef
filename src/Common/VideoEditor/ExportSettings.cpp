#include "Common/VideoEditor/ExportSettings.h"

#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <cmath>
#include <limits>

namespace {

float clampedAudioVolume(float volume)
{
    if (!(volume > 0))
        return 0;
    return volume > 2 ? 2.0f : volume;
}

// Truncated toward zero and held within the 64-bit range; 0 for NaN.
qint64 truncatedToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9223372036854774784.0; // largest double below 2^63
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

bool hasPositiveFiniteSides(QSizeF size)
{
    return size.width() > 0 && size.height() > 0 && std::isfinite(size.width()) && std::isfinite(size.height());
}

} // namespace

QStringView toRaw(ExportQuality quality)
{
    return RawValueTable::row(kExportQualities, quality).raw;
}

std::optional<ExportQuality> exportQualityFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kExportQualities, raw);
}

QString localizedLabel(ExportQuality quality)
{
    switch (quality) {
    case ExportQuality::low:
        return L10n::Common::low();
    case ExportQuality::medium:
        return L10n::Common::medium();
    case ExportQuality::high:
        return L10n::Common::high();
    }
    return {};
}

ExportPreset exportPreset(ExportQuality quality)
{
    return RawValueTable::row(kExportQualities, quality).exportPreset;
}

float bitrateMultiplier(ExportQuality quality)
{
    return RawValueTable::row(kExportQualities, quality).bitrateMultiplier;
}

QStringView toRaw(AudioExportMode mode)
{
    return RawValueTable::row(kAudioExportModes, mode).raw;
}

std::optional<AudioExportMode> audioExportModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kAudioExportModes, raw);
}

QString localizedLabel(AudioExportMode mode)
{
    switch (mode) {
    case AudioExportMode::keep:
        return L10n::VideoEditor::keepOriginal();
    case AudioExportMode::mute:
        return L10n::VideoEditor::mute();
    case AudioExportMode::custom:
        return L10n::VideoEditor::customVolume();
    }
    return {};
}

QStringView icon(AudioExportMode mode)
{
    return RawValueTable::row(kAudioExportModes, mode).icon;
}

QStringView toRaw(ExportDimensionPreset preset)
{
    return RawValueTable::row(kExportDimensionPresets, preset).raw;
}

std::optional<ExportDimensionPreset> exportDimensionPresetFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kExportDimensionPresets, raw);
}

std::optional<QSizeF> aspectRatio(ExportDimensionPreset preset)
{
    const auto& row = RawValueTable::row(kExportDimensionPresets, preset);
    if (row.ratioWidth <= 0)
        return std::nullopt;
    return QSizeF(row.ratioWidth, row.ratioHeight);
}

std::optional<double> scaleFactor(ExportDimensionPreset preset)
{
    const auto& row = RawValueTable::row(kExportDimensionPresets, preset);
    if (row.scaleFactor <= 0)
        return std::nullopt;
    return row.scaleFactor;
}

QString displayLabel(ExportDimensionPreset preset, QSizeF sourceSize)
{
    if (!hasPositiveFiniteSides(sourceSize))
        return toRaw(preset).toString();
    switch (preset) {
    case ExportDimensionPreset::original:
        return L10n::VideoEditor::originalDimensionsLabel(truncatedToInt64(sourceSize.width()), truncatedToInt64(sourceSize.height()));
    case ExportDimensionPreset::custom:
        return L10n::Common::custom();
    default:
        break;
    }
    ExportSettings settings;
    settings.dimensionPreset = preset;
    const QSizeF size = settings.exportSize(sourceSize);
    return QStringLiteral("%1 (%2\u00D7%3)").arg(toRaw(preset)).arg(truncatedToInt64(size.width())).arg(truncatedToInt64(size.height()));
}

QSizeF ExportSettings::exportSize(QSizeF sourceSize) const
{
    if (dimensionPreset == ExportDimensionPreset::original)
        return sourceSize;
    if (dimensionPreset == ExportDimensionPreset::custom)
        return VideoEditorExportLayout::evenSize(QSizeF(double(customWidth), double(customHeight)));
    if (const auto ratio = aspectRatio(dimensionPreset))
        return VideoEditorExportLayout::aspectRatioCanvasSize(sourceSize, *ratio);
    const double factor = scaleFactor(dimensionPreset).value_or(1.0);
    return VideoEditorExportLayout::evenSize(QSizeF(sourceSize.width() * factor, sourceSize.height() * factor));
}

QSizeF ExportSettings::outputSize(QSizeF sourceSize, bool hasBackground, double backgroundPadding) const
{
    const QSizeF picture = exportSize(sourceSize);
    // A frame with a background is always rendered and encoded, so an odd side comes out one
    // pixel longer, with a padding of 0 as well.
    if (!hasBackground)
        return picture;
    return VideoEditorExportLayout::encodedSize(VideoEditorExportLayout::paddedCanvasSize(picture, hasBackground, backgroundPadding));
}

QRectF ExportSettings::videoContentRect(QSizeF sourceSize) const
{
    return VideoEditorExportLayout::aspectFitRect(sourceSize, exportSize(sourceSize));
}

std::optional<QString> ExportSettings::aspectRatioString(QSizeF sourceSize) const
{
    return VideoEditorExportLayout::aspectRatioString(exportSize(sourceSize));
}

float ExportSettings::audioVolumeFor(VideoEditorAudioTrackRole role) const
{
    switch (role.kind()) {
    case VideoEditorAudioTrackRole::Kind::systemAudio:
        return clampedAudioVolume(systemAudioVolume);
    case VideoEditorAudioTrackRole::Kind::microphone:
        return clampedAudioVolume(microphoneAudioVolume);
    case VideoEditorAudioTrackRole::Kind::mixed:
    case VideoEditorAudioTrackRole::Kind::additional:
        break;
    }
    return clampedAudioVolume(audioVolume);
}

void ExportSettings::setAudioVolume(float volume, VideoEditorAudioTrackRole role)
{
    const float clamped = clampedAudioVolume(volume);
    switch (role.kind()) {
    case VideoEditorAudioTrackRole::Kind::systemAudio:
        systemAudioVolume = clamped;
        return;
    case VideoEditorAudioTrackRole::Kind::microphone:
        microphoneAudioVolume = clamped;
        return;
    case VideoEditorAudioTrackRole::Kind::mixed:
    case VideoEditorAudioTrackRole::Kind::additional:
        audioVolume = clamped;
        return;
    }
}

float ExportSettings::effectiveVolume(VideoEditorAudioTrackRole role) const
{
    switch (audioMode) {
    case AudioExportMode::keep:
        return 1.0f;
    case AudioExportMode::mute:
        return 0.0f;
    case AudioExportMode::custom:
        return audioVolumeFor(role);
    }
    return 1.0f;
}

void ExportSettings::muteAllAudioVolumes()
{
    audioVolume = 0;
    systemAudioVolume = 0;
    microphoneAudioVolume = 0;
}

void ExportSettings::resetMutedAudioVolumesToDefault()
{
    for (float* volume : {&audioVolume, &systemAudioVolume, &microphoneAudioVolume})
        if (*volume == 0)
            *volume = 1.0f;
}
