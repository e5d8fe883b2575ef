#include "Platform/Core/DescriptorIo.h"

#include <cerrno>
#include <unistd.h>

namespace DescriptorIo {

QByteArray readFromStart(int descriptor, qsizetype most)
{
    QByteArray bytes(most, Qt::Uninitialized);
    qsizetype length = 0;
    while (length < bytes.size()) {
        const ssize_t got = ::pread(descriptor, bytes.data() + length, size_t(bytes.size() - length), off_t(length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += got;
    }
    bytes.truncate(length);
    return bytes;
}

bool writeFromStart(int descriptor, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::pwrite(descriptor, bytes.constData() + written, size_t(bytes.size() - written), off_t(written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += put;
    }
    return true;
}

} // namespace DescriptorIo
