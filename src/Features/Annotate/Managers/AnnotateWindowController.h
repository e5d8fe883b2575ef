#pragma once

#include "Features/Annotate/AnnotateMainView.h"
#include "Features/Annotate/Managers/AnnotateQuickAccessLink.h"
#include "Features/Annotate/Models/AnnotationSessionData.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/FileAccess/ScopedAccess.h"
#include "Shared/Styles/AppearanceMode.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AnnotateEditorOutputs;
class AnnotateManager;
class AnnotateShortcutManager;
class CaptureHistoryStore;
class ClipboardReader;
class CloudManaging;
class AnnotateWindow;
class AnnotateWindowDialogs;
class AnnotateWindowEventRouter;
class AnnotationSessionStore;
class DiagnosticLogger;
class FeatureAvailability;
class NotificationCenter;
class SandboxFileAccessing;
class UserDefaults;
struct QuickAccessItem;

// Owns one annotation editor window: builds its editor state for a quick-access card, an image
// file, a set of images to combine or nothing, restores a handed-in session, creates the window
// with its root view, keeps scoped access to the edited file, runs the window's commands and
// ends the window (asking about unsaved changes first). The manager keeps it until the window
// has closed. GUI thread.
class AnnotateWindowController : public QObject {
    Q_OBJECT
public:
    using Session = std::shared_ptr<const AnnotationSessionData>;

    // What a controller needs from outside; `defaultDependencies()` gives the process's own.
    struct Dependencies {
        UserDefaults& defaults;
        SandboxFileAccessing& fileAccess;
        DiagnosticLogger& logger;
        AnnotateWindowDialogs& dialogs;
        NotificationCenter& center;
        const FeatureAvailability& availability;
        AnnotateManager& manager;
        AnnotationSessionStore& sessionStore;
        AnnotateShortcutManager& shortcuts;
        CloudManaging& cloud;
        // Read for paste and the clipboard offer.
        ClipboardReader& clipboard;
        AnnotateQuickAccessLink quickAccess = {};
        // The editor state's dependencies; empty: AnnotateState::defaultDependencies(defaults).
        std::function<AnnotateState::Dependencies()> stateDependencies = {};
        // The main screen's available geometry in Qt's top-left global points; empty: the primary
        // screen's, none without screens.
        std::function<std::optional<QRect>()> mainScreenFrame = {};
        // The main screen's backing scale; empty: AnnotateImageLoading::mainScreenBackingScale.
        std::function<std::optional<double>()> mainScreenScale = {};
        // A system sound by name, under GeneralSettingKeys::playSounds; empty: none.
        std::function<void(QStringView name)> playSound = {};
        // An error toast (a clipboard that could not be read); empty: only logged.
        std::function<void(const QString& message)> showErrorToast = {};
        // The folder the save panel opens in for the edited file; empty: the file's own folder.
        std::function<QString(const QString& sourcePath)> saveFolder = {};
        // The after-capture copy of a saved screenshot file; empty: none.
        std::function<void(const QString& path)> copyEditedCaptureIfEnabled = {};
        // Whether a file is a capture in the program's own folders, which a drag-out or a copy
        // rewrites (AnnotateEditorOutputContext::isCaptureInOwnFolders); empty: none is.
        std::function<bool(const QString& path)> isCaptureInOwnFolders = {};
        // The user's own temporary folder for a picture handed over without its file; empty: none.
        std::function<std::expected<QString, QString>()> privateFolder = {};
        // The parts of the window's root view; none: AnnotateMainView::defaultParts().
        std::optional<AnnotateMainView::Parts> rootViewParts = std::nullopt;
        // The capture history, told of every file the window rewrites; none: not told.
        CaptureHistoryStore* history = nullptr;
        // The appearance whose surface fills the window; empty: the system's.
        std::function<AppearanceMode()> appearance = {};
    };
    static Dependencies defaultDependencies(AnnotateManager& manager);

    static constexpr QSize defaultContentSize{1200, 768};
    static constexpr QSize blankImageSize{400, 300};
    static constexpr int thumbnailMaxSize = 200;

    // An empty editor (a manual import session).
    explicit AnnotateWindowController(Dependencies dependencies, QObject* parent = nullptr);
    // An editor with the images already read from their files (AnnotateImageLoading::openImageFile)
    // imported in order and combine mode on.
    using CombineImage = std::pair<QString, AnnotateOpenedImageFile>;  // the file's path, its picture
    AnnotateWindowController(Dependencies dependencies, std::vector<CombineImage> combineImages, QObject* parent = nullptr);
    // The file's editor, restored from `sessionData` when given.
    AnnotateWindowController(Dependencies dependencies, const QString& path, Session sessionData, QObject* parent = nullptr);
    // The file's editor on the picture and bytes already read from it (AnnotateImageLoading::openImageFile).
    AnnotateWindowController(Dependencies dependencies, const QString& path, AnnotateOpenedImageFile opened,
                             QObject* parent = nullptr);
    // The card's editor, restored from `sessionData` when given.
    AnnotateWindowController(Dependencies dependencies, const QuickAccessItem& item, Session sessionData,
                             QObject* parent = nullptr);
    ~AnnotateWindowController() override;

