#include "Services/History/CaptureHistoryRetentionService.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

CaptureHistoryRetentionService& CaptureHistoryRetentionService::shared()
{
    static CaptureHistoryRetentionService instance;
    return instance;
}

void CaptureHistoryRetentionService::start()
{
    m_started = true;
    FeatureAvailability::shared().logUnavailableOnce(u"History retention"_s, DiagnosticLogCategory::history);
}
