#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

// sway's IPC socket ($SWAYSOCK): one request and its answer over a connection of its own, so any
// thread may ask. Each wait is short (sway answers at once, or is not there).
namespace SwayIpc {
inline constexpr quint32 runCommand = 0;
inline constexpr quint32 getOutputs = 3;
inline constexpr quint32 getTree = 4;
inline constexpr quint32 subscribe = 2;
// Events carry the high bit in their type; a window's (focus, new, close, title …) is this one.
inline constexpr quint32 eventBit = 0x80000000u;
inline constexpr quint32 windowEvent = eventBit | 3;

// The socket of this session's sway when Qt runs on Wayland under it; empty elsewhere.
QString sessionSocket();

// The answer's payload (JSON) to one message of `type`; none when sway does not answer.
std::optional<QByteArray> request(const QString& socketPath, quint32 type, const QByteArray& payload = {});
// A connection of its own that stays open for sway's events: each event's type and payload (JSON)
// goes to the handler on the thread that opened it, from that thread's event loop. Once sway
// closes it, nothing more comes.
class EventStream {
public:
    using Handler = std::function<void(quint32 type, const QByteArray& payload)>;

    // Subscribed to `events` (the subscribe message's payload, e.g. ["window"]); none when sway
    // does not take the connection.
    static std::unique_ptr<EventStream> open(const QString& socketPath, const QByteArray& events, Handler onEvent);
    ~EventStream();
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

private:
    EventStream(int fd, Handler onEvent);
    void read();

    int m_fd;
    Handler m_onEvent;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_buffer;
};
} // namespace SwayIpc
