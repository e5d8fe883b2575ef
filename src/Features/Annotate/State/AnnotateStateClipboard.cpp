#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <algorithm>

// Clones ready to be added: new annotation ids, and new asset ids with their own pictures and bytes.
struct AnnotateState::AnnotationCloneResult {
    Annotations annotations = {};
    ImageMap embeddedImageAssets = {};
    DataMap embeddedImageData = {};
    IdSet autoSizingTextAnnotationIDs = {};
};

namespace {

QRectF unitedSelectionBounds(const AnnotateState::Annotations& items)
{
    QRectF united;
    for (const AnnotationItem& item : items)
        united = united.isNull() ? item.selectionBounds() : united.united(item.selectionBounds());
    return united;
}

// `proposed` moved into [low, high]; 0 when the range is empty (the group is larger than the room).
double clampedAxisOffset(double proposed, double low, double high)
{
    return low <= high ? std::clamp(proposed, low, high) : 0.0;
}

}  // namespace

AnnotateState::Annotations AnnotateState::selectedAnnotations() const
{
    Annotations selected;
    for (const AnnotationItem& item : m_annotations) {
        if (m_selectedAnnotationIds.contains(item.id()))
            selected.append(item);
    }
    return selected;
}

std::optional<QByteArray> AnnotateState::embeddedImageData(const QUuid& assetId)
{
    if (const auto source = m_embeddedImageSourceData.constFind(assetId); source != m_embeddedImageSourceData.constEnd())
        return *source;
    if (const auto cached = m_embeddedImageSnapshotCacheData.constFind(assetId);
        cached != m_embeddedImageSnapshotCacheData.constEnd())
        return *cached;
    const auto asset = m_embeddedImageAssets.constFind(assetId);
    if (asset == m_embeddedImageAssets.constEnd())
        return std::nullopt;
    std::optional<QByteArray> bytes = tiffData(*asset);
    if (!bytes)
        bytes = pngData(*asset);
    if (bytes)
        m_embeddedImageSnapshotCacheData.insert(assetId, *bytes);
    return bytes;
}

bool AnnotateState::copySelectedAnnotations()
{
    if (m_editingTextAnnotationId)
        return false;
    std::vector<PersistedAnnotationItem> items;
    DataMap data;
    for (const AnnotationItem& item : selectedAnnotations()) {
        if (const auto* embedded = item.type.as<AnnotationType::EmbeddedImage>()) {
            const std::optional<QByteArray> bytes = embeddedImageData(embedded->assetID);
            if (!bytes)
                continue;
            data.insert(embedded->assetID, *bytes);
        }
        items.push_back(PersistedAnnotationItem::fromItem(item));
    }
    if (items.empty())
        return false;
    m_annotationClipboardPayload = AnnotationClipboardPayload{.items = std::move(items), .embeddedImageData = std::move(data)};
    m_annotationPasteCount = 0;
    return true;
}

bool AnnotateState::pasteAnnotationsFromClipboard()
{
    if (m_editingTextAnnotationId || !m_annotationClipboardPayload)
        return false;
    Annotations items;
    for (const PersistedAnnotationItem& stored : m_annotationClipboardPayload->items) {
        if (std::optional<AnnotationItem> item = stored.annotationItem())
            items.append(std::move(*item));
    }
    if (items.isEmpty())
        return false;
    const int pasteIndex = m_annotationPasteCount + 1;
    const QSizeF offset = clampedAnnotationOffset(items, pasteOffset(items, pasteIndex));
    AnnotationCloneResult clones = cloneAnnotations(items, offset, m_annotationClipboardPayload->embeddedImageData);
    if (clones.annotations.isEmpty())
        return false;
    m_annotationPasteCount = pasteIndex;
    appendClonedAnnotations(std::move(clones));
    return true;
}

bool AnnotateState::duplicateSelectedAnnotations()
{
    if (m_editingTextAnnotationId)
        return false;
    const Annotations selected = selectedAnnotations();
    if (selected.isEmpty())
        return false;
    DataMap data;
    for (const AnnotationItem& item : selected) {
        if (const auto* embedded = item.type.as<AnnotationType::EmbeddedImage>(); embedded && !data.contains(embedded->assetID)) {
            if (const std::optional<QByteArray> bytes = embeddedImageData(embedded->assetID))
                data.insert(embedded->assetID, *bytes);
        }
    }
    const QSizeF offset = clampedAnnotationOffset(selected, QSizeF(10, -10));
    AnnotationCloneResult clones = cloneAnnotations(selected, offset, data);
    if (clones.annotations.isEmpty())
        return false;
    appendClonedAnnotations(std::move(clones));
    return true;
}

