#pragma once

#include "Services/Cloud/CloudUsageConfigurationSource.h"

#include <QObject>

#include <functional>
#include <memory>

class CloudManagerKeychain;
class CloudManagerState;

// The saved custom storage as the usage service reads it: the configuration from the cloud state,
// the storage key pair from a copy read from the keyring, which is asynchronous. The copy is read
// again when the saved configuration changes and by `reload`.
//
// GUI thread. Keep the state and the keychain alive as long as this.
class CloudUsageKeyringSource final : public QObject, public CloudUsageConfigurationSource {
    Q_OBJECT
public:
    CloudUsageKeyringSource(CloudManagerState& state, CloudManagerKeychain& keychain, QObject* parent = nullptr);

    // Over the process's cloud state and keyring (App's wiring builds it).
    static CloudUsageKeyringSource& shared();

    std::optional<CloudConfiguration> loadConfiguration() override;
    QString loadAccessKey() override { return m_accessKey; }
    QString loadSecretKey() override { return m_secretKey; }

    // Reads the stored pair again; `done` runs once the copy holds it (or nothing, when it cannot
    // be read), on a later turn than the call.
    void reload(std::function<void()> done = {});

private:
    CloudManagerState& m_state;
    CloudManagerKeychain& m_keychain;
    QString m_accessKey;
    QString m_secretKey;
    quint64 m_generation = 0;  // a later read wins over an earlier one still running
};
