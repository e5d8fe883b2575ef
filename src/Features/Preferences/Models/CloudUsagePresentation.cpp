#include "Features/Preferences/Models/CloudUsagePresentation.h"

#include "Services/Cloud/CloudProviderType.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/CloudUsage.h"

#include <QLocale>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kPlaceholder = u"\u2014"_s;

QString digits(qint64 value)
{
    return QString::number(value);
}

} // namespace

HostedUsageContent hostedUsageContent(const std::optional<VuroCloudUsage>& usage, bool isLoading,
                                      const std::optional<QString>& error, const std::optional<QDateTime>& fetchedAt)
{
    HostedUsageContent content;
    if (usage) {
        content.storage = HostedUsageContent::Storage {
            L10n::CloudUsage::storageUsedOfQuota(hostedByteCountText(usage->totalBytes), hostedByteCountText(usage->quotaBytes)),
            double(std::min(usage->totalBytes, usage->quotaBytes)),
            double(std::max<qint64>(usage->quotaBytes, 1)),
        };
        content.cards = {
            {u"doc.on.doc"_s, L10n::CloudUsage::files(), digits(usage->objectCount)},
            {u"arrow.up.circle"_s, L10n::CloudUsage::uploadsToday(), digits(usage->uploadsToday) + u" / "_s + digits(usage->dailyUploadLimit)},
            {u"arrow.up.doc"_s, L10n::CloudUsage::maxFileSize(), hostedByteCountText(usage->maxUploadBytes)},
        };
    } else {
        content.loadingRow = isLoading;
    }
    if (error)
        content.warning = CloudUsageWarningContent {*error, 11, 11, 0, 0};
    if (usage || error)
        content.footer = CloudUsageFooterContent {fetchedAt, isLoading};
    return content;
}

CloudStatsContent cloudStatsContent(const std::optional<CloudUsageInfo>& usage, bool isLoading,
                                    const std::optional<QString>& error, const QString& estimatedMonthlyCost)
{
    CloudStatsContent content;
    if (isLoading && !usage) {
        content.layout = CloudStatsContent::Layout::loading;
        return content;
    }
    content.cards = {
        {u"externaldrive"_s, L10n::CloudUsage::storage(), usage ? usage->formattedStorage() : kPlaceholder},
        {u"doc.on.doc"_s, L10n::CloudUsage::objects(), usage ? digits(usage->objectCount) : kPlaceholder},
        {u"clock.arrow.circlepath"_s, L10n::CloudUsage::lifecycle(),
         usage ? lifecycleShortLabel(usage->lifecycleRuleDays) : L10n::CloudUsage::none()},
        {u"dollarsign.circle"_s, L10n::CloudUsage::estimatedCostPerMonth(), usage ? estimatedMonthlyCost : kPlaceholder},
    };
    if (error && !usage) {
        content.layout = CloudStatsContent::Layout::failedWithoutFigures;
        content.warning = CloudUsageWarningContent {*error, 12, 11, 0, 0};
        return content;
    }
    content.layout = CloudStatsContent::Layout::figures;
    content.footer = CloudUsageFooterContent {usage ? std::optional(usage->fetchedAt) : std::nullopt, isLoading};
    if (error)
        content.warning = CloudUsageWarningContent {*error, 11, 10, 2, 0};
    return content;
}

QList<CloudSummaryRow> cloudSummaryRows(const CloudConfiguration& config, const QString& maskedAccessKey,
                                        const QString& maskedEndpoint, const std::optional<CloudUsageInfo>& usage)
{
    if (config.providerType == CloudProviderType::googleDrive) {
        // An empty folder field stands for the folder a Drive setup uploads to by default.
        return {
            {u"cloud.fill"_s, displayName(config.providerType), config.bucket.isEmpty() ? u"Vuro Dezavovuru"_s : config.bucket},
            {u"checkmark.seal.fill"_s, L10n::CloudSettings::googleAuthorized(), L10n::CloudSettings::storedSecurelyInKeychain()},
        };
    }
    QList<CloudSummaryRow> rows {
        {u"cloud.fill"_s, displayName(config.providerType), L10n::CloudSettings::bucketDescription(config.bucket)},
        {u"key.fill"_s, L10n::CloudSettings::accessKey(), maskedAccessKey},
    };
    if (config.providerType == CloudProviderType::awsS3 && !config.region.isEmpty())
        rows.append({u"globe"_s, L10n::CloudSettings::region(), config.region});
    if (!config.endpoint.value_or(QString()).isEmpty())
        rows.append({u"server.rack"_s, L10n::CloudSettings::endpoint(), maskedEndpoint});
    const bool ruleMissing = usage && !usage->lifecycleRuleDays && !isPermanent(config.expireTime);
    rows.append({u"clock"_s, L10n::CloudSettings::expireTime(),
                 ruleMissing ? L10n::CloudSettings::expiryNotActive(displayName(config.expireTime)) : displayName(config.expireTime)});
    if (!config.customDomain.value_or(QString()).isEmpty())
        rows.append({u"link"_s, L10n::CloudSettings::customDomain(), *config.customDomain});
    return rows;
}

bool showsCloudStatistics(const std::optional<CloudConfiguration>& config)
{
    return !config || config->providerType != CloudProviderType::googleDrive;
}

QString lifecycleShortLabel(std::optional<qint64> days)
{
    return days ? L10n::CloudUsage::daysExpire(*days) : L10n::CloudUsage::none();
}

QString hostedByteCountText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

QString elapsedTimeText(const QDateTime& since, const QDateTime& now)
{
    namespace T = L10n::CloudUsage;
    const qint64 seconds = std::max<qint64>(0, since.secsTo(now));
    const auto count = [](qint64 n) { return int(std::min<qint64>(n, std::numeric_limits<int>::max())); };
    const auto pair = [](const QString& larger, int smaller, QString (*smallerUnit)(int)) {
        return smaller > 0 ? T::elapsedTwoUnits(larger, smallerUnit(smaller)) : larger;
    };
    const qint64 minute = 60, hour = 3600, day = 86400;
    if (seconds < minute)
        return T::elapsedSeconds(count(seconds));
    if (seconds < hour)
        return pair(T::elapsedMinutes(count(seconds / minute)), count(seconds % minute), &T::elapsedSeconds);
    if (seconds < day)
        return pair(T::elapsedHours(count(seconds / hour)), count(seconds % hour / minute), &T::elapsedMinutes);
    return pair(T::elapsedDays(count(seconds / day)), count(seconds % day / hour), &T::elapsedHours);
}

QString usageUpdatedText(const QDateTime& fetchedAt, const QDateTime& now)
{
    return L10n::CloudUsage::updatedPrefix() + u' ' + elapsedTimeText(fetchedAt, now) + u' ' + L10n::CloudUsage::agoSuffix();
}

QList<CloudExpireTime> hostedExpireChoices()
{
    const std::vector<CloudExpireTime> options = VuroCloudAPI::expireTimeOptions();
    return QList<CloudExpireTime>(options.begin(), options.end());
}
