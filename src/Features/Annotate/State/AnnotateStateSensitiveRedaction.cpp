#include "Features/Annotate/Services/AnnotateSensitiveRedactionService.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/State/AnnotateStateDetachedTask.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

using namespace Qt::StringLiterals;

// The automatic redaction of sensitive text. GUI thread; the scan runs on the global thread pool
// over a copy of the effective image.

namespace {

constexpr double kOutcomeSeconds = 2.5;

} // namespace

void AnnotateState::autoRedactSensitiveData()
{
    if (m_isSensitiveRedactionScanning)
        return;
    const std::optional<QImage> image = hasImage() ? effectiveSourceImage() : std::nullopt;
    if (!image || image->isNull()) {
        showSensitiveRedactionToast(L10n::AnnotateUI::autoRedactionImageUnavailable(), AppToastStyle::warning);
        return;
    }
    if (m_editingTextAnnotationId)
        commitTextEditing();
    const QUuid operationID = QUuid::createUuid();
    setActiveSensitiveRedactionOperationID(operationID);
    setIsSensitiveRedactionScanning(true);
    setSensitiveRedactionToast(m_deps.showToast ? m_deps.showToast(L10n::AnnotateUI::autoRedactionScanning(), AppToastStyle::info,
                                                                   AppToastPosition::bottomCenter, std::nullopt,
                                                                   AppToastVariant::compact, AppToastIconMode::spinner)
                                                : std::nullopt);

    // Without a recogniser this editor has no text recognition at all.
    std::shared_ptr<const AnnotateTextRecognizer> recognizer = m_deps.textRecognizer;
    if (!recognizer)
        recognizer = std::make_shared<const UnavailableTextRecognizer>();
    runDetachedTask(
        this,
        [picture = *image, service = AnnotateSensitiveRedactionService(std::move(recognizer))] {
            return service.detectRegions(picture);
        },
        [operationID](AnnotateState& state, AnnotateSensitiveRedactionService::Outcome outcome) {
            if (state.activeSensitiveRedactionOperationID() != operationID)
                return;
            state.setIsSensitiveRedactionScanning(false);
            state.setActiveSensitiveRedactionOperationID(std::nullopt);
            if (!outcome) {
                state.updateSensitiveRedactionToast(outcome.error().description(), AppToastStyle::error);
                state.m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate, u"Sensitive redaction scan failed"_s,
                                        {{u"error"_s, outcome.error().typeName()}});
                return;
            }
            const qsizetype added = state.applySensitiveRedactionRegions(outcome->regions);
            if (added > 0)
                state.updateSensitiveRedactionToast(L10n::AnnotateUI::autoRedactionComplete(added), AppToastStyle::success);
            else
                state.updateSensitiveRedactionToast(L10n::AnnotateUI::autoRedactionNoMatches(), AppToastStyle::warning);
            state.m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Sensitive redaction scan completed"_s,
                                    {{u"regions"_s, QString::number(added)}});
        });
}

qsizetype AnnotateState::applySensitiveRedactionRegions(const QList<AnnotateSensitiveRedactionRegion>& regions)
{
    // The service measures from the top-left corner with y down, the editor from the bottom-left with y up.
    const QRectF imageBounds = sourceImageBounds();
    QList<QRectF> kept;
    for (const AnnotateSensitiveRedactionRegion& region : regions) {
        const QRectF r = region.bounds.normalized();
        const QRectF flipped(r.x(), imageBounds.height() - (r.y() + r.height()), r.width(), r.height());
        const QRectF clipped = flipped.intersected(imageBounds).normalized();
        if (!clipped.isEmpty() && clipped.width() >= 2 && clipped.height() >= 2)
            kept.append(clipped);
    }
    if (kept.isEmpty())
        return 0;

    saveState();
    const AnnotationProperties style = annotationCreationProperties(AnnotationToolType::blur);
    const BlurType effect = m_blurType;
    Annotations annotations = m_annotations;
    IdSet added;
    for (const QRectF& bounds : kept) {
        const AnnotationItem item(QUuid::createUuid(), AnnotationType::blur(effect), bounds, style);
        added.insert(item.id());
        annotations.append(item);
    }
    setAnnotations(std::move(annotations));
    setSelectedAnnotationIds(added);
    setSelectedTool(AnnotationToolType::selection);
    finishTextEditing();
    return kept.size();
}

void AnnotateState::cancelSensitiveRedactionScan()
{
    m_activeSensitiveRedactionOperationID.reset();
    setIsSensitiveRedactionScanning(false);
    if (m_sensitiveRedactionToast) {
        if (m_deps.dismissToast)
            m_deps.dismissToast(*m_sensitiveRedactionToast);
        m_sensitiveRedactionToast.reset();
    }
}

void AnnotateState::showSensitiveRedactionToast(const QString& message, AppToastStyle style)
{
    if (m_deps.showToast)
        m_deps.showToast(message, style, AppToastPosition::bottomCenter, kOutcomeSeconds, AppToastVariant::compact,
                         AppToastIconMode::symbol);
}

void AnnotateState::updateSensitiveRedactionToast(const QString& message, AppToastStyle style)
{
    if (!m_sensitiveRedactionToast) {
        showSensitiveRedactionToast(message, style);
        return;
    }
    if (m_deps.updateToast)
        m_deps.updateToast(*m_sensitiveRedactionToast, message, style, std::nullopt, kOutcomeSeconds, AppToastVariant::compact,
                           AppToastIconMode::symbol);
    m_sensitiveRedactionToast.reset();
}
