#include "Platform/BoundedFileRead.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString boundedReadSystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor on every way out.
struct BoundedReadDescriptor {
    int fd = -1;
    ~BoundedReadDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString BoundedFileReadError::description() const
{
    switch (kind) {
    case Kind::missing:
        return u"it does not exist."_s;
    case Kind::notRegularFile:
        return u"it is not a regular file."_s;
    case Kind::tooLarge:
        return u"it is larger than %1."_s.arg(QLocale::c().formattedDataSize(limit, 0, QLocale::DataSizeTraditionalFormat));
    case Kind::failed:
        break;
    }
    return systemText.isEmpty() ? u"it could not be read."_s : systemText + u'.';
}

std::expected<QByteArray, BoundedFileReadError> readBoundedRegularFile(const QString& path, qint64 maxBytes)
{
    using Kind = BoundedFileReadError::Kind;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO without a writer, or a device, returns at once.
    BoundedReadDescriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        return std::unexpected(BoundedFileReadError{error == ENOENT ? Kind::missing : Kind::failed, 0, boundedReadSystemText(error)});
    }
    struct stat status{};
    if (::fstat(file.fd, &status) != 0)
        return std::unexpected(BoundedFileReadError{Kind::failed, 0, boundedReadSystemText(errno)});
    if (!S_ISREG(status.st_mode))
        return std::unexpected(BoundedFileReadError{Kind::notRegularFile, 0, {}});
    if (status.st_size > maxBytes)
        return std::unexpected(BoundedFileReadError{Kind::tooLarge, maxBytes, {}});
    // The file may grow while it is read: one byte past the cap tells.
    QByteArray bytes;
    bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes)
                return std::unexpected(BoundedFileReadError{Kind::tooLarge, maxBytes, {}});
            bytes.resize(std::min<qsizetype>(qsizetype(maxBytes) + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(file.fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::unexpected(BoundedFileReadError{Kind::failed, 0, boundedReadSystemText(errno)});
        }
        filled += n;
    }
    if (filled > maxBytes)
        return std::unexpected(BoundedFileReadError{Kind::tooLarge, maxBytes, {}});
    bytes.truncate(filled);
    return bytes;
}
