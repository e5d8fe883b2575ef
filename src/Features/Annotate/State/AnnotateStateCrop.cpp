#include "Features/Annotate/Services/CropContentAnalyzer.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/State/AnnotateStateDetachedTask.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

// Crop editing. Everything here runs on the GUI thread but the edge analysis, which runs on the
// global thread pool over its own shared copy of the image.

namespace {

QString wholeSize(double width, double height)
{
    return QStringLiteral("%1x%2").arg(qint64(width)).arg(qint64(height));
}

constexpr double kCutoutAutoCropTolerance = 0.5;

}  // namespace

double AnnotateState::imageWidth() const
{
    const std::optional<QImage> image = effectiveSourceImage();
    return image ? image->deviceIndependentSize().width() : 400.0;
}

double AnnotateState::imageHeight() const
{
    const std::optional<QImage> image = effectiveSourceImage();
    return image ? image->deviceIndependentSize().height() : 300.0;
}

QRectF AnnotateState::constrainCropToImageBounds(QRectF rect)
{
    rect = rect.normalized();
    if (rect.width() < minimumCropSize)
        rect.setWidth(minimumCropSize);
    if (rect.height() < minimumCropSize)
        rect.setHeight(minimumCropSize);
    return rect;
}

void AnnotateState::clearCutoutAutoCropTracking()
{
    m_didCutoutAutoApplyCrop = false;
    m_cutoutAutoAppliedCropRect.reset();
}

void AnnotateState::clearCutoutAutoCropTrackingIfMovedAway(const QRectF& rect)
{
    if (m_didCutoutAutoApplyCrop && m_cutoutAutoAppliedCropRect
        && !rectApproximatelyEqual(rect, *m_cutoutAutoAppliedCropRect, kCutoutAutoCropTolerance))
        clearCutoutAutoCropTracking();
}

// Entering and leaving ---------------------------------------------------------------------------------

void AnnotateState::beginCropInteraction()
{
    if (m_editingTextAnnotationId)
        commitTextEditing();

    // A second entry while editing keeps what the first one put aside.
    if (!m_cropInteractionContext) {
        m_cropInteractionContext = CropInteractionContext{
            .selectedTool = m_selectedTool == AnnotationToolType::crop ? AnnotationToolType::selection : m_selectedTool,
            .selectedAnnotationIds = m_selectedAnnotationIds,
            .cropRect = m_cropRect,
            .didCutoutAutoApplyCrop = m_didCutoutAutoApplyCrop,
            .cutoutAutoAppliedCropRect = m_cutoutAutoAppliedCropRect,
        };
    }

    collapseSidebarForCropInteraction();
    setSelectedAnnotationIds({});
    setEditingTextAnnotationId(std::nullopt);
    setSelectedTool(AnnotationToolType::crop);

    if (!hasImage())
        return;
    if (!m_cropRect) {
        initializeCrop();
    } else {
        m_originalCropRect = m_cropRect;
        setIsCropActive(true);
    }
    setIsCropResizing(false);
    setIsCropShiftLocked(false);
    prepareCropEdgeProfileIfNeeded();
}

void AnnotateState::initializeCrop()
{
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, QStringLiteral("Crop initialized"),
                      {{QStringLiteral("imageSize"), wholeSize(imageWidth(), imageHeight())}});
    const QRectF whole = sourceImageBounds();
    setCropRect(whole);
    m_originalCropRect = whole;
    setIsCropActive(true);
}

void AnnotateState::collapseSidebarForCropInteraction()
{
    if (!m_showSidebar)
        return;
    m_shouldRestoreSidebarAfterCropInteraction = true;
    setShowSidebarAnimated(false);
}

void AnnotateState::restoreSidebarAfterCropInteractionIfNeeded()
{
    if (!m_shouldRestoreSidebarAfterCropInteraction)
        return;
    m_shouldRestoreSidebarAfterCropInteraction = false;
    if (!m_showSidebar)
        setShowSidebarAnimated(true);
}

void AnnotateState::restoreContextAfterCropInteraction()
{
    const std::optional<CropInteractionContext> context = std::exchange(m_cropInteractionContext, std::nullopt);
    m_originalCropRect.reset();
    const AnnotationToolType tool = context && context->selectedTool != AnnotationToolType::crop
                                        ? context->selectedTool
                                        : AnnotationToolType::selection;
    setSelectedTool(tool);
    setSelectedAnnotationIds(context ? context->selectedAnnotationIds : IdSet{});
}

// The rectangle -----------------------------------------------------------------------------------------

void AnnotateState::updateCropRect(QRectF rect)
{
    rect = constrainCropToImageBounds(rect);
    clearCutoutAutoCropTrackingIfMovedAway(rect);
    setCropRect(rect);
}

