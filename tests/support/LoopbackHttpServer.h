#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <optional>
#include <vector>

// A one-request-per-connection HTTP server of the test's own on the loopback interface: it reads
// a whole request, keeps it, and answers with `status`, `headers` and `reply`.
class LoopbackHttpServer {
public:
    struct Received {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        std::optional<QByteArray> header(const QByteArray& name) const;  // case-insensitive; none when absent
    };

    int status = 200;
    QByteArray contentType = "text/plain";
    QList<QPair<QByteArray, QByteArray>> headers;  // sent besides Content-Type and Content-Length
    QByteArray reply = "ok";
    std::vector<Received> received;

    LoopbackHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString& path) const;
    void close() { m_server.close(); }

private:
    void answerWhenComplete(QTcpSocket& socket, const QByteArray& buffer);

    QTcpServer m_server;
};
