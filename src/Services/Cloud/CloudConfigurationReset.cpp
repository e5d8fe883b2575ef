#include "Services/Cloud/CloudConfigurationReset.h"

#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

void CloudConfigurationReset::clearConfiguration(UserDefaults& defaults, Keychain& keychain, DiagnosticLogger& logger)
{
    for (const CloudKeychainItemInfo& info : kCloudKeychainItems) {
        if (!info.isStorageCredential)
            continue;
        const QString account = info.account.toString();
        keychain.remove(kCloudKeychainService.toString(), account, [&logger, info](Keychain::VoidResult result) {
            if (!result && result.error().code != KeychainErrorCode::itemNotFound)
                logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, u"Cloud credential not deleted"_s,
                           {{u"item"_s, info.diagnosticName.toString()}, {u"reason"_s, result.error().description()}});
        });
    }
    namespace Keys = CloudSettingKeys;
    for (const Setting<QString>* setting : {&Keys::providerType, &Keys::bucket, &Keys::region, &Keys::endpoint, &Keys::customDomain,
                                            &Keys::expireTime})
        defaults.remove(*setting);
    defaults.remove(Keys::passwordSkipped);
    defaults.set(Keys::configured, false);
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud configuration cleared"_s);
}
