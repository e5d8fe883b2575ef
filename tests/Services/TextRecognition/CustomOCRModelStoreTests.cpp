#include "Platform/Core/UserDefaults.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QUuid kModel = QUuid::fromString(u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s);

CustomOCRModel model(const QUuid& id)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    return {id, u"Vision"_s, u"https://api.example.com/v1"_s, u"gpt-4o"_s, std::nullopt, true, at, at};
}

// A settings file and a keychain store in memory of the test's own.
struct Stores {
    TempHome home;
    TestLogger log;
    UserDefaults defaults{home.path() + u"/defaults.json"_s};
    MemoryKeychain items;
    OCRKeychainStore keychain{items, log};

    void storeKey(const QByteArray& key) { items.items.insert({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(kModel)}, key); }
};

TEST(OCRModelSelection, PersistedValues)
{
    const struct { QString text; OCRModelSelection selection; } cases[] = {
        {u"builtin"_s, OCRModelSelection::builtIn()},
        {u"custom:0F8FAD5B-D9CB-469F-A165-70867728950E"_s, OCRModelSelection::custom(kModel)},
        {u"custom:0f8fad5b-d9cb-469f-a165-70867728950e"_s, OCRModelSelection::custom(kModel)},
        {u"custom:nope"_s, OCRModelSelection::builtIn()},
        {u"Custom:0F8FAD5B-D9CB-469F-A165-70867728950E"_s, OCRModelSelection::builtIn()},
        {u""_s, OCRModelSelection::builtIn()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OCRModelSelection::fromPersistedValue(c.text), c.selection) << c.text;
    EXPECT_EQ(OCRModelSelection::custom(kModel).persistedValue(), u"custom:0F8FAD5B-D9CB-469F-A165-70867728950E"_s);
    EXPECT_EQ(OCRModelSelection::builtIn().persistedValue(), u"builtin"_s);
}

TEST(CustomOCRModel, JSONBothWays)
{
    const QList<CustomOCRModel> models{model(kModel)};
    const QByteArray json = CustomOCRModel::encodeList(models);
    EXPECT_EQ(QString::fromUtf8(json), QString::fromUtf8(R"([{"baseURL":"https:\/\/api.example.com\/v1","createdAt":721692800.123,"hasAPIKey":true,)"
                               R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","modelIdentifier":"gpt-4o","name":"Vision","updatedAt":721692800.123}])"));
    EXPECT_EQ(CustomOCRModel::decodeList(json, {}), models);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto minimal = CustomOCRModel::decodeList(R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"a","baseURL":"b","modelIdentifier":"c"}])", now);
    ASSERT_TRUE(minimal);
    EXPECT_FALSE((*minimal)[0].hasAPIKey);
    EXPECT_EQ((*minimal)[0].createdAt, now);
    for (const QByteArray& bad : {QByteArray("{}"), QByteArray("[1]"), QByteArray(""), QByteArray(R"([{"id":"x","name":"a","baseURL":"b","modelIdentifier":"c"}])")})
        EXPECT_FALSE(CustomOCRModel::decodeList(bad, now)) << bad.constData();
}

// The list is written by hand for speed: byte for byte what QJsonDocument writes, "/" escaped.
TEST(CustomOCRModel, JSONMatchesTheJSONDocumentsBytes)
{
    const QString texts[] = {
        u""_s, u"plain"_s, u"quote \" backslash \\ slash /"_s, u"\b\f\n\r\t\x01\x1f\x7f"_s, u"caf\u00e9 \u20ac \u4e2d"_s,
        QString::fromUcs4(U"\U0001F600 emoji"), QString(QChar(0xD800)) + u"lone high"_s, u"lone low"_s + QChar(0xDC00),
        QString(QChar(0xDBFF)) + QChar(0xDFFF), u"https://api.example.com/v1?x=1&y=</script>"_s,
    };
    const qint64 moments[] = {978'307'200'000, 1'700'000'000'123, 1'700'000'000'000, 0, -1'000'000'000'001, 4'102'444'800'500};
    QList<CustomOCRModel> models;
    int i = 0;
    for (const QString& text : texts) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(moments[i % 6], Qt::UTC);
        const QDateTime later = QDateTime::fromMSecsSinceEpoch(moments[(i + 1) % 6], Qt::UTC);
        models.append({QUuid::createUuid(), text, text + u"/b"_s, text, i % 2 ? std::optional(text) : std::nullopt, i % 3 == 0, at, later});
        ++i;
    }
    const auto seconds = [](const QDateTime& date) {
        return double(date.toMSecsSinceEpoch() - qint64(978307200) * 1000) / 1000.0;
    };
    QJsonArray array;
    for (const CustomOCRModel& m : models) {
        QJsonObject object{{u"id"_s, m.id.toString(QUuid::WithoutBraces).toUpper()}, {u"name"_s, m.name},
                           {u"baseURL"_s, m.baseURL}, {u"modelIdentifier"_s, m.modelIdentifier}, {u"hasAPIKey"_s, m.hasAPIKey},
                           {u"createdAt"_s, seconds(m.createdAt)}, {u"updatedAt"_s, seconds(m.updatedAt)}};
        if (m.prompt)
            object.insert(u"prompt"_s, *m.prompt);
        array.append(object);
    }
    const QByteArray expected = QJsonDocument(array).toJson(QJsonDocument::Compact).replace("/", "\\/");
    EXPECT_EQ(CustomOCRModel::encodeList(models), expected);
    EXPECT_EQ(CustomOCRModel::encodeList({}), QByteArray("[]"));
}