void AnnotateState::applyCropAspectRatio(CropAspectRatio ratio)
{
    setCropAspectRatio(ratio);
    const std::optional<QRectF> base = m_originalCropRect ? m_originalCropRect : m_cropRect;
    if (!base || ratio == CropAspectRatio::free)
        return;
    const double target = effectiveRatio(ratio, m_isCropPortraitOrientation);
    QRectF fitted = *base;
    if (target < base->width() / base->height()) {
        fitted.setWidth(target * base->height());
        fitted.moveLeft(base->x() + (base->width() - fitted.width()) / 2);
    } else {
        fitted.setHeight(base->width() / target);
        fitted.moveTop(base->y() + (base->height() - fitted.height()) / 2);
    }
    fitted = constrainCropToImageBounds(fitted);
    clearCutoutAutoCropTrackingIfMovedAway(fitted);
    setCropRect(fitted);
}

void AnnotateState::toggleCropOrientation()
{
    if (m_cropAspectRatio == CropAspectRatio::free || m_cropAspectRatio == CropAspectRatio::square)
        return;
    setIsCropPortraitOrientation(!m_isCropPortraitOrientation);
    applyCropAspectRatio(m_cropAspectRatio);
}

void AnnotateState::revertCropToOriginalBounds()
{
    if (!hasImage())
        return;
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate,
                      QStringLiteral("Crop reverted to original bounds"));
    const QRectF whole = sourceImageBounds();
    setCropRect(whole);
    m_originalCropRect = whole;
    setCropAspectRatio(CropAspectRatio::free);
    setIsCropPortraitOrientation(false);
    setIsCropActive(true);
    setIsCropResizing(false);
    setIsCropShiftLocked(false);
    clearCutoutAutoCropTracking();
}

// Apply and cancel ----------------------------------------------------------------------------------------

void AnnotateState::confirmCropInteraction()
{
    applyCrop();
    restoreContextAfterCropInteraction();
}

void AnnotateState::applyCrop()
{
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, QStringLiteral("Crop applied"),
                      {{QStringLiteral("rect"),
                        m_cropRect ? wholeSize(m_cropRect->width(), m_cropRect->height()) : QStringLiteral("nil")}});
    if (m_cropRect)
        clearCutoutAutoCropTrackingIfMovedAway(*m_cropRect);
    setIsCropActive(false);
    setHasUnsavedChanges(true);
    restoreSidebarAfterCropInteractionIfNeeded();
}

void AnnotateState::cancelCrop()
{
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, QStringLiteral("Crop cancelled"));
    if (m_cropInteractionContext) {
        setCropRect(m_cropInteractionContext->cropRect);
        m_didCutoutAutoApplyCrop = m_cropInteractionContext->didCutoutAutoApplyCrop;
        m_cutoutAutoAppliedCropRect = m_cropInteractionContext->cutoutAutoAppliedCropRect;
    } else {
        setCropRect(std::nullopt);
        clearCutoutAutoCropTracking();
    }
    m_originalCropRect.reset();
    setIsCropActive(false);
    setIsCropResizing(false);
    setIsCropShiftLocked(false);
    restoreSidebarAfterCropInteractionIfNeeded();
    restoreContextAfterCropInteraction();
}

// Edge profile ----------------------------------------------------------------------------------------------

void AnnotateState::prepareCropEdgeProfileIfNeeded()
{
    if (!hasImage())
        return;
    const std::optional<QImage> image = effectiveSourceImage();
    if (!image || image->isNull())
        return;
    const qint64 imageID = image->cacheKey();
    if (m_cropEdgeProfileImageID == imageID)
        return;
    m_cropEdgeProfile.reset();

    const quint64 operationID = ++m_cropEdgeProfileOperationID;
    runDetachedTask(
        this,
        [picture = *image]() mutable {
            const QSizeF pointSize = picture.deviceIndependentSize();
            std::optional<CropEdgeProfile> result =
                CropContentAnalyzer::edgeProfile(picture, pointSize, cropEdgeAnalysisMaxDimension);
            picture = QImage();
            return result ? std::make_shared<const CropEdgeProfile>(std::move(*result)) : CropEdgeProfilePtr();
        },
        [operationID, imageID](AnnotateState& state, CropEdgeProfilePtr profile) {
            state.cropEdgeProfileDidFinish(operationID, imageID, std::move(profile));
        });
}

void AnnotateState::cropEdgeProfileDidFinish(quint64 operationID, qint64 imageID, CropEdgeProfilePtr profile)
{
    if (!profile || operationID != m_cropEdgeProfileOperationID)
        return;
    const std::optional<QImage> image = effectiveSourceImage();
    if (!image || image->cacheKey() != imageID)
        return;
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate,
                      QStringLiteral("Crop edge profile computed"),
                      {{QStringLiteral("verticalEdges"), QString::number(profile->verticalEdges.size())},
                       {QStringLiteral("horizontalEdges"), QString::number(profile->horizontalEdges.size())}});
    m_cropEdgeProfile = std::move(profile);
    m_cropEdgeProfileImageID = imageID;
}
