#pragma once

#include <QString>

// The user-defaults keys of the cloud storage set-up. Secrets are never among them: they live in the
// keychain only.
namespace CloudSettings {
inline const QString configuredKey = QStringLiteral("cloud.configured");
inline const QString storageModeKey = QStringLiteral("cloud.storageMode");
inline const QString providerTypeKey = QStringLiteral("cloud.providerType");
inline const QString bucketKey = QStringLiteral("cloud.bucket");
inline const QString regionKey = QStringLiteral("cloud.region");
inline const QString endpointKey = QStringLiteral("cloud.endpoint");
inline const QString customDomainKey = QStringLiteral("cloud.customDomain");
inline const QString expireTimeKey = QStringLiteral("cloud.expireTime");
inline const QString vuroCloudExpireTimeKey = QStringLiteral("cloud.vuroCloud.expireTime");
inline const QString passwordSkippedKey = QStringLiteral("cloud.passwordSkipped");
// Whether a settings password is stored; the keychain item stays the authority.
inline const QString passwordEnabledKey = QStringLiteral("cloud.passwordEnabled");
}  // namespace CloudSettings
