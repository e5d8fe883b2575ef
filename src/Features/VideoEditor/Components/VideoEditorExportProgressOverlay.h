#pragma once

#include <QWidget>

class QLabel;
class QVariantAnimation;
class VideoEditorState;

// The share of an export shown in the overlay's bar: `progress` clamped to 0–1, 0 for NaN.
float exportProgressFillFraction(float progress);
// The overlay's percentage: the clamped share times 100 (in float, as the state holds it),
// truncated toward zero; 0.427 → 42, 0.999 → 99, NaN → 0.
int exportProgressPercent(float progress);

// The bar of the overlay: an 8-point track of grey at 30 % with the accent fill from the leading
// edge, `max(0, width × share)` wide. A new share moves the fill over 0.2 s, ease-in-out.
class ExportProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 8;
    static constexpr int animationMilliseconds = 200;

    explicit ExportProgressBar(QWidget* parent = nullptr);

    // The share the fill moves to (any float; drawn clamped).
    void setProgress(float progress);
    // The share drawn now, 0 to 1.
    double shownFraction() const { return m_shown; }
    double targetFraction() const { return m_target; }
    // The fill's width in pixels for the share drawn now.
    double fillWidth() const;

    QSize sizeHint() const override { return {232, barHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_shown = 0;
    double m_target = 0;
    QVariantAnimation* m_animation = nullptr;
};

// The card over the whole editor while an export runs: the parent dimmed by black at 60 %, and
// centred a 280-point card with the pulsing film symbol, "Exporting Video", the bar, the
// percentage and the state's status line. It has no controls and blocks the pointer to what lies
// beneath. It covers its parent and follows the parent's size (an event filter on the parent);
// it shows itself while the state's isExporting() holds, raised over its siblings, and hides
// otherwise. GUI thread.
class ExportProgressOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardWidth = 280;
    static constexpr int cardPadding = 24;
    static constexpr int cardSpacing = 16;
    static constexpr double cardCornerRadius = 12;
    static constexpr double dimOpacity = 0.6;

    ExportProgressOverlay(VideoEditorState& state, QWidget* parent);
    ~ExportProgressOverlay() override;

    // The card in the overlay's coordinates.
    QRect cardRect() const;
    ExportProgressBar* bar() const { return m_bar; }
    QString percentText() const;
    QString statusText() const;
    QString titleText() const;
    // The symbol's pulse runs (only while shown).
    bool isPulsing() const;

    // Reads the state again.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeCard();

    VideoEditorState& m_state;
    QWidget* m_card = nullptr;
    QWidget* m_symbol = nullptr;
    QLabel* m_title = nullptr;
    ExportProgressBar* m_bar = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_status = nullptr;
    QVariantAnimation* m_pulseAnimation = nullptr;
};
