#include "App/LiveHistoryWindowController.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/History/HistoryDeleteConfirmation.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryWindowController.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Shared/Localization/L10nQuickAccess.h"

#include <QFile>

HistoryWindowControllerDependencies liveHistoryWindowControllerDependencies()
{
    HistoryWindowControllerDependencies d;
    d.logger = &DiagnosticLogger::shared();
    d.fileAccess = &SandboxFileAccessManager::shared();
    d.showToast = [](const QString& message, AppToastStyle style, double seconds) {
        AppToastManager::shared().show(message, style, AppToastPosition::bottomCenter, seconds, AppToastVariant::compact,
                                       AppToastIconMode::symbol);
    };
    d.confirmDelete = [](int count) { return confirmHistoryDelete(HistoryFloatingManager::shared(), count); };
    d.hidePanel = [] { HistoryFloatingManager::shared().hide(); };
    d.restoreHistoryItem = [](const CaptureHistoryRecord& record, std::function<void(std::optional<QUuid>)> done) {
        QuickAccessManager::shared().restoreHistoryItem(record, [done = std::move(done)](std::optional<QuickAccessItem> item) {
            done(item ? std::optional(item->id) : std::nullopt);
        });
    };
    d.openAnnotation = [](const QUuid& itemId) {
        if (const std::optional<QuickAccessItem> item = QuickAccessManager::shared().item(itemId))
            AnnotateManager::shared().openAnnotation(*item);
    };
    // The video editor does not open files yet; it says so.
    d.openVideoEditor = [](const QUuid&) {
        FeatureAvailability::shared().reportUnavailable(L10n::QuickAccess::editVideo(), DiagnosticLogCategory::history);
    };
    d.copyImage = [](const QUrl& file) { ClipboardHelper::shared().copyImage(file); };
    d.copyMediaFile = [](const QUrl& file) { ClipboardHelper::shared().copyMediaFile(file); };
    d.copyFileURLs = [](const QList<QUrl>& files) { ClipboardHelper::shared().copyFileURLs(files); };
    d.moveToTrash = [](const QString& path) { return QFile::moveToTrash(path); };
    d.removeRecords = [](const QList<QUuid>& ids) { CaptureHistoryStore::shared().remove(ids); };
    d.deleteThumbnail = [](const QUuid& id) { HistoryThumbnailGenerator::shared().deleteThumbnail(id); };
    d.deleteAnnotationSession = [](const QString& imagePath) { AnnotationSessionStore::shared().deleteSession(imagePath); };
    return d;
}

HistoryWindowController& liveHistoryWindowController()
{
    static HistoryWindowController controller(liveHistoryWindowControllerDependencies());
    return controller;
}
