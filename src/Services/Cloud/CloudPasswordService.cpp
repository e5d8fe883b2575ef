#include "Services/Cloud/CloudPasswordService.h"

#include "Platform/Core/Crypto.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudKeychainPasswordHashStore.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/CloudPassword.h"

#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCloudPassword, "dezavovuru.CloudPasswordService")

namespace {

constexpr QStringView kScheme = u"PBKDF2-SHA256";
constexpr int kSaltLength = 16;
constexpr int kHashKeyLength = 32;

using Result = CloudPasswordVerificationResult;
using Outcome = CloudPasswordHashRead::Outcome;

struct SaltedHash {
    quint32 iterations = 0;
    QByteArray salt;
    QByteArray key;
};

bool isSaltedForm(const QString& stored)
{
    return stored.startsWith(kScheme) && stored.size() > kScheme.size() && stored[kScheme.size()] == u'$';
}

// A count of decimal digits only, from 1 to the cap.
std::optional<quint32> iterationCount(QStringView field)
{
    if (field.isEmpty())
        return std::nullopt;
    quint64 count = 0;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        count = count * 10 + quint64(c.unicode() - u'0');
        if (count > CloudPasswordService::kMaximumIterations)
            return std::nullopt;
    }
    if (count == 0)
        return std::nullopt;
    return quint32(count);
}

std::optional<QByteArray> strictBase64Field(const QString& field)
{
    auto decoded = QByteArray::fromBase64Encoding(field.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

std::optional<SaltedHash> parseSaltedForm(const QString& stored)
{
    const QStringList fields = stored.split(u'$');
    if (fields.size() != 4)
        return std::nullopt;
    const auto iterations = iterationCount(fields[1]);
    const auto salt = strictBase64Field(fields[2]);
    const auto key = strictBase64Field(fields[3]);
    if (!iterations || !salt || !key || key->size() != kHashKeyLength)
        return std::nullopt;
    return SaltedHash{*iterations, *salt, *key};
}

QString saltedForm(quint32 iterations, const QByteArray& salt, const QByteArray& key)
{
    return kScheme.toString() + u'$' + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$' +
           QString::fromLatin1(key.toBase64());
}

// The unsalted form of earlier versions: SHA-256 of the UTF-8 bytes, 64 lowercase hex digits.
QByteArray legacyDigest(const QString& password)
{
    return Crypto::hex(Crypto::sha256(password.toUtf8()));
}

} // namespace

CloudPasswordService::CloudPasswordService(CloudPasswordHashStoring& store, UserDefaults& defaults, DiagnosticLogger& logger,
                                           QObject* parent)
    : QObject(parent), m_store(store), m_defaults(defaults), m_logger(logger)
{
}

CloudPasswordService& CloudPasswordService::shared()
{
    static CloudKeychainPasswordHashStore store(Keychain::shared());
    static CloudPasswordService service(store, UserDefaults::shared(), DiagnosticLogger::shared());
    return service;
}

bool CloudPasswordService::hasPasswordConfigured() const
{
    return m_defaults.get(CloudSettingKeys::passwordEnabled);
}

void CloudPasswordService::setPasswordConfigured(bool configured)
{
    m_defaults.set(CloudSettingKeys::passwordEnabled, configured);
}

void CloudPasswordService::later(std::function<void()> work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void CloudPasswordService::shouldRequirePasswordForEdit(std::function<void(bool)> done)
{
    if (hasPasswordConfigured())
        return later([done = std::move(done)] { done(true); });
    QPointer self(this);
    m_store.readHash(u"shouldRequirePasswordForEdit"_s, [self, done = std::move(done)](CloudPasswordHashRead read) {
        if (!self)
            return;
        const QString status = QString::number(read.status);
        switch (read.outcome) {
        case Outcome::value:
            self->setPasswordConfigured(true);
            self->m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"Cloud credential password required for edit"_s);
            break;
        case Outcome::notFound: return self->later([done] { done(false); });
        case Outcome::authenticationRequired:
            qCInfo(lcCloudPassword, "Keychain auth required (%d) [shouldRequirePasswordForEdit]", int(read.status));
            self->m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                               u"Cloud credential password check requires keychain authentication"_s, {{u"status"_s, status}});
            break;
        case Outcome::failure:
            qCCritical(lcCloudPassword, "Keychain read failed (%d) [shouldRequirePasswordForEdit]", int(read.status));
            self->m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud, u"Cloud credential password check failed"_s,
                               {{u"status"_s, status}});
            break;
        case Outcome::interactionNotAllowed:
            qCInfo(lcCloudPassword, "Keychain interaction not allowed [shouldRequirePasswordForEdit]");
            self->m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                               u"Cloud credential password check interaction not allowed"_s);
            break;
        }
        self->later([done] { done(true); });
    });
}

