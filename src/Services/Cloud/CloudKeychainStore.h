#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudKeychainItem.h"

#include <QList>
#include <QString>

#include <expected>
#include <functional>
#include <memory>

class DiagnosticLogger;
class Keychain;

// What reading one cloud secret found.
struct CloudKeychainReadOutcome {
    enum class Kind { value, notFound, interactionNotAllowed, authenticationRequired, failure };

    Kind kind = Kind::notFound;
    QString value; // value: the secret
    qint32 status = 0; // authenticationRequired, failure: the keychain's status number
    QString reason; // failure: the keychain's own description; never holds a secret

    static CloudKeychainReadOutcome found(QString secret) { return {Kind::value, std::move(secret), 0, {}}; }
    static CloudKeychainReadOutcome notFound() { return {}; }
    // The keyring is locked.
    static CloudKeychainReadOutcome interactionNotAllowed() { return {Kind::interactionNotAllowed, {}, 0, {}}; }
    // The user refused the request.
    static CloudKeychainReadOutcome authenticationRequired(qint32 status) { return {Kind::authenticationRequired, {}, status, {}}; }
    // -26275: the stored data is not UTF-8 text.
    static CloudKeychainReadOutcome failure(qint32 status, QString reason = {}) { return {Kind::failure, {}, status, std::move(reason)}; }
    bool operator==(const CloudKeychainReadOutcome&) const = default;
};

// One deletion that failed.
struct CloudKeychainDeleteIssue {
    QString locationDescription; // "service:account:dp" or "service:account:legacy"
    qint32 status = 0;
    bool operator==(const CloudKeychainDeleteIssue&) const = default;
};

// Reads, writes and deletes the cloud secrets. An item lives at its current location (service
// kCloudKeychainService, the item's account, described "service:account:dp"); the access and
// secret keys may also have been left by earlier versions under kCloudKeychainLegacyService
// ("service:account:legacy"). A read that finds only such a copy moves it to the current
// location; a successful write and a deletion remove the copies.
//
// The value of a secret never reaches a log. GUI thread: every completion runs once, on a later
// turn of the event loop than the call. Keep the store alive until the completion has run.
class CloudKeychainStore {
public:
    using ReadCompletion = std::function<void(CloudKeychainReadOutcome)>;
    // The description of the location written, or keychainError.
    using UpsertResult = std::expected<QString, CloudError>;
    using UpsertCompletion = std::function<void(UpsertResult)>;
    using RemoveCompletion = std::function<void(QList<CloudKeychainDeleteIssue>)>;

    CloudKeychainStore(Keychain& keychain, DiagnosticLogger& logger);

    // `context` names the caller's operation in the logs.
    void read(CloudKeychainItem item, const QString& context, ReadCompletion done);
    void upsert(CloudKeychainItem item, const QString& value, UpsertCompletion done);
    // Deletes the item at every location; answers the deletions that failed, empty when none did.
    void remove(CloudKeychainItem item, RemoveCompletion done);

private:
    struct Location;
    enum class AttemptResult;
    using Step = std::function<void(const Location&, std::function<void()> next)>;

    static Location primaryLocation(CloudKeychainItem item);
    static QList<Location> legacyLocations(CloudKeychainItem item);
    static void inOrder(std::shared_ptr<const QList<Location>> locations, qsizetype index, Step step, std::function<void()> finished);

    void readValue(const Location& location, ReadCompletion done);
    void readLegacy(CloudKeychainItem item, const QString& context, ReadCompletion done);
    // Moves a value found at a legacy location to the current one.
    void migrateLegacyValue(const QString& value, CloudKeychainItem item, const QString& context, std::function<void()> done);
    void write(CloudKeychainItem item, const QString& value, UpsertCompletion done);
    void upsertValue(const QByteArray& data, const Location& location, std::function<void(AttemptResult, qint32 status)> done);
    void cleanupLegacyLocations(CloudKeychainItem item, std::function<void()> done);

    Keychain& m_keychain;
    DiagnosticLogger& m_logger;
};
