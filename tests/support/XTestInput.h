#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

struct xcb_connection_t;

// Pointer, buttons and keys through XTest, and pixels of the root window, from an X client of
// the test's own on one server. Each event is in the server before the call returns.
class XTestInput {
public:
    explicit XTestInput(const QString& displayName);
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    bool isConnected() const { return m_c != nullptr; }

    void move(QPoint rootPosition);
    void button(uint8_t button, bool down);
    // Presses and releases one key (an X keycode).
    void key(uint8_t keycode);
    // Presses or releases one key (a modifier held over other keys).
    void keyState(uint8_t keycode, bool down);
    // Presses the first button at `from` and moves to `to` in `steps` equal steps; releases it
    // there when asked.
    void drag(QPoint from, QPoint to, int steps = 8, bool release = true);

    // The top-level window a click at the pointer goes to, as the server routes it (input shapes
    // count); 0 over the bare root.
    uint32_t windowUnderPointer() const;

    QColor pixel(QPoint rootPosition) const;
    // Root pixels of the area as 32-bit RGB; null when the server answers none.
    QImage rootImage(const QRect& area) const;

private:
    void fake(uint8_t type, uint8_t detail, QPoint p = {});

    xcb_connection_t* m_c = nullptr;
    uint32_t m_root = 0;
};
