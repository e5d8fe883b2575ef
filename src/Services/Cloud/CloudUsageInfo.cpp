#include "Services/Cloud/CloudUsageInfo.h"

#include "Services/Cloud/CloudJson.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Seconds between 1970-01-01 and 2001-01-01, both UTC.
constexpr qint64 kReferenceDateOffsetMs = 978307200LL * 1000;

CloudUsageCodingError missing(const QString& key)
{
    return {u"The value of \"%1\" is missing or of the wrong kind."_s.arg(key)};
}

} // namespace

QString cloudByteCountText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString CloudUsageInfo::formattedStorage() const
{
    return cloudByteCountText(totalStorageBytes);
}

std::expected<QJsonObject, CloudUsageCodingError> CloudUsageInfo::toJson() const
{
    if (!fetchedAt.isValid())
        return std::unexpected(CloudUsageCodingError{u"The fetch date is not a valid date."_s});
    QJsonObject object{
        {u"providerType"_s, toRaw(providerType).toString()},
        {u"totalStorageBytes"_s, totalStorageBytes},
        {u"objectCount"_s, objectCount},
        {u"fetchedAt"_s, double(fetchedAt.toMSecsSinceEpoch() - kReferenceDateOffsetMs) / 1000.0},
    };
    if (lifecycleRuleDays)
        object.insert(u"lifecycleRuleDays"_s, *lifecycleRuleDays);
    return object;
}

std::expected<CloudUsageInfo, CloudUsageCodingError> CloudUsageInfo::fromJson(const QJsonObject& object)
{
    CloudUsageInfo info;
    const std::optional<CloudProviderType> type = cloudProviderTypeFromRaw(object.value(u"providerType"_s).toString());
    if (!type)
        return std::unexpected(missing(u"providerType"_s));
    info.providerType = *type;
    for (const auto& [key, field] : {std::pair{u"totalStorageBytes"_s, &info.totalStorageBytes},
                                     std::pair{u"objectCount"_s, &info.objectCount}}) {
        const std::optional<qint64> value = CloudJson::integer(object, key);
        if (!value)
            return std::unexpected(missing(key));
        *field = *value;
    }
    if (const QJsonValue days = object.value(u"lifecycleRuleDays"_s); !days.isUndefined() && !days.isNull()) {
        info.lifecycleRuleDays = CloudJson::integer(object, u"lifecycleRuleDays"_s);
        if (!info.lifecycleRuleDays)
            return std::unexpected(missing(u"lifecycleRuleDays"_s));
    }
    const QJsonValue fetchedAt = object.value(u"fetchedAt"_s);
    const double seconds = fetchedAt.toDouble();
    if (!fetchedAt.isDouble() || !std::isfinite(seconds) || std::fabs(seconds) > 1e14)
        return std::unexpected(missing(u"fetchedAt"_s));
    info.fetchedAt = QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0) + kReferenceDateOffsetMs, Qt::UTC);
    return info;
}
