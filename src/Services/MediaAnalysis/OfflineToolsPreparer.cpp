#include "Services/MediaAnalysis/OfflineToolsPreparer.h"

#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Localization/L10nCapture.h"

using namespace Qt::StringLiterals;

OfflineToolsPreparer::OfflineToolsPreparer(const FeatureAvailability& availability, QObject* parent)
    : QObject(parent), m_availability(availability)
{
}

OfflineToolsPreparer& OfflineToolsPreparer::shared()
{
    static OfflineToolsPreparer instance(FeatureAvailability::shared());
    return instance;
}

void OfflineToolsPreparer::start(const QString&)
{
    m_availability.logUnavailableOnce(u"Text recognition"_s, DiagnosticLogCategory::ocr);
}

QString OfflineToolsPreparer::recognitionProgressMessage() const
{
    return m_textRecognition == ToolState::preparing ? L10n::OCR::preparingFirstUse() : L10n::OCR::extractingContent();
}
