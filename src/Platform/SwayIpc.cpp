#include "Platform/SwayIpc.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QtEndian>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr QByteArrayView kMagic = "i3-ipc";
} // namespace

namespace SwayIpc {

QString sessionSocket()
{
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        return {};
    return qEnvironmentVariable("SWAYSOCK");
}

std::optional<QByteArray> request(const QString& socketPath, quint32 type, const QByteArray& payload)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    const auto closeLater = qScopeGuard([fd] { ::close(fd); });
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::nullopt;
    // Each wait at most 200 ms: sway answers at once, or is not there.
    const auto ready = [fd](short events) {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, 200) == 1 && (p.revents & events);
    };
    QByteArray message(kMagic.data(), kMagic.size());
    const quint32 header[2] = {qToLittleEndian(quint32(payload.size())), qToLittleEndian(type)};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message.append(payload);
    for (qsizetype sent = 0; sent < message.size();) {
        if (!ready(POLLOUT))
            return std::nullopt;
        const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return std::nullopt;
        sent += n;
    }
    const qsizetype headerSize = kMagic.size() + 8;
    QByteArray answer;
    qsizetype wanted = headerSize;
    char chunk[65536];
    while (answer.size() < wanted) {
        if (!ready(POLLIN))
            return std::nullopt;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return std::nullopt;
        answer.append(chunk, n);
        if (answer.size() >= headerSize && wanted == headerSize) {
            if (!answer.startsWith(kMagic.toByteArray()))
                return std::nullopt;
            const quint32 length = qFromLittleEndian<quint32>(answer.constData() + kMagic.size());
            // A busy desktop's tree is some hundred kilobytes; far more is not sway.
            if (length > 64u * 1024 * 1024)
                return std::nullopt;
            wanted = headerSize + qsizetype(length);
        }
    }
    return answer.mid(headerSize, wanted - headerSize);
}

} // namespace SwayIpc
