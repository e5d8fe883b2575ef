#include "Services/Cloud/CloudExpireTime.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/CloudExpire.h"

using namespace Qt::StringLiterals;

QStringView toRaw(CloudExpireTime time)
{
    return kCloudExpireTimes[static_cast<std::size_t>(time)].raw;
}

std::optional<CloudExpireTime> cloudExpireTimeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kCloudExpireTimes, &CloudExpireTimeInfo::time, raw);
}

CloudExpireTime cloudExpireTimeFromLegacyRaw(QStringView raw)
{
    static const QStringList hours {u"15m"_s, u"30m"_s, u"1h"_s, u"2h"_s, u"3h"_s, u"5h"_s, u"8h"_s, u"12h"_s};
    if (hours.contains(raw))
        return CloudExpireTime::oneDay;
    if (raw == u"5d")
        return CloudExpireTime::sevenDays;
    if (raw == u"15d")
        return CloudExpireTime::fourteenDays;
    if (raw == u"24d")
        return CloudExpireTime::thirtyDays;
    return cloudExpireTimeFromRaw(raw).value_or(CloudExpireTime::sevenDays);
}

QString displayName(CloudExpireTime time)
{
    switch (time) {
    case CloudExpireTime::oneDay:
        return L10n::CloudExpire::day1();
    case CloudExpireTime::threeDays:
        return L10n::CloudExpire::day3();
    case CloudExpireTime::sevenDays:
        return L10n::CloudExpire::day7();
    case CloudExpireTime::fourteenDays:
        return L10n::CloudExpire::day14();
    case CloudExpireTime::thirtyDays:
        return L10n::CloudExpire::day30();
    case CloudExpireTime::sixtyDays:
        return L10n::CloudExpire::day60();
    case CloudExpireTime::ninetyDays:
        return L10n::CloudExpire::day90();
    case CloudExpireTime::permanent:
        break;
    }
    return L10n::CloudExpire::permanent();
}

QStringList CloudExpireTimes::allRawValues()
{
    QStringList names;
    for (const CloudExpireTimeInfo& info : kCloudExpireTimes)
        names << info.raw.toString();
    return names;
}

std::optional<int> expireDays(CloudExpireTime time)
{
    const int days = kCloudExpireTimes[static_cast<std::size_t>(time)].days;
    return days > 0 ? std::optional<int>(days) : std::nullopt;
}

std::optional<qint64> expireSeconds(CloudExpireTime time)
{
    if (const std::optional<int> days = expireDays(time))
        return qint64(*days) * 86400;
    return std::nullopt;
}
