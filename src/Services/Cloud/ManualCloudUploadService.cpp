#include "Services/Cloud/ManualCloudUploadService.h"

#include "Shared/Localization/L10nSettings.h"
#include "Services/Diagnostics/FeatureAvailability.h"

ManualCloudUploadService::ManualCloudUploadService(const FeatureAvailability& availability) : m_availability(availability) {}

ManualCloudUploadService& ManualCloudUploadService::shared()
{
    static ManualCloudUploadService service(FeatureAvailability::shared());
    return service;
}

void ManualCloudUploadService::uploadFromClipboard()
{
    m_availability.reportUnavailable(L10n::PreferencesHistory::uploadToCloud(), DiagnosticLogCategory::cloud);
}
