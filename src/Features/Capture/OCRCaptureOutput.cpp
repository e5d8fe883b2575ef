#include "Features/Capture/OCRCaptureOutput.h"

#include "Features/QuickAccess/QuickAccessSound.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/OCRQRPayloadComposer.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/OCR.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

qsizetype graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// Writes `text` as plain text in place of everything on the clipboard and reads it back.
bool writeClipboardText(const QString& text)
{
    // Only the program's own contents are read back: another program's would be waited for.
    return ClipboardChangeCount::writeText(text) && QGuiApplication::clipboard()->text(QClipboard::Clipboard) == text;
}

} // namespace

QString OCRCaptureOutput::elapsedMilliseconds(Clock::time_point start, Clock::time_point now)
{
    return QString::number(std::chrono::duration<double, std::milli>(now - start).count(), 'f', 1);
}

void OCRCaptureOutput::finish(const Run& run)
{
    const Clock::time_point now = m_deps.now();
    const std::optional<QString> clipboardText =
        OCRQRPayloadComposer::compose(run.recognizedText, run.qr.detections, L10n::OCR::qrCodesLabel());
    DiagnosticContext timings{{u"captureMs"_s, run.captureMs},
                              {u"processingMs"_s, elapsedMilliseconds(run.recognitionStart, now)},
                              {u"totalMs"_s, elapsedMilliseconds(run.taskStart, now)}};
    if (m_deps.setProcessing)
        m_deps.setProcessing(false);

    const auto updateProgress = [&](const QString& message, AppToastStyle style, double duration) {
        if (run.progressToast)
            m_deps.toasts.update(*run.progressToast, message, style, std::nullopt, duration, AppToastVariant::compact,
                                 AppToastIconMode::symbol);
    };
    const auto playFailure = [&] {
        QuickAccessSounds::play(QuickAccessSound::failure, false, m_deps.defaults, m_deps.sounds);
    };

    if (clipboardText) {
        if (!writeClipboardText(*clipboardText)) {
            // Nothing may claim a copy the clipboard does not hold.
            const QString description = L10n::OCR::clipboardWriteFailed();
            m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::ocr, u"OCR clipboard write failed"_s, timings);
            updateProgress(description, AppToastStyle::error, 2.5);
            m_deps.notifier.report(OCRCaptureOutcome::failed(description));
            playFailure();
            return;
        }
        DiagnosticContext context = timings;
        context.insert(u"chars"_s, graphemeCount(*clipboardText));
        context.insert(u"qrCount"_s, static_cast<qint64>(run.qr.detections.size()));
        context.insert(u"unsupportedQRCount"_s, run.qr.unsupportedPayloadCount);
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"OCR text copied to clipboard"_s, context);
        updateProgress(L10n::Common::copiedToClipboard(), AppToastStyle::success, 2.0);
        m_deps.notifier.report(OCRCaptureOutcome::copied(*clipboardText));
        if (OCRResultNotifier::isEnabled(m_deps.defaults))
            QuickAccessSounds::play(QuickAccessSound::success, false, m_deps.defaults, m_deps.sounds);
        if (m_deps.defaults.get(CaptureSettingKeys::ocrLinkDetection) && m_deps.showLinkPrompt) {
            const QList<OCRWebLink> links = OCRLinkDetector::detectWebLinks(*clipboardText, linkLimit);
            if (!links.isEmpty())
                m_deps.showLinkPrompt(links);
        }
        return;
    }

    const bool unsupported = run.qr.unsupportedPayloadCount > 0;
    updateProgress(unsupported ? L10n::OCR::qrTextOnlyUnsupported() : L10n::OCR::noTextFound(), AppToastStyle::warning, 2.5);
    if (unsupported) {
        DiagnosticContext context = timings;
        context.insert(u"unsupportedQRCount"_s, run.qr.unsupportedPayloadCount);
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr,
                          u"OCR QR capture found unsupported QR payloads"_s, context);
        m_deps.notifier.report(OCRCaptureOutcome::qrTextOnlyUnsupported());
    } else {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr,
                          u"OCR capture failed: no text or QR payload found"_s, timings);
        m_deps.notifier.report(OCRCaptureOutcome::noText());
    }
    playFailure();
}
