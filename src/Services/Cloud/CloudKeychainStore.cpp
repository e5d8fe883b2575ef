#include "Services/Cloud/CloudKeychainStore.h"

#include "Platform/Desktop/Keychain.h"
#include "Services/Cloud/CloudCallLater.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcKeychainStore, "dezavovuru.CloudKeychainStore")

constexpr qint32 kDecodeStatus = -26275;

QString itemName(CloudKeychainItem item)
{
    return cloudKeychainItemInfo(item).diagnosticName.toString();
}

CloudKeychainReadOutcome outcomeOf(const KeychainError& error)
{
    switch (error.code) {
    case KeychainErrorCode::itemNotFound:
        return CloudKeychainReadOutcome::notFound();
    case KeychainErrorCode::interactionNotAllowed:
        return CloudKeychainReadOutcome::interactionNotAllowed();
    case KeychainErrorCode::accessDenied:
        return CloudKeychainReadOutcome::authenticationRequired(error.status());
    case KeychainErrorCode::duplicateItem:
    case KeychainErrorCode::unavailable:
    case KeychainErrorCode::failed:
        break;
    }
    return CloudKeychainReadOutcome::failure(error.status(), error.description());
}

CloudKeychainReadOutcome outcomeOf(const QByteArray& data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return CloudKeychainReadOutcome::failure(kDecodeStatus);
    return CloudKeychainReadOutcome::found(std::move(text));
}

bool isSilentDeleteStatus(const Keychain::VoidResult& result)
{
    return result || result.error().code == KeychainErrorCode::itemNotFound;
}

} // namespace

struct CloudKeychainStore::Location {
    QString service;
    QString account;
    bool current = true; // false: a copy left by an earlier version

    QString description() const { return service + u':' + account + (current ? u":dp"_s : u":legacy"_s); }
    bool operator==(const Location&) const = default;
};

enum class CloudKeychainStore::AttemptResult { succeeded, updateFailed, addFailed };

CloudKeychainStore::CloudKeychainStore(Keychain& keychain, DiagnosticLogger& logger)
    : m_keychain(keychain)
    , m_logger(logger)
{
}

CloudKeychainStore::Location CloudKeychainStore::primaryLocation(CloudKeychainItem item)
{
    return {kCloudKeychainService.toString(), cloudKeychainItemInfo(item).account.toString(), true};
}

QList<CloudKeychainStore::Location> CloudKeychainStore::legacyLocations(CloudKeychainItem item)
{
    QList<Location> locations;
    for (QStringView account : cloudKeychainItemInfo(item).legacyAccounts)
        locations.append({kCloudKeychainLegacyService.toString(), account.toString(), false});
    return locations;
}

void CloudKeychainStore::inOrder(
    std::shared_ptr<const QList<Location>> locations, qsizetype index, Step step, std::function<void()> finished)
{
    if (index >= locations->size())
        return finished();
    const Location& location = locations->at(index);
    step(location, [locations, index, step, finished] { inOrder(locations, index + 1, step, finished); });
}

void CloudKeychainStore::read(CloudKeychainItem item, const QString& context, ReadCompletion done)
{
    auto answer = [done = std::move(done)](
                      CloudKeychainReadOutcome outcome) { cloudCallLater([done, outcome = std::move(outcome)] { done(outcome); }); };
    readValue(primaryLocation(item), [this, item, context, answer](CloudKeychainReadOutcome outcome) {
        if (outcome.kind != CloudKeychainReadOutcome::Kind::notFound)
            return answer(outcome);
        readLegacy(item, context, answer);
    });
}

void CloudKeychainStore::readValue(const Location& location, ReadCompletion done)
{
    m_keychain.read(location.service, location.account,
        [done = std::move(done)](Keychain::DataResult result) { done(result ? outcomeOf(*result) : outcomeOf(result.error())); });
}

void CloudKeychainStore::readLegacy(CloudKeychainItem item, const QString& context, ReadCompletion done)
{
    // The first location that holds the item or refuses settles the read.
    auto step = [this, item, context, done](const Location& location, std::function<void()> next) {
        readValue(location, [this, item, context, done, next](CloudKeychainReadOutcome outcome) {
            switch (outcome.kind) {
            case CloudKeychainReadOutcome::Kind::notFound:
                return next();
            case CloudKeychainReadOutcome::Kind::value:
                return migrateLegacyValue(outcome.value, item, context, [done, outcome] { done(outcome); });
            case CloudKeychainReadOutcome::Kind::interactionNotAllowed:
            case CloudKeychainReadOutcome::Kind::authenticationRequired:
            case CloudKeychainReadOutcome::Kind::failure:
                return done(outcome);
            }
        });
    };
    inOrder(
        std::make_shared<const QList<Location>>(legacyLocations(item)), 0, step, [done] { done(CloudKeychainReadOutcome::notFound()); });
}

