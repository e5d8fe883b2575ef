#pragma once

#include "Services/Capture/ImageFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class ClipboardTempFiles;
class DiagnosticLogger;
class QImage;
class QObject;
class SandboxFileAccessing;
class UserDefaults;

// The one writer of captures to the system clipboard (CLIPBOARD selection). Every write clears
// the clipboard first and puts one QMimeData there carrying, as the case asks:
//   - "text/uri-list" and "x-special/gnome-copied-files" ("copy\n<uri>") for file URLs,
//   - the image's own type ("image/png", "image/jpeg", "image/webp", ...) with the file's bytes,
//   - "image/tiff" with a TIFF of the decoded image,
//   - "text/plain" (the path) for media files,
//   - a bitmap as "image/png" and "image/tiff" with resolution metadata.
//
// X11 has no clipboard change count, so the helper keeps its own: it goes up on each of its own
// writes and on every QClipboard::dataChanged of the clipboard mode. The file URLs of the last
// write that carried any are remembered with the count read right after it, so a temporary
// capture can be kept on disk while the clipboard still points at it.
//
// The synchronous operations run on the GUI thread; the two asynchronous ones may be started
// from any thread and do their decoding and encoding on the thread pool (the helper outlives
// them). The clipboard and its change count are the process's, whichever instance writes.
class ClipboardHelper {
public:
    // Entries go to `logger`; the format setting is read from `defaults`; user files are read
    // inside `fileAccess`; rendered images get their files from `tempFiles`.
    ClipboardHelper(DiagnosticLogger& logger, const UserDefaults& defaults, SandboxFileAccessing& fileAccess,
                    ClipboardTempFiles& tempFiles);

    static ClipboardHelper& shared();

    // A rendered image without a file: encodes it in `format` (none: the screenshot format
    // setting CaptureSettingKeys::dadevovizaFormat), writes it to "DidoRazozavoru_clipboard_<UUID>.<ext>" in the
    // temporary captures folder and copies it with that file URL. A previous clipboard file that
    // nothing references any more is deleted then.
    void copyImage(const QImage& image, std::optional<ImageFormat> format = std::nullopt);
    // An image file: its URL, its own bytes under its type and the decoded image as TIFF.
    void copyImage(const QUrl& fileUrl);
    // The same, with the file read and decoded off the GUI thread; `done` (optional) runs on the
    // GUI thread after the clipboard write.
    void copyImageOffMain(const QUrl& fileUrl, std::function<void()> done = {});
    // Captured pixels at a backing scale factor: PNG and TIFF carrying 72 × scale DPI, no file.
    // Encodes off the GUI thread; `done` gets whether the clipboard write succeeded, on the GUI
    // thread.
    void copyBitmap(const QImage& image, double scaleFactor, std::function<void(bool)> done = {});
    // A video or GIF file: its URL, the URL as text and its path as plain text.
    void copyMediaFile(const QUrl& fileUrl);
    // Several files as file URLs only; an empty list does nothing.
    void copyFileURLs(const QList<QUrl>& fileUrls);

    // Whether the clipboard still holds what this program last wrote and that write carried this
    // file URL. Any thread.
    static bool isReferencedByGeneralPasteboard(const QUrl& fileUrl);

    // A bitmap's PNG; its TIFF is made from that PNG when asked for, so what the clipboard holds
    // is the compressed image alone and not an uncompressed copy few readers take.
    struct BitmapPayload {
        QByteArray png;
        double dotsPerInch = 72;
        // Empty when the PNG does not decode.
        QByteArray tiff() const;
    };
    // The PNG and TIFF of `image` at 72 × max(scale, 1) DPI, or none when the PNG fails (encoder
    // failures logged to `logger`).
    static std::optional<BitmapPayload> bitmapPasteboardPayload(const QImage& image, double scaleFactor,
                                                                DiagnosticLogger& logger);

    // Our change count of the clipboard: up by one on each write of ours and each change seen
    // (ClipboardChangeCount).
    static qint64 changeCount();

    // The MIME type of an image file's extension, or none when it names no image type.
    static std::optional<QString> pasteboardImageType(const QString& extension);

private:
    DiagnosticLogger& m_logger;
    const UserDefaults& m_defaults;
    SandboxFileAccessing& m_fileAccess;
    ClipboardTempFiles& m_tempFiles;
};
