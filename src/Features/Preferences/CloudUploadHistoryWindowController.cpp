#include "Features/Preferences/CloudUploadHistoryWindowController.h"

#include "Shared/Localization/L10nCommon.h"
#include "Services/Diagnostics/FeatureAvailability.h"

CloudUploadHistoryWindowController::CloudUploadHistoryWindowController(const FeatureAvailability& availability)
    : m_availability(availability)
{
}

CloudUploadHistoryWindowController& CloudUploadHistoryWindowController::shared()
{
    static CloudUploadHistoryWindowController controller(FeatureAvailability::shared());
    return controller;
}

bool CloudUploadHistoryWindowController::toggleWindow()
{
    // No window is shown, so the caller must not activate the application for it.
    m_availability.reportUnavailable(L10n::Actions::cloudUploads(), DiagnosticLogCategory::cloud);
    return false;
}
