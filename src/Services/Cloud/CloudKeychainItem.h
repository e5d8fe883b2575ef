#pragma once

#include <QStringView>

#include <array>
#include <span>

// The cloud secrets: keychain items of one service, never in the user defaults or a file.
enum class CloudKeychainItem {
    accessKey,
    secretKey,
    passwordHash,
    googleRefreshToken,
    googleClientId,
    googleClientSecret,
    vuroCloudDeviceToken,
};

struct CloudKeychainItemInfo {
    CloudKeychainItem item;
    QStringView account;
    QStringView diagnosticName;  // written into logs in place of the secret
    bool isStorageCredential;    // forgotten with the storage set-up
    // Accounts of the same secret under kCloudKeychainLegacyService, written by earlier versions.
    std::span<const QStringView> legacyAccounts = {};
};

inline constexpr QStringView kCloudKeychainService = u"com.vuro.dadevoviza.cloud";
inline constexpr QStringView kCloudKeychainLegacyService = u"com.didorazozavoru.cloud";

inline constexpr QStringView kCloudKeychainLegacyAccessKey[] = {u"com.didorazozavoru.cloud.accessKey"};
inline constexpr QStringView kCloudKeychainLegacySecretKey[] = {u"com.didorazozavoru.cloud.secretKey"};

inline constexpr std::array kCloudKeychainItems{
    CloudKeychainItemInfo{CloudKeychainItem::accessKey, u"com.vuro.dadevoviza.cloud.accessKey", u"accessKey", true,
                          kCloudKeychainLegacyAccessKey},
    CloudKeychainItemInfo{CloudKeychainItem::secretKey, u"com.vuro.dadevoviza.cloud.secretKey", u"secretKey", true,
                          kCloudKeychainLegacySecretKey},
    CloudKeychainItemInfo{CloudKeychainItem::passwordHash, u"com.vuro.dadevoviza.cloud.passwordHash", u"passwordHash", true},
    CloudKeychainItemInfo{CloudKeychainItem::googleRefreshToken, u"com.vuro.dadevoviza.cloud.google.refreshToken",
                          u"googleRefreshToken", true},
    CloudKeychainItemInfo{CloudKeychainItem::googleClientId, u"com.vuro.dadevoviza.cloud.google.clientId", u"googleClientId", true},
    CloudKeychainItemInfo{CloudKeychainItem::googleClientSecret, u"com.vuro.dadevoviza.cloud.google.clientSecret",
                          u"googleClientSecret", true},
    CloudKeychainItemInfo{CloudKeychainItem::vuroCloudDeviceToken, u"com.vuro.dadevoviza.cloud.vuroCloud.deviceToken",
                          u"vuroCloudDeviceToken", false},
};

inline constexpr const CloudKeychainItemInfo& cloudKeychainItemInfo(CloudKeychainItem item)
{
    return kCloudKeychainItems[static_cast<std::size_t>(item)];
}
