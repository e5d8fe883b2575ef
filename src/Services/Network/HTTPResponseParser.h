#pragma once

#include "Services/Network/URLSessionProtocol.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reads one HTTP/1.x response as its bytes arrive: the status line, the headers and the body
// (by its length, in chunks, or up to the connection's end). Interim 1xx answers are skipped.
class HTTPResponseParser {
public:
    enum class State { incomplete, complete, invalid };

    static constexpr qsizetype maxHeadBytes = 64 * 1024;
    static constexpr qsizetype maxBodyBytes = 64 * 1024 * 1024;

    // Takes the next bytes; those after a complete response are left unread.
    State feed(QByteArrayView bytes);
    // The connection ended: completes a body that runs to the end, else the response is cut short.
    State finish();

    State state() const { return m_state; }
    bool hasReceivedBytes() const { return m_receivedBytes; }
    // The response is complete and the connection may carry another request.
    bool keepsConnection() const;
    const URLResponse& response() const { return m_response; }
    // Why the response could not be read (invalid state).
    const QString& error() const { return m_error; }

private:
    enum class Step { statusLine, headers, lengthBody, chunkSize, chunkData, chunkEnd, trailers, bodyToEnd, done };

    State fail(const QString& reason);
    State parse();
    bool takeLine(QByteArray& line);
    State startBody();
    bool appendBody(QByteArrayView bytes);

    State m_state = State::incomplete;
    Step m_step = Step::statusLine;
    QByteArray m_buffer;
    qsizetype m_headBytes = 0;
    qint64 m_remaining = 0;
    int m_minorVersion = 1;
    bool m_closeRequested = false;
    bool m_keepAliveRequested = false;
    bool m_receivedBytes = false;
    URLResponse m_response;
    QString m_error;
};
