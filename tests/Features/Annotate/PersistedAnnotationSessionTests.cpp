#include "Features/Annotate/Models/PersistedAnnotationSession.h"
#include "Features/Annotate/Services/AnnotationSessionManifest.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"

#include "Platform/Core/Clock.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "support/CountingFileAccess.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QUuid uuid(const char* text) { return QUuid::fromString(QLatin1StringView(text)); }

const QUuid kItem[15] = {
    uuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8"), uuid("00000000-0000-4000-8000-000000000002"),
    uuid("00000000-0000-4000-8000-000000000003"), uuid("00000000-0000-4000-8000-000000000004"),
    uuid("00000000-0000-4000-8000-000000000005"), uuid("00000000-0000-4000-8000-000000000006"),
    uuid("00000000-0000-4000-8000-000000000007"), uuid("00000000-0000-4000-8000-000000000008"),
    uuid("00000000-0000-4000-8000-000000000009"), uuid("00000000-0000-4000-8000-00000000000a"),
    uuid("00000000-0000-4000-8000-00000000000b"), uuid("00000000-0000-4000-8000-00000000000c"),
    uuid("00000000-0000-4000-8000-00000000000d"), uuid("00000000-0000-4000-8000-00000000000e"),
    uuid("00000000-0000-4000-8000-00000000000f"),
};
const QUuid kShownAsset = uuid("abcdef01-2345-4678-9abc-def012345678");
const QUuid kOrphanAsset = uuid("11111111-2222-4333-8444-555555555555");
const QUuid kPreset = uuid("fedcba98-7654-4321-8fed-cba987654321");

const QDateTime kCreated = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
const QDateTime kUpdated = QDateTime::fromSecsSinceEpoch(1700000600, Qt::UTC).addMSecs(750);
const PersistedFileSignature kSignature{12345, 1700000000123, u"png"_s};
const QString kSourcePath = u"/home/ann/Pictures/Shot 1.png"_s;
const QString kSourceHash = u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s;

AnnotationProperties plainStyle() { return {.strokeColor = Qt::red, .strokeWidth = 3}; }

