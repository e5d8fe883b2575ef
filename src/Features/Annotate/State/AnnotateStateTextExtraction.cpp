#include "Features/Annotate/State/AnnotateState.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QFutureWatcher>

using namespace Qt::StringLiterals;

namespace {

// The service's own errors as "OCRError" with the engine's error beneath; a provider's as it came.
DiagnosticErrorInfo errorInfo(const OCRProviderError& error)
{
    if (const auto* own = std::get_if<OCRError>(&error.error)) {
        const std::optional<OCREngineError>& engine = own->underlying();
        return {u"OCRError"_s, qint64(own->kind()), own->description(),
                engine ? std::optional<QString>(engine->description) : std::nullopt};
    }
    const auto& provider = std::get<OCREngineError>(error.error);
    return {provider.domain, provider.code, provider.description, std::nullopt};
}

}  // namespace

void AnnotateState::extractText()
{
    if (!canExtractText())
        return;
    const std::optional<QImage> image = effectiveSourceImage();
    if (!image)
        return;
    const QUuid operationID = QUuid::createUuid();
    m_activeOCROperationID = operationID;
    setIsOCRProcessing(true);
    const QString message = m_deps.recognitionProgressMessage ? m_deps.recognitionProgressMessage() : QString();
    m_ocrToast = m_deps.showToast ? m_deps.showToast(message, AppToastStyle::info, AppToastPosition::bottomCenter, std::nullopt,
                                                 AppToastVariant::compact, AppToastIconMode::spinner)
                                : std::nullopt;
    const QSizeF size = image->deviceIndependentSize();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"Annotate OCR started"_s,
                      {{u"width"_s, QString::number(qint64(size.width()))}, {u"height"_s, QString::number(qint64(size.height()))}});

    using TextOutcome = std::expected<QString, OCRProviderError>;
    QFuture<TextOutcome> recognition = m_deps.recognizeText
        ? m_deps.recognizeText(*image)
        : QtFuture::makeReadyFuture(TextOutcome(std::unexpected(OCRProviderError{OCRError::recognitionFailed({})})));
    const qint64 imageID = image->cacheKey();
    // Owned by this state: the answer arrives on its thread, and not at all once it is gone.
    auto* watcher = new QFutureWatcher<TextOutcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, operationID, imageID] {
        watcher->deleteLater();
        const TextOutcome outcome = watcher->future().result();
        if (!finishOCRExtraction(operationID, imageID))
            return;
        const auto noText = [this] {
            m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr, u"Annotate OCR found no text"_s);
            if (m_deps.reportOCROutcome)
                m_deps.reportOCROutcome(OCRCaptureOutcome::noText());
        };
        if (!outcome) {
            const auto* own = std::get_if<OCRError>(&outcome.error().error);
            if (own && own->kind() == OCRError::Kind::noTextFound)
                return noText();
            m_deps.logger.logError(DiagnosticLogCategory::ocr, errorInfo(outcome.error()), u"Annotate OCR failed"_s);
            if (m_deps.reportOCROutcome)
                m_deps.reportOCROutcome(OCRCaptureOutcome::failed(outcome.error().description()));
            return;
        }
        const QString& text = *outcome;
        if (text.trimmed().isEmpty())
            return noText();
        if (m_deps.copyText)
            m_deps.copyText(text);
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"Annotate OCR text copied to clipboard"_s,
                          {{u"chars"_s, QString::number(text.size())}});
        if (m_deps.reportOCROutcome)
            m_deps.reportOCROutcome(OCRCaptureOutcome::copied(text));
        if (m_deps.presentImageToText) {
            OCRResult recognised;
            recognised.text = text;
            m_deps.presentImageToText(text, recognised.detectedURLs(), activeAnnotationBounds());
        }
    });
    watcher->setFuture(recognition);
}

void AnnotateState::cancelOCRExtraction()
{
    m_activeOCROperationID.reset();
    if (m_isOCRProcessing)
        setIsOCRProcessing(false);
    if (m_ocrToast && m_deps.dismissToast)
        m_deps.dismissToast(*m_ocrToast);
    m_ocrToast.reset();
}

bool AnnotateState::finishOCRExtraction(const QUuid& operationID, qint64 imageID)
{
    const std::optional<QImage> image = effectiveSourceImage();
    if (m_activeOCROperationID != operationID || !image || image->cacheKey() != imageID)
        return false;
    cancelOCRExtraction();
    return true;
}
