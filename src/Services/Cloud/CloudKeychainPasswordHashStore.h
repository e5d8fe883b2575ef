#pragma once

#include "Services/Cloud/CloudPasswordHashStoring.h"

class Keychain;

// The settings-password hash as the UTF-8 text of the keychain item of the cloud service
// (CloudKeychainItem::passwordHash), read, written and deleted at that one location.
class CloudKeychainPasswordHashStore final : public CloudPasswordHashStoring {
public:
    explicit CloudKeychainPasswordHashStore(Keychain& keychain) : m_keychain(keychain) {}

    // An unavailable keychain reads as interactionNotAllowed, a refused one as authenticationRequired.
    void readHash(const QString& context, std::function<void(CloudPasswordHashRead)> done) override;
    void writeHash(const QString& value, std::function<void(WriteResult)> done) override;
    void deleteHash(std::function<void(int issueCount)> done) override;

private:
    Keychain& m_keychain;
};
