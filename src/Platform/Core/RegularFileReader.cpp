#include "Platform/Core/RegularFileReader.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Closes the descriptor when the read ends, however it ends.
struct RegularFileDescriptor {
    int fd = -1;
    ~RegularFileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

RegularFileReadError regularFileSystemError(int error)
{
    if (error == ENOENT || error == ENOTDIR || error == ELOOP)
        return {.kind = RegularFileReadError::Kind::missing};
    return {.kind = RegularFileReadError::Kind::unreadable, .systemError = error};
}

} // namespace

QString RegularFileReadError::clause() const
{
    switch (kind) {
    case Kind::missing:
        return u"the file does not exist."_s;
    case Kind::notRegularFile:
        return u"it is not a regular file."_s;
    case Kind::tooLarge:
        return u"the file is %1, more than the %2 that can be opened."_s.arg(
            QLocale::system().formattedDataSize(size), QLocale::system().formattedDataSize(maxBytes));
    case Kind::unreadable:
        return systemError ? u"it could not be read: %1."_s.arg(QString::fromLocal8Bit(std::strerror(systemError)))
                           : u"it could not be read."_s;
    }
    return {};
}

QString RegularFileReadError::description() const
{
    QString text = clause();
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

std::expected<QByteArray, RegularFileReadError> readRegularFile(const QString& path, qint64 maxBytes)
{
    using Kind = RegularFileReadError::Kind;
    // Non-blocking, so that a pipe without a writer does not hold the open; fstat then judges the
    // file actually opened, not whatever the path named a moment before.
    RegularFileDescriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return std::unexpected(regularFileSystemError(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return std::unexpected(regularFileSystemError(errno));
    if (!S_ISREG(status.st_mode))
        return std::unexpected(RegularFileReadError{.kind = Kind::notRegularFile});
    if (status.st_size > maxBytes)
        return std::unexpected(RegularFileReadError{.kind = Kind::tooLarge, .size = status.st_size, .maxBytes = maxBytes});

    QByteArray bytes;
    bytes.reserve(qsizetype(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::unexpected(regularFileSystemError(errno));
        }
        if (bytes.size() + n > maxBytes)
            return std::unexpected(
                RegularFileReadError{.kind = Kind::tooLarge, .size = qint64(bytes.size()) + n, .maxBytes = maxBytes});
        bytes.append(buffer, qsizetype(n));
    }
    return bytes;
}

std::expected<void, RegularFileReadError> checkRegularFile(const QString& path, qint64 maxBytes)
{
    using Kind = RegularFileReadError::Kind;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::unexpected(regularFileSystemError(errno));
    if (!S_ISREG(status.st_mode))
        return std::unexpected(RegularFileReadError{.kind = Kind::notRegularFile});
    if (status.st_size > maxBytes)
        return std::unexpected(RegularFileReadError{.kind = Kind::tooLarge, .size = status.st_size, .maxBytes = maxBytes});
    return {};
}
