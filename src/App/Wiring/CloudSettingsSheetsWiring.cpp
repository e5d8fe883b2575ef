#include "App/Wiring/CloudSettingsSheetsWiring.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Components/LiveCloudSettingsSheets.h"
#include "Services/Cloud/CloudCredentialArchive.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

namespace CloudSettingsSheetsWiring {

CloudSettingsSheets& live()
{
    // Lives until the process ends: an archive run the pane outlives still finishes.
    static auto* const sheets = new LiveCloudSettingsSheets(
        CloudPasswordService::shared(), *new CloudCredentialArchive(DiagnosticLogger::shared()), QtAnnotateWindowDialogs::shared());
    return *sheets;
}

} // namespace CloudSettingsSheetsWiring
