#pragma once

#include "Services/Cloud/CloudExpireTime.h"

#include <QStringList>

#include <vector>

class UserDefaults;

// What the hosted cloud accepts.
namespace VuroCloudAPI {
// 1d, 3d, 7d, 14d, 30d.
std::vector<CloudExpireTime> expireTimeOptions();
QStringList expireTimeRawValues();
// The expiry stored under "cloud.vuroCloud.expireTime" when it is one of the hosted options; 7d
// otherwise.
CloudExpireTime storedExpireTime(const UserDefaults& defaults);
}  // namespace VuroCloudAPI
