#include "Services/Recording/RecordingMetadataCleanupScheduler.h"

#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Extensions/ProcessWiring.h"

using namespace Qt::StringLiterals;

RecordingMetadataCleanupScheduler::RecordingMetadataCleanupScheduler(const FeatureAvailability& availability) : m_availability(availability) {}

RecordingMetadataCleanupScheduler& RecordingMetadataCleanupScheduler::shared()
{
    return ProcessWiring<&RecordingMetadataCleanupScheduler::shared>::make();
}

void RecordingMetadataCleanupScheduler::start()
{
    m_started = true;
    m_availability.logUnavailableOnce(u"Recording metadata cleanup"_s, DiagnosticLogCategory::recording);
}
