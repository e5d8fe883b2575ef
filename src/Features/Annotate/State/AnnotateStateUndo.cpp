#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

// Undo is by whole-state snapshots. Both stacks hold at most undoLimit entries together: a push
// empties the redo stack, undo and redo move single entries between them.

AnnotationSnapshot AnnotateState::currentSnapshot() const
{
    return {
        .annotations = m_annotations,
        .embeddedImageAssets = m_embeddedImageAssets,
        .embeddedImageSourceData = m_embeddedImageSourceData,
        .embeddedImageSnapshotCacheData = m_embeddedImageSnapshotCacheData,
        .autoSizingTextAnnotationIDs = m_autoSizingTextAnnotationIDs,
        .freeCombineBoundsByAnnotationID = m_freeCombineBoundsByAnnotationID,
        .selectedAnnotationIds = m_selectedAnnotationIds,
    };
}

RotationSnapshot AnnotateState::currentRotationSnapshot() const
{
    return {
        .sourceImage = m_sourceImage,
        .cutoutImage = m_cutoutImage,
        .isCutoutApplied = m_isCutoutApplied,
        .embeddedImageAssets = m_embeddedImageAssets,
        .embeddedImageSourceData = m_embeddedImageSourceData,
        .embeddedImageSnapshotCacheData = m_embeddedImageSnapshotCacheData,
        .annotations = m_annotations,
        .cropRect = m_cropRect,
        .originalCropRect = m_originalCropRect,
        .cropAspectRatio = m_cropAspectRatio,
        .isCropPortraitOrientation = m_isCropPortraitOrientation,
        .didCutoutAutoApplyCrop = m_didCutoutAutoApplyCrop,
        .cutoutAutoAppliedCropRect = m_cutoutAutoAppliedCropRect,
    };
}

void AnnotateState::saveState()
{
    pushUndoSnapshot(currentSnapshot(), m_annotations.size());
}

void AnnotateState::pushUndoSnapshot(AnnotationSnapshot snapshot, qsizetype annotationCount)
{
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, QStringLiteral("Undo checkpoint"),
                      {{QStringLiteral("annotations"), qint64(annotationCount)}});
    m_undoStack.append({UndoKind::annotations, std::move(snapshot), {}});
    capUndoStack();
    m_redoStack.clear();
    setCanUndo(true);
    setCanRedo(false);
    setHasUnsavedChanges(true);
}

void AnnotateState::pushRotationUndo(RotationSnapshot snapshot)
{
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, QStringLiteral("Undo checkpoint"),
                      {{QStringLiteral("kind"), QStringLiteral("rotation")}});
    m_undoStack.append({UndoKind::rotation, {}, std::move(snapshot)});
    capUndoStack();
    m_redoStack.clear();
    setCanUndo(true);
    setCanRedo(false);
    setHasUnsavedChanges(true);
}

void AnnotateState::capUndoStack()
{
    if (m_undoStack.size() > undoLimit)
        m_undoStack.remove(0, m_undoStack.size() - undoLimit);
}

void AnnotateState::undo()
{
    if (m_editingTextAnnotationId)
        commitTextEditing();
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, QStringLiteral("Undo"),
                      {{QStringLiteral("stackDepth"), qint64(m_undoStack.size())}});
    if (m_undoStack.isEmpty())
        return;
    const UndoEntry entry = m_undoStack.takeLast();
    if (entry.kind == UndoKind::annotations) {
        m_redoStack.append({UndoKind::annotations, currentSnapshot(), {}});
        applySnapshot(entry.annotations);
    } else {
        m_redoStack.append({UndoKind::rotation, {}, currentRotationSnapshot()});
        applyRotationSnapshot(entry.rotation);
    }
    setCanUndo(!m_undoStack.isEmpty());
    setCanRedo(true);
}

void AnnotateState::redo()
{
    if (m_editingTextAnnotationId)
        commitTextEditing();
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, QStringLiteral("Redo"),
                      {{QStringLiteral("stackDepth"), qint64(m_redoStack.size())}});
    if (m_redoStack.isEmpty())
        return;
    const UndoEntry entry = m_redoStack.takeLast();
    if (entry.kind == UndoKind::annotations) {
        m_undoStack.append({UndoKind::annotations, currentSnapshot(), {}});
        applySnapshot(entry.annotations);
    } else {
        m_undoStack.append({UndoKind::rotation, {}, currentRotationSnapshot()});
        applyRotationSnapshot(entry.rotation);
    }
    setCanUndo(true);
    setCanRedo(!m_redoStack.isEmpty());
}

