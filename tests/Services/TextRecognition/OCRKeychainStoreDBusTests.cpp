#include "Services/TextRecognition/OCRKeychainStore.h"

#include "support/MemoryKeychain.h"
#include "support/Session.h"
#include "support/TestLogger.h"

#include <QEventLoop>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The store's callbacks answer on the event loop; these wait for them.
std::optional<QString> readKey(OCRKeychainStoring& store, const QUuid& model)
{
    std::optional<std::optional<QString>> result;
    QEventLoop loop;
    store.readKey(model, [&](std::optional<QString> key) {
        result = std::move(key);
        loop.quit();
    });
    if (!result)
        loop.exec();
    return *result;
}

OCRKeychainStoring::SaveResult saveKey(OCRKeychainStoring& store, const QString& key, const QUuid& model)
{
    std::optional<OCRKeychainStoring::SaveResult> result;
    QEventLoop loop;
    store.saveKey(key, model, [&](OCRKeychainStoring::SaveResult r) {
        result = std::move(r);
        loop.quit();
    });
    if (!result)
        loop.exec();
    return *result;
}

void deleteKey(OCRKeychainStoring& store, const QUuid& model)
{
    bool done = false;
    QEventLoop loop;
    store.deleteKey(model, [&] {
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
}

} // namespace

TEST(OCRKeychainStore, AccountIsTheUpperCaseUuid)
{
    EXPECT_EQ(OCRKeychainStore::account(QUuid(u"{0f8fad5b-d9cb-469f-a165-70867728950e}"_s)), u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s);
}

TEST(OCRKeychainStoreDBus, KeysLiveInTheSecretServiceUnderTheModelsUuid)
{
    DZ_REQUIRE_DBUS();
    SecretServiceKeychain keychain;
    ASSERT_TRUE(keychain.serviceAvailable()) << "the test command starts gnome-keyring-daemon";
    TestLogger log;
    OCRKeychainStore store(keychain, log);
    const QUuid model = QUuid::createUuid();

    EXPECT_EQ(readKey(store, model), std::nullopt);
    const auto saved = saveKey(store, u"sk-first-\u00e9"_s, model);
    ASSERT_TRUE(saved.has_value()) << saved.error().description().toStdString();
    // The item is where other tools find it: our service, the upper-case UUID, UTF-8 bytes.
    SyncKeychain sync(keychain);
    EXPECT_EQ(sync.read(u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(model)).value(), u"sk-first-\u00e9"_s.toUtf8());

    ASSERT_TRUE(saveKey(store, u"sk-second"_s, model).has_value());
    EXPECT_EQ(readKey(store, model), u"sk-second"_s);

    deleteKey(store, model);
    EXPECT_EQ(readKey(store, model), std::nullopt);
    deleteKey(store, model);  // absent: silent

    // Bytes that are not UTF-8 read as no key.
    ASSERT_TRUE(sync.write(u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(model), "\xff\xfe\x80").has_value());
    EXPECT_EQ(readKey(store, model), std::nullopt);
    deleteKey(store, model);

    EXPECT_TRUE(log.lines().filter(u"OCR"_s).isEmpty()) << "nothing here is a failure worth logging";
}

TEST(OCRKeychainStore, FailuresAreValuesAndReadsLogOnlyTheUnexpected)
{
    MemoryKeychain keychain;
    TestLogger log;
    OCRKeychainStore store(keychain, log);
    const QUuid model = QUuid::createUuid();

    // A lone surrogate has no UTF-8 form: nothing is stored.
    const auto unencodable = saveKey(store, QString(QChar(0xD800)) + u"key"_s, model);
    ASSERT_FALSE(unencodable.has_value());
    EXPECT_EQ(unencodable.error().code, OCRKeychainError::Code::encodingFailed);
    EXPECT_EQ(unencodable.error().description(), u"Failed to encode the API key for the keyring"_s);
    EXPECT_TRUE(keychain.items.isEmpty());

    EXPECT_EQ(readKey(store, model), std::nullopt);
    EXPECT_TRUE(log.lines().isEmpty());

    keychain.unavailable = true;
    const auto refused = saveKey(store, u"sk"_s, model);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().description(), u"Failed to save the API key to the keyring (error -25291)"_s);
    EXPECT_TRUE(refused.error().underlying().value_or(QString()).contains(u"Secret Service"_s));

    EXPECT_EQ(readKey(store, model), std::nullopt);
    const QStringList failures = log.lines().filter(u"OCR keychain read failed"_s);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(u"account=%1"_s.arg(OCRKeychainStore::account(model)))) << failures.first().toStdString();
    EXPECT_TRUE(failures.first().contains(u"status=-25291"_s)) << failures.first().toStdString();
}
