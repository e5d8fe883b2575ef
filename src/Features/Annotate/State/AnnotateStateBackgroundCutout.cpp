#include "Features/Annotate/State/AnnotateState.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QBuffer>
#include <QPointer>

// Background cutout: GUI thread; the subject is lifted by the foreground-subject hook, whose
// answer comes back on the GUI thread.

namespace {

constexpr double kCutoutCropTolerance = 0.5;

}  // namespace

void AnnotateState::toggleBackgroundCutout()
{
    if (m_isCutoutApplied)
        resetBackgroundCutoutState(true);
    else
        applyBackgroundCutout();
}

void AnnotateState::applyBackgroundCutout()
{
    if (m_isCutoutProcessing)
        return;
    if (!m_sourceImage || m_sourceImage->isNull()) {
        setCutoutErrorMessage(QStringLiteral("Unable to load image data for background cutout."));
        return;
    }
    const QImage source = *m_sourceImage;
    const QUuid operationID = QUuid::createUuid();
    m_activeCutoutOperationID = operationID;
    clearCutoutAutoCropTracking();
    setIsCutoutProcessing(true);
    setCutoutErrorMessage(std::nullopt);

    const auto finish = [state = QPointer<AnnotateState>(this), operationID, source](ForegroundCutoutOutcome outcome) {
        if (!state || state->m_activeCutoutOperationID != operationID)
            return;
        if (!outcome) {
            state->setIsCutoutProcessing(false);
            state->setCutoutErrorMessage(outcome.error().description());
            return;
        }
        QImage cutout = outcome->fullCanvasImage;
        const QSizeF points = source.deviceIndependentSize();
        if (points.width() > 0 && !cutout.isNull())
            cutout.setDevicePixelRatio(cutout.width() / points.width());
        state->setCutoutImage(std::move(cutout));
        state->setIsCutoutApplied(true);
        state->setIsCutoutProcessing(false);
        state->applyCutoutSuggestedAutoCropIfNeeded(*outcome, source.size(), state->isBackgroundCutoutAutoCropEnabled());
        state->setHasUnsavedChanges(true);
    };
    if (!m_deps.extractForegroundResult) {
        finish(std::unexpected(ForegroundCutoutError{.kind = ForegroundCutoutError::Kind::unsupportedOS,
                                                     .underlyingDescription = {}}));
        return;
    }
    m_deps.extractForegroundResult(source, finish);
}

void AnnotateState::applyCutoutSuggestedAutoCropIfNeeded(const ForegroundCutoutResult& result, QSize sourcePixelSize,
                                                         bool autoCropEnabled)
{
    if (!autoCropEnabled || m_cropRect || m_isCropActive || result.autoCropDecision != ForegroundAutoCropDecision::suggested
        || !result.suggestedAutoCropRect)
        return;
    const QSizeF points = m_sourceImage ? m_sourceImage->deviceIndependentSize() : QSizeF();
    if (!(points.width() > 0 && points.height() > 0 && sourcePixelSize.width() > 0 && sourcePixelSize.height() > 0))
        return;
    const QRectF converted = convertAutoCropRectToImageCoordinates(*result.suggestedAutoCropRect, points, QSizeF(sourcePixelSize));
    if (converted.isEmpty())
        return;
    const QRectF crop = constrainCropToImageBounds(converted);
    setCropRect(crop);
    m_didCutoutAutoApplyCrop = true;
    m_cutoutAutoAppliedCropRect = crop;
}

void AnnotateState::revertCutoutAutoCropIfNeeded()
{
    if (m_didCutoutAutoApplyCrop && m_cutoutAutoAppliedCropRect && m_cropRect
        && rectApproximatelyEqual(*m_cropRect, *m_cutoutAutoAppliedCropRect, kCutoutCropTolerance)) {
        setCropRect(std::nullopt);
        setIsCropActive(false);
    }
}

void AnnotateState::resetBackgroundCutoutState(bool markUnsaved)
{
    m_activeCutoutOperationID.reset();
    setIsCutoutProcessing(false);
    revertCutoutAutoCropIfNeeded();
    clearCutoutAutoCropTracking();
    setCutoutImage(std::nullopt);
    setIsCutoutApplied(false);
    setCutoutErrorMessage(std::nullopt);
    if (markUnsaved)
        setHasUnsavedChanges(true);
}

AnnotateState::CutoutSnapshot AnnotateState::cutoutSnapshot() const
{
    if (!m_isCutoutApplied || !m_cutoutImage)
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !m_cutoutImage->save(&buffer, "PNG")) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate,
                          QStringLiteral("Cutout snapshot skipped: PNG encoding failed"));
        return {};
    }
    return {.isApplied = true,
            .cutoutImageData = std::move(png),
            .didAutoApplyCrop = m_didCutoutAutoApplyCrop,
            .autoAppliedCropRect = m_didCutoutAutoApplyCrop ? m_cutoutAutoAppliedCropRect : std::nullopt};
}

void AnnotateState::restoreBackgroundCutout(bool isApplied, const std::optional<QByteArray>& cutoutImageData,
                                            bool didAutoApplyCrop, std::optional<QRectF> autoAppliedCropRect)
{
    m_activeCutoutOperationID.reset();
    setIsCutoutProcessing(false);
    setCutoutErrorMessage(std::nullopt);
    QImage decoded;
    if (isApplied && cutoutImageData)
        decoded = QImage::fromData(*cutoutImageData, "PNG");
    if (decoded.isNull()) {
        setCutoutImage(std::nullopt);
        setIsCutoutApplied(false);
        clearCutoutAutoCropTracking();
        return;
    }
    if (m_sourceImage && m_sourceImage->deviceIndependentSize().width() > 0)
        decoded.setDevicePixelRatio(decoded.width() / m_sourceImage->deviceIndependentSize().width());
    setCutoutImage(std::move(decoded));
    setIsCutoutApplied(true);
    if (didAutoApplyCrop && autoAppliedCropRect) {
        m_didCutoutAutoApplyCrop = true;
        m_cutoutAutoAppliedCropRect = autoAppliedCropRect;
    } else {
        clearCutoutAutoCropTracking();
    }
}
