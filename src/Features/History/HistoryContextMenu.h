#pragma once

#include "Features/History/HistoryFloatingManager.h"
#include "Services/History/CaptureHistoryRecord.h"

#include <QList>
#include <QString>

#include <optional>

class CloudManaging;
class FileManagerReveal;
class HistoryRecordActions;
class QMenu;
class QWidget;

// One item of a record's context menu.
struct HistoryContextMenuEntry {
    enum class Kind { openInFileManager, copy, edit, upload, separator, remove };
    Kind kind = Kind::separator;
    QString title;
    QString symbol;  // empty: none
    bool enabled = true;
    bool operator==(const HistoryContextMenuEntry&) const = default;
};

// The items, top to bottom: "Open in Finder", "Copy", "Edit", the upload item (only while the
// cloud is configured; enabled only while the record has no upload state), a divider, "Delete".
QList<HistoryContextMenuEntry> historyContextMenuEntries(std::optional<HistoryCloudUploadState> uploadState, bool cloudConfigured);

// Builds the context menu of one history record, its items computed from the record's upload
// state and the cloud's configuration at that moment. The items act through the record actions
// (Delete without asking), the manager's upload and the file manager. GUI thread.
class HistoryContextMenu {
public:
    struct Dependencies {
        HistoryFloatingManager& manager;
        HistoryRecordActions& actions;
        const CloudManaging& cloud;
        FileManagerReveal& reveal;
    };

    // A new menu (owned by `parent`, deleted when closed) ready to pop up.
    static QMenu* build(const CaptureHistoryRecord& record, const Dependencies& dependencies, QWidget* parent);
};
