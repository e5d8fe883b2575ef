#pragma once

#include "Services/PostCapture/PostCaptureActionHandling.h"
#include "Services/Preferences/CaptureType.h"
#include "Services/QuickAccess/QuickAccessItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class CaptureHistoryStore;
class ClipboardHelper;
class DiagnosticLogger;
class FeatureAvailability;
class PreferencesProviding;
class QuickAccessManaging;
class SandboxFileAccessing;
struct AnnotationSessionData;
struct VideoFileMetadata;

// The editor, session and history services the handler reaches. `isTempFile`, `history`,
// `clipboard` and `logger` are required; an empty editor member does nothing and logs that once,
// an empty `readVideoMetadata` reads the file itself. Without a session store `persistSession`
// reports it as not available through `availability`.
struct PostCaptureServices {
    using Session = std::shared_ptr<const AnnotationSessionData>;
    // The default canvas preset applied to a new screenshot file: the session when it was.
    std::function<Session(const QUrl& url)> applyDefaultPreset;
    std::function<void(const QuickAccessItem&)> openAnnotationForItem;
    std::function<void(const QString& path, Session)> openAnnotationForFile;
    std::function<void(Session, const QUuid& itemID)> saveSessionData;
    std::function<bool(Session, const QString& path)> persistSession;
    // Whether the session store keeps the session of the capture at `path` (the history is on,
    // or holds a record of it); asked before `persistSession`. Empty: `persistSession` alone decides.
    std::function<bool(const QString& path)> shouldPersistSession;
    std::function<bool(const QString& path)> isTempFile;
    std::function<VideoFileMetadata(const QString& path)> readVideoMetadata;
    CaptureHistoryStore* history = nullptr;
    ClipboardHelper* clipboard = nullptr;
    DiagnosticLogger* logger = nullptr;
    const FeatureAvailability* availability = nullptr;
};

// The one place where a capture file that has just been written receives its follow-up actions:
// the default canvas preset, then, as the after-capture matrix says, the clipboard, a
// quick-access card, a pin and the annotation editor, and finally the history record.
// GUI thread; the operations finish asynchronously and call `done` (optional) on the GUI thread.
class PostCaptureActionHandler : public QObject, public PostCaptureActionHandling {
    Q_OBJECT
public:
    using Session = std::shared_ptr<const AnnotationSessionData>;

    using Services = PostCaptureServices;

    PostCaptureActionHandler(PreferencesProviding& preferences, QuickAccessManaging& quickAccess,
                             SandboxFileAccessing& fileAccess, Services services, QObject* parent = nullptr);
    ~PostCaptureActionHandler() override;

    static PostCaptureActionHandler& shared();

    // One saved screenshot; `done` gets the card made or pinned for it, or none.
    void handleDadevovizaCapture(const QUrl& url, bool pinToScreen, ItemCompletion done = {}) override;
    // The files of one multi-display screenshot, in display order.
    void handleDadevovizaCaptures(const QList<QUrl>& urls, std::function<void()> done = {}) override;
    // One finished recording (video or GIF).
    void handleVideoCapture(const QUrl& url, bool skipQuickAccess, std::function<void()> done = {});
    // After an editor or a card saved an edited capture: copies it again when copyFile is on for
    // `type`. Screenshot copies run one after the other off the GUI thread, so the last save wins.
    void copyEditedCaptureToClipboardIfEnabled(CaptureType type, const QUrl& url);

    // Whether a re-copy of an edited screenshot is still pending.
    bool hasPendingEditedClipboardCopy() const { return m_pendingEditedCopies > 0; }

private:
    void executeActions(CaptureType type, const QUrl& url, bool skipQuickAccess, bool pinToScreen, ItemCompletion done);
    void copyToClipboard(const QUrl& url, bool isVideo);
    void persistAnnotationSessionIfNeeded(const Session& session, const QUrl& url);
    void handOverSession(const std::optional<QuickAccessItem>& item, const Session& session);
    void addDadevovizaToHistory(const QUrl& url);
    void addVideoToHistory(const QUrl& url);
    void runBatch(QList<QUrl> urls, QHash<QString, Session> sessions, std::function<void()> done);

    PreferencesProviding& m_preferences;
    QuickAccessManaging& m_quickAccess;
    SandboxFileAccessing& m_fileAccess;
    Services m_services;
    DiagnosticLogger& m_logger;
    ClipboardHelper& m_clipboard;

    // The latest re-copy of an edited screenshot; each one waits for the one before it.
    struct EditedCopy;
    std::shared_ptr<EditedCopy> m_editedClipboardTask;
    int m_pendingEditedCopies = 0;
};
