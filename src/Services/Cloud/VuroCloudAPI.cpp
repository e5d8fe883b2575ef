#include "Services/Cloud/VuroCloudAPI.h"

#include "Platform/UserDefaults.h"
#include "Services/Cloud/CloudSettings.h"

#include <algorithm>

std::vector<CloudExpireTime> VuroCloudAPI::expireTimeOptions()
{
    std::vector<CloudExpireTime> options;
    for (const CloudExpireTimeInfo& info : kCloudExpireTimes)
        if (info.isHosted)
            options.push_back(info.time);
    return options;
}

QStringList VuroCloudAPI::expireTimeRawValues()
{
    QStringList names;
    for (const CloudExpireTime time : expireTimeOptions())
        names << toRaw(time).toString();
    return names;
}

CloudExpireTime VuroCloudAPI::storedExpireTime(const UserDefaults& defaults)
{
    if (const std::optional<QString> text = defaults.string(CloudSettings::vuroCloudExpireTimeKey))
        if (const std::optional<CloudExpireTime> time = cloudExpireTimeFromRaw(*text)) {
            const std::vector<CloudExpireTime> options = expireTimeOptions();
            if (std::ranges::find(options, *time) != options.end())
                return *time;
        }
    return CloudExpireTime::sevenDays;
}
