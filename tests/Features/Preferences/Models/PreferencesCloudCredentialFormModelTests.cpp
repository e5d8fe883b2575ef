#include "CloudCredentialFormRig.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "support/MemoryKeychain.h"
#include "support/S3rver.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class CloudCredentialForm : public ::testing::Test {
protected:
    MemoryKeychain keychain;
    CloudCredentialFormRig rig {keychain};
};

TEST_F(CloudCredentialForm, ANewFormStartsAsAnS3SetupThatCannotBeSaved)
{
    auto& form = rig.makeForm(false);
    EXPECT_EQ(form.providerType(), CloudProviderType::awsS3);
    EXPECT_EQ(form.region(), u"us-east-1"_s);
    EXPECT_EQ(form.expireTime(), CloudExpireTime::sevenDays);
    EXPECT_EQ(form.googleFolderName(), u"Vuro Dezavovuru"_s);
    EXPECT_TRUE(form.bucket().isEmpty());
    EXPECT_FALSE(form.canSave());
    EXPECT_FALSE(form.showsCancel());
    EXPECT_FALSE(form.showsTransferSection());  // no import action given
    EXPECT_TRUE(form.showsPasswordSection());
}

TEST_F(CloudCredentialForm, SaveAndTestIsOfferedOnlyForACompleteSetup)
{
    const struct {
        const char* name;
        CloudProviderType provider;
        QString accessKey, secretKey, bucket, region, endpoint;
        bool valid;
    } cases[] = {
        {"S3 complete", CloudProviderType::awsS3, u"AK"_s, u"SK"_s, u"b"_s, u"us-east-1"_s, QString(), true},
        {"S3 without region", CloudProviderType::awsS3, u"AK"_s, u"SK"_s, u"b"_s, QString(), QString(), false},
        {"S3 keys of blanks", CloudProviderType::awsS3, u" \t"_s, u"SK"_s, u"b"_s, u"us-east-1"_s, QString(), false},
        {"R2 without endpoint", CloudProviderType::cloudflareR2, u"AK"_s, u"SK"_s, u"b"_s, u"auto"_s, QString(), false},
        {"R2 without region", CloudProviderType::cloudflareR2, u"AK"_s, u"SK"_s, u"b"_s, QString(), u"https://x.r2"_s, true},
        {"R2 without bucket", CloudProviderType::cloudflareR2, u"AK"_s, u"SK"_s, u" "_s, QString(), u"https://x.r2"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& form = rig.makeForm(false);
        form.setProviderType(c.provider);
        form.setAccessKey(c.accessKey);
        form.setSecretKey(c.secretKey);
        form.setBucket(c.bucket);
        form.setRegion(c.region);
        form.setEndpoint(c.endpoint);
        EXPECT_EQ(form.isFormValid(), c.valid);
    }
}

TEST_F(CloudCredentialForm, SwitchingProvidersKeepsWhatWasTypedAndOneEyeShowsEverySecret)
{
    auto& form = rig.makeForm(false);
    form.setAccessKey(u"AK"_s);
    form.setProviderType(CloudProviderType::googleDrive);
    form.setGoogleClientId(u"id"_s);
    form.setGoogleClientSecret(u"secret"_s);
    EXPECT_FALSE(form.canSave());  // not authorised yet
    EXPECT_TRUE(form.canAuthorize());
    form.toggleShowSecretKey();
    form.setProviderType(CloudProviderType::awsS3);
    EXPECT_EQ(form.accessKey(), u"AK"_s);
    EXPECT_TRUE(form.showSecretKey());
    form.toggleShowSecretKey();
    EXPECT_FALSE(form.showSecretKey());
}

TEST_F(CloudCredentialForm, ThePasswordChecksStopSaveAndTestBeforeAnythingRuns)
{
    const struct {
        QString password, confirmation;
        std::optional<QString> message;
    } cases[] = {
        {u"abcd"_s, u"abce"_s, L10n::CloudSettings::protectionPasswordsDoNotMatch()},
        {u"abc"_s, u"abc"_s, L10n::CloudSettings::protectionPasswordMinimumLength(4)},
        {u"e\u0301e\u0301e\u0301"_s, u"e\u0301e\u0301e\u0301"_s, L10n::CloudSettings::protectionPasswordMinimumLength(4)},
        {u"abcd"_s, u"abcd"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        auto& form = rig.makeForm(false);
        form.setAccessKey(u"AK"_s);
        form.setSecretKey(u"SK"_s);
        form.setBucket(u"b"_s);
        form.setEndpoint(u"http://127.0.0.1:1"_s);
        form.setProtectionPassword(c.password);
        EXPECT_TRUE(form.showsConfirmPassword());
        form.setConfirmProtectionPassword(c.confirmation);
        form.handleSave();
        EXPECT_EQ(form.validationError(), c.message);
        EXPECT_EQ(form.isValidating(), !c.message.has_value());
        form.cancel();
    }
}

TEST_F(CloudCredentialForm, WithoutAnyPasswordTheFormAsksOnceWhetherToGoOn)
{
    auto& form = rig.makeForm(false);
    int asked = 0;
    QObject::connect(&form, &PreferencesCloudCredentialFormModel::skipPasswordWarningRequested, [&] { ++asked; });
    form.setAccessKey(u"AK"_s);
    form.setSecretKey(u"SK"_s);
    form.setBucket(u"b"_s);
    form.setEndpoint(u"http://127.0.0.1:1"_s);

    form.handleSave();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.showSkipPasswordWarning());
    EXPECT_FALSE(form.isValidating());
    form.keepPassword();  // Set Password: back to the form
    EXPECT_FALSE(form.showSkipPasswordWarning());
    EXPECT_FALSE(form.isValidating());
    EXPECT_FALSE(rig.defaults.hasStoredValue(CloudSettings::passwordSkippedKey));

    form.handleSave();
    EXPECT_EQ(asked, 2);
    form.skipPassword();
    EXPECT_EQ(rig.defaults.boolValue(CloudSettings::passwordSkippedKey), true);
    EXPECT_TRUE(form.isValidating());
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(form.validationError().has_value());  // nothing listens on port 1

    form.handleSave();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(form.isValidating());
}

TEST_F(CloudCredentialForm, AnEditOfASetupWithAPasswordNeitherShowsNorAsksForIt)
{
    rig.defaults.set(CloudSettings::passwordEnabledKey, true);
    auto& editing = rig.makeForm(true);
    EXPECT_FALSE(editing.showsPasswordSection());
    EXPECT_TRUE(editing.showsCancel());
    auto& first = rig.makeForm(false);
    EXPECT_TRUE(first.showsPasswordSection());
}

TEST_F(CloudCredentialForm, AnImportedArchiveFillsTheForm)
{
    CloudCredentialTransferPayload s3 {
        CloudConfiguration {CloudProviderType::cloudflareR2, u"b"_s, u"auto"_s, std::nullopt, std::nullopt, CloudExpireTime::thirtyDays},
        u"AK"_s, u"SK"_s, std::nullopt, std::nullopt, std::nullopt};
    auto& form = rig.makeForm(true, s3);
    EXPECT_EQ(form.providerType(), CloudProviderType::cloudflareR2);
    EXPECT_EQ(form.endpoint(), QString());
    EXPECT_EQ(form.customDomain(), QString());
    EXPECT_EQ(form.expireTime(), CloudExpireTime::thirtyDays);
    EXPECT_EQ(form.accessKey(), u"AK"_s);

    // A Drive archive without client fields takes the key pair; without a token it is unauthorised.
    CloudCredentialTransferPayload drive {
        CloudConfiguration {CloudProviderType::googleDrive, u"Folder"_s, QString(), std::nullopt, std::nullopt, CloudExpireTime::permanent},
        u"client"_s, u"secret"_s, std::nullopt, std::nullopt, std::nullopt};
    form.setImportedPayload(drive);
    EXPECT_EQ(form.googleClientId(), u"client"_s);
    EXPECT_EQ(form.googleClientSecret(), u"secret"_s);
    EXPECT_EQ(form.googleFolderName(), u"Folder"_s);
    EXPECT_FALSE(form.authorizationSuccess());
    drive.googleClientId = u"own-id"_s;
    drive.googleRefreshToken = u"1//t"_s;
    form.setImportedPayload(drive);
    EXPECT_EQ(form.googleClientId(), u"own-id"_s);
    EXPECT_TRUE(form.authorizationSuccess());
    form.setImportedPayload(std::nullopt);
    EXPECT_EQ(form.googleClientId(), u"own-id"_s);
}

TEST_F(CloudCredentialForm, APasswordThatCannotBeStoredLeavesTheSavedSetupAndTellsSo)
{
    DZ_REQUIRE_S3RVER();
    keychain.failures.append({MemoryKeychain::Call::write, kCloudKeychainService.toString(),
        cloudKeychainItemInfo(CloudKeychainItem::passwordHash).account.toString(), KeychainError {KeychainErrorCode::failed, u"refused"_s}, false});
    auto& form = rig.makeForm(false);
    form.setAccessKey(S3rver::accessKey);
    form.setSecretKey(S3rver::secretKey);
    form.setBucket(S3rver::bucket);
    form.setEndpoint(S3rver::url().toString());
    form.setExpireTime(CloudExpireTime::permanent);
    form.setProtectionPassword(u"secret-pw"_s);
    form.setConfirmProtectionPassword(u"secret-pw"_s);
    form.handleSave();
    ASSERT_TRUE(rig.settle());
    ASSERT_TRUE(form.validationError().has_value());
    EXPECT_TRUE(form.validationError()->startsWith(u"Configuration saved, but password setup failed: "_s)) << form.validationError()->toStdString();
    EXPECT_FALSE(form.validationSuccess());
    EXPECT_TRUE(rig.state.isCustomStorageConfigured());
    EXPECT_EQ(rig.secret(CloudKeychainItem::accessKey), S3rver::accessKey);
    rig.scheduler.advance(5s);
    EXPECT_EQ(rig.saves, 0);
    // No secret reaches the log.
    const QString logged = rig.log.lines().join(u'\n');
    EXPECT_FALSE(logged.contains(u"secret-pw"_s));
    EXPECT_FALSE(logged.contains(S3rver::secretKey + u"\""_s));
}

TEST_F(CloudCredentialForm, AnAnswerAfterTheFormIsGoneChangesNothing)
{
    auto& form = rig.makeForm(false);
    form.setProviderType(CloudProviderType::googleDrive);
    form.setGoogleClientId(u"id"_s);
    form.setGoogleClientSecret(u"secret"_s);
    form.startGoogleAuthorization();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.browser.opened.empty(); }, 10000));
    rig.model.reset();
    // The sign-in's time limit ends it with an error, which finds no form.
    rig.googleScheduler.advance(121s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.services->authorizationAnswers == 1; }, 10000));
}

} // namespace