AnnotationSessionData fullSession()
{
    AnnotationSessionData data;
    data.originalImageData = "original bytes";
    const AnnotationProperties style = plainStyle();
    const AnnotationProperties callout{
        .strokeColor = QColor(0, 0, 255),
        .fillColor = Qt::white,
        .strokeWidth = 2.5,
        .lineStyle = LineDashStyle::dashed,
        .cornerRadius = 6,
        .fontSize = 24,
        .fontName = u"Noto Sans"_s,
        .opacity = 0.25,
        .rotationDegrees = -24,
        .watermarkStyle = WatermarkStyle::tiled,
        .spotlightOpacity = 0.75,
        .textPresentation = TextPresentation::callout,
        .calloutTailTarget = QPointF(140, 60.5),
    };
    const QList<QPointF> stroke{{1, 2}, {3.5, 4}, {-6, 1e-7}};
    data.annotations = {
        AnnotationItem(kItem[0], AnnotationType::path(stroke), QRectF(-6, 0, 9.5, 4), style),
        AnnotationItem(kItem[1], AnnotationType::rectangle(), QRectF(10, 20, 30, 40), style),
        AnnotationItem(kItem[2], AnnotationType::filledRectangle(), QRectF(0, 0, 1, 1), style),
        AnnotationItem(kItem[3], AnnotationType::oval(), QRectF(5, 5, 50, 25), style),
        // A curved arrow never dragged: written with its default curve point (50, -22).
        AnnotationItem(kItem[4],
                       AnnotationType::arrow(ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::curvedRight, std::nullopt,
                                                           ArrowType::classic, ArrowEndpointStyle::circle,
                                                           ArrowEndpointStyle::arrow)),
                       QRectF(0, -22, 100, 22), style),
        AnnotationItem(kItem[5], AnnotationType::line({10, 10}, {20, 30}), QRectF(10, 10, 10, 20), style),
        AnnotationItem(kItem[6], AnnotationType::text(u"Hello / world"_s), QRectF(100, 50, 120, 40), callout),
        AnnotationItem(kItem[7], AnnotationType::highlight(stroke), QRectF(-6, 0, 9.5, 4), style),
        AnnotationItem(kItem[8], AnnotationType::highlightShape(HighlightShape::ellipse), QRectF(1, 1, 8, 8), style),
        AnnotationItem(kItem[9], AnnotationType::blur(BlurType::hexagonal), QRectF(0, 0, 64, 32), style),
        AnnotationItem(kItem[10], AnnotationType::blurStroke(BlurType::washi, stroke), QRectF(-16, -10, 29.5, 24), style),
        AnnotationItem(kItem[11], AnnotationType::counter(7), QRectF(200, 200, 24, 24), style),
        AnnotationItem(kItem[12], AnnotationType::watermark(u"\u00a9 Ann \"draft\""_s), QRectF(0, 0, 640, 480), callout),
        AnnotationItem(kItem[13], AnnotationType::embeddedImage(kShownAsset), QRectF(300, 100, 128, 96), style),
        AnnotationItem(kItem[14], AnnotationType::spotlight(), QRectF(40, 40, 80, 60), style),
    };
    data.canvasEffects = {
        .backgroundStyle = BackgroundStyle::gradient(GradientPreset::bluePurple),
        .isBlurredBackgroundEnabled = true,
        .blurredBackgroundEffect = BlurredBackgroundEffect::vivid,
        .padding = 48,
        .inset = 4,
        .autoBalance = true,
        .shadowIntensity = 0.35,
        .cornerRadius = 12,
        .imageAlignment = ImageAlignment::topRight,
        .aspectRatio = AspectRatioOption::ratio16x9,
        .aspectRatioOrientation = AspectRatioOrientation::vertical,
    };
    data.selectedCanvasPresetId = kPreset;
    data.isSelectedCanvasPresetDirty = true;
    data.cropRect = QRectF(10, 20, 300, 200);
    data.isCutoutApplied = true;
    data.cutoutImageData = QByteArray("cutout png");
    data.didCutoutAutoApplyCrop = true;
    data.cutoutAutoAppliedCropRect = QRectF(12, 22, 296, 196);
    data.embeddedImageAssetsData = {{kShownAsset, "shown"}, {kOrphanAsset, "orphan"}};
    data.combineSession = CombineSessionSnapshot{
        .mode = CombineImagesMode::freeCanvas,
        .direction = CombineImagesDirection::vertical,
        .gap = 8,
        .freeBoundsByAnnotationID = {{kItem[13], QRectF(300, 100, 128, 96)}, {kItem[0], QRectF(0, 0, 640, 480)}},
    };
    data.sourceLogicalSize = QSizeF(640, 480);
    return data;
}

QByteArray encoded(const AnnotationSessionData& data)
{
    const auto bytes = encodeAnnotationSessionManifest(
        PersistedAnnotationSession::fromSessionData(data, kSourcePath, kSourceHash, kSignature, kCreated, kUpdated));
    return bytes ? *bytes : QByteArray("(failed: ") + bytes.error().description().toUtf8() + ')';
}

