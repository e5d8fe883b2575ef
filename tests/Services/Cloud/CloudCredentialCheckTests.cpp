#include "Services/Cloud/CloudCredentialCheck.h"

#include "CloudLogEntries.h"
#include "Services/Cloud/CloudCallLater.h"
#include "support/CloudAwait.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Records the lifecycle and validation calls and answers each with `answer`, on a later turn.
struct RecordingProvider final : CloudProvider {
    struct Log {
        QStringList calls;
        std::optional<QString> refreshToken;
    };
    std::shared_ptr<Log> log;
    std::expected<void, CloudError> answer;

    CloudProviderType providerType() const override { return CloudProviderType::awsS3; }
    void upload(const QString&, const QString&, CloudExpireTime, const CloudUploadDestination&, Progress, UploadCompletion done) override
    {
        cloudAnswerLater<std::expected<CloudUploadResult, CloudError>>(std::move(done), std::unexpected(CloudError::invalidResponse()));
    }
    std::optional<QString> reserveObjectKey(const QString&, const QString&) override { return std::nullopt; }
    QUrl generatePublicURL(const QString&) const override { return {}; }
    void deleteObject(const QString&, Completion done) override { reply(u"delete"_s, std::move(done)); }
    void setExpiration(int days, Completion done) override { reply(u"setExpiration(%1)"_s.arg(days), std::move(done)); }
    void removeExpiration(Completion done) override { reply(u"removeExpiration"_s, std::move(done)); }
    void validate(Completion done) override { reply(u"validate"_s, std::move(done)); }

    void reply(const QString& call, Completion done)
    {
        log->calls << call;
        cloudAnswerLater<std::expected<void, CloudError>>(std::move(done), answer);
    }
};

struct CheckFixture {
    TestLogger log;
    std::shared_ptr<RecordingProvider::Log> calls = std::make_shared<RecordingProvider::Log>();
    std::expected<void, CloudError> answer;
    CloudCredentialCheck check {[this](const CloudConfiguration&, const QString&, const QString&, const std::optional<QString>& token) {
                                    calls->refreshToken = token;
                                    auto provider = std::make_unique<RecordingProvider>();
                                    provider->log = calls;
                                    provider->answer = answer;
                                    return provider;
                                },
        log};

    static CloudConfiguration config(CloudExpireTime expiry)
    {
        CloudConfiguration c;
        c.bucket = u"shots"_s;
        c.region = u"us-east-1"_s;
        c.expireTime = expiry;
        return c;
    }
    std::expected<void, CloudError> apply(CloudExpireTime expiry)
    {
        return awaitDone([&](auto done) { check.applyLifecycleRule(config(expiry), u"key"_s, u"secret"_s, done); });
    }
    QStringList cloudLines() { return log.lines().filter(u"[CLOUD]"_s); }
};

} // namespace

TEST(CloudCredentialCheck, AValidationFailurePassesOnAfterTwoEntries)
{
    CheckFixture f;
    f.answer = std::unexpected(CloudError::invalidCredentials());
    const auto validated = awaitDone([&](auto done) {
        f.check.validateCredentials(CheckFixture::config(CloudExpireTime::sevenDays), u"key"_s, u"secret"_s, u"token"_s, done);
    });
    EXPECT_EQ(validated, std::unexpected(CloudError::invalidCredentials()));
    EXPECT_EQ(f.calls->calls, QStringList {u"validate"_s});
    EXPECT_EQ(f.calls->refreshToken, u"token"_s);
    const QStringList lines = f.cloudLines();
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n');
    EXPECT_TRUE(!entriesOf({lines[0]}, u"INF"_s, u"Cloud credential validation started {"_s).isEmpty());
    EXPECT_TRUE(!entriesOf({lines[1]}, u"ERR"_s, u"Cloud credential validation failed: "_s).isEmpty());
    EXPECT_TRUE(lines.filter(u"secret"_s).isEmpty() && lines.filter(u"key"_s).isEmpty());
}

TEST(CloudCredentialCheck, AValidationThatPassesSaysSo)
{
    CheckFixture f;
    EXPECT_TRUE(awaitDone([&](auto done) {
        f.check.validateCredentials(CheckFixture::config(CloudExpireTime::sevenDays), u"key"_s, u"secret"_s, std::nullopt, done);
    }).has_value());
    EXPECT_EQ(f.calls->refreshToken, std::nullopt);
    EXPECT_EQ(entriesOf(f.cloudLines(), u"INF"_s, u"Cloud credential validation succeeded {"_s).size(), 1);
}

TEST(CloudCredentialCheck, TheLifecycleRuleFollowsTheExpiry)
{
    const std::pair<CloudExpireTime, QString> cases[] {{CloudExpireTime::oneDay, u"setExpiration(1)"_s},
        {CloudExpireTime::sixtyDays, u"setExpiration(60)"_s}, {CloudExpireTime::ninetyDays, u"setExpiration(90)"_s},
        {CloudExpireTime::permanent, u"removeExpiration"_s}};
    for (const auto& [expiry, call] : cases) {
        CheckFixture f;
        EXPECT_TRUE(f.apply(expiry).has_value());
        EXPECT_EQ(f.calls->calls, QStringList {call});
        EXPECT_EQ(f.calls->refreshToken, std::nullopt);
        const QString entry = isPermanent(expiry) ? u"Cloud lifecycle rule removed {"_s
                                                  : u"Cloud lifecycle rule applied {days=%1, "_s.arg(*expireDays(expiry));
        EXPECT_EQ(entriesOf(f.cloudLines(), u"INF"_s, entry).size(), 1) << f.cloudLines().join(u'\n').toStdString();
    }
}

TEST(CloudCredentialCheck, ARefusedOrFailedRuleChangeFailsWithItsEntry)
{
    const std::tuple<CloudError, QString, QString> cases[] {
        {CloudError::uploadFailed(403, u"denied"_s), u"WRN"_s, u"Cloud lifecycle rule refused; bucket rules unchanged {"_s},
        {CloudError::uploadFailed(500, u"broken"_s), u"ERR"_s, u"Cloud lifecycle rule update failed: "_s},
        {CloudError::networkError(u"offline"_s), u"ERR"_s, u"Cloud lifecycle rule update failed: "_s}};
    for (const auto& [error, level, entry] : cases) {
        for (CloudExpireTime expiry : {CloudExpireTime::sevenDays, CloudExpireTime::permanent}) {
            CheckFixture f;
            f.answer = std::unexpected(error);
            EXPECT_EQ(f.apply(expiry), std::unexpected(error));
            const QStringList lines = f.cloudLines();
            EXPECT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
            EXPECT_EQ(entriesOf(lines, level, entry).size(), 1) << lines.join(u'\n').toStdString();
        }
    }
}
