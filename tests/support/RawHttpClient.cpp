#include "support/RawHttpClient.h"

#include <QTcpSocket>
#include <QTest>

namespace {

constexpr int waitLimit = 10000;

qsizetype headEnd(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    return end < 0 ? -1 : end + 4;
}

bool whole(const QByteArray& bytes)
{
    const qsizetype end = headEnd(bytes);
    if (end < 0)
        return false;
    for (const QByteArray& line : bytes.left(end).split('\n'))
        if (line.toLower().startsWith("content-length:"))
            return bytes.size() - end >= line.mid(15).trimmed().toLongLong();
    return false;
}

// Connected, or refused.
bool connectTo(QTcpSocket& socket, quint16 port)
{
    socket.connectToHost(QHostAddress::LocalHost, port);
    (void)QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState ||
                                       socket.state() == QAbstractSocket::UnconnectedState; },
                          waitLimit);
    return socket.state() == QAbstractSocket::ConnectedState;
}

} // namespace

int RawHttpReply::status() const
{
    const QList<QByteArray> fields = bytes.left(bytes.indexOf("\r\n")).split(' ');
    return fields.size() >= 2 && fields[0] == "HTTP/1.1" ? fields[1].toInt() : 0;
}

QByteArray RawHttpReply::head() const
{
    const qsizetype end = headEnd(bytes);
    return end < 0 ? bytes : bytes.left(end);
}

QByteArray RawHttpReply::body() const
{
    const qsizetype end = headEnd(bytes);
    return end < 0 ? QByteArray() : bytes.mid(end);
}

RawHttpReply sendRawHttp(quint16 port, const QByteArray& request, const std::function<void()>& afterReply)
{
    RawHttpReply reply;
    QTcpSocket socket;
    reply.connected = connectTo(socket, port);
    if (!reply.connected)
        return reply;
    if (!request.isEmpty())
        socket.write(request);
    const auto readUntil = [&](auto done) {
        (void)QTest::qWaitFor(
            [&] {
                reply.bytes += socket.readAll();
                return done() || socket.state() == QAbstractSocket::UnconnectedState;
            },
            waitLimit);
        reply.bytes += socket.readAll();
    };
    readUntil([&] { return whole(reply.bytes); });
    if (afterReply && whole(reply.bytes)) {
        afterReply();
        readUntil([] { return false; });
    }
    reply.closedByServer = socket.state() == QAbstractSocket::UnconnectedState;
    return reply;
}

bool acceptsConnections(quint16 port)
{
    QTcpSocket socket;
    return connectTo(socket, port);
}
