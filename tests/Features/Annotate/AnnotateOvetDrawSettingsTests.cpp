#include "Features/Annotate/Models/AnnotateOvetDrawSettings.h"

#include "Platform/Core/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AnnotateOvetDrawSettings loadedFrom(const QByteArray& json)
{
    UserDefaults defaults {QString()};
    defaults.set(AnnotateOvetDrawSettings::defaultsKey, json);
    return AnnotateOvetDrawSettings::load(defaults);
}

} // namespace

TEST(AnnotateOvetDrawSettings, DefaultsAndStoredForm)
{
    UserDefaults defaults {QString()};
    const auto settings = AnnotateOvetDrawSettings::load(defaults);
    EXPECT_EQ(settings, AnnotateOvetDrawSettings {});
    EXPECT_EQ(settings.thickness, AnnotateOvetThickness::small);
    EXPECT_EQ(settings.color, AnnotateOvetColor::red);
    EXPECT_EQ(settings.fontSize, 16);
    EXPECT_EQ(settings.mosaicEffect, BlurType::pixelated);
    EXPECT_EQ(settings.mosaicMode, AnnotateOvetMosaicMode::rectangle);
    EXPECT_EQ(settings.watermarkText, u"Dezavovuru V"_s);

    settings.save(defaults);
    EXPECT_EQ(*defaults.data(AnnotateOvetDrawSettings::defaultsKey),
              QByteArray(R"({"color":"red","fontSize":16,"highlightOpacity":0.4,"highlightShape":"rectangle",)"
                         R"("mosaicEffect":"pixelated","mosaicIntensity":8,"mosaicMode":"rectangle","tagSize":"small",)"
                         R"("textStyle":"normal","thickness":"small","watermarkOpacity":0.3,"watermarkText":"Dezavovuru V"})"));

    AnnotateOvetDrawSettings changed;
    changed.thickness = AnnotateOvetThickness::large;
    changed.color = AnnotateOvetColor::grey;
    changed.textStyle = AnnotateOvetTextStyle::outline;
    changed.tagSize = AnnotateOvetThickness::medium;
    changed.mosaicEffect = BlurType::gaussian;
    changed.mosaicMode = AnnotateOvetMosaicMode::point;
    changed.mosaicIntensity = 12.5;
    changed.highlightShape = HighlightShape::roundedRectangle;
    changed.watermarkText = u"Draft"_s;
    changed.save(defaults);
    EXPECT_EQ(AnnotateOvetDrawSettings::load(defaults), changed);
}

