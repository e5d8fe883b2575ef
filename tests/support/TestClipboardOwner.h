#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

struct xcb_connection_t;

// Another program on the X server, of the test's own: it takes the CLIPBOARD selection on a
// connection of its own and answers what others ask of it only when the test says so, or never.
// Requests are seen when the test polls (pending(), answer(), pump()); nothing runs on its own.
class TestClipboardOwner {
public:
    // The formats it offers: target names ("image/png", "UTF8_STRING") and their bytes.
    using Contents = QList<std::pair<QByteArray, QByteArray>>;

    explicit TestClipboardOwner(const QString& display = {});
    ~TestClipboardOwner();
    TestClipboardOwner(const TestClipboardOwner&) = delete;
    TestClipboardOwner& operator=(const TestClipboardOwner&) = delete;

    // Takes the selection; true once the server names this client its owner.
    bool take(Contents contents);
    // The targets asked for and not answered yet, oldest first.
    QStringList pending();
    // Answers every pending request from the contents: TARGETS with their names, a target it
    // has with its bytes (INCR in pieces of `incrPiece` bytes when larger), any other with a refusal.
    void answer(qsizetype incrPiece = 256 * 1024);
    // Carries INCR transfers on; call while the reader reads.
    void pump();

private:
    struct Request {
        uint32_t requestor, target, property, time;
    };
    struct Transfer {
        uint32_t requestor, property, type;
        QByteArray bytes;
        qsizetype offset = 0;
        qsizetype piece = 0;
        bool ended = false;
    };
    void poll();
    uint32_t atom(const QByteArray& name);
    void notify(const Request& request, uint32_t property);

    xcb_connection_t* m_c = nullptr;
    uint32_t m_window = 0;
    uint32_t m_clipboard = 0, m_targets = 0, m_incr = 0, m_atom = 0;
    Contents m_contents;
    QList<Request> m_pending;
    QList<Transfer> m_transfers;
};
