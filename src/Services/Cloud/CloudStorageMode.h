#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

class UserDefaults;

// Where uploads go: the hosted cloud or the user's own storage.
enum class CloudStorageMode { vuroCloud, custom };

struct CloudStorageModeInfo {
    CloudStorageMode mode;
    QStringView raw;
};
inline constexpr std::array kCloudStorageModes{
    CloudStorageModeInfo{CloudStorageMode::vuroCloud, u"vuro_cloud"},
    CloudStorageModeInfo{CloudStorageMode::custom, u"custom"},
};

QStringView toRaw(CloudStorageMode mode);
// Exact, case-sensitive.
std::optional<CloudStorageMode> cloudStorageModeFromRaw(QStringView raw);

namespace CloudStorageModes {
// "vuro_cloud", "custom".
QStringList allRawValues();
// The mode stored under CloudSettingKeys::storageMode when it is one of the two; otherwise custom
// when CloudSettingKeys::configured is true, else the hosted cloud.
CloudStorageMode stored(const UserDefaults& defaults);
// The stored mode where it can work: a build without the hosted service's addresses
// (`hostedAvailable` false) uses the own storage instead of the hosted cloud.
CloudStorageMode usable(const UserDefaults& defaults, bool hostedAvailable);
}  // namespace CloudStorageModes
