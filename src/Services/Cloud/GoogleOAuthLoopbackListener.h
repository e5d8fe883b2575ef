#pragma once

#include "Services/Cloud/CloudError.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DelayScheduler;
class QTcpServer;
class QTcpSocket;
class ScheduledCall;

// The one answer of a wait for the browser's redirect: the authorisation code, or the error that
// ended the wait. Only the first resume counts, whichever it is; copies share one flag. The answer
// runs on a later turn of the context's event loop, and not at all once the context is gone.
class SafeContinuation {
public:
    using Result = std::expected<QString, CloudError>;

    SafeContinuation(QObject* context, std::function<void(Result)> raw);

    void resumeReturning(const QString& code) const;
    void resumeThrowing(const CloudError& error) const;

private:
    struct CheckedState {
        bool value = false;
        // True the first time only.
        bool markResumed() { return !std::exchange(value, true); }
    };

    void resume(Result result) const;

    QPointer<QObject> m_context;
    std::function<void(Result)> m_raw;
    std::shared_ptr<CheckedState> m_resumed;
};

// The small HTTP server on 127.0.0.1 that receives Google's redirect at the end of a browser
// authorisation. It reads one request per connection, answers it with a short page and closes
// it; a redirect that carries the expected state and a code (or Google's error) ends the wait.
//
// Threads: GUI thread only; connections, replies and time limits run on its event loop and the
// scheduler given. Destroying it closes everything and drops a wait still pending.
class GoogleOAuthLoopbackListener final : public QObject {
public:
    // Tells one start from the next, so a late stop or time limit acts on its own listener only.
    using Run = quint64;
    struct Started {
        quint16 port = 0;
        Run run = 0;
    };

    static constexpr std::chrono::milliseconds authorizationTimeout{120000};
    // A connection that sends no request within this time is closed without a reply.
    static constexpr std::chrono::milliseconds connectionTimeout{10000};
    // How long a connection stays open after its reply was handed over.
    static constexpr std::chrono::milliseconds closeDelay{500};
    // The only read of a connection takes at most this many bytes.
    static constexpr qint64 maximumRequestBytes = 8192;

    explicit GoogleOAuthLoopbackListener(DelayScheduler& scheduler, QObject* parent = nullptr);
    ~GoogleOAuthLoopbackListener() override;

    // Ends a wait still pending with signingFailed (a new authorisation replaces it), stops the
    // earlier listener, and listens on a free port of 127.0.0.1. The wait set next ends with
    // "Authorization timed out after 120 seconds" and the listener stops when no redirect came
    // within that time of this start.
    std::expected<Started, CloudError> startListener();
    // The running listener's wait: `continuation` gets the code of the first redirect whose
    // "state" equals `expectedState`, or Google's error from one.
    void awaitRedirect(const QString& expectedState, SafeContinuation continuation);
    // Drops the wait unanswered, closes the listener and every accepted connection.
    void stopListener();
    // stopListener() while `run` is still the running listener; nothing otherwise.
    void stopListener(Run run);

    bool isListening() const { return !m_listener.isNull(); }

private:
    void handleNewConnection(QTcpSocket* connection);
    void receive(QTcpSocket* connection);
    void parseHTTPRequest(const QString& text, QTcpSocket* connection);
    void sendHTTPResponse(int statusCode, const QString& html, QTcpSocket* connection);
    void closeConnection(QTcpSocket* connection);
    void timeOut(Run run);

    DelayScheduler& m_scheduler;
    QPointer<QTcpServer> m_listener;
    std::vector<QPointer<QTcpSocket>> m_activeConnections;
    std::optional<SafeContinuation> m_continuation;
    QString m_expectedState;
    std::shared_ptr<ScheduledCall> m_timeout;
    Run m_run = 0;
};

// The page of a redirect with a code.
QString successPage();
// The page of a redirect with Google's error `error`, written into it as text.
QString failurePage(const QString& error);
