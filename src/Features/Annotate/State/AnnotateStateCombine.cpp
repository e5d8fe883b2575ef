#include "Features/Annotate/CombineImagesLayout.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <QSet>

#include <algorithm>

// Combining the base image and the embedded images into one canvas: stitched in a row or column,
// or placed freely. Index 0 of the combined images is the base image, then one per embedded
// annotation in document order.

namespace {

const AnnotationType::EmbeddedImage* embeddedPayload(const AnnotationItem& item)
{
    return item.type.as<AnnotationType::EmbeddedImage>();
}

} // namespace

void AnnotateState::installDefaultCombineHooks()
{
    if (!m_deps.refreshCombineLayout)
        m_deps.refreshCombineLayout = [](AnnotateState& state) { state.layOutCombinedImages(); };
    if (!m_deps.updateCombineContentBounds)
        m_deps.updateCombineContentBounds = [](AnnotateState& state) { state.updateCombineContentBounds(); };
}

void AnnotateState::resetCombineStateForNewBaseImage(const QRectF& imageBounds)
{
    setIsCombineMode(false);
    m_combineMode = CombineImagesMode::autoStitch;
    emit combineModeChanged();
    m_combineDirection = CombineImagesDirection::smart;
    emit combineDirectionChanged();
    setCombineResolvedDirection(CombineImagesDirection::horizontal);
    m_combineGap = 0;
    emit combineGapChanged();
    setCombineContentBounds(imageBounds);
    setFrozenCombineContentBounds(std::nullopt);
    m_freeCombineBoundsByAnnotationID.clear();
}

int AnnotateState::combineImageCount() const
{
    return 1 + int(std::count_if(m_annotations.cbegin(), m_annotations.cend(),
                                 [](const AnnotationItem& item) { return embeddedPayload(item) != nullptr; }));
}

// Entering and settings -------------------------------------------------------------------------------

void AnnotateState::activateCombineMode(CombineImagesMode preferredMode)
{
    if (!hasImage())
        return;
    if (!m_isCombineMode) {
        setIsCombineMode(true);
        setShowSidebar(true);
        setSelectedTool(AnnotationToolType::selection);
        captureCurrentFreeCombineBounds();
    }
    setCombineMode(preferredMode);
}

void AnnotateState::setCombineMode(CombineImagesMode mode)
{
    if (!m_isCombineMode)
        return;
    if (mode == m_combineMode) {
        refreshCombineLayout();
        return;
    }
    if (m_combineMode == CombineImagesMode::freeCanvas)
        captureCurrentFreeCombineBounds();
    m_combineMode = mode;
    emit combineModeChanged();
    if (mode == CombineImagesMode::freeCanvas)
        restoreFreeCombineBounds();
    else
        applyAutomaticCombineLayout();
}

void AnnotateState::setCombineDirection(CombineImagesDirection direction)
{
    m_combineDirection = direction;
    emit combineDirectionChanged();
    if (m_isCombineMode && m_combineMode == CombineImagesMode::autoStitch)
        applyAutomaticCombineLayout();
}

void AnnotateState::setCombineGap(double gap)
{
    m_combineGap = CombineImagesLayout::sanitizedGap(gap);
    emit combineGapChanged();
    if (!m_isCombineMode)
        return;
    if (m_combineMode == CombineImagesMode::autoStitch)
        applyAutomaticCombineLayout();
    else
        updateCombineContentBounds();
}

void AnnotateState::layOutCombinedImages()
{
    if (!m_isCombineMode)
        return;
    if (m_combineMode == CombineImagesMode::freeCanvas)
        updateCombineContentBounds();
    else
        applyAutomaticCombineLayout();
}

// Layout ----------------------------------------------------------------------------------------------

void AnnotateState::updateCombineContentBounds()
{
    QRectF bounds = sourceImageBounds();
    if (m_isCombineMode) {
        for (const AnnotationItem& item : m_annotations) {
            if (embeddedPayload(item))
                bounds = bounds.united(item.bounds);
        }
    }
    setCombineContentBounds(bounds);
}

QList<CombineImagesLayoutItem> AnnotateState::combineLayoutItems() const
{
    QList<CombineImagesLayoutItem> items{{combineBaseLayerID, QSizeF(imageWidth(), imageHeight())}};
    for (const AnnotationItem& item : m_annotations) {
        const auto* embedded = embeddedPayload(item);
        if (!embedded)
            continue;
        const auto asset = m_embeddedImageAssets.constFind(embedded->assetID);
        if (asset == m_embeddedImageAssets.cend())
            continue;
        const QSizeF size = normalizedCanvasImageSize(*asset);
        if (size.width() > 0 && size.height() > 0)
            items.append({item.id(), size});
    }
    return items;
}

void AnnotateState::setEmbeddedAnnotationBounds(qsizetype index, const QRectF& bounds)
{
    AnnotationItem item = m_annotations[index];
    item.bounds = bounds;
    replaceAnnotation(index, std::move(item));
}

