#pragma once

#include "Services/Cloud/CloudError.h"

#include <QObject>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

class CloudPasswordHashStoring;
class DiagnosticLogger;
class UserDefaults;

// How checking an entered settings password went.
struct CloudPasswordVerificationResult {
    enum class Kind { verified, mismatch, failed };

    Kind kind = Kind::failed;
    QString message;  // failed: the text to show unchanged

    static CloudPasswordVerificationResult verified() { return {Kind::verified, {}}; }
    static CloudPasswordVerificationResult mismatch() { return {Kind::mismatch, {}}; }
    static CloudPasswordVerificationResult failed(QString message) { return {Kind::failed, std::move(message)}; }
    bool operator==(const CloudPasswordVerificationResult&) const = default;
};

// The password that guards the cloud settings: a salted PBKDF2-SHA256 hash of it in the keychain,
// "PBKDF2-SHA256$<iterations>$<salt base64>$<key base64>", and the flag CloudSettingKeys::passwordEnabled so
// that most checks need no keychain read. The older unsalted form (64 lowercase hex digits of
// SHA-256) is still verified and replaced by the salted form once it has matched.
//
// Use it on the GUI thread. Every completion runs once, on the GUI thread, on a later turn of the
// event loop than the call; key derivation runs on the global thread pool. Completions still
// pending when the service is destroyed are dropped.
class CloudPasswordService : public QObject {
    Q_OBJECT
public:
    using SaveResult = std::expected<void, CloudError>;

    static constexpr quint32 kIterations = 300000;
    // Stored counts above this are refused as unreadable rather than derived for hours.
    static constexpr quint32 kMaximumIterations = 10000000;

    CloudPasswordService(CloudPasswordHashStoring& store, UserDefaults& defaults, DiagnosticLogger& logger,
                         QObject* parent = nullptr);

    // Over the session's keychain, the user defaults and the process logger.
    static CloudPasswordService& shared();

    // CloudSettingKeys::passwordEnabled, false when absent; no keychain read.
    bool hasPasswordConfigured() const;

    // Whether the settings pane must ask for the password: false only when the flag is off and
    // the keychain says no hash exists; a hash found sets the flag.
    void shouldRequirePasswordForEdit(std::function<void(bool)> done);
    void verifyPassword(const QString& password, std::function<void(CloudPasswordVerificationResult)> done);
    // Any text, the empty one included, hashed exactly as given.
    void savePassword(const QString& password, std::function<void(SaveResult)> done);
    // Deletes the hash and clears the flag, whatever the deletion did.
    void removePassword(std::function<void()> done = {});

private:
    void setPasswordConfigured(bool configured);
    // Runs `work` on a later turn of the event loop, unless the service is gone by then.
    void later(std::function<void()> work);
    void compare(const QString& password, const QString& stored, std::function<void(CloudPasswordVerificationResult)> done);
    void finishVerification(const QString& password, bool matched, bool legacy,
                            std::function<void(CloudPasswordVerificationResult)> done);
    void failToRead(std::function<void(CloudPasswordVerificationResult)> done);
    void failToSave(const CloudError& error, std::function<void(SaveResult)> done);
    // PBKDF2-HMAC-SHA256 of the UTF-8 bytes into a 32-byte key, on the global thread pool.
    void derive(const QString& password, const QByteArray& salt, quint32 iterations,
                std::function<void(std::optional<QByteArray>)> done);

    CloudPasswordHashStoring& m_store;
    UserDefaults& m_defaults;
    DiagnosticLogger& m_logger;
};
