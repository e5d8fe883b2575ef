#include "Features/Annotate/Models/AnnotateCanvasPreset.h"
#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"

#include "Platform/Core/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QJsonObject object(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

QByteArray compact(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

const QByteArray kPayloadRest =
    R"("padding":20,"shadowIntensity":0.3,"cornerRadius":8)";

std::expected<AnnotateCanvasPresetPayload, AnnotateDecodingError> payloadFrom(const QByteArray& members)
{
    return AnnotateCanvasPresetPayload::fromJson(object("{" + members + "," + kPayloadRest + "}"));
}

AnnotateCanvasPreset preset(const QString& name, double updatedAt)
{
    AnnotateCanvasPreset p;
    p.id = QUuid::createUuid();
    p.name = name;
    p.payload.padding = 12;
    p.createdAt = dateFromSecondsSinceReferenceDate(700000000);
    p.updatedAt = dateFromSecondsSinceReferenceDate(updatedAt);
    return p;
}

} // namespace

TEST(RGBAColor, ClampsAndReadsBack)
{
    const auto clamped = RGBAColor::fromColor(QColor::fromRgbF(1.02f, -0.01f, 0.5f, 1.0f));
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->red, 1);
    EXPECT_EQ(clamped->green, 0);
    EXPECT_NEAR(clamped->blue, 0.5, 1e-3);
    EXPECT_EQ(RGBAColor::fromColor(QColor()), std::nullopt);

    const auto hsv = RGBAColor::fromColor(QColor::fromHsv(0, 255, 255));
    ASSERT_TRUE(hsv);
    EXPECT_EQ(*hsv, (RGBAColor {1, 0, 0, 1}));

    const RGBAColor stored {0.25, 0.5, 0.75, 0.5};
    EXPECT_EQ(RGBAColor::fromJson(stored.toJson()), stored);
    EXPECT_FALSE(RGBAColor::fromJson(object(R"({"red":1,"green":0,"blue":0})")));
    EXPECT_FALSE(RGBAColor::fromJson(object(R"({"red":"1","green":0,"blue":0,"alpha":1})")));
}

