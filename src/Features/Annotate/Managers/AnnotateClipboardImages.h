#pragma once

#include "Shared/Settings/AnnotateSettings.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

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

// Images from the clipboard and from files into an editor: paste, add images, and the clipboard
// offer of an editor opened empty by hand. An imported image becomes the base image of an
// editor without one, else an image on its canvas. Files are only read, never moved or deleted.
// GUI thread.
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
    // are none, every accepted file URL, then the image it carries.
    static QList<PasteboardImageCandidate> pasteboardImageCandidates(const QMimeData* contents);
    // The file URL a "text/uri-list" entry names: a file URL, or a plain absolute path.
    static std::optional<QUrl> fileURL(const QMimeData* contents);

    // Called for an editor opened empty by hand, after it is shown.
    void handleManualOpenClipboardImageBehavior();
    // Imports the first usable clipboard image; beeps when none when asked.
    bool performPasteImage(bool beepOnFailure);
    // The open panel "Choose Images to Combine"; chosen files imported in order, unreadable
    // ones skipped.
    void performAddImages();

private:
    void showClipboardImagePrompt();
    bool importPasteboardImage(const PasteboardImageCandidate& candidate);

    const AnnotateEditorOutputContext& m_context;
};
