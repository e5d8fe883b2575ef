#include "Features/Preferences/Models/PreferencesOCRModelListViewModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Services/Network/NetworkURLSession.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

const QString kSelected = u"ocr.selectedModel"_s;

CustomOCRModel model(const QString& name)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
    return {QUuid::createUuid(), name, u"https://ocr.example.test/v1"_s, u"vision-1"_s, std::nullopt, true, when, when};
}

// Answers each test when the test says so.
struct HeldTester : OCRConnectionTesting {
    QList<std::pair<CustomOCRModel, std::function<void(std::optional<Outcome>)>>> calls;
    void testConnection(const CustomOCRModel& m, std::function<void(std::optional<Outcome>)> done) override
    {
        calls.append({m, std::move(done)});
    }
};

// The list over a real settings file, the real model store and its keychain store.
struct List {
    TempHome home;
    std::optional<UserDefaults> defaults;
    TestLogger log;
    MemoryKeychain keychain;
    OCRKeychainStore keys{keychain, log};
    std::optional<CustomOCRModelStore> store;
    HeldTester tester;
    std::optional<PreferencesOCRModelListViewModel> list;

    explicit List(const QList<CustomOCRModel>& models = {}, std::optional<QString> selected = std::nullopt)
    {
        {
            UserDefaults seed(home.paths().userDefaultsFile());
            if (!models.isEmpty())
                seed.set(u"ocr.customModels"_s, CustomOCRModel::encodeList(models));
            if (selected)
                seed.set(kSelected, *selected);
        }
        defaults.emplace(home.paths().userDefaultsFile());
        store.emplace(*defaults, keys, log);
        list.emplace(*defaults, *store, tester);
    }
    std::optional<QString> storedSelection() const { return UserDefaults(home.paths().userDefaultsFile()).string(kSelected); }
};

} // namespace

TEST(PreferencesOCRModelListViewModel, StartsOnTheStoredSelection)
{
    const CustomOCRModel held = model(u"Held"_s);
    const QUuid missing = QUuid::createUuid();
    const struct { const char* name; std::optional<QString> stored; OCRModelSelection selection; std::optional<QString> after; } cases[] = {
        {"nothing stored", std::nullopt, OCRModelSelection::builtIn(), std::nullopt},
        {"builtin", u"builtin"_s, OCRModelSelection::builtIn(), u"builtin"_s},
        {"a malformed id", u"custom:not-a-uuid"_s, OCRModelSelection::builtIn(), u"builtin"_s},
        {"another text", u"Builtin"_s, OCRModelSelection::builtIn(), u"builtin"_s},
        {"a held model", OCRModelSelection::custom(held.id).persistedValue(), OCRModelSelection::custom(held.id),
         OCRModelSelection::custom(held.id).persistedValue()},
        {"a model the store lacks", u"custom:"_s + missing.toString(QUuid::WithoutBraces), OCRModelSelection::custom(missing),
         u"custom:"_s + missing.toString(QUuid::WithoutBraces)},
    };
    for (const auto& c : cases) {
        List l({held}, c.stored);
        EXPECT_EQ(l.list->selection(), c.selection) << c.name;
        EXPECT_EQ(l.storedSelection(), c.after) << c.name;
        EXPECT_FALSE(l.list->sheetRequest() || l.list->removeCustomCandidate() || l.list->connectionTestResult()
                     || l.list->testingConnectionModelID())
            << c.name;
    }
}

TEST(PreferencesOCRModelListViewModel, SelectsOnlyWhatTheStoreHolds)
{
    const CustomOCRModel held = model(u"Held"_s);
    const QUuid missing = QUuid::createUuid();
    List l({held}, u"custom:"_s + missing.toString(QUuid::WithoutBraces));
    EXPECT_FALSE(l.list->isSelectable(l.list->selection()));
    EXPECT_TRUE(l.list->isSelectable(OCRModelSelection::builtIn()));

    // The stored missing model cannot be chosen again.
    l.list->select(OCRModelSelection::custom(missing));
    EXPECT_EQ(l.storedSelection(), u"custom:"_s + missing.toString(QUuid::WithoutBraces));

    l.list->select(OCRModelSelection::custom(held.id));
    EXPECT_EQ(l.list->selection(), OCRModelSelection::custom(held.id));
    EXPECT_EQ(l.storedSelection(), u"custom:"_s + held.id.toString(QUuid::WithoutBraces).toUpper());
    l.list->select(OCRModelSelection::builtIn());
    EXPECT_EQ(l.storedSelection(), u"builtin"_s);

    // Writing the selection directly shows it without storing it.
    l.list->setSelection(OCRModelSelection::custom(held.id));
    EXPECT_EQ(l.storedSelection(), u"builtin"_s);
    l.list->refreshSelection();
    EXPECT_EQ(l.list->selection(), OCRModelSelection::builtIn());
}

TEST(PreferencesOCRModelListViewModel, RemovingTheSelectedModelFallsBackToTheBuiltInEngine)
{
    const CustomOCRModel first = model(u"First"_s);
    const CustomOCRModel second = model(u"Second"_s);
    List l({first, second});
    l.keychain.items.insert({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(first.id)}, "sk-first");
    l.list->select(OCRModelSelection::custom(first.id));
    QSignalSpy models(&*l.list, &PreferencesOCRModelListViewModel::modelsChanged);

    l.list->removeCustom(first);
    EXPECT_EQ(models.count(), 1);
    EXPECT_EQ(l.list->selection(), OCRModelSelection::builtIn());
    EXPECT_EQ(l.storedSelection(), u"builtin"_s);
    EXPECT_EQ(l.store->models(), QList<CustomOCRModel>{second});
    EXPECT_TRUE(l.keychain.items.isEmpty());

    // Removing another model keeps the selection.
    l.list->select(OCRModelSelection::custom(second.id));
    l.store->remove(QUuid::createUuid());
    EXPECT_EQ(l.list->selection(), OCRModelSelection::custom(second.id));
}

