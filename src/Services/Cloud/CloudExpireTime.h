#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// How long an uploaded file stays available.
enum class CloudExpireTime { oneDay, threeDays, sevenDays, fourteenDays, thirtyDays, sixtyDays, ninetyDays, permanent };

struct CloudExpireTimeInfo {
    CloudExpireTime time;
    QStringView raw;
    bool isHosted;  // offered by the hosted cloud
};
inline constexpr std::array kCloudExpireTimes{
    CloudExpireTimeInfo{CloudExpireTime::oneDay, u"1d", true},        CloudExpireTimeInfo{CloudExpireTime::threeDays, u"3d", true},
    CloudExpireTimeInfo{CloudExpireTime::sevenDays, u"7d", true},     CloudExpireTimeInfo{CloudExpireTime::fourteenDays, u"14d", true},
    CloudExpireTimeInfo{CloudExpireTime::thirtyDays, u"30d", true},   CloudExpireTimeInfo{CloudExpireTime::sixtyDays, u"60d", false},
    CloudExpireTimeInfo{CloudExpireTime::ninetyDays, u"90d", false},  CloudExpireTimeInfo{CloudExpireTime::permanent, u"permanent", false},
};

QStringView toRaw(CloudExpireTime time);
// Exact, case-sensitive.
std::optional<CloudExpireTime> cloudExpireTimeFromRaw(QStringView raw);

namespace CloudExpireTimes {
// All eight, shortest first, "permanent" last.
QStringList allRawValues();
}  // namespace CloudExpireTimes