QByteArray goldenFile(const QString& name)
{
    QFile file(QStringLiteral(DZ_SOURCE_DIR) + u"/tests/Features/Annotate/golden/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().trimmed();
}

// The live sessions hold the same values; items compared by every field, not only by id.
void expectSameSession(const AnnotationSessionData& a, const AnnotationSessionData& b)
{
    EXPECT_EQ(a.originalImageData, b.originalImageData);
    ASSERT_EQ(a.annotations.size(), b.annotations.size());
    for (qsizetype i = 0; i < a.annotations.size(); ++i) {
        const AnnotationItem& x = a.annotations[i];
        const AnnotationItem& y = b.annotations[i];
        EXPECT_EQ(x.id(), y.id()) << i;
        EXPECT_EQ(x.type, y.type) << i;
        EXPECT_EQ(x.bounds, y.bounds) << i;
        EXPECT_EQ(x.properties, y.properties) << i;
    }
    EXPECT_EQ(a.canvasEffects, b.canvasEffects);
    EXPECT_EQ(a.selectedCanvasPresetId, b.selectedCanvasPresetId);
    EXPECT_EQ(a.isSelectedCanvasPresetDirty, b.isSelectedCanvasPresetDirty);
    EXPECT_EQ(a.cropRect, b.cropRect);
    EXPECT_EQ(a.isCutoutApplied, b.isCutoutApplied);
    EXPECT_EQ(a.cutoutImageData, b.cutoutImageData);
    EXPECT_EQ(a.didCutoutAutoApplyCrop, b.didCutoutAutoApplyCrop);
    EXPECT_EQ(a.cutoutAutoAppliedCropRect, b.cutoutAutoAppliedCropRect);
    EXPECT_EQ(a.embeddedImageAssetsData, b.embeddedImageAssetsData);
    EXPECT_EQ(a.combineSession, b.combineSession);
    EXPECT_EQ(a.sourceLogicalSize, b.sourceLogicalSize);
}

AnnotationSessionData readBack(const PersistedAnnotationSession& manifest, const AnnotationSessionData& bytesOf)
{
    return manifest.sessionData(bytesOf.originalImageData, bytesOf.cutoutImageData, bytesOf.embeddedImageAssetsData);
}

constexpr char kSmallGolden[] =
    R"({"annotations":[],"canvasEffects":{"aspectRatio":"Auto","aspectRatioOrientation":"horizontal","autoBalance":false,)"
    R"("backgroundStyle":{"kind":"none"},"blurredBackgroundEffect":"soft","cornerRadius":0,"imageAlignment":"center",)"
    R"("inset":0,"isBlurredBackgroundEnabled":false,"padding":0,"shadowIntensity":0},"createdAt":"2023-11-14T22:13:20Z",)"
    R"("didCutoutAutoApplyCrop":false,"embeddedAssetFileNames":{},"isCutoutApplied":false,"isSelectedCanvasPresetDirty":false,)"
    R"("originalFileName":"original.bin","schemaVersion":1,"sourceFilePath":"\/home\/ann\/Pictures\/Shot 1.png",)"
    R"("sourceFilePathHash":"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",)"
    R"("sourceSignature":{"fileSize":12345,"modifiedAtMilliseconds":1700000000123,"pathExtension":"png"},)"
    R"("updatedAt":"2023-11-14T22:23:20Z"})";

} // namespace

TEST(PersistedAnnotationSession, ASmallSessionIsWrittenToTheByte)
{
    AnnotationSessionData data;
    data.originalImageData = "x";
    const QByteArray bytes = encoded(data);
    EXPECT_EQ(bytes, QByteArray(kSmallGolden));
    EXPECT_FALSE(bytes.contains("null"));
    EXPECT_FALSE(bytes.contains('\n'));

    const auto back = decodeAnnotationSessionManifest(bytes);
    ASSERT_TRUE(back) << back.error().description();
    EXPECT_EQ(back->sourceFilePath, kSourcePath);
    EXPECT_EQ(back->updatedAt, kUpdated.addMSecs(-750));  // whole seconds
    EXPECT_EQ(*encodeAnnotationSessionManifest(*back), bytes);
    expectSameSession(readBack(*back, data), data);
}

TEST(PersistedAnnotationSession, AFullSessionIsWrittenToTheByteAndReadsBackEqual)
{
    const AnnotationSessionData data = fullSession();
    const QByteArray bytes = encoded(data);
    const QByteArray golden = goldenFile(u"full-session-manifest.json"_s);
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(bytes, golden) << bytes.constData();

    const auto back = decodeAnnotationSessionManifest(golden);
    ASSERT_TRUE(back) << back.error().description();
    EXPECT_EQ(*encodeAnnotationSessionManifest(*back), golden);
    EXPECT_EQ(back->cutoutFileName, u"cutout.png"_s);
    // The orphan asset keeps its entry although no annotation shows it.
    EXPECT_EQ(back->embeddedAssetFileNames,
              (std::map<QString, QString>{{u"11111111-2222-4333-8444-555555555555"_s, u"11111111-2222-4333-8444-555555555555.bin"_s},
                                          {u"ABCDEF01-2345-4678-9ABC-DEF012345678"_s, u"ABCDEF01-2345-4678-9ABC-DEF012345678.bin"_s}}));
    ASSERT_EQ(back->annotations.size(), 15u);
    EXPECT_EQ(back->annotations[4].type.arrow->controlPoint, QPointF(50, -22));
    expectSameSession(readBack(*back, data), data);
}

