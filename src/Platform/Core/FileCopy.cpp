#include "Platform/Core/FileCopy.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code fileCopyErrno()
{
    return {errno, std::generic_category()};
}

}  // namespace

std::error_code FileCopy::copyContents(int source, const QString& to)
{
    struct stat info {};
    if (::fstat(source, &info) != 0)
        return fileCopyErrno();
    if (!S_ISREG(info.st_mode))
        return std::make_error_code(std::errc::not_supported);
    const QByteArray target = QFile::encodeName(to);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    if (out < 0)
        return fileCopyErrno();
    std::error_code error;
    char buffer[1 << 16];
    for (off_t offset = 0; !error;) {
        const ssize_t n = ::pread(source, buffer, sizeof buffer, offset);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno != EINTR)
                error = fileCopyErrno();
            continue;
        }
        for (ssize_t done = 0; done < n && !error;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno != EINTR)
                error = fileCopyErrno();
            else if (w > 0)
                done += w;
        }
        offset += n;
    }
    // A file system that reserves blocks lazily reports a full disk only here.
    if (!error && ::fsync(out) != 0)
        error = fileCopyErrno();
    if (::close(out) != 0 && !error)
        error = fileCopyErrno();
    if (error)
        ::unlink(target.constData());
    return error;
}

std::error_code FileCopy::copyFile(const QString& from, const QString& to)
{
    const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return fileCopyErrno();
    const std::error_code error = copyContents(source, to);
    ::close(source);
    return error;
}
