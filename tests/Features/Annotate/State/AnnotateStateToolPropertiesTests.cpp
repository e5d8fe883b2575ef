#include "AnnotateStateFixture.h"

#include "Common/Annotate/RGBAColor.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

namespace {

const QColor kBlue = QColor::fromRgbF(0, 0, 1, 1);

QJsonObject storedObject(const UserDefaults& defaults, const QString& key)
{
    const std::optional<QByteArray> data = defaults.data(key);
    return data ? QJsonDocument::fromJson(*data).object() : QJsonObject();
}

std::optional<AnnotationProperties> entry(const AnnotateState& state, AnnotationToolType tool)
{
    const auto& map = state.annotationToolProperties();
    const auto found = map.find(tool);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

std::vector<AnnotationToolType> toolsWith(bool (*predicate)(AnnotationToolType))
{
    std::vector<AnnotationToolType> tools;
    for (const AnnotationToolTypeInfo& row : kAnnotationToolTypes) {
        if (predicate(row.value))
            tools.push_back(row.value);
    }
    return tools;
}

std::vector<AnnotationToolType> entryTools(const AnnotateState& state)
{
    std::vector<AnnotationToolType> tools;
    for (const auto& [tool, properties] : state.annotationToolProperties())
        tools.push_back(tool);
    return tools;
}

}  // namespace

TEST(AnnotateStateToolProperties, FirstRunStyles)
{
    AnnotateStateFixture f;
    const auto state = f.empty();
    state->setSpotlightOpacity(0.7);
    const struct {
        AnnotationToolType tool;
        QColor stroke, fill;
        double width, radius, fontSize, opacity, rotation;
        WatermarkStyle watermarkStyle;
        double spotlightOpacity;
    } cases[] = {
        {AnnotationToolType::rectangle, Qt::red, Qt::transparent, 3, 0, 16, 1, 0, WatermarkStyle::single, 0.5},
        {AnnotationToolType::filledRectangle, Qt::red, Qt::red, 3, 0, 16, 1, 0, WatermarkStyle::single, 0.5},
        {AnnotationToolType::watermark, Qt::white, Qt::transparent, 3, 0, 36, 0.22, -24, WatermarkStyle::diagonal, 0.5},
        {AnnotationToolType::spotlight, Qt::transparent, Qt::transparent, 3, 14, 16, 1, 0, WatermarkStyle::single, 0.7},
        {AnnotationToolType::blur, Qt::red, Qt::transparent, 1, 0, 16, 1, 0, WatermarkStyle::single, 0.5},
    };
    for (const auto& c : cases) {
        const AnnotationProperties p = state->defaultAnnotationProperties(c.tool);
        SCOPED_TRACE(toRaw(c.tool).toString().toStdString());
        EXPECT_EQ(p.strokeColor, c.stroke);
        EXPECT_EQ(p.fillColor, c.fill);
        EXPECT_EQ(p.strokeWidth, c.width);
        EXPECT_EQ(p.lineStyle, LineDashStyle::solid);
        EXPECT_EQ(p.cornerRadius, c.radius);
        EXPECT_EQ(p.fontSize, c.fontSize);
        EXPECT_EQ(p.fontName, u"SF Pro"_s);
        EXPECT_DOUBLE_EQ(p.opacity, c.opacity);
        EXPECT_EQ(p.rotationDegrees, c.rotation);
        EXPECT_EQ(p.watermarkStyle, c.watermarkStyle);
        EXPECT_DOUBLE_EQ(p.spotlightOpacity, c.spotlightOpacity);
    }
}

// The width a rectangle resolves to from its own entry and the shared value, by the preference.
TEST(AnnotateStateToolProperties, ResolutionByTheSynchronisationPreference)
{
    const struct {
        bool synced;
        bool hasEntry;  // a stored rectangle entry of width 8
        const char* shared;
        double width;
    } cases[] = {
        {true, true, "{}", 3},  {false, true, "{}", 8},  {true, true, R"({"strokeWidth":7})", 7},
        {false, true, R"({"strokeWidth":7})", 8},        {true, false, R"({"strokeWidth":7})", 7},
        {false, false, R"({"strokeWidth":7})", 7},       {false, false, "{}", 3},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        f.defaults.set(AnnotateState::quickPropertiesSyncKey, c.synced);
        if (c.hasEntry)
            f.defaults.set(AnnotateState::toolParameterDefaultsKey,
                           "{\"rectangle\":" + toolEntry().replace("\"strokeWidth\":5", "\"strokeWidth\":8") + "}");
        store(f.defaults, AnnotateState::parameterDefaultsKey, c.shared);
        EXPECT_EQ(f.empty()->defaultAnnotationProperties(AnnotationToolType::rectangle).strokeWidth, c.width)
            << c.synced << c.hasEntry << c.shared;
    }
}

// Only a stored Boolean false turns synchronisation off.
TEST(AnnotateStateToolProperties, StrokeWidthGoesWhereThePreferenceSays)
{
    const struct {
        QVariant preference;
        bool synced;
    } cases[] = {{QVariant(), true}, {true, true}, {false, false}, {u"false"_s, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preference.toString().toStdString());
        AnnotateStateFixture f;
        f.defaults.set(AnnotateState::quickPropertiesSyncKey, c.preference);
        const auto state = f.empty();
        state->rememberAnnotationStrokeWidth(25, AnnotationToolType::rectangle);

        const QJsonObject stored = storedObject(f.defaults, AnnotateState::toolParameterDefaultsKey);
        if (c.synced) {
            EXPECT_EQ(f.defaults.data(AnnotateState::parameterDefaultsKey), QByteArray(R"({"strokeWidth":20})"));
            EXPECT_EQ(entryTools(*state), toolsWith(supportsQuickStrokeWidth));
            EXPECT_EQ(stored.size(), qsizetype(toolsWith(supportsQuickStrokeWidth).size()));
            for (AnnotationToolType tool : toolsWith(supportsQuickStrokeWidth))
                EXPECT_EQ(stored.value(toRaw(tool).toString()).toObject().value(u"strokeWidth"_s), 20) << toRaw(tool).toString().toStdString();
        } else {
            EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateState::parameterDefaultsKey));
            EXPECT_EQ(state->sharedAnnotationParameterDefaults().strokeWidth, std::nullopt);
            EXPECT_EQ(stored.keys(), QStringList{u"rectangle"_s});
            EXPECT_EQ(entry(*state, AnnotationToolType::rectangle)->strokeWidth, 20);
        }
    }
}

