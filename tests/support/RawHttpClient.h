#pragma once

#include <QByteArray>

#include <functional>

// A browser's side of a loopback HTTP exchange, byte for byte: one request written on a new
// connection to 127.0.0.1, and what came back.
struct RawHttpReply {
    bool connected = false;
    bool closedByServer = false;
    QByteArray bytes;  // everything read

    bool replied() const { return !bytes.isEmpty(); }
    int status() const;      // from the status line; 0 without one
    QByteArray head() const; // up to and with the empty line
    QByteArray body() const; // after the empty line
};

// Writes `request` and reads until the reply is whole by its Content-Length or the server closes
// the connection. When the reply is whole, `afterReply` (given) runs and the read goes on until
// the server closes.
RawHttpReply sendRawHttp(quint16 port, const QByteArray& request, const std::function<void()>& afterReply = {});

// Whether a connection to 127.0.0.1:`port` is accepted.
bool acceptsConnections(quint16 port);
