#include "App/Wiring/MediaAnalysisWiring.h"

#include "Platform/Text/BarcodeDetector.h"
#include "Platform/Text/ModuleTextRecognitionEngine.h"
#include "Platform/PlatformModule.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/OfflineToolsPreparer.h"
#include "Services/MediaAnalysis/QRCodeService.h"
#include "Services/TextRecognition/OCRService.h"
#include "Services/Translation/TranslationBackend.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QLocale>

namespace {

template <class E>
OfflineToolsPreparer::WarmUpOutcome offlineToolsWarmUpOutcome(const std::expected<void, E>& outcome)
{
    if (!outcome)
        return std::unexpected(diagnosticErrorInfo(outcome.error()));
    return {};
}

// The launch's warm-up finds the tools' modules without loading them: Tesseract and ZXing with
// their libraries (some 14 MB resident) are opened by the first recognition or code read, so the
// resident program holds none of them until a feature needs one.
OfflineToolsPreparer::WarmUpOutcome textRecognitionInstalled()
{
    const auto installed = ModuleTextRecognitionEngine::installed(PlatformModule::folder());
    if (!installed) {
        const TextRecognitionFailure& failure = installed.error();
        return offlineToolsWarmUpOutcome(
            OCRService::WarmUpOutcome(std::unexpected(OCRProviderError{OCREngineError{failure.domain, failure.code, failure.description}})));
    }
    return {};
}

OfflineToolsPreparer::WarmUpOutcome qrDetectionInstalled()
{
    const auto installed = ModuleBarcodeDetector::installed(PlatformModule::folder());
    if (!installed)
        return offlineToolsWarmUpOutcome(QRCodeService::WarmUpOutcome(std::unexpected(QRCodeService::WarmUpFailure{installed.error()})));
    return {};
}

OfflineToolsPreparer& offlineToolsPreparerInstance()
{
    static OfflineToolsPreparer instance({
        .warmUpTextRecognition = [](const std::optional<QString>&) { return textRecognitionInstalled(); },
        .warmUpQRDetection = [] { return qrDetectionInstalled(); },
        .translation = TranslationBackend::shared(),
        .defaults = UserDefaults::shared(),
        .preferredLanguages = [] { return QLocale::system().uiLanguages(); },
        .logger = DiagnosticLogger::shared(),
    });
    return instance;
}

}  // namespace

void installMediaAnalysisWiring()
{
    ProcessWiring<&OfflineToolsPreparer::shared>::install(&offlineToolsPreparerInstance);
}
