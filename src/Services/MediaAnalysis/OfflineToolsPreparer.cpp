#include "Services/MediaAnalysis/OfflineToolsPreparer.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

OfflineToolsPreparer& OfflineToolsPreparer::shared()
{
    static OfflineToolsPreparer instance;
    return instance;
}

void OfflineToolsPreparer::start(const QString&)
{
    FeatureAvailability::shared().logUnavailableOnce(u"Text recognition"_s, DiagnosticLogCategory::ocr);
}
