#pragma once

#include <QStringView>

#include <array>

// The cloud secrets: keychain items of one service, never in the user defaults or a file.
enum class CloudKeychainItem { accessKey, secretKey, passwordHash, googleRefreshToken, googleClientID, googleClientSecret, deviceToken };

struct CloudKeychainItemInfo {
    CloudKeychainItem item;
    QStringView account;
    bool isStorageCredential;  // forgotten with the storage set-up
};

inline constexpr QStringView kCloudKeychainService = u"com.vuro.dadevoviza.cloud";

inline constexpr std::array kCloudKeychainItems{
    CloudKeychainItemInfo{CloudKeychainItem::accessKey, u"accessKey", true},
    CloudKeychainItemInfo{CloudKeychainItem::secretKey, u"secretKey", true},
    CloudKeychainItemInfo{CloudKeychainItem::passwordHash, u"passwordHash", true},
    CloudKeychainItemInfo{CloudKeychainItem::googleRefreshToken, u"googleRefreshToken", true},
    CloudKeychainItemInfo{CloudKeychainItem::googleClientID, u"googleClientID", true},
    CloudKeychainItemInfo{CloudKeychainItem::googleClientSecret, u"googleClientSecret", true},
    CloudKeychainItemInfo{CloudKeychainItem::deviceToken, u"deviceToken", false},
};
