#include "Services/Cloud/CloudKeychainPasswordHashStore.h"

#include "Platform/Desktop/Keychain.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <QStringDecoder>

namespace {

// The status a keychain gives stored data that cannot be decoded.
constexpr qint32 kPasswordHashDecodeStatus = -26275;

QString service()
{
    return kCloudKeychainService.toString();
}

QString account()
{
    return cloudKeychainItemInfo(CloudKeychainItem::passwordHash).account.toString();
}

CloudPasswordHashRead readOutcome(const Keychain::DataResult& result)
{
    using Outcome = CloudPasswordHashRead::Outcome;
    if (result) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder.decode(*result);
        if (decoder.hasError())
            return {Outcome::failure, {}, kPasswordHashDecodeStatus};
        return {Outcome::value, std::move(text), 0};
    }
    const KeychainError& error = result.error();
    switch (error.code) {
    case KeychainErrorCode::itemNotFound: return {Outcome::notFound, {}, 0};
    case KeychainErrorCode::unavailable:
    case KeychainErrorCode::interactionNotAllowed: return {Outcome::interactionNotAllowed, {}, 0};
    case KeychainErrorCode::accessDenied: return {Outcome::authenticationRequired, {}, error.status()};
    case KeychainErrorCode::duplicateItem:
    case KeychainErrorCode::failed: break;
    }
    return {Outcome::failure, {}, error.status()};
}

} // namespace

void CloudKeychainPasswordHashStore::readHash(const QString&, std::function<void(CloudPasswordHashRead)> done)
{
    m_keychain.read(service(), account(), [done = std::move(done)](Keychain::DataResult result) { done(readOutcome(result)); });
}

void CloudKeychainPasswordHashStore::writeHash(const QString& value, std::function<void(WriteResult)> done)
{
    m_keychain.write(service(), account(), value.toUtf8(), [done = std::move(done)](Keychain::VoidResult result) {
        if (!result)
            return done(std::unexpected(CloudError::keychainError(L10n::CloudOperation::secItemAddFailed(result.error().status()))));
        done({});
    });
}

void CloudKeychainPasswordHashStore::deleteHash(std::function<void(int)> done)
{
    m_keychain.remove(service(), account(), [done = std::move(done)](Keychain::VoidResult result) {
        done(!result && result.error().code != KeychainErrorCode::itemNotFound ? 1 : 0);
    });
}
