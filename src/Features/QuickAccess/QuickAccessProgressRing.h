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
    // The fraction the determinate arc draws while it moves to a new progress; none: the state's.
    std::optional<double> arcProgress;
    // How far the success or failure badge has appeared: its scale about the centre and its opacity.
    double badgeReveal = 1;
};
// Paints the dimmed background over `bounds` and the state's content centred in it.
void paint(QPainter& painter, QRectF bounds, const QuickAccessProcessingState& state, const Look& look);
// The success (complete) or failure badge of `kind` alone, centred in `bounds`, at `reveal`.
void paintBadge(QPainter& painter, QRectF bounds, QuickAccessProcessingState::Kind kind, const Look& look, double reveal);
} // namespace QuickAccessProgressRing

// The indicator as a widget that takes no input; the spinner turns once a second while shown
// and unknown progress is on screen (still under reduce motion). A change of known progress moves
// the arc (at once under reduce motion); a badge scales and fades in as it comes and out as it
// goes; the host shows and hides the whole indicator with a fade. Its animations are children
// named "progress", "badge", "outgoingBadge" and "fade".
class QuickAccessProgressView : public QWidget {
    Q_OBJECT
public:
    // 0.2 s ease-out: the arc's move, the badges' and the indicator's own fades.
    static constexpr int transitionMs = 200;

    explicit QuickAccessProgressView(QWidget* parent = nullptr);

    void setState(const QuickAccessProcessingState& state);
    const QuickAccessProcessingState& state() const { return m_state; }
    void setReduceMotion(bool reduceMotion);
    void setRingSize(double ringSize, double lineWidth);
    bool isSpinning() const;

    // Fades the indicator in from hidden, or out and then hides it.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    double opacity() const { return m_opacity; }
    // What is on screen now, as the transitions run.
    std::optional<double> shownProgress() const;
    double badgeReveal() const { return m_look.badgeReveal; }
    std::optional<QuickAccessProcessingState::Kind> outgoingBadge() const { return m_outgoing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSpinner();

    QuickAccessProcessingState m_state = QuickAccessProcessingState::idle();
    QuickAccessProgressRing::Look m_look;
    QVariantAnimation* m_spinner = nullptr;
    QVariantAnimation* m_progress = nullptr;
    QVariantAnimation* m_badge = nullptr;
    QVariantAnimation* m_outgoingBadge = nullptr;
    QVariantAnimation* m_fade = nullptr;
    std::optional<QuickAccessProcessingState::Kind> m_outgoing;
    double m_outgoingReveal = 0;
    bool m_shown = false;
    double m_opacity = 1;
};