TEST(CustomOCRModelStore, RemoveDeletesTheKeyAndTheSelection)
{
    Stores stores;
    auto& [home, log, defaults, items, keychain] = stores;
    stores.storeKey("sk-1");
    defaults.set(u"ocr.customModels"_s, CustomOCRModel::encodeList({model(kModel)}));
    defaults.set(u"ocr.selectedModel"_s, OCRModelSelection::custom(kModel).persistedValue());

    CustomOCRModelStore store(defaults, keychain, log);
    ASSERT_EQ(store.models().size(), 1);
    EXPECT_TRUE(store.model(kModel));
    QSignalSpy changed(&store, &CustomOCRModelStore::modelsChanged);
    store.remove(QUuid::createUuid());
    EXPECT_EQ(changed.count(), 0);
    store.remove(kModel);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(store.models().isEmpty());
    EXPECT_TRUE(items.items.isEmpty());
    EXPECT_EQ(defaults.string(u"ocr.selectedModel"_s), u"builtin"_s);
    EXPECT_EQ(log.lines().filter(u"Active custom OCR model removed; selection reset to built-in"_s).size(), 1);
    EXPECT_TRUE(CustomOCRModelStore::storedModels(defaults).isEmpty());

    defaults.set(u"ocr.customModels"_s, QByteArray("broken"));
    store.reloadFromDefaults();
    EXPECT_TRUE(store.models().isEmpty());
    EXPECT_EQ(changed.count(), 2);
}

// An unreadable list is not thrown away: its bytes are kept aside, so the models (and their
// keychain items) can be recovered, and the store starts empty.
TEST(CustomOCRModelStore, AnUnreadableListIsKeptAside)
{
    const QByteArray lacksModelIdentifier = R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"a","baseURL":"b"}])";
    for (const QByteArray& stored : {lacksModelIdentifier, QByteArray("broken")}) {
        Stores stores;
        auto& [home, log, defaults, items, keychain] = stores;
        stores.storeKey("sk-1");
        defaults.set(u"ocr.customModels"_s, stored);

        CustomOCRModelStore store(defaults, keychain, log);
        EXPECT_TRUE(store.models().isEmpty());
        EXPECT_FALSE(defaults.hasStoredValue(u"ocr.customModels"_s));
        EXPECT_EQ(defaults.data(u"ocr.customModels.unreadable"_s), stored);
        EXPECT_EQ(items.items.size(), 1);
        EXPECT_EQ(log.lines().filter(u"Stored custom OCR models are unreadable; kept aside and starting empty"_s).size(), 1);

        // The next change writes a fresh list and leaves the kept bytes alone.
        store.add(model(QUuid::createUuid()));
        EXPECT_EQ(CustomOCRModelStore::storedModels(defaults).size(), 1);
        EXPECT_EQ(defaults.data(u"ocr.customModels.unreadable"_s), stored);
    }
}

TEST(CustomOCRModelStore, AddUpdateAndKeys)
{
    Stores stores;
    auto& [home, log, defaults, items, keychain] = stores;
    CustomOCRModelStore store(defaults, keychain, log);
    const CustomOCRModel a = model(kModel);

    store.add(a);
    store.add(a);
    EXPECT_EQ(CustomOCRModelStore::storedModels(defaults), (QList<CustomOCRModel>{a, a}));

    CustomOCRModel unknown = model(QUuid::createUuid());
    store.update(unknown);
    EXPECT_EQ(store.models(), (QList<CustomOCRModel>{a, a}));

    const auto setKey = [&](std::optional<QString> key) {
        std::optional<std::expected<void, OCRKeychainError>> answer;
        store.setAPIKey(key, kModel, [&](std::expected<void, OCRKeychainError> r) { answer = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
        return answer.value_or(std::unexpected(OCRKeychainError{}));
    };
    const QString account = OCRKeychainStore::account(kModel);
    const struct { std::optional<QString> key; bool hasKey; std::optional<QByteArray> stored; } cases[] = {
        {u" "_s, true, QByteArray(" ")},
        {u""_s, false, std::nullopt},
        {u"sk-2"_s, true, QByteArray("sk-2")},
        {std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(setKey(c.key));
        EXPECT_EQ(store.model(kModel)->hasAPIKey, c.hasKey);
        const auto item = items.items.constFind({u"com.vuro.dadevoviza.ocr"_s, account});
        EXPECT_EQ(item == items.items.constEnd() ? std::nullopt : std::optional(*item), c.stored);
        EXPECT_GT(store.model(kModel)->updatedAt, a.updatedAt);
    }
    items.unavailable = true;
    const CustomOCRModel before = *store.model(kModel);
    EXPECT_FALSE(setKey(u"sk-3"_s));
    EXPECT_EQ(*store.model(kModel), before);

    // Two entries of one id go together; a lower-case selection is not the stored form and stays.
    items.unavailable = false;
    defaults.set(u"ocr.selectedModel"_s, u"custom:0f8fad5b-d9cb-469f-a165-70867728950e"_s);
    store.remove(kModel);
    EXPECT_TRUE(store.models().isEmpty());
    EXPECT_EQ(defaults.string(u"ocr.selectedModel"_s), u"custom:0f8fad5b-d9cb-469f-a165-70867728950e"_s);
    EXPECT_TRUE(log.lines().filter(u"selection reset to built-in"_s).isEmpty());
}

}  // namespace
