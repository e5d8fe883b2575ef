#pragma once

#include "Platform/X11/OverlayWindowState.h"

#include <QColor>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

// A window that covers one screen as the selection overlays do: frameless, above the others,
// translucent, a dim black over the whole screen; full screen where a window cannot be placed.
class TranslucentCover final : public QWidget {
public:
    explicit TranslucentCover(QScreen* screen)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_screen(screen)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(screen->geometry());
    }

    void showCovering() { OverlayWindowState::showCovering(*this, m_screen); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), QColor(0, 0, 0, 70));
    }

private:
    QScreen* m_screen;
};

// The first point of a picture of the screen in a strong red (a pattern window's), dimmed as the
// cover dims it; (-1, -1) where there is none.
inline QPoint strongRedPoint(const QImage& picture)
{
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            if (const QColor c = picture.pixelColor(x, y); c.red() > 110 && c.green() < 50 && c.blue() < 70)
                return {x, y};
    return {-1, -1};
}

inline bool showsStrongRed(const QImage& picture)
{
    return strongRedPoint(picture).x() >= 0;
}
