#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <expected>
#include <optional>

class QMimeData;

// A file the empty editor hands over to be opened. Paths, not URLs.
struct VideoEditorDroppedFile {
    // The file the editor opens: a dropped file's working copy, or the chosen file itself.
    QString url;
    // The file a save in place of the original overwrites: the dragged or chosen file.
    std::optional<QString> originalURL;
    // The "VideoEditor_<UUID>" folder made for a dropped file's copy; its owner removes it when
    // the editor opened on the copy closes. None for a chosen file.
    std::optional<QString> workingFolder;

    bool operator==(const VideoEditorDroppedFile&) const = default;
};

// Why a dropped file was refused or could not be copied.
struct VideoEditorDropError {
    enum class Kind {
        notLocal,        // the URL names no file on this computer
        missing,         // nothing at the path
        notRegularFile,  // a folder, a pipe, a device, a socket …
        tooLarge,        // more bytes than the cap
        unreadable,      // the file could not be opened or read
        cannotCreateFolder,
        cannotWrite,     // the copy could not be written
    };
    Kind kind;
    qint64 size = 0;      // the file's size (or the bytes read so far), for tooLarge
    qint64 maxBytes = 0;  // the cap, for tooLarge
    int systemError = 0;  // errno, where the system gave one
    QString detail = {};  // the writer's own message, for cannotWrite

    Kind code() const { return kind; }
    // The reason in a sentence for the user, without the file's name.
    QString description() const;
};

// The largest file a drop copies: a long screen recording fits, the temporary folder is spared
// a disk image dragged by mistake.
inline constexpr qint64 kVideoEditorDropMaxBytes = qint64(8) << 30;

// The name prefix of a working folder in the temporary folder.
inline constexpr QLatin1StringView kVideoEditorWorkingFolderPrefix{"VideoEditor_"};

// The extensions, lower case without the dot, that the open panel offers: videos and GIFs.
QStringList videoEditorOpenPanelExtensions();

// The first URL of a drop's "text/uri-list"; later URLs are ignored. None when it has no URL.
std::optional<QUrl> firstDroppedURL(const QMimeData& data);

// The path of a dropped URL when it names a regular file on this computer (links followed).
// Looks at the file's type only (stat), never opens it, so a pipe or a device costs nothing. GUI
// thread is fine.
std::expected<QString, VideoEditorDropError> droppedRegularFile(const QUrl& url);

// The MIME type name of a file when its name says video or GIF, or, for a name that tells
// nothing, when a regular file's first bytes do; none otherwise. Reads nothing from a pipe, a
// device or a missing file.
std::optional<QString> videoEditorDropType(const QString& path);

// Copies `source` to `<temporaryFolder>/VideoEditor_<UUID>/<file name>`, UUID fresh and upper
// case, beside the folder's marker naming the copy (VideoEditorWorkingFolder). The source is opened read-only and non-blocking and must be a regular file of at most
// `maxBytes` bytes, also while it is read; the copy is written atomically. On failure the working
// folder, when it was made, is removed again. Blocks on the disk: call it on a worker thread.
std::expected<VideoEditorDroppedFile, VideoEditorDropError> makeVideoEditorWorkingCopy(
    const QString& source, const QString& temporaryFolder, qint64 maxBytes = kVideoEditorDropMaxBytes);
