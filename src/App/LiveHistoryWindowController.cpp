#include "App/LiveHistoryWindowController.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/History/HistoryCardContext.h"
#include "Features/History/HistoryCardView.h"
#include "Features/History/HistoryContextMenu.h"
#include "Features/History/HistoryDeleteConfirmation.h"
#include "Features/History/HistoryEmptyStateView.h"
#include "Features/History/HistoryExpandedCaptureCardView.h"
#include "Features/History/HistoryFloatingContentView.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryWindowController.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Services/Cloud/CloudManager.h"

#include <QMenu>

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
    d.openVideoEditor = [](const QUuid& itemId) {
        if (const std::optional<QuickAccessItem> item = QuickAccessManager::shared().item(itemId))
            VideoEditorManager::shared().openEditor(*item);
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

QWidget* makeLiveHistoryPanelContent(HistoryFloatingManager& manager, QWidget* parent)
{
    HistoryWindowController& actions = liveHistoryWindowController();
    const auto services = [&manager, &actions] {
        return HistoryCardContext::Services{
            .manager = manager,
            .thumbnails = HistoryThumbnailGenerator::shared(),
            .actions = actions,
            .fileAccess = SandboxFileAccessManager::shared(),
            .notifications = NotificationCenter::shared(),
            .logger = DiagnosticLogger::shared(),
            .showContextMenu =
                [&manager, &actions](const CaptureHistoryRecord& record, QPoint globalPosition, QWidget* card) {
                    QMenu* menu = HistoryContextMenu::build(
                        record, {manager, actions, CloudManager::shared(), FileManagerReveal::shared()}, card);
                    menu->popup(globalPosition);
                },
            .reduceMotion = [] { return MotionPreference::shared().reducesMotion(); },
        };
    };
    // The cards of each container share one context, which lives as long as the view.
    auto* compactCards = new HistoryCardContext(services());
    auto* expandedCards = new HistoryCardContext(services());

    HistoryFloatingContentView::Dependencies d = HistoryFloatingContentView::defaultDependencies();
    d.actions = &actions;
    d.focusPanel = [&manager] { manager.focusPanel(); };
    d.togglePin = [&manager] { manager.togglePin(); };
    d.hidePanel = [&manager] { manager.hide(); };
    d.compactCard = [compactCards](const CaptureHistoryRecord& record, QWidget* cardParent) -> HistoryCardWidget* {
        return new HistoryCardView(record, *compactCards, cardParent);
    };
    d.expandedCard = [expandedCards](const CaptureHistoryRecord& record, QWidget* cardParent) -> HistoryCardWidget* {
        return new HistoryExpandedCaptureCardView(record, *expandedCards, cardParent);
    };
    d.emptyState = [](std::optional<CaptureHistoryType> filter, bool hasSearch, QWidget* stateParent) -> QWidget* {
        return new HistoryEmptyStateView(filter, hasSearch, stateParent);
    };
    d.compactScrollAxisChanged = [compactCards](std::optional<QuickAccessDragScrollAxis> axis) { compactCards->setReservedScrollAxis(axis); };
    d.expandedScrollAxisChanged = [expandedCards](std::optional<QuickAccessDragScrollAxis> axis) { expandedCards->setReservedScrollAxis(axis); };
    d.backgroundStyleChanged = [compactCards, expandedCards](HistoryBackgroundStyle style) {
        compactCards->setBackgroundStyle(style);
        expandedCards->setBackgroundStyle(style);
    };
    auto* view = new HistoryFloatingContentView(manager, std::move(d), parent);
    compactCards->setParent(view);
    expandedCards->setParent(view);
    return view;
}