void AnnotateState::applyAutomaticCombineLayout()
{
    if (!m_isCombineMode || !hasImage())
        return;
    const CombineImagesLayoutResult result =
        CombineImagesLayout::layout(combineLayoutItems(), m_combineDirection, m_combineGap);
    setCombineResolvedDirection(result.direction);
    for (qsizetype i = 0; i < m_annotations.size(); ++i) {
        if (!embeddedPayload(m_annotations[i]))
            continue;
        const auto placed = result.boundsByID.find(m_annotations[i].id());
        if (placed != result.boundsByID.end())
            setEmbeddedAnnotationBounds(i, placed->second);
    }
    setCombineContentBounds(result.contentBounds.isEmpty() ? sourceImageBounds() : result.contentBounds);
}

// Free canvas -----------------------------------------------------------------------------------------

void AnnotateState::captureCurrentFreeCombineBounds()
{
    for (const AnnotationItem& item : m_annotations) {
        if (embeddedPayload(item))
            m_freeCombineBoundsByAnnotationID[item.id()] = item.bounds;
    }
}

void AnnotateState::restoreFreeCombineBounds()
{
    for (qsizetype i = 0; i < m_annotations.size(); ++i) {
        if (!embeddedPayload(m_annotations[i]))
            continue;
        const QUuid id = m_annotations[i].id();
        const auto stored = m_freeCombineBoundsByAnnotationID.find(id);
        if (stored != m_freeCombineBoundsByAnnotationID.end())
            setEmbeddedAnnotationBounds(i, stored->second);
        else
            m_freeCombineBoundsByAnnotationID[id] = m_annotations[i].bounds;
    }
    updateCombineContentBounds();
}

QRectF AnnotateState::importedImagePlacementBounds(QSizeF pictureSize) const
{
    const double height = std::max(imageHeight(), 1.0);
    const double width = pictureSize.width() * height / std::max(pictureSize.height(), 1.0);
    return QRectF(m_combineContentBounds.right() + m_combineGap, m_combineContentBounds.top(), width, height);
}

// Reordering ------------------------------------------------------------------------------------------

void AnnotateState::moveCombineImage(qsizetype index, qsizetype offset)
{
    if (!m_isCombineMode || offset == 0 || !m_sourceImage)
        return;

    QList<QUuid> assetIDs;
    for (const AnnotationItem& item : m_annotations) {
        if (const auto* embedded = embeddedPayload(item))
            assetIDs.append(embedded->assetID);
    }
    QList<QImage> pictures{*m_sourceImage};
    for (const QUuid& assetID : assetIDs) {
        const auto asset = m_embeddedImageAssets.constFind(assetID);
        if (asset != m_embeddedImageAssets.cend())
            pictures.append(*asset);
    }
    if (pictures.size() != assetIDs.size() + 1)
        return;
    // Two annotations showing one asset share a slot: moving pictures through it would drop one.
    if (QSet<QUuid>(assetIDs.cbegin(), assetIDs.cend()).size() != assetIDs.size())
        return;
    const qsizetype target = index + offset;
    if (index < 0 || index >= pictures.size() || target < 0 || target >= pictures.size())
        return;

    pushRotationUndo(currentRotationSnapshot());
    pictures.move(index, target);
    setSourceImage(pictures.first());
    ImageMap assets = m_embeddedImageAssets;
    for (qsizetype i = 0; i < assetIDs.size(); ++i) {
        const QUuid& assetID = assetIDs[i];
        assets[assetID] = pictures[i + 1];
        m_embeddedImageSourceData.remove(assetID);
        m_embeddedImageSnapshotCacheData.remove(assetID);
        m_embeddedImageCGImageCache.remove(assetID);
    }
    setEmbeddedImageAssets(std::move(assets));
    setHasUnsavedChanges(true);
    refreshCombineLayout();
}

// Session settings ------------------------------------------------------------------------------------

std::optional<CombineSessionSnapshot> AnnotateState::combineSessionSnapshot() const
{
    if (!m_isCombineMode)
        return std::nullopt;
    return CombineSessionSnapshot{
        .mode = m_combineMode,
        .direction = m_combineDirection,
        .gap = m_combineGap,
        .freeBoundsByAnnotationID = m_freeCombineBoundsByAnnotationID,
    };
}

void AnnotateState::restoreCombineSession(const CombineSessionSnapshot& snapshot)
{
    if (!hasImage())
        return;
    setIsCombineMode(true);
    setShowSidebar(true);
    m_combineMode = snapshot.mode;
    emit combineModeChanged();
    m_combineDirection = snapshot.direction;
    emit combineDirectionChanged();
    m_combineGap = CombineImagesLayout::sanitizedGap(snapshot.gap);
    emit combineGapChanged();
    m_freeCombineBoundsByAnnotationID = snapshot.freeBoundsByAnnotationID;
    refreshCombineLayout();
}
