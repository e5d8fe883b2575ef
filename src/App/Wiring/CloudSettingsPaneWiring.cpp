#include "App/Wiring/CloudSettingsPaneWiring.h"

#include "App/Wiring/CloudCredentialFormWiring.h"
#include "App/Wiring/CloudSettingsSheetsWiring.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Preferences/Components/PreferencesCloudSettingsView.h"
#include "Features/Preferences/Models/CloudSettingsSheets.h"
#include "Features/Preferences/Models/CloudTransferPayloadLoader.h"
#include "Features/Preferences/Models/PreferencesCloudSettingsModel.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/CloudUsageKeyringSource.h"
#include "Services/Cloud/CloudUsageService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

namespace CloudSettingsPaneWiring {

void refreshOwnUsage()
{
    CloudUsageKeyringSource::shared().reload([] { CloudUsageService::shared().fetchUsage(true); });
}

std::unique_ptr<QWidget> makePane(CloudSettingsSheets& sheets)
{
    auto* model = new PreferencesCloudSettingsModel({
        .state = CloudManager::shared().state(),
        .usage = CloudUsageService::shared(),
        .passwords = CloudPasswordService::shared(),
        .defaults = UserDefaults::shared(),
        .sheets = sheets,
        .dialogs = QtAnnotateWindowDialogs::shared(),
        .exportPayload = [](auto done) {
            loadCloudTransferPayload(CloudCredentialFormWiring::services(), DiagnosticLogger::shared(), std::move(done));
        },
        .refreshUsage = &refreshOwnUsage,
        .updateUploadsWindowPosition = [](CloudUploadFloatingPosition position) {
            CloudUploadHistoryWindowController::shared().updatePosition(position);
        },
    });
    auto view = std::make_unique<PreferencesCloudSettingsView>(
        *model, [](PreferencesCloudCredentialFormModel::Inputs inputs, QWidget* parent) {
            return CloudCredentialFormWiring::makeForm(std::move(inputs), parent).widget;
        });
    model->setParent(view.get());
    return view;
}

} // namespace CloudSettingsPaneWiring
