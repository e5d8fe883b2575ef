// The sheet's save against the Secret Service: the keyring the test command starts on the
// session bus, and a private bus where none runs.

#include "Features/Preferences/Models/PreferencesCustomOCRModelSheetModel.h"

#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/PrivateSessionBus.h"
#include "support/QtPrinters.h"
#include "support/Session.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Parts {
    explicit Parts(Keychain& keychain) : keys(keychain, log) {}
    TempHome home;
    UserDefaults defaults{home.paths().userDefaultsFile()};
    TestLogger log;
    OCRKeychainStore keys;
    CustomOCRModelStore store{defaults, keys, log};
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};

    std::unique_ptr<PreferencesCustomOCRModelSheetModel> sheetWithKey(const QString& key)
    {
        auto sheet = std::make_unique<PreferencesCustomOCRModelSheetModel>(store, keys, session, std::nullopt);
        sheet->setName(u"Local"_s);
        sheet->setBaseURL(u"http://127.0.0.1:9/v1"_s);
        sheet->setModelIdentifier(u"llava"_s);
        sheet->setAPIKey(key);
        return sheet;
    }
};

} // namespace

TEST(PreferencesCustomOCRModelSheetModelDBus, TheKeyReachesTheSecretServiceAfterTheSheetClosed)
{
    DZ_REQUIRE_DBUS();
    SecretServiceKeychain keychain;
    ASSERT_TRUE(keychain.serviceAvailable()) << "the test command starts gnome-keyring-daemon";
    Parts p(keychain);
    auto sheet = p.sheetWithKey(u"sk-secret-service"_s);
    sheet->save();
    ASSERT_EQ(p.store.models().size(), 1);
    const QUuid id = p.store.models()[0].id;
    sheet.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.store.models().value(0).hasAPIKey; }, 20000));
    EXPECT_EQ(SyncKeychain(keychain).read(u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(id)).value(),
              QByteArray("sk-secret-service"));
    p.store.remove(id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !SyncKeychain(keychain).read(u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(id)); },
                                20000));
}

TEST(PreferencesCustomOCRModelSheetModelDBus, WithoutASecretServiceTheErrorShowsAndNoModelStays)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    ASSERT_TRUE(bus.connect(u"no-secret-service"_s).isConnected());
    SecretServiceKeychain keychain(u"no-secret-service"_s);
    ASSERT_FALSE(keychain.serviceAvailable());
    Parts p(keychain);
    auto sheet = p.sheetWithKey(u"sk-nowhere"_s);
    bool dismissed = false;
    QObject::connect(sheet.get(), &PreferencesCustomOCRModelSheetModel::dismissRequested, [&] { dismissed = true; });
    sheet->save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->isSaving(); }, 20000));
    EXPECT_EQ(sheet->saveError(), u"Failed to save the API key to the keyring (error -25291)"_s);
    EXPECT_FALSE(dismissed);
    EXPECT_TRUE(p.store.models().isEmpty());
    EXPECT_EQ(CustomOCRModelStore::storedModels(p.defaults), QList<CustomOCRModel>());
    for (const QString& line : p.log.lines())
        EXPECT_FALSE(line.contains(u"sk-nowhere"_s)) << line.toStdString();
}
