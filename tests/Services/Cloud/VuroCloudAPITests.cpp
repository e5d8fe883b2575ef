#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "Services/Cloud/VuroCloudUsage.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(VuroCloudAPI, ErrorRepliesMapByStatusThenCode)
{
    const auto envelope = [](const char* code, const char* message) {
        return QByteArray("{\"error\":{\"code\":\"") + code + "\",\"message\":\"" + message + "\"}}";
    };
    const struct {
        int status;
        QByteArray body;
        CloudError expected;
    } cases[] = {
        {413, envelope("rate_limited", "slow down"), CloudError::fileTooLarge()},
        {429, envelope("quota_exceeded", "full"), CloudError::quotaExceeded()},
        {415, envelope("quota_exceeded", "full"), CloudError::unsupportedFileType()},
        {400, envelope("payload_too_large", "big"), CloudError::fileTooLarge()},
        {400, envelope("unsupported_media_type", "no"), CloudError::unsupportedFileType()},
        {400, envelope("rate_limited", "later"), CloudError::rateLimited()},
        {429, {}, CloudError::rateLimited()},
        {400, envelope("Rate_Limited", "case counts"), CloudError::uploadFailed(400, u"case counts"_s)},
        {500, "<html>oops</html>", CloudError::uploadFailed(500, u"internal server error"_s)},
        {500, envelope("mystery", ""), CloudError::uploadFailed(500, QString())},
        {503, "{\"error\":{\"code\":\"quota_exceeded\"}}", CloudError::uploadFailed(503, u"service unavailable"_s)},
        {401, {}, CloudError::uploadFailed(401, u"unauthorized"_s)},
        {418, {}, CloudError::uploadFailed(418, u"client error"_s)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VuroCloudAPI::error(c.status, c.body), c.expected) << c.status << " " << c.body.toStdString();
}

TEST(VuroCloudAPI, UploadIdsAreTwelveBase64UrlCharactersAndTheExtension)
{
    static const QRegularExpression shape(u"^[A-Za-z0-9_-]{12}\\.png$"_s);
    QSet<QString> ids;
    for (int i = 0; i < 200; ++i) {
        const std::optional<QString> id = VuroCloudAPI::makeUploadId(u"png"_s);
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(id->size(), 16);
        EXPECT_TRUE(shape.match(*id).hasMatch()) << *id;
        ids.insert(*id);
    }
    EXPECT_EQ(ids.size(), 200);
}

TEST(VuroCloudAPI, ExpiriesTheServiceDoesNotOfferBecomeSevenDays)
{
    const std::pair<CloudExpireTime, int> cases[] = {
        {CloudExpireTime::oneDay, 1},    {CloudExpireTime::threeDays, 3},  {CloudExpireTime::sevenDays, 7},
        {CloudExpireTime::fourteenDays, 14}, {CloudExpireTime::thirtyDays, 30}, {CloudExpireTime::sixtyDays, 7},
        {CloudExpireTime::ninetyDays, 7}, {CloudExpireTime::permanent, 7},
    };
    for (const auto& [time, days] : cases)
        EXPECT_EQ(VuroCloudAPI::expireDays(time), days) << toRaw(time).toString();
}

TEST(VuroCloudAPI, StoredExpiryIsAHostedOptionOrSevenDays)
{
    UserDefaults defaults{QString()};
    EXPECT_EQ(VuroCloudAPI::storedExpireTime(defaults), CloudExpireTime::sevenDays);
    const std::pair<QString, CloudExpireTime> cases[] = {
        {u"14d"_s, CloudExpireTime::fourteenDays}, {u"1d"_s, CloudExpireTime::oneDay}, {u"60d"_s, CloudExpireTime::sevenDays},
        {u"permanent"_s, CloudExpireTime::sevenDays}, {u"15m"_s, CloudExpireTime::sevenDays}, {u"14D"_s, CloudExpireTime::sevenDays},
    };
    for (const auto& [stored, expected] : cases) {
        defaults.set(CloudSettings::vuroCloudExpireTimeKey, stored);
        EXPECT_EQ(VuroCloudAPI::storedExpireTime(defaults), expected) << stored;
    }
}

TEST(VuroCloudAPI, UsageDecodesWithAnOptionalFreeQuota)
{
    const QByteArray fields = R"("objectCount":3,"totalBytes":1024,"quotaBytes":1073741824,"maxUploadBytes":52428800,)"
                              R"("uploadsToday":2,"dailyUploadLimit":50)";
    const VuroCloudUsage base{3, 1024, 1073741824, 52428800, 2, 50, std::nullopt};
    VuroCloudUsage withFree = base;
    withFree.freeQuotaBytes = 536870912;
    const struct {
        QByteArray json;
        std::optional<VuroCloudUsage> expected;
    } cases[] = {
        {"{" + fields + "}", base},
        {"{" + fields + ",\"freeQuotaBytes\":null,\"plan\":\"free\"}", base},
        {"{" + fields + ",\"freeQuotaBytes\":536870912}", withFree},
        {"{" + fields + ",\"freeQuotaBytes\":\"lots\"}", std::nullopt},
        {R"({"objectCount":3,"totalBytes":1024,"quotaBytes":1,"maxUploadBytes":1,"uploadsToday":2})", std::nullopt},
        {R"({"objectCount":"3","totalBytes":1024,"quotaBytes":1,"maxUploadBytes":1,"uploadsToday":2,"dailyUploadLimit":5})",
         std::nullopt},
        {R"({"objectCount":3.5,"totalBytes":1024,"quotaBytes":1,"maxUploadBytes":1,"uploadsToday":2,"dailyUploadLimit":5})",
         std::nullopt},
        {"[]", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VuroCloudUsage::fromJson(c.json), c.expected) << c.json.toStdString();
}

TEST(VuroCloudAPI, QueryValuesKeepOnlyUnreservedCharacters)
{
    const std::pair<QString, QString> cases[] = {
        {u"a b&c.png"_s, u"a%20b%26c.png"_s},
        {u"AZaz09-._~"_s, u"AZaz09-._~"_s},
        {u"x+y/z=?#%"_s, u"x%2By%2Fz%3D%3F%23%25"_s},
        {u"été.png"_s, u"%C3%A9t%C3%A9.png"_s},
    };
    for (const auto& [value, encoded] : cases)
        EXPECT_EQ(VuroCloudAPI::percentEncoded(value), encoded);
}

TEST(VuroCloudAPI, OnlyHttpsOriginsServeAsBaseURLs)
{
    EXPECT_EQ(VuroCloudAPI::httpsOrigin(u"https://api.example.net"_s), QUrl(u"https://api.example.net"_s));
    for (const QString& text : {u""_s, u"http://api.example.net"_s, u"https://"_s, u"api.example.net"_s, u"ftp://api.example.net"_s})
        EXPECT_EQ(VuroCloudAPI::httpsOrigin(text), std::nullopt) << text;
}

TEST(VuroCloudAPI, PathComponentsAreEncodedSegments)
{
    const QUrl base(u"https://api.example.net"_s);
    const QString query = u"filename="_s + VuroCloudAPI::percentEncoded(u"a+b=c&d/e f"_s) + u"&expireDays=7"_s;
    EXPECT_EQ(VuroCloudAPI::url(base, {u"v1"_s, u"uploads"_s, u"Ab-_9.png"_s}, query).toEncoded(),
              "https://api.example.net/v1/uploads/Ab-_9.png?filename=a%2Bb%3Dc%26d%2Fe%20f&expireDays=7");
    EXPECT_EQ(VuroCloudAPI::url(base, {u"v1"_s, u"uploads"_s, u"../a/b c"_s}).toString(QUrl::FullyEncoded),
              u"https://api.example.net/v1/uploads/..%2Fa%2Fb%20c"_s);
}
