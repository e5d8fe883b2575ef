#include "AnnotateStateFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void store(UserDefaults& defaults, const QString& key, const char* json)
{
    defaults.set(key, QByteArray(json));
}

// A complete stored entry with the given overrides spliced in.
QByteArray toolEntry(const char* extra = "")
{
    return QByteArray(R"({"strokeColor":{"red":0,"green":0,"blue":1,"alpha":1},"fillColor":{"red":0,"green":1,"blue":0,"alpha":1},)"
                      R"("strokeWidth":5,"cornerRadius":4,"fontSize":20,"fontName":"Inter","opacity":0.5,"rotationDegrees":0,)"
                      R"("watermarkStyle":"tiled")")
        + extra + "}";
}

}  // namespace

TEST(AnnotateStateToolProperties, BuiltInValuesWithNothingStored)
{
    AnnotateStateFixture f;
    const auto state = f.empty();
    EXPECT_EQ(state->strokeWidth(), 3);
    EXPECT_EQ(state->strokeColor(), QColor(Qt::red));
    EXPECT_EQ(state->fillColor(), QColor(Qt::transparent));
    EXPECT_EQ(state->blurType(), BlurType::pixelated);
    EXPECT_EQ(state->arrowStyle(), ArrowStyle::straight);
    EXPECT_EQ(state->arrowType(), ArrowType::tapered);
    EXPECT_EQ(state->arrowStartHead(), ArrowEndpointStyle::none);
    EXPECT_EQ(state->arrowEndHead(), ArrowEndpointStyle::arrow);
    EXPECT_EQ(state->watermarkText(), u"Dezavovuru V"_s);
    EXPECT_EQ(state->spotlightOpacity(), 0.5);
    EXPECT_TRUE(state->annotationToolProperties().empty());
    EXPECT_EQ(state->sharedAnnotationColor(), std::nullopt);
    // Loading never rewrites what is stored.
    EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateState::primaryColorKey));
}

TEST(AnnotateStateToolProperties, SharedColourBecomesTheStrokeColour)
{
    AnnotateStateFixture f;
    store(f.defaults, AnnotateState::primaryColorKey, R"({"red":0,"green":0.5,"blue":1,"alpha":1})");
    const auto state = f.empty();
    const QColor expected = QColor::fromRgbF(0, 0.5f, 1, 1);
    ASSERT_TRUE(state->sharedAnnotationColor());
    EXPECT_EQ(*state->sharedAnnotationColor(), expected);
    EXPECT_EQ(state->strokeColor(), expected);

    AnnotateStateFixture broken;
    store(broken.defaults, AnnotateState::primaryColorKey, R"({"red":"zero"})");
    EXPECT_EQ(broken.empty()->strokeColor(), QColor(Qt::red));
}

TEST(AnnotateStateToolProperties, SharedParametersAreClampedAndArrowFieldsTaken)
{
    const struct {
        const char* json;
        SharedAnnotationParameterDefaults expected;
        ArrowType arrowType;
        ArrowEndpointStyle arrowEndHead;
        ArrowStyle arrowStyle;
    } cases[] = {
        {R"({"strokeWidth":40,"fontSize":8,"watermarkOpacity":0.9,"watermarkRotationDegrees":-60,"lineStyle":"dashed"})",
         {.strokeWidth = 20, .fontSize = 12, .watermarkOpacity = 0.65, .watermarkRotationDegrees = -45, .lineStyle = u"dashed"_s},
         ArrowType::tapered, ArrowEndpointStyle::arrow, ArrowStyle::straight},
        {R"({"strokeWidth":1,"fontSize":72,"cornerRadius":-3,"spotlightCornerRadius":-1,"unknown":true})",
         {.strokeWidth = 1, .cornerRadius = 0, .fontSize = 72, .spotlightCornerRadius = 0}, ArrowType::tapered,
         ArrowEndpointStyle::arrow, ArrowStyle::straight},
        {R"({"arrowType":"outlined","arrowEndHead":"triangle","arrowStyle":"elbow"})",
         {.arrowStyle = u"elbow"_s, .arrowType = u"outlined"_s, .arrowEndHead = u"triangle"_s}, ArrowType::outlined,
         ArrowEndpointStyle::arrow, ArrowStyle::curvedRight},
        {R"({"strokeWidth":"wide"})", {}, ArrowType::tapered, ArrowEndpointStyle::arrow, ArrowStyle::straight},
        {R"([1,2])", {}, ArrowType::tapered, ArrowEndpointStyle::arrow, ArrowStyle::straight},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        store(f.defaults, AnnotateState::parameterDefaultsKey, c.json);
        const auto state = f.empty();
        EXPECT_EQ(state->sharedAnnotationParameterDefaults(), c.expected) << c.json;
        EXPECT_EQ(state->arrowType(), c.arrowType) << c.json;
        EXPECT_EQ(state->arrowEndHead(), c.arrowEndHead) << c.json;
        EXPECT_EQ(state->arrowStyle(), c.arrowStyle) << c.json;
    }
}