TEST(PersistedAnnotationSession, TypeObjectsCarryOnlyTheirKindsPayload)
{
    const AnnotationSessionData data = fullSession();
    struct Case {
        int item;
        const char* json;
    };
    const Case cases[] = {
        {1, R"({"kind":"rectangle"})"},
        {5, R"({"kind":"line","lineEnd":[20,30],"lineStart":[10,10]})"},
        {9, R"({"blurType":"hexagonal","kind":"blur"})"},
        {10, R"({"blurType":"washi","kind":"blurStroke","points":[[1,2],[3.5,4],[-6,1e-07]]})"},
        {11, R"({"counterValue":7,"kind":"counter"})"},
        {12, R"({"kind":"watermark","text":"\u00a9 Ann \"draft\""})"},
        {13, R"({"embeddedImageAssetId":"ABCDEF01-2345-4678-9ABC-DEF012345678","kind":"embeddedImage"})"},
    };
    for (const Case& c : cases) {
        const auto type = PersistedAnnotationType::fromAnnotationType(data.annotations[c.item].type);
        EXPECT_EQ(*writeJson(JsonCoder<PersistedAnnotationType>::encode(type)), QByteArray(c.json).replace("\\u00a9", "\xc2\xa9"))
            << c.json;
    }
}

// Reading one stored type: the live kind, or none when its required payload is missing.
TEST(PersistedAnnotationSession, TypeReadingFallsBackOrDropsTheItem)
{
    struct Case {
        const char* json;
        std::optional<AnnotationType> expected;
    };
    const ArrowGeometry elbow({0, 0}, {100, 0}, ArrowStyle::curvedRight, std::nullopt, ArrowType::outlined,
                              ArrowEndpointStyle::none, ArrowEndpointStyle::arrow);
    const Case cases[] = {
        {R"({"kind":"line","lineStart":[1,2]})", std::nullopt},
        {R"({"kind":"blurStroke","points":[],"blurType":"gaussian"})", std::nullopt},
        {R"({"kind":"blurStroke","blurType":"gaussian"})", std::nullopt},
        {R"({"kind":"embeddedImage"})", std::nullopt},
        {R"({"kind":"arrow"})", std::nullopt},
        {R"({"kind":"counter"})", AnnotationType::counter(1)},
        {R"({"kind":"highlightShape"})", AnnotationType::highlightShape(HighlightShape::rectangle)},
        {R"({"kind":"highlightShape","highlightShape":"star"})", AnnotationType::highlightShape(HighlightShape::rectangle)},
        {R"({"kind":"blur","blurType":"smudge"})", AnnotationType::blur(BlurType::pixelated)},
        {R"({"kind":"blur"})", AnnotationType::blur(BlurType::pixelated)},
        {R"({"kind":"blurStroke","points":[[1,1]],"blurType":"smudge"})", AnnotationType::blurStroke(BlurType::pixelated, {{1, 1}})},
        {R"({"kind":"text"})", AnnotationType::text({})},
        {R"({"kind":"watermark","text":"W"})", AnnotationType::watermark(u"W"_s)},
        {R"({"kind":"path"})", AnnotationType::path({})},
        {R"({"kind":"highlight","text":"ignored"})", AnnotationType::highlight({})},
        {R"({"kind":"spotlight","points":[[1,1]]})", AnnotationType::spotlight()},
        {R"({"kind":"embeddedImage","embeddedImageAssetId":"abcdef01-2345-4678-9abc-def012345678"})",
         AnnotationType::embeddedImage(kShownAsset)},
        // The older style strings read as curvedRight; a curved arrow without a point gets its default.
        {R"({"kind":"arrow","arrow":{"start":[0,0],"end":[100,0],"style":"elbow"}})", AnnotationType::arrow(elbow)},
        {R"({"kind":"arrow","arrow":{"start":[0,0],"end":[100,0],"style":"curve"}})", AnnotationType::arrow(elbow)},
        // A straight arrow loses a stored control point; unknown texts fall back.
        {R"({"kind":"arrow","arrow":{"start":[0,0],"end":[9,9],"style":"zigzag","controlPoint":[5,0],"arrowType":"?","startHead":"?","endHead":"?"}})",
         AnnotationType::arrow(ArrowGeometry({0, 0}, {9, 9}, ArrowStyle::straight, std::nullopt, ArrowType::outlined,
                                             ArrowEndpointStyle::none, ArrowEndpointStyle::arrow))},
        {R"({"kind":"arrow","arrow":{"start":[0,0],"end":[100,0],"style":"curvedLeft","controlPoint":[50,30],"arrowType":"tapered","startHead":"arrow","endHead":"circle"}})",
         AnnotationType::arrow(ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::curvedLeft, QPointF(50, 30), ArrowType::tapered,
                                             ArrowEndpointStyle::arrow, ArrowEndpointStyle::circle))},
    };
    for (const Case& c : cases) {
        const auto json = readJson(c.json);
        ASSERT_TRUE(json) << c.json;
        const auto type = JsonCoder<PersistedAnnotationType>::decode(*json, u"type"_s);
        ASSERT_TRUE(type) << c.json << " " << type.error().description().toStdString();
        EXPECT_EQ(type->annotationType(), c.expected) << c.json;
    }
}

