#include "Platform/Desktop/Keychain.h"

#include "Platform/PlatformServices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace {

const QString kSecretsService = u"org.freedesktop.secrets"_s;

KeychainError unavailableError()
{
    return {KeychainErrorCode::unavailable, u"no Secret Service on the session bus"_s};
}

KeychainError fromJob(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::EntryNotFound: return {KeychainErrorCode::itemNotFound, job.errorString()};
    // QtKeychain's AccessDenied is a locked collection that stayed locked.
    case QKeychain::AccessDenied: return {KeychainErrorCode::interactionNotAllowed, job.errorString()};
    case QKeychain::AccessDeniedByUser: return {KeychainErrorCode::accessDenied, job.errorString()};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return {KeychainErrorCode::unavailable, job.errorString()};
    default: return {KeychainErrorCode::failed, job.errorString()};
    }
}

template <typename JobT, typename Done>
void runJob(JobT* job, Done onFinished)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, onFinished = std::move(onFinished)] { onFinished(*job); });
    job->start();
}

} // namespace

QString KeychainError::description() const
{
    switch (code) {
    case KeychainErrorCode::itemNotFound: return u"The keychain item was not found."_s;
    case KeychainErrorCode::duplicateItem: return u"The keychain item already exists."_s;
    case KeychainErrorCode::unavailable:
        return u"No keychain is available. Start a Secret Service provider such as GNOME Keyring or KWallet and try again."_s;
    case KeychainErrorCode::accessDenied: return u"Access to the keychain was denied."_s;
    case KeychainErrorCode::interactionNotAllowed: return u"The keychain is locked. Unlock it and try again."_s;
    case KeychainErrorCode::failed: break;
    }
    return detail.isEmpty() ? u"The keychain operation failed."_s : u"The keychain operation failed: %1"_s.arg(detail);
}

qint32 KeychainError::status() const
{
    switch (code) {
    case KeychainErrorCode::itemNotFound: return -25300;
    case KeychainErrorCode::duplicateItem: return -25299;
    case KeychainErrorCode::unavailable: return -25291;
    case KeychainErrorCode::accessDenied: return -25293;
    case KeychainErrorCode::interactionNotAllowed: return -25308;
    case KeychainErrorCode::failed: break;
    }
    return -2070;
}

Keychain& Keychain::shared()
{
    return *PlatformServices::shared().keychain;
}

void Keychain::add(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done)
{
    read(service, account, [this, service, account, secret, done = std::move(done)](DataResult existing) mutable {
        if (existing)
            return done(std::unexpected(KeychainError{KeychainErrorCode::duplicateItem, {}}));
        if (existing.error().code != KeychainErrorCode::itemNotFound)
            return done(std::unexpected(existing.error()));
        write(service, account, secret, std::move(done));
    });
}

void Keychain::update(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done)
{
    read(service, account, [this, service, account, secret, done = std::move(done)](DataResult existing) mutable {
        if (!existing)
            return done(std::unexpected(existing.error()));
        write(service, account, secret, std::move(done));
    });
}

bool SecretServiceKeychain::serviceAvailable() const
{
    QDBusConnection bus = m_busName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_busName);
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(kSecretsService))
        return true;
    const QStringList activatable = bus.interface()->activatableServiceNames();
    return activatable.contains(kSecretsService);
}

void SecretServiceKeychain::read(const QString& service, const QString& account, std::function<void(DataResult)> done)
{
    if (!serviceAvailable())
        return done(std::unexpected(unavailableError()));
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(account);
    runJob(job, [done = std::move(done)](const QKeychain::Job& j) {
        if (j.error() != QKeychain::NoError)
            return done(std::unexpected(fromJob(j)));
        done(static_cast<const QKeychain::ReadPasswordJob&>(j).binaryData());
    });
}

void SecretServiceKeychain::write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done)
{
    if (!serviceAvailable())
        return done(std::unexpected(unavailableError()));
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(account);
    job->setBinaryData(secret);
    runJob(job, [done = std::move(done)](const QKeychain::Job& j) {
        if (j.error() != QKeychain::NoError)
            return done(std::unexpected(fromJob(j)));
        done({});
    });
}

void SecretServiceKeychain::remove(const QString& service, const QString& account, std::function<void(VoidResult)> done)
{
    if (!serviceAvailable())
        return done(std::unexpected(unavailableError()));
    // The Secret Service deletes absent items silently; answer itemNotFound as callers expect.
    read(service, account, [service, account, done = std::move(done)](DataResult existing) mutable {
        if (!existing)
            return done(std::unexpected(existing.error()));
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setKey(account);
        runJob(job, [done = std::move(done)](const QKeychain::Job& j) {
            if (j.error() != QKeychain::NoError)
                return done(std::unexpected(fromJob(j)));
            done({});
        });
    });
}

namespace {

template <typename Result, typename Call>
Result waitFor(Call call)
{
    std::optional<Result> result;
    QEventLoop loop;
    call([&](Result r) {
        result = std::move(r);
        loop.quit();
    });
    if (!result)
        loop.exec();
    return std::move(*result);
}

} // namespace

Keychain::DataResult SyncKeychain::read(const QString& service, const QString& account)
{
    return waitFor<Keychain::DataResult>([&](auto cb) { m_keychain.read(service, account, cb); });
}

Keychain::VoidResult SyncKeychain::write(const QString& service, const QString& account, const QByteArray& secret)
{
    return waitFor<Keychain::VoidResult>([&](auto cb) { m_keychain.write(service, account, secret, cb); });
}

Keychain::VoidResult SyncKeychain::add(const QString& service, const QString& account, const QByteArray& secret)
{
    return waitFor<Keychain::VoidResult>([&](auto cb) { m_keychain.add(service, account, secret, cb); });
}

Keychain::VoidResult SyncKeychain::update(const QString& service, const QString& account, const QByteArray& secret)
{
    return waitFor<Keychain::VoidResult>([&](auto cb) { m_keychain.update(service, account, secret, cb); });
}

Keychain::VoidResult SyncKeychain::remove(const QString& service, const QString& account)
{
    return waitFor<Keychain::VoidResult>([&](auto cb) { m_keychain.remove(service, account, cb); });
}