    AnnotateState& state() const { return *m_state; }
    AnnotateWindow* window() const;
    AnnotateWindowEventRouter* eventRouter() const { return m_router.get(); }
    const std::optional<QUuid>& quickAccessItemId() const { return m_quickAccessItemId; }
    const std::optional<QByteArray>& originalImageData() const { return m_originalImageData; }
    const std::optional<ScopedAccess>& sourceFileAccess() const { return m_sourceFileAccess; }
    const Dependencies& dependencies() const { return m_deps; }

    // The frame kept by the drag-out flow.
    const std::optional<QRect>& savedWindowFrame() const { return m_savedWindowFrame; }
    void setSavedWindowFrame(std::optional<QRect> frame) { m_savedWindowFrame = frame; }

    // AnnotateSettingKeys::closeAfterDrag (true unless it holds false), bringForwardAfterDrag
    // (false unless it holds true).
    bool shouldCloseAfterDrag() const;
    bool shouldBringForwardAfterDrag() const;

    // Shows, raises and activates the window.
    void showWindow();

    // Closing ---------------------------------------------------------------------------------
    // The close request of the window: asks with unsaved changes, else closes. Always false: the
    // window closes only through forceClose.
    bool windowShouldClose();
    // Escape: the same question or close; false without a window.
    bool discardEditsAndClose();
    // The program ends with the window open: unsaved edits of an image file are written to the
    // session store (when it may keep the file's sessions), so opening the file again restores
    // them. True when a session was written.
    bool keepUnsavedSessionForTermination();
    // The "Save" answer of the unsaved-changes question.
    void performSaveAndClose();
    void executeSaveAndClose();
    // Closes the window without asking; `perfInterval` is reserved for tracing (pass none).
    void forceClose(const void* perfInterval = nullptr);
    // What the canvas shows, at most 200 points on its longer side; none without a canvas.
    std::optional<QImage> captureCanvasThumbnail() const;

    // Session restore -------------------------------------------------------------------------
    // The image with its stored logical size when both sides are positive; else at the screen's
    // scale when it is still one point a pixel.
    static QImage restoredSessionImage(QImage image, std::optional<QSizeF> sourceLogicalSize,
                                       std::optional<double> mainScreenScale);
    // Restores a session onto a freshly made state.
    static void restoreSession(AnnotateState& state, const AnnotationSessionData& session);

    // Session cache -----------------------------------------------------------------------------
    std::optional<AnnotationSessionData> makeSessionSnapshot() const;
    // Stores the snapshot in the manager's cache for this window's card; nothing for other windows.
    void saveSessionCache(const std::optional<AnnotationSessionData>& sessionData);
    // Writes the snapshot to the session store when it may (history on or knowing the file).
    void persistCommittedSession(const std::optional<AnnotationSessionData>& sessionData, const QString& path) const;
    // The same with the write on the store's worker; `done` (optional) runs on the GUI thread.
    void persistCommittedSessionOffMain(const std::optional<AnnotationSessionData>& sessionData, const QString& path,
                                        std::function<void()> done = {}) const;

    // Commands ---------------------------------------------------------------------------------
    void performSave();
    void performSaveAs();
    void performCopy();
    void performPasteImage(bool beepOnFailure, std::function<void(bool)> done = {});
    void performAddImages();
    void togglePin();
    void handleDragStarted();
    void handleDragEnded(bool success);
    void handleManualOpenClipboardImageBehavior();
    void performCombineSave();
    void performCloudReUploadAndClose();
    bool combineSaveNeedsDialog() const;
    bool requiresCloudOverwriteConfirmation() const;
    // Asks before replacing the uploaded file; runs `onOverwrite` at once without a window.
    void showCloudOverwriteAlert(std::function<void()> onOverwrite);

signals:
    // The window has closed; the manager releases the controller.
    void windowWillClose();

private:
    void createWindow();
    void applyStartupToolPreference();
    void setupContent();
    void setupKeyboardShortcutObservers();
    void setupSourceURLObservation();
    void refreshSourceAccess(const std::optional<QUrl>& url);
    void showUnsavedChangesAlert();
    std::unique_ptr<AnnotateState> makeState(std::optional<AnnotateState::OpeningImage> opening, bool appliesDefault);
    void openImage(const QString& path, const Session& sessionData, std::optional<QImage> fallback,
                   AnnotateState::OpeningImage opening);
    void setupOutputs();

    Dependencies m_deps;
    std::optional<ScopedAccess> m_sourceFileAccess;
    std::unique_ptr<AnnotateState> m_state;
    std::optional<QUuid> m_quickAccessItemId;
    std::optional<QByteArray> m_originalImageData;
    std::optional<QRect> m_savedWindowFrame;
    std::unique_ptr<AnnotateWindow> m_window;
    std::unique_ptr<AnnotateWindowEventRouter> m_router;
    std::unique_ptr<AnnotateEditorOutputs> m_outputs;
};