TEST(PersistedAnnotationSession, StyleAndCombineLayoutFallBacks)
{
    const auto style = JsonCoder<PersistedAnnotationProperties>::decode(
        *readJson(R"({"strokeColor":{"red":0,"green":1,"blue":0,"alpha":1},"fillColor":{"red":0,"green":0,"blue":0,"alpha":0},)"
                  R"("strokeWidth":4,"cornerRadius":0,"fontSize":16,"fontName":"Sans","opacity":1,"rotationDegrees":0,)"
                  R"("watermarkStyle":"sideways"})"),
        {});
    ASSERT_TRUE(style) << style.error().description().toStdString();
    const AnnotationProperties live = style->annotationProperties();
    EXPECT_EQ(live.strokeColor, QColor(Qt::green));
    EXPECT_EQ(live.watermarkStyle, WatermarkStyle::single);
    EXPECT_EQ(live.spotlightOpacity, 0.5);
    EXPECT_EQ(live.textPresentation, TextPresentation::plain);
    EXPECT_EQ(live.lineStyle, LineDashStyle::solid);
    EXPECT_EQ(live.calloutTailTarget, std::nullopt);

    // Colours without an sRGB form: opaque red stroke, clear fill; a background of such a colour is none.
    const auto stored = PersistedAnnotationProperties::fromProperties({.strokeColor = QColor(), .fillColor = QColor()});
    EXPECT_EQ(stored.strokeColor, (RGBAColor{1, 0, 0, 1}));
    EXPECT_EQ(stored.fillColor, (RGBAColor{0, 0, 0, 0}));
    EXPECT_TRUE(stored.spotlightOpacity && stored.textPresentation && stored.lineStyle);
    EXPECT_EQ(PersistedCanvasEffects::fromEffects({.backgroundStyle = BackgroundStyle::solidColor(QColor())}).backgroundStyle.kind,
              CodableBackgroundStyle::Kind::none);

    const PersistedCombineSession combine{
        .modeRawValue = u"grid"_s,
        .directionRawValue = u"diagonal"_s,
        .gap = 3,
        .freeBoundsByAnnotationID = {{u"not an id"_s, QRectF(1, 1, 1, 1)},
                                     {u"00000000-0000-4000-8000-00000000000a"_s, QRectF(2, 2, 2, 2)},
                                     {u"00000000-0000-4000-8000-00000000000A"_s, QRectF(3, 3, 3, 3)}},
    };
    const CombineSessionSnapshot snapshot = combine.toSnapshot();
    EXPECT_EQ(snapshot.mode, CombineImagesMode::autoStitch);
    EXPECT_EQ(snapshot.direction, CombineImagesDirection::smart);
    EXPECT_EQ(snapshot.gap, 3);
    // Two spellings of one id keep one rectangle (the first in key order).
    EXPECT_EQ(snapshot.freeBoundsByAnnotationID, (std::map<QUuid, QRectF>{{kItem[9], QRectF(3, 3, 3, 3)}}));
}

