#include "Features/VideoEditor/Components/VideoEditorExportCardValues.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

ExportSettings exportCardCustom(std::int64_t width, std::int64_t height, bool locked = true)
{
    ExportSettings settings;
    settings.dimensionPreset = ExportDimensionPreset::custom;
    settings.customWidth = width;
    settings.customHeight = height;
    settings.aspectRatioLocked = locked;
    return settings;
}

} // namespace

// The size texts of the badge and the tab summary for the output sizes the presets give.
TEST(VideoEditorExportCardValues, DimensionTexts)
{
    const struct {
        QSizeF natural;
        ExportDimensionPreset preset;
        QString display;
        QString summary;
    } cases[] = {
        {{1920, 1080}, ExportDimensionPreset::original, u"1920 × 1080 (16:9)"_s, u"1920 × 1080 (16:9)"_s},
        {{1920, 1080}, ExportDimensionPreset::ratio1x1, u"1080 × 1080 (1:1)"_s, u"1080 × 1080 (1:1)"_s},
        {{640, 360}, ExportDimensionPreset::percent90, u"576 × 324 (16:9)"_s, u"576 × 324 (16:9)"_s},
        {{481, 271}, ExportDimensionPreset::original, u"481 × 271 (481:271)"_s, u"481 × 271 (481:271)"_s},
        // Before the size is known: zero for original and ratios, 2 × 2 for a percentage.
        {{0, 0}, ExportDimensionPreset::original, u"0 × 0"_s, u"—"_s},
        {{0, 0}, ExportDimensionPreset::ratio16x9, u"0 × 0"_s, u"—"_s},
        {{0, 0}, ExportDimensionPreset::percent50, u"2 × 2 (1:1)"_s, u"2 × 2 (1:1)"_s},
    };
    for (const auto& c : cases) {
        ExportSettings settings;
        settings.dimensionPreset = c.preset;
        const QSizeF size = settings.exportSize(c.natural);
        EXPECT_EQ(exportDimensionDisplayText(size), c.display) << c.display.toStdString();
        EXPECT_EQ(exportDimensionSummaryText(size), c.summary) << c.display.toStdString();
    }
}

// The reduction hint is the area saved, truncated: 576 × 324 of 640 × 360 is just under 19 %.
TEST(VideoEditorExportCardValues, ReductionHintTruncatesTheAreaSaved)
{
    const struct {
        QSizeF natural;
        ExportDimensionPreset preset;
        std::int64_t percent;
        std::optional<QString> hint;
    } cases[] = {
        {{640, 360}, ExportDimensionPreset::percent90, 18, u"~18% smaller file size"_s},
        {{640, 360}, ExportDimensionPreset::percent50, 75, u"~75% smaller file size"_s},
        {{1920, 1080}, ExportDimensionPreset::ratio1x1, 43, u"~43% smaller file size"_s},
        {{1920, 1080}, ExportDimensionPreset::ratio9x16, 0, std::nullopt},
        {{0, 0}, ExportDimensionPreset::percent50, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        ExportSettings settings;
        settings.dimensionPreset = c.preset;
        const QSizeF size = settings.exportSize(c.natural);
        EXPECT_EQ(fileSizeReductionPercent(c.natural, size), c.percent) << toRaw(c.preset).toString().toStdString();
        EXPECT_EQ(fileSizeReductionHint(c.natural, size), c.hint) << toRaw(c.preset).toString().toStdString();
    }
    // An export larger than the source saves nothing.
    EXPECT_EQ(fileSizeReductionHint({100, 100}, {200, 200}), std::nullopt);
}

TEST(VideoEditorExportCardValues, EstimatedFileSize)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(formattedEstimatedFileSize(0, english), u"—"_s);
    EXPECT_EQ(formattedEstimatedFileSize(-5, english), u"—"_s);
    EXPECT_EQ(formattedEstimatedFileSize(12'400'000, english), QChar(u'~') + english.formattedDataSize(12'400'000, 1, QLocale::DataSizeSIFormat));
    EXPECT_EQ(formattedEstimatedFileSize(12'400'000, english), u"~12.4 MB"_s);
}

// Choosing Custom starts from the natural size as it is: truncated, not even, no floor.
TEST(VideoEditorExportCardValues, CustomStartsFromTheNaturalSize)
{
    ExportSettings settings;
    settings.dimensionPreset = ExportDimensionPreset::percent50;
    const ExportSettings custom = withDimensionPreset(settings, ExportDimensionPreset::custom, {1366.7, 769.2});
    EXPECT_EQ(custom.customWidth, 1366);
    EXPECT_EQ(custom.customHeight, 769);
    EXPECT_EQ(exportDimensionDisplayText(custom.exportSize({1366, 769})), u"1366 × 768 (683:384)"_s);
    // A smaller source than any floor is stored as it is; other presets keep the custom sides.
    EXPECT_EQ(withDimensionPreset(settings, ExportDimensionPreset::custom, {40, 30}).customWidth, 40);
    const ExportSettings ratio = withDimensionPreset(custom, ExportDimensionPreset::ratio4x3, {1366, 769});
    EXPECT_EQ(ratio.dimensionPreset, ExportDimensionPreset::ratio4x3);
    EXPECT_EQ(ratio.customWidth, 1366);
    EXPECT_EQ(ratio.customHeight, 769);
}

