#include "Features/Annotate/Managers/AnnotateEditorOutputContext.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Services/CombineSaveAsEditPreference.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"

using namespace Qt::StringLiterals;

std::optional<QUuid> AnnotateEditorOutputContext::quickAccessItemId() const
{
    return state.quickAccessItemId();
}

std::optional<QImage> AnnotateEditorOutputContext::render() const
{
    return renderFinalImage ? renderFinalImage(state) : AnnotateExporter::renderFinalImage(state, logger);
}

AnnotateExportEnvironment AnnotateEditorOutputContext::exportEnvironment() const
{
    AnnotateExportEnvironment env{.logger = logger};
    env.markFileChanged = markFileChanged;
    env.saveFolder = saveFolder;
    env.playSound = playSound;
    env.now = now;
    env.confirmWarning = [this](const QString& title, const QString& message, const QString& confirm, const QString& cancel) {
        const AnnotateAlertAnswer answer = dialogs.runAlert(
            currentWindow(), {.style = AnnotateAlertRequest::Style::warning, .message = title, .informativeText = message,
                              .buttons = {confirm, cancel}});
        return answer.button == 0;
    };
    return env;
}

namespace AnnotateOutputSteps {

bool protectsSourceFromImplicitCombineWrite(const AnnotateState& state)
{
    return state.isCombineMode() && state.isManualImportSession();
}

bool requiresCloudOverwriteConfirmation(const AnnotateState& state)
{
    return state.cloudURL().has_value() && (state.requiresRenderedOutputForSharing() || state.isCloudStale());
}

bool isCombineSaveAsEditEnabled(const UserDefaults& defaults)
{
    return CombineSaveAsEditPreference::isEnabled(defaults);
}

bool combineSaveNeedsDialog(const AnnotateState& state, const UserDefaults& defaults)
{
    if (!state.isCombineMode())
        return false;
    return !isCombineSaveAsEditEnabled(defaults) || state.isManualImportSession() || !state.sourcePath();
}

bool askCloudOverwrite(const AnnotateEditorOutputContext& context)
{
    QWidget* window = context.currentWindow();
    if (!window)
        return true;
    const AnnotateAlertAnswer answer = context.dialogs.runAlert(
        window, {.style = AnnotateAlertRequest::Style::warning,
                 .message = L10n::AnnotateUI::overwriteCloudFileTitle(),
                 .informativeText = L10n::AnnotateUI::overwriteCloudFileOnSaveMessage(),
                 .buttons = {L10n::Common::overwrite(), L10n::Common::cancel()}});
    return answer.button == 0;
}

void showSaveErrorAlert(const AnnotateEditorOutputContext& context)
{
    if (QWidget* window = context.currentWindow())
        context.dialogs.showError(window, L10n::AnnotateUI::saveFailedTitle(), L10n::AnnotateUI::saveFailedMessage());
}

void showRenderFailedAlert(const AnnotateEditorOutputContext& context)
{
    if (QWidget* window = context.currentWindow())
        context.dialogs.showError(window, L10n::AnnotateUI::renderFailedTitle(), L10n::AnnotateUI::renderFailedMessage());
}

void showSourceWriteFailedAlert(const AnnotateEditorOutputContext& context)
{
    if (QWidget* window = context.currentWindow())
        context.dialogs.showError(window, L10n::AnnotateUI::saveFailedTitle(), L10n::AnnotateUI::sourceWriteFailedMessage());
}

bool handOverRewritesSource(const AnnotateEditorOutputContext& context)
{
    const std::optional<QString> path = context.state.sourcePath();
    return path && context.isCaptureInOwnFolders && context.isCaptureInOwnFolders(*path);
}

bool writeEditsToSource(const AnnotateEditorOutputContext& context, const std::optional<QImage>& image)
{
    if (!image) {
        context.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate, u"Save failed: render returned nil"_s);
        showRenderFailedAlert(context);
        return false;
    }
    if (!AnnotateExporter::saveToFile(image, context.state, context.exportEnvironment())) {
        showSourceWriteFailedAlert(context);
        return false;
    }
    return true;
}

void updateCardAfterEdit(const AnnotateEditorOutputContext& context, const std::optional<QImage>& image)
{
    const std::optional<QUuid> id = context.quickAccessItemId();
    if (!image || !id)
        return;
    if (context.quickAccess.updateItemThumbnail)
        context.quickAccess.updateItemThumbnail(*id, *image);
    if (context.quickAccess.markCloudStale)
        context.quickAccess.markCloudStale(*id);
}

}  // namespace AnnotateOutputSteps
