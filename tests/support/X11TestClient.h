#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

struct xcb_connection_t;

// An X client of the test's own, apart from Qt's connection: it opens windows with known
// titles, owners and colours, and reads pixels back from the server.
class X11TestClient {
public:
    X11TestClient();
    ~X11TestClient();
    X11TestClient(const X11TestClient&) = delete;
    X11TestClient& operator=(const X11TestClient&) = delete;

    bool isConnected() const { return m_connection != nullptr; }
    QSize screenSize() const;

    // Maps a window filled with `color` at `frame` (root coordinates) and waits until it is
    // viewable and painted. Answers the window id.
    uint32_t showWindow(const QRect& frame, const QColor& color, const QString& title,
                        const QString& wmClass = QStringLiteral("dz-fixture"));
    // Fills part of a window (window coordinates) and waits until the server has done it.
    void fill(uint32_t window, const QRect& area, const QColor& color);
    void destroyWindow(uint32_t window);

    // Pixels of the root window in `area`, as 32-bit RGB.
    QImage grabRoot(const QRect& area) const;

private:
    void sync() const;
    uint32_t allocColor(const QColor& color) const;

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_rootVisual = 0;
    uint8_t m_rootDepth = 0;
    uint16_t m_width = 0, m_height = 0;
};
