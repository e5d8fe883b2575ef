#include "Services/Recording/RecordingMetadataCleanupScheduler.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

RecordingMetadataCleanupScheduler::RecordingMetadataCleanupScheduler(const FeatureAvailability& availability) : m_availability(availability) {}

RecordingMetadataCleanupScheduler& RecordingMetadataCleanupScheduler::shared()
{
    static RecordingMetadataCleanupScheduler instance(FeatureAvailability::shared());
    return instance;
}

void RecordingMetadataCleanupScheduler::start()
{
    m_started = true;
    m_availability.logUnavailableOnce(u"Recording metadata cleanup"_s, DiagnosticLogCategory::recording);
}
