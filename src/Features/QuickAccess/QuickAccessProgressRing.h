#pragma once

#include "Services/QuickAccess/QuickAccessItem.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;
class QVariantAnimation;

// The overlay a card lays over its thumbnail while work on its file runs or has ended: a spinner
// when the amount of work is unknown, a filling ring with a percentage when it is known, a green
// check mark on success, a red cross on failure. Geometry is in widget points, y down.
namespace QuickAccessProgressRing {
// Progress held to 0…1; none for a progress that is not a finite number (shown as the spinner).
std::optional<double> clampedProgress(double progress);
// The clamped fraction × 100 cut to a whole number, then "%".
QString percentText(double progress);
// The check mark drawn up to `progress` (0…1) of its length inside `frame`.
QPainterPath checkmarkPath(QRectF frame, double progress);

struct Look {
    double ringSize = 40;
    double lineWidth = 3;
    bool reduceMotion = false;
    double rotationDegrees = 0;  // of the spinner
};
// Paints the dimmed background over `bounds` and the state's content centred in it.
void paint(QPainter& painter, QRectF bounds, const QuickAccessProcessingState& state, const Look& look);
} // namespace QuickAccessProgressRing

// The indicator as a widget that takes no input; the spinner turns once a second while shown
// and unknown progress is on screen (still under reduce motion).
class QuickAccessProgressView : public QWidget {
    Q_OBJECT
public:
    explicit QuickAccessProgressView(QWidget* parent = nullptr);

    void setState(const QuickAccessProcessingState& state);
    const QuickAccessProcessingState& state() const { return m_state; }
    void setReduceMotion(bool reduceMotion);
    void setRingSize(double ringSize, double lineWidth);
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSpinner();

    QuickAccessProcessingState m_state = QuickAccessProcessingState::idle();
    QuickAccessProgressRing::Look m_look;
    QVariantAnimation* m_spinner = nullptr;
};
