#include "Services/Capture/SmartElement/SmartElementCapturePerformer.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

namespace {

SmartElementCapturePerformer::ViewModelProvider& defaultProvider()
{
    static SmartElementCapturePerformer::ViewModelProvider provider;
    return provider;
}

}  // namespace

SmartElementCapturePerformer::SmartElementCapturePerformer(ViewModelProvider viewModelProvider, DiagnosticLogger& logger)
    : m_viewModelProvider(std::move(viewModelProvider)), m_logger(logger)
{
}

void SmartElementCapturePerformer::setDefaultViewModelProvider(ViewModelProvider provider)
{
    defaultProvider() = std::move(provider);
}

void SmartElementCapturePerformer::captureRect(const QRectF& rect, std::function<void()> done)
{
    const ViewModelProvider& provider = m_viewModelProvider ? m_viewModelProvider : defaultProvider();
    if (SmartElementCaptureTarget* viewModel = provider ? provider() : nullptr) {
        viewModel->captureSmartElement(rect, std::move(done));
        return;
    }
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                 u"Smart element capture skipped: screen capture view model unavailable"_s);
    if (done)
        done();
}
