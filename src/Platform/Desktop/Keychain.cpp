#include "Platform/Desktop/Keychain.h"

#include "Platform/PlatformServices.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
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
    QObject::connect(job, &QKeychain::Job::finished, job, [job, onFinished = std::move(onFinished)]() mutable { onFinished(*job); });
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

QDBusConnection SecretServiceKeychain::bus() const
{
    return m_busName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_busName);
}

bool SecretServiceKeychain::serviceAvailable() const
{
    QDBusConnection bus = this->bus();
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
    runJob(job, [bus = bus(), service, account, done = std::move(done)](const QKeychain::Job& j) mutable {
        if (j.error() == QKeychain::NoError)
            return done(static_cast<const QKeychain::ReadPasswordJob&>(j).binaryData());
        KeychainError error = fromJob(j);
        if (error.code != KeychainErrorCode::itemNotFound)
            return done(std::unexpected(error));
        lockedItemExists(bus, service, account, [error, done = std::move(done)](bool locked) {
            if (locked)
                return done(std::unexpected(KeychainError{KeychainErrorCode::interactionNotAllowed, u"the keyring is locked"_s}));
            done(std::unexpected(error));
        });
    });
}

void SecretServiceKeychain::lockedItemExists(const QDBusConnection& bus, const QString& service, const QString& account,
                                             std::function<void(bool)> done)
{
    // The attributes QtKeychain stores its items with.
    QDBusArgument attributes;
    attributes.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    for (const auto& [name, value] : {std::pair{u"server"_s, service}, std::pair{u"user"_s, account}}) {
        attributes.beginMapEntry();
        attributes << name << value;
        attributes.endMapEntry();
    }
    attributes.endMap();
    QDBusMessage call = QDBusMessage::createMethodCall(kSecretsService, u"/org/freedesktop/secrets"_s,
                                                       u"org.freedesktop.Secret.Service"_s, u"SearchItems"_s);
    call << QVariant::fromValue(attributes);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [done = std::move(done)](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        // SearchItems answers the unlocked items, then the locked ones.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
            return done(false);
        done(!qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1)).isEmpty());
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
