#include "Features/Annotate/Services/AnnotationSessionManifest.h"
#include "Features/Annotate/Services/ManifestJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QByteArray written(const JsonValue& value)
{
    const auto bytes = writeJson(value);
    EXPECT_TRUE(bytes.has_value()) << (bytes ? QString() : bytes.error().description());
    return bytes.value_or(QByteArray());
}

JsonObject objectOf(std::initializer_list<std::pair<QString, JsonValue>> members)
{
    JsonObject object;
    for (const auto& [key, value] : members)
        object.insert(key, value);
    return object;
}

} // namespace

TEST(ManifestJson, WritesCompactTextWithKeysSortedAtEveryLevel)
{
    const JsonObject inner = objectOf({{u"zeta"_s, 1}, {u"alpha"_s, true}, {u"Beta"_s, false}});
    const JsonObject map = objectOf({{u"B2C5B9D0-0000-4000-8000-000000000002"_s, u"b"_s},
                                     {u"0A1E2B3C-0000-4000-8000-000000000001"_s, u"a"_s}});
    const JsonObject root = objectOf({{u"updatedAt"_s, u"x"_s},
                                      {u"annotations"_s, JsonArray{inner, JsonArray{}, JsonObject{}}},
                                      {u"embeddedAssetFileNames"_s, map}});
    EXPECT_EQ(written(root),
              R"({"annotations":[{"Beta":false,"alpha":true,"zeta":1},[],{}],)"
              R"("embeddedAssetFileNames":{"0A1E2B3C-0000-4000-8000-000000000001":"a","B2C5B9D0-0000-4000-8000-000000000002":"b"},)"
              R"("updatedAt":"x"})");
}

TEST(ManifestJson, SortsKeysByCodePoint)
{
    // U+FF5E sorts before U+1F600 by code point, though not by UTF-16 unit.
    const JsonObject object = objectOf({{u"\U0001F600"_s, 1}, {u"\uFF5E"_s, 2}, {u"a"_s, 3}});
    EXPECT_EQ(written(object), "{\"a\":3,\"\xEF\xBD\x9E\":2,\"\xF0\x9F\x98\x80\":1}");
}

