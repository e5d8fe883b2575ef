#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AspectRatioOption, TargetRatioAndName)
{
    using enum AspectRatioOption;
    constexpr auto h = AspectRatioOrientation::horizontal;
    constexpr auto v = AspectRatioOrientation::vertical;
    struct Case {
        AspectRatioOption option;
        QSizeF size;
        AspectRatioOrientation orientation;
        std::optional<double> ratio;
        QString name;
    };
    const Case cases[] = {
        {auto_, {1600, 900}, h, 1.7777777777777777, u"Original"_s},
        {auto_, {1600, 900}, v, 1.7777777777777777, u"Original"_s},
        {auto_, {0, 900}, h, std::nullopt, u"Original"_s},
        {auto_, {1600, 0}, v, std::nullopt, u"Original"_s},
        {free, {1600, 900}, v, std::nullopt, u"Free"_s},
        {square, {1600, 900}, v, 1.0, u"1:1"_s},
        {ratio4x3, {10, 10}, h, 4.0 / 3.0, u"4:3"_s},
        {ratio4x3, {10, 10}, v, 0.75, u"3:4"_s},
        {ratio3x2, {10, 10}, v, 2.0 / 3.0, u"2:3"_s},
        {ratio16x9, {10, 10}, h, 16.0 / 9.0, u"16:9"_s},
        {ratio16x9, {10, 10}, v, 0.5625, u"9:16"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toRaw(c.option).toString() + u' ' + toRaw(c.orientation).toString());
        const auto ratio = targetRatio(c.option, c.size, c.orientation);
        ASSERT_EQ(ratio.has_value(), c.ratio.has_value());
        if (ratio) {
            EXPECT_DOUBLE_EQ(*ratio, *c.ratio);
        }
        EXPECT_EQ(effectiveDisplayName(c.option, c.orientation), c.name);
    }
}

TEST(AspectRatioOption, RawValuesAndOrientationSupport)
{
    QStringList raws;
    for (AspectRatioOption option : kAspectRatioOptions) {
        raws << toRaw(option).toString();
        EXPECT_EQ(aspectRatioOptionFromRaw(toRaw(option)), option);
    }
    EXPECT_EQ(raws, (QStringList {u"Auto"_s, u"Free"_s, u"1:1"_s, u"4:3"_s, u"3:2"_s, u"16:9"_s}));
    EXPECT_EQ(aspectRatioOptionFromRaw(u"21:9"), std::nullopt);
    EXPECT_EQ(aspectRatioOptionFromRaw(u"auto"), std::nullopt);
    EXPECT_FALSE(supportsOrientation(AspectRatioOption::square));
    EXPECT_FALSE(supportsOrientation(AspectRatioOption::auto_));
    EXPECT_TRUE(supportsOrientation(AspectRatioOption::ratio3x2));
    EXPECT_EQ(systemImageName(AspectRatioOrientation::horizontal), u"rectangle"_s);
    EXPECT_EQ(systemImageName(AspectRatioOrientation::vertical), u"rectangle.portrait"_s);
    EXPECT_EQ(aspectRatioOrientationFromRaw(u"Vertical"), std::nullopt);
}

TEST(CropAspectRatio, EffectiveRatioAndName)
{
    struct Case {
        CropAspectRatio ratio;
        bool portrait;
        double value;
        QString name;
    };
    const Case cases[] = {
        {CropAspectRatio::free, false, 0, u"Free"_s},
        {CropAspectRatio::free, true, 0, u"Free"_s},
        {CropAspectRatio::square, true, 1, u"1:1"_s},
        {CropAspectRatio::ratio4x3, false, 1.3333333333333333, u"4:3"_s},
        {CropAspectRatio::ratio16x9, false, 1.7777777777777777, u"16:9"_s},
        {CropAspectRatio::ratio21x9, false, 2.3333333333333335, u"21:9"_s},
        {CropAspectRatio::ratio21x9, true, 0.42857142857142855, u"9:21"_s},
        {CropAspectRatio::ratio3x2, true, 2.0 / 3.0, u"2:3"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toRaw(c.ratio).toString());
        EXPECT_DOUBLE_EQ(effectiveRatio(c.ratio, c.portrait), c.value);
        EXPECT_EQ(effectiveDisplayName(c.ratio, c.portrait), c.name);
        EXPECT_EQ(cropAspectRatioFromRaw(toRaw(c.ratio)), c.ratio);
    }
    EXPECT_EQ(cropAspectRatioFromRaw(u"Auto"), std::nullopt);
}

