#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

#include <expected>
#include <functional>

// `interactionNotAllowed`: the keyring is locked and was not unlocked; `accessDenied`: the user
// refused the request.
enum class KeychainErrorCode { itemNotFound, duplicateItem, unavailable, accessDenied, failed, interactionNotAllowed };

struct KeychainError {
    KeychainErrorCode code = KeychainErrorCode::failed;
    QString detail;  // the backend's own text; never holds a secret

    QString description() const;
    // The status number the keychains of other systems give this failure (-25300 not found,
    // -25308 locked, -25293 refused).
    qint32 status() const;
    bool operator==(const KeychainError&) const = default;
};

// Generic-password items by service and account. Every call answers once through its
// callback, on the calling thread's event loop. Secrets never reach a log.
class Keychain {
public:
    using DataResult = std::expected<QByteArray, KeychainError>;
    using VoidResult = std::expected<void, KeychainError>;

    virtual ~Keychain() = default;

    // The Secret Service keychain of the session, from the platform loader (PlatformServices).
    static Keychain& shared();

    virtual void read(const QString& service, const QString& account, std::function<void(DataResult)> done) = 0;
    // Stores the item, replacing any existing value.
    virtual void write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done) = 0;
    // Deletes the item; deleting an absent item answers itemNotFound.
    virtual void remove(const QString& service, const QString& account, std::function<void(VoidResult)> done) = 0;

    // Adds a new item; answers duplicateItem when one exists.
    void add(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done);
    // Replaces an existing item; answers itemNotFound when there is none.
    void update(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done);
};

// The Secret Service (org.freedesktop.secrets) over QtKeychain, never with a plain-text fallback.
class SecretServiceKeychain final : public Keychain {
public:
    // `busName` names the QDBusConnection to look for the service on (the session bus by default).
    explicit SecretServiceKeychain(QString busName = {}) : m_busName(std::move(busName)) {}

    void read(const QString& service, const QString& account, std::function<void(DataResult)> done) override;
    void write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done) override;
    void remove(const QString& service, const QString& account, std::function<void(VoidResult)> done) override;

    // True when a Secret Service is running or can be started on the bus.
    bool serviceAvailable() const;

    // Asks the Secret Service on `bus` whether a locked item stores the secret of `service` and
    // `account`; false where it cannot tell. libsecret's lookup passes over locked items, so a
    // locked keyring would otherwise read as an absent item.
    static void lockedItemExists(const QDBusConnection& bus, const QString& service, const QString& account,
                                 std::function<void(bool)> done);

private:
    QDBusConnection bus() const;

    QString m_busName;
};

// Blocking calls over an asynchronous keychain, for tests and start-up code off the hot path.
// Spins a local event loop until the answer arrives.
class SyncKeychain {
public:
    explicit SyncKeychain(Keychain& keychain) : m_keychain(keychain) {}
    Keychain::DataResult read(const QString& service, const QString& account);
    Keychain::VoidResult write(const QString& service, const QString& account, const QByteArray& secret);
    Keychain::VoidResult add(const QString& service, const QString& account, const QByteArray& secret);
    Keychain::VoidResult update(const QString& service, const QString& account, const QByteArray& secret);
    Keychain::VoidResult remove(const QString& service, const QString& account);

private:
    Keychain& m_keychain;
};
