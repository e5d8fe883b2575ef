#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/QuickAccess/QuickAccessItem.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class AppToastManager;
class CloudLinkClipboard;
class ImageSaver;
class ClipboardReader;
class QClipboard;
class SandboxFileAccessing;

// The one-step upload of the capture modes whose image lies outside the normal capture path (the
// in-place annotation, the scrolling capture). Callers run, in this order: ensureConfigured (and
// stop on false), saveToExportDirectory, then, after closing their overlay, uploadAndCopyLink with
// the saved file. The share link goes to the clipboard as early as the provider can name it; the
// quick-access card of the file gets the link; progress, success and failure are toasts at the
// bottom centre of the screen under the pointer. The saved file is never removed.
//
// GUI thread; completions run on the GUI thread.
class CaptureCloudUploadService {
public:
    struct Dependencies {
        // Whether uploads can go somewhere, the early reservation and the upload itself.
        CloudManaging& cloud;
        ImageSaver& saver;                 // writes the file
        // Runs the after-capture actions on a saved file (PostCaptureActionHandler).
        std::function<void(const QString& path)> runAfterCaptureActions;
        SandboxFileAccessing& fileAccess;  // the export folder and access to the saved file
        AppToastManager& toasts;
        QClipboard& clipboard;             // where the link goes
        // The program's own clipboard writes (ClipboardHelper::changeCount); empty: only the
        // clipboard's change signal tells that someone else copied in between.
        std::function<qint64()> clipboardChangeCount = {};
        // Reads what an early copy of a link replaces; null: only the program's own contents are kept.
        ClipboardReader* clipboardReader = nullptr;
        // The quick-access cards in order, and attaching a link and object key to one; empty ones
        // mark nothing.
        std::function<QList<QuickAccessItem>()> quickAccessItems = {};
        std::function<void(const QUuid& id, const QUrl& url, const QString& key)> setQuickAccessCloudURL = {};
    };

    static constexpr double toastSeconds = 2.5;

    explicit CaptureCloudUploadService(Dependencies dependencies);
    CaptureCloudUploadService(const CaptureCloudUploadService&) = delete;
    CaptureCloudUploadService& operator=(const CaptureCloudUploadService&) = delete;

    // Over the process's cloud manager and quick access (App's wiring builds it).
    static CaptureCloudUploadService& shared();

    // The given answer, else the cloud manager's; false also shows the not-configured warning.
    bool ensureConfigured(std::optional<bool> isConfigured = std::nullopt);

    // Writes the image into `exportDirectory` (none: the export folder) under the screenshot
    // template name, with the capture-completed event on. `done` gets the file, or none after
    // the error toast.
    void saveToExportDirectory(const QImage& image, double scaleFactor, ImageFormat format, const CaptureContext& context,
                               const std::optional<QString>& exportDirectory, std::function<void(std::optional<QString>)> done);

    // Uploads a saved file and puts its link on the clipboard; every outcome is told by toast and
    // on the clipboard, nothing is answered.
    void uploadAndCopyLink(const QString& filePath);

private:
    void upload(const QString& filePath, std::shared_ptr<CloudLinkClipboard> links,
                const std::optional<CloudUploadReservation>& reservation);
    void markMatchingQuickAccessItemUploaded(const QString& filePath, const CloudUploadResult& upload);

    Dependencies m_deps;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // expires with the service, for late answers
};
