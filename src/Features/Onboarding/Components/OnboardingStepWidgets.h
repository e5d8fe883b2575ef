#pragma once

#include "Features/Onboarding/Components/OnboardingStepTexts.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"

#include <QColor>
#include <QWidget>

#include <functional>

class OnboardingLocalizationController;
class OnboardingSymbol;
class QBoxLayout;
class QLabel;
class QPainter;
class QRectF;
class QVBoxLayout;

namespace OnboardingStepWidgets {

// A step model's texts looked up in the controller's language.
OnboardingStepTexts texts(OnboardingLocalizationController& localization);

// Adds `widget` to the column `space` points below the previous item, centred, at most
// `maximumWidth` wide (0: as wide as the column).
void addCentred(QVBoxLayout* column, QWidget* widget, int space, int maximumWidth = 0);

// The top of a step: its symbol in `secondary`, the heading `titleSpace` below it and the
// centred body text 4 below that, at most `subtitleWidth` wide.
struct StepHeader {
    OnboardingSymbol* symbol;
    VSDesignSystem::Label* title;
    VSDesignSystem::Label* subtitle;
};
StepHeader addHeader(QVBoxLayout* column, QWidget* content, const QString& symbol, int symbolSize, int titleSpace, int subtitleWidth);

// A step's widget in its frame: the view holds one OnboardingStepContainer filling it.
QVBoxLayout* framed(QWidget* view, QWidget* content, std::function<void()> onBack);

// A plain-text label in a font and a fixed colour (the system greens and oranges).
QLabel* colouredLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent);

// A rounded rectangle (continuous corners) filled, then stroked inside its frame.
void paintCard(QPainter& painter, const QRectF& frame, double radius, const QColor& fill, const QColor& stroke, double lineWidth = 1);

// Binds plain Return (no modifiers) on the window to `button`'s click while it is shown and enabled.
void bindReturnKey(QAbstractButton* button);

} // namespace OnboardingStepWidgets

// One item of a step's column: its child centred, as wide as `maximumWidth` allows (its own
// preferred width when 0), and as tall as the child needs at that width, so wrapped texts keep
// every line.
class OnboardingCentredItem : public QWidget {
    Q_OBJECT
public:
    OnboardingCentredItem(QWidget* child, int maximumWidth, QWidget* parent = nullptr);

    QWidget* child() const { return m_child; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int childWidth(int available) const;
    void place();

    QWidget* m_child;
    int m_maximumWidth;
};

// A symbol drawn in one colour; the colour follows the palette's scheme.
class OnboardingSymbol : public QWidget {
    Q_OBJECT
public:
    using Colour = std::function<QColor(ColorScheme)>;
    OnboardingSymbol(const QString& symbol, int size, Colour colour, QWidget* parent = nullptr);
    OnboardingSymbol(const QString& symbol, int size, VSDesignSystem::ColorToken token, QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol, Colour colour);
    // Turns the drawing about its centre, in degrees.
    void setRotation(double degrees);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    int m_size;
    Colour m_colour;
    double m_rotation = 0;
};
