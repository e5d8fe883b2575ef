#include "Services/History/CaptureHistoryRetentionService.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

CaptureHistoryRetentionService::CaptureHistoryRetentionService(const FeatureAvailability& availability) : m_availability(availability) {}

CaptureHistoryRetentionService& CaptureHistoryRetentionService::shared()
{
    static CaptureHistoryRetentionService instance(FeatureAvailability::shared());
    return instance;
}

void CaptureHistoryRetentionService::start()
{
    m_started = true;
    m_availability.logUnavailableOnce(u"History retention"_s, DiagnosticLogCategory::history);
}