TEST(BackgroundStyle, EqualityAndDerivedValues)
{
    const auto file = BackgroundURL::fromLocalFile(u"/tmp/wall.png"_s);
    const BackgroundStyle styles[] = {
        BackgroundStyle::gradient(GradientPreset::blueGreen), BackgroundStyle::wallpaper(file),
        BackgroundStyle::blurred(file), BackgroundStyle::solidColor(QColor(10, 20, 30)), BackgroundStyle::none(),
    };
    for (size_t i = 0; i < std::size(styles); ++i)
        for (size_t j = 0; j < std::size(styles); ++j)
            EXPECT_EQ(styles[i] == styles[j], i == j) << i << " " << j;

    EXPECT_EQ(BackgroundStyle::gradient(GradientPreset::blueGreen), BackgroundStyle::gradient(GradientPreset::blueGreen));
    EXPECT_NE(BackgroundStyle::gradient(GradientPreset::blueGreen), BackgroundStyle::gradient(GradientPreset::greenBlue));
    EXPECT_EQ(BackgroundStyle::none(), BackgroundStyle());

    for (GradientPreset preset : kGradientPresets)
        EXPECT_FALSE(BackgroundStyle::gradient(preset).supportsBlurredBackgroundEffect());
    EXPECT_FALSE(BackgroundStyle::none().supportsBlurredBackgroundEffect());
    EXPECT_TRUE(BackgroundStyle::wallpaper(file).supportsBlurredBackgroundEffect());
    EXPECT_TRUE(BackgroundStyle::blurred(file).supportsBlurredBackgroundEffect());
    EXPECT_TRUE(BackgroundStyle::solidColor(Qt::transparent).supportsBlurredBackgroundEffect());

    EXPECT_EQ(BackgroundStyle::wallpaper(file).blurredEffectImageURL(), file);
    EXPECT_EQ(BackgroundStyle::blurred(file).blurredEffectImageURL(), file);
    EXPECT_EQ(BackgroundStyle::solidColor(Qt::red).blurredEffectImageURL(), std::nullopt);
    EXPECT_EQ(BackgroundStyle::gradient(GradientPreset::cyanBlue).blurredEffectImageURL(), std::nullopt);
}

TEST(BackgroundURL, PresetAddresses)
{
    struct Case {
        QString text;
        std::optional<WallpaperPreset> preset;
    };
    const Case cases[] = {
        {u"preset://sunsetGlow"_s, WallpaperPreset::sunsetGlow},
        {u"preset://oceanBreeze/"_s, WallpaperPreset::oceanBreeze},
        {u"preset://forestMist?x=1"_s, WallpaperPreset::forestMist},
        // Hosts are case-sensitive, although URL parsers lower-case them.
        {u"preset://sunsetglow"_s, std::nullopt},
        {u"preset://nowhere"_s, std::nullopt},
        {u"preset:sunsetGlow"_s, std::nullopt},
        {u"Preset://sunsetGlow"_s, std::nullopt},
        {u"file:///sunsetGlow"_s, std::nullopt},
        {u"https://sunsetGlow/x.png"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = BackgroundURL::fromString(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->wallpaperPreset(), c.preset);
    }
    EXPECT_EQ(BackgroundURL::forPreset(WallpaperPreset::sunsetGlow).absoluteString(), u"preset://sunsetGlow"_s);
    EXPECT_EQ(BackgroundURL::fromString(QString()), std::nullopt);
    EXPECT_EQ(BackgroundURL::fromString(u"http://[::1"_s), std::nullopt);
    EXPECT_EQ(BackgroundURL::fromLocalFile(u"/tmp/a b.png"_s).absoluteString(), u"file:///tmp/a%20b.png"_s);
}

TEST(CanvasBackgroundEnumerations, RawValuesAndTables)
{
    EXPECT_EQ(gradientPresetFromRaw(u"pinkOrange"), GradientPreset::pinkOrange);
    EXPECT_EQ(gradientPresetFromRaw(u"PinkOrange"), std::nullopt);
    for (GradientPreset preset : kGradientPresets)
        EXPECT_EQ(gradientPresetFromRaw(toRaw(preset)), preset);
    EXPECT_EQ(colors(GradientPreset::yellowOrange)[1], colors(GradientPreset::pinkOrange)[1]);

    const auto ocean = colors(WallpaperPreset::oceanBreeze);
    EXPECT_NEAR(ocean[0].redF(), 0.1, 1e-4);
    EXPECT_NEAR(ocean[2].blueF(), 0.9, 1e-4);
    EXPECT_EQ(ocean[1].alphaF(), 1.0);

    QStringList alignments;
    for (ImageAlignment alignment : kImageAlignments) {
        alignments << toRaw(alignment).toString();
        EXPECT_EQ(imageAlignmentFromRaw(toRaw(alignment)), alignment);
    }
    EXPECT_EQ(alignments.join(u','), u"topLeft,top,topRight,left,center,right,bottomLeft,bottom,bottomRight"_s);
}

TEST(BlurredBackgroundEffect, Parameters)
{
    const auto& frosted = info(BlurredBackgroundEffect::frosted);
    EXPECT_EQ(frosted.blurRadius, 30);
    EXPECT_EQ(frosted.saturation, 0.85);
    EXPECT_EQ(frosted.brightness, 0.06);
    EXPECT_EQ(frosted.tintOpacity, 0.28);
    EXPECT_EQ(frosted.displayName(), u"Frosted"_s);
    EXPECT_EQ(info(BlurredBackgroundEffect::dim).brightness, -0.06);
    EXPECT_EQ(info(BlurredBackgroundEffect::dim).tintColor(), QColor(Qt::black));
    EXPECT_EQ(info(BlurredBackgroundEffect::soft).displayName(), u"Soft"_s);
    QStringList raws;
    for (BlurredBackgroundEffect effect : kBlurredBackgroundEffects) {
        raws << toRaw(effect).toString();
        EXPECT_EQ(blurredBackgroundEffectFromRaw(toRaw(effect)), effect);
    }
    EXPECT_EQ(raws, (QStringList {u"soft"_s, u"frosted"_s, u"vivid"_s, u"dim"_s}));
    EXPECT_EQ(blurredBackgroundEffectFromRaw(u"Soft"), std::nullopt);
}