void AnnotateState::applySnapshot(const AnnotationSnapshot& snapshot)
{
    setAnnotations(snapshot.annotations);
    setEmbeddedImageAssets(snapshot.embeddedImageAssets);
    m_embeddedImageSourceData = snapshot.embeddedImageSourceData;
    m_embeddedImageSnapshotCacheData = snapshot.embeddedImageSnapshotCacheData;
    m_autoSizingTextAnnotationIDs = snapshot.autoSizingTextAnnotationIDs;
    m_freeCombineBoundsByAnnotationID = snapshot.freeCombineBoundsByAnnotationID;
    m_embeddedImageCGImageCache.clear();
    pruneUnusedEmbeddedAssets();
    updateImportWarningIfNeeded();
    setSelectedAnnotationIds(snapshot.selectedAnnotationIds);
    if (m_editingTextAnnotationId && !indexOf(*m_editingTextAnnotationId))
        setEditingTextAnnotationId(std::nullopt);
    refreshCombineLayout();
}

void AnnotateState::applyRotationSnapshot(const RotationSnapshot& snapshot)
{
    setSourceImage(snapshot.sourceImage);
    setCutoutImage(snapshot.cutoutImage);
    setIsCutoutApplied(snapshot.isCutoutApplied);
    setEmbeddedImageAssets(snapshot.embeddedImageAssets);
    m_embeddedImageSourceData = snapshot.embeddedImageSourceData;
    m_embeddedImageSnapshotCacheData = snapshot.embeddedImageSnapshotCacheData;
    m_embeddedImageCGImageCache.clear();
    setAnnotations(snapshot.annotations);
    setCropRect(snapshot.cropRect);
    m_originalCropRect = snapshot.originalCropRect;
    setCropAspectRatio(snapshot.cropAspectRatio);
    setIsCropPortraitOrientation(snapshot.isCropPortraitOrientation);
    m_didCutoutAutoApplyCrop = snapshot.didCutoutAutoApplyCrop;
    m_cutoutAutoAppliedCropRect = snapshot.cutoutAutoAppliedCropRect;
    if (m_isCropActive) {
        setIsCropActive(false);
        setIsCropResizing(false);
        setIsCropShiftLocked(false);
        m_cropInteractionContext.reset();
        m_shouldRestoreSidebarAfterCropInteraction = false;
        if (m_selectedTool == AnnotationToolType::crop)
            setSelectedTool(AnnotationToolType::selection);
    }
    pruneUnusedEmbeddedAssets();
    updateImportWarningIfNeeded();
    setSelectedAnnotationIds(m_selectedAnnotationIds);
    if (m_editingTextAnnotationId && !indexOf(*m_editingTextAnnotationId))
        setEditingTextAnnotationId(std::nullopt);
    // A reorder of combined images is undone through this entry: lay them out again so the
    // combined bounds and direction match the restored order.
    refreshCombineLayout();
}

void AnnotateState::beginTextEditing(const QUuid& id, bool recordsUndo)
{
    if (m_editingTextAnnotationId && *m_editingTextAnnotationId != id)
        commitTextEditing();
    const std::optional<qsizetype> index = indexOf(id);
    const auto* text = index ? m_annotations[*index].type.as<AnnotationType::Text>() : nullptr;
    if (recordsUndo && text)
        m_textEditingUndoTransaction = TextEditingUndoTransaction{id, currentSnapshot(), text->text, false};
    else
        m_textEditingUndoTransaction.reset();
    m_editingTextAnnotationId = id;
    emit editingTextAnnotationIdChanged();
}

void AnnotateState::recordTextEditingUndoIfNeeded(const QUuid& id, const QString& newText)
{
    if (!m_textEditingUndoTransaction)
        return;
    TextEditingUndoTransaction& transaction = *m_textEditingUndoTransaction;
    if (transaction.annotationId != id || transaction.didRecordUndo || newText == transaction.originalText)
        return;
    transaction.didRecordUndo = true;
    pushUndoSnapshot(transaction.snapshotBeforeEdit, transaction.snapshotBeforeEdit.annotations.size());
}

void AnnotateState::useAutomaticTextWidth(const QUuid& id)
{
    const std::optional<qsizetype> index = indexOf(id);
    if (index && m_annotations[*index].type.as<AnnotationType::Text>())
        m_autoSizingTextAnnotationIDs.insert(id);
}
