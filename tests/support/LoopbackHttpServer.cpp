#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>

#include <memory>

std::optional<QByteArray> LoopbackHttpServer::Received::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

LoopbackHttpServer::LoopbackHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                answerWhenComplete(*socket, *buffer);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackHttpServer::answerWhenComplete(QTcpSocket& socket, const QByteArray& buffer)
{
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Received request;
    qsizetype length = 0;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed(), value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.toLower() == "content-length")
            length = value.toLongLong();
    }
    if (buffer.size() < headerEnd + 4 + length)
        return;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    request.body = buffer.mid(headerEnd + 4, length);
    received.push_back(request);

    Reply scripted{status, reply, headers, contentType};
    if (script)
        scripted = script(received.back());
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(scripted.status) + " Status\r\nContent-Type: " +
                        scripted.contentType + "\r\nX-Echo-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto& [name, value] : scripted.headers)
        answer += name + ": " + value + "\r\n";
    answer += "Content-Length: " + QByteArray::number(scripted.body.size()) + "\r\nConnection: close\r\n\r\n" + scripted.body;
    socket.write(answer);
    socket.disconnectFromHost();
}
