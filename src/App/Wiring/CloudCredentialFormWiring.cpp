#include "App/Wiring/CloudCredentialFormWiring.h"

#include "App/Wiring/CloudSettingsPaneWiring.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Components/PreferencesCloudCredentialForm.h"
#include "Features/Preferences/Models/LiveCloudCredentialFormServices.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudCredentialCheck.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/CloudProviderFactory.h"
#include "Services/Cloud/GoogleDriveOAuthService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

namespace CloudCredentialFormWiring {

std::shared_ptr<CloudCredentialFormServices> services()
{
    // Lives until the process ends: a run the form outlives still finishes its storing.
    static const std::shared_ptr<CloudCredentialFormServices> live = [] {
        DiagnosticLogger& logger = DiagnosticLogger::shared();
        CloudManagerState& state = CloudManager::shared().state();
        // Held by static pointers, never deleted: the parts hold one another by reference.
        static auto* const store = new CloudKeychainStore(Keychain::shared(), logger);
        static auto* const keychain = new CloudManagerKeychain(*store, logger);
        static auto* const factory =
            new CloudProviderFactory(state, *keychain, logger, CloudProviderFactory::defaultDependencies(*keychain));
        static auto* const check = new CloudCredentialCheck(factory->builder(), logger);
        return std::make_shared<LiveCloudCredentialFormServices>(LiveCloudCredentialFormServices::Parts {
            state, *keychain, *check, CloudPasswordService::shared(), GoogleDriveOAuthService::shared(),
            &CloudSettingsPaneWiring::refreshOwnUsage});
    }();
    return live;
}

Form makeForm(PreferencesCloudCredentialFormModel::Inputs inputs, QWidget* parent)
{
    auto* model = new PreferencesCloudCredentialFormModel(
        {services(), UserDefaults::shared(), DelayScheduler::system(), DiagnosticLogger::shared()}, std::move(inputs));
    auto* form = new PreferencesCloudCredentialForm(*model, QtAnnotateWindowDialogs::shared(), parent);
    model->setParent(form);
    return {form, model};
}

} // namespace CloudCredentialFormWiring