// A typed side is raised to the card's floor; with the lock the other side keeps the stored ratio.
TEST(VideoEditorExportCardValues, TypedSidesAndTheLock)
{
    const struct {
        ExportSettings settings;
        bool typedWidth;
        std::int64_t typed;
        std::int64_t minimum;
        std::int64_t width;
        std::int64_t height;
        QString badge;
    } cases[] = {
        {exportCardCustom(1920, 1080), true, 1280, kVideoExportMinimumCustomSide, 1280, 720, u"1280 × 720 (16:9)"_s},
        {exportCardCustom(1920, 1080), true, 1000, kVideoExportMinimumCustomSide, 1000, 562, u"1000 × 562 (500:281)"_s},
        {exportCardCustom(1920, 1080), true, 50, kVideoExportMinimumCustomSide, 100, 56, u"100 × 56 (25:14)"_s},
        {exportCardCustom(1920, 1080), true, 20000, kVideoExportMinimumCustomSide, 20000, 11250, u"20000 × 11250 (16:9)"_s},
        {exportCardCustom(1920, 1080, false), true, 3000, kVideoExportMinimumCustomSide, 3000, 1080, u"3000 × 1080 (25:9)"_s},
        {exportCardCustom(1920, 1080), false, 720, kVideoExportMinimumCustomSide, 1280, 720, u"1280 × 720 (16:9)"_s},
        // A stored width of 0 has no ratio to keep.
        {exportCardCustom(0, 1080), true, 640, kVideoExportMinimumCustomSide, 640, 1080, u"640 × 1080 (16:27)"_s},
        // The GIF card's floor of 16; the derived 9 is neither raised nor made even when stored.
        {exportCardCustom(1920, 1080), true, 16, kGIFExportMinimumCustomSide, 16, 9, u"16 × 8 (2:1)"_s},
        {exportCardCustom(1920, 1080), true, 10, kGIFExportMinimumCustomSide, 16, 9, u"16 × 8 (2:1)"_s},
        {exportCardCustom(1920, 1080), true, -4, kGIFExportMinimumCustomSide, 16, 9, u"16 × 8 (2:1)"_s},
    };
    for (const auto& c : cases) {
        const ExportSettings result = c.typedWidth ? withCustomWidth(c.settings, c.typed, c.minimum)
                                                   : withCustomHeight(c.settings, c.typed, c.minimum);
        EXPECT_EQ(result.customWidth, c.width) << c.typed;
        EXPECT_EQ(result.customHeight, c.height) << c.typed;
        EXPECT_EQ(exportDimensionDisplayText(result.exportSize({1920, 1080})), c.badge) << c.typed;
        EXPECT_EQ(result.aspectRatioLocked, c.settings.aspectRatioLocked);
    }
}

