#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRasterWindow>
#include <QString>

// A window with something to compare in a picture of the screen: a gradient across it crossed by
// sharp lines, and a text in the middle if one is given.
class PatternWindow final : public QRasterWindow {
public:
    struct Look {
        QColor from;
        QColor to;
        int lineStep = 37;
        int lineSlant = 0;  // how far right a line's bottom end is of its top end
        QColor line = Qt::white;
        qreal lineWidth = 1;  // 0: one device pixel at every scale
        QString text;
    };

    explicit PatternWindow(Look look) : m_look(std::move(look)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, m_look.from);
        gradient.setColorAt(1, m_look.to);
        painter.fillRect(QRect(QPoint(0, 0), size()), gradient);
        painter.setPen(QPen(m_look.line, m_look.lineWidth));
        for (int x = 0; x < width(); x += m_look.lineStep)
            painter.drawLine(x, 0, x + m_look.lineSlant, height());
        if (!m_look.text.isEmpty()) {
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
            painter.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter, m_look.text);
        }
    }

private:
    Look m_look;
};
