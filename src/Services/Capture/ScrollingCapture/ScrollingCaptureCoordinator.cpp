#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"

#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/Actions.h"

ScrollingCaptureCoordinator::ScrollingCaptureCoordinator(const FeatureAvailability& availability)
    : m_availability(availability)
{
}

ScrollingCaptureCoordinator& ScrollingCaptureCoordinator::shared()
{
    return ProcessWiring<&ScrollingCaptureCoordinator::shared>::make();
}

void ScrollingCaptureCoordinator::beginSession(const QRectF&, ImageFormat, const CaptureContext&, ShareableContentTask,
                                               std::function<void()> onSessionEnded)
{
    m_availability.reportUnavailable(L10n::Actions::scrollingCapture(), DiagnosticLogCategory::capture);
    if (onSessionEnded)
        onSessionEnded();
}

void ScrollingCaptureCoordinator::cancel()
{
    // No session runs.
}
