#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"

#include "Shared/Localization/L10nCommon.h"
#include "Services/Diagnostics/FeatureAvailability.h"

InlineAreaAnnotateCoordinator::InlineAreaAnnotateCoordinator(const FeatureAvailability& availability)
    : m_availability(availability)
{
}

InlineAreaAnnotateCoordinator& InlineAreaAnnotateCoordinator::shared()
{
    static InlineAreaAnnotateCoordinator coordinator(FeatureAvailability::shared());
    return coordinator;
}

void InlineAreaAnnotateCoordinator::start(const InlineAreaAnnotateRequest&, Completion onComplete)
{
    const QString feature = L10n::Actions::captureAreaAnnotate();
    m_availability.reportUnavailable(feature, DiagnosticLogCategory::capture);
    if (onComplete)
        onComplete(CaptureResult::failure(CaptureError::unavailable(FeatureAvailability::message(feature))));
}