// Edits of the small golden manifest and whether the result still reads.
TEST(PersistedAnnotationSession, ManifestRejectionAndFallbackRules)
{
    using Check = std::function<void(const PersistedAnnotationSession&)>;
    struct Case {
        const char* name;
        std::function<void(JsonObject&)> edit;
        bool reads;
        Check check = {};
    };
    const auto jsonOf = [](const char* text) { return *readJson(text); };
    const auto withEffect = [](const char* key, JsonValue value) {
        return [key, value](JsonObject& o) {
            JsonObject effects = *o.find(u"canvasEffects")->object();
            effects.insert(QString::fromLatin1(key), value);
            o.insert(u"canvasEffects"_s, effects);
        };
    };
    // The items, each a JSON object's text.
    const auto withAnnotations = [](std::vector<std::string> items) {
        std::string array = "[";
        for (const std::string& i : items)
            array += (array.size() > 1 ? "," : "") + i;
        array += "]";
        return [array](JsonObject& o) { o.insert(u"annotations"_s, *readJson(array.c_str())); };
    };
    // Written as null (the writer itself never writes one).
    const JsonValue null = u"@null@"_s;
    const char* item = R"({"id":"6ba7b810-9dad-11d1-80b4-00c04fd430c8","bounds":[[0,0],[1,1]],"type":{"kind":"%1"},)"
                       R"("properties":{"strokeColor":{"red":1,"green":0,"blue":0,"alpha":1},"fillColor":{"red":0,"green":0,"blue":0,"alpha":0},)"
                       R"("strokeWidth":1,"cornerRadius":0,"fontSize":16,"fontName":"Sans","opacity":1,"rotationDegrees":0,"watermarkStyle":"single"}})";
    const auto itemOf = [item](const char* kind) { return QString::fromLatin1(item).arg(QLatin1StringView(kind)).toStdString(); };
    const std::string oval = itemOf("oval");
    const std::string scribble = itemOf("scribble");
    const std::string badId = QString::fromStdString(oval).replace(u"6ba7b810-9dad"_s, u"{6ba7b810-9dad"_s).toStdString();
    const std::string secondOval = QString::fromStdString(oval).replace(u"c8\""_s, u"c9\""_s).toStdString();
    const auto ovalAs = [&](const char* type) {
        return QString::fromStdString(oval).replace(u"{\"kind\":\"oval\"}"_s, QString::fromLatin1(type)).toStdString();
    };

    const Case cases[] = {
        {"unchanged", [](JsonObject&) {}, true},
        {"missing isCutoutApplied", [](JsonObject& o) { o.remove(u"isCutoutApplied"); }, false},
        {"null isCutoutApplied", [&](JsonObject& o) { o.insert(u"isCutoutApplied"_s, null); }, false},
        {"missing canvasEffects", [](JsonObject& o) { o.remove(u"canvasEffects"); }, false},
        {"missing annotations", [](JsonObject& o) { o.remove(u"annotations"); }, false},
        {"null optional cropRect", [&](JsonObject& o) { o.insert(u"cropRect"_s, null); }, true,
         [](const PersistedAnnotationSession& m) { EXPECT_EQ(m.cropRect, std::nullopt); }},
        {"unknown key", [](JsonObject& o) { o.insert(u"futureFeature"_s, JsonArray{1, 2}); }, true},
        {"date without time", [](JsonObject& o) { o.insert(u"createdAt"_s, u"2023-11-14"_s); }, false},
        {"date as a number", [](JsonObject& o) { o.insert(u"updatedAt"_s, 1700000000); }, false},
        {"date with an offset", [](JsonObject& o) { o.insert(u"createdAt"_s, u"2023-11-14T23:13:20+01:00"_s); }, true,
         [](const PersistedAnnotationSession& m) { EXPECT_EQ(m.createdAt, kCreated); }},
        {"lower-case preset id", [](JsonObject& o) { o.insert(u"selectedCanvasPresetId"_s, u"fedcba98-7654-4321-8fed-cba987654321"_s); }, true,
         [](const PersistedAnnotationSession& m) { EXPECT_EQ(m.selectedCanvasPresetId, kPreset); }},
        {"preset id without hyphens", [](JsonObject& o) { o.insert(u"selectedCanvasPresetId"_s, u"fedcba9876544321 8fedcba987654321"_s); }, false},
        {"cropRect as four numbers", [](JsonObject& o) { o.insert(u"cropRect"_s, JsonArray{1, 2, 3, 4}); }, false},
        {"logical size of one number", [](JsonObject& o) { o.insert(u"sourceLogicalSize"_s, JsonArray{640}); }, false},
        {"flag as text", [](JsonObject& o) { o.insert(u"isSelectedCanvasPresetDirty"_s, u"true"_s); }, false},
        {"annotations as an object", [](JsonObject& o) { o.insert(u"annotations"_s, JsonObject{}); }, false},
        {"schema version as text", [](JsonObject& o) { o.insert(u"schemaVersion"_s, u"1"_s); }, false},
        {"unknown background kind", withEffect("backgroundStyle", jsonOf(R"({"kind":"plaid"})")), false},
        {"unknown gradient preset", withEffect("backgroundStyle", jsonOf(R"({"kind":"gradient","gradientPresetRawValue":"plaid"})")), true,
         [](const PersistedAnnotationSession& m) { EXPECT_TRUE(m.canvasEffects.annotationCanvasEffects().backgroundStyle.isNone()); }},
        {"unknown blurred effect", withEffect("blurredBackgroundEffect", u"smeared"_s), false},
        {"unknown alignment, ratio and orientation",
         [&](JsonObject& o) {
             withEffect("imageAlignment", u"middle"_s)(o);
             withEffect("aspectRatio", u"auto"_s)(o);
             withEffect("aspectRatioOrientation", u"diagonal"_s)(o);
         },
         true,
         [](const PersistedAnnotationSession& m) {
             const AnnotationCanvasEffects e = m.canvasEffects.annotationCanvasEffects();
             EXPECT_EQ(e.imageAlignment, ImageAlignment::center);
             EXPECT_EQ(e.aspectRatio, AspectRatioOption::auto_);
             EXPECT_EQ(e.aspectRatioOrientation, AspectRatioOrientation::horizontal);
         }},
        {"padding as text", withEffect("padding", u"8"_s), false},
        {"an annotation of a known kind", withAnnotations({oval}), true,
         [](const PersistedAnnotationSession& m) { EXPECT_EQ(m.annotations.at(0).id, kItem[0]); }},
        {"an annotation of an unknown kind", withAnnotations({scribble}), false},
        {"an annotation id in braces", withAnnotations({badId}), false},
        // A line without its points is dropped by the session reader; the others keep their order.
        {"an unusable annotation among others", withAnnotations({oval, itemOf("line"), secondOval}), true,
         [](const PersistedAnnotationSession& m) {
             const AnnotationSessionData data = m.sessionData({}, {}, {});
             ASSERT_EQ(data.annotations.size(), 2);
             EXPECT_EQ(data.annotations[0].id(), kItem[0]);
             EXPECT_EQ(data.annotations[1].id(), uuid("6ba7b810-9dad-11d1-80b4-00c04fd430c9"));
         }},
        {"points of the wrong shape", withAnnotations({ovalAs(R"({"kind":"path","points":[[1,2,3]]})")}), false},
        {"counter value not whole", withAnnotations({ovalAs(R"({"kind":"counter","counterValue":1.5})")}), false},
    };
    for (const Case& c : cases) {
        JsonObject object = *readJson(kSmallGolden)->object();
        c.edit(object);
        const auto manifest = decodeAnnotationSessionManifest(writeJson(object)->replace("\"@null@\"", "null"));
        EXPECT_EQ(manifest.has_value(), c.reads) << c.name << (manifest ? "" : ": " + manifest.error().description().toStdString());
        if (manifest && c.check)
            c.check(*manifest);
    }
    // "/" reads whether escaped or not.
    const auto plain = decodeAnnotationSessionManifest(QByteArray(kSmallGolden).replace("\\/", "/"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->sourceFilePath, kSourcePath);
}

TEST(PersistedAnnotationSession, ANonFiniteNumberFailsTheWrite)
{
    struct Case {
        const char* name;
        std::function<void(AnnotationSessionData&)> edit;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"bounds", [&](AnnotationSessionData& d) { d.annotations[1].bounds.setWidth(nan); }},
        {"points", [&](AnnotationSessionData& d) { d.annotations[0].type = AnnotationType::path({{0, inf}}); }},
        {"padding", [&](AnnotationSessionData& d) { d.canvasEffects.padding = -inf; }},
        {"logical size", [&](AnnotationSessionData& d) { d.sourceLogicalSize = QSizeF(nan, 1); }},
    };
    for (const Case& c : cases) {
        AnnotationSessionData data = fullSession();
        c.edit(data);
        const auto bytes = encodeAnnotationSessionManifest(
            PersistedAnnotationSession::fromSessionData(data, kSourcePath, kSourceHash, kSignature, kCreated, kUpdated));
        ASSERT_FALSE(bytes) << c.name;
        EXPECT_EQ(bytes.error().code, ManifestJsonError::Code::unwritableValue) << c.name;
    }
}

