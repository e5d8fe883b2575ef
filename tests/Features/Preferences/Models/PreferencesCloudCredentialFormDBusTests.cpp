#include "CloudCredentialFormRig.h"
#include "support/RawHttpClient.h"
#include "support/S3rver.h"
#include "support/Session.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The test command's keyring lives in a scratch home, so the real item names are safe here.
namespace {

class CloudCredentialFormDBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_DBUS();
        rig = std::make_unique<CloudCredentialFormRig>(keychain);
        for (const CloudKeychainItemInfo& info : kCloudKeychainItems)
            rig->removeSecret(info.item);
    }

    // An S3 setup of the local server with the given keys, no settings password asked for.
    PreferencesCloudCredentialFormModel& s3Form(const QString& accessKey, CloudExpireTime expiry, bool editing = false)
    {
        rig->defaults.set(CloudSettings::passwordSkippedKey, true);
        auto& form = rig->makeForm(editing);
        form.setAccessKey(u"  "_s + accessKey + u"\n"_s);
        form.setSecretKey(S3rver::secretKey);
        form.setBucket(S3rver::bucket + u"\t"_s);
        form.setEndpoint(S3rver::url().toString());
        form.setExpireTime(expiry);
        return form;
    }

    SecretServiceKeychain keychain;
    std::unique_ptr<CloudCredentialFormRig> rig;
};

TEST_F(CloudCredentialFormDBus, AKeyTheStorageDoesNotKnowStoresNothing)
{
    DZ_REQUIRE_S3RVER();
    auto& form = s3Form(u"NOT-A-KEY"_s, CloudExpireTime::sevenDays);
    form.handleSave();
    EXPECT_TRUE(form.isValidating());
    ASSERT_TRUE(rig->settle());

    ASSERT_TRUE(form.validationError().has_value());
    EXPECT_FALSE(form.validationError()->isEmpty());
    EXPECT_FALSE(form.validationSuccess());
    EXPECT_TRUE(rig->nothingStored());
    EXPECT_EQ(form.accessKey(), u"  NOT-A-KEY\n"_s);  // what was typed stays
    rig->scheduler.advance(5s);
    EXPECT_EQ(rig->saves, 0);
}

// The local server implements no lifecycle rules: a rule of days cannot be set, which the form
// says; a permanent expiry needs none.
TEST_F(CloudCredentialFormDBus, SaveAndTestStoresTheSetupAndWarnsOnlyWhenARuleIsMissing)
{
    DZ_REQUIRE_S3RVER();
    const struct {
        CloudExpireTime expiry;
        bool warned;
    } cases[] = {{CloudExpireTime::sevenDays, true}, {CloudExpireTime::permanent, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.expiry).toString().toStdString());
        rig->saves = 0;
        auto& form = s3Form(S3rver::accessKey, c.expiry);
        form.handleSave();
        ASSERT_TRUE(rig->settle());
        ASSERT_FALSE(form.validationError().has_value()) << form.validationError()->toStdString();
        EXPECT_TRUE(form.validationSuccess());
        EXPECT_EQ(form.showLimitedPermissionWarning(), c.warned);

        const auto saved = rig->state.loadConfiguration();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(*saved, (CloudConfiguration {CloudProviderType::awsS3, S3rver::bucket, u"us-east-1"_s, S3rver::url().toString(),
                              std::nullopt, c.expiry}));
        EXPECT_EQ(rig->secret(CloudKeychainItem::accessKey), S3rver::accessKey);  // trimmed
        EXPECT_EQ(rig->secret(CloudKeychainItem::secretKey), S3rver::secretKey);
        EXPECT_TRUE(rig->state.isCustomStorageConfigured());
        EXPECT_EQ(rig->usageRefreshes > 0, true);

        // The pane is told once the success line had its second.
        rig->scheduler.advance(999ms);
        EXPECT_EQ(rig->saves, 0);
        rig->scheduler.advance(1ms);
        EXPECT_EQ(rig->saves, 1);
    }
}

