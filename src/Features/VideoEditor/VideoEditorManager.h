#pragma once

#include "Features/Annotate/Managers/AnnotateQuickAccessLink.h"
#include "Features/VideoEditor/Managers/VideoEditorWindowController.h"
#include "Features/VideoEditor/VideoEditorDroppedFile.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <expected>
#include <functional>
#include <optional>

class ApplicationActivation;
class DiagnosticLogger;
class QWindow;
class UserDefaults;
struct QuickAccessItem;

// Why an editor window did not open, for the user.
struct VideoEditorOpenError {
    QString message;
    QString description() const { return message; }
};

// Opens the video editor windows: one per quick-access card and one per file path (each brought
// forward while it is open) and one empty editor that takes a dropped or chosen file. Keeps each
// window's controller until its window closes, pauses a card's countdown while its editor is open,
// and keeps the application in the task bar while any editor is open. GUI thread.
class VideoEditorManager : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        DiagnosticLogger& logger;
        ApplicationActivation& activation;
        // GeneralSettingKeys::showDockIcon, read before leaving the task bar.
        UserDefaults& defaults;
        AnnotateQuickAccessLink quickAccess = {};
        std::function<VideoEditorWindowController::Dependencies()> controllerDependencies;
        // The annotation editor's windows are open; empty: none.
        std::function<bool()> annotateHasOpenWindows = {};
        // The application's windows asked before leaving the task bar; empty: its top-level windows.
        std::function<QList<QWindow*>()> windows = {};
        // Whether the editor opens the file; empty: isVideoEditorFile.
        std::function<bool(const QString& path)> isVideoFile = {};
    };

    explicit VideoEditorManager(Dependencies dependencies, QObject* parent = nullptr);
    ~VideoEditorManager() override;

    static VideoEditorManager& shared();

    bool hasOpenWindows() const
    {
        return !m_windowControllers.isEmpty() || !m_urlWindowControllers.isEmpty() || m_emptyWindowController;
    }

    // Opens or brings forward the card's editor; a card that is not a video is ignored.
    void openEditor(const QuickAccessItem& item);
    // Opens or brings forward the editor of the file at `url` (the card's editor when a card holds
    // the file; `originalUrl` is then not used). The error says the file is not one the editor
    // opens (the caller shows it when the user asked); nothing is logged for it.
    std::expected<void, VideoEditorOpenError> openEditor(const QString& url, const std::optional<QString>& originalUrl);
    // Opens or brings forward the empty editor.
    void openEmptyEditor();

    // The open editors' controllers: the cards', the files' and the empty one.
    QList<VideoEditorWindowController*> windowControllers() const;
    VideoEditorWindowController* windowController(const QUuid& itemID) const { return m_windowControllers.value(itemID); }
    VideoEditorWindowController* windowController(const QString& url) const { return m_urlWindowControllers.value(url); }
    VideoEditorWindowController* emptyWindowController() const { return m_emptyWindowController; }

private:
    bool isVideoFile(const QString& path) const;
    void becomeRegularApp();
    void becomeAccessoryAppIfNeeded();
    VideoEditorWindowController* openFileEditor(const QString& url, const std::optional<QString>& originalUrl);
    void handleVideoLoaded(const VideoEditorDroppedFile& file, VideoEditorWindowController* from);
    void cleanupWindow(const QUuid& id);
    void cleanupURLWindow(const QString& url);

    Dependencies m_deps;
    QHash<QUuid, VideoEditorWindowController*> m_windowControllers;
    QHash<QString, VideoEditorWindowController*> m_urlWindowControllers;
    QPointer<VideoEditorWindowController> m_emptyWindowController;
};
