#include "Features/VideoEditor/VideoEditorDroppedFile.h"

#include "Features/VideoEditor/VideoEditorFileType.h"
#include "Features/VideoEditor/VideoEditorWorkingFolder.h"
#include "Platform/Core/AtomicFileWriter.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QMimeDatabase>
#include <QMimeType>
#include <QUuid>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Closes the descriptor however the copy ends.
struct DroppedFileDescriptor {
    int fd = -1;
    ~DroppedFileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QString droppedFileSystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

VideoEditorDropError droppedFileOpenError(int error)
{
    using Kind = VideoEditorDropError::Kind;
    if (error == ENOENT || error == ENOTDIR || error == ELOOP)
        return {.kind = Kind::missing};
    return {.kind = Kind::unreadable, .systemError = error};
}

// Copies the open source into `destination`, counting bytes against the cap.
std::expected<void, VideoEditorDropError> droppedCopyBytes(int source, const QString& destination, qint64 maxBytes)
{
    using Kind = VideoEditorDropError::Kind;
    AtomicFileWriter out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return std::unexpected(VideoEditorDropError{.kind = Kind::cannotWrite, .detail = out.errorString()});
    qint64 total = 0;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(source, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            out.cancelWriting();
            return std::unexpected(VideoEditorDropError{.kind = Kind::unreadable, .systemError = errno});
        }
        if (count == 0)
            break;
        total += count;
        if (total > maxBytes) {
            out.cancelWriting();
            return std::unexpected(VideoEditorDropError{.kind = Kind::tooLarge, .size = total, .maxBytes = maxBytes});
        }
        if (out.write(buffer, count) != count) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return std::unexpected(VideoEditorDropError{.kind = Kind::cannotWrite, .detail = reason});
        }
    }
    if (!out.commit())
        return std::unexpected(VideoEditorDropError{.kind = Kind::cannotWrite, .detail = out.errorString()});
    return {};
}

} // namespace

QString VideoEditorDropError::description() const
{
    switch (kind) {
    case Kind::notLocal:
        return L10n::VideoEditor::dropNotLocalFile();
    case Kind::missing:
        return L10n::VideoEditor::dropFileMissing();
    case Kind::notRegularFile:
        return L10n::VideoEditor::dropNotRegularFile();
    case Kind::tooLarge:
        return L10n::VideoEditor::dropFileTooLarge(
            QLocale::system().formattedDataSize(size), QLocale::system().formattedDataSize(maxBytes));
    case Kind::unreadable:
        return L10n::VideoEditor::dropFileUnreadable(droppedFileSystemReason(systemError));
    case Kind::cannotCreateFolder:
        return L10n::VideoEditor::dropFolderNotCreated(droppedFileSystemReason(systemError));
    case Kind::cannotWrite:
        return L10n::VideoEditor::dropCopyNotWritten(detail);
    }
    return {};
}

QStringList videoEditorOpenPanelExtensions()
{
    return {u"mov"_s, u"mp4"_s, u"m4v"_s, u"mkv"_s, u"webm"_s, u"avi"_s, u"mpg"_s, u"mpeg"_s, u"ogv"_s, u"3gp"_s,
            u"ts"_s, u"mts"_s, u"wmv"_s, u"flv"_s, u"gif"_s};
}

std::optional<QUrl> firstDroppedURL(const QMimeData& data)
{
    if (!data.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty())
        return std::nullopt;
    return urls.first();
}

std::expected<QString, VideoEditorDropError> droppedRegularFile(const QUrl& url)
{
    using Kind = VideoEditorDropError::Kind;
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return std::unexpected(VideoEditorDropError{.kind = Kind::notLocal});
    const QString path = url.toLocalFile();
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::unexpected(droppedFileOpenError(errno));
    if (!S_ISREG(status.st_mode))
        return std::unexpected(VideoEditorDropError{.kind = Kind::notRegularFile});
    return path;
}

std::optional<QString> videoEditorDropType(const QString& path)
{
    const QMimeDatabase database;
    const QMimeType byName = database.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (byName.isValid() && !byName.isDefault())
        return isVideoEditorMimeType(byName) ? std::optional(byName.name()) : std::nullopt;
    if (!hasVideoEditorContentType(path))
        return std::nullopt;
    return database.mimeTypeForFile(path, QMimeDatabase::MatchContent).name();
}

std::expected<VideoEditorDroppedFile, VideoEditorDropError> makeVideoEditorWorkingCopy(
    const QString& source, const QString& temporaryFolder, qint64 maxBytes)
{
    using Kind = VideoEditorDropError::Kind;
    // Non-blocking, so that a pipe without a writer cannot hold the open; fstat then judges the
    // file actually opened, not whatever the path named when it was dropped.
    DroppedFileDescriptor file{::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return std::unexpected(droppedFileOpenError(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return std::unexpected(droppedFileOpenError(errno));
    if (!S_ISREG(status.st_mode))
        return std::unexpected(VideoEditorDropError{.kind = Kind::notRegularFile});
    if (status.st_size > maxBytes)
        return std::unexpected(VideoEditorDropError{.kind = Kind::tooLarge, .size = status.st_size, .maxBytes = maxBytes});

    const QString folder = QDir(temporaryFolder).filePath(
        kVideoEditorWorkingFolderPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    // Private to the user: the temporary folder is shared.
    QDir().mkpath(temporaryFolder);
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return std::unexpected(VideoEditorDropError{.kind = Kind::cannotCreateFolder, .systemError = errno});
    const QString destination = QDir(folder).filePath(QFileInfo(source).fileName());
    if (auto copied = droppedCopyBytes(file.fd, destination, maxBytes); !copied) {
        QDir(folder).removeRecursively();
        return std::unexpected(copied.error());
    }
    if (const int error = writeVideoEditorWorkingCopyMarker(destination)) {
        QDir(folder).removeRecursively();
        return std::unexpected(VideoEditorDropError{.kind = Kind::cannotWrite, .detail = droppedFileSystemReason(error)});
    }
    return VideoEditorDroppedFile{.url = destination, .originalURL = source, .workingFolder = folder};
}
