#pragma once

#include "Shared/Settings/AnnotateSettings.h"

#include "Platform/ClipboardReader.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <variant>

struct AnnotateEditorOutputContext;
class QMimeData;
class UserDefaults;

// What the editor does with a clipboard image when it is opened empty by hand
// (AnnotateSettingKeys::clipboardImageOpenBehavior).
enum class AnnotateClipboardImageBehavior { ask, loadAutomatically, doNothing };

QStringView toRaw(AnnotateClipboardImageBehavior behavior);
std::optional<AnnotateClipboardImageBehavior> annotateClipboardImageBehaviorFromRaw(QStringView raw);

// One way to get an image from the clipboard.
struct PasteboardImageCandidate {
    struct File { QUrl url; };
    struct Data { QImage image; QByteArray bytes; QString mimeType; };
    struct Image { QImage image; };
    std::variant<File, Data, Image> value;
};

// How a walk over the clipboard's image candidates ended.
struct PasteboardImageWalkResult {
    bool stopped = false;                     // a visit answered true
    std::optional<ClipboardReadError> error;  // the clipboard could not be read; the walk ended there
    // The size of the first picture passed over because it holds more pixels than the editor
    // opens (AnnotateImageLoading::maxOpenedPixels).
    std::optional<QSize> oversizedPicture = std::nullopt;
};

// Images from the clipboard and from files into an editor: paste, add images, and the clipboard
// offer of an editor opened empty by hand. An imported image becomes the base image of an
// editor without one, else an image on its canvas. Files are only read, never moved or deleted.
// The clipboard is read through the context's reader a format at a time, so a paste answers
// later, never while the GUI thread waits on the program that holds the clipboard. GUI thread.
class AnnotateClipboardImages {
public:
    static inline const QByteArray behaviorKey = AnnotateSettingKeys::clipboardImageOpenBehavior.name().toLatin1();

    explicit AnnotateClipboardImages(const AnnotateEditorOutputContext& context);

    // The stored behaviour; "ask" when absent or another value.
    static AnnotateClipboardImageBehavior storedBehavior(const UserDefaults& defaults);
    static void persist(AnnotateClipboardImageBehavior behavior, UserDefaults& defaults);

    // Image files accepted from the clipboard: PNG, JPEG, GIF, TIFF, BMP, HEIC (by extension).
    static bool isValidImageFile(const QString& path);
    // The clipboard's ways to an image, in the order they are tried: the file URL of its first
    // entry and its raw image types that decode (PNG, TIFF, JPEG, GIF, BMP, HEIC, WebP); when there
    // are none, every accepted file URL, then the first other image type that decodes. Each is
    // handed to `visit` as soon as it is read; the walk stops when `visit` answers true, reading no
    // more. `finish` runs once, on the GUI thread; neither runs once `context` is gone.
    static void walkPasteboardImageCandidates(ClipboardReader& reader, QObject* context,
                                              std::function<bool(const PasteboardImageCandidate&)> visit,
                                              std::function<void(PasteboardImageWalkResult)> finish);
    // The file URL a "text/uri-list" entry names: a file URL, or a plain absolute path.
    static std::optional<QUrl> fileURL(const QMimeData* contents);

    // Called for an editor opened empty by hand, after it is shown. A clipboard that cannot be
    // read is logged and offers nothing.
    void handleManualOpenClipboardImageBehavior();
    // Imports the first usable clipboard image. When asked (a paste of the user's), a clipboard
    // without one beeps, one whose picture is too large to decode and one that cannot be read show
    // why; otherwise they are only logged.
    // `done` (optional) gets whether an image was imported.
    void performPasteImage(bool beepOnFailure, std::function<void(bool)> done = {});
    // The open panel "Choose Images to Combine"; chosen files imported in order, unreadable
    // ones skipped.
    void performAddImages();

private:
    void showClipboardImagePrompt();
    // Logged; shown too when `show`.
    void reportReadError(const ClipboardReadError& error, bool show);
    void reportOversizedPicture(QSize size, bool show);
    bool importPasteboardImage(const PasteboardImageCandidate& candidate);

    const AnnotateEditorOutputContext& m_context;
    QObject m_lifetime;  // reads still pending when the editor goes answer nobody
};
