#include "Services/MediaAnalysis/OfflineToolsPreparer.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

OfflineToolsPreparer::OfflineToolsPreparer(const FeatureAvailability& availability) : m_availability(availability) {}

OfflineToolsPreparer& OfflineToolsPreparer::shared()
{
    static OfflineToolsPreparer instance(FeatureAvailability::shared());
    return instance;
}

void OfflineToolsPreparer::start(const QString&)
{
    m_availability.logUnavailableOnce(u"Text recognition"_s, DiagnosticLogCategory::ocr);
}
