#include "Features/Annotate/Managers/AnnotateImageSaving.h"

#include "Features/Annotate/Managers/AnnotateCloudReupload.h"
#include "Features/Annotate/Managers/AnnotateCopyAndPin.h"
#include "Features/Annotate/Managers/AnnotateEditorOutputContext.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/Combine.h"
#include "Shared/Localization/Texts/Common.h"

using namespace Qt::StringLiterals;
using namespace AnnotateOutputSteps;

AnnotateImageSaving::AnnotateImageSaving(const AnnotateEditorOutputContext& context, AnnotateCloudReupload& cloudReupload,
                                         AnnotateCopyAndPin& copy)
    : m_context(context), m_cloudReupload(cloudReupload), m_copy(copy)
{
}

QString AnnotateImageSaving::generateFileName(const std::optional<QString>& sourcePath, bool isCombineMode, const QDateTime& now)
{
    return AnnotateExporter::saveProposal(sourcePath, isCombineMode, now).fileName;
}

void AnnotateImageSaving::performSave()
{
    AnnotateState& state = m_context.state;
    if (!state.hasImage())
        return;
    if (combineSaveNeedsDialog(state, m_context.defaults)) {
        performCombineSave();
        return;
    }
    if (requiresCloudOverwriteConfirmation(state)) {
        if (askCloudOverwrite(m_context))
            m_cloudReupload.performCloudReUploadAndClose();
        return;
    }
    executeSave();
}

void AnnotateImageSaving::executeSave()
{
    const AnnotateEditorOutputContext& context = m_context;
    AnnotateState& state = context.state;
    if (!state.hasImage())
        return;
    const std::optional<QString> path = state.sourcePath();
    if (!path) {
        performSaveAs();
        return;
    }
    if (!AnnotateExporter::confirmTransparencyLossIfNeeded(state, *path, context.exportEnvironment()))
        return;

    const AnnotateSessionSnapshot session = context.makeSessionSnapshot ? context.makeSessionSnapshot() : nullptr;
    const std::optional<QImage> image = context.render();
    // The file holds the edits before the window goes; a failure keeps the window and its edits.
    if (!writeEditsToSource(context, image))
        return;

    state.markAsSaved();
    if (context.saveSessionCache)
        context.saveSessionCache(session);
    updateCardAfterEdit(context, image);

    // The window (and this object) may be gone once it is closed: keep what follows.
    const auto persist = context.persistCommittedSessionOffMain;
    const auto copyEdited = context.copyEditedCaptureIfEnabled;
    const QString savedPath = *path;
    if (context.forceClose)
        context.forceClose();
    const auto afterPersist = [copyEdited, savedPath] {
        if (copyEdited)
            copyEdited(savedPath);
    };
    if (persist)
        persist(session, savedPath, afterPersist);
    else
        afterPersist();
}

void AnnotateImageSaving::performSaveAs()
{
    const AnnotateEditorOutputContext& context = m_context;
    AnnotateState& state = context.state;
    if (!state.hasImage())
        return;
    QWidget* window = context.currentWindow();
    if (!window)
        return;
    const AnnotateExporter::SaveProposal proposal =
        AnnotateExporter::saveProposal(state.sourcePath(), state.isCombineMode(), context.now(), context.saveFolder);
    const std::optional<QString> path = context.dialogs.runSavePanel(
        window, {.title = {}, .directory = proposal.directory, .proposedName = proposal.fileName,
                 .fileExtensions = AnnotateExporter::savePanelExtensions()});
    if (!path || path->isEmpty())
        return;
    const AnnotateExportEnvironment env = context.exportEnvironment();
    if (!AnnotateExporter::confirmTransparencyLossIfNeeded(state, *path, env))
        return;
    if (!AnnotateExporter::save(state, *path, env)) {
        showSaveErrorAlert(context);
        return;
    }

    state.markAsSaved();
    if (context.playSound)
        context.playSound(u"Pop");
    if (context.persistCommittedSession)
        context.persistCommittedSession(context.makeSessionSnapshot ? context.makeSessionSnapshot() : nullptr, *path);
    if (const std::optional<QUuid> id = context.quickAccessItemId(); id && context.quickAccess.dismissCard)
        context.quickAccess.dismissCard(*id);
    if (context.forceClose)
        context.forceClose();
}

void AnnotateImageSaving::performCombineSave()
{
    const AnnotateEditorOutputContext& context = m_context;
    QWidget* window = context.currentWindow();
    if (!window)
        return;
    const AnnotateAlertAnswer answer = context.dialogs.runAlert(
        window, {.style = AnnotateAlertRequest::Style::informational,
                 .message = L10n::Combine::saveTitle(),
                 .informativeText = L10n::Combine::saveMessage(),
                 .buttons = {L10n::Combine::saveToFile(), L10n::Combine::copyToClipboard(), L10n::Common::cancel()}});
    if (answer.button == 0) {
        performSaveAs();
    } else if (answer.button == 1) {
        // A render that gives nothing copies nothing: the window stays with its edits.
        if (m_copy.copyRenderedImage(context.render()) && context.forceClose)
            context.forceClose();
    }
}
