#include "Services/Cloud/CloudManagerKeychain.h"

#include "Services/Cloud/CloudCallLater.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "Services/Cloud/CloudLogContext.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QList>
#include <QLoggingCategory>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcManagerKeychain, "dezavovuru.CloudManager")

// The diagnostic messages of a refused read; the system-log lines are the same for every reader.
struct RefusalMessages {
    QString interactionNotAllowed;
    QString authenticationRequired;
    QString failure;
};

void logRefusal(DiagnosticLogger& logger, const CloudKeychainReadOutcome& outcome, const QString& context, const RefusalMessages& messages)
{
    using Kind = CloudKeychainReadOutcome::Kind;
    switch (outcome.kind) {
    case Kind::value:
    case Kind::notFound:
        return;
    case Kind::interactionNotAllowed:
        logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, messages.interactionNotAllowed, {{u"operation"_s, context}});
        qCInfo(lcManagerKeychain).noquote() << u"Keychain interaction not allowed [%1]"_s.arg(context);
        return;
    case Kind::authenticationRequired:
        logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, messages.authenticationRequired,
            {{u"operation"_s, context}, {u"status"_s, outcome.status}});
        qCInfo(lcManagerKeychain).noquote() << u"Keychain auth required (%1) [%2]"_s.arg(outcome.status).arg(context);
        return;
    case Kind::failure:
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud, messages.failure,
            {{u"operation"_s, context}, {u"status"_s, outcome.status}});
        qCCritical(lcManagerKeychain).noquote() << u"Keychain read failed (%1) [%2]"_s.arg(outcome.status).arg(context);
        return;
    }
}

const RefusalMessages kReadMessages {
    u"Cloud keychain interaction not allowed"_s, u"Cloud keychain read requires authentication"_s, u"Cloud keychain read failed"_s};
const RefusalMessages kSnapshotMessages {u"Cloud keychain snapshot interaction not allowed"_s,
    u"Cloud keychain snapshot requires authentication"_s, u"Cloud keychain snapshot read failed"_s};

} // namespace

QString CloudManagerKeychain::keychainItemName(CloudKeychainItem item)
{
    return cloudKeychainItemInfo(item).diagnosticName.toString();
}

DiagnosticContext CloudManagerKeychain::cloudContext(const CloudConfiguration& config, DiagnosticContext extra)
{
    return ::cloudContext(config, std::move(extra));
}

std::optional<QString> CloudManagerKeychain::value(const CloudKeychainReadOutcome& outcome, const QString& context)
{
    if (outcome.kind == CloudKeychainReadOutcome::Kind::value)
        return outcome.value;
    logRefusal(m_logger, outcome, context, kReadMessages);
    return std::nullopt;
}

void CloudManagerKeychain::read(CloudKeychainItem item, const QString& context, std::function<void(CloudKeychainReadOutcome)> done)
{
    m_store.read(item, context, std::move(done));
}

void CloudManagerKeychain::loadFromKeychain(
    CloudKeychainItem item, const QString& context, std::function<void(std::optional<QString>)> done)
{
    m_store.read(
        item, context, [this, context, done = std::move(done)](CloudKeychainReadOutcome outcome) { done(value(outcome, context)); });
}

void CloudManagerKeychain::loadAccessKey(std::function<void(QString)> done)
{
    loadFromKeychain(CloudKeychainItem::accessKey, u"loadAccessKey"_s,
        [done = std::move(done)](std::optional<QString> key) { done(key.value_or(QString())); });
}

void CloudManagerKeychain::loadSecretKey(std::function<void(QString)> done)
{
    loadFromKeychain(CloudKeychainItem::secretKey, u"loadSecretKey"_s,
        [done = std::move(done)](std::optional<QString> key) { done(key.value_or(QString())); });
}

void CloudManagerKeychain::loadGoogleRefreshToken(std::function<void(std::optional<QString>)> done)
{
    loadFromKeychain(CloudKeychainItem::googleRefreshToken, u"loadGoogleRefreshToken"_s, std::move(done));
}

void CloudManagerKeychain::saveToKeychain(CloudKeychainItem item, const QString& value, Completion done)
{
    m_store.upsert(item, value, [done = std::move(done)](CloudKeychainStore::UpsertResult result) {
        if (!result)
            return done(std::unexpected(result.error()));
        done({});
    });
}

void CloudManagerKeychain::saveGoogleRefreshToken(const QString& token, Completion done)
{
    saveToKeychain(CloudKeychainItem::googleRefreshToken, token, std::move(done));
}

void CloudManagerKeychain::deleteFromKeychain(CloudKeychainItem item, const std::optional<QString>& context, std::function<void()> done)
{
    const QString operation = context.value_or(u"clearConfiguration"_s);
    m_store.remove(item, [this, item, operation, done = std::move(done)](QList<CloudKeychainDeleteIssue> issues) {
        for (const CloudKeychainDeleteIssue& issue : issues) {
            qCCritical(lcManagerKeychain).noquote()
                << u"Keychain delete failed (%1) [%2] at %3"_s.arg(issue.status).arg(operation, issue.locationDescription);
            m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud, u"Cloud keychain delete failed"_s,
                {{u"operation"_s, operation}, {u"item"_s, keychainItemName(item)}, {u"status"_s, issue.status},
                    {u"location"_s, issue.locationDescription}});
        }
        if (done)
            done();
    });
}

