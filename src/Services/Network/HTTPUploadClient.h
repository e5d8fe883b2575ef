#pragma once

#include "Services/Network/URLSessionProtocol.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QAbstractSocket;
class QIODevice;

// Sends a file, or bytes in memory, as the body of one HTTP/1.1 request (http or https) on
// connections of its own: kept alive per host between requests and written without delay
// (TCP_NODELAY), so the end of each body goes out at once instead of waiting on the peer's
// delayed acknowledgement; the body goes to the socket in large chunks. Redirects
// are answers, never followed. Lives on one thread and answers there, never from inside upload().
class HTTPUploadClient final : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(qint64 sent, qint64 total)>;
    using Done = std::function<void(URLSessionProtocol::Result)>;

    // An idle connection older than this is closed rather than used again.
    static constexpr qint64 idleLimitMs = 60'000;

    explicit HTTPUploadClient(QObject* parent = nullptr);
    ~HTTPUploadClient() override;

    // `body` is open for reading; its size is the announced length. The request's time limit
    // counts time without progress; its cancellation token ends it `cancelled`.
    void upload(const URLRequest& request, std::unique_ptr<QIODevice> body, Progress progress, Done done);

    qsizetype idleConnectionCount() const { return m_idle.size(); }

private:
    class Transfer;
    struct Idle {
        QString key;
        QAbstractSocket* socket = nullptr;
        QElapsedTimer since;
    };

    QAbstractSocket* takeIdle(const QString& key);
    void keepIdle(const QString& key, QAbstractSocket* socket);
    void dropIdle(QAbstractSocket* socket);

    QList<Idle> m_idle;
};