QSizeF AnnotateState::pasteOffset(const Annotations& items, int pasteIndex) const
{
    if (!m_canvasMouseLocation)
        return QSizeF(10.0 * pasteIndex, -10.0 * pasteIndex);
    const int step = pasteIndex - 1;
    const QSizeF stepOffset(10.0 * step, -10.0 * step);
    const QRectF united = unitedSelectionBounds(items);
    if (united.isNull() || united.isEmpty())
        return stepOffset;
    return stepOffset + QSizeF(m_canvasMouseLocation->x() - united.center().x(),
                               m_canvasMouseLocation->y() - united.center().y());
}

QSizeF AnnotateState::clampedAnnotationOffset(const Annotations& items, QSizeF proposedOffset) const
{
    if (items.isEmpty())
        return QSizeF(0, 0);
    const QRectF container = (m_isCombineMode ? effectiveContentBounds() : activeAnnotationBounds()).normalized();
    const QRectF united = unitedSelectionBounds(items);
    if (container.isEmpty() || united.isNull() || united.isEmpty())
        return proposedOffset;
    // QRectF's top is the smaller y, the bottom edge of the canvas (y grows upwards).
    return QSizeF(clampedAxisOffset(proposedOffset.width(), container.left() - united.left(),
                                    container.right() - united.right()),
                  clampedAxisOffset(proposedOffset.height(), container.top() - united.top(),
                                    container.bottom() - united.bottom()));
}

AnnotateState::AnnotationCloneResult AnnotateState::cloneAnnotations(const Annotations& items, QSizeF offset,
                                                                     const DataMap& embeddedImageData) const
{
    AnnotationCloneResult result;
    for (const AnnotationItem& original : items) {
        const AnnotationItem moved = original.translatedBy(offset.width(), offset.height());
        AnnotationItem clone(QUuid::createUuid(), moved.type, moved.bounds, moved.properties);
        if (const auto* embedded = original.type.as<AnnotationType::EmbeddedImage>()) {
            const auto bytes = embeddedImageData.constFind(embedded->assetID);
            if (bytes == embeddedImageData.constEnd())
                continue;
            QImage picture = decodedEmbeddedPicture(*bytes);
            if (picture.isNull())
                continue;
            // Keep the original's point size when the bytes record no density of their own.
            if (const auto asset = m_embeddedImageAssets.constFind(embedded->assetID);
                asset != m_embeddedImageAssets.constEnd() && asset->size() == picture.size())
                picture.setDevicePixelRatio(asset->devicePixelRatio());
            const QUuid assetId = QUuid::createUuid();
            clone.type = AnnotationType::embeddedImage(assetId);
            result.embeddedImageAssets.insert(assetId, picture);
            result.embeddedImageData.insert(assetId, *bytes);
        }
        if (m_autoSizingTextAnnotationIDs.contains(original.id()))
            result.autoSizingTextAnnotationIDs.insert(clone.id());
        result.annotations.append(std::move(clone));
    }
    return result;
}

void AnnotateState::appendClonedAnnotations(AnnotationCloneResult result)
{
    pushUndoSnapshot(currentSnapshot(), m_annotations.size());

    ImageMap assets = m_embeddedImageAssets;
    for (auto it = result.embeddedImageAssets.cbegin(); it != result.embeddedImageAssets.cend(); ++it)
        assets.insert(it.key(), it.value());
    setEmbeddedImageAssets(std::move(assets));
    for (auto it = result.embeddedImageData.cbegin(); it != result.embeddedImageData.cend(); ++it) {
        m_embeddedImageSourceData.insert(it.key(), it.value());
        m_embeddedImageSnapshotCacheData.insert(it.key(), it.value());
    }

    Annotations annotations = m_annotations;
    annotations.append(result.annotations);
    setAnnotations(std::move(annotations));
    m_autoSizingTextAnnotationIDs.unite(result.autoSizingTextAnnotationIDs);

    if (m_isCombineMode && m_combineMode == CombineImagesMode::freeCanvas) {
        for (const AnnotationItem& clone : result.annotations) {
            if (clone.type.as<AnnotationType::EmbeddedImage>())
                m_freeCombineBoundsByAnnotationID[clone.id()] = clone.bounds;
        }
    }
    refreshCombineLayout();

    setSelectedTool(AnnotationToolType::selection);
    IdSet ids;
    for (const AnnotationItem& clone : result.annotations)
        ids.insert(clone.id());
    setSelectedAnnotationIds(ids);
    setEditingTextAnnotationId(std::nullopt);
    setHasUnsavedChanges(true);
    updateImportWarningIfNeeded();
}
