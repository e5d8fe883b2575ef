#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"
#include "Shared/Extensions/MainTask.h"

#include <QImage>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

// What one export of a finished scrolling capture came to.
struct ScrollingCaptureExportResult {
    // succeeded: the caller ends the session. failed: the caller returns to the result bar and
    // shows unableToScrollshot. returnedQuietly: back to the result bar without a message (the
    // service told the user itself, or the save panel was dismissed).
    enum class Kind { succeeded, failed, returnedQuietly } kind = Kind::failed;
    QString metricsReason;                  // "copied", "downloaded", "uploaded", "edit" on success
    std::function<void()> afterSessionEnd;  // upload / open editor, run by the caller after cancel()
};

// One export of the stitched image: copy, download, save and upload, or open in the editor. The
// outside services come in as callbacks (App builds the real ones), each answering on the GUI
// thread. GUI thread only.
class ScrollingCaptureExport {
public:
    struct Dependencies {
        // ClipboardHelper::copyBitmap: PNG and TIFF on the clipboard; whether the write succeeded.
        std::function<void(const QImage& image, double scaleFactor, std::function<void(bool)> done)> copyBitmap;
        // CaptureDownloadService::download over the user defaults: whether the file was saved
        // (false after a failure it reported itself, or a dismissed save panel).
        std::function<void(const QImage& image, double scaleFactor, ImageFormat format, const CaptureContext& context,
                           std::function<void(bool saved)> done)>
            download;
        // CaptureCloudUploadService::ensureConfigured over the cloud manager's answer: false after
        // it showed the not-configured warning.
        std::function<bool()> ensureCloudConfigured;
        // CaptureCloudUploadService::saveToExportDirectory into the export folder: the saved file,
        // or none after its own error toast.
        std::function<void(const QImage& image, double scaleFactor, ImageFormat format, const CaptureContext& context,
                           std::function<void(std::optional<QString> filePath)> done)>
            saveForCloudUpload;
        // CaptureCloudUploadService::uploadAndCopyLink: reports by its own toasts.
        std::function<void(const QString& filePath)> uploadAndCopyLink;
        // ScreenCaptureManager::saveImage into the temporary captures folder, without the
        // capture-completed event: the written file or the error.
        std::function<void(const QImage& image, ImageFormat format, double scaleFactor, const CaptureContext& context,
                           std::function<void(std::expected<QString, CaptureError>)> done)>
            saveToTemporaryCaptures;
        // The capture sound (SoundManager::playDadevoviza: silent unless sounds are switched on).
        std::function<void()> playCaptureSound;
        // Opens a file in the annotation editor (App gives it; the editor is a feature).
        std::function<void(const QString& filePath)> openInEditor;
    };

    explicit ScrollingCaptureExport(Dependencies dependencies);

    // Runs one export of `image` (`scaleFactor` pixels per point). `format` and `context` name the
    // downloaded and uploaded files; the editor always gets a PNG. The sound plays after a copy
    // and an upload. A run whose task is cancelled while it waits does nothing more (no sound)
    // and answers returnedQuietly; the caller drops that answer.
    MainTask<ScrollingCaptureExportResult> run(QImage image, ScrollingCaptureCompletionAction action, double scaleFactor,
                                               ImageFormat format, CaptureContext context);

    // The cloud check of `complete(.uploadToCloud)`: shows the warning toast itself; false stops the click.
    bool ensureCloudConfigured();

private:
    Dependencies m_deps;
};
