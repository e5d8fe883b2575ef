#include "Features/History/HistoryContextMenu.h"

#include "Features/History/HistoryFloatingContentState.h"
#include "Features/History/HistoryPanelTexts.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Services/Cloud/CloudManaging.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QCoreApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

QList<HistoryContextMenuEntry> historyContextMenuEntries(std::optional<HistoryCloudUploadState> uploadState, bool cloudConfigured)
{
    using K = HistoryContextMenuEntry::Kind;
    QList<HistoryContextMenuEntry> entries{
        {K::openInFileManager, HistoryPanelTexts::openInFinder(), {}, true},
        {K::copy, HistoryPanelTexts::copy(), {}, true},
        {K::edit, HistoryPanelTexts::edit(), {}, true},
    };
    if (cloudConfigured) {
        const bool completed = uploadState == HistoryCloudUploadState::completed;
        const QString title = !uploadState ? L10n::PreferencesHistory::uploadToCloud()
                              : completed  ? L10n::PreferencesHistory::uploadedToCloud()
                                           : L10n::PreferencesHistory::uploadingToCloud();
        entries.append({K::upload, title, completed ? u"checkmark.icloud"_s : u"icloud.and.arrow.up"_s, !uploadState});
    }
    entries.append({K::separator, {}, {}, true});
    entries.append({K::remove, HistoryPanelTexts::deleteAction(), {}, true});
    return entries;
}

QMenu* HistoryContextMenu::build(const CaptureHistoryRecord& record, const Dependencies& d, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    using K = HistoryContextMenuEntry::Kind;
    for (const HistoryContextMenuEntry& entry : historyContextMenuEntries(d.manager.cloudUploadState(record), d.cloud.isConfigured())) {
        if (entry.kind == K::separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = entry.symbol.isEmpty() ? menu->addAction(entry.title) : menu->addAction(SymbolIcon::named(entry.symbol), entry.title);
        action->setEnabled(entry.enabled);
        HistoryFloatingManager* manager = &d.manager;
        HistoryRecordActions* actions = &d.actions;
        FileManagerReveal* reveal = &d.reveal;
        // After the menu has closed: an action may hide the panel that owns the menu.
        const auto later = [](auto run) {
            return [run] { QMetaObject::invokeMethod(QCoreApplication::instance(), run, Qt::QueuedConnection); };
        };
        switch (entry.kind) {
        case K::openInFileManager:
            QObject::connect(action, &QAction::triggered, menu, later([reveal, path = record.filePath] { reveal->reveal(path); }));
            break;
        case K::copy:
            QObject::connect(action, &QAction::triggered, menu, later([actions, record] { actions->copyToClipboard({record}); }));
            break;
        case K::edit:
            QObject::connect(action, &QAction::triggered, menu, later([actions, record] { actions->openItem(record); }));
            break;
        case K::upload:
            QObject::connect(action, &QAction::triggered, menu, later([manager, record] { manager->uploadToCloud(record); }));
            break;
        case K::remove:
            QObject::connect(action, &QAction::triggered, menu, later([actions, record] { actions->deleteRecords({record}, false); }));
            break;
        case K::separator: break;
        }
    }
    return menu;
}