TEST(PreferencesOCRModelListViewModel, TheSelectionFollowsTheStoresChanges)
{
    const CustomOCRModel held = model(u"Held"_s);
    List l({held});
    l.list->select(OCRModelSelection::custom(held.id));
    // The list is replaced from the settings (a configuration import) and the selection rewritten.
    l.defaults->set(u"ocr.customModels"_s, CustomOCRModel::encodeList({}));
    l.defaults->set(kSelected, u"custom:bad"_s);
    QSignalSpy selection(&*l.list, &PreferencesOCRModelListViewModel::selectionChanged);
    l.store->reloadFromDefaults();
    EXPECT_EQ(l.list->selection(), OCRModelSelection::builtIn());
    EXPECT_EQ(l.storedSelection(), u"builtin"_s);
    EXPECT_EQ(selection.count(), 1);
}

TEST(PreferencesOCRModelListViewModel, OneConnectionTestAtATimeAndItsResults)
{
    const CustomOCRModel a = model(u"A"_s);
    const CustomOCRModel b = model(u"B"_s);
    List l({a, b});
    const struct { OCRConnectionTesting::Outcome outcome; QString title; QString message; } cases[] = {
        {0.2349, u"Connection Successful"_s, u"Connected (234 ms)"_s},
        {1.0, u"Connection Successful"_s, u"Connected (1000 ms)"_s},
        {0.0009, u"Connection Successful"_s, u"Connected (0 ms)"_s},
        {std::unexpected(u"Could not connect to the server."_s), u"Connection Failed"_s, u"Could not connect to the server."_s},
    };
    std::optional<QUuid> previous;
    for (const auto& c : cases) {
        l.tester.calls.clear();
        l.list->testConnection(a);
        EXPECT_EQ(l.list->testingConnectionModelID(), a.id);
        // A second test, even of another model, waits for nothing and starts nothing.
        l.list->testConnection(b);
        ASSERT_EQ(l.tester.calls.size(), 1);
        EXPECT_EQ(l.tester.calls[0].first, a);

        l.tester.calls[0].second(c.outcome);
        EXPECT_FALSE(l.list->testingConnectionModelID());
        ASSERT_TRUE(l.list->connectionTestResult());
        EXPECT_EQ(l.list->connectionTestResult()->title, c.title);
        EXPECT_EQ(l.list->connectionTestResult()->message, c.message);
        EXPECT_NE(l.list->connectionTestResult()->id, previous.value_or(QUuid()));
        previous = l.list->connectionTestResult()->id;
    }
}

TEST(PreferencesOCRModelListViewModel, AnAnswerAfterTheListIsGoneIsDropped)
{
    const CustomOCRModel a = model(u"A"_s);
    List l({a});
    l.list->testConnection(a);
    ASSERT_EQ(l.tester.calls.size(), 1);
    l.list.reset();
    l.tester.calls[0].second(OCRConnectionTesting::Outcome(0.5));
}

// The program's tester sends the probe to the model's endpoint with its stored key and shows the
// latency, or the remote error's text.
TEST(PreferencesOCRModelListViewModel, TheProgramsTesterProbesTheEndpoint)
{
    const struct { int status; QByteArray reply; std::optional<QString> message; } cases[] = {
        {200, R"({"choices":[{"message":{"content":"ok"}}]})", std::nullopt},
        {401, "", u"The custom OCR endpoint rejected the request — check the API key"_s},
        {500, "Down\n", u"The custom OCR endpoint returned an error (HTTP 500): Down"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackHttpServer server;
        server.status = c.status;
        server.reply = c.reply;
        CustomOCRModel a = model(u"A"_s);
        a.baseURL = server.url(u"/v1"_s).toString();
        TempHome home;
        UserDefaults defaults(home.paths().userDefaultsFile());
        TestLogger log;
        MemoryKeychain keychain;
        keychain.items.insert({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(a.id)}, "sk-a");
        OCRKeychainStore keys(keychain, log);
        CustomOCRModelStore store(defaults, keys, log);
        QNetworkAccessManager manager;
        NetworkURLSession session(manager);
        RemoteOCRConnectionTester tester(keys, session);
        PreferencesOCRModelListViewModel list(defaults, store, tester);

        list.testConnection(a);
        EXPECT_EQ(list.testingConnectionModelID(), a.id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.connectionTestResult().has_value(); }, 20000));
        EXPECT_FALSE(list.testingConnectionModelID());
        ASSERT_EQ(server.received.size(), 1u);
        EXPECT_EQ(server.received[0].path, "/v1/chat/completions");
        EXPECT_EQ(server.received[0].header("Authorization"), "Bearer sk-a");
        if (c.message) {
            EXPECT_EQ(list.connectionTestResult()->title, L10n::PreferencesCapture::ocrModelTestFailedTitle());
            EXPECT_EQ(list.connectionTestResult()->message, *c.message);
        } else {
            EXPECT_EQ(list.connectionTestResult()->title, L10n::PreferencesCapture::ocrModelTestSuccessTitle());
        }
        // Neither the key nor the body reaches the log.
        for (const QString& line : log.lines())
            EXPECT_FALSE(line.contains(u"sk-a"_s) || line.contains(u"base64"_s)) << line.toStdString();
    }
}