TEST(CodableBackgroundStyle, StoredForms)
{
    struct Case {
        BackgroundStyle style;
        QByteArray json;
    };
    const Case cases[] = {
        {BackgroundStyle::none(), R"({"kind":"none"})"},
        {BackgroundStyle::gradient(GradientPreset::cyanBlue), R"({"gradientPresetRawValue":"cyanBlue","kind":"gradient"})"},
        {BackgroundStyle::wallpaper(*BackgroundURL::fromString(u"preset://sunsetGlow"_s)),
         R"({"kind":"wallpaper","urlString":"preset://sunsetGlow"})"},
        {BackgroundStyle::blurred(BackgroundURL::fromLocalFile(u"/pics/a b.png"_s)),
         R"({"kind":"blurred","urlString":"file:///pics/a%20b.png"})"},
        {BackgroundStyle::solidColor(QColor(255, 0, 0)),
         R"({"kind":"solidColor","solidColorRGBA":{"alpha":1,"blue":0,"green":0,"red":1}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        const auto stored = CodableBackgroundStyle::fromBackgroundStyle(c.style);
        ASSERT_TRUE(stored);
        EXPECT_EQ(compact(stored->toJson()), c.json);
        const auto decoded = CodableBackgroundStyle::fromJson(object(c.json));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, *stored);
        EXPECT_EQ(decoded->toBackgroundStyle(), c.style);
    }
    EXPECT_EQ(CodableBackgroundStyle::fromBackgroundStyle(BackgroundStyle::solidColor(QColor())), std::nullopt);
}

TEST(CodableBackgroundStyle, RebuildsWhatItCanAndRejectsUnknownKinds)
{
    struct Case {
        QByteArray json;
        std::optional<BackgroundStyle> style; // none: decoding fails
    };
    const Case cases[] = {
        {R"({"kind":"gradient","gradientPresetRawValue":"rainbow"})", BackgroundStyle::none()},
        {R"({"kind":"gradient"})", BackgroundStyle::none()},
        {R"({"kind":"wallpaper"})", BackgroundStyle::none()},
        {R"({"kind":"blurred","urlString":"http://[::1"})", BackgroundStyle::none()},
        {R"({"kind":"solidColor","urlString":"file:///x.png"})", BackgroundStyle::none()},
        {R"({"kind":"gradient","gradientPresetRawValue":"cyanBlue","urlString":null,"solidColorRGBA":null})",
         BackgroundStyle::gradient(GradientPreset::cyanBlue)},
        {R"({"kind":"Gradient"})", std::nullopt},
        {R"({"kind":"image"})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"kind":"solidColor","solidColorRGBA":{"red":1}})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        const auto decoded = CodableBackgroundStyle::fromJson(object(c.json));
        ASSERT_EQ(decoded.has_value(), c.style.has_value());
        if (decoded) {
            EXPECT_EQ(decoded->toBackgroundStyle(), *c.style);
        }
    }
}

TEST(AnnotateCanvasPresetPayload, DecodingDefaultsAndFailures)
{
    const QByteArray blurred = R"("backgroundStyle":{"kind":"blurred","urlString":"file:///a.png"})";
    const QByteArray wallpaper = R"("backgroundStyle":{"kind":"wallpaper","urlString":"file:///a.png"})";
    const QByteArray none = R"("backgroundStyle":{"kind":"none"})";

    auto p = payloadFrom(blurred);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isBlurredBackgroundEnabled);
    EXPECT_EQ(p->blurredBackgroundEffect, BlurredBackgroundEffect::soft);
    EXPECT_EQ(p->aspectRatio, AspectRatioOption::auto_);
    EXPECT_EQ(p->aspectRatioOrientation, AspectRatioOrientation::horizontal);
    EXPECT_EQ(p->padding, 20);
    ASSERT_TRUE(payloadFrom(wallpaper));
    EXPECT_FALSE(payloadFrom(wallpaper)->isBlurredBackgroundEnabled);

    p = payloadFrom(none + R"(,"aspectRatio":"21:9","aspectRatioOrientation":"Vertical","blurredBackgroundEffect":"icy")");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->aspectRatio, AspectRatioOption::auto_);
    EXPECT_EQ(p->aspectRatioOrientation, AspectRatioOrientation::horizontal);
    EXPECT_EQ(p->blurredBackgroundEffect, BlurredBackgroundEffect::soft);

    p = payloadFrom(none + R"(,"aspectRatio":"16:9","aspectRatioOrientation":"vertical","blurredBackgroundEffect":"dim")");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->aspectRatio, AspectRatioOption::ratio16x9);
    EXPECT_EQ(p->aspectRatioOrientation, AspectRatioOrientation::vertical);
    EXPECT_EQ(p->blurredBackgroundEffect, BlurredBackgroundEffect::dim);

    for (const QByteArray& bad : {none + R"(,"aspectRatio":3)", none + R"(,"aspectRatioOrientation":true)",
                                  none + R"(,"blurredBackgroundEffect":1)", none + R"(,"isBlurredBackgroundEnabled":1)",
                                  QByteArray(R"("backgroundStyle":{"kind":"tiles"})")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(payloadFrom(bad));
    }
    EXPECT_FALSE(AnnotateCanvasPresetPayload::fromJson(object("{" + none + R"(,"padding":1,"shadowIntensity":1})")));
    EXPECT_FALSE(AnnotateCanvasPresetPayload::fromJson(object(R"({"padding":1,"shadowIntensity":1,"cornerRadius":1})")));
}

TEST(AnnotateCanvasPresetPayload, ApproximateEquality)
{
    AnnotateCanvasPresetPayload a;
    a.padding = 20;
    a.blurredBackgroundEffect = BlurredBackgroundEffect::soft;
    auto b = a;
    b.blurredBackgroundEffect = BlurredBackgroundEffect::vivid;
    EXPECT_TRUE(a.approximatelyEquals(b, kCanvasPresetTolerance));
    a.isBlurredBackgroundEnabled = b.isBlurredBackgroundEnabled = true;
    EXPECT_FALSE(a.approximatelyEquals(b, kCanvasPresetTolerance));

    b = a;
    b.padding = 20.00005;
    EXPECT_TRUE(a.approximatelyEquals(b, kCanvasPresetTolerance));
    b.padding = 20.001;
    EXPECT_FALSE(a.approximatelyEquals(b, kCanvasPresetTolerance));
    b = a;
    b.cornerRadius = std::nan("");
    EXPECT_FALSE(a.approximatelyEquals(b, kCanvasPresetTolerance));
    b = a;
    b.aspectRatioOrientation = AspectRatioOrientation::vertical;
    EXPECT_FALSE(a.approximatelyEquals(b, kCanvasPresetTolerance));
    b = a;
    b.backgroundStyle.kind = CodableBackgroundStyle::Kind::gradient;
    EXPECT_FALSE(a.approximatelyEquals(b, kCanvasPresetTolerance));
}

TEST(AnnotateCanvasPreset, JsonForm)
{
    const QByteArray json =
        R"({"createdAt":700000000.5,"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Docs / blue",)"
        R"("payload":{"aspectRatio":"16:9","aspectRatioOrientation":"vertical",)"
        R"("backgroundStyle":{"gradientPresetRawValue":"bluePurple","kind":"gradient"},"blurredBackgroundEffect":"frosted",)"
        R"("cornerRadius":12,"isBlurredBackgroundEnabled":false,"padding":48,"shadowIntensity":0.3},"updatedAt":700000100.25})";
    const auto preset = AnnotateCanvasPreset::fromJson(object(json));
    ASSERT_TRUE(preset) << preset.error().description();
    EXPECT_EQ(preset->name, u"Docs / blue"_s);
    EXPECT_EQ(preset->payload.padding, 48);
    EXPECT_EQ(preset->createdAt, QDateTime::fromString(u"2023-03-08T20:26:40.500Z"_s, Qt::ISODateWithMs));
    const auto written = preset->toJson();
    ASSERT_TRUE(written);
    EXPECT_EQ(compact(*written), json);

    // A lower-case id reads; it is written upper case.
    QJsonObject lower = object(json);
    lower[u"id"_s] = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    ASSERT_TRUE(AnnotateCanvasPreset::fromJson(lower));
    EXPECT_EQ(AnnotateCanvasPreset::fromJson(lower)->id, preset->id);

    for (const char* key : {"id", "name", "payload", "createdAt", "updatedAt"}) {
        QJsonObject missing = object(json);
        missing.remove(QString::fromLatin1(key));
        EXPECT_FALSE(AnnotateCanvasPreset::fromJson(missing)) << key;
    }
    for (const QString& id : {u"{0F8FAD5B-D9CB-469F-A165-70867728950E}"_s, u"0F8FAD5BD9CB469FA16570867728950E"_s,
                              u"0F8FAD5B-D9CB-469F-A165-70867728950G"_s}) {
        QJsonObject bad = object(json);
        bad[u"id"_s] = id;
        EXPECT_FALSE(AnnotateCanvasPreset::fromJson(bad)) << id.toStdString();
    }
    QJsonObject textDate = object(json);
    textDate[u"createdAt"_s] = u"2024-01-01"_s;
    EXPECT_FALSE(AnnotateCanvasPreset::fromJson(textDate));
    QJsonObject farDate = object(json);
    farDate[u"createdAt"_s] = 1e300;
    EXPECT_FALSE(AnnotateCanvasPreset::fromJson(farDate));

    AnnotateCanvasPreset notFinite = *preset;
    notFinite.payload.shadowIntensity = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(notFinite.toJson());
}

TEST(AnnotateCanvasPresetStore, LoadsNewestFirstAndKeepsOrderOfEqualTimes)
{
    UserDefaults defaults {QString()};
    AnnotateCanvasPresetStore store(defaults);
    EXPECT_TRUE(store.loadPresets().isEmpty());
    EXPECT_EQ(store.loadDefaultPresetId({}), std::nullopt);
    EXPECT_TRUE(defaults.storedKeys().isEmpty());

    const auto a = preset(u"A"_s, 36000), b = preset(u"B"_s, 43200), c = preset(u"C"_s, 39600);
    const auto d = preset(u"D"_s, 36000);
    store.savePresets({a, b, c, d});
    const auto loaded = store.loadPresets();
    ASSERT_EQ(loaded.size(), 4);
    EXPECT_EQ(loaded, (QList {b, c, a, d}));

    const QJsonDocument stored = QJsonDocument::fromJson(*defaults.data(AnnotateCanvasPresetStore::presetsKey));
    ASSERT_TRUE(stored.isArray());
    EXPECT_EQ(stored.array().at(0).toObject().value(u"name"_s), u"A"_s);
}

TEST(AnnotateCanvasPresetStore, UnreadableListsAreRemoved)
{
    const QByteArray valid = R"([{"createdAt":1,"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"n",)"
                             R"("payload":{"backgroundStyle":{"kind":"none"},"cornerRadius":0,"padding":0,)"
                             R"("shadowIntensity":0},"updatedAt":2}])";
    struct Case {
        QVariant value;
        bool keptAndEmpty; // not data: reads as missing and stays
        qsizetype loaded;
    };
    const Case cases[] = {
        {valid, false, 1},
        {valid.left(valid.size() - 5), false, 0},
        {QByteArray(valid).replace(R"(,"updatedAt":2)", ""), false, 0},
        {QByteArray(R"({"presets":[]})"), false, 0},
        {QByteArray("[1]"), false, 0},
        {u"not data"_s, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        UserDefaults defaults {QString()};
        AnnotateCanvasPresetStore store(defaults);
        defaults.set(AnnotateCanvasPresetStore::presetsKey, c.value);
        EXPECT_EQ(store.loadPresets().size(), c.loaded);
        EXPECT_EQ(defaults.hasStoredValue(AnnotateCanvasPresetStore::presetsKey), c.loaded > 0 || c.keptAndEmpty);
    }
}

TEST(AnnotateCanvasPresetStore, DefaultPresetId)
{
    UserDefaults defaults {QString()};
    AnnotateCanvasPresetStore store(defaults);
    const QString key = AnnotateCanvasPresetStore::defaultPresetIdKey;
    const auto a = preset(u"A"_s, 1), b = preset(u"B"_s, 2);
    store.savePresets({a, b});

    store.saveDefaultPresetId(a.id);
    EXPECT_EQ(defaults.string(key), a.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(store.loadDefaultPresetId({a, b}), a.id);

    store.savePresets({a});
    EXPECT_TRUE(defaults.hasStoredValue(key));
    store.savePresets({b});
    EXPECT_FALSE(defaults.hasStoredValue(key));

    store.saveDefaultPresetId(a.id);
    EXPECT_EQ(store.loadDefaultPresetId({b}), std::nullopt);
    EXPECT_FALSE(defaults.hasStoredValue(key));

    defaults.set(key, u"not-a-uuid"_s);
    EXPECT_EQ(store.loadDefaultPresetId({a, b}), std::nullopt);
    EXPECT_FALSE(defaults.hasStoredValue(key));

    store.saveDefaultPresetId(b.id);
    store.saveDefaultPresetId(std::nullopt);
    EXPECT_FALSE(defaults.hasStoredValue(key));
}

TEST(AnnotateCanvasPresetStore, EncodingFailureStoresNothing)
{
    UserDefaults defaults {QString()};
    QStringList lines;
    AnnotateCanvasPresetStore store(defaults, [&](const QString& line) { lines << line; });
    const auto a = preset(u"A"_s, 1);
    store.savePresets({a});
    store.saveDefaultPresetId(a.id);

    auto broken = preset(u"B"_s, 2);
    broken.payload.padding = std::nan("");
    store.savePresets({broken});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(u"Failed to save annotate canvas presets: "_s));
    EXPECT_EQ(store.loadPresets(), QList {a});
    EXPECT_EQ(store.loadDefaultPresetId({a}), a.id);
}

TEST(AnnotateCanvasPresetStore, SaveTellsWhetherTheListWasWritten)
{
    const auto a = preset(u"A"_s, 1);
    auto broken = preset(u"B"_s, 2);
    broken.payload.padding = std::nan("");
    using Kind = AnnotateCanvasPresetStoreError::Kind;
    const struct {
        bool fileWritable;
        QList<AnnotateCanvasPreset> list;
        std::optional<Kind> failure;
    } cases[] = {
        {true, {a}, std::nullopt},
        {true, {broken}, Kind::encodingFailed},
        {false, {a}, Kind::writeFailed},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        UserDefaults defaults(folder.filePath(u"settings.json"_s), [&](const QString&, const QByteArray&) {
            return c.fileWritable ? std::expected<void, QString> {} : std::unexpected(u"disk full"_s);
        });
        AnnotateCanvasPresetStore store(defaults, [](const QString&) {});
        const auto saved = store.savePresets(c.list);
        EXPECT_EQ(saved ? std::nullopt : std::optional(saved.error().kind), c.failure);
    }
}