TEST(AnnotateStateToolProperties, SharedParametersRoundTripThroughTheirStoredForm)
{
    const SharedAnnotationParameterDefaults d{.strokeWidth = 4, .watermarkRotationDegrees = -10, .arrowType = u"classic"_s};
    const QJsonObject json = d.toJson();
    EXPECT_EQ(json.keys(), (QStringList{u"arrowType"_s, u"strokeWidth"_s, u"watermarkRotationDegrees"_s}));
    EXPECT_EQ(SharedAnnotationParameterDefaults::fromJson(json), d);
}

TEST(AnnotateStateToolProperties, PerToolEntries)
{
    const QColor blue = QColor::fromRgbF(0, 0, 1, 1);
    struct Expect {
        AnnotationToolType tool;
        QColor fill;
        double spotlightOpacity;
        double opacity;
        LineDashStyle lineStyle;
    };
    const struct {
        QByteArray json;
        std::vector<Expect> expected;  // empty: nothing loaded
    } cases[] = {
        {"{\"rectangle\":" + toolEntry() + ",\"laser\":" + toolEntry() + "}",
         {{AnnotationToolType::rectangle, QColor::fromRgbF(0, 1, 0, 1), 0.5, 0.5, LineDashStyle::solid}}},
        {"{\"filledRectangle\":" + toolEntry(R"(,"lineStyle":"dotted")") + "}",
         {{AnnotationToolType::filledRectangle, blue, 0.5, 0.5, LineDashStyle::dotted}}},
        {"{\"spotlight\":" + toolEntry(R"(,"spotlightOpacity":0.95,"lineStyle":"wavy")").replace("\"opacity\":0.5", "\"opacity\":1") + "}",
         {{AnnotationToolType::spotlight, QColor::fromRgbF(0, 1, 0, 1), 0.9, 0.65, LineDashStyle::solid}}},
        {"{\"rectangle\":" + toolEntry() + ",\"oval\":{\"strokeWidth\":3}}", {}},
        {"{\"rectangle\":" + toolEntry(R"(,"spotlightOpacity":"half")") + "}", {}},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        f.defaults.set(AnnotateState::toolParameterDefaultsKey, c.json);
        const auto state = f.empty();
        const auto& loaded = state->annotationToolProperties();
        ASSERT_EQ(loaded.size(), c.expected.size()) << c.json.constData();
        for (const Expect& e : c.expected) {
            const AnnotationProperties& p = loaded.at(e.tool);
            EXPECT_EQ(p.fillColor, e.fill) << c.json.constData();
            EXPECT_DOUBLE_EQ(p.spotlightOpacity, e.spotlightOpacity);
            EXPECT_DOUBLE_EQ(p.opacity, e.opacity);
            EXPECT_EQ(p.lineStyle, e.lineStyle);
            EXPECT_EQ(p.watermarkStyle, WatermarkStyle::tiled);
            EXPECT_EQ(p.fontName, u"Inter"_s);
            EXPECT_EQ(p.textPresentation, TextPresentation::plain);
        }
    }
}

TEST(AnnotateStateToolProperties, SanitisingBounds)
{
    const struct {
        double in, strokeWidth, fontSize, opacity, rotation, spotlight;
    } cases[] = {
        {0, 1, 12, 0.05, 0, 0.1},
        {1000, 20, 72, 0.65, 45, 0.9},
        {-1000, 1, 12, 0.05, -45, 0.1},
    };
    for (const auto& c : cases) {
        AnnotationProperties p{.strokeColor = Qt::red, .strokeWidth = c.in, .cornerRadius = -c.in, .fontSize = c.in,
                               .opacity = c.in, .rotationDegrees = c.in, .spotlightOpacity = c.in};
        const AnnotationProperties s = AnnotateState::sanitizedAnnotationProperties(p, AnnotationToolType::rectangle);
        EXPECT_EQ(s.strokeWidth, c.strokeWidth) << c.in;
        EXPECT_EQ(s.fontSize, c.fontSize) << c.in;
        EXPECT_EQ(s.opacity, c.opacity) << c.in;
        EXPECT_EQ(s.rotationDegrees, c.rotation) << c.in;
        EXPECT_EQ(s.spotlightOpacity, c.spotlight) << c.in;
        EXPECT_GE(s.cornerRadius, 0);
    }
    // A value on a bound stays as stored.
    const AnnotationProperties onBound{.strokeColor = Qt::red, .strokeWidth = 20, .fontSize = 12, .opacity = 0.65};
    EXPECT_EQ(AnnotateState::sanitizedAnnotationProperties(onBound, AnnotationToolType::oval), onBound);
}