namespace {

class PersistedSessionStoreTest : public ::testing::Test {
public:
    QTemporaryDir dir;
    TestLogger log;
    CountingFileAccess access;
    ManualClock clock{kCreated};
    AnnotationSessionStore store{{.rootDirectory = dir.filePath(u"AnnotationSessions"_s), .logger = log, .fileAccess = access, .clock = clock}};

    QString image()
    {
        const QString path = dir.filePath(u"images/Shot 1.png"_s);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("png");
        return path;
    }
    QString manifestPath(const QString& imagePath) const
    {
        return store.sessionDirectory(AnnotationSessionStore::pathHash(AnnotationSessionStore::normalizedPath(imagePath)))
            + u"/manifest.json"_s;
    }
};

} // namespace

TEST_F(PersistedSessionStoreTest, AFullSessionRoundTripsThroughTheStore)
{
    const QString path = image();
    const AnnotationSessionData data = fullSession();
    ASSERT_TRUE(store.persist(data, path));

    QFile file(manifestPath(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto manifest = decodeAnnotationSessionManifest(file.readAll());
    ASSERT_TRUE(manifest) << manifest.error().description();
    EXPECT_EQ(manifest->annotations.size(), 15u);
    EXPECT_EQ(manifest->sourceFilePath, AnnotationSessionStore::normalizedPath(path));
    EXPECT_TRUE(manifest->combineSession);

    const auto loaded = store.load(path);
    ASSERT_TRUE(loaded);
    expectSameSession(*loaded, data);
    EXPECT_TRUE(log.lines().join(u'\n').contains(u"Annotation sidecar persisted {annotations=15, fileName=Shot 1.png}"_s));
}

TEST_F(PersistedSessionStoreTest, AnUnwritableSessionKeepsThePreviousFolder)
{
    const QString path = image();
    ASSERT_TRUE(store.persist(fullSession(), path));
    QFile before(manifestPath(path));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray previous = before.readAll();

    AnnotationSessionData broken = fullSession();
    broken.cropRect = QRectF(0, 0, std::numeric_limits<double>::infinity(), 1);
    EXPECT_FALSE(store.persist(broken, path));
    EXPECT_TRUE(log.lines().join(u'\n').contains(u"Annotation sidecar persist failed"_s));

    QFile after(manifestPath(path));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), previous);
    ASSERT_TRUE(store.load(path));
    EXPECT_EQ(store.load(path)->cropRect, fullSession().cropRect);
}

TEST_F(PersistedSessionStoreTest, AManifestWithAnUnknownKindIsNotRestored)
{
    const QString path = image();
    ASSERT_TRUE(store.persist(fullSession(), path));
    QFile file(manifestPath(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    ASSERT_TRUE(text.contains(R"("kind":"spotlight")"));
    text.replace(R"("kind":"spotlight")", R"("kind":"sparkle")");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    EXPECT_FALSE(store.load(path));
}