void CloudManagerKeychain::snapshotCredential(
    CloudKeychainItem item, const QString& context, std::function<void(CredentialSnapshotState)> done)
{
    m_store.read(item, context, [this, context, done = std::move(done)](CloudKeychainReadOutcome outcome) {
        switch (outcome.kind) {
        case CloudKeychainReadOutcome::Kind::value:
            return done(CredentialSnapshotState::present(outcome.value));
        case CloudKeychainReadOutcome::Kind::notFound:
            return done(CredentialSnapshotState::absent());
        case CloudKeychainReadOutcome::Kind::interactionNotAllowed:
        case CloudKeychainReadOutcome::Kind::authenticationRequired:
        case CloudKeychainReadOutcome::Kind::failure:
            break;
        }
        logRefusal(m_logger, outcome, context, kSnapshotMessages);
        done(CredentialSnapshotState::unavailable());
    });
}

void CloudManagerKeychain::restoreCredential(
    CloudKeychainItem item, const CredentialSnapshotState& snapshot, const QString& context, std::function<void()> done)
{
    switch (snapshot.kind) {
    case CredentialSnapshotState::Kind::present:
        return saveToKeychain(item, snapshot.value, [this, item, context, done = std::move(done)](std::expected<void, CloudError> saved) {
            if (!saved) {
                qCCritical(lcManagerKeychain).noquote()
                    << u"Keychain rollback write failed [%1]: %2"_s.arg(context, saved.error().description());
                m_logger.logError(DiagnosticLogCategory::cloud, saved.error(), u"Cloud keychain rollback write failed"_s,
                    {{u"operation"_s, context}, {u"item"_s, keychainItemName(item)}});
            }
            done();
        });
    case CredentialSnapshotState::Kind::absent:
        return deleteFromKeychain(item, context, std::move(done));
    case CredentialSnapshotState::Kind::unavailable:
        break;
    }
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, u"Cloud keychain rollback skipped due unavailable snapshot"_s,
        {{u"operation"_s, context}, {u"item"_s, keychainItemName(item)}});
    qCInfo(lcManagerKeychain).noquote() << u"Keychain rollback skipped due unavailable snapshot [%1]"_s.arg(context);
    cloudCallLater(std::move(done));
}

void CloudManagerKeychain::rollbackCredentialWrite(CloudKeychainItem accessItem, CloudKeychainItem secretItem,
    const CredentialSnapshotState& accessSnapshot, const CredentialSnapshotState& secretSnapshot,
    const std::optional<CredentialSnapshotState>& refreshTokenSnapshot, std::function<void()> done)
{
    restoreCredential(accessItem, accessSnapshot, u"saveConfiguration.rollback.accessKey"_s,
        [this, secretItem, secretSnapshot, refreshTokenSnapshot, done = std::move(done)] {
            restoreCredential(secretItem, secretSnapshot, u"saveConfiguration.rollback.secretKey"_s, [this, refreshTokenSnapshot, done] {
                if (!refreshTokenSnapshot)
                    return done();
                restoreCredential(
                    CloudKeychainItem::googleRefreshToken, *refreshTokenSnapshot, u"saveConfiguration.rollback.googleRefreshToken"_s, done);
            });
        });
}

namespace {

// One credential save: what was stored before, and the writes still to do.
struct CredentialSave {
    CloudKeychainItem accessItem;
    CloudKeychainItem secretItem;
    CredentialSnapshotState accessSnapshot;
    CredentialSnapshotState secretSnapshot;
    std::optional<CredentialSnapshotState> refreshTokenSnapshot;
    QList<std::pair<CloudKeychainItem, QString>> writes;
    CloudManagerKeychain::Completion done;
};

// Writes the remaining items in order; the first failure rolls back and is answered.
void writeRemaining(CloudManagerKeychain& keychain, std::shared_ptr<CredentialSave> save)
{
    if (save->writes.isEmpty())
        return save->done({});
    const auto [item, secret] = save->writes.takeFirst();
    keychain.saveToKeychain(item, secret, [&keychain, save](std::expected<void, CloudError> written) {
        if (written)
            return writeRemaining(keychain, save);
        keychain.rollbackCredentialWrite(save->accessItem, save->secretItem, save->accessSnapshot, save->secretSnapshot,
            save->refreshTokenSnapshot, [save, error = written.error()] { save->done(std::unexpected(error)); });
    });
}

} // namespace

void CloudManagerKeychain::saveCredentials(CloudProviderType provider, const QString& accessKey, const QString& secretKey,
    const std::optional<QString>& googleRefreshToken, Completion done)
{
    const bool google = provider == CloudProviderType::googleDrive;
    auto save = std::make_shared<CredentialSave>();
    save->accessItem = google ? CloudKeychainItem::googleClientId : CloudKeychainItem::accessKey;
    save->secretItem = google ? CloudKeychainItem::googleClientSecret : CloudKeychainItem::secretKey;
    save->writes = {{save->accessItem, accessKey}, {save->secretItem, secretKey}};
    if (google && googleRefreshToken)
        save->writes.append({CloudKeychainItem::googleRefreshToken, *googleRefreshToken});
    save->done = std::move(done);

    snapshotCredential(save->accessItem, u"saveConfiguration.snapshot.accessKey"_s, [this, save, google](CredentialSnapshotState state) {
        save->accessSnapshot = std::move(state);
        snapshotCredential(
            save->secretItem, u"saveConfiguration.snapshot.secretKey"_s, [this, save, google](CredentialSnapshotState state) {
                save->secretSnapshot = std::move(state);
                if (!google)
                    return writeRemaining(*this, save);
                snapshotCredential(CloudKeychainItem::googleRefreshToken, u"saveConfiguration.snapshot.googleRefreshToken"_s,
                    [this, save](CredentialSnapshotState state) {
                        save->refreshTokenSnapshot = std::move(state);
                        writeRemaining(*this, save);
                    });
            });
    });
}
