#include "App/CloudSettingsPaneWiring.h"

#include "App/CloudCredentialFormWiring.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Components/PreferencesCloudSettingsView.h"
#include "Features/Preferences/Models/CloudSettingsSheets.h"
#include "Features/Preferences/Models/CloudTransferPayloadLoader.h"
#include "Features/Preferences/Models/PreferencesCloudSettingsModel.h"
#include "Platform/UserDefaults.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/CloudUsageKeyringSource.h"
#include "Services/Cloud/CloudUsageService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the password, export and import sheets until this build has them: each request
// says the sheet is not available yet and ends as cancelled.
class UnavailableCloudSettingsSheets final : public CloudSettingsSheets {
public:
    void showPasswordGate(QWidget* parent, const QString&, std::function<void()>, std::function<void()>,
                          std::function<void()> onCancel) override
    {
        refuse(parent, u"The settings password sheet"_s, std::move(onCancel));
    }
    void showExportSheet(QWidget* parent, const CloudCredentialTransferPayload&, std::function<void(const QString&)>,
                         std::function<void()> onCancel) override
    {
        refuse(parent, u"The credential export sheet"_s, std::move(onCancel));
    }
    void showImportSheet(QWidget* parent, const QString&, std::function<void(const CloudCredentialTransferPayload&)>,
                         std::function<void()> onCancel) override
    {
        refuse(parent, u"The credential import sheet"_s, std::move(onCancel));
    }

private:
    static void refuse(QWidget* parent, const QString& feature, std::function<void()> onCancel)
    {
        QTimer::singleShot(0, [window = QPointer(parent), feature, onCancel = std::move(onCancel)] {
            if (!window)
                return;
            FeatureAvailability::shared().logUnavailableOnce(feature, DiagnosticLogCategory::ui);
            QtAnnotateWindowDialogs::shared().showError(window, FeatureAvailability::message(feature), QString());
            if (window)
                onCancel();
        });
    }
};

} // namespace

namespace CloudSettingsPaneWiring {

CloudSettingsSheets& liveSheets()
{
    // Replace with the sheets of the Cloud pane once they are built (LiveCloudSettingsSheets).
    static UnavailableCloudSettingsSheets sheets;
    return sheets;
}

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
        // The floating uploads window takes the stored position each time it opens; moving one
        // already on screen comes with that window.
        .updateUploadsWindowPosition = [](CloudUploadFloatingPosition) {},
    });
    auto view = std::make_unique<PreferencesCloudSettingsView>(
        *model, [](PreferencesCloudCredentialFormModel::Inputs inputs, QWidget* parent) {
            return CloudCredentialFormWiring::makeForm(std::move(inputs), parent).widget;
        });
    model->setParent(view.get());
    return view;
}

} // namespace CloudSettingsPaneWiring
