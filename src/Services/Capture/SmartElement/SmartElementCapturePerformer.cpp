#include "Services/Capture/SmartElement/SmartElementCapturePerformer.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

SmartElementCapturePerformer::SmartElementCapturePerformer(std::function<SmartElementCaptureTarget*()> viewModelProvider,
                                                           DiagnosticLogger& logger)
    : m_viewModelProvider(std::move(viewModelProvider)), m_logger(logger)
{
}

void SmartElementCapturePerformer::captureRect(const QRectF& rect, std::function<void()> done)
{
    if (SmartElementCaptureTarget* viewModel = m_viewModelProvider ? m_viewModelProvider() : nullptr) {
        viewModel->captureSmartElement(rect, std::move(done));
        return;
    }
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                 u"Smart element capture skipped: screen capture view model unavailable"_s);
    if (done)
        done();
}
