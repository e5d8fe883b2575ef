#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Diagnostics/DiagnosticContext.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

class CloudKeychainStore;
struct CloudKeychainReadOutcome;
class DiagnosticLogger;

// The state of one secret taken just before a configuration save overwrites it.
struct CredentialSnapshotState {
    enum class Kind { present, absent, unavailable };

    Kind kind = Kind::absent;
    QString value; // present: the stored secret

    static CredentialSnapshotState present(QString secret) { return {Kind::present, std::move(secret)}; }
    static CredentialSnapshotState absent() { return {}; }
    // Reading it failed, so its earlier state is unknown.
    static CredentialSnapshotState unavailable() { return {Kind::unavailable, {}}; }
    bool operator==(const CredentialSnapshotState&) const = default;
};

// The cloud manager's access to its secrets: reads that log every refusal with the asking
// operation and give no secret instead of an error, deletions that log their failures, and the
// credential write of a configuration save, which puts the earlier secrets back when it fails
// half-way.
//
// GUI thread: every completion runs once, on a later turn of the event loop than the call. Keep
// the object and its store alive until the completion has run.
class CloudManagerKeychain {
public:
    using Completion = std::function<void(std::expected<void, CloudError>)>;

    CloudManagerKeychain(CloudKeychainStore& store, DiagnosticLogger& logger)
        : m_store(store)
        , m_logger(logger)
    {
    }

    // The empty text when nothing is stored or the keychain refused.
    void loadAccessKey(std::function<void(QString)> done);
    void loadSecretKey(std::function<void(QString)> done);
    // An empty stored token answers the empty text.
    void loadGoogleRefreshToken(std::function<void(std::optional<QString>)> done);
    void saveGoogleRefreshToken(const QString& token, Completion done);

    // The store's own outcome, unlogged.
    void read(CloudKeychainItem item, const QString& context, std::function<void(CloudKeychainReadOutcome)> done);
    // The secret of a read; a refusal is logged with `context` and gives none.
    std::optional<QString> value(const CloudKeychainReadOutcome& outcome, const QString& context);

    void loadFromKeychain(CloudKeychainItem item, const QString& context, std::function<void(std::optional<QString>)> done);
    // Passes the store's keychainError on unchanged.
    void saveToKeychain(CloudKeychainItem item, const QString& value, Completion done);
    // Failures are logged only; no context means "clearConfiguration".
    void deleteFromKeychain(CloudKeychainItem item, const std::optional<QString>& context = std::nullopt, std::function<void()> done = {});

    void snapshotCredential(CloudKeychainItem item, const QString& context, std::function<void(CredentialSnapshotState)> done);
    // Writes a present value back, deletes an absent one everywhere, leaves an unavailable one.
    void restoreCredential(
        CloudKeychainItem item, const CredentialSnapshotState& snapshot, const QString& context, std::function<void()> done);
    // Restores the key pair and, when it was taken, the Google refresh token, each whatever the
    // one before did.
    void rollbackCredentialWrite(CloudKeychainItem accessItem, CloudKeychainItem secretItem, const CredentialSnapshotState& accessSnapshot,
        const CredentialSnapshotState& secretSnapshot, const std::optional<CredentialSnapshotState>& refreshTokenSnapshot,
        std::function<void()> done);
    // The keychain step of a configuration save: snapshots the provider's key pair (the Google
    // client id and secret for Google Drive, with the refresh token), writes the pair and, for
    // Google Drive, a given refresh token; when a write fails, rolls back and answers its error.
    void saveCredentials(CloudProviderType provider, const QString& accessKey, const QString& secretKey,
        const std::optional<QString>& googleRefreshToken, Completion done);

    // The item's diagnostic name ("accessKey").
    static QString keychainItemName(CloudKeychainItem item);
    // `extra` with "provider", "expireTime", "hasEndpoint" and "hasCustomDomain" set over it; no
    // bucket, region, endpoint or domain text.
    static DiagnosticContext cloudContext(const CloudConfiguration& config, DiagnosticContext extra = {});

private:
    CloudKeychainStore& m_store;
    DiagnosticLogger& m_logger;
};
