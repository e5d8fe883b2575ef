#include "Services/Capture/SmartElement/SmartElementCaptureController.h"

#include "Shared/Localization/L10nCommon.h"
#include "Services/Diagnostics/FeatureAvailability.h"

SmartElementCaptureController::SmartElementCaptureController(const FeatureAvailability& availability)
    : m_availability(availability)
{
}

SmartElementCaptureController& SmartElementCaptureController::shared()
{
    static SmartElementCaptureController controller(FeatureAvailability::shared());
    return controller;
}

void SmartElementCaptureController::startCapture()
{
    m_availability.reportUnavailable(L10n::Actions::captureSmartElement(), DiagnosticLogCategory::capture);
}

void SmartElementCaptureController::dismiss()
{
    // The mode never runs.
}
