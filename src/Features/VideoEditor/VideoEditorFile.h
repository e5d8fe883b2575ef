#pragma once

#include "Services/Recording/RecordingMetadataStore.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <system_error>

class DiagnosticLogger;
class FileManagerReveal;

// Why the edited file was not renamed, for the user (the name field shows the description).
class VideoEditorFileError {
public:
    enum class Kind {
        emptyName,    // code 1: nothing left of the name once trimmed
        nameTaken,    // code 2: an item of the new name exists in the folder
        invalidName,  // code 3: the name holds a "/" or a NUL character
        moveFailed,   // the file system refused the rename; `code` is the errno
    };

    static VideoEditorFileError emptyName() { return {Kind::emptyName, 1, {}, {}}; }
    static VideoEditorFileError nameTaken() { return {Kind::nameTaken, 2, {}, {}}; }
    static VideoEditorFileError invalidName() { return {Kind::invalidName, 3, {}, {}}; }
    // `from` and `to` are the file names before and after.
    static VideoEditorFileError moveFailed(std::error_code error, QString from, QString to)
    {
        return {Kind::moveFailed, error.value(), std::move(from), std::move(to)};
    }

    static constexpr QLatin1StringView errorDomain{"VideoEditor"};

    Kind kind() const { return m_kind; }
    int code() const { return m_code; }
    // errorDomain; "generic" (errno) for a failed move.
    QString domain() const;
    // "Filename cannot be empty", "A file with this name already exists",
    // "A file name cannot contain “/” or a NUL character", or for a failed move
    // "“Recording 1.mp4” could not be renamed to “clip.mp4”: Permission denied".
    QString description() const;

    bool operator==(const VideoEditorFileError&) const = default;

private:
    VideoEditorFileError(Kind kind, int code, QString from, QString to)
        : m_kind(kind), m_code(code), m_from(std::move(from)), m_to(std::move(to))
    {
    }

    Kind m_kind;
    int m_code;
    QString m_from;
    QString m_to;
};

// The file a video editor edits: its path, the file it was made from, the rename from the
// toolbar's name field, the reveal in the file manager and the facts the details sidebar shows.
// GUI thread only. Paths are absolute local paths.
//
// Every assignment of a property emits its change signal, also when the value equals the old one.
// The file facts are read from the file system anew on each call.
class VideoEditorFile : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        DiagnosticLogger& logger;
        FileManagerReveal& reveal;
        // Makes the recording metadata of `from` that of `to`, after the rename (App passes
        // RecordingMetadataStore::moveAssociation); empty: there is no store.
        std::function<std::expected<void, RecordingMetadataStoreError>(const QString& from, const QString& to)>
            moveMetadataAssociation;
        // Tells the places that name the file by its path (capture history, quick-access cards)
        // that it moved; runs after the metadata move. Empty: nothing is told.
        std::function<void(const QString& from, const QString& to)> filePathMoved;
    };

    VideoEditorFile(Dependencies dependencies, QString sourceURL, QString originalURL, QObject* parent = nullptr);

    // The edited file.
    const QString& sourceURL() const { return m_sourceURL; }
    // The file the edit was made from; equal to sourceURL when the editor opened the file itself.
    const QString& originalURL() const { return m_originalURL; }
    // True while the toolbar shows the file name as an editable field.
    bool isRenamingFile() const { return m_isRenamingFile; }

    void setSourceURL(const QString& value);
    void setOriginalURL(const QString& value);
    void setIsRenamingFile(bool value);

    // Renames the edited file inside its folder to `name` (trimmed of white space at both ends)
    // followed by the file's extension, never replacing an existing item. The current name gives
    // no change and no error. After the move the metadata association and filePathMoved follow,
    // then sourceURL, and originalURL when it named the old path. On an error nothing has changed.
    std::expected<void, VideoEditorFileError> renameFile(const QString& name);

    // A file manager window with the edited file selected.
    void openInFinder();

    // "1920 × 1080" of the size's sides with their fractions dropped; "—" unless both are above 0.
    static QString resolutionString(QSizeF naturalSize);
    // "16:9": the sides with their fractions dropped, divided by their greatest common divisor;
    // "—" unless both are above 0.
    static QString aspectRatioString(QSizeF naturalSize);

    // The file's birth time where the file system records it, else none.
    std::optional<QDateTime> fileCreationDate() const;
    // The file's last modification; none when its attributes cannot be read.
    std::optional<QDateTime> fileModificationDate() const;
    // The size of the regular file at sourceURL (links followed); none for anything else.
    std::optional<qint64> fileSizeBytes() const;
    // The size in decimal units with one decimal ("1.5 MB", as file sizes are shown); "—" when unknown.
    QString fileSizeString() const;
    // The text after the last "." of the file name (none for a leading dot); empty when there is none.
    QString fileExtension() const;
    // The extension is "gif", in any letter case.
    bool isGIF() const;

signals:
    void sourceURLChanged(const QString& value);
    void originalURLChanged(const QString& value);
    void isRenamingFileChanged(bool value);

private:
    Dependencies m_dependencies;
    QString m_sourceURL;
    QString m_originalURL;
    bool m_isRenamingFile = false;
};