TEST_F(CloudCredentialFormDBus, ATypedPasswordIsSetWithTheSave)
{
    DZ_REQUIRE_S3RVER();
    auto& form = s3Form(S3rver::accessKey, CloudExpireTime::permanent);
    form.setProtectionPassword(u"p\u00e4ss"_s);
    form.setConfirmProtectionPassword(u"p\u00e4ss"_s);
    form.handleSave();
    ASSERT_TRUE(rig->settle());
    ASSERT_TRUE(form.validationSuccess());
    EXPECT_TRUE(form.hasExistingPassword());
    EXPECT_FALSE(rig->defaults.hasStoredValue(CloudSettings::passwordSkippedKey));
    EXPECT_TRUE(rig->passwords.hasPasswordConfigured());
    const auto verified = awaitCompletion<CloudPasswordVerificationResult>([&](auto done) { rig->passwords.verifyPassword(u"p\u00e4ss"_s, done); });
    EXPECT_EQ(verified, CloudPasswordVerificationResult::verified());
}

TEST_F(CloudCredentialFormDBus, CancelDuringTheRunStoresNothing)
{
    DZ_REQUIRE_S3RVER();
    auto& form = s3Form(S3rver::accessKey, CloudExpireTime::sevenDays, true);
    form.handleSave();
    ASSERT_TRUE(form.isValidating());
    form.cancel();
    EXPECT_EQ(rig->cancels, 1);
    EXPECT_FALSE(form.isValidating());
    EXPECT_TRUE(form.canSave());

    // The test's answer arrives and goes no further.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig->log.lines().join(u'\n').contains(u"Cloud credential validation succeeded"_s); }, 20000));
    EXPECT_EQ(rig->services->lifecycleRules, 0);
    EXPECT_EQ(rig->services->configurationSaves, 0);
    rig->scheduler.advance(5s);
    EXPECT_EQ(rig->saves, 0);
    EXPECT_FALSE(form.validationSuccess());
    EXPECT_TRUE(rig->nothingStored());
    EXPECT_FALSE(rig->log.lines().join(u'\n').contains(u"Cloud configuration saved"_s));
}

TEST_F(CloudCredentialFormDBus, EditingADriveSetupShowsItsOwnClientPair)
{
    rig->defaults.set(CloudSettings::storageModeKey, u"custom"_s);
    rig->defaults.set(CloudSettings::providerTypeKey, u"google_drive"_s);
    rig->defaults.set(CloudSettings::bucketKey, u"Shots"_s);
    rig->defaults.set(CloudSettings::expireTimeKey, u"permanent"_s);
    rig->defaults.set(CloudSettings::configuredKey, true);
    rig->storeSecret(CloudKeychainItem::accessKey, u"AKIA-S3"_s);
    rig->storeSecret(CloudKeychainItem::secretKey, u"s3-secret"_s);
    rig->storeSecret(CloudKeychainItem::googleClientId, u"123.apps.googleusercontent.com"_s);
    rig->storeSecret(CloudKeychainItem::googleClientSecret, u"GOCSPX-drive"_s);
    rig->storeSecret(CloudKeychainItem::googleRefreshToken, u"1//refresh"_s);
    rig->state.reloadStateFromDefaults();

    auto& form = rig->makeForm(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.googleClientId().isEmpty(); }, 10000));
    EXPECT_TRUE(form.isGoogleDrive());
    EXPECT_EQ(form.googleClientId(), u"123.apps.googleusercontent.com"_s);
    EXPECT_EQ(form.googleClientSecret(), u"GOCSPX-drive"_s);
    EXPECT_EQ(form.googleFolderName(), u"Shots"_s);
    EXPECT_TRUE(form.authorizationSuccess());
    EXPECT_TRUE(form.googleUserEmail().isEmpty());
    EXPECT_TRUE(form.canSave());
    EXPECT_EQ(form.keys().googleRefreshToken, u"1//refresh"_s);
}

