#include "App/Wiring/MediaAnalysisWiring.h"

#include "Platform/UserDefaults.h"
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

OfflineToolsPreparer& offlineToolsPreparerInstance()
{
    static OfflineToolsPreparer instance({
        .warmUpTextRecognition = [](const std::optional<QString>& language) {
            return offlineToolsWarmUpOutcome(OCRService::shared().warmUp(language));
        },
        .warmUpQRDetection = [] { return offlineToolsWarmUpOutcome(QRCodeService::shared().warmUpBlocking()); },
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
