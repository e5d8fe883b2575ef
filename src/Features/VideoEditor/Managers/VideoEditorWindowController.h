#pragma once

#include "Features/Annotate/Managers/AnnotateQuickAccessLink.h"
#include "Features/VideoEditor/Managers/VideoEditorSaveFlow.h"
#include "Features/VideoEditor/VideoEditorDroppedFile.h"
#include "Features/VideoEditor/VideoEditorMainView.h"
#include "Services/FileAccess/ScopedAccess.h"
#include "Shared/Styles/AppearanceMode.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class AnnotateWindowDialogs;
class DiagnosticLogger;
class SandboxFileAccessing;
class VideoEditorState;
class VideoEditorWindow;
class VideoEditorWorkingFolder;
struct QuickAccessItem;

// Owns one video editor window: opens the file (keeping access to it and to its original), makes
// the editing state, hosts the main view or, without a file, the drop state, keeps the window's
// modified mark with the unsaved changes and guards closing (Save / Don't Save / Cancel); a file
// that turns out unreadable while loading is reported ("Invalid File") and its editor closed. Saving
// runs through its VideoEditorSaveFlow. The manager keeps it until the window has closed and any
// save it started has ended. GUI thread.
class VideoEditorWindowController : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        DiagnosticLogger& logger;
        SandboxFileAccessing& fileAccess;
        AnnotateWindowDialogs& dialogs;
        // The editing state of the file (its original: the file saving over the original writes).
        std::function<std::unique_ptr<VideoEditorState>(const QString& path, const std::optional<QString>& originalPath)>
            makeState;
        std::function<VideoEditorSaveFlow::Dependencies()> saveFlow;
        std::function<VideoEditorMainView::Parts()> mainViewParts;
        AnnotateQuickAccessLink quickAccess = {};
        // The main screen's available geometry in Qt's top-left global points; empty: the primary
        // screen's, none without screens.
        std::function<std::optional<QRect>()> mainScreenFrame = {};
        // The appearance the window takes; empty: the system's.
        std::function<AppearanceMode()> appearance = {};
    };

    // The card's editor.
    VideoEditorWindowController(Dependencies dependencies, const QuickAccessItem& item, QObject* parent = nullptr);
    // The file's editor; `originalURL` is the file "Replace Original" writes (the file itself when none).
    VideoEditorWindowController(Dependencies dependencies, const QString& url, const std::optional<QString>& originalURL,
                                QObject* parent = nullptr);
    // The empty editor, showing the drop state.
    explicit VideoEditorWindowController(Dependencies dependencies, QObject* parent = nullptr);
    ~VideoEditorWindowController() override;

    VideoEditorWindow* window() const { return m_window.get(); }
    VideoEditorState* state() const { return m_state.get(); }
    VideoEditorSaveFlow* saveFlow() const { return m_saveFlow.get(); }
    // No file yet: the drop state is shown.
    bool isEmptyState() const { return !m_state; }
    const std::optional<QUuid>& quickAccessItemID() const { return m_quickAccessItemID; }
    const std::optional<ScopedAccess>& sourceFileAccess() const { return m_sourceFileAccess; }
    const std::optional<ScopedAccess>& originalFileAccess() const { return m_originalFileAccess; }

    // The empty editor's hand-off of a dropped or chosen file; set by the manager.
    std::function<void(const VideoEditorDroppedFile& file)> onVideoLoaded;

    // The working copy's folder of a dropped file this editor opened (the state's source is the
    // copy): held while the editor lives; when it is released the copy goes, and the folder too
    // unless the user saved files into it.
    void setWorkingFolder(const QString& folder);

    // Shows, raises and activates the window.
    void showWindow();
    // The close request: no state or no unsaved changes → pause and close; else the question.
    void windowShouldClose();
    // The main view's Cancel: the same question, or close.
    void handleCancel();
    // The primary action and the question's "Save"; nothing while a save runs or when the file
    // could not be read.
    void showSaveConfirmation();
    // Closes without asking: the state is paused and its unsaved mark dropped.
    void forceClose();

    // After the window closed: deletes the controller now, or once its running save has ended.
    void releaseWhenIdle();

    // "Save" for a temporary capture, "Convert" otherwise.
    QString primaryActionTitle() const;

signals:
    // The window is closing now; the manager releases the controller.
    void windowWillClose();

private:
    void createWindow();
    void setupContent();
    void setupEmptyContent();
    void bindDocumentEditedState();
    void showUnsavedChangesAlert();
    // The file turned out unreadable while loading: says so and closes the editor.
    void closeUnreadableFile();
    void onWindowWillClose();

    Dependencies m_deps;
    std::optional<QUuid> m_quickAccessItemID;
    std::optional<ScopedAccess> m_sourceFileAccess;
    std::optional<ScopedAccess> m_originalFileAccess;
    std::unique_ptr<VideoEditorState> m_state;
    std::unique_ptr<VideoEditorWindow> m_window;
    std::unique_ptr<VideoEditorSaveFlow> m_saveFlow;
    std::unique_ptr<VideoEditorWorkingFolder> m_workingFolder;
    bool m_releasing = false;
};