// With synchronisation off: each value is clamped and stays with a tool that takes it; otherwise
// it goes to the single-value field or nowhere.
TEST(AnnotateStateToolProperties, PerToolRememberOperations)
{
    using Tool = AnnotationToolType;
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> remember;
        std::function<void(const AnnotateState&)> expect;
    } cases[] = {
        {"corner radius of text", [](AnnotateState& s) { s.rememberAnnotationCornerRadius(-5, Tool::text); },
         [](const AnnotateState& s) { EXPECT_EQ(entry(s, Tool::text)->cornerRadius, 0); }},
        {"corner radius without a tool", [](AnnotateState& s) { s.rememberAnnotationCornerRadius(-2, std::nullopt); },
         [](const AnnotateState& s) {
             EXPECT_TRUE(s.annotationToolProperties().empty());
             EXPECT_EQ(s.rectangleCornerRadius(), 0);
         }},
        {"width of a tool without one", [](AnnotateState& s) { s.rememberAnnotationStrokeWidth(0, Tool::text); },
         [](const AnnotateState& s) {
             EXPECT_TRUE(s.annotationToolProperties().empty());
             EXPECT_EQ(s.strokeWidth(), 1);
         }},
        {"font size of watermark", [](AnnotateState& s) { s.rememberAnnotationFontSize(100, Tool::watermark); },
         [](const AnnotateState& s) { EXPECT_EQ(entry(s, Tool::watermark)->fontSize, 72); }},
        {"font size of rectangle", [](AnnotateState& s) { s.rememberAnnotationFontSize(5, Tool::rectangle); },
         [](const AnnotateState& s) { EXPECT_TRUE(s.annotationToolProperties().empty()); }},
        {"line style of oval", [](AnnotateState& s) { s.rememberAnnotationLineStyle(LineDashStyle::dotted, Tool::oval); },
         [](const AnnotateState& s) { EXPECT_EQ(entry(s, Tool::oval)->lineStyle, LineDashStyle::dotted); }},
        {"line style of text", [](AnnotateState& s) { s.rememberAnnotationLineStyle(LineDashStyle::dotted, Tool::text); },
         [](const AnnotateState& s) { EXPECT_TRUE(s.annotationToolProperties().empty()); }},
        {"watermark opacity", [](AnnotateState& s) { s.rememberWatermarkOpacity(0.9); },
         [](const AnnotateState& s) { EXPECT_DOUBLE_EQ(entry(s, Tool::watermark)->opacity, 0.65); }},
        {"watermark rotation", [](AnnotateState& s) { s.rememberWatermarkRotation(-90); },
         [](const AnnotateState& s) { EXPECT_EQ(entry(s, Tool::watermark)->rotationDegrees, -45); }},
        {"colour of text", [](AnnotateState& s) { s.rememberAnnotationPrimaryColor(kBlue, Tool::text); },
         [](const AnnotateState& s) {
             EXPECT_EQ(entry(s, Tool::text)->strokeColor, kBlue);
             EXPECT_EQ(s.sharedAnnotationColor(), std::nullopt);
         }},
        {"colour of filled rectangle", [](AnnotateState& s) { s.rememberAnnotationPrimaryColor(kBlue, Tool::filledRectangle); },
         [](const AnnotateState& s) {
             EXPECT_EQ(entry(s, Tool::filledRectangle)->strokeColor, kBlue);
             EXPECT_EQ(entry(s, Tool::filledRectangle)->fillColor, kBlue);
         }},
        {"colour without a tool", [](AnnotateState& s) { s.rememberAnnotationPrimaryColor(kBlue, std::nullopt); },
         [](const AnnotateState& s) {
             EXPECT_TRUE(s.annotationToolProperties().empty());
             EXPECT_EQ(s.strokeColor(), kBlue);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotateStateFixture f;
        f.defaults.set(AnnotateState::quickPropertiesSyncKey, false);
        const auto state = f.empty();
        c.remember(*state);
        c.expect(*state);
        EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateState::parameterDefaultsKey));
        EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateState::primaryColorKey));
    }
}