TEST(AnnotateStateToolProperties, RecommendedTextSizeFollowsTheImage)
{
    const struct {
        int w, h;
        double size;
    } cases[] = {{800, 1000, 20}, {1200, 1600, 32}, {500, 900, 16}, {3000, 3000, 36}, {2000, 1, 16}};
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage(c.w, c.h);
        EXPECT_EQ(state->annotationCreationProperties(AnnotationToolType::text).fontSize, c.size) << c.w << "x" << c.h;
    }
    AnnotateStateFixture f;
    store(f.defaults, AnnotateState::parameterDefaultsKey, R"({"fontSize":40})");
    EXPECT_EQ(f.withImage(1200, 1600)->annotationCreationProperties(AnnotationToolType::text).fontSize, 40);
}

TEST(AnnotateStateToolProperties, CreationStyleOnEachSurface)
{
    AnnotateStateFixture f;
    store(f.defaults, AnnotateState::primaryColorKey, R"({"red":0,"green":0,"blue":1,"alpha":1})");
    AnnotateOvetDrawSettings settings;
    settings.mosaicEffect = BlurType::gaussian;
    settings.watermarkText = u"Mine"_s;
    settings.save(f.defaults);
    const auto state = f.empty();
    const QColor blue = QColor::fromRgbF(0, 0, 1, 1);

    const AnnotationProperties filled = state->annotationCreationProperties(AnnotationToolType::filledRectangle);
    EXPECT_EQ(filled.strokeColor, blue);
    EXPECT_EQ(filled.fillColor, blue);
    const AnnotationProperties watermark = state->annotationCreationProperties(AnnotationToolType::watermark);
    EXPECT_EQ(watermark.fontSize, 36);
    EXPECT_DOUBLE_EQ(watermark.opacity, 0.22);
    EXPECT_EQ(watermark.watermarkStyle, WatermarkStyle::diagonal);

    state->setToolSurface(AnnotateToolSurface::inlineCapture);
    EXPECT_EQ(state->blurType(), BlurType::gaussian);
    EXPECT_EQ(state->watermarkText(), u"Mine"_s);
    EXPECT_NE(state->annotationCreationProperties(AnnotationToolType::rectangle).strokeColor, blue)
        << "the shared colour does not reach the simplified surface";

    // Writing the surface again does not reload the settings.
    settings.watermarkText = u"Later"_s;
    settings.save(f.defaults);
    state->setToolSurface(AnnotateToolSurface::inlineCapture);
    EXPECT_EQ(state->watermarkText(), u"Mine"_s);
}

TEST(AnnotateStateToolProperties, SelectingAToolTakesItsRememberedStyle)
{
    AnnotateStateFixture f;
    f.defaults.set(AnnotateState::quickPropertiesSyncKey, false);
    f.defaults.set(AnnotateState::toolParameterDefaultsKey, "{\"rectangle\":" + toolEntry() + "}");
    const auto state = f.empty();
    state->setSelectedTool(AnnotationToolType::crop);
    EXPECT_EQ(state->strokeWidth(), 3);
    EXPECT_EQ(state->strokeColor(), QColor(Qt::red));

    state->setSelectedTool(AnnotationToolType::rectangle);
    EXPECT_EQ(state->strokeWidth(), 5);
    EXPECT_EQ(state->strokeColor(), QColor::fromRgbF(0, 0, 1, 1));
    EXPECT_EQ(state->fillColor(), QColor::fromRgbF(0, 1, 0, 1));
    EXPECT_EQ(state->rectangleCornerRadius(), 4);

    // With synchronisation on, the quick properties come from the shared values instead.
    AnnotateStateFixture synced;
    synced.defaults.set(AnnotateState::toolParameterDefaultsKey, "{\"rectangle\":" + toolEntry() + "}");
    store(synced.defaults, AnnotateState::parameterDefaultsKey, R"({"strokeWidth":7})");
    const auto other = synced.empty();
    other->setSelectedTool(AnnotationToolType::rectangle);
    EXPECT_EQ(other->strokeWidth(), 7);
    EXPECT_EQ(other->strokeColor(), QColor(Qt::red));
}