TEST(ManifestJson, EscapesStrings)
{
    struct Case {
        QString text;
        QByteArray json;
    };
    const Case cases[] = {
        {u"/Users/ann/Shot.png"_s, R"("\/Users\/ann\/Shot.png")"},
        {u"quote \" and \\"_s, R"("quote \" and \\")"},
        {u"\b\f\n\r\t"_s, R"("\b\f\n\r\t")"},
        {QString(QChar(0x01)) + QChar(0x1F) + QChar(0x00), R"("\u0001\u001f\u0000")"},
        {u"\x7F"_s, "\"\x7F\""},
        {u"Grüße \u2028 😀"_s, "\"Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\xA8 \xF0\x9F\x98\x80\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(written(c.text), c.json) << c.text;
        const auto back = readJson(c.json);
        ASSERT_TRUE(back) << c.json.constData();
        ASSERT_TRUE(back->string());
        EXPECT_EQ(*back->string(), c.text);
    }
}

TEST(ManifestJson, WritesNumbersExactlyAndInShortestForm)
{
    struct Case {
        JsonValue value;
        QByteArray json;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {1e-7, "1e-07"},
        {1e21, "1e+21"},
        {-0.0, "-0"},
        {1.0, "1"},
        {2.5, "2.5"},
        {1.0 / 3.0, "0.3333333333333333"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {qint64(9007199254740993), "9007199254740993"},
        {std::numeric_limits<qint64>::max(), "9223372036854775807"},
        {std::numeric_limits<qint64>::min(), "-9223372036854775808"},
        {0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(written(c.value), c.json);
        const auto back = readJson(c.json);
        ASSERT_TRUE(back) << c.json.constData();
        if (c.value.type() == JsonValue::Type::integer) {
            EXPECT_EQ(back->toInt64(), c.value.toInt64()) << c.json.constData();
        } else {
            const double expected = *c.value.toDouble();
            const double actual = back->toDouble().value_or(NAN);
            EXPECT_EQ(actual, expected) << c.json.constData();
            EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << c.json.constData();
        }
    }
}

TEST(ManifestJson, RefusesToWriteNonFiniteNumbersAndNulls)
{
    for (const JsonValue& bad : {JsonValue(std::numeric_limits<double>::quiet_NaN()),
                                 JsonValue(std::numeric_limits<double>::infinity()),
                                 JsonValue(JsonArray{1, -std::numeric_limits<double>::infinity()}),
                                 JsonValue(objectOf({{u"a"_s, JsonValue()}}))}) {
        const auto bytes = writeJson(bad);
        ASSERT_FALSE(bytes.has_value());
        EXPECT_EQ(bytes.error().code, ManifestJsonError::Code::unwritableValue);
        EXPECT_FALSE(bytes.error().description().isEmpty());
    }
}

TEST(ManifestJson, ReadsWhatRfc8259AllowsAndNothingElse)
{
    const auto value = readJson(" {\"a\" : [1, -2.5e+3, true, false, null, \"\\/x\\u00e9\\ud83d\\ude00\"], \"b\":{}}\r\n");
    ASSERT_TRUE(value) << value.error().description();
    const JsonArray& a = *value->object()->find(u"a")->array();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].toInt64(), 1);
    EXPECT_EQ(a[1].toDouble(), -2500.0);
    EXPECT_EQ(a[2].toBool(), true);
    EXPECT_TRUE(a[4].isNull());
    EXPECT_EQ(*a[5].string(), u"/x\u00e9\U0001F600"_s);

    const char* invalid[] = {
        "",         "{",        "[1,]",         "{\"a\":1,}",    "01",        "1.",         ".5",
        "+1",       "1e",       "NaN",          "Infinity",      "tru",       "nul",        "[1] x",
        "{a:1}",    "'a'",      "\"a",          "\"\t\"",        "\"\\x\"",   "\"\\u12\"",  "\"\\ud83d\"",
        "\"\\ude00\"", "1e400", "\"\xC3\x28\"", "{\"a\" 1}",     "[1 2]",
    };
    for (const char* text : invalid) {
        const auto parsed = readJson(text);
        EXPECT_FALSE(parsed.has_value()) << "accepted: " << text;
        if (!parsed) {
            EXPECT_EQ(parsed.error().code, ManifestJsonError::Code::invalidJson);
        }
    }
}

TEST(ManifestJson, LimitsNesting)
{
    EXPECT_TRUE(readJson(QByteArray(100, '[') + QByteArray(100, ']'), 100));
    EXPECT_FALSE(readJson(QByteArray(101, '[') + QByteArray(101, ']'), 100));
    EXPECT_FALSE(readJson(QByteArray(100000, '[')));
}

TEST(ManifestJson, DuplicateKeysKeepTheLastValue)
{
    const auto value = readJson(R"({"a":1,"a":2})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->object()->size(), 1);
    EXPECT_EQ(value->object()->find(u"a")->toInt64(), 2);
}

TEST(ManifestJson, DatesAreWholeSecondsInUtc)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1700000000999, Qt::UTC);
    EXPECT_EQ(written(JsonCoder<QDateTime>::encode(date)), R"("2023-11-14T22:13:20Z")");
    EXPECT_EQ(written(JsonCoder<QDateTime>::encode(date.toOffsetFromUtc(3600))), R"("2023-11-14T22:13:20Z")");
    // Outside what the form can hold: the write fails instead of writing a wrong date.
    EXPECT_FALSE(writeJson(JsonCoder<QDateTime>::encode(QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC))));
    EXPECT_FALSE(writeJson(JsonCoder<QDateTime>::encode(QDateTime())));
}

