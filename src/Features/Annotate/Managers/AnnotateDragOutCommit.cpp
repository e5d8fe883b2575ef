#include "Features/Annotate/Managers/AnnotateDragOutCommit.h"

#include "Features/Annotate/Managers/AnnotateEditorOutputContext.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/WindowStacking.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QFileInfo>
#include <QWidget>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace AnnotateOutputSteps;

namespace {

// The drag flow's console lines (standard output, beside the diagnostic log).
void printDragLine(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

AnnotateDragCompletionAction AnnotateDragCompletionPolicy::action(bool success, bool closeAfterDrag, bool bringForwardAfterDrag)
{
    using Kind = AnnotateDragCompletionAction::Kind;
    if (!success)
        return {Kind::restoreWindow, AnnotateDragRestorePresentation::bringForward};
    if (closeAfterDrag)
        return {Kind::closeWindow, AnnotateDragRestorePresentation::bringForward};
    return {Kind::restoreWindow,
            bringForwardAfterDrag ? AnnotateDragRestorePresentation::bringForward : AnnotateDragRestorePresentation::orderBack};
}

AnnotateDragOutCommit::AnnotateDragOutCommit(const AnnotateEditorOutputContext& context) : m_context(context) { }

bool AnnotateDragOutCommit::shouldCloseAfterDrag(const UserDefaults& defaults)
{
    return defaults.get(AnnotateSettingKeys::closeAfterDrag);
}

bool AnnotateDragOutCommit::shouldBringForwardAfterDrag(const UserDefaults& defaults)
{
    return defaults.get(AnnotateSettingKeys::bringForwardAfterDrag);
}

void AnnotateDragOutCommit::handleDragStarted()
{
    QWidget* window = m_context.currentWindow();
    if (!window)
        return;
    m_savedWindowFrame = window->geometry();
    if (!m_context.windowHidesDuringDrag)
        return;
    window->hide();
    printDragLine("[AnnotateDrag] Window hidden for drag session");
}

void AnnotateDragOutCommit::handleDragEnded(bool success)
{
    const AnnotateEditorOutputContext& context = m_context;
    const AnnotateDragCompletionAction action = AnnotateDragCompletionPolicy::action(
        success, shouldCloseAfterDrag(context.defaults), shouldBringForwardAfterDrag(context.defaults));

    if (action.kind == AnnotateDragCompletionAction::Kind::closeWindow) {
        if (commitDragSuccessChangesIfNeeded()) {
            const std::optional<QUuid> id = context.quickAccessItemId();
            const auto dismissCard = context.quickAccess.dismissCard;
            m_savedWindowFrame.reset();
            if (context.forceClose)
                context.forceClose();  // this object may be gone from here on
            if (id && dismissCard)
                dismissCard(*id);
            printDragLine("[AnnotateDrag] Drag succeeded \u2014 window + QA card dismissed");
            return;
        }
        // The edits could not be written: the window came back in front with them.
        printDragLine("[AnnotateDrag] Drag succeeded \u2014 editor preserved");
    } else {
        restoreWindowAfterDrag(action.presentation);
        printDragLine(success ? "[AnnotateDrag] Drag succeeded \u2014 editor preserved"
                              : "[AnnotateDrag] Drag cancelled \u2014 window restored");
    }
    m_savedWindowFrame.reset();
}

bool AnnotateDragOutCommit::commitDragSuccessChangesIfNeeded()
{
    const AnnotateEditorOutputContext& context = m_context;
    AnnotateState& state = context.state;
    const std::optional<QString> path = state.sourcePath();
    if (!state.requiresRenderedOutputForSharing() || protectsSourceFromImplicitCombineWrite(state) || !path) {
        state.markAsSaved();
        return true;
    }
    // A picture of the user's own opened from elsewhere: the drop took the rendered copy, and
    // only an explicit save rewrites the file.
    if (!handOverRewritesSource(context)) {
        context.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate,
                           u"Annotate drag success left the opened file unchanged"_s,
                           {{u"fileName"_s, QFileInfo(*path).fileName()}});
        state.markAsSaved();
        return true;
    }
    const std::optional<QImage> image = context.render();
    const QString fileName = QFileInfo(*path).fileName();
    if (!image) {
        context.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate,
                           u"Annotate drag success save skipped; render returned nil"_s, {{u"fileName"_s, fileName}});
        restoreWindowAfterDrag(AnnotateDragRestorePresentation::bringForward);
        showRenderFailedAlert(context);
        return false;
    }
    const AnnotateSessionSnapshot session = context.makeSessionSnapshot ? context.makeSessionSnapshot() : nullptr;
    if (!AnnotateExporter::saveToFile(image, state, context.exportEnvironment())) {
        context.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate, u"Annotate drag success save failed"_s,
                           {{u"fileName"_s, fileName}});
        restoreWindowAfterDrag(AnnotateDragRestorePresentation::bringForward);
        showSourceWriteFailedAlert(context);
        return false;
    }
    state.markAsSaved();
    if (context.saveSessionCache)
        context.saveSessionCache(session);
    updateCardAfterEdit(context, image);

    const auto copyEdited = context.copyEditedCaptureIfEnabled;
    const QString savedPath = *path;
    const auto afterPersist = [copyEdited, savedPath] {
        if (copyEdited)
            copyEdited(savedPath);
    };
    if (context.persistCommittedSessionOffMain)
        context.persistCommittedSessionOffMain(session, savedPath, afterPersist);
    else
        afterPersist();
    return true;
}

void AnnotateDragOutCommit::restoreWindowAfterDrag(AnnotateDragRestorePresentation presentation)
{
    QWidget* window = m_context.currentWindow();
    if (!window)
        return;
    if (m_savedWindowFrame)
        window->setGeometry(*m_savedWindowFrame);
    if (presentation == AnnotateDragRestorePresentation::bringForward) {
        WindowStacking::orderFront(*window);
        if (m_context.activateApplication)
            m_context.activateApplication();
    } else {
        // Behind the other windows and not active: a plain show and lower loses to the window
        // manager, which raises and focuses the window as it maps it.
        WindowStacking::orderBack(*window);
    }
    window->update();
}
