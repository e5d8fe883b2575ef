#pragma once

#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

// The encoder preset an export quality asks for.
enum class ExportPreset { mediumQuality, highestQuality };

enum class ExportQuality { low, medium, high };

struct ExportQualityInfo {
    ExportQuality value;
    QStringView raw;
    ExportPreset exportPreset;
    float bitrateMultiplier;
};
// Every quality in menu order; the raw value is its id.
inline constexpr std::array kExportQualities {
    ExportQualityInfo {ExportQuality::low, u"Low", ExportPreset::mediumQuality, 0.3f},
    ExportQualityInfo {ExportQuality::medium, u"Medium", ExportPreset::highestQuality, 0.6f},
    ExportQualityInfo {ExportQuality::high, u"High", ExportPreset::highestQuality, 1.0f},
};

QStringView toRaw(ExportQuality quality);
std::optional<ExportQuality> exportQualityFromRaw(QStringView raw);
QString localizedLabel(ExportQuality quality);
ExportPreset exportPreset(ExportQuality quality);
// Factor of the size estimate.
float bitrateMultiplier(ExportQuality quality);

enum class AudioExportMode { keep, mute, custom };

struct AudioExportModeInfo {
    AudioExportMode value;
    QStringView raw;
    QStringView icon;
};
inline constexpr std::array kAudioExportModes {
    AudioExportModeInfo {AudioExportMode::keep, u"Keep Original", u"speaker.wave.2"},
    AudioExportModeInfo {AudioExportMode::mute, u"Mute", u"speaker.slash"},
    AudioExportModeInfo {AudioExportMode::custom, u"Custom Volume", u"slider.horizontal.3"},
};

QStringView toRaw(AudioExportMode mode);
std::optional<AudioExportMode> audioExportModeFromRaw(QStringView raw);
QString localizedLabel(AudioExportMode mode);
QStringView icon(AudioExportMode mode);

// How the output size follows from the source size.
enum class ExportDimensionPreset {
    original,
    ratio1x1,
    ratio4x3,
    ratio3x4,
    ratio3x2,
    ratio2x3,
    ratio16x9,
    ratio9x16,
    percent90,
    percent80,
    percent60,
    percent50,
    percent40,
    percent30,
    percent20,
    custom,
};

struct ExportDimensionPresetInfo {
    ExportDimensionPreset value;
    QStringView raw;
    // Width and height of the ratio; zero for presets without one.
    double ratioWidth;
    double ratioHeight;
    // Zero for presets that do not scale.
    double scaleFactor;
};
inline constexpr std::array kExportDimensionPresets {
    ExportDimensionPresetInfo {ExportDimensionPreset::original, u"Original", 0, 0, 0},
    ExportDimensionPresetInfo {ExportDimensionPreset::ratio1x1, u"1:1", 1, 1, 0},
    ExportDimensionPresetInfo {ExportDimensionPreset::ratio4x3, u"4:3", 4, 3, 0},
    ExportDimensionPresetInfo {ExportDimensionPreset::ratio3x4, u"3:4", 3, 4, 0},
    ExportDimensionPresetInfo {ExportDimensionPreset::ratio3x2, u"3:2", 3, 2, 0},
    ExportDimensionPresetInfo {ExportDimensionPreset::ratio2x3, u"2:3", 2, 3, 0},
    ExportDimensionPresetInfo {ExportDimensionPreset::ratio16x9, u"16:9", 16, 9, 0},
    ExportDimensionPresetInfo {ExportDimensionPreset::ratio9x16, u"9:16", 9, 16, 0},
    ExportDimensionPresetInfo {ExportDimensionPreset::percent90, u"90%", 0, 0, 0.9},
    ExportDimensionPresetInfo {ExportDimensionPreset::percent80, u"80%", 0, 0, 0.8},
    ExportDimensionPresetInfo {ExportDimensionPreset::percent60, u"60%", 0, 0, 0.6},
    ExportDimensionPresetInfo {ExportDimensionPreset::percent50, u"50%", 0, 0, 0.5},
    ExportDimensionPresetInfo {ExportDimensionPreset::percent40, u"40%", 0, 0, 0.4},
    ExportDimensionPresetInfo {ExportDimensionPreset::percent30, u"30%", 0, 0, 0.3},
    ExportDimensionPresetInfo {ExportDimensionPreset::percent20, u"20%", 0, 0, 0.2},
    ExportDimensionPresetInfo {ExportDimensionPreset::custom, u"Custom", 0, 0, 0},
};
// The seven ratio presets in menu order.
inline constexpr std::array kAspectRatioPresets {
    ExportDimensionPreset::ratio1x1,
    ExportDimensionPreset::ratio4x3,
    ExportDimensionPreset::ratio3x4,
    ExportDimensionPreset::ratio3x2,
    ExportDimensionPreset::ratio2x3,
    ExportDimensionPreset::ratio16x9,
    ExportDimensionPreset::ratio9x16,
};

QStringView toRaw(ExportDimensionPreset preset);
std::optional<ExportDimensionPreset> exportDimensionPresetFromRaw(QStringView raw);
std::optional<QSizeF> aspectRatio(ExportDimensionPreset preset);
std::optional<double> scaleFactor(ExportDimensionPreset preset);
// The menu label of the preset for a source of `sourceSize` pixels.
QString displayLabel(ExportDimensionPreset preset, QSizeF sourceSize);

// The export options of one editor window.
struct ExportSettings {
    ExportQuality quality = ExportQuality::high;
    ExportDimensionPreset dimensionPreset = ExportDimensionPreset::original;
    std::int64_t customWidth = 1920;
    std::int64_t customHeight = 1080;
    // Read by the custom-size fields only.
    bool aspectRatioLocked = true;
    AudioExportMode audioMode = AudioExportMode::keep;
    // Volumes in custom mode, 1.0 being the recorded level, kept within 0 to 2.
    float audioVolume = 1.0f;
    float systemAudioVolume = 1.0f;
    float microphoneAudioVolume = 1.0f;

    // Output size in pixels for a source of `sourceSize` pixels.
    QSizeF exportSize(QSizeF sourceSize) const;
    // The size of the written frame: exportSize() with the canvas padding around it when a
    // background is drawn (VideoEditorExportLayout::paddedCanvasSize), as the file has it
    // (VideoEditorExportLayout::encodedSize).
    QSizeF outputSize(QSizeF sourceSize, bool hasBackground, double backgroundPadding) const;
    // Where the picture sits in the output, in output pixels.
    QRectF videoContentRect(QSizeF sourceSize) const;
    std::optional<QString> aspectRatioString(QSizeF sourceSize) const;

    // The stored volume of the role's field, clamped.
    float audioVolumeFor(VideoEditorAudioTrackRole role) const;
    void setAudioVolume(float volume, VideoEditorAudioTrackRole role);
    // The volume the role is exported and previewed at.
    float effectiveVolume(VideoEditorAudioTrackRole role) const;
    bool shouldIncludeAudio() const { return audioMode != AudioExportMode::mute; }

    void muteAllAudioVolumes();
    // Volumes that are exactly 0 go back to 1.0.
    void resetMutedAudioVolumesToDefault();

    friend bool operator==(const ExportSettings&, const ExportSettings&) = default;
};
