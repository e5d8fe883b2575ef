#include "Features/VideoEditor/VideoEditorWorkingFolder.h"

#include "Features/VideoEditor/VideoEditorDroppedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray workingFolderNative(const QString& path) { return QFile::encodeName(path); }

// Everything in the folder but its marker, hidden entries and dangling links too.
QStringList workingFolderOtherEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QString(kVideoEditorWorkingCopyMarker));
    return names;
}

bool workingFolderIsRegularFile(const QString& path)
{
    struct stat status {};
    return ::lstat(workingFolderNative(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Removes the marker and the folder when nothing else is in it; true when the folder is gone.
bool workingFolderRemoveIfOnlyMarker(const QString& folder)
{
    if (!workingFolderOtherEntries(folder).isEmpty())
        return false;
    ::unlink(workingFolderNative(QDir(folder).filePath(kVideoEditorWorkingCopyMarker)).constData());
    return ::rmdir(workingFolderNative(folder).constData()) == 0;
}

// The device and inode the marker records; none when it records nothing readable.
std::optional<std::pair<quint64, quint64>> workingFolderMarkedCopy(int marker)
{
    char buffer[64];
    const ssize_t count = ::pread(marker, buffer, sizeof buffer, 0);
    if (count <= 0 || size_t(count) == sizeof buffer)
        return std::nullopt;
    const QList<QByteArray> fields = QByteArray(buffer, count).trimmed().split(' ');
    bool device = false, inode = false;
    if (fields.size() != 2)
        return std::nullopt;
    const std::pair<quint64, quint64> identity{fields[0].toULongLong(&device), fields[1].toULongLong(&inode)};
    if (!device || !inode)
        return std::nullopt;
    return identity;
}

enum class WorkingFolderOutcome { removed, kept, inUse, notOurs };

WorkingFolderOutcome sweepWorkingFolder(const QString& folder)
{
    struct stat status {};
    if (::lstat(workingFolderNative(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return WorkingFolderOutcome::notOurs;
    const QString markerPath = QDir(folder).filePath(kVideoEditorWorkingCopyMarker);
    const int marker = ::open(workingFolderNative(markerPath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (marker >= 0) {
        if (::flock(marker, LOCK_EX | LOCK_NB) != 0) {
            ::close(marker);
            return WorkingFolderOutcome::inUse;
        }
        if (const auto copy = workingFolderMarkedCopy(marker)) {
            for (const QString& name : workingFolderOtherEntries(folder)) {
                const QByteArray path = workingFolderNative(QDir(folder).filePath(name));
                struct stat entry {};
                if (::lstat(path.constData(), &entry) == 0 && S_ISREG(entry.st_mode) && quint64(entry.st_dev) == copy->first
                    && quint64(entry.st_ino) == copy->second)
                    ::unlink(path.constData());
            }
        }
        const bool removed = workingFolderRemoveIfOnlyMarker(folder);
        ::close(marker);
        return removed ? WorkingFolderOutcome::removed : WorkingFolderOutcome::kept;
    }
    // Made before folders had a marker: its one file is the working copy.
    const QStringList entries = workingFolderOtherEntries(folder);
    if (entries.size() == 1 && workingFolderIsRegularFile(QDir(folder).filePath(entries.first())))
        ::unlink(workingFolderNative(QDir(folder).filePath(entries.first())).constData());
    return workingFolderRemoveIfOnlyMarker(folder) ? WorkingFolderOutcome::removed : WorkingFolderOutcome::kept;
}

} // namespace

int writeVideoEditorWorkingCopyMarker(const QString& copy)
{
    struct stat status {};
    if (::lstat(workingFolderNative(copy).constData(), &status) != 0)
        return errno;
    const int fd = ::open(workingFolderNative(QFileInfo(copy).dir().filePath(kVideoEditorWorkingCopyMarker)).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno;
    const QByteArray identity = QByteArray::number(quint64(status.st_dev)) + ' ' + QByteArray::number(quint64(status.st_ino));
    qsizetype written = 0;
    while (written < identity.size()) {
        const ssize_t count = ::write(fd, identity.constData() + written, size_t(identity.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            const int error = count < 0 ? errno : EIO;
            ::close(fd);
            return error;
        }
        written += count;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

VideoEditorWorkingFolder::VideoEditorWorkingFolder(QString folder) : m_folder(std::move(folder))
{
    m_lock = ::open(workingFolderNative(QDir(m_folder).filePath(kVideoEditorWorkingCopyMarker)).constData(),
                    O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (m_lock >= 0)
        ::flock(m_lock, LOCK_EX | LOCK_NB);
}

VideoEditorWorkingFolder::~VideoEditorWorkingFolder()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

bool VideoEditorWorkingFolder::removeOwnFiles(const QString& copy)
{
    if (QFileInfo(copy).absolutePath() == QFileInfo(m_folder).absoluteFilePath())
        ::unlink(workingFolderNative(copy).constData());
    return workingFolderRemoveIfOnlyMarker(m_folder);
}

VideoEditorWorkingFolderSweep sweepVideoEditorWorkingFolders(const QString& temporaryFolder)
{
    VideoEditorWorkingFolderSweep sweep;
    const QDir root(temporaryFolder);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!name.startsWith(kVideoEditorWorkingFolderPrefix)
            || QUuid::fromString(QStringView(name).mid(kVideoEditorWorkingFolderPrefix.size())).isNull())
            continue;
        switch (sweepWorkingFolder(root.filePath(name))) {
        case WorkingFolderOutcome::removed:
            ++sweep.removed;
            break;
        case WorkingFolderOutcome::kept:
            ++sweep.kept;
            break;
        case WorkingFolderOutcome::inUse:
            ++sweep.inUse;
            break;
        case WorkingFolderOutcome::notOurs:
            break;
        }
    }
    return sweep;
}
