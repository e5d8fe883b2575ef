#include "Services/Diagnostics/LogCleanupScheduler.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

LogCleanupScheduler& LogCleanupScheduler::shared()
{
    static LogCleanupScheduler instance;
    return instance;
}

void LogCleanupScheduler::start()
{
    m_started = true;
    FeatureAvailability::shared().logUnavailableOnce(u"Log cleanup"_s, DiagnosticLogCategory::system);
}
