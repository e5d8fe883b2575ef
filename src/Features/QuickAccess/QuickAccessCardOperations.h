#pragma once

#include "Features/QuickAccess/QuickAccessCardOperationsHost.h"
#include "Features/QuickAccess/ThumbnailGenerator.h"
#include "Services/Preferences/CaptureType.h"
#include "Services/QuickAccess/QuickAccessItem.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class CaptureHistoryStore;
class ClipboardHelper;
class DiagnosticLogger;
class FileManagerReveal;
class QuickAccessPinWindowManaging;
class SandboxFileAccessing;
class TempCaptureManager;
class UserDefaults;
struct AnnotationSessionData;

// What the user does to one card: take it away (remove, dismiss, delete), copy it, save it, reveal
// its file, pin and unpin it; and what becomes of a removed card's file.
//
// GUI thread only. Cards are addressed by id; an id no card has changes nothing (logged). File
// work that follows an operation (trash, reveal, the clean-up of a temporary file) runs on a later
// turn of the GUI thread, on the values taken when the operation ran.
class QuickAccessCardOperations {
public:
    using Session = std::shared_ptr<const AnnotationSessionData>;
    using ItemCompletion = std::function<void(std::optional<QuickAccessItem>)>;

    // The capture history's records of a file; empty members do nothing and find nothing.
    struct History {
        std::function<bool()> isEnabled;
        std::function<bool(const QString& path)> hasRecord;
        std::function<void(const QString& path)> removeByFilePath;
        std::function<void(const QString& from, const QString& to)> updateFilePath;
    };
    // The members over the history store that `store` gives at each call (so it is made only once
    // needed), its switch read from `defaults`.
    static History historyOver(std::function<CaptureHistoryStore&()> store, UserDefaults& defaults);
    // The saved editing sidecars of files, and the editor's cached session of a card; empty
    // members do nothing and find nothing.
    struct Sessions {
        std::function<void(const QString& path)> deleteSession;
        std::function<bool(const QString& from, const QString& to)> moveSession;
        std::function<bool(const QString& path)> shouldPersist;
        std::function<void(const Session&, const QString& path)> persist;
        std::function<Session(const QUuid& id)> cachedSession;
        std::function<void(const QUuid& id)> clearCachedSession;
    };

    struct Dependencies {
        DiagnosticLogger& logger;
        TempCaptureManager& tempCaptures;
        SandboxFileAccessing& fileAccess;
        ClipboardHelper& clipboard;
        QuickAccessPinWindowManaging& pinWindows;
        FileManagerReveal& reveal;
        History history = {};
        Sessions sessions = {};
        // Copies a saved capture when the after-capture copy is on for its type.
        std::function<void(CaptureType, const QString& path)> copyEditedCaptureIfEnabled = {};
        // Deletes a recording's metadata.
        std::function<void(const QString& path)> deleteRecordingMetadata = {};
        // The thumbnail of a file pinned without a card.
        ThumbnailMaking makeThumbnail = {};
        std::function<QImage(int size)> placeholderThumbnail = {};
        // Shows a failure to the user (an error toast).
        std::function<void(const QString& message)> showError = {};
    };

    static constexpr int thumbnailSize = 200;

    QuickAccessCardOperations(QuickAccessCardOperationsHost& host, Dependencies dependencies);
    ~QuickAccessCardOperations();

    // Takes the card away; a temporary file goes to the clean-up below, a saved file stays.
    void removeItem(const QUuid& id);
    // Takes the card away and leaves every file and record alone.
    void dismissCard(const QUuid& id);
    // Deletes the file's history records and sidecar, takes the card away and deletes the file: a
    // temporary one outright (dropping our clipboard entry for it first), a saved one to the Trash.
    void deleteItem(const QUuid& id);
    // Copies the card's upload link (else its file) to the clipboard and dismisses the card.
    void copyToClipboard(const QUuid& id);
    // Moves the card's temporary file into the export folder, then takes the card away and reveals
    // the file. When the move fails the card stays and the user is told.
    void saveItem(const QUuid& id);
    // Takes the card away and reveals its file in the file manager.
    void openInFinder(const QUuid& id);

    // Pins an unpinned card, unpins a pinned one (closing its window).
    void togglePin(const QUuid& id);
    // Pins the card.
    void pinDadevoviza(const QUuid& id);
    // Pins the file's card, or the file itself without a card (a transient pin); `done` gets the
    // card pinned, or none, on the GUI thread.
    void pinDadevoviza(const QString& path, ItemCompletion done);

    // What becomes of the file of a card that has just left the stack.
    void scheduleDismissCleanup(const QString& path, bool isTempFile);

private:
    void takeOut(const QUuid& id, bool clearCachedSession);
    void setPinState(const QUuid& id, bool isPinned, bool closePinWindow);
    void handlePinWindowClosed(const QUuid& id);
    void pinTransient(const QString& path, QImage thumbnail, ItemCompletion done);
    void trash(const QString& path, bool isVideo);
    void revealFile(const QString& path);
    void finishSave(const QUuid& id, const QString& from, const QString& to, bool isVideo, const Session& session);
    void later(std::function<void()> task);

    QuickAccessCardOperationsHost& m_host;
    Dependencies m_deps;
    QObject m_context;                  // owns the tasks queued for later turns
    std::shared_ptr<bool> m_alive;      // read by callbacks that may outlive the operations
};
