#pragma once

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

// A window of about one colour that repaints every 100 ms in a slightly other shade: a screen cast
// sends a picture only when the screen changes, and the colour tells the outputs' pictures apart.
class ShadingColourWindow : public QWidget {
public:
    explicit ShadingColourWindow(QColor colour, const QString& title = QStringLiteral("colour")) : m_colour(colour)
    {
        setWindowTitle(title);
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_odd = !m_odd;
            update();
        });
        m_timer.start();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_odd ? m_colour.lighter(104) : m_colour); }

private:
    QColor m_colour;
    QTimer m_timer;
    bool m_odd = false;
};
