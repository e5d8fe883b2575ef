#pragma once

#include "Services/Cloud/VuroCloudTokenStoring.h"

class DiagnosticLogger;
class Keychain;

// The device token as the UTF-8 text of the keychain item of the cloud service
// (CloudKeychainItem::vuroCloudDeviceToken). The token never reaches a log.
class VuroCloudKeychainTokenStore final : public VuroCloudTokenStoring {
public:
    VuroCloudKeychainTokenStore(Keychain& keychain, DiagnosticLogger& logger) : m_keychain(keychain), m_logger(logger) {}

    // A refused read is a keychain error: "access denied" and "locked" with their own texts.
    void loadToken(std::function<void(LoadResult)> done) override;
    void saveToken(const QString& token, std::function<void(SaveResult)> done) override;
    // A failed deletion logs "Vuro Cloud device token delete failed" with its status and location.
    void deleteToken(std::function<void()> done) override;

private:
    Keychain& m_keychain;
    DiagnosticLogger& m_logger;
};
