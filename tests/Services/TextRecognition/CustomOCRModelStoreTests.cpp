#include "Platform/UserDefaults.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QUuid kModel = QUuid::fromString(u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s);

CustomOCRModel model(const QUuid& id)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    return {id, u"Vision"_s, u"https://api.example.com/v1"_s, u"gpt-4o"_s, std::nullopt, true, at, at};
}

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

TEST(CustomOCRModelStore, RemoveDeletesTheKeyAndTheSelection)
{
    TempHome home;
    TestLogger log;
    UserDefaults defaults(home.path() + u"/defaults.json"_s);
    MemoryKeychain items;
    OCRKeychainStore keychain(items, log);
    items.items.insert({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(kModel)}, "sk-1");
    defaults.set(u"ocr.customModels"_s, CustomOCRModel::encodeList({model(kModel)}));
    defaults.set(u"ocr.selectedModel"_s, OCRModelSelection::custom(kModel).persistedValue());

    CustomOCRModelStore store(defaults, keychain);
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
    EXPECT_TRUE(CustomOCRModelStore::storedModels(defaults).isEmpty());

    defaults.set(u"ocr.customModels"_s, QByteArray("broken"));
    store.reloadFromDefaults();
    EXPECT_TRUE(store.models().isEmpty());
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace
