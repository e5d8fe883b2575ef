#include "Platform/Core/AtomicFileWriter.h"

#include "Platform/Core/FileNameLimit.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

mode_t modeOf(QFileDevice::Permissions permissions)
{
    constexpr std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto& [permission, bit] : bits)
        if (permissions.testFlag(permission))
            mode |= bit;
    return mode;
}

// Whether someone other than this user (or root) may add, remove or replace entries of `folder`:
// its owner is another user, or it is writable by everyone or by a group that is not ours.
bool othersMayWriteInto(const QString& folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return true;
    const uid_t self = ::geteuid();
    return (status.st_uid != self && status.st_uid != 0) || (status.st_mode & S_IWOTH) != 0
        || ((status.st_mode & S_IWGRP) != 0 && status.st_gid != ::getegid());
}

// `path` with its symbolic links followed, as far as they lead; none when a link lies in a folder
// others may write into (another user may have planted it there to make us write elsewhere).
std::optional<QString> linkTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) {
        if (othersMayWriteInto(info.absolutePath()))
            return std::nullopt;
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? path : info.filePath();
}

}  // namespace

QString FileWriteError::description() const
{
    if (code == ENOSPC)
        return u"no space left on the device"_s;
    if (code == ELOOP)
        return u"the name is a link in a folder that other users can write to"_s;
    QString text = QString::fromStdString(std::generic_category().message(code));
    if (text.size() > 1 && text.at(0).isUpper() && text.at(1).isLower())
        text[0] = text.at(0).toLower();
    return text;
}

std::expected<void, FileWriteError> writeFileAtomically(const QString& path, QByteArrayView contents,
                                                        std::optional<QFileDevice::Permissions> permissions)
{
    AtomicFileWriter file(path);
    if (permissions)
        file.setPermissions(*permissions);
    if (!file.open())
        return std::unexpected(*file.error());
    file.write(contents.data(), contents.size());
    return file.commit();
}

AtomicFileWriter::AtomicFileWriter(QString path, QObject* parent) : QIODevice(parent), m_path(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::open(OpenMode mode)
{
    if (isOpen() || m_fd >= 0 || (mode & ReadOnly) || !(mode & WriteOnly)) {
        fail(EINVAL);
        return false;
    }
    m_error.reset();
    const std::optional<QString> followed = linkTarget(m_path);
    if (!followed) {
        fail(ELOOP);
        return false;
    }
    m_target = *followed;
    const QByteArray target = QFile::encodeName(m_target);

    struct stat existing{};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        fail(EISDIR);
        return false;
    }
    if (exists && ::access(target.constData(), W_OK) != 0) {
        fail(errno);
        return false;
    }

    const QFileInfo info(m_target);
    const QString folder = info.absolutePath();
    // A target's name may take the whole name limit: the temporary one cuts it to fit.
    const int nameLimit = FileNameLimit::bytesIn(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString tail = u'.' + QString::number(QRandomGenerator::global()->generate(), 36);
        const QByteArray candidate = QFile::encodeName(folder + u'/' + FileNameLimit::fitted(u".", info.fileName(), tail, nameLimit));
        // A replaced file's permissions are copied below; until then nobody else may read the new one.
        m_fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
            break;
        }
        if (errno != EEXIST) {
            fail(errno);
            return false;
        }
    }
    if (m_fd < 0) {
        fail(EEXIST);
        return false;
    }
    if (exists && ::fchmod(m_fd, existing.st_mode & 07777) != 0) {
        fail(errno);
        discard();
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

qint64 AtomicFileWriter::size() const
{
    struct stat st{};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

qint64 AtomicFileWriter::readData(char*, qint64)
{
    return -1;
}

qint64 AtomicFileWriter::writeData(const char* data, qint64 size)
{
    if (m_fd < 0 || m_error)
        return -1;
    qint64 written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(m_fd, data + written, size_t(size - written), off_t(pos() + written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : EIO);
            return -1;
        }
        written += n;
    }
    return written;
}

std::expected<void, FileWriteError> AtomicFileWriter::commit()
{
    if (m_fd < 0 || m_error) {
        if (!m_error)
            fail(EBADF);
        discard();
        return std::unexpected(*m_error);
    }
    if (m_permissions && ::fchmod(m_fd, modeOf(*m_permissions)) != 0)
        fail(errno);
    // A file system that cannot sync (EINVAL, EROFS) has nothing to lose by it.
    if (!m_error && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        fail(errno);
    if (!m_error) {
        const int closed = ::close(std::exchange(m_fd, -1));
        if (closed != 0 && errno != EINTR)
            fail(errno);
    }
    if (!m_error && ::rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0)
        fail(errno);
    if (m_error) {
        discard();
        return std::unexpected(*m_error);
    }
    m_temporary.clear();
    QIODevice::close();
    return {};
}

void AtomicFileWriter::cancelWriting()
{
    discard();
}

void AtomicFileWriter::fail(int code)
{
    if (m_error)
        return;
    m_error = FileWriteError{code, m_path};
    setErrorString(m_error->description());
}

void AtomicFileWriter::discard()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        ::unlink(std::exchange(m_temporary, QByteArray()).constData());
    if (isOpen())
        QIODevice::close();
}
