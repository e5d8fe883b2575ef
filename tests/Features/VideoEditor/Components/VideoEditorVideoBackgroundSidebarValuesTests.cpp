#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarValues.h"

#include "Shared/Localization/Texts/Common.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Option = AspectRatioOption;
using Orientation = AspectRatioOrientation;
using Preset = ExportDimensionPreset;

ExportSettings backgroundSettingsWith(Preset preset, bool locked, std::int64_t width = 1920, std::int64_t height = 1080)
{
    ExportSettings settings;
    settings.dimensionPreset = preset;
    settings.aspectRatioLocked = locked;
    settings.customWidth = width;
    settings.customHeight = height;
    settings.quality = ExportQuality::medium;
    settings.audioMode = AudioExportMode::mute;
    return settings;
}

} // namespace

TEST(VideoBackgroundSidebarValues, TheRatioButtonsWriteThePresetLockAndCustomSize)
{
    const struct {
        const char* name;
        ExportSettings before;
        Option option;
        Orientation orientation;
        QSizeF naturalSize;
        Preset preset;
        bool locked;
        std::int64_t width;
        std::int64_t height;
    } cases[] = {
        {"auto keeps an unlocked ratio unlocked", backgroundSettingsWith(Preset::custom, false, 640, 480), Option::auto_,
         Orientation::horizontal, {1920, 1080}, Preset::original, false, 640, 480},
        {"auto keeps a lock", backgroundSettingsWith(Preset::ratio1x1, true), Option::auto_, Orientation::vertical,
         {1920, 1080}, Preset::original, true, 1920, 1080},
        {"free from the original size", backgroundSettingsWith(Preset::original, true, 100, 100), Option::free,
         Orientation::horizontal, {1920, 1080}, Preset::custom, false, 1920, 1080},
        {"free again keeps the custom size", backgroundSettingsWith(Preset::custom, false, 1280, 720), Option::free,
         Orientation::horizontal, {1920, 1080}, Preset::custom, false, 1280, 720},
        {"free from a ratio takes the ratio's canvas", backgroundSettingsWith(Preset::ratio1x1, true), Option::free,
         Orientation::horizontal, {1920, 1080}, Preset::custom, false, 1080, 1080},
        {"free of an odd original size is made even", backgroundSettingsWith(Preset::original, true), Option::free,
         Orientation::horizontal, {333, 201}, Preset::custom, false, 332, 200},
        {"free with no size yet takes the custom size, made even", backgroundSettingsWith(Preset::original, true, 641, 479),
         Option::free, Orientation::horizontal, {0, 0}, Preset::custom, false, 640, 478},
        {"square locks", backgroundSettingsWith(Preset::custom, false), Option::square, Orientation::vertical, {1920, 1080},
         Preset::ratio1x1, true, 1920, 1080},
        {"4:3", backgroundSettingsWith(Preset::custom, false), Option::ratio4x3, Orientation::horizontal, {1920, 1080},
         Preset::ratio4x3, true, 1920, 1080},
        {"3:4", backgroundSettingsWith(Preset::original, true), Option::ratio4x3, Orientation::vertical, {1920, 1080},
         Preset::ratio3x4, true, 1920, 1080},
        {"3:2", backgroundSettingsWith(Preset::original, true), Option::ratio3x2, Orientation::horizontal, {1920, 1080},
         Preset::ratio3x2, true, 1920, 1080},
        {"2:3", backgroundSettingsWith(Preset::original, true), Option::ratio3x2, Orientation::vertical, {1920, 1080},
         Preset::ratio2x3, true, 1920, 1080},
        {"16:9", backgroundSettingsWith(Preset::percent50, true), Option::ratio16x9, Orientation::horizontal, {1920, 1080},
         Preset::ratio16x9, true, 1920, 1080},
        {"9:16", backgroundSettingsWith(Preset::custom, false, 10, 10), Option::ratio16x9, Orientation::vertical,
         {1920, 1080}, Preset::ratio9x16, true, 10, 10},
    };
    for (const auto& c : cases) {
        const ExportSettings after = videoBackgroundRatioSettings(c.before, c.option, c.orientation, c.naturalSize);
        EXPECT_EQ(after.dimensionPreset, c.preset) << c.name;
        EXPECT_EQ(after.aspectRatioLocked, c.locked) << c.name;
        EXPECT_EQ(after.customWidth, c.width) << c.name;
        EXPECT_EQ(after.customHeight, c.height) << c.name;
        // Quality and sound are never the ratio row's.
        EXPECT_EQ(after.quality, ExportQuality::medium) << c.name;
        EXPECT_EQ(after.audioMode, AudioExportMode::mute) << c.name;
    }
}