// A side derived through the lock from a huge typed side stays within the 64-bit range instead of
// wrapping to a negative size.
TEST(VideoEditorExportCardValues, AHugeTypedSideKeepsTheLockedSideInRange)
{
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const ExportSettings tall = withCustomWidth(exportCardCustom(1080, 1920), max, kVideoExportMinimumCustomSide);
    EXPECT_EQ(tall.customWidth, max);
    EXPECT_EQ(tall.customHeight, max);
    const ExportSettings wide = withCustomHeight(exportCardCustom(1080, 1920), max / 2, kVideoExportMinimumCustomSide);
    EXPECT_GT(wide.customWidth, 0);
    const ExportSettings wider = withCustomHeight(exportCardCustom(1920, 1), max, kGIFExportMinimumCustomSide);
    EXPECT_EQ(wider.customWidth, max);
    // The texts of such a size stay texts of positive numbers.
    EXPECT_FALSE(exportDimensionDisplayText(tall.exportSize({1920, 1080})).contains(u'-'));
    EXPECT_EQ(saturatedTruncation(1e300), max);
    EXPECT_EQ(saturatedTruncation(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(saturatedTruncation(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The audio tab's summary for each mode and set of tracks.
TEST(VideoEditorExportCardValues, AudioSummary)
{
    using Role = VideoEditorAudioTrackRole;
    ExportSettings custom;
    custom.audioMode = AudioExportMode::custom;
    custom.systemAudioVolume = 1.0f;
    custom.microphoneAudioVolume = 0.8f;
    custom.audioVolume = 1.15f;
    ExportSettings keep;
    const struct {
        ExportSettings settings;
        std::vector<Role> roles;
        QString text;
    } cases[] = {
        {keep, {Role::systemAudio(), Role::microphone()}, u"Keep Original"_s},
        {withAudioMode(keep, AudioExportMode::mute), {}, u"Mute"_s},
        {custom, {Role::systemAudio(), Role::microphone()}, u"Sys 100% · Mic 80%"_s},
        {custom, {Role::systemAudio(), Role::microphone(), Role::additional(3), Role::additional(4)}, u"Sys 100% · Mic 80%"_s},
        {custom, {Role::additional(1), Role::additional(2)}, u"A1 115% · A2 115%"_s},
        // Without tracks the one mixed volume, as its percentage alone.
        {custom, {}, u"115%"_s},
        {custom, {Role::mixed()}, u"115%"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportAudioSummary(c.settings, c.roles), c.text) << c.text.toStdString();
    EXPECT_EQ(customAudioVolumeRoles({}), std::vector {Role::mixed()});
}

// Mute zeroes the volumes, Keep Original brings only the zero ones back, Custom keeps them.
TEST(VideoEditorExportCardValues, AudioModeRules)
{
    ExportSettings start;
    start.systemAudioVolume = 0.5f;
    const ExportSettings muted = withAudioMode(start, AudioExportMode::mute);
    EXPECT_EQ(muted.audioMode, AudioExportMode::mute);
    EXPECT_EQ((std::array {muted.audioVolume, muted.systemAudioVolume, muted.microphoneAudioVolume}), (std::array {0.0f, 0.0f, 0.0f}));
    const ExportSettings customAfterMute = withAudioMode(muted, AudioExportMode::custom);
    EXPECT_EQ(exportAudioSummary(customAfterMute, {VideoEditorAudioTrackRole::systemAudio(), VideoEditorAudioTrackRole::microphone()}),
              u"Sys 0% · Mic 0%"_s);
    ExportSettings partly = muted;
    partly.microphoneAudioVolume = 0.4f;
    const ExportSettings kept = withAudioMode(partly, AudioExportMode::keep);
    EXPECT_EQ((std::array {kept.audioVolume, kept.systemAudioVolume, kept.microphoneAudioVolume}), (std::array {1.0f, 1.0f, 0.4f}));
    EXPECT_EQ(withAudioMode(start, AudioExportMode::custom).systemAudioVolume, 0.5f);
}

// A slider value is stepped to 5 % within 0 to 200 % and lands in the field its role reads.
TEST(VideoEditorExportCardValues, VolumeSliderSteps)
{
    using Role = VideoEditorAudioTrackRole;
    const struct {
        Role role;
        double slider;
        float stored;
        QString readout;
    } cases[] = {
        {Role::microphone(), 1.23, 1.25f, u"125%"_s},
        {Role::systemAudio(), 2.7, 2.0f, u"200%"_s},
        {Role::additional(3), -0.3, 0.0f, u"0%"_s},
        {Role::mixed(), 1.149, 1.15f, u"115%"_s},
        {Role::systemAudio(), 0.8, 0.8f, u"80%"_s},
    };
    for (const auto& c : cases) {
        const ExportSettings result = withAudioVolume(ExportSettings {}, c.role, c.slider);
        EXPECT_FLOAT_EQ(result.audioVolumeFor(c.role), c.stored) << c.slider;
        EXPECT_EQ(exportVolumePercentText(result.audioVolumeFor(c.role)), c.readout) << c.slider;
    }
    // Every additional track shares the one mixed volume.
    const ExportSettings shared = withAudioVolume(ExportSettings {}, Role::additional(3), 0.5);
    EXPECT_FLOAT_EQ(shared.audioVolumeFor(Role::additional(4)), 0.5f);
    EXPECT_FLOAT_EQ(shared.audioVolume, 0.5f);
    EXPECT_FLOAT_EQ(shared.systemAudioVolume, 1.0f);
}

TEST(VideoEditorExportCardValues, GIFInfoSummary)
{
    const struct {
        int frames;
        double duration;
        QSizeF size;
        QString text;
    } cases[] = {
        {12, 2.5, {320, 240}, u"12 frames • 2.5s"_s},
        {12, 0, {320, 240}, u"12 frames"_s},
        {0, 2.5, {320, 240}, u"2.5s"_s},
        {0, 0, {320.9, 240.2}, u"320 × 240"_s},
        {0, 0, {320, 0}, u"—"_s},
        {0, 0, {0, 0}, u"—"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gifInfoSummary(c.frames, c.duration, c.size), c.text) << c.text.toStdString();
    EXPECT_EQ(gifDurationText(0.04), u"0.0s"_s);
    EXPECT_EQ(gifDurationText(12.35), u"12.3s"_s);
}