void CloudKeychainStore::migrateLegacyValue(
    const QString& value, CloudKeychainItem item, const QString& context, std::function<void()> done)
{
    write(item, value, [this, item, context, done](UpsertResult written) {
        if (!written) {
            qCCritical(lcKeychainStore).noquote()
                << u"Legacy keychain migration failed for %1: %2"_s.arg(context, written.error().description());
            m_logger.logError(DiagnosticLogCategory::cloud, written.error(), u"Legacy keychain item migration failed"_s,
                {{u"operation"_s, context}, {u"item"_s, itemName(item)}});
            return done();
        }
        // The write's clean-up of the legacy locations removed the copy.
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Legacy keychain item migrated"_s,
            {{u"operation"_s, context}, {u"item"_s, itemName(item)}});
        qCInfo(lcKeychainStore).noquote() << u"Migrated legacy keychain item for %1"_s.arg(context);
        done();
    });
}

void CloudKeychainStore::upsert(CloudKeychainItem item, const QString& value, UpsertCompletion done)
{
    write(item, value,
        [done = std::move(done)](UpsertResult result) { cloudCallLater([done, result = std::move(result)] { done(result); }); });
}

void CloudKeychainStore::write(CloudKeychainItem item, const QString& value, UpsertCompletion done)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArray data = encoder.encode(value);
    if (encoder.hasError())
        return done(std::unexpected(CloudError::keychainError(L10n::CloudOperation::failedToEncodeKeychainValue())));
    const Location primary = primaryLocation(item);
    upsertValue(data, primary, [this, item, primary, done](AttemptResult attempt, qint32 status) {
        switch (attempt) {
        case AttemptResult::succeeded:
            return cleanupLegacyLocations(item, [primary, done] { done(primary.description()); });
        case AttemptResult::updateFailed:
            return done(std::unexpected(CloudError::keychainError(L10n::CloudOperation::secItemUpdateFailed(status))));
        case AttemptResult::addFailed:
            return done(std::unexpected(CloudError::keychainError(L10n::CloudOperation::secItemAddFailed(status))));
        }
    });
}

void CloudKeychainStore::upsertValue(
    const QByteArray& data, const Location& location, std::function<void(AttemptResult, qint32 status)> done)
{
    m_keychain.update(location.service, location.account, data, [this, data, location, done](Keychain::VoidResult updated) {
        if (updated)
            return done(AttemptResult::succeeded, 0);
        if (updated.error().code != KeychainErrorCode::itemNotFound)
            return done(AttemptResult::updateFailed, updated.error().status());
        m_keychain.add(location.service, location.account, data, [done](Keychain::VoidResult added) {
            if (added)
                return done(AttemptResult::succeeded, 0);
            done(AttemptResult::addFailed, added.error().status());
        });
    });
}

void CloudKeychainStore::cleanupLegacyLocations(CloudKeychainItem item, std::function<void()> done)
{
    // A failed clean-up is logged; the write that came before it still succeeded.
    auto step = [this, item](const Location& location, std::function<void()> next) {
        m_keychain.remove(location.service, location.account, [this, item, location, next](Keychain::VoidResult removed) {
            if (!isSilentDeleteStatus(removed)) {
                const qint32 status = removed.error().status();
                qCCritical(lcKeychainStore).noquote() << u"Legacy cleanup failed at %1: %2"_s.arg(location.description()).arg(status);
                m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud, u"Legacy keychain cleanup failed"_s,
                    {{u"item"_s, itemName(item)}, {u"location"_s, location.description()}, {u"status"_s, status}});
            }
            next();
        });
    };
    inOrder(std::make_shared<const QList<Location>>(legacyLocations(item)), 0, step, std::move(done));
}

void CloudKeychainStore::remove(CloudKeychainItem item, RemoveCompletion done)
{
    auto issues = std::make_shared<QList<CloudKeychainDeleteIssue>>();
    auto step = [this, issues](const Location& location, std::function<void()> next) {
        m_keychain.remove(location.service, location.account, [this, issues, location, next](Keychain::VoidResult removed) {
            if (!isSilentDeleteStatus(removed)) {
                const qint32 status = removed.error().status();
                m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud, u"Cloud keychain delete issue collected"_s,
                    {{u"location"_s, location.description()}, {u"status"_s, status}});
                issues->append({location.description(), status});
            }
            next();
        });
    };
    auto locations = std::make_shared<QList<Location>>(QList {primaryLocation(item)});
    locations->append(legacyLocations(item));
    inOrder(locations, 0, step, [issues, done = std::move(done)] { cloudCallLater([issues, done] { done(*issues); }); });
}