void CloudPasswordService::verifyPassword(const QString& password, std::function<void(Result)> done)
{
    QPointer self(this);
    m_store.readHash(u"verifyPassword"_s, [self, password, done = std::move(done)](CloudPasswordHashRead read) mutable {
        if (!self)
            return;
        auto fail = [&](DiagnosticLogLevel level, const QString& entry, const QString& message) {
            self->m_logger.log(level, DiagnosticLogCategory::cloud, entry);
            self->later([done = std::move(done), message] { done(Result::failed(message)); });
        };
        switch (read.outcome) {
        case Outcome::value:
            self->setPasswordConfigured(true);
            return self->compare(password, read.value, std::move(done));
        case Outcome::notFound:
            self->setPasswordConfigured(false);
            return fail(DiagnosticLogLevel::warning, u"Cloud credential password verification skipped; hash missing"_s,
                        L10n::CloudPassword::notConfigured());
        case Outcome::authenticationRequired:
            return fail(DiagnosticLogLevel::warning, u"Cloud credential password verification requires keychain authentication"_s,
                        L10n::CloudPassword::keychainAccessDenied());
        case Outcome::failure: return self->failToRead(std::move(done));
        case Outcome::interactionNotAllowed:
            return fail(DiagnosticLogLevel::warning, u"Cloud credential password verification keychain interaction unavailable"_s,
                        L10n::CloudPassword::keychainInteractionUnavailable());
        }
    });
}

void CloudPasswordService::failToRead(std::function<void(Result)> done)
{
    m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud,
                 u"Cloud credential password verification failed to read saved hash"_s);
    later([done = std::move(done)] { done(Result::failed(L10n::CloudPassword::couldntReadSavedPassword())); });
}

void CloudPasswordService::compare(const QString& password, const QString& stored, std::function<void(Result)> done)
{
    if (!isSaltedForm(stored))
        return finishVerification(password, Crypto::constantTimeEquals(legacyDigest(password), stored.toUtf8()), true,
                                  std::move(done));
    const auto salted = parseSaltedForm(stored);
    if (!salted)
        return failToRead(std::move(done));
    derive(password, salted->salt, salted->iterations,
           [this, password, key = salted->key, done = std::move(done)](std::optional<QByteArray> derived) mutable {
               if (!derived)
                   return failToRead(std::move(done));
               finishVerification(password, Crypto::constantTimeEquals(*derived, key), false, std::move(done));
           });
}

void CloudPasswordService::finishVerification(const QString& password, bool matched, bool legacy, std::function<void(Result)> done)
{
    m_logger.log(matched ? DiagnosticLogLevel::info : DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                 u"Cloud credential password verification completed"_s,
                 {{u"verified"_s, matched ? u"true"_s : u"false"_s}});
    if (!matched)
        return later([done = std::move(done)] { done(Result::mismatch()); });
    if (!legacy)
        return later([done = std::move(done)] { done(Result::verified()); });
    // A failed upgrade is logged by the save and leaves the digest for the next verification.
    savePassword(password, [done = std::move(done)](SaveResult) { done(Result::verified()); });
}

void CloudPasswordService::savePassword(const QString& password, std::function<void(SaveResult)> done)
{
    const auto salt = Crypto::randomBytes(kSaltLength);
    if (!salt)
        return failToSave(CloudError::keychainError(L10n::CloudOperation::failedToEncodeKeychainValue()), std::move(done));
    derive(password, *salt, kIterations, [this, salt = *salt, done = std::move(done)](std::optional<QByteArray> key) mutable {
        if (!key)
            return failToSave(CloudError::keychainError(L10n::CloudOperation::failedToEncodeKeychainValue()), std::move(done));
        QPointer self(this);
        m_store.writeHash(saltedForm(kIterations, salt, *key), [self, done = std::move(done)](SaveResult result) mutable {
            if (!self)
                return;
            if (!result)
                return self->failToSave(result.error(), std::move(done));
            self->setPasswordConfigured(true);
            self->m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud credential password saved"_s);
            self->later([done = std::move(done)] { done({}); });
        });
    });
}

void CloudPasswordService::failToSave(const CloudError& error, std::function<void(SaveResult)> done)
{
    m_logger.logError(DiagnosticLogCategory::cloud, error, u"Cloud credential password save failed"_s);
    later([done = std::move(done), error] { done(std::unexpected(error)); });
}

void CloudPasswordService::removePassword(std::function<void()> done)
{
    QPointer self(this);
    m_store.deleteHash([self, done = std::move(done)](int issueCount) mutable {
        if (!self)
            return;
        self->setPasswordConfigured(false);
        self->m_logger.log(issueCount == 0 ? DiagnosticLogLevel::info : DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                           u"Cloud credential password removed"_s, {{u"deleteIssueCount"_s, QString::number(issueCount)}});
        if (done)
            self->later(std::move(done));
    });
}

void CloudPasswordService::derive(const QString& password, const QByteArray& salt, quint32 iterations,
                                  std::function<void(std::optional<QByteArray>)> done)
{
    // The watcher is the service's child: a derivation still running when the service goes is dropped.
    auto* watcher = new QFutureWatcher<std::optional<QByteArray>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([password = password.toUtf8(), salt, iterations] {
        return Crypto::pbkdf2Sha256(password, salt, iterations, kHashKeyLength);
    }));
}
