#include "Platform/Wayland/SwayIpc.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr QByteArrayView kMagic = "i3-ipc";
constexpr qsizetype kHeaderSize = kMagic.size() + 8;
// A busy desktop's tree is some hundred kilobytes; far more is not sway.
constexpr quint32 kLongestPayload = 64u * 1024 * 1024;

// A connected socket to sway; -1 when there is none.
int connectTo(const QString& socketPath, int flags)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray message(quint32 type, const QByteArray& payload)
{
    QByteArray message(kMagic.data(), kMagic.size());
    const quint32 header[2] = {qToLittleEndian(quint32(payload.size())), qToLittleEndian(type)};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message.append(payload);
    return message;
}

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
    const int fd = connectTo(socketPath, 0);
    if (fd < 0)
        return std::nullopt;
    const auto closeLater = qScopeGuard([fd] { ::close(fd); });
    // Each wait at most 200 ms: sway answers at once, or is not there.
    const auto ready = [fd](short events) {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, 200) == 1 && (p.revents & events);
    };
    const QByteArray sending = message(type, payload);
    for (qsizetype sent = 0; sent < sending.size();) {
        if (!ready(POLLOUT))
            return std::nullopt;
        const ssize_t n = ::send(fd, sending.constData() + sent, size_t(sending.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return std::nullopt;
        sent += n;
    }
    const qsizetype headerSize = kHeaderSize;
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
            if (length > kLongestPayload)
                return std::nullopt;
            wanted = headerSize + qsizetype(length);
        }
    }
    return answer.mid(headerSize, wanted - headerSize);
}

std::unique_ptr<EventStream> EventStream::open(const QString& socketPath, const QByteArray& events, Handler onEvent)
{
    const int fd = connectTo(socketPath, SOCK_NONBLOCK);
    if (fd < 0)
        return nullptr;
    // A few dozen bytes into an empty socket buffer: sent whole at once.
    const QByteArray sending = message(subscribe, events);
    if (::send(fd, sending.constData(), size_t(sending.size()), MSG_NOSIGNAL) != sending.size()) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<EventStream>(new EventStream(fd, std::move(onEvent)));
}

EventStream::EventStream(int fd, Handler onEvent)
    : m_fd(fd), m_onEvent(std::move(onEvent)), m_notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read))
{
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { read(); });
}

EventStream::~EventStream()
{
    m_notifier.reset();
    ::close(m_fd);
}

void EventStream::read()
{
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            m_buffer.append(chunk, n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            break;
        // Closed by sway, or not sway: nothing more comes.
        m_notifier->setEnabled(false);
        break;
    }
    // The handler may end the stream: it works on what it took out of the buffer.
    std::vector<std::pair<quint32, QByteArray>> messages;
    while (m_buffer.size() >= kHeaderSize) {
        if (!m_buffer.startsWith(kMagic.toByteArray())) {
            m_buffer.clear();
            m_notifier->setEnabled(false);
            break;
        }
        const quint32 length = qFromLittleEndian<quint32>(m_buffer.constData() + kMagic.size());
        const quint32 type = qFromLittleEndian<quint32>(m_buffer.constData() + kMagic.size() + 4);
        if (length > kLongestPayload) {
            m_buffer.clear();
            m_notifier->setEnabled(false);
            break;
        }
        if (m_buffer.size() < kHeaderSize + qsizetype(length))
            break;
        messages.emplace_back(type, m_buffer.mid(kHeaderSize, length));
        m_buffer.remove(0, kHeaderSize + qsizetype(length));
    }
    const Handler onEvent = m_onEvent;
    for (const auto& [type, payload] : messages)
        // The subscription's own answer is not an event.
        if (type & eventBit)
            onEvent(type, payload);
}

} // namespace SwayIpc
