#include "Services/Cloud/VuroCloudAPI.h"
#include "Shared/Localization/Texts/CloudPassword.h"
#include "HostedCloudFixture.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

using TokenAnswer = Answer<VuroCloudDeviceIdentity::TokenResult>;

TEST(VuroCloudDeviceIdentity, ConcurrentCallersShareOneRegistration)
{
    HostedCloudFixture cloud;
    std::array<TokenAnswer, 10> answers;
    for (TokenAnswer& answer : answers)
        cloud.identity.token(answer.callback());
    for (TokenAnswer& answer : answers)
        EXPECT_EQ(answer.wait(), u"tok-1"_s);

    ASSERT_EQ(cloud.server.received.size(), 1u);
    const auto& request = cloud.server.received[0];
    EXPECT_EQ(request.method + ' ' + request.path, "POST /v1/devices");
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(request.header("authorization"), std::nullopt);
    EXPECT_EQ(request.body, R"({"appVersion":"1.2.3"})");
    EXPECT_EQ(cloud.keychain.storedToken(), "tok-1");
    EXPECT_EQ(cloud.log.lines().filter(u"Vuro Cloud device registered"_s).size(), 1);
    EXPECT_TRUE(cloud.log.lines().filter(u"tok-1"_s).isEmpty());
}

TEST(VuroCloudDeviceIdentity, ExistingTokenNeverRegistersAndAsksTheStoreAgain)
{
    HostedCloudFixture cloud;
    Answer<VuroCloudDeviceIdentity::ExistingTokenResult> first;
    cloud.identity.existingToken(first.callback());
    EXPECT_FALSE(first.arrived());
    EXPECT_EQ(first.wait(), VuroCloudDeviceIdentity::ExistingTokenResult(std::nullopt));

    cloud.keychain.storeToken("stored");
    Answer<VuroCloudDeviceIdentity::ExistingTokenResult> second;
    cloud.identity.existingToken(second.callback());
    EXPECT_EQ(second.wait(), VuroCloudDeviceIdentity::ExistingTokenResult(u"stored"_s));
    EXPECT_EQ(cloud.token(), u"stored"_s);
    EXPECT_TRUE(cloud.server.received.empty());
}

TEST(VuroCloudDeviceIdentity, RenewalAfterAnotherRenewalSendsNothing)
{
    HostedCloudFixture cloud;
    EXPECT_EQ(cloud.token(), u"tok-1"_s);
    TokenAnswer renewed;
    cloud.identity.renewToken(u"older"_s, renewed.callback());
    EXPECT_EQ(renewed.wait(), u"tok-1"_s);
    EXPECT_EQ(cloud.server.received.size(), 1u);
}

TEST(VuroCloudDeviceIdentity, TwoRenewalsOfTheSameTokenRegisterOnce)
{
    HostedCloudFixture cloud;
    EXPECT_EQ(cloud.token(), u"tok-1"_s);
    TokenAnswer first, second;
    cloud.identity.renewToken(u"tok-1"_s, first.callback());
    cloud.identity.renewToken(u"tok-1"_s, second.callback());
    EXPECT_EQ(first.wait(), u"tok-2"_s);
    EXPECT_EQ(second.wait(), u"tok-2"_s);
    EXPECT_EQ(cloud.registrations, 2);
    EXPECT_EQ(cloud.keychain.storedToken(), "tok-2");
    EXPECT_EQ(cloud.log.lines().filter(u"Vuro Cloud device token rejected; registering again"_s).filter(u"WRN"_s).size(), 1);
}

TEST(VuroCloudDeviceIdentity, AFailedRegistrationLeavesNoTraceAndTheNextCallTriesAgain)
{
    const struct {
        int status;
        QByteArray body;
        CloudError expected;
    } cases[] = {
        {200, R"({"token":""})", CloudError::invalidResponse()},
        {200, R"({"token":7})", CloudError::invalidResponse()},
        {201, "not json", CloudError::invalidResponse()},
        {429, {}, CloudError::rateLimited()},
        {500, "oops", CloudError::uploadFailed(500, u"internal server error"_s)},
    };
    for (const auto& c : cases) {
        HostedCloudFixture cloud;
        cloud.registration = [&](const auto&) { return HostedCloudFixture::json(c.status, c.body); };
        TokenAnswer failed;
        cloud.identity.token(failed.callback());
        EXPECT_EQ(failed.wait(), std::unexpected(c.expected)) << c.status << " " << c.body.toStdString();
        EXPECT_EQ(cloud.keychain.storedToken(), std::nullopt);

        cloud.registration = [](const auto&) { return HostedCloudFixture::json(200, R"({"token":"fresh"})"); };
        EXPECT_EQ(cloud.token(), u"fresh"_s);
        EXPECT_EQ(cloud.registrations, 2);
    }
}

