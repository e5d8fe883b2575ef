#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QRectF>

class QPainter;

// Draws a card at its hover or selection scale about its centre, with a soft shadow of a rounded
// rectangle beneath (paintSoftShadow), both reaching past the widget's own rectangle.
class HistoryCardEffect : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

    struct Parameters {
        double scale = 1;
        QRectF preview;  // the shadow's shape, widget coordinates
        double cornerRadius = 0;
        double blurRadius = 0;  // widget coordinates
        double offsetY = 0;
        QColor color = Qt::transparent;
        bool operator==(const Parameters&) const = default;
    };

    void setParameters(const Parameters& parameters);
    const Parameters& parameters() const { return m_p; }
    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    Parameters m_p;
};