TEST(AnnotateStateToolProperties, SharedRememberOperations)
{
    using Tool = AnnotationToolType;
    AnnotateStateFixture f;
    const auto state = f.empty();

    state->rememberAnnotationCornerRadius(6, Tool::rectangle);
    state->rememberAnnotationCornerRadius(-5, Tool::spotlight);
    EXPECT_EQ(state->sharedAnnotationParameterDefaults().cornerRadius, 6);
    EXPECT_EQ(state->sharedAnnotationParameterDefaults().spotlightCornerRadius, 0);
    EXPECT_EQ(state->defaultAnnotationProperties(Tool::rectangle).cornerRadius, 6);
    EXPECT_EQ(state->defaultAnnotationProperties(Tool::text).cornerRadius, 6);
    EXPECT_EQ(state->defaultAnnotationProperties(Tool::spotlight).cornerRadius, 0);
    // Selection has no quick properties, so the single-value field shows the shared radius.
    EXPECT_EQ(state->rectangleCornerRadius(), 6);

    state->rememberAnnotationFontSize(80, Tool::text);
    EXPECT_EQ(entry(*state, Tool::text)->fontSize, 72);
    EXPECT_EQ(entry(*state, Tool::watermark)->fontSize, 72);

    state->rememberAnnotationLineStyle(LineDashStyle::dashed, Tool::line);
    for (AnnotationToolType tool : toolsWith(supportsQuickLineStyle))
        EXPECT_EQ(entry(*state, tool)->lineStyle, LineDashStyle::dashed) << toRaw(tool).toString().toStdString();

    state->rememberWatermarkOpacity(0.01);
    state->rememberWatermarkRotation(10);
    EXPECT_DOUBLE_EQ(entry(*state, Tool::watermark)->opacity, 0.05);
    EXPECT_EQ(entry(*state, Tool::watermark)->rotationDegrees, 10);

    EXPECT_EQ(storedObject(f.defaults, AnnotateState::parameterDefaultsKey),
              QJsonObject({{u"cornerRadius"_s, 6}, {u"spotlightCornerRadius"_s, 0}, {u"fontSize"_s, 72},
                           {u"lineStyle"_s, u"dashed"_s}, {u"watermarkOpacity"_s, 0.05},
                           {u"watermarkRotationDegrees"_s, 10}}));

    // A selected tool with quick properties but no corner radius keeps the field as it was.
    state->setSelectedTool(Tool::oval);
    state->rememberSharedAnnotationCornerRadius(9);
    EXPECT_EQ(state->rectangleCornerRadius(), 6);
    // The selected tool's new defaults reach the single-value fields.
    state->rememberSharedAnnotationStrokeWidth(11);
    EXPECT_EQ(state->strokeWidth(), 11);
}

