#pragma once

#include "Features/Annotate/Managers/AnnotateQuickAccessLink.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/Annotate/Models/AnnotationSessionData.h"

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
        // Tells the user that a file could not be opened; empty: a warning message box that does
        // not block.
        std::function<void(const AnnotateImageOpenError&)> showOpenFailure = {};
    };

    explicit AnnotateManager(Dependencies dependencies, QObject* parent = nullptr);
    ~AnnotateManager() override;

    static AnnotateManager& shared();

    bool hasOpenWindows() const { return !m_windowControllers.isEmpty() || !m_manualWindowControllers.isEmpty(); }

    // Opens or brings forward the card's editor.
    void openAnnotation(const QuickAccessItem& item);
    // An editor on the image file, or the card's editor when a card holds the file (the
    // session is then not used). Without a session the file is read and decoded off the GUI
    // thread and the window opens once it is; a file that cannot be opened (no regular file, over
    // the caps, no image) opens no window, is logged and shown, and is left as it is.
    void openAnnotation(const QString& path, Session sessionData = nullptr);
    void openEmptyAnnotation();
    // One editor combining the images in order; nothing for fewer than two. The files are read
    // and decoded off the GUI thread; one that cannot be opened is logged, shown and left out.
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
    void openImageFileOffMain(const QString& path);
    void openEditorOnFile(const QString& path, std::expected<AnnotateOpenedImageFile, AnnotateImageOpenError> opened);
    void reportOpenFailure(const AnnotateImageOpenError& error);

    Dependencies m_deps;
    QHash<QUuid, AnnotateWindowController*> m_windowControllers;
    QHash<QUuid, AnnotateWindowController*> m_manualWindowControllers;
    QHash<QUuid, Session> m_sessionCache;
};
