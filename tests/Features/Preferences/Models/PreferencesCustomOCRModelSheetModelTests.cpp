// The custom model sheet's state over real parts: the model store on a real settings file, the
// keychain store over a keychain in memory, the program's network session and a loopback server.

#include "Features/Preferences/Models/PreferencesCustomOCRModelSheetModel.h"

#include "support/CustomOCRModelParts.h"
#include "support/LoopbackHttpServer.h"
#include "support/MemoryKeychain.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using Sheet = PreferencesCustomOCRModelSheetModel;

namespace {

const QString kService = u"com.vuro.dadevoviza.ocr"_s;
const QString kInsecure = u"The API key is sent only over https, or over plain http to this computer"_s;
const QByteArray kOK = R"({"choices":[{"message":{"content":"ok"}}]})";

// A keychain that answers on a later turn of the event loop, as the Secret Service does.
class LaterKeychain final : public Keychain {
public:
    MemoryKeychain memory;
    void read(const QString& service, const QString& account, std::function<void(DataResult)> done) override
    {
        QTimer::singleShot(0, [this, service, account, done = std::move(done)] { memory.read(service, account, done); });
    }
    void write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done) override
    {
        QTimer::singleShot(0, [=, this] { memory.write(service, account, secret, done); });
    }
    void remove(const QString& service, const QString& account, std::function<void(VoidResult)> done) override
    {
        QTimer::singleShot(0, [=, this] { memory.remove(service, account, done); });
    }
};

struct Fixture : CustomOCRModelParts<LaterKeychain> {
    std::unique_ptr<Sheet> sheet(std::optional<CustomOCRModel> editing = std::nullopt)
    {
        return std::make_unique<Sheet>(store, keys, session, std::move(editing));
    }
    std::optional<QByteArray> storedKey(const QUuid& id) const
    {
        const auto it = keychain.memory.items.constFind({kService, OCRKeychainStore::account(id)});
        return it == keychain.memory.items.constEnd() ? std::nullopt : std::optional(*it);
    }
    void putKey(const QUuid& id, const QByteArray& key) { keychain.memory.items.insert({kService, OCRKeychainStore::account(id)}, key); }
    // A stored model, with a key when `key` is given.
    CustomOCRModel stored(const QString& baseURL, std::optional<QByteArray> key = std::nullopt)
    {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
        const CustomOCRModel m{QUuid::createUuid(), u"Stored"_s, baseURL, u"vision-1"_s, u"Read it"_s, key.has_value(), at, at};
        store.add(m);
        if (key)
            putKey(m.id, *key);
        return m;
    }
    // Saves and waits for the flow's end: none, or the error line.
    std::optional<QString> save(Sheet& s)
    {
        QSignalSpy dismissed(&s, &Sheet::dismissRequested);
        s.save();
        EXPECT_TRUE(s.isSaving() || s.saveError());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.isSaving(); }, 10000));
        EXPECT_EQ(dismissed.count(), s.saveError() ? 0 : 1);
        return s.saveError();
    }
    void test(Sheet& s)
    {
        s.testConnection();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.isTesting(); }, 20000));
    }
    void expectNoKeyLogged(const QString& key)
    {
        for (const QString& line : log.lines())
            EXPECT_FALSE(line.contains(key)) << line.toStdString();
    }
};

void fill(Sheet& s, const QString& name, const QString& baseURL, const QString& identifier, const QString& key = {},
          const QString& prompt = {})
{
    s.setName(name);
    s.setBaseURL(baseURL);
    s.setModelIdentifier(identifier);
    s.setAPIKey(key);
    s.setPrompt(prompt);
}

} // namespace

