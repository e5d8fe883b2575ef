#include "Services/Capture/SmartElement/SmartElementCaptureController.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nCommon.h"

using namespace Qt::StringLiterals;

SmartElementCaptureController::SmartElementCaptureController(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

SmartElementCaptureController& SmartElementCaptureController::shared()
{
    static SmartElementCaptureController controller({
        .queries = SmartElementQueryService::shared(),
        .availability = FeatureAvailability::shared(),
        .logger = DiagnosticLogger::shared(),
        .warningToast =
            [](const QString& message) {
                AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 3.0,
                                               AppToastVariant::regular, AppToastIconMode::symbol);
            },
    });
    return controller;
}

void SmartElementCaptureController::startCapture()
{
    if (!m_dependencies.queries.ensureAccessibilityPermission()) {
        m_dependencies.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                                  u"Smart element capture: accessibility bus unavailable; not started"_s);
        if (m_dependencies.warningToast)
            m_dependencies.warningToast(L10n::SmartElementCapture::needsAccessibility());
        return;
    }
    m_dependencies.availability.reportUnavailable(L10n::Actions::captureSmartElement(), DiagnosticLogCategory::capture);
}

void SmartElementCaptureController::dismiss()
{
    // The mode never runs.
}
