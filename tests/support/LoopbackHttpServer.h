#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

// A one-request-per-connection HTTP server of the test's own on the loopback interface: it reads
// a whole request, keeps it, and answers with `status`, `headers` and `reply`, or with what
// `script` returns for it when set.
class LoopbackHttpServer {
public:
    struct Reply {
        Reply(int status = 200, QByteArray body = {}, QList<QPair<QByteArray, QByteArray>> headers = {},
              QByteArray contentType = "application/xml")
            : status(status), body(std::move(body)), headers(std::move(headers)), contentType(std::move(contentType))
        {
        }
        int status;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;  // sent besides Content-Length
        QByteArray contentType;
    };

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
    // Answers each request in its place (it is already in `received`).
    std::function<Reply(const Received&)> script;

    LoopbackHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString& path) const;
    void close() { m_server.close(); }

private:
    void answerWhenComplete(QTcpSocket& socket, const QByteArray& buffer);

    QTcpServer m_server;
};
