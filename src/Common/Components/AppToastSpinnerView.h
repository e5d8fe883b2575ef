#pragma once

// The spinning ring for work in progress of the toasts, the in-place toolbar and the sidebars.

#include "Shared/Styles/DesignTokens.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class QPainter;
class QVariantAnimation;

// A ring of diameter `size`, centred in the widget, that turns once every 0.9 s while the widget
// is shown. The stroke reaches past the diameter by half its width: give it a little room.
class AppToastSpinnerView final : public QWidget {
    Q_OBJECT
public:
    AppToastSpinnerView(QList<QColor> colors, qreal size, QWidget* parent = nullptr);
    // In one colour resolved against the widget's palette at each paint, so it follows the scheme.
    AppToastSpinnerView(ColorToken colour, qreal size, QWidget* parent = nullptr);

    const QList<QColor>& colors() const { return m_colors; }
    qreal size() const { return m_size; }
    void setColors(QList<QColor> colors);
    void setSize(qreal size);
    // Turning: from the moment it is shown until it is hidden.
    bool isSpinning() const { return m_spinning; }

    QSize sizeHint() const override;

    // Paints the ring of diameter `size` centred on `centre`, turned `angle` degrees clockwise, in
    // `colors` (empty: the default blue); for the spinners drawn into a picture.
    static void paintRing(QPainter& painter, QPointF centre, qreal size, qreal angle, const QList<QColor>& colors);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QList<QColor> m_colors;
    std::optional<ColorToken> m_token;
    qreal m_size;
    bool m_spinning = false;
    qreal m_angle = 0;  // degrees, clockwise
    QVariantAnimation* m_spin;
};
