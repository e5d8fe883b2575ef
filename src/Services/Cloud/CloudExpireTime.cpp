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