TEST(VideoBackgroundSidebarValues, EachPresetSelectsItsButtonAndOrientation)
{
    const struct {
        Preset preset;
        std::optional<Option> selected;
        std::optional<Orientation> orientation;
    } cases[] = {
        {Preset::original, Option::auto_, {}},
        {Preset::ratio1x1, Option::square, {}},
        {Preset::ratio4x3, Option::ratio4x3, Orientation::horizontal},
        {Preset::ratio3x4, Option::ratio4x3, Orientation::vertical},
        {Preset::ratio3x2, Option::ratio3x2, Orientation::horizontal},
        {Preset::ratio2x3, Option::ratio3x2, Orientation::vertical},
        {Preset::ratio16x9, Option::ratio16x9, Orientation::horizontal},
        {Preset::ratio9x16, Option::ratio16x9, Orientation::vertical},
        {Preset::percent90, {}, {}},
        {Preset::percent80, {}, {}},
        {Preset::percent60, {}, {}},
        {Preset::percent50, {}, {}},
        {Preset::percent40, {}, {}},
        {Preset::percent30, {}, {}},
        {Preset::percent20, {}, {}},
        {Preset::custom, Option::free, {}},
    };
    ASSERT_EQ(std::size(cases), kExportDimensionPresets.size());
    for (const auto& c : cases) {
        EXPECT_EQ(selectedVideoBackgroundRatio(c.preset), c.selected) << toRaw(c.preset).toString();
        EXPECT_EQ(videoBackgroundOrientation(c.preset), c.orientation) << toRaw(c.preset).toString();
    }
    // Only the ratios that have a vertical form follow a switch of the orientation.
    for (const Option option : kAspectRatioOptions)
        EXPECT_EQ(videoBackgroundRatioFollowsOrientation(option), supportsOrientation(option)) << toRaw(option).toString();
    EXPECT_FALSE(videoBackgroundRatioFollowsOrientation(std::nullopt));
}

TEST(VideoBackgroundSidebarValues, ChoicesRaiseTheirPaddingAndPaddingGivesNoneAWhiteCanvas)
{
    const struct {
        double padding;
        double afterChoice;
    } choices[] = {{0, 24}, {-3, 24}, {0.5, 0.5}, {24, 24}, {80, 80}};
    for (const auto& c : choices)
        EXPECT_EQ(videoBackgroundPaddingForChoice(c.padding), c.afterChoice) << c.padding;

    const BackgroundStyle gradient = BackgroundStyle::gradient(GradientPreset::bluePurple);
    const struct {
        double padding;
        BackgroundStyle style;
        std::optional<BackgroundStyle> written;
    } paddings[] = {
        {40, BackgroundStyle::none(), BackgroundStyle::solidColor(Qt::white)},
        {0, BackgroundStyle::none(), std::nullopt},
        {40, gradient, std::nullopt},
        {0, BackgroundStyle::solidColor(Qt::white), std::nullopt},
    };
    for (const auto& c : paddings)
        EXPECT_EQ(videoBackgroundStyleForPadding(c.padding, c.style), c.written) << c.padding;

    EXPECT_EQ(videoBackgroundSolidColor(BackgroundStyle::solidColor(Qt::blue)), QColor(Qt::blue));
    EXPECT_EQ(videoBackgroundSolidColor(gradient), std::nullopt);
    const QString picture = u"/pictures/sea.png"_s;
    EXPECT_TRUE(isVideoBackgroundWallpaper(BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(picture)), picture));
    EXPECT_FALSE(isVideoBackgroundWallpaper(BackgroundStyle::blurred(BackgroundURL::fromLocalFile(picture)), picture));
    EXPECT_FALSE(isVideoBackgroundWallpaper(BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(picture)), u"/b.png"_s));
}

