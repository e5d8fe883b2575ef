#include "Platform/Core/PrivateTemporaryFolder.h"

#include "Platform/Core/AppPaths.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::unexpected<FileWriteError> privateFolderError(int code, const QString& path)
{
    return std::unexpected(FileWriteError{code, path});
}

// `path` as a folder of this user's alone: made 0700 when missing, closed to others when it was
// open to them; refused when it is a link, no folder, or another user's.
std::expected<void, FileWriteError> ensurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return privateFolderError(errno, path);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link with O_NOFOLLOW | O_DIRECTORY gives one or the other, whatever it points at.
        struct stat status {};
        const bool isLink = ::lstat(native.constData(), &status) == 0 && S_ISLNK(status.st_mode);
        return privateFolderError(isLink ? ELOOP : errno, path);
    }
    struct stat status {};
    int error = ::fstat(fd, &status) != 0 ? errno : 0;
    if (!error && status.st_uid != ::geteuid())
        error = EACCES;
    if (!error && (status.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)
        error = errno;
    ::close(fd);
    if (error)
        return privateFolderError(error, path);
    return {};
}

bool isFolder(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

PrivateTemporaryFolder::PrivateTemporaryFolder(QString runtimeFolder, QString temporaryFolder)
    : m_root(runtimeFolder.isEmpty() ? QDir(temporaryFolder).filePath(u"dezavovuru-%1"_s.arg(::geteuid()))
                                     : QDir(runtimeFolder).filePath(u"dezavovuru"_s))
{
}

PrivateTemporaryFolder::~PrivateTemporaryFolder()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

PrivateTemporaryFolder& PrivateTemporaryFolder::shared()
{
    static PrivateTemporaryFolder folder(AppPaths::shared().runtime(), AppPaths::shared().temporary());
    return folder;
}

std::expected<QString, FileWriteError> PrivateTemporaryFolder::root() const
{
    if (auto made = ensurePrivateFolder(m_root); !made)
        return std::unexpected(made.error());
    return m_root;
}

std::expected<QString, FileWriteError> PrivateTemporaryFolder::runFolder()
{
    if (!m_run.isEmpty() && isFolder(m_run))
        return m_run;
    const auto root = this->root();
    if (!root)
        return root;
    int error = EEXIST;
    // A sweep of another start may take a folder between its making and its lock: make another.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QByteArray pattern = QFile::encodeName(QDir(*root).filePath(runPrefix + u"XXXXXX"_s));
        if (!::mkdtemp(pattern.data())) {
            error = errno;
            continue;
        }
        const QString run = QFile::decodeName(pattern);
        const int lock = ::open(QFile::encodeName(QDir(run).filePath(lockName)).constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            error = errno;
            if (lock >= 0)
                ::close(lock);
            continue;
        }
        if (m_lock >= 0)
            ::close(m_lock);
        m_lock = lock;
        m_run = run;
        return m_run;
    }
    return privateFolderError(error, *root);
}

std::expected<QString, FileWriteError> PrivateTemporaryFolder::folder(QStringView name)
{
    const std::lock_guard lock(m_mutex);
    const auto run = runFolder();
    if (!run || name.isEmpty())
        return run;
    const QString sub = QDir(*run).filePath(name.toString());
    if (auto made = ensurePrivateFolder(sub); !made)
        return std::unexpected(made.error());
    return sub;
}

int PrivateTemporaryFolder::sweepEndedRuns() const
{
    // Only a folder that is ours alone is walked.
    const auto root = this->root();
    if (!root)
        return 0;
    QString own;
    {
        const std::lock_guard lock(m_mutex);
        own = m_run;
    }
    int removed = 0;
    const QDir folder(*root);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString run = folder.filePath(name);
        if (!name.startsWith(runPrefix) || run == own)
            continue;
        const int lock = ::open(QFile::encodeName(QDir(run).filePath(lockName)).constData(),
                                O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (lock < 0 && errno != ENOENT)
            continue;
        // A run that still lives holds its lock; one cut before it took it has none.
        if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            ::close(lock);
            continue;
        }
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(run).toStdString()), ec);
        if (!ec)
            ++removed;
        if (lock >= 0)
            ::close(lock);
    }
    return removed;
}
