#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/VideoEditorAudioMixFactory.h"
#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"
#include "Common/VideoEditor/VideoEditorExportLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Preset = ExportDimensionPreset;
using Role = VideoEditorAudioTrackRole;

ExportSettings withPreset(Preset preset)
{
    ExportSettings settings;
    settings.dimensionPreset = preset;
    return settings;
}

} // namespace

TEST(ExportSettings, DefaultsAreHighOriginalKeepAtFullVolume)
{
    const ExportSettings settings;
    EXPECT_EQ(settings.quality, ExportQuality::high);
    EXPECT_EQ(settings.dimensionPreset, Preset::original);
    EXPECT_EQ(settings.customWidth, 1920);
    EXPECT_EQ(settings.customHeight, 1080);
    EXPECT_TRUE(settings.aspectRatioLocked);
    EXPECT_EQ(settings.audioMode, AudioExportMode::keep);
    EXPECT_TRUE(settings.shouldIncludeAudio());
    for (const Role role : {Role::mixed(), Role::systemAudio(), Role::microphone(), Role::additional(3)})
        EXPECT_EQ(settings.audioVolumeFor(role), 1.0f);

    ExportSettings changed = settings;
    changed.aspectRatioLocked = false;
    EXPECT_NE(changed, settings);
}

TEST(ExportSettings, ExportSizeForEachPreset)
{
    struct Case {
        Preset preset;
        QSizeF source;
        QSizeF expected;
    };
    const Case cases[] = {
        {Preset::ratio1x1, {1920, 1080}, {1080, 1080}},
        {Preset::ratio4x3, {1920, 1080}, {1440, 1080}},
        {Preset::ratio3x4, {1920, 1080}, {1080, 1440}},
        {Preset::ratio3x2, {1920, 1080}, {1620, 1080}},
        {Preset::ratio2x3, {1920, 1080}, {1080, 1620}},
        {Preset::ratio16x9, {1920, 1080}, {1920, 1080}},
        {Preset::ratio9x16, {1920, 1080}, {1080, 1920}},
        // The smaller source side meets the smaller ratio component: larger than the source.
        {Preset::ratio16x9, {1080, 1920}, {1920, 1080}},
        {Preset::percent50, {1920, 1080}, {960, 540}},
        // 960.5 rounds to 961, then down to even.
        {Preset::percent50, {1921, 1081}, {960, 540}},
        {Preset::percent90, {1366, 768}, {1228, 690}},
        {Preset::percent20, {5, 5}, {2, 2}},
        {Preset::original, {1919, 1079}, {1919, 1079}},
        {Preset::ratio4x3, {0, 1080}, {0, 0}},
        {Preset::ratio1x1, {1920, -4}, {0, 0}},
        {Preset::percent50, {0, 1080}, {2, 540}},
        {Preset::percent30, {0, 0}, {2, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withPreset(c.preset).exportSize(c.source), c.expected)
            << toRaw(c.preset).toString().toStdString() << " of " << c.source.width() << "x" << c.source.height();
}

TEST(ExportSettings, CustomSizeIsEvenWhateverTheSource)
{
    struct Case {
        std::int64_t width, height;
        QSizeF expected;
    };
    const Case cases[] = {{1921, 1081, {1920, 1080}}, {1, 1, {2, 2}}, {0, -50, {2, 2}}, {3, 4, {2, 4}}};
    for (const Case& c : cases) {
        ExportSettings settings = withPreset(Preset::custom);
        settings.customWidth = c.width;
        settings.customHeight = c.height;
        EXPECT_EQ(settings.exportSize({640, 480}), c.expected) << c.width << "x" << c.height;
        EXPECT_EQ(settings.exportSize({0, 0}), c.expected);
    }
}

TEST(ExportSettings, VideoContentRectFitsThePictureIntoTheOutput)
{
    EXPECT_EQ(withPreset(Preset::ratio1x1).videoContentRect({1920, 1080}), QRectF(0, 236.25, 1080, 607.5));
    EXPECT_EQ(withPreset(Preset::original).videoContentRect({1919, 1079}), QRectF(0, 0, 1919, 1079));
    EXPECT_EQ(withPreset(Preset::ratio9x16).videoContentRect({1920, 1080}), QRectF(0, 656.25, 1080, 607.5));
}

TEST(ExportSettings, AspectRatioStringOfTheOutput)
{
    EXPECT_EQ(withPreset(Preset::original).aspectRatioString({1366, 768}), QStringLiteral("683:384"));
    EXPECT_EQ(withPreset(Preset::ratio4x3).aspectRatioString({1920, 1080}), QStringLiteral("4:3"));
    EXPECT_EQ(withPreset(Preset::ratio4x3).aspectRatioString({0, 1080}), std::nullopt);
}

TEST(VideoEditorExportLayout, EvenSizeRoundsThenDropsToEven)
{
    struct Case {
        double length, expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{2.5, 2}, {960.5, 960}, {1081, 1080}, {1080, 1080}, {3.4, 2}, {3.5, 4}, {0, 2}, {-7, 2}, {nan, 2}, {-inf, 2},
        {1e300, 9007199254740992.0}};
    for (const Case& c : cases)
        EXPECT_EQ(VideoEditorExportLayout::evenSize({c.length, 1081}), QSizeF(c.expected, 1080)) << c.length;
}

TEST(VideoEditorExportLayout, AspectRatioString)
{
    struct Case {
        QSizeF size;
        std::optional<QString> expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {{1920, 1080}, QStringLiteral("16:9")},
        {{1366, 768}, QStringLiteral("683:384")},
        {{1440, 1080}, QStringLiteral("4:3")},
        {{7, 13}, QStringLiteral("7:13")},
        {{1919.6, 1079.5}, QStringLiteral("16:9")},
        {{0, 100}, std::nullopt},
        {{100, 0.4}, std::nullopt},
        {{-16, -9}, std::nullopt},
        {{nan, 100}, std::nullopt},
        {{inf, 100}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VideoEditorExportLayout::aspectRatioString(c.size), c.expected) << c.size.width() << "x" << c.size.height();
}

TEST(VideoEditorExportLayout, AspectFitRectWithoutAPositiveSizeIsTheContainer)
{
    using VideoEditorExportLayout::aspectFitRect;
    EXPECT_EQ(aspectFitRect({0, 100}, {300, 200}), QRectF(0, 0, 300, 200));
    EXPECT_EQ(aspectFitRect({100, 100}, {0, 200}), QRectF(0, 0, 0, 200));
    EXPECT_EQ(aspectFitRect({100, 50}, {300, 300}), QRectF(0, 75, 300, 150));
    EXPECT_EQ(aspectFitRect({10, 100}, {300, 300}), QRectF(135, 0, 30, 300));
}

TEST(ExportDimensionPreset, RawValuesRatiosAndFactors)
{
    ASSERT_EQ(kExportDimensionPresets.size(), 16u);
    for (const auto& row : kExportDimensionPresets) {
        EXPECT_EQ(exportDimensionPresetFromRaw(row.raw), row.value);
        EXPECT_FALSE(aspectRatio(row.value) && scaleFactor(row.value)) << row.raw.toString().toStdString();
    }
    EXPECT_EQ(exportDimensionPresetFromRaw(u"70%"), std::nullopt);
    EXPECT_EQ(exportDimensionPresetFromRaw(u"original"), std::nullopt);
    EXPECT_EQ(aspectRatio(Preset::ratio9x16), QSizeF(9, 16));
    EXPECT_EQ(scaleFactor(Preset::percent40), 0.4);
    EXPECT_EQ(aspectRatio(Preset::original), std::nullopt);
    EXPECT_EQ(scaleFactor(Preset::custom), std::nullopt);
    for (const Preset preset : kAspectRatioPresets)
        EXPECT_TRUE(aspectRatio(preset).has_value()) << toRaw(preset).toString().toStdString();
    EXPECT_EQ(kAspectRatioPresets.front(), Preset::ratio1x1);
    EXPECT_EQ(kAspectRatioPresets.back(), Preset::ratio9x16);
}

TEST(ExportDimensionPreset, DisplayLabels)
{
    struct Case {
        Preset preset;
        QSizeF source;
        QString expected;
    };
    const Case cases[] = {
        {Preset::original, {1920, 1080}, QStringLiteral("Original (1920\u00D71080)")},
        {Preset::original, {1919.9, 1079.9}, QStringLiteral("Original (1919\u00D71079)")},
        {Preset::custom, {1920, 1080}, QStringLiteral("Custom")},
        {Preset::ratio16x9, {1920, 1080}, QStringLiteral("16:9 (1920\u00D71080)")},
        {Preset::percent50, {1920, 1080}, QStringLiteral("50% (960\u00D7540)")},
        {Preset::ratio1x1, {1366, 768}, QStringLiteral("1:1 (768\u00D7768)")},
        {Preset::original, {0, 0}, QStringLiteral("Original")},
        {Preset::custom, {0, 1080}, QStringLiteral("Custom")},
        {Preset::percent50, {1920, -1}, QStringLiteral("50%")},
        {Preset::ratio4x3, {std::numeric_limits<double>::infinity(), 1080}, QStringLiteral("4:3")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayLabel(c.preset, c.source), c.expected);
    EXPECT_NE(displayLabel(Preset::original, {1e30, 1e30}), QString());
}

TEST(ExportQualityAndAudioMode, RawValuesLabelsAndPresets)
{
    EXPECT_EQ(toRaw(ExportQuality::low), u"Low");
    EXPECT_EQ(exportQualityFromRaw(u"Medium"), ExportQuality::medium);
    EXPECT_EQ(exportQualityFromRaw(u"high"), std::nullopt);
    EXPECT_EQ(localizedLabel(ExportQuality::high), QStringLiteral("High"));
    EXPECT_EQ(exportPreset(ExportQuality::low), ExportPreset::mediumQuality);
    EXPECT_EQ(exportPreset(ExportQuality::medium), exportPreset(ExportQuality::high));
    EXPECT_EQ(bitrateMultiplier(ExportQuality::medium), 0.6f);

    EXPECT_EQ(audioExportModeFromRaw(u"Keep Original"), AudioExportMode::keep);
    EXPECT_EQ(audioExportModeFromRaw(u"Custom Volume"), AudioExportMode::custom);
    EXPECT_EQ(localizedLabel(AudioExportMode::mute), QStringLiteral("Mute"));
    EXPECT_EQ(icon(AudioExportMode::mute), u"speaker.slash");
    EXPECT_EQ(icon(AudioExportMode::custom), u"slider.horizontal.3");
}

TEST(VideoEditorAudioTrackRole, RolesByTrackCount)
{
    using Roles = std::vector<Role>;
    EXPECT_EQ(Role::rolesForAudioTrackCount(-1), Roles {});
    EXPECT_EQ(Role::rolesForAudioTrackCount(0), Roles {});
    EXPECT_EQ(Role::rolesForAudioTrackCount(1), Roles {Role::mixed()});
    EXPECT_EQ(Role::rolesForAudioTrackCount(2), (Roles {Role::systemAudio(), Role::microphone()}));
    EXPECT_EQ(
        Role::rolesForAudioTrackCount(4), (Roles {Role::systemAudio(), Role::microphone(), Role::additional(3), Role::additional(4)}));
}

TEST(VideoEditorAudioTrackRole, IdsLabelsAndIcons)
{
    struct Case {
        Role role;
        QString id, label, compact, icon;
    };
    const Case cases[] = {
        {Role::mixed(), "mixed", "Volume", "Volume", "speaker.wave.2"},
        {Role::systemAudio(), "systemAudio", "System Audio", "Sys", "desktopcomputer"},
        {Role::microphone(), "microphone", "Microphone", "Mic", "mic"},
        {Role::additional(3), "additional-3", "Audio Track 3", "A3", "waveform"},
        {Role::additional(12), "additional-12", "Audio Track 12", "A12", "waveform"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.role.id(), c.id);
        EXPECT_EQ(c.role.localizedLabel(), c.label);
        EXPECT_EQ(c.role.compactLabel(), c.compact);
        EXPECT_EQ(c.role.icon(), c.icon);
    }
    EXPECT_NE(Role::additional(3), Role::additional(4));
    EXPECT_NE(Role::mixed(), Role::systemAudio());
}

TEST(ExportSettings, VolumesPerRoleAreClampedToZeroToTwo)
{
    struct Case {
        float stored, expected;
    };
    const Case cases[] = {{3.5f, 2.0f}, {-1.0f, 0.0f}, {0.5f, 0.5f}, {2.0f, 2.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        ExportSettings settings;
        settings.audioMode = AudioExportMode::custom;
        settings.setAudioVolume(c.stored, Role::microphone());
        EXPECT_EQ(settings.microphoneAudioVolume, c.expected) << c.stored;
        EXPECT_EQ(settings.effectiveVolume(Role::microphone()), c.expected);
        EXPECT_EQ(settings.systemAudioVolume, 1.0f);
        EXPECT_EQ(settings.audioVolume, 1.0f);
    }

    // A field written directly past the range still reads clamped.
    ExportSettings settings;
    settings.audioVolume = 7;
    settings.systemAudioVolume = 0.25f;
    EXPECT_EQ(settings.audioVolumeFor(Role::mixed()), 2.0f);
    EXPECT_EQ(settings.audioVolumeFor(Role::additional(5)), 2.0f);
    EXPECT_EQ(settings.audioVolumeFor(Role::systemAudio()), 0.25f);

    settings.setAudioVolume(0.75f, Role::additional(3));
    EXPECT_EQ(settings.audioVolume, 0.75f);
}

TEST(ExportSettings, EffectiveVolumeFollowsTheMode)
{
    ExportSettings settings;
    settings.setAudioVolume(0.4f, Role::systemAudio());
    EXPECT_EQ(settings.effectiveVolume(Role::systemAudio()), 1.0f);
    settings.audioMode = AudioExportMode::mute;
    EXPECT_EQ(settings.effectiveVolume(Role::systemAudio()), 0.0f);
    EXPECT_FALSE(settings.shouldIncludeAudio());
    settings.audioMode = AudioExportMode::custom;
    EXPECT_EQ(settings.effectiveVolume(Role::systemAudio()), 0.4f);
    EXPECT_TRUE(settings.shouldIncludeAudio());
}

TEST(ExportSettings, KeepAfterMuteRestoresOnlyMutedVolumes)
{
    ExportSettings settings;
    settings.muteAllAudioVolumes();
    EXPECT_EQ(settings.audioVolume, 0.0f);
    EXPECT_EQ(settings.systemAudioVolume, 0.0f);
    EXPECT_EQ(settings.microphoneAudioVolume, 0.0f);
    settings.resetMutedAudioVolumesToDefault();
    EXPECT_EQ(settings, ExportSettings {});

    settings.setAudioVolume(0.5f, Role::microphone());
    settings.setAudioVolume(0.0f, Role::mixed());
    settings.resetMutedAudioVolumesToDefault();
    EXPECT_EQ(settings.microphoneAudioVolume, 0.5f);
    EXPECT_EQ(settings.audioVolume, 1.0f);
}

TEST(VideoEditorAudioMixFactory, MixOnlyInCustomModeWithRolesMatchingTheTracks)
{
    using VideoEditorAudioMixFactory::makeAudioMix;
    ExportSettings settings;
    settings.audioMode = AudioExportMode::custom;
    settings.setAudioVolume(0.5f, Role::systemAudio());
    settings.setAudioVolume(1.5f, Role::microphone());
    settings.setAudioVolume(0.25f, Role::mixed());

    const std::vector<int> twoTracks {7, 9};
    const std::vector<Role> threeRoles {Role::mixed(), Role::additional(3), Role::additional(4)};
    EXPECT_EQ(makeAudioMix(twoTracks, settings, threeRoles), (AudioMix {{{7, 0.5f}, {9, 1.5f}}}));

    const std::vector<Role> swapped {Role::microphone(), Role::systemAudio()};
    EXPECT_EQ(makeAudioMix(twoTracks, settings, swapped), (AudioMix {{{7, 1.5f}, {9, 0.5f}}}));

    const std::vector<int> oneTrack {1};
    EXPECT_EQ(makeAudioMix(oneTrack, settings, {}), (AudioMix {{{1, 0.25f}}}));
    EXPECT_EQ(makeAudioMix({}, settings, swapped), std::nullopt);

    for (const AudioExportMode mode : {AudioExportMode::keep, AudioExportMode::mute}) {
        settings.audioMode = mode;
        EXPECT_EQ(makeAudioMix(twoTracks, settings, swapped), std::nullopt);
    }
}

// The size of the file an export with a background writes: an odd side is encoded one pixel
// longer, so the card's size is the file's. Without a background the size is the picture's.
TEST(ExportSettings, OutputSizeIsTheSizeOfTheFileWritten)
{
    struct Case {
        Preset preset;
        QSizeF source;
        bool background;
        double padding;
        QSizeF expected;
    };
    const Case cases[] = {
        {Preset::original, {641, 361}, true, 20, {682, 402}},
        {Preset::original, {641, 361}, true, 0, {642, 362}},
        {Preset::original, {641, 361}, false, 20, {641, 361}},
        {Preset::original, {640, 360}, true, 20.4, {682, 402}},
        {Preset::ratio1x1, {320, 180}, true, 24, {228, 228}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withPreset(c.preset).outputSize(c.source, c.background, c.padding), c.expected)
            << c.source.width() << "x" << c.source.height() << " padding " << c.padding;
}
