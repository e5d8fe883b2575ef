#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QScrollArea;
class QVariantAnimation;
class QVBoxLayout;

// Where the parts of a step go in a container of a size.
struct OnboardingStepGeometry {
    static constexpr int maximumColumnWidth = 480;
    static constexpr int sideMargin = 40;
    static constexpr int bottomMargin = 55;
    static constexpr int backButtonBottomInset = 83;
    static constexpr int backButtonLeading = 24;
    static constexpr int backButtonSize = 32;

    // The content column's width: at most 480, keeping 40 on each side.
    static int columnWidth(int availableWidth);
    // The least height of the column's area: the height less the bottom margin, never negative.
    static int minimumColumnHeight(int availableHeight);
    // The back button: 24 from the left, centred in the height above the bottom 83.
    static QRect backButtonFrame(QSize available);
};

// The frame of an onboarding step: the step's views in one centred column of at most 480 points
// that scrolls (without scroll bars) when taller than the window, and, when the step can go back,
// a round back button at the left edge.
class OnboardingStepContainer : public QWidget {
    Q_OBJECT
public:
    // Takes `content`; without `onBack` there is no back button.
    explicit OnboardingStepContainer(QWidget* content, std::function<void()> onBack = {}, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    QAbstractButton* backButton() const { return m_back; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutColumn();

    QWidget* m_content;
    QScrollArea* m_scroll;
    QWidget* m_column;
    QWidget* m_strut;
    QAbstractButton* m_back = nullptr;
};

// The container's back button: an arrow in a 32-point circle, filled while the pointer is over it
// (fading in and out over 0.15 s).
class OnboardingBackButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit OnboardingBackButton(QWidget* parent = nullptr);
    bool isHovered() const { return m_hovered; }
    // 0 without the hover fill, 1 with it.
    double hoverProgress() const { return m_hoverProgress; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void setHovered(bool hovered);

    bool m_hovered = false;
    double m_hoverProgress = 0;
    QVariantAnimation* m_fade;
};

// One square of the backdrop's grain: at (x, y), 3 points wide, white at b / 255 × 0.03.
struct OnboardingNoiseSquare {
    int x = 0;
    int y = 0;
    std::uint8_t byte = 0;
    double opacity() const { return byte / 255.0 * 0.03; }
    bool operator==(const OnboardingNoiseSquare&) const = default;
};

// The backdrop of the onboarding windows: a flat grey of the scheme, a faint glow from the top
// edge's middle and a fixed grain, the same for every window of a size. The grain is rendered once
// per size and pixel ratio.
class OnboardingSurfaceBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr int noiseStep = 3;
    static constexpr double glowRadius = 500;

    explicit OnboardingSurfaceBackground(QWidget* parent = nullptr);

    // The grain's squares for a canvas of a size, columns left to right and each top to bottom;
    // none for an empty canvas.
    static std::vector<OnboardingNoiseSquare> noiseSquares(QSize size);
    // The grain drawn on a clear image of `size` points at `ratio`.
    static QImage renderNoise(QSize size, qreal ratio);
    // (28, 28, 30) dark, (242, 242, 247) light.
    static QColor baseColor(bool dark);
    // White at 0.04 dark, black at 0.02 light.
    static QColor glowColor(bool dark);

    // How many times the grain was rendered (it is kept while the size stays).
    int noiseRenderCount() const { return m_noiseRenders; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_noise;
    QSize m_noiseSize;
    qreal m_noiseRatio = 0;
    int m_noiseRenders = 0;
};