TEST(AnnotateStateToolProperties, SharedColour)
{
    AnnotateStateFixture f;
    const auto state = f.empty();
    EXPECT_TRUE(state->shouldUseRecommendedTextFontSize());
    state->rememberAnnotationPrimaryColor(kBlue, AnnotationToolType::rectangle);

    ASSERT_TRUE(state->sharedAnnotationColor());
    EXPECT_EQ(*state->sharedAnnotationColor(), kBlue);
    EXPECT_EQ(storedObject(f.defaults, AnnotateState::primaryColorKey), RGBAColor({0, 0, 1, 1}).toJson());
    std::vector<AnnotationToolType> coloured = toolsWith(supportsQuickStrokeColor);
    std::erase(coloured, AnnotationToolType::spotlight);
    EXPECT_EQ(entryTools(*state), coloured);
    for (AnnotationToolType tool : coloured)
        EXPECT_EQ(entry(*state, tool)->strokeColor, kBlue) << toRaw(tool).toString().toStdString();
    EXPECT_EQ(entry(*state, AnnotationToolType::filledRectangle)->fillColor, kBlue);
    EXPECT_EQ(state->defaultAnnotationProperties(AnnotationToolType::spotlight).strokeColor, QColor(Qt::transparent));
    EXPECT_EQ(state->strokeColor(), kBlue);
    EXPECT_FALSE(state->shouldUseRecommendedTextFontSize());

    // A spotlight that has a visible border takes the next shared colour.
    const QColor green = QColor::fromRgbF(0, 1, 0, 1);
    state->rememberAnnotationPrimaryColor(kBlue, AnnotationToolType::spotlight);
    state->rememberAnnotationPrimaryColor(green, AnnotationToolType::rectangle);
    EXPECT_EQ(entry(*state, AnnotationToolType::spotlight)->strokeColor, green);
}

TEST(AnnotateStateToolProperties, ClearSpotlightBorderIsNeverShared)
{
    for (bool synced : {true, false}) {
        AnnotateStateFixture f;
        f.defaults.set(AnnotateState::quickPropertiesSyncKey, synced);
        const auto state = f.empty();
        state->rememberAnnotationPrimaryColor(Qt::transparent, AnnotationToolType::spotlight);
        EXPECT_EQ(entryTools(*state), std::vector{AnnotationToolType::spotlight}) << synced;
        EXPECT_TRUE(AnnotateState::isTransparentColor(entry(*state, AnnotationToolType::spotlight)->strokeColor));
        EXPECT_EQ(state->sharedAnnotationColor(), std::nullopt);
        EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateState::primaryColorKey));
    }
    const struct {
        QColor color;
        bool transparent;
    } cases[] = {{Qt::transparent, true}, {QColor::fromRgbF(1, 0, 0, 0.0005f), true}, {QColor::fromRgbF(1, 0, 0, 0.01f), false},
                 {Qt::red, false}, {QColor(), false}};
    for (const auto& c : cases)
        EXPECT_EQ(AnnotateState::isTransparentColor(c.color), c.transparent) << c.color.name(QColor::HexArgb).toStdString();
}

