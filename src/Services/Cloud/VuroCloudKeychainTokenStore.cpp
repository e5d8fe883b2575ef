#include "Services/Cloud/VuroCloudKeychainTokenStore.h"

#include "Platform/Desktop/Keychain.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CloudPassword.h"

using namespace Qt::StringLiterals;

namespace {

QString service()
{
    return kCloudKeychainService.toString();
}

QString account()
{
    return cloudKeychainItemInfo(CloudKeychainItem::vuroCloudDeviceToken).account.toString();
}

CloudError cloudError(const KeychainError& error)
{
    switch (error.code) {
    case KeychainErrorCode::accessDenied: return CloudError::keychainError(L10n::CloudPassword::keychainAccessDenied());
    case KeychainErrorCode::interactionNotAllowed:
    case KeychainErrorCode::unavailable: return CloudError::keychainError(L10n::CloudPassword::keychainInteractionUnavailable());
    case KeychainErrorCode::itemNotFound:
    case KeychainErrorCode::duplicateItem:
    case KeychainErrorCode::failed: break;
    }
    return CloudError::keychainError(error.description());
}

} // namespace

void VuroCloudKeychainTokenStore::loadToken(std::function<void(LoadResult)> done)
{
    m_keychain.read(service(), account(), [done = std::move(done)](Keychain::DataResult result) {
        if (result)
            return done(QString::fromUtf8(*result));
        if (result.error().code == KeychainErrorCode::itemNotFound)
            return done(std::optional<QString>());
        done(std::unexpected(cloudError(result.error())));
    });
}

void VuroCloudKeychainTokenStore::saveToken(const QString& token, std::function<void(SaveResult)> done)
{
    m_keychain.write(service(), account(), token.toUtf8(), [done = std::move(done)](Keychain::VoidResult result) {
        if (!result)
            return done(std::unexpected(cloudError(result.error())));
        done({});
    });
}

void VuroCloudKeychainTokenStore::deleteToken(std::function<void()> done)
{
    m_keychain.remove(service(), account(), [this, done = std::move(done)](Keychain::VoidResult result) {
        if (!result && result.error().code != KeychainErrorCode::itemNotFound)
            m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud, u"Vuro Cloud device token delete failed"_s,
                         {{u"status"_s, QString::number(result.error().status())}, {u"location"_s, service() + u'/' + account()}});
        if (done)
            done();
    });
}