TEST(ManifestJson, ReadsInternetDateTimesOnly)
{
    struct Case {
        QString text;
        std::optional<qint64> msecs;
    };
    const Case cases[] = {
        {u"2023-11-14T22:13:20Z"_s, 1700000000000},
        {u"2023-11-14t22:13:20z"_s, 1700000000000},
        {u"2023-11-14T23:13:20+01:00"_s, 1700000000000},
        {u"2023-11-14T21:43:20-00:30"_s, 1700000000000},
        {u"2023-11-14T22:13:20.25Z"_s, 1700000000250},
        {u"2024-02-29T00:00:00Z"_s, 1709164800000},
        {u"2023-02-29T00:00:00Z"_s, std::nullopt},
        {u"2023-11-14 22:13:20Z"_s, std::nullopt},
        {u"2023-11-14T22:13:20"_s, std::nullopt},
        {u"2023-11-14T22:13Z"_s, std::nullopt},
        {u"2023-11-14"_s, std::nullopt},
        {u"2023-13-01T00:00:00Z"_s, std::nullopt},
        {u"2023-11-14T24:00:00Z"_s, std::nullopt},
        {u"2023-11-14T22:13:20.Z"_s, std::nullopt},
        {u"2023-11-14T22:13:20+0100"_s, std::nullopt},
        {u"2023-11-14T22:13:20Z "_s, std::nullopt},
        {u"1700000000"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto date = dateFromInternetDateTime(c.text);
        ASSERT_EQ(date.has_value(), c.msecs.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(date->toMSecsSinceEpoch(), *c.msecs) << c.text;
        }
    }
}

TEST(ManifestJson, IdentifiersAreUpperCaseAndReadInEitherCase)
{
    const QUuid id = QUuid::fromString(u"6ba7b810-9dad-11d1-80b4-00c04fd430c8"_s);
    EXPECT_EQ(written(JsonCoder<QUuid>::encode(id)), R"("6BA7B810-9DAD-11D1-80B4-00C04FD430C8")");
    EXPECT_EQ(uuidFromCanonicalText(u"6ba7b810-9dad-11d1-80b4-00c04fd430c8"), id);
    EXPECT_EQ(uuidFromCanonicalText(u"6BA7B810-9dad-11D1-80b4-00C04FD430C8"), id);
    for (const QString& bad : {u"{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"_s, u"6ba7b8109dad11d180b400c04fd430c8"_s,
                              u"6ba7b810-9dad-11d1-80b4-00c04fd430cg"_s, u"6ba7b810-9dad-11d1-80b400c04fd430c8-"_s, u""_s})
        EXPECT_FALSE(uuidFromCanonicalText(bad)) << bad;
}

TEST(ManifestJson, GeometryIsWrittenAsArrays)
{
    JsonObject object;
    setRequired(object, u"point"_s, QPointF(1.5, -2));
    setRequired(object, u"size"_s, QSizeF(640, 480));
    setRequired(object, u"rect"_s, QRectF(10, 20.25, 30, 0.1));
    setOptional(object, u"absent"_s, std::optional<QRectF>());
    setOptional(object, u"present"_s, std::optional<bool>(false));
    EXPECT_EQ(written(object), R"({"point":[1.5,-2],"present":false,"rect":[[10,20.25],[30,0.1]],"size":[640,480]})");

    const auto back = readJson(written(object));
    ASSERT_TRUE(back);
    JsonFieldReader reader(*back);
    EXPECT_EQ(reader.required<QPointF>(u"point"), QPointF(1.5, -2));
    EXPECT_EQ(reader.required<QSizeF>(u"size"), QSizeF(640, 480));
    EXPECT_EQ(reader.required<QRectF>(u"rect"), QRectF(10, 20.25, 30, 0.1));
    EXPECT_EQ(reader.optional<QRectF>(u"absent"), std::nullopt);
    EXPECT_EQ(reader.optional<bool>(u"present"), false);
    EXPECT_TRUE(reader.ok());
}

TEST(ManifestJson, FieldReaderFailsOnMissingNullOrMistypedValues)
{
    struct Case {
        QByteArray json;
        bool ok;
        ManifestJsonError::Code code;
        QString path;  // named in the message
    };
    const Case cases[] = {
        {R"({"count":3,"name":"a","point":[1,2]})", true, {}, {}},
        {R"({"count":3,"name":"a","point":[1,2],"extra":{"x":[]}})", true, {}, {}},
        {R"({"count":3,"name":"a","point":[1,2],"opt":null})", true, {}, {}},
        {R"({"name":"a","point":[1,2]})", false, ManifestJsonError::Code::missingKey, u"count"_s},
        {R"({"count":null,"name":"a","point":[1,2]})", false, ManifestJsonError::Code::missingKey, u"count"_s},
        {R"({"count":3.5,"name":"a","point":[1,2]})", false, ManifestJsonError::Code::wrongType, u"count"_s},
        {R"({"count":"3","name":"a","point":[1,2]})", false, ManifestJsonError::Code::wrongType, u"count"_s},
        {R"({"count":3,"name":"a","point":[1]})", false, ManifestJsonError::Code::wrongType, u"point"_s},
        {R"({"count":3,"name":"a","point":[1,"2"]})", false, ManifestJsonError::Code::wrongType, u"point"_s},
        {R"({"count":3,"name":"a","point":[1,2],"opt":"yes"})", false, ManifestJsonError::Code::wrongType, u"opt"_s},
        {R"([1])", false, ManifestJsonError::Code::wrongType, {}},
    };
    for (const Case& c : cases) {
        const auto json = readJson(c.json);
        ASSERT_TRUE(json) << c.json.constData();
        JsonFieldReader reader(*json);
        reader.required<qint64>(u"count");
        reader.required<QString>(u"name");
        reader.required<QPointF>(u"point");
        reader.optional<bool>(u"opt");
        ASSERT_EQ(reader.ok(), c.ok) << c.json.constData();
        if (!c.ok) {
            EXPECT_EQ(reader.error()->code, c.code) << c.json.constData();
            EXPECT_TRUE(reader.error()->description().contains(c.path)) << reader.error()->description();
        }
    }
}

TEST(ManifestJson, NestedErrorsNameTheirPath)
{
    const auto json = readJson(R"({"sourceSignature":{"fileSize":1,"pathExtension":"png"}})");
    ASSERT_TRUE(json);
    JsonFieldReader reader(*json);
    reader.required<PersistedFileSignature>(u"sourceSignature");
    ASSERT_FALSE(reader.ok());
    EXPECT_TRUE(reader.error()->description().contains(u"sourceSignature.modifiedAtMilliseconds"_s))
        << reader.error()->description();
}

TEST(ManifestJson, ManifestGolden)
{
    PersistedAnnotationSession manifest;
    manifest.canvasEffects = PersistedCanvasEffects::fromEffects({});
    manifest.sourceFilePath = u"/home/ann/Pictures/Shot 1.png"_s;
    manifest.sourceFilePathHash = u"ab"_s;
    manifest.sourceSignature = {12345, 1700000000123, u"png"_s};
    manifest.originalFileName = u"original.bin"_s;
    manifest.embeddedAssetFileNames = {{u"6BA7B810-9DAD-11D1-80B4-00C04FD430C8"_s, u"6BA7B810-9DAD-11D1-80B4-00C04FD430C8.bin"_s}};
    manifest.createdAt = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    manifest.updatedAt = QDateTime::fromSecsSinceEpoch(1700000600, Qt::UTC);
    const auto bytes = encodeAnnotationSessionManifest(manifest);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes,
              R"({"annotations":[],"canvasEffects":{"aspectRatio":"Auto","aspectRatioOrientation":"horizontal",)"
              R"("autoBalance":false,"backgroundStyle":{"kind":"none"},"blurredBackgroundEffect":"soft","cornerRadius":0,)"
              R"("imageAlignment":"center","inset":0,"isBlurredBackgroundEnabled":false,"padding":0,"shadowIntensity":0},)"
              R"("createdAt":"2023-11-14T22:13:20Z","didCutoutAutoApplyCrop":false,)"
              R"("embeddedAssetFileNames":{"6BA7B810-9DAD-11D1-80B4-00C04FD430C8":"6BA7B810-9DAD-11D1-80B4-00C04FD430C8.bin"},)"
              R"("isCutoutApplied":false,"isSelectedCanvasPresetDirty":false,"originalFileName":"original.bin","schemaVersion":1,)"
              R"("sourceFilePath":"\/home\/ann\/Pictures\/Shot 1.png","sourceFilePathHash":"ab",)"
              R"("sourceSignature":{"fileSize":12345,"modifiedAtMilliseconds":1700000000123,"pathExtension":"png"},)"
              R"("updatedAt":"2023-11-14T22:23:20Z"})");

    const auto back = decodeAnnotationSessionManifest(*bytes);
    ASSERT_TRUE(back) << back.error().description();
    EXPECT_EQ(back->sourceFilePath, manifest.sourceFilePath);
    EXPECT_EQ(back->sourceSignature, manifest.sourceSignature);
    EXPECT_EQ(back->cutoutFileName, std::nullopt);
    EXPECT_EQ(back->embeddedAssetFileNames, manifest.embeddedAssetFileNames);
    EXPECT_EQ(back->createdAt, manifest.createdAt);
    EXPECT_EQ(back->updatedAt, manifest.updatedAt);
    EXPECT_EQ(back->canvasEffects, manifest.canvasEffects);
    EXPECT_TRUE(back->annotations.empty());
}

