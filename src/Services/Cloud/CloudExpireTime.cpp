#include "Services/Cloud/CloudExpireTime.h"

QStringView toRaw(CloudExpireTime time)
{
    return kCloudExpireTimes[static_cast<std::size_t>(time)].raw;
}

std::optional<CloudExpireTime> cloudExpireTimeFromRaw(QStringView raw)
{
    for (const CloudExpireTimeInfo& info : kCloudExpireTimes)
        if (info.raw == raw)
            return info.time;
    return std::nullopt;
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
