#include "Features/Annotate/Managers/AnnotateCopyAndPin.h"

#include "Features/Annotate/Managers/AnnotateCloudReupload.h"
#include "Features/Annotate/Managers/AnnotateEditorOutputContext.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QWidget>

using namespace AnnotateOutputSteps;

AnnotateCopyAndPin::AnnotateCopyAndPin(const AnnotateEditorOutputContext& context, AnnotateCloudReupload& cloudReupload)
    : m_context(context), m_cloudReupload(cloudReupload)
{
}

void AnnotateCopyAndPin::performCopy()
{
    const AnnotateState& state = m_context.state;
    if (!state.hasImage())
        return;
    if (!protectsSourceFromImplicitCombineWrite(state) && requiresCloudOverwriteConfirmation(state)) {
        if (askCloudOverwrite(m_context))
            m_cloudReupload.performCloudReUploadCopyAndClose();
        return;
    }
    executeCopy();
}

bool AnnotateCopyAndPin::copyRenderedImage(const std::optional<QImage>& image)
{
    if (!image) {
        showRenderFailedAlert(m_context);
        return false;
    }
    if (m_context.copyImage)
        m_context.copyImage(*image);
    if (m_context.playSound)
        m_context.playSound(u"Pop");
    return true;
}

void AnnotateCopyAndPin::executeCopy()
{
    const AnnotateEditorOutputContext& context = m_context;
    AnnotateState& state = context.state;
    if (!state.hasImage())
        return;
    const std::optional<QImage> image = context.render();

    if (protectsSourceFromImplicitCombineWrite(state)) {
        // A combined result of imported files is copied only; no file is written.
        if (copyRenderedImage(image) && context.forceClose)
            context.forceClose();
        return;
    }

    if (const std::optional<QUrl> link = state.cloudURL()) {
        if (context.copyText)
            context.copyText(link->toString(QUrl::FullyEncoded));
        if (context.playSound)
            context.playSound(u"Pop");
    } else if (!copyRenderedImage(image)) {
        return;
    }

    // A picture of the user's own opened from elsewhere is only handed over: its file stays as it
    // was, and the window goes as after any copy.
    const std::optional<QString> path = handOverRewritesSource(context) ? state.sourcePath() : std::nullopt;
    const AnnotateSessionSnapshot session = context.makeSessionSnapshot ? context.makeSessionSnapshot() : nullptr;
    // The file holds the copied edits before the window goes; a failed write keeps the window.
    if (path && image && !writeEditsToSource(context, image))
        return;
    if (path) {
        state.markAsSaved();
        if (context.saveSessionCache)
            context.saveSessionCache(session);
    }
    // The card shows what its file holds.
    if (path || !state.sourcePath())
        updateCardAfterEdit(context, image);

    const auto persist = context.persistCommittedSessionOffMain;
    if (context.forceClose)
        context.forceClose();
    if (path && image && persist)
        persist(session, *path, {});
}

void AnnotateCopyAndPin::togglePin()
{
    QWidget* window = m_context.currentWindow();
    if (!window)
        return;
    AnnotateState& state = m_context.state;
    const bool wasPinned = state.isPinned();
    const AnnotateWindowLevel level = wasPinned ? AnnotateWindowLevel::normal : AnnotateWindowLevel::floating;
    if (m_context.setRestingLevel) {
        m_context.setRestingLevel(level);
    } else {
        const bool visible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, level == AnnotateWindowLevel::floating);
        if (visible)
            window->show();  // a flag change hides a top-level window
    }
    state.setIsPinned(!wasPinned);
}