TEST(VuroCloudDeviceIdentity, WithoutAnAppVersionTheRegistrationHasNoBody)
{
    HostedCloudFixture cloud(std::nullopt);
    EXPECT_EQ(cloud.token(), u"tok-1"_s);
    ASSERT_EQ(cloud.server.received.size(), 1u);
    EXPECT_EQ(cloud.server.received[0].header("content-type"), "application/json");
    EXPECT_TRUE(cloud.server.received[0].body.isEmpty());
}

TEST(VuroCloudDeviceIdentity, ATokenTheKeychainCannotKeepIsStillUsed)
{
    HostedCloudFixture cloud;
    cloud.keychain.writeError = KeychainError{KeychainErrorCode::failed, u"disk full"_s};
    EXPECT_EQ(cloud.token(), u"tok-1"_s);
    EXPECT_EQ(cloud.token(), u"tok-1"_s);
    EXPECT_EQ(cloud.registrations, 1);
    const QStringList errors = cloud.log.lines().filter(u"Vuro Cloud device token could not be saved to Keychain: "_s);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(u"ERR"_s) && errors[0].contains(u"disk full"_s)) << errors[0];
}

TEST(VuroCloudDeviceIdentity, AKeychainThatRefusesTheReadSendsNoRegistration)
{
    const std::pair<KeychainError, QString> cases[] = {
        {KeychainError{KeychainErrorCode::unavailable, {}}, L10n::CloudPassword::keychainInteractionUnavailable()},
        {KeychainError{KeychainErrorCode::interactionNotAllowed, {}}, L10n::CloudPassword::keychainInteractionUnavailable()},
        {KeychainError{KeychainErrorCode::accessDenied, {}}, L10n::CloudPassword::keychainAccessDenied()},
        {KeychainError{KeychainErrorCode::failed, u"bus gone"_s}, KeychainError{KeychainErrorCode::failed, u"bus gone"_s}.description()},
    };
    for (const auto& [refusal, reason] : cases) {
        HostedCloudFixture cloud;
        cloud.keychain.readError = refusal;
        TokenAnswer answer;
        cloud.identity.token(answer.callback());
        EXPECT_EQ(answer.wait(), std::unexpected(CloudError::keychainError(reason)));
        EXPECT_TRUE(cloud.server.received.empty());
    }
}

TEST(VuroCloudDeviceIdentity, AStoredTokenThatCannotBeDeletedIsLoggedAndReplaced)
{
    HostedCloudFixture cloud;
    cloud.keychain.storeToken("old");
    cloud.keychain.removeError = KeychainError{KeychainErrorCode::accessDenied, {}};
    TokenAnswer renewed;
    cloud.identity.renewToken(u"old"_s, renewed.callback());
    EXPECT_EQ(renewed.wait(), u"tok-1"_s);
    const QStringList failures = cloud.log.lines().filter(u"Vuro Cloud device token delete failed"_s);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(u"-25293"_s) && failures[0].contains(u"vuroCloud.deviceToken"_s)) << failures[0];
}

TEST(VuroCloudDeviceIdentity, WithoutABaseURLNothingIsSent)
{
    HostedCloudFixture cloud;
    VuroCloudDeviceIdentity unconfigured(std::nullopt, cloud.session, cloud.store, u"1.2.3"_s, cloud.log);
    TokenAnswer answer;
    unconfigured.token(answer.callback());
    EXPECT_EQ(answer.wait(), std::unexpected(CloudError::notConfigured()));
    EXPECT_TRUE(cloud.server.received.empty());
}