TEST(AnnotateOvetDrawSettings, DecodingKeepsDefaultsForBadFieldsAndClamps)
{
    auto s = loadedFrom(R"({"color":"blue","fontSize":200})");
    AnnotateOvetDrawSettings expected;
    expected.color = AnnotateOvetColor::blue;
    expected.fontSize = 72;
    EXPECT_EQ(s, expected);

    struct Case {
        QByteArray json;
        std::function<bool(const AnnotateOvetDrawSettings&)> check;
    };
    const Case cases[] = {
        {R"({"mosaicEffect":"halftone"})", [](auto& s) { return s.mosaicEffect == BlurType::pixelated; }},
        {R"({"mosaicEffect":"gaussian"})", [](auto& s) { return s.mosaicEffect == BlurType::gaussian; }},
        {R"({"mosaicEffect":"solid"})", [](auto& s) { return s.mosaicEffect == BlurType::solid; }},
        {R"({"highlightOpacity":0.05})", [](auto& s) { return s.highlightOpacity == 0.1; }},
        {R"({"watermarkOpacity":0.9})", [](auto& s) { return s.watermarkOpacity == 0.65; }},
        {R"({"mosaicIntensity":0})", [](auto& s) { return s.mosaicIntensity == 1; }},
        {R"({"fontSize":12})", [](auto& s) { return s.fontSize == 12; }},
        {R"({"fontSize":"20","color":"Blue","thickness":null,"tagSize":3})",
         [](auto& s) { return s == AnnotateOvetDrawSettings {}; }},
        {R"({"textStyle":"fill","highlightShape":"ellipse"})",
         [](auto& s) { return s.textStyle == AnnotateOvetTextStyle::fill && s.highlightShape == HighlightShape::ellipse; }},
        {R"({"watermarkText":"1234567890123456789012345"})",
         [](auto& s) { return s.watermarkText == u"12345678901234567890"_s; }},
        {R"([1,2])", [](auto& s) { return s == AnnotateOvetDrawSettings {}; }},
        {R"({"color":)", [](auto& s) { return s == AnnotateOvetDrawSettings {}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        EXPECT_TRUE(c.check(loadedFrom(c.json)));
    }
    EXPECT_EQ(AnnotateOvetDrawSettings::decoded("[]"), std::nullopt);
}

TEST(AnnotateOvetDrawSettings, WatermarkTextIsCutByCharacters)
{
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s; // one character, eight code units
    QString emoji;
    for (int i = 0; i < 25; ++i)
        emoji += family;
    const QString cut = AnnotateOvetDrawSettings::limitedWatermarkText(emoji);
    EXPECT_EQ(cut.size(), 20 * family.size());
    EXPECT_EQ(AnnotateOvetDrawSettings::limitedWatermarkText(u"short"_s), u"short"_s);
    EXPECT_EQ(AnnotateOvetDrawSettings::limitedWatermarkText(QString()), QString());
}

TEST(AnnotateOvetDrawSettings, NotFiniteSettingsAreNotSaved)
{
    UserDefaults defaults {QString()};
    AnnotateOvetDrawSettings first;
    first.fontSize = 30;
    first.save(defaults);
    AnnotateOvetDrawSettings broken;
    broken.highlightOpacity = std::numeric_limits<double>::quiet_NaN();
    broken.save(defaults);
    EXPECT_EQ(AnnotateOvetDrawSettings::load(defaults), first);
}

TEST(AnnotateOvetThickness, Nearest)
{
    EXPECT_EQ(nearestThickness(4), AnnotateOvetThickness::small);
    EXPECT_EQ(nearestThickness(6.5), AnnotateOvetThickness::medium);
    EXPECT_EQ(nearestThickness(100), AnnotateOvetThickness::large);
    EXPECT_EQ(nearestThickness(-3), AnnotateOvetThickness::small);
    EXPECT_EQ(nearestThicknessForTagFontSize(30), AnnotateOvetThickness::large);
    EXPECT_EQ(nearestThicknessForTagFontSize(16), AnnotateOvetThickness::small);
    EXPECT_EQ(info(AnnotateOvetThickness::medium).dotDiameter, 7);
}

TEST(AnnotateOvetColor, MatchingAndContrast)
{
    EXPECT_EQ(matchingAnnotateOvetColor(QColor::fromRgbF(1.0f, 0.78f, 0.04f, 1.0f)), AnnotateOvetColor::yellow);
    EXPECT_EQ(matchingAnnotateOvetColor(QColor::fromRgbF(1.0f, 0.78f, 0.04f, 0.5f)), std::nullopt);
    EXPECT_EQ(matchingAnnotateOvetColor(QColor(255, 0, 0)), std::nullopt);
    EXPECT_EQ(matchingAnnotateOvetColor(QColor()), std::nullopt);
    for (const auto& row : kAnnotateOvetColors) {
        SCOPED_TRACE(row.raw.toString());
        EXPECT_EQ(matchingAnnotateOvetColor(color(row.value)), row.value);
        EXPECT_EQ(annotateOvetColorFromRaw(row.raw), row.value);
        EXPECT_EQ(contrastingTextColor(row.value),
                  row.prefersDarkForeground ? QColor(31, 35, 41) : QColor(255, 255, 255));
    }
    EXPECT_EQ(displayName(AnnotateOvetColor::grey), u"Grey"_s);
}

TEST(AnnotateOvetTextStyle, Presentation)
{
    EXPECT_EQ(presentation(AnnotateOvetTextStyle::normal), TextPresentation::plain);
    EXPECT_EQ(presentation(AnnotateOvetTextStyle::fill), TextPresentation::label);
    EXPECT_EQ(presentation(AnnotateOvetTextStyle::outline), TextPresentation::outline);
    EXPECT_EQ(annotateOvetTextStyle(TextPresentation::callout), AnnotateOvetTextStyle::fill);
    EXPECT_EQ(annotateOvetTextStyle(TextPresentation::tag), AnnotateOvetTextStyle::fill);
    EXPECT_EQ(annotateOvetTextStyle(TextPresentation::plain), AnnotateOvetTextStyle::normal);
}

TEST(AnnotateOvetDrawSettings, CreationProperties)
{
    AnnotationProperties base;
    base.strokeColor = Qt::green;
    base.strokeWidth = 2;
    base.fontSize = 40;
    base.opacity = 0.9;
    base.calloutTailTarget = QPointF(1, 2);
    base.cornerRadius = 6;

    AnnotateOvetDrawSettings s;
    s.color = AnnotateOvetColor::white;
    s.textStyle = AnnotateOvetTextStyle::fill;
    s.fontSize = 20;
    auto text = s.creationProperties(AnnotationToolType::text, base);
    EXPECT_EQ(text.textPresentation, TextPresentation::label);
    EXPECT_EQ(text.fillColor, QColor(255, 255, 255));
    EXPECT_EQ(text.strokeColor, QColor(31, 35, 41));
    EXPECT_EQ(text.fontSize, 20);
    EXPECT_EQ(text.calloutTailTarget, std::nullopt);
    EXPECT_EQ(text.cornerRadius, 6);

    s.color = AnnotateOvetColor::blue;
    s.textStyle = AnnotateOvetTextStyle::outline;
    text = s.creationProperties(AnnotationToolType::text, base);
    EXPECT_EQ(text.strokeColor, QColor(51, 112, 255));
    EXPECT_EQ(text.fillColor.alpha(), 0);

    s.color = AnnotateOvetColor::black;
    s.tagSize = AnnotateOvetThickness::large;
    const auto tag = s.creationProperties(AnnotationToolType::tag, base);
    EXPECT_EQ(tag.fontSize, 24);
    EXPECT_EQ(tag.textPresentation, TextPresentation::tag);
    EXPECT_EQ(tag.fillColor, QColor(0, 0, 0));
    EXPECT_EQ(tag.strokeColor, QColor(255, 255, 255));
    EXPECT_EQ(tag.calloutTailTarget, QPointF(1, 2));

    s.thickness = AnnotateOvetThickness::medium;
    const auto rectangle = s.creationProperties(AnnotationToolType::rectangle, base);
    EXPECT_EQ(rectangle.strokeColor, QColor(0, 0, 0));
    EXPECT_EQ(rectangle.strokeWidth, 5);
    EXPECT_EQ(rectangle.fillColor, base.fillColor);
    const auto filled = s.creationProperties(AnnotationToolType::filledRectangle, base);
    EXPECT_EQ(filled.fillColor, QColor(0, 0, 0));

    s.highlightOpacity = 0.5;
    EXPECT_EQ(s.creationProperties(AnnotationToolType::highlighter, base).opacity, 0.5);
    s.watermarkOpacity = 0.2;
    EXPECT_EQ(s.creationProperties(AnnotationToolType::watermark, base).opacity, 0.2);
    s.mosaicIntensity = 14;
    const auto blur = s.creationProperties(AnnotationToolType::blur, base);
    EXPECT_EQ(blur.strokeWidth, 14);
    EXPECT_EQ(blur.strokeColor, base.strokeColor);
    for (auto tool : {AnnotationToolType::selection, AnnotationToolType::crop, AnnotationToolType::spotlight,
                      AnnotationToolType::counter, AnnotationToolType::mockup})
        EXPECT_EQ(s.creationProperties(tool, base), base);
}

TEST(AnnotateToolSurface, AcceptsToolShortcut)
{
    for (const auto& row : kAnnotationToolTypes)
        EXPECT_TRUE(acceptsToolShortcut(AnnotateToolSurface::editor, row.value));
    for (auto tool : {AnnotationToolType::crop, AnnotationToolType::spotlight, AnnotationToolType::counter,
                      AnnotationToolType::filledRectangle, AnnotationToolType::mockup, AnnotationToolType::selection})
        EXPECT_FALSE(acceptsToolShortcut(AnnotateToolSurface::inlineCapture, tool)) << toRaw(tool).toString();
    for (auto tool : kAnnotateOvetTools)
        EXPECT_TRUE(acceptsToolShortcut(AnnotateToolSurface::inlineCapture, tool)) << toRaw(tool).toString();
}
