#include "Features/Preferences/Models/CloudUsagePresentation.h"

#include "Services/Cloud/CloudProviderType.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/CloudSettings.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kFetched(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
const QString kDash = u"\u2014"_s;

VuroCloudUsage hosted(qint64 total, qint64 quota)
{
    VuroCloudUsage usage;
    usage.objectCount = 1234;
    usage.totalBytes = total;
    usage.quotaBytes = quota;
    usage.maxUploadBytes = 50LL * 1024 * 1024;
    usage.uploadsToday = 7;
    usage.dailyUploadLimit = 0;
    return usage;
}

TEST(CloudHostedUsage, WhatTheSectionShowsFollowsTheThreeServiceValues)
{
    const struct {
        bool usage, loading, error;
        bool storage, loadingRow, warning, footer;
    } cases[] = {
        {true, false, false, true, false, false, true},
        {true, true, false, true, false, false, true},
        {true, true, true, true, false, true, true},
        {false, true, false, false, true, false, false},
        {false, true, true, false, true, true, true},
        {false, false, false, false, false, false, false},
        {false, false, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        const HostedUsageContent content = hostedUsageContent(
            c.usage ? std::optional(hosted(10, 100)) : std::nullopt, c.loading, c.error ? std::optional(u"Offline"_s) : std::nullopt,
            c.usage ? std::optional(kFetched) : std::nullopt);
        const std::string label = std::to_string(c.usage) + std::to_string(c.loading) + std::to_string(c.error);
        EXPECT_EQ(content.storage.has_value(), c.storage) << label;
        EXPECT_EQ(content.cards.size(), c.storage ? 3 : 0) << label;
        EXPECT_EQ(content.loadingRow, c.loadingRow) << label;
        EXPECT_EQ(content.warning.has_value(), c.warning) << label;
        EXPECT_EQ(content.footer.has_value(), c.footer) << label;
        if (content.footer)
            EXPECT_EQ(content.footer->isLoading, c.loading) << label;
        if (content.warning)
            EXPECT_EQ(*content.warning, (CloudUsageWarningContent {u"Offline"_s, 11, 11, 0, 0})) << label;
    }
}

TEST(CloudHostedUsage, FiguresAreBinaryAndTheBarNeverOverflows)
{
    const HostedUsageContent over = hostedUsageContent(hosted(3LL * 1024 * 1024, 1024 * 1024), false, std::nullopt, kFetched);
    ASSERT_TRUE(over.storage);
    EXPECT_EQ(over.storage->usedOfQuota, u"3.0 MiB of 1.0 MiB"_s);
    EXPECT_EQ(over.storage->value, over.storage->total);

    const HostedUsageContent empty = hostedUsageContent(hosted(0, 0), false, std::nullopt, kFetched);
    EXPECT_EQ(empty.storage->value, 0);
    EXPECT_EQ(empty.storage->total, 1);
    EXPECT_EQ(empty.storage->usedOfQuota, u"0 bytes of 0 bytes"_s);

    EXPECT_EQ(over.cards[0], (CloudStatCardContent {u"doc.on.doc"_s, u"Files"_s, u"1234"_s}));
    EXPECT_EQ(over.cards[1], (CloudStatCardContent {u"arrow.up.circle"_s, u"Uploads Today"_s, u"7 / 0"_s}));
    EXPECT_EQ(over.cards[2], (CloudStatCardContent {u"arrow.up.doc"_s, u"Max File Size"_s, u"50.0 MiB"_s}));
}

TEST(CloudHostedUsage, OnlyTheFiveHostedExpiriesAreOffered)
{
    EXPECT_EQ(hostedExpireChoices(), (QList {CloudExpireTime::oneDay, CloudExpireTime::threeDays, CloudExpireTime::sevenDays,
                                             CloudExpireTime::fourteenDays, CloudExpireTime::thirtyDays}));
}

CloudUsageInfo counted(qint64 bytes, std::optional<qint64> days)
{
    return {CloudProviderType::awsS3, bytes, 1500, days, kFetched};
}

TEST(CloudStatistics, OneOfThreeLayoutsByLoadingFiguresAndError)
{
    using Layout = CloudStatsContent::Layout;
    const struct {
        bool loading, usage, error;
        Layout layout;
        bool footer;
        std::optional<CloudUsageWarningContent> warning;
    } cases[] = {
        {true, false, false, Layout::loading, false, std::nullopt},
        {true, false, true, Layout::loading, false, std::nullopt},
        {false, false, true, Layout::failedWithoutFigures, false, CloudUsageWarningContent {u"Denied"_s, 12, 11, 0, 0}},
        {false, false, false, Layout::figures, true, std::nullopt},
        {false, true, false, Layout::figures, true, std::nullopt},
        {true, true, false, Layout::figures, true, std::nullopt},
        {false, true, true, Layout::figures, true, CloudUsageWarningContent {u"Denied"_s, 11, 10, 2, 0}},
    };
    for (const auto& c : cases) {
        const CloudStatsContent content = cloudStatsContent(c.usage ? std::optional(counted(2'500'000, 30)) : std::nullopt, c.loading,
                                                            c.error ? std::optional(u"Denied"_s) : std::nullopt, u"Free tier"_s);
        const std::string label = std::to_string(c.loading) + std::to_string(c.usage) + std::to_string(c.error);
        EXPECT_EQ(content.layout, c.layout) << label;
        EXPECT_EQ(content.footer.has_value(), c.footer) << label;
        EXPECT_EQ(content.warning, c.warning) << label;
        EXPECT_EQ(content.cards.size(), c.layout == Layout::loading ? 0 : 4) << label;
        if (content.footer)
            EXPECT_EQ(content.footer->fetchedAt.has_value(), c.usage) << label;
    }
}

TEST(CloudStatistics, CardValuesWithAndWithoutFigures)
{
    const CloudStatsContent none = cloudStatsContent(std::nullopt, false, std::nullopt, kDash);
    QStringList values;
    for (const auto& card : none.cards)
        values << card.value;
    EXPECT_EQ(values, (QStringList {kDash, kDash, u"None"_s, kDash}));

    const CloudStatsContent some = cloudStatsContent(counted(2'500'000, 30), false, std::nullopt, u"$1.20"_s);
    EXPECT_EQ(some.cards[0].value, u"2.5 MB"_s);  // decimal for the own bucket
    EXPECT_EQ(some.cards[1].value, u"1500"_s);
    EXPECT_EQ(some.cards[2].value, u"30d expire"_s);
    EXPECT_EQ(some.cards[3].value, u"$1.20"_s);
    EXPECT_EQ(cloudStatsContent(counted(1, std::nullopt), false, std::nullopt, {}).cards[2].value, u"None"_s);
}

TEST(CloudSummary, RowsOfEachProviderShowOnlyWhatIsSetAndNoSecret)
{
    const struct {
        CloudProviderType provider;
        QString region;
        std::optional<QString> endpoint;
        std::optional<QString> domain;
        QStringList titles;
    } cases[] = {
        {CloudProviderType::awsS3, u"eu-west-1"_s, std::nullopt, std::nullopt, {u"AWS S3"_s, u"Access Key"_s, u"Region"_s, u"Expire Time"_s}},
        {CloudProviderType::awsS3, QString(), u""_s, std::nullopt, {u"AWS S3"_s, u"Access Key"_s, u"Expire Time"_s}},
        {CloudProviderType::cloudflareR2, u"auto"_s, u"https://abcdef123456.r2.cloudflarestorage.com"_s, u"cdn.example.com"_s,
         {u"Cloudflare R2"_s, u"Access Key"_s, u"Endpoint"_s, u"Expire Time"_s, u"Custom Domain"_s}},
    };
    for (const auto& c : cases) {
        CloudConfiguration config;
        config.providerType = c.provider;
        config.bucket = u"shots"_s;
        config.region = c.region;
        config.endpoint = c.endpoint;
        config.customDomain = c.domain;
        config.expireTime = CloudExpireTime::fourteenDays;
        const QList<CloudSummaryRow> rows = cloudSummaryRows(config, u"Stored securely"_s, u"https://abcd••••3456.r2"_s);
        QStringList titles;
        for (const auto& row : rows)
            titles << row.title;
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(rows[0].description, u"Bucket: shots"_s);
        EXPECT_EQ(rows[1].description, u"Stored securely"_s);
        for (const auto& row : rows) {
            if (row.title == u"Endpoint"_s)
                EXPECT_EQ(row.description, u"https://abcd••••3456.r2"_s);
            if (row.title == u"Custom Domain"_s)
                EXPECT_EQ(row.description, u"cdn.example.com"_s);  // in full
            if (row.title == u"Expire Time"_s)
                EXPECT_EQ(row.description, u"14 days"_s);
        }
    }
}

// The summary's expiry is not promised when the storage's count found no auto-delete rule.
TEST(CloudSummary, AnExpiryWithoutTheBucketsRuleSaysItIsNotActive)
{
    const auto usageWith = [](std::optional<qint64> days) {
        return CloudUsageInfo {CloudProviderType::awsS3, 10, 1, days, QDateTime::currentDateTimeUtc()};
    };
    const struct {
        const char* name;
        CloudExpireTime expiry;
        std::optional<CloudUsageInfo> usage;
        QString shown;
    } cases[] = {
        {"not counted yet", CloudExpireTime::sevenDays, std::nullopt, u"7 days"_s},
        {"the rule is there", CloudExpireTime::sevenDays, usageWith(7), u"7 days"_s},
        {"no rule", CloudExpireTime::sevenDays, usageWith(std::nullopt),
         u"7 days \u2014 not active: the bucket has no auto-delete rule, files stay until deleted"_s},
        {"permanent needs none", CloudExpireTime::permanent, usageWith(std::nullopt), displayName(CloudExpireTime::permanent)},
    };
    for (const auto& c : cases) {
        CloudConfiguration config;
        config.providerType = CloudProviderType::awsS3;
        config.bucket = u"shots"_s;
        config.expireTime = c.expiry;
        const QList<CloudSummaryRow> rows = cloudSummaryRows(config, u"Stored securely"_s, {}, c.usage);
        ASSERT_FALSE(rows.isEmpty()) << c.name;
        EXPECT_EQ(rows.back().title, u"Expire Time"_s) << c.name;
        EXPECT_EQ(rows.back().description, c.shown) << c.name;
    }
}

TEST(CloudSummary, GoogleDriveHasTwoRowsAndNoStatistics)
{
    CloudConfiguration drive;
    drive.providerType = CloudProviderType::googleDrive;
    const QList<CloudSummaryRow> unnamed = cloudSummaryRows(drive, {}, {});
    ASSERT_EQ(unnamed.size(), 2);
    EXPECT_EQ(unnamed[0], (CloudSummaryRow {u"cloud.fill"_s, u"Google Drive"_s, u"Vuro Dezavovuru"_s}));
    EXPECT_EQ(unnamed[1], (CloudSummaryRow {u"checkmark.seal.fill"_s, u"Authorized"_s, L10n::CloudSettings::storedSecurelyInKeychain()}));
    drive.bucket = u"Team Shots"_s;
    EXPECT_EQ(cloudSummaryRows(drive, {}, {})[0].description, u"Team Shots"_s);
    EXPECT_FALSE(showsCloudStatistics(drive));
    EXPECT_TRUE(showsCloudStatistics(std::nullopt));
    EXPECT_TRUE(showsCloudStatistics(CloudConfiguration {}));
}

TEST(CloudUsageFooterText, ElapsedTimeInAtMostTwoUnits)
{
    const struct {
        qint64 seconds;
        QString text;
    } cases[] = {
        {-30, u"0 sec"_s}, {0, u"0 sec"_s}, {59, u"59 sec"_s}, {60, u"1 min"_s}, {185, u"3 min, 5 sec"_s},
        {3600, u"1 hr"_s}, {3720, u"1 hr, 2 min"_s}, {86400, u"1 day"_s}, {3 * 86400 + 7200, u"3 days, 2 hr"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(elapsedTimeText(kFetched, kFetched.addSecs(c.seconds)), c.text) << c.seconds;
    EXPECT_EQ(usageUpdatedText(kFetched, kFetched.addSecs(185)), u"Updated 3 min, 5 sec ago"_s);
}

// The units and their joining follow the installed language, with its plural forms.
TEST(CloudUsageFooterText, ElapsedTimeInEachLanguage)
{
    const QString folder = L10n::translationsFolder();
    const struct {
        QString language;
        qint64 seconds;
        QString text;
    } cases[] = {
        {u"de"_s, 185, u"3 Min., 5 Sek."_s},
        {u"de"_s, 3 * 86400 + 7200, u"3 Tage, 2 Std."_s},
        {u"fr"_s, 86400, u"1 jour"_s},
        {u"es"_s, 3720, u"1 h y 2 min"_s},
        {u"ja"_s, 167, u"2分47秒"_s},
        {u"ru"_s, 2 * 86400 + 3 * 3600, u"2 дня 3 ч"_s},
        {u"ru"_s, 5 * 86400, u"5 дней"_s},
        {u"zh-Hans"_s, 59, u"59秒"_s},
    };
    for (const auto& c : cases) {
        // A fresh folder drops the language installed before.
        L10n::setTranslationsFolder(QStringLiteral(DZ_TRANSLATIONS_DIR));
        ASSERT_TRUE(L10n::installLanguage(c.language)) << c.language.toStdString();
        EXPECT_EQ(elapsedTimeText(kFetched, kFetched.addSecs(c.seconds)), c.text) << c.language.toStdString();
    }
    L10n::setTranslationsFolder(folder);
    EXPECT_EQ(elapsedTimeText(kFetched, kFetched.addSecs(185)), u"3 min, 5 sec"_s);
}

} // namespace
