#pragma once

#include "Platform/Core/Setting.h"

#include <QString>

// The settings-store keys of the cloud storage set-up. Secrets are never among them: they live in
// the keychain only.
namespace CloudSettingKeys {
// True once an own-storage set-up is saved; the keychain holds its credentials.
inline constexpr Setting<bool> configured{.key = u"cloud.configured", .defaultValue = false, .reach = SettingReach::internal};
// Readers tell "never chosen" from a choice (see CloudStorageModes::stored).
inline constexpr Setting<QString> storageMode{u"cloud.storageMode", u"vuro_cloud"};
inline constexpr Setting<QString> vuroCloudExpireTime{u"cloud.vuroCloud.expireTime", u"7d"};
// The saved own-storage set-up; CloudManagerState reads an absent one as no set-up.
inline constexpr Setting<QString> providerType{u"cloud.providerType", u"aws_s3"};
inline constexpr Setting<QString> bucket{u"cloud.bucket"};
inline constexpr Setting<QString> region{u"cloud.region", u"us-east-1"};
inline constexpr Setting<QString> endpoint{u"cloud.endpoint"};
inline constexpr Setting<QString> customDomain{u"cloud.customDomain"};
inline constexpr Setting<QString> expireTime{u"cloud.expireTime", u"7d"};
inline constexpr Setting<bool> passwordSkipped{.key = u"cloud.passwordSkipped", .defaultValue = false, .reach = SettingReach::internal};
// Whether a settings password is stored; the keychain item stays the authority.
inline constexpr Setting<bool> passwordEnabled{.key = u"cloud.passwordEnabled", .defaultValue = false, .reach = SettingReach::internal};
inline constexpr QStringView uploadsFloatingPositions[]{u"top", u"center", u"bottom"};
inline constexpr Setting<QString> uploadsFloatingPosition{
    .key = u"cloud.uploads.floatingPosition", .defaultValue = u"center", .allowed = uploadsFloatingPositions};
// The last usage measurement as JSON (CloudUsageCache).
inline constexpr Setting<QByteArray> usageStatsCache{.key = u"cloud.usageStatsCache", .reach = SettingReach::internal};

// Google Drive's folder id per folder name is kept under this prefix plus the encoded name
// (GoogleDriveCloudProvider::folderIdCacheKey).
inline constexpr QStringView googleFolderIdPrefix = u"cloud.google.folderId.";

inline constexpr AnySetting all[]{&configured, &storageMode,     &vuroCloudExpireTime, &providerType,
                                  &bucket,     &region,          &endpoint,            &customDomain,
                                  &expireTime, &passwordSkipped, &passwordEnabled,     &uploadsFloatingPosition,
                                  &usageStatsCache};
}  // namespace CloudSettingKeys

// The same keys as texts, for callers that take a key text.
namespace CloudSettings {
inline const QString configuredKey = CloudSettingKeys::configured.name();
inline const QString storageModeKey = CloudSettingKeys::storageMode.name();
inline const QString providerTypeKey = CloudSettingKeys::providerType.name();
inline const QString bucketKey = CloudSettingKeys::bucket.name();
inline const QString regionKey = CloudSettingKeys::region.name();
inline const QString endpointKey = CloudSettingKeys::endpoint.name();
inline const QString customDomainKey = CloudSettingKeys::customDomain.name();
inline const QString expireTimeKey = CloudSettingKeys::expireTime.name();
inline const QString vuroCloudExpireTimeKey = CloudSettingKeys::vuroCloudExpireTime.name();
inline const QString passwordSkippedKey = CloudSettingKeys::passwordSkipped.name();
inline const QString passwordEnabledKey = CloudSettingKeys::passwordEnabled.name();
}  // namespace CloudSettings
