#include "App/TemporaryCaptureUsers.h"

#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/FileAccess/FilePaths.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/ScreenRecording/RecordingProcessingLock.h"

namespace {

bool samePath(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && FilePaths::standardized(a) == FilePaths::standardized(b);
}

} // namespace

bool TemporaryCaptureUsers::uses(const QString& path) const
{
    if (cards) {
        for (const QuickAccessItem& card : cards())
            if (samePath(card.url, path))
                return true;
    }
    if (clipboardReferences && clipboardReferences(QUrl::fromLocalFile(FilePaths::standardized(path))))
        return true;
    if (editorFiles) {
        for (const QString& file : editorFiles())
            if (samePath(file, path))
                return true;
    }
    return false;
}

QStringList TemporaryCaptureUsers::openEditorFiles(const AnnotateManager& manager)
{
    QStringList files;
    for (AnnotateWindowController* controller : manager.windowControllers()) {
        if (const std::optional<QUrl>& source = controller->state().sourceURL(); source && source->isLocalFile())
            files.append(source->toLocalFile());
    }
    return files;
}

TemporaryCaptureUsers TemporaryCaptureUsers::live()
{
    return {
        .cards = [] { return QuickAccessManager::shared().items(); },
        .clipboardReferences = [](const QUrl& file) { return ClipboardHelper::isReferencedByGeneralPasteboard(file); },
        .editorFiles = [] { return openEditorFiles(AnnotateManager::shared()); },
    };
}

TempCaptureSweepSources temporaryCaptureSweepSources(CaptureHistoryStore& history, TemporaryCaptureUsers users)
{
    return {
        .isHistoryDatabaseAvailable = [&history] { return history.isDatabaseAvailable(); },
        .hasHistoryRecord = [&history](const QString& path) { return history.hasRecord(path); },
        .isInUse = [users = std::move(users)](const QString& path) { return users.uses(path); },
        // A recording holds its folder's lock shared while it writes there.
        .isRecordingWritingInto =
            [](const QString& folder) {
                return !RecordingProcessingLock::take(folder, RecordingProcessingLock::Mode::exclusive);
            },
    };
}
