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
    int days;       // 0: permanent
};
inline constexpr std::array kCloudExpireTimes{
    CloudExpireTimeInfo{CloudExpireTime::oneDay, u"1d", true, 1},        CloudExpireTimeInfo{CloudExpireTime::threeDays, u"3d", true, 3},
    CloudExpireTimeInfo{CloudExpireTime::sevenDays, u"7d", true, 7},     CloudExpireTimeInfo{CloudExpireTime::fourteenDays, u"14d", true, 14},
    CloudExpireTimeInfo{CloudExpireTime::thirtyDays, u"30d", true, 30},  CloudExpireTimeInfo{CloudExpireTime::sixtyDays, u"60d", false, 60},
    CloudExpireTimeInfo{CloudExpireTime::ninetyDays, u"90d", false, 90}, CloudExpireTimeInfo{CloudExpireTime::permanent, u"permanent", false, 0},
};

QStringView toRaw(CloudExpireTime time);
// Exact, case-sensitive.
std::optional<CloudExpireTime> cloudExpireTimeFromRaw(QStringView raw);
// An expiry setting of this or an earlier version: the hour values give one day, "5d" seven,
// "15d" fourteen, "24d" thirty, a current raw value itself; anything else seven days.
CloudExpireTime cloudExpireTimeFromLegacyRaw(QStringView raw);
inline bool isPermanent(CloudExpireTime time) { return time == CloudExpireTime::permanent; }
// The localized label ("7 days", "Permanent").
QString displayName(CloudExpireTime time);
// 1 to 90; none for permanent.
std::optional<int> expireDays(CloudExpireTime time);
// The days times 86,400; none for permanent.
std::optional<qint64> expireSeconds(CloudExpireTime time);

namespace CloudExpireTimes {
// All eight, shortest first, "permanent" last.
QStringList allRawValues();
}  // namespace CloudExpireTimes
