#pragma once

#include "Features/History/HistoryFloatingContentState.h"

#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

class DiagnosticLogger;
class SandboxFileAccessing;
enum class AppToastStyle;

// What the history's record actions reach, filled in by the program (the panel, quick access, the
// editors, the clipboard, the history store, the thumbnail cache, the annotation sessions).
struct HistoryWindowControllerDependencies {
    DiagnosticLogger* logger = nullptr;
    SandboxFileAccessing* fileAccess = nullptr;
    // A compact toast with a symbol at the bottom centre, dismissed after `seconds`.
    std::function<void(const QString& message, AppToastStyle style, double seconds)> showToast;
    // The modal "Delete Selected Captures?" alert for that many records, the panel kept from
    // hiding meanwhile: true for Delete.
    std::function<bool(int count)> confirmDelete;
    std::function<void()> hidePanel;
    // Shows the record as a quick-access card again; `done` gets the card's id, none when the file
    // vanished.
    std::function<void(const CaptureHistoryRecord& record, std::function<void(std::optional<QUuid> itemId)> done)> restoreHistoryItem;
    std::function<void(const QUuid& itemId)> openAnnotation;
    std::function<void(const QUuid& itemId)> openVideoEditor;
    // Clipboard: a picture (image data and the file), a media file, several files.
    std::function<void(const QUrl& file)> copyImage;
    std::function<void(const QUrl& file)> copyMediaFile;
    std::function<void(const QList<QUrl>& files)> copyFileURLs;
    // Moves a file to the desktop's Trash; false when it stayed.
    std::function<bool(const QString& path)> moveToTrash;
    std::function<void(const QList<QUuid>& ids)> removeRecords;
    std::function<void(const QUuid& id)> deleteThumbnail;
    std::function<void(const QString& imagePath)> deleteAnnotationSession;
};

// The one place the history acts on stored captures: reopens a record (its card, then its editor),
// copies records to the clipboard, deletes records. Holds nothing between calls. GUI thread.
class HistoryWindowController final : public HistoryRecordActions {
public:
    explicit HistoryWindowController(HistoryWindowControllerDependencies dependencies);

    void openItem(const CaptureHistoryRecord& record) override;
    void copyToClipboard(const QList<CaptureHistoryRecord>& records) override;
    // Each record once. Every existing file goes to the Trash first; a record whose file stays
    // keeps its row, thumbnail and session, and an error toast counts them. Records whose file is
    // already gone are removed. Answers the number of records removed (0 when cancelled or given
    // none).
    int deleteRecords(const QList<CaptureHistoryRecord>& records, bool asksConfirmation) override;

    // The first record of each id, in order.
    static QList<CaptureHistoryRecord> uniqueRecords(const QList<CaptureHistoryRecord>& records);

private:
    HistoryWindowControllerDependencies m_d;
};