TEST(VideoBackgroundSidebarValues, TheSliderRowsAndTheirReadOuts)
{
    const struct {
        VideoBackgroundSlider slider;
        QString label;
        double lower;
        double upper;
        // The read-out of the upper bound and of a value inside the range.
        QString upperText;
        double inside;
        QString insideText;
    } rows[] = {
        {VideoBackgroundSlider::padding, L10n::Common::padding(), 0, 300, u"300"_s, 12.6, u"13"_s},
        {VideoBackgroundSlider::shadow, L10n::Common::shadow(), 0, 1, u"100%"_s, 0.45, u"45%"_s},
        {VideoBackgroundSlider::corners, L10n::Common::corners(), 0, 60, u"60"_s, 12.5, u"12"_s},
    };
    ASSERT_EQ(std::size(rows), kVideoBackgroundSliders.size());
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& c = rows[i];
        const VideoBackgroundSliderInfo& info = kVideoBackgroundSliders[i];
        EXPECT_EQ(info.slider, c.slider);
        EXPECT_EQ(videoBackgroundSliderLabel(info.slider), c.label);
        EXPECT_EQ(info.range.lower, c.lower) << c.label;
        EXPECT_EQ(info.range.upper, c.upper) << c.label;
        EXPECT_EQ(CompactSliderRow::formattedValue(info.range.upper, info.fieldFormat), c.upperText) << c.label;
        EXPECT_EQ(CompactSliderRow::formattedValue(c.inside, info.fieldFormat), c.insideText) << c.label;
    }
}

TEST(CompactSliderRowFieldFormat, PercentagesShowAndParseAsPercent)
{
    using FieldFormat = CompactSliderRow::FieldFormat;
    const struct {
        double value;
        QString text;
    } forms[] = {{0, u"0%"_s}, {0.004, u"0%"_s}, {0.125, u"12%"_s}, {0.135, u"14%"_s}, {0.5, u"50%"_s}, {1, u"100%"_s}};
    for (const auto& c : forms)
        EXPECT_EQ(CompactSliderRow::formattedValue(c.value, FieldFormat::percent), c.text) << c.value;

    const struct {
        QString text;
        FieldFormat format;
        std::optional<double> value;
    } parses[] = {
        {u"45"_s, FieldFormat::percent, 0.45},   {u"45%"_s, FieldFormat::percent, 0.45}, {u"12.5%"_s, FieldFormat::percent, 0.125},
        {u"%"_s, FieldFormat::percent, {}},      {u"45 %"_s, FieldFormat::percent, {}},  {u"4%5"_s, FieldFormat::percent, {}},
        {u"45%"_s, FieldFormat::wholeNumber, {}}, {u"45"_s, FieldFormat::wholeNumber, 45},
    };
    for (const auto& c : parses) {
        const std::optional<double> parsed = CompactSliderRow::parsedValue(c.text, c.format);
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text.toStdString();
        if (parsed)
            EXPECT_DOUBLE_EQ(*parsed, *c.value) << c.text.toStdString();
    }
}

// A percentage row over a 0…1 value: the field follows the value in percent, and a typed
// percentage is clamped into the range and written as a fraction.
TEST(CompactSliderRowFieldFormat, APercentRowWritesTypedPercentagesAsFractions)
{
    double shadow = 0.3;
    int writes = 0;
    CompactSliderRow row(u"Shadow"_s, {[&shadow] { return shadow; }, [&](double v) { shadow = v; ++writes; }}, {0, 1});
    EXPECT_EQ(row.textValue(), u"0"_s) << "whole numbers until set";
    row.setFieldFormat(CompactSliderRow::FieldFormat::percent);
    EXPECT_EQ(row.textValue(), u"30%"_s);

    const struct {
        QString typed;
        double written;
        QString shown;
    } cases[] = {{u"45"_s, 0.45, u"45%"_s}, {u"80%"_s, 0.8, u"80%"_s}, {u"150"_s, 1, u"100%"_s}, {u"-5%"_s, 0, u"0%"_s}};
    for (const auto& c : cases) {
        row.numberField()->setText(c.typed);
        QTest::keyClick(row.numberField(), Qt::Key_Return);
        EXPECT_DOUBLE_EQ(shadow, c.written) << c.typed.toStdString();
        EXPECT_EQ(row.textValue(), c.shown) << c.typed.toStdString();
    }
    const int before = writes;
    row.numberField()->setText(u"lots"_s);
    QTest::keyClick(row.numberField(), Qt::Key_Return);
    EXPECT_EQ(writes, before) << "text that is no number writes nothing";
    EXPECT_EQ(row.textValue(), u"0%"_s);

    shadow = 0.25;
    row.boundValueDidChange();
    EXPECT_EQ(row.textValue(), u"25%"_s);
}
