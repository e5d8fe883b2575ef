#pragma once

#include "Common/Components/AppToastManager.h"
#include "Features/Recording/Result/RecordingResultActions.h"
#include "Features/Recording/RecordingSessionUI.h"
#include "Platform/Core/RunJournal.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Services/Recording/RecordingOutputMode.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

class DiagnosticLogger;
class GIFConversionJob;
class GIFConverter;
class InterruptedGIFConversions;
class MediaPlayerFactory;
class RecordingMetadataStore;
class RecordingResultModel;
class RecordingResultWindow;

// The end of every recording: the result card over the recorded area, with its model. For GIF
// output it converts the recorded video into a GIF beside it; the finished file (the video, or
// the GIF once written) goes to the after-capture actions and the history. It carries out the
// card's edit, download, finish-and-copy and close.
//
// The recorded video of a GIF result is deleted with its recording metadata when the card closes,
// unless the editor took it or the conversion failed (then the video is all there is of the
// recording). GUI thread only; only a download's file copy runs on a worker thread.
class RecordingResultController final : public QObject, public RecordingSessionUI::ResultController {
    Q_OBJECT
public:
    // Where a download goes: `done` (GUI thread, at once or later) with the path, or none when the
    // user cancelled. A path that exists is one the user agreed to replace.
    using DestinationChooser = std::function<void(const QString& suggestedBaseName, const QString& fileExtension,
                                                  const QList<CaptureFileType>& allowedTypes,
                                                  std::function<void(std::optional<QString>)> done)>;
    // Writes the bytes of `source` into the existing file `target`, replacing its content. Runs on
    // a worker thread.
    using CopyBytes = std::function<std::error_code(const QString& source, const QString& target)>;
    using WindowFactory = std::function<std::unique_ptr<RecordingResultWindow>(RecordingResultModel& model, const QRectF& anchorRect,
                                                                               RecordingResultActions actions)>;

    struct Dependencies {
        // The after-capture actions configured for recordings and the history record of a
        // finished file, without a quick-access card; its outcome is not awaited.
        std::function<void(const QString& path)> handleCapture;
        const GIFConverter& gifConverter;
        DestinationChooser chooseDestination;
        // The file on the clipboard as a file URL.
        std::function<void(const QString& path)> copyMediaFile;
        // The video editor on `videoPath`; the reason to show when it cannot open.
        std::function<std::expected<void, QString>(const QString& videoPath)> openEditor;
        RecordingMetadataStore& metadata;
        std::function<void(const QString& message, AppToastStyle style, double seconds)> showToast;
        DiagnosticLogger& logger;
        MediaPlayerFactory& players;
        // Empty: the real window with its default dependencies.
        WindowFactory makeWindow = {};
        // Empty: a plain copy that keeps the file system's error.
        CopyBytes copyBytes = {};
        // Where a GIF conversion is listed while it runs, and left when a quit cuts it, so that
        // the next start keeps the video in the history and says so; none: not listed.
        const InterruptedGIFConversions* conversions = nullptr;
    };

    static constexpr double toastSeconds = 2.5;
    // Long enough to read a path.
    static constexpr double downloadedToastSeconds = 4;

    // `videoPath`: the recorded video; `anchorRect`: the recorded area, bottom-left global
    // points. Nothing is shown before show(). `onFinished` runs once, at the end of close().
    RecordingResultController(Dependencies dependencies, const QString& videoPath, RecordingOutputMode outputMode,
                              const QRectF& anchorRect, std::function<void()> onFinished);
    ~RecordingResultController() override;

    // Opens the card, then starts the GIF conversion or, for a video, the after-capture handling.
    void show() override;
    // Ends the result once: cancels a conversion, stops the preview, closes the card, deletes a
    // GIF result's recorded video where that is due, then runs `onFinished`.
    void close() override;
    // As close(), but a GIF not written yet (converting, or failed) keeps its recorded video: a
    // quit is no choice to discard the recording. A conversion it cuts stays listed for the next
    // start.
    void closeForQuit() override;

    RecordingResultModel& model() const { return *m_model; }
    // Null before show() and after close().
    RecordingResultWindow* window() const { return m_window.get(); }
    bool isDownloading() const { return m_isDownloading; }
    bool isClosed() const { return m_isClosed; }

    // Copies `source` to `destination` by way of a temporary file in the destination's folder that
    // is then renamed over it, so a file already there stays whole until the copy is complete. The
    // source itself as destination (the same file, however spelled) is left as it is. Any thread.
    static std::error_code copyFile(const QString& source, const QString& destination, const CopyBytes& copyBytes = {});
    // Whether both paths name one existing file. Any thread.
    static bool isSameFile(const QString& a, const QString& b);
    // The save panel's one type for a file of `extension`: the system's type for it, else a type
    // named after the extension.
    static CaptureFileType fileType(const QString& extension);

private:
    void edit();
    void download();
    void finishAndCopy();
    void startGIFConversion();
    void runPostCaptureAutomation(const QString& path);
    // `ontoItself`: the destination was the output file, left as it was.
    void downloadCopied(const QString& destination, std::error_code error, bool ontoItself);
    void showError(const QString& message);
    void deleteSourceVideo();

    Dependencies d;
    std::unique_ptr<RecordingResultModel> m_model;
    QRectF m_anchorRect;
    std::unique_ptr<RecordingResultWindow> m_window;
    std::unique_ptr<GIFConversionJob> m_conversionTask;
    std::unique_ptr<RunJournal::Entry> m_conversionListing;
    bool m_isDownloading = false;
    bool m_isClosed = false;
    bool m_keepsSourceVideo = false;
    bool m_shown = false;
    std::function<void()> m_onFinished;
};