TEST(PreferencesCustomOCRModelSheetModel, InputIsValidWithANameAnIdentifierAndAWebBaseURL)
{
    const struct { QString name, baseURL, identifier; bool valid; } cases[] = {
        {u"Local"_s, u"http://localhost:11434/v1"_s, u"llava"_s, true},
        {u"Local"_s, u"HTTPS://api.example.com"_s, u"m"_s, true},
        {u"Local"_s, u"  https://api.example.com/v1 \n"_s, u"m"_s, true},
        {u"Local"_s, u"api.example.com/v1"_s, u"m"_s, false},
        {u"Local"_s, u"ftp://api.example.com/v1"_s, u"m"_s, false},
        {u"Local"_s, u"https://"_s, u"m"_s, false},
        {u"Local"_s, u""_s, u"m"_s, false},
        {u"  "_s, u"https://api.example.com"_s, u"m"_s, false},
        {u"Local"_s, u"https://api.example.com"_s, u" \t"_s, false},
    };
    Fixture f;
    for (const auto& c : cases) {
        auto s = f.sheet();
        fill(*s, c.name, c.baseURL, c.identifier);
        EXPECT_EQ(s->isInputValid(), c.valid) << c.baseURL.toStdString();
        EXPECT_EQ(s->canSave(), c.valid);
        EXPECT_EQ(s->canTest(), c.valid);
        // Pressing Save (or Return) anyway stores nothing.
        if (!c.valid)
            s->save();
    }
    EXPECT_TRUE(f.store.models().isEmpty());
}

TEST(PreferencesCustomOCRModelSheetModel, AddingStoresTheTrimmedDraftAndItsKey)
{
    Fixture f;
    auto s = f.sheet();
    EXPECT_FALSE(s->showsKeepHint());
    fill(*s, u" Local  "_s, u" https://ocr.example.test/v1/ "_s, u" llava "_s, u"  sk-typed \n"_s, u" \n "_s);
    EXPECT_EQ(f.save(*s), std::nullopt);
    ASSERT_EQ(f.store.models().size(), 1);
    const CustomOCRModel saved = f.store.models().first();
    EXPECT_EQ(saved.name, u"Local"_s);
    EXPECT_EQ(saved.baseURL, u"https://ocr.example.test/v1/"_s);
    EXPECT_EQ(saved.modelIdentifier, u"llava"_s);
    EXPECT_EQ(saved.prompt, std::nullopt);
    EXPECT_TRUE(saved.hasAPIKey);
    EXPECT_EQ(f.storedKey(saved.id), QByteArray("sk-typed"));
    f.expectNoKeyLogged(u"sk-typed"_s);
}

// The key store's answer comes later; the save finishes without the sheet: a refused key takes
// the new model away again, an accepted one marks it.
TEST(PreferencesCustomOCRModelSheetModel, SaveFinishesOnceTheSheetIsGone)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        Fixture f;
        f.keychain.memory.unavailable = refused;
        auto s = f.sheet();
        fill(*s, u"Local"_s, u"http://127.0.0.1:9/v1"_s, u"llava"_s, u"sk-late"_s);
        s->save();
        ASSERT_EQ(f.store.models().size(), 1);
        s.reset();
        if (refused)
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.store.models().isEmpty(); }, 10000));
        else
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.store.models().value(0).hasAPIKey; }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.store.findChildren<QObject*>().isEmpty(); }, 10000)) << "the flow ends";
    }

    // With the sheet open, the refusal is its error line and it stays open.
    Fixture f;
    f.keychain.memory.unavailable = true;
    auto s = f.sheet();
    fill(*s, u"Local"_s, u"http://127.0.0.1:9/v1"_s, u"llava"_s, u"sk-late"_s);
    EXPECT_EQ(f.save(*s), u"Failed to save the API key to the keyring (error -25291)"_s);
    EXPECT_TRUE(f.store.models().isEmpty());
    EXPECT_TRUE(f.keychain.memory.items.isEmpty());
}

// A new model is made when it is saved, however long its sheet was open.
TEST(PreferencesCustomOCRModelSheetModel, ANewModelIsCreatedWhenItIsSaved)
{
    Fixture f;
    auto s = f.sheet();
    fill(*s, u"Local"_s, u"http://127.0.0.1:9/v1"_s, u"llava"_s, u""_s);
    const QDateTime opened = QDateTime::currentDateTimeUtc();
    QTest::qWait(5);
    const QDateTime beforeSave = QDateTime::currentDateTimeUtc();
    ASSERT_GT(beforeSave, opened);
    const CustomOCRModel draft = s->draftModel();
    EXPECT_GE(draft.createdAt, beforeSave);
    EXPECT_EQ(draft.createdAt, draft.updatedAt);
}

