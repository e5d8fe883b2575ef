#include "Services/Recording/RecordingMetadataCleanupScheduler.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

RecordingMetadataCleanupScheduler& RecordingMetadataCleanupScheduler::shared()
{
    static RecordingMetadataCleanupScheduler instance;
    return instance;
}

void RecordingMetadataCleanupScheduler::start()
{
    m_started = true;
    FeatureAvailability::shared().logUnavailableOnce(u"Recording metadata cleanup"_s, DiagnosticLogCategory::recording);
}