TEST_F(CloudCredentialFormDBus, SigningInWithGoogleKeepsTheTokenUntilSaveAndTestStoresTheDrivePair)
{
    rig->google.script = [](const LoopbackHttpServer::Received& request) -> LoopbackHttpServer::Reply {
        if (request.path.startsWith("/token"))
            return {200, R"({"access_token":"ya29.a","refresh_token":"1//new","expires_in":3599,"token_type":"Bearer"})", {}, "application/json"};
        if (request.path.startsWith("/drive/v3/files"))
            return {200, R"({"files":[]})", {}, "application/json"};
        return {200, R"({"email":"someone@example.com"})", {}, "application/json"};
    };
    auto& form = rig->makeForm(false);
    form.setProviderType(CloudProviderType::googleDrive);
    form.setGoogleClientId(u" client-id\n"_s);
    EXPECT_FALSE(form.canAuthorize());
    form.setGoogleClientSecret(u"client-secret "_s);
    ASSERT_TRUE(form.canAuthorize());
    EXPECT_FALSE(form.canSave());

    form.startGoogleAuthorization();
    EXPECT_TRUE(form.isAuthorizing());
    EXPECT_FALSE(form.canAuthorize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig->browser.opened.empty(); }, 10000));
    const QUrlQuery consent(rig->browser.opened.front());
    EXPECT_EQ(consent.queryItemValue(u"client_id"_s), u"client-id"_s);
    const quint16 port = QUrl(consent.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded)).port();
    const QByteArray state = consent.queryItemValue(u"state"_s).toLatin1();
    EXPECT_EQ(sendRawHttp(port, "GET /?code=c0de&state=" + state + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                  [this] { rig->googleScheduler.advance(500ms); })
                  .status(),
        200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isAuthorizing(); }, 10000));

    EXPECT_FALSE(form.validationError().has_value()) << form.validationError()->toStdString();
    EXPECT_TRUE(form.authorizationSuccess());
    EXPECT_EQ(form.googleUserEmail(), u"someone@example.com"_s);
    EXPECT_TRUE(form.canSave());
    EXPECT_EQ(form.keys().googleRefreshToken, u"1//new"_s);
    EXPECT_EQ(form.configuration(),
        (CloudConfiguration {CloudProviderType::googleDrive, u"Vuro Dezavovuru"_s, QString(), std::nullopt, std::nullopt,
            CloudExpireTime::permanent}));
    // Nothing is stored before a Save & Test.
    EXPECT_FALSE(rig->secret(CloudKeychainItem::googleRefreshToken).has_value());
    EXPECT_FALSE(rig->secret(CloudKeychainItem::googleClientId).has_value());

    // Save & Test: the Drive answers the test; no lifecycle step; the Drive items get the pair.
    rig->defaults.set(CloudSettings::passwordSkippedKey, true);
    form.setExpireTime(CloudExpireTime::sevenDays);  // not a Drive setting
    form.handleSave();
    ASSERT_TRUE(rig->settle());
    ASSERT_FALSE(form.validationError().has_value()) << form.validationError()->toStdString();
    EXPECT_TRUE(form.validationSuccess());
    EXPECT_FALSE(form.showLimitedPermissionWarning());
    EXPECT_EQ(rig->services->lifecycleRules, 0);
    const auto saved = rig->state.loadConfiguration();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->providerType, CloudProviderType::googleDrive);
    EXPECT_EQ(saved->bucket, u"Vuro Dezavovuru"_s);
    EXPECT_EQ(saved->expireTime, CloudExpireTime::permanent);
    EXPECT_EQ(rig->secret(CloudKeychainItem::googleClientId), u"client-id"_s);
    EXPECT_EQ(rig->secret(CloudKeychainItem::googleClientSecret), u"client-secret"_s);
    EXPECT_EQ(rig->secret(CloudKeychainItem::googleRefreshToken), u"1//new"_s);
    EXPECT_FALSE(rig->secret(CloudKeychainItem::accessKey).has_value());
}

} // namespace