TEST(PreferencesCustomOCRModelSheetModel, EditingKeepsTheKeyUnlessTheOriginChanges)
{
    const struct { QString from, to; bool keeps; } cases[] = {
        {u"https://ocr.example.test/v1"_s, u"https://ocr.example.test/v2/"_s, true},
        {u"https://ocr.example.test/v1"_s, u"HTTPS://OCR.example.test:443/v1"_s, true},
        {u"https://ocr.example.test/v1"_s, u"http://127.0.0.1/v1"_s, false},
        {u"https://ocr.example.test/v1"_s, u"https://other.example.test/v1"_s, false},
        {u"https://ocr.example.test/v1"_s, u"https://ocr.example.test:8443/v1"_s, false},
        {u"http://localhost:11434/v1"_s, u"http://localhost:11435/v1"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        Fixture f;
        const CustomOCRModel m = f.stored(c.from, "sk-stored");
        auto s = f.sheet(m);
        EXPECT_EQ(s->apiKey(), u""_s) << "the stored key is never read into the field";
        EXPECT_TRUE(s->showsKeepHint());
        s->setBaseURL(c.to);
        EXPECT_EQ(s->showsKeepHint(), c.keeps);
        EXPECT_EQ(f.save(*s), std::nullopt);
        const CustomOCRModel saved = f.store.model(m.id).value();
        EXPECT_EQ(saved.baseURL, c.to.trimmed());
        EXPECT_EQ(saved.hasAPIKey, c.keeps);
        EXPECT_EQ(f.storedKey(m.id), c.keeps ? std::optional(QByteArray("sk-stored")) : std::nullopt);
        EXPECT_EQ(saved.createdAt, m.createdAt);
    }

    // The key belongs with the stored model's origin: moved there by an import while the sheet was
    // open, saving the sheet's older URL leaves the key behind.
    {
        Fixture f;
        const CustomOCRModel opened = f.stored(u"https://ocr.example.test/v1"_s, "sk-moved");
        auto s = f.sheet(opened);
        CustomOCRModel moved = opened;
        moved.baseURL = u"https://elsewhere.example.test/v1"_s;
        f.store.update(moved);
        EXPECT_FALSE(s->showsKeepHint());
        EXPECT_EQ(f.save(*s), std::nullopt);
        EXPECT_EQ(f.store.model(opened.id)->baseURL, opened.baseURL);
        EXPECT_FALSE(f.store.model(opened.id)->hasAPIKey);
        EXPECT_FALSE(f.storedKey(opened.id));
    }

    // A new key replaces the old one; no hint for a model without a key.
    Fixture f;
    const CustomOCRModel bare = f.stored(u"https://ocr.example.test/v1"_s);
    auto s = f.sheet(bare);
    EXPECT_FALSE(s->showsKeepHint());
    s->setAPIKey(u" sk-new "_s);
    EXPECT_EQ(f.save(*s), std::nullopt);
    EXPECT_EQ(f.storedKey(bare.id), QByteArray("sk-new"));
    EXPECT_TRUE(f.store.model(bare.id)->hasAPIKey);
}

TEST(PreferencesCustomOCRModelSheetModel, SavingAnEditOfARemovedModelChangesNothing)
{
    Fixture f;
    const CustomOCRModel m = f.stored(u"https://ocr.example.test/v1"_s);
    auto s = f.sheet(m);
    f.store.remove(m.id);
    s->setName(u"Renamed"_s);
    s->setAPIKey(u"sk-x"_s);
    EXPECT_EQ(f.save(*s), std::nullopt);
    EXPECT_TRUE(f.store.models().isEmpty());
    EXPECT_FALSE(f.storedKey(m.id));
}

// What the endpoint sees of a test: the draft's endpoint, and the key only when one was chosen
// and may go there.
TEST(PreferencesCustomOCRModelSheetModel, TestSendsTheChosenKeyToTheDraftsEndpoint)
{
    Fixture f;
    LoopbackHttpServer server, other;
    server.reply = other.reply = kOK;
    const QString base = server.url(u"/v1"_s).toString();
    const CustomOCRModel keyed = f.stored(base, "sk-stored");
    const struct {
        const char* what;
        std::optional<CustomOCRModel> editing;
        QString baseURL;
        QString key;
        LoopbackHttpServer* sees;
        std::optional<QByteArray> authorization;
    } cases[] = {
        {"new, no key", std::nullopt, base, u""_s, &server, std::nullopt},
        {"new, typed key", std::nullopt, base, u"  sk-typed "_s, &server, "Bearer sk-typed"},
        {"edit, stored key", keyed, base + u"/"_s, u""_s, &server, "Bearer sk-stored"},
        {"edit, typed key wins", keyed, base, u"sk-typed"_s, &server, "Bearer sk-typed"},
        {"edit, another port", keyed, other.url(u"/v1"_s).toString(), u""_s, &other, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.received.clear();
        other.received.clear();
        auto s = f.sheet(c.editing);
        fill(*s, u"Local"_s, c.baseURL, u"llava"_s, c.key);
        f.test(*s);
        ASSERT_EQ(c.sees->received.size(), 1u);
        EXPECT_EQ((c.sees == &server ? other : server).received.size(), 0u);
        EXPECT_EQ(c.sees->received[0].path, "/v1/chat/completions");
        EXPECT_EQ(c.sees->received[0].header("Authorization"), c.authorization);
        EXPECT_EQ(s->testSucceeded(), true);
        EXPECT_TRUE(s->testMessage().value_or(QString()).startsWith(u"Connected ("_s)) << s->testMessage().value_or(QString());
    }
    // A test writes nothing.
    EXPECT_EQ(f.store.models(), QList<CustomOCRModel>{keyed});
    EXPECT_EQ(f.keychain.memory.items.size(), 1);
    f.expectNoKeyLogged(u"sk-"_s);

    // A failure is the provider's text; editing a field afterwards leaves it shown.
    server.status = 500;
    server.reply = "<b>Down</b>";
    auto s = f.sheet();
    fill(*s, u"Local"_s, base, u"llava"_s);
    f.test(*s);
    EXPECT_EQ(s->testSucceeded(), false);
    EXPECT_EQ(s->testMessage(), u"The custom OCR endpoint returned an error (HTTP 500): <b>Down</b>"_s);
    s->setName(u"Changed"_s);
    EXPECT_TRUE(s->testMessage());
}

// A key never goes over plain http to another computer: while one is typed, or a stored one
// would be kept, Save and Test refuse with a line; without a key such an endpoint is saved.
TEST(PreferencesCustomOCRModelSheetModel, AKeyForPlainHttpElsewhereIsRefused)
{
    Fixture f;
    const CustomOCRModel keyedRemote = f.stored(u"http://ocr.example.test/v1"_s, "sk-stored");
    const CustomOCRModel keyedSecure = f.stored(u"https://ocr.example.test/v1"_s, "sk-secure");
    const struct {
        const char* what;
        std::optional<CustomOCRModel> editing;
        QString baseURL;
        QString key;
        bool refused;
    } cases[] = {
        {"new, typed key", std::nullopt, u"http://ocr.example.test/v1"_s, u"sk-typed"_s, true},
        {"new, typed key, private address", std::nullopt, u"http://192.168.1.5/v1"_s, u"sk-typed"_s, true},
        {"new, no key", std::nullopt, u"http://ocr.example.test/v1"_s, u""_s, false},
        {"edit, stored key kept", keyedRemote, u"http://ocr.example.test/v2"_s, u""_s, true},
        {"edit, stored key left behind", keyedSecure, u"http://ocr.example.test/v1"_s, u""_s, false},
        {"edit, typed key after the move", keyedSecure, u"http://ocr.example.test/v1"_s, u"sk-typed"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<CustomOCRModel> before = f.store.models();
        auto s = f.sheet(c.editing);
        fill(*s, u"Remote"_s, c.baseURL, u"llava"_s, c.key);
        if (c.refused) {
            s->testConnection();
            EXPECT_FALSE(s->isTesting());
            EXPECT_EQ(s->testSucceeded(), false);
            EXPECT_EQ(s->testMessage(), kInsecure);
            EXPECT_EQ(f.save(*s), kInsecure);
            EXPECT_EQ(f.store.models(), before);
        } else {
            EXPECT_EQ(f.save(*s), std::nullopt);
            EXPECT_EQ(f.store.models().size(), before.size() + (c.editing ? 0 : 1));
        }
    }
    EXPECT_FALSE(f.storedKey(keyedSecure.id)) << "the key stayed behind with the old origin";
    EXPECT_TRUE(f.storedKey(keyedRemote.id));
    f.expectNoKeyLogged(u"sk-"_s);
}
