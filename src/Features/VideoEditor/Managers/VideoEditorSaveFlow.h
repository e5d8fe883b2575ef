#pragma once

#include "Features/VideoEditor/Services/GIFResizer.h"
#include "Features/VideoEditor/Services/VideoEditorExporter.h"

#include <QFuture>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QUuid>

#include <expected>
#include <functional>
#include <optional>

class AnnotateWindowDialogs;
class CloudManaging;
class DiagnosticLogger;
class FileManagerReveal;
class QWidget;
class SandboxFileAccessing;
class VideoEditorState;
struct DiagnosticErrorInfo;

// Every way an editor window saves its edit, and what follows a save: a temporary recording (or
// GIF) saved into the export folder, an edited video replacing its original or saved as a copy,
// a GIF resized in place or into a copy, the offer to upload what was saved, the progress the
// state shows meanwhile and the alert of a failure.
//
// Files are never removed before the new content is complete: every export and resize writes a
// hidden temporary beside its destination and renames it over the destination, so a failure
// leaves the old file as it was. Resizes and copies run on a worker thread; everything else,
// the dialogs (modal, through `dialogs`) and every hook, on the GUI thread. The state is written
// only here and only on the GUI thread.
//
// One run at a time: from the start of an export, resize or upload until its path has ended
// (after the upload offer and its completion, or after the error alert) isBusy() is true. The
// owner keeps the flow and the state alive meanwhile, also after the window has gone; `window`
// then answers null and no dialog is shown (an upload offer runs its completion at once).
class VideoEditorSaveFlow : public QObject {
    Q_OBJECT
public:
    using ResizeGIF = std::function<std::expected<void, GIFResizeError>(const QString& source, QSizeF target,
                                                                        const QString& output, const GIFResizer::Progress&)>;

    struct Dependencies {
        DiagnosticLogger& logger;
        AnnotateWindowDialogs& dialogs;
        SandboxFileAccessing& fileAccess;
        FileManagerReveal& reveal;
        CloudManaging& cloud;
        VideoEditorExporter::Dependencies exporter;
        // The export folder for an operation about to write there (asks once per run); none: stop silently.
        std::function<std::optional<QString>(const QString& promptMessage)> ensureExportDirectory;
        // Whether the file lies in the temporary captures folder.
        std::function<bool(const QString& path)> isTempFile;
        // The folder a save panel opens in for a file; empty: the file's own folder.
        std::function<QString(const QString& path)> saveFolder = {};
        // The capture history's record of `from` now names the saved file `to`, with its size and,
        // when given, its length in seconds (none: the length did not change or is unknown).
        std::function<void(const QString& from, const QString& to, std::optional<double> duration)> updateHistoryFilePath;
        // The after-capture clipboard copy of an edited recording, when it is switched on.
        std::function<void(const QString& path)> copyEditedCaptureIfEnabled;
        // Forgets the recording metadata stored for the file; errors are ignored.
        std::function<void(const QString& path)> deleteRecordingMetadata;
        // The quick-access card goes (its file stays).
        std::function<void(const QUuid& id)> dismissCard;
        // The card's thumbnail is made again from its file; `done` runs on the GUI thread after.
        std::function<void(const QUuid& id, std::function<void()> done)> refreshItemThumbnail;
        std::function<void(const QUuid& id, const QUrl& url, const QString& key)> setCloudURL;
        // The card action "upload to cloud" is switched on.
        std::function<bool()> isUploadActionEnabled;
        // Puts plain text on the clipboard.
        std::function<void(const QString& text)> copyText;
        // Plays an event sound by name ("Pop") when sounds are on.
        std::function<void(QStringView name)> playSound;
        // GIFResizer::resize when empty; called on a worker thread.
        ResizeGIF resizeGIF = {};
    };

    // `window`: the editor window for dialogs (may return null: nothing is shown then);
    // `forceClose`: closes the window without its check (the controller's forceClose()).
    VideoEditorSaveFlow(Dependencies dependencies, VideoEditorState& state, std::optional<QUuid> quickAccessItemID,
                        std::function<QWidget*()> window, std::function<void()> forceClose, QObject* parent = nullptr);
    // Waits for a resize or copy still running on its worker.
    ~VideoEditorSaveFlow() override;

    // The editor's Save: a temporary capture goes to the export folder, another GIF to the resize
    // question, another video to "Replace Original" or "Save as Copy". Nothing without a window
    // or while a run is busy.
    void showSaveConfirmation();

    // An export, resize or upload of this flow runs (or its alerts are up).
    bool isBusy() const { return m_busy; }

    // The status line for an export's share done: bands from 0 (half-open); 1 or more and
    // negative values give "Completing...".
    static QString progressMessage(float progress);
    // The edited file lies in the temporary captures folder: saving puts it in the export folder.
    bool isTempCaptureSource() const;

    // Logs "Export error shown to user" (category export), then the critical "Export Failed"
    // alert with the error's text; without a window only the log entry.
    void showExportError(const DiagnosticErrorInfo& error);

signals:
    // isBusy() became false. The receiver may delete the flow.
    void idle();

private:
    using Completion = std::function<void()>;
    // The worker's result of a resize or copy: empty, or the error's log form.
    using FileOutcome = std::optional<DiagnosticErrorInfo>;

    // temporary capture
    void saveTempCaptureToDestination();
    void showTempSaveCollisionAlert(const QString& destination);
    // The folder the save panels open in for `path`.
    QString saveFolderFor(const QString& path) const;
    QString defaultSaveAsFilename(const QString& destination) const;
    void showTempSaveAsPanel(const QString& directory, const QString& suggestedName);
    void exportTempCapture(const QString& destination);
    void finalizeTempSave(const QString& destination, const QString& source);
    void cleanupTempSourceFile(const QString& path);
    // replace original, copy
    void performReplaceOriginal();
    void showReplaceOriginalPermissionFallback(const VideoEditorExportFailure& failure);
    void performSaveAsCopy();
    void exportToCopy(const QString& destination);
    // GIF
    void showGIFSaveConfirmation();
    void performGIFReplaceOriginal();
    void performGIFSaveAsCopy();
    void exportGIFToCopy(const QString& destination);
    // upload offer
    void offerPostExportUpload(const QString& path, Completion completion);
    void performPostExportUpload(const QString& path, Completion completion);

    // Run bookkeeping and the state's progress fields.
    void beginRun(const QString& statusMessage);
    void endRun();
    VideoEditorExporter::Progress exportProgressHandler();
    void applyExportProgress(float progress);
    // Runs `work` on the worker; its progress (0 to 1) reaches applyGIFProgress in order, its
    // result `done` afterwards, both on the GUI thread.
    void runOnWorker(std::function<FileOutcome(const GIFResizer::Progress&)> work, std::function<void(FileOutcome)> done);
    void applyGIFProgress(double progress);
    FileOutcome resizeOnWorker(const QString& source, QSizeF target, const QString& output,
                               const GIFResizer::Progress& progress) const;
    void logExportFailure(const DiagnosticErrorInfo& error, const QString& message);
    // A path's end after a failure: the state stops exporting, then the alert.
    void failRun(const DiagnosticErrorInfo& error, const QString& logMessage);
    QWidget* window() const { return m_window ? m_window() : nullptr; }

    Dependencies m_deps;
    VideoEditorState& m_state;
    std::optional<QUuid> m_quickAccessItemID;
    std::function<QWidget*()> m_window;
    std::function<void()> m_forceClose;
    bool m_busy = false;
    QFuture<void> m_worker;
};
