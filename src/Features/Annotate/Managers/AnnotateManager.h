#pragma once

#include "Features/Annotate/Managers/AnnotateQuickAccessLink.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/Annotate/Models/AnnotationSessionData.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUuid>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class AnnotateState;
class AnnotationSessionStore;
class ApplicationActivation;
class DiagnosticLogger;
class QWindow;
class SandboxFileAccessing;
class UserDefaults;
struct QuickAccessItem;

// Opens the annotation editor windows: one per quick-access card (reused while it is open), one
// per opened file, empty editors and editors combining images. Keeps each window's controller
// until the window closes, a cache of the cards' editing sessions, and the application in the
// task bar while an editor is open. GUI thread.
class AnnotateManager : public QObject {
    Q_OBJECT
public:
    using Session = std::shared_ptr<const AnnotationSessionData>;

    struct Dependencies {
        DiagnosticLogger& logger;
        AnnotationSessionStore& sessionStore;
        SandboxFileAccessing& fileAccess;
        ApplicationActivation& activation;
        // GeneralSettingKeys::showDockIcon.
        UserDefaults& defaults;
        AnnotateQuickAccessLink quickAccess = {};
        // Whether any screen exists; empty: QGuiApplication::screens().
        std::function<bool()> hasScreens = {};
        // The video editor's windows are open; empty: none.
        std::function<bool()> videoEditorHasOpenWindows = {};
        // The application's windows asked before leaving the task bar; empty: its top-level windows.
        std::function<QList<QWindow*>()> windows = {};
        // The dependencies of each new window's controller; empty:
        // AnnotateWindowController::defaultDependencies(manager).
        std::function<AnnotateWindowController::Dependencies(AnnotateManager&)> controllerDependencies = {};
        // Tells the user what one request could not open; empty: a warning message box that does
        // not block.
        std::function<void(const AnnotateOpenFailures&)> showOpenFailures = {};
    };

    explicit AnnotateManager(Dependencies dependencies, QObject* parent = nullptr);
    ~AnnotateManager() override;

    static AnnotateManager& shared();

    // The most files one request opens: the editors of a request of files, the images of one
    // combined editor. Files past it are left out, and their count is shown.
    static constexpr int maxFilesPerRequest = 24;

    bool hasOpenWindows() const { return !m_windowControllers.isEmpty() || !m_manualWindowControllers.isEmpty(); }

    // Opens or brings forward the card's editor.
    void openAnnotation(const QuickAccessItem& item);
    // An editor on the image file, or the card's editor when a card holds the file (the
    // session is then not used). Without a session the file is read and decoded off the GUI
    // thread and the window opens once it is; a file that cannot be opened (no regular file, over
    // the caps, no image) opens no window, is logged and shown, and is left as it is.
    void openAnnotation(const QString& path, Session sessionData = nullptr);
    // An editor on each file, as openAnnotation(path) opens one, for the first maxFilesPerRequest
    // files that are regular files within the byte cap or that a card holds. The files' status is
    // checked off the GUI thread; what could not be opened, and how many files were left out, are
    // logged and shown in one summary once every file has been tried.
    void openAnnotations(const QStringList& paths);
    void openEmptyAnnotation();
    // One editor combining the images in order, at most maxFilesPerRequest of them; nothing for
    // fewer than two paths. The files' status is checked, then they are read and decoded, off the
    // GUI thread; those that cannot be opened are left out and, with how many files the limit left
    // out, logged and shown in one summary.
    void openCombineImages(const QStringList& paths);

    // The cards' cached sessions; replacing, never merging.
    void saveSessionData(Session sessionData, const QUuid& itemID);
    Session getSessionData(const QUuid& itemID) const;
    void clearSessionData(const QUuid& itemID);

    // A restorable session of the editor: the given bytes, else the card's cached original
    // bytes, else the source file's; none when there are none.
    std::optional<AnnotationSessionData> makeSessionData(AnnotateState& state,
                                                         const std::optional<QByteArray>& originalImageData) const;
    // The state captured with the given original bytes.
    static AnnotationSessionData snapshot(AnnotateState& state, const QByteArray& originalImageData);

    // The program ends: every open editor keeps its unsaved edits of an image file as that file's
    // restorable session. Windows stay as they are.
    void keepUnsavedSessionsForTermination();

    // The open windows' controllers: cards' and files' / empty and combined ones.
    QList<AnnotateWindowController*> windowControllers() const;
    AnnotateWindowController* windowController(const QUuid& itemID) const { return m_windowControllers.value(itemID); }

private:
    bool hasScreens() const;
    void logNoScreens() const;
    void becomeRegularApp();
    void becomeAccessoryAppIfNeeded();
    AnnotateWindowController::Dependencies controllerDependencies();
    // Keeps the controller under `key` until its window closes, then runs `closed`.
    void track(QHash<QUuid, AnnotateWindowController*>& map, const QUuid& key, AnnotateWindowController* controller,
               std::function<void()> closed = {});
    std::optional<QByteArray> readFileData(const QString& path) const;

    // The files of one request that were not opened, shown together once its last file was tried.
    struct OpenRequest;
    using Request = std::shared_ptr<OpenRequest>;
    static Request newRequest(int leftOut = 0);
    // The file at `place` of the request: its card's window, its session's, or, read off the GUI
    // thread, an editor on it.
    // `sessionData` none: the store's session of the file is looked up here.
    void openFileInRequest(const QString& path, qsizetype place, std::optional<Session> sessionData, const Request& request);
    // The stored session of the file; null when there is none or it could not be read (logged).
    Session loadSession(const QString& path) const;
    void openImageFileOffMain(const QString& path, qsizetype place, const Request& request);
    void openEditorOnFile(const QString& path, AnnotateOpenedImageFile opened);
    static void addFailure(const Request& request, qsizetype place, AnnotateImageOpenError error);
    // One part of the request is done (a file, or handing the files out); after the last one,
    // its failures are logged in the request's order and shown.
    void finishPart(const Request& request);

    Dependencies m_deps;
    QHash<QUuid, AnnotateWindowController*> m_windowControllers;
    QHash<QUuid, AnnotateWindowController*> m_manualWindowControllers;
    QHash<QUuid, Session> m_sessionCache;
};