TEST(ManifestJson, ManifestWithABadDateOrMissingKeyDoesNotRead)
{
    const QByteArray good =
        R"({"annotations":[],"canvasEffects":{"aspectRatio":"Auto","aspectRatioOrientation":"horizontal",)"
        R"("autoBalance":false,"backgroundStyle":{"kind":"none"},"blurredBackgroundEffect":"soft","cornerRadius":0,)"
        R"("imageAlignment":"center","inset":0,"isBlurredBackgroundEnabled":false,"padding":0,"shadowIntensity":0},)"
        R"("didCutoutAutoApplyCrop":false,"isCutoutApplied":false,"isSelectedCanvasPresetDirty":false,)"
        R"("createdAt":"2023-11-14T22:13:20Z","embeddedAssetFileNames":{},"originalFileName":"original.bin",)"
        R"("schemaVersion":1,"sourceFilePath":"\/a.png","sourceFilePathHash":"ab",)"
        R"("sourceSignature":{"fileSize":1,"modifiedAtMilliseconds":2,"pathExtension":"png"},"updatedAt":"2023-11-14T22:13:20Z"})";
    ASSERT_TRUE(decodeAnnotationSessionManifest(good));
    for (const auto& [from, to] : {std::pair{"\"createdAt\":\"2023-11-14T22:13:20Z\"", "\"createdAt\":\"2023-11-14\""},
                                   std::pair{"\"embeddedAssetFileNames\":{},", ""},
                                   std::pair{"\"embeddedAssetFileNames\":{}", "\"embeddedAssetFileNames\":{\"a\":1}"},
                                   std::pair{"\"schemaVersion\":1", "\"schemaVersion\":null"},
                                   std::pair{"\"fileSize\":1", "\"fileSize\":\"1\""}}) {
        QByteArray bad = good;
        bad.replace(from, to);
        ASSERT_NE(bad, good);
        EXPECT_FALSE(decodeAnnotationSessionManifest(bad)) << bad.constData();
    }
}