// What one editor remembers, the next one created on the same settings reads back.
TEST(AnnotateStateToolProperties, StoredFormsRoundTrip)
{
    for (bool synced : {true, false}) {
        AnnotateStateFixture f;
        f.defaults.set(AnnotateState::quickPropertiesSyncKey, synced);
        const auto state = f.empty();
        state->rememberAnnotationPrimaryColor(kBlue, AnnotationToolType::arrow);
        state->rememberAnnotationStrokeWidth(6, AnnotationToolType::arrow);
        state->rememberAnnotationLineStyle(LineDashStyle::dotted, AnnotationToolType::rectangle);
        state->rememberAnnotationFontSize(30, AnnotationToolType::text);
        state->rememberWatermarkRotation(12);
        state->updateDefaultAnnotationProperties(AnnotationToolType::text, {.fillColor = QColor::fromRgbF(1, 1, 0, 0.5f)},
                                                 u"Inter"_s);
        state->setActiveArrowEndHead(ArrowEndpointStyle::circle);

        const auto next = f.empty();
        EXPECT_EQ(next->annotationToolProperties(), state->annotationToolProperties()) << synced;
        EXPECT_EQ(next->sharedAnnotationParameterDefaults(), state->sharedAnnotationParameterDefaults()) << synced;
        EXPECT_EQ(next->sharedAnnotationColor(), state->sharedAnnotationColor()) << synced;
        EXPECT_EQ(next->arrowEndHead(), ArrowEndpointStyle::circle);
        EXPECT_EQ(next->defaultAnnotationProperties(AnnotationToolType::text).fontName, u"Inter"_s);
    }

    AnnotateStateFixture f;
    const auto state = f.empty();
    state->rememberWatermarkOpacity(0.3);
    const QJsonObject watermark =
        storedObject(f.defaults, AnnotateState::toolParameterDefaultsKey).value(u"watermark"_s).toObject();
    EXPECT_EQ(watermark,
              QJsonObject({{u"strokeColor"_s, RGBAColor({1, 1, 1, 1}).toJson()},
                           {u"fillColor"_s, RGBAColor({0, 0, 0, 0}).toJson()},
                           {u"strokeWidth"_s, 3}, {u"cornerRadius"_s, 0}, {u"fontSize"_s, 36}, {u"fontName"_s, u"SF Pro"_s},
                           {u"opacity"_s, 0.3}, {u"rotationDegrees"_s, -24}, {u"watermarkStyle"_s, u"diagonal"_s},
                           {u"spotlightOpacity"_s, 0.5}, {u"lineStyle"_s, u"solid"_s}}));
}

TEST(AnnotateStateToolProperties, WhatCannotBeStoredIsLeftOut)
{
    AnnotateStateFixture f;
    f.defaults.set(AnnotateState::quickPropertiesSyncKey, false);
    const auto state = f.empty();
    state->setAnnotationToolProperties({
        {AnnotationToolType::rectangle, {.strokeColor = QColor(), .strokeWidth = 3}},
        {AnnotationToolType::oval, {.strokeColor = Qt::red, .strokeWidth = 4}},
    });
    state->persistAnnotationToolProperties();
    EXPECT_EQ(storedObject(f.defaults, AnnotateState::toolParameterDefaultsKey).keys(), QStringList{u"oval"_s});
    EXPECT_EQ(state->annotationToolProperties().size(), 2u) << "the entry stays in memory";

    // A colour without sRGB form changes nothing.
    state->rememberSharedAnnotationColor(QColor());
    EXPECT_EQ(state->sharedAnnotationColor(), std::nullopt);
    EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateState::primaryColorKey));

    // A number without JSON form leaves the stored data as it was.
    state->rememberSharedAnnotationStrokeWidth(5);
    const std::optional<QByteArray> before = f.defaults.data(AnnotateState::parameterDefaultsKey);
    const std::optional<QByteArray> toolsBefore = f.defaults.data(AnnotateState::toolParameterDefaultsKey);
    state->rememberSharedAnnotationStrokeWidth(std::nan(""));
    EXPECT_EQ(f.defaults.data(AnnotateState::parameterDefaultsKey), before);
    EXPECT_EQ(f.defaults.data(AnnotateState::toolParameterDefaultsKey), toolsBefore);
}
