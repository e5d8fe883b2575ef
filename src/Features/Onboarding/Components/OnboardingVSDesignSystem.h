#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QLabel>

#include <optional>

class MotionPreference;
class QPainter;
class QPalette;
class QRectF;

// The onboarding's own look, used by the splash, every onboarding step and the feature tour:
// greys made from plain white and black only, two text styles and three capsule buttons.
namespace VSDesignSystem {

// White at `dark` in the dark scheme, black at `light` in the light one.
struct ColorToken {
    double dark = 1;
    double light = 1;

    QColor resolve(ColorScheme scheme) const;
    // In the scheme the palette shows.
    QColor resolve(const QPalette& palette) const;
    bool operator==(const ColorToken&) const = default;
};

namespace Colors {
inline constexpr ColorToken primary {1.0, 1.0};
inline constexpr ColorToken secondary {0.85, 0.70};
inline constexpr ColorToken tertiary {0.65, 0.50};
inline constexpr ColorToken quaternary {0.50, 0.35};
inline constexpr ColorToken cardFill {0.08, 0.04};
inline constexpr ColorToken cardStroke {0.14, 0.10};
inline constexpr ColorToken divider {0.12, 0.10};
inline constexpr ColorToken buttonFill {0.25, 0.10};
inline constexpr ColorToken buttonStroke {0.35, 0.20};
inline constexpr ColorToken secondaryButtonFill {0.12, 0.06};
inline constexpr ColorToken secondaryButtonStroke {0.22, 0.15};
} // namespace Colors

namespace Typography {
const QFont& heading(); // 24, bold
const QFont& body(); // 13, regular
inline constexpr ColorToken bodyColor = Colors::secondary;
} // namespace Typography

// The system font at a pixel size and weight.
QFont systemFont(int pixelSize, QFont::Weight weight = QFont::Normal);
// The system green at an opacity.
QColor systemGreen(double opacity = 1);
// The system orange at an opacity.
QColor systemOrange(double opacity = 1);

// The scheme a widget is drawn in: that of its palette (which it takes from its window).
ColorScheme schemeOf(const QWidget& widget);

// A label in a font and a colour token, recoloured when the palette's scheme changes.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& text, const QFont& font, ColorToken color, QWidget* parent = nullptr);
    // `Typography.heading` in `primary`.
    static Label* heading(const QString& text, QWidget* parent = nullptr);
    // `Typography.body` in `Typography.bodyColor`.
    static Label* body(const QString& text, QWidget* parent = nullptr);

    ColorToken color() const { return m_color; }
    void setColor(ColorToken color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void recolour();

    ColorToken m_color;
    bool m_recolouring = false;
};

// A rounded rectangle filled, then stroked 1 point wide over the fill when a stroke is given.
void paintRoundedRect(QPainter& painter, const QRectF& frame, double radius, const QColor& fill,
                      const std::optional<QColor>& stroke = std::nullopt);

// A symbol in `primary` centred on a rounded tile of `secondaryButtonFill`.
class SymbolTile : public QWidget {
    Q_OBJECT
public:
    SymbolTile(const QString& symbol, int size, double radius, int symbolSize, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_radius;
    int m_symbolSize;
};

enum class ButtonStyle { primary, secondary, success };

// How a button of a style is drawn: its label font and colour, capsule fill and stroke, and the
// opacity of the whole button.
struct ButtonLook {
    QFont font;
    QColor label;
    QColor fill;
    QColor stroke;
    double opacity = 1;
};
// `disabled` changes only the fill of a primary button.
ButtonLook buttonLook(ButtonStyle style, bool disabled, bool pressed, ColorScheme scheme);

inline constexpr int buttonVerticalMargin = 8;
inline constexpr int buttonHorizontalMargin = 20;

// A capsule button of one of the styles: the label with 8 points above and below and 20 left and
// right, the capsule filled behind it and stroked (1 point) over it, drawn fainter while pressed.
// Whether it reacts to clicks is the host's (setEnabled); `isDisabled` changes the look only.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    explicit Button(const QString& text, ButtonStyle style = ButtonStyle::primary, QWidget* parent = nullptr);

    ButtonStyle style() const { return m_style; }
    void setStyle(ButtonStyle style);
    bool isDisabledLook() const { return m_disabledLook; }
    void setDisabledLook(bool disabled);
    // A smaller label (12 points) and margins, for buttons inside cards.
    void setSmall(bool small);

    ButtonLook look() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonStyle m_style;
    bool m_disabledLook = false;
    bool m_small = false;
};

} // namespace VSDesignSystem

// Whether the desktop asks to reduce motion, read anew at each use (nothing is cached).
class VuroMotionPreferences {
public:
    explicit VuroMotionPreferences(const MotionPreference& source) : m_source(source) {}
    // Over the platform's one reduce-motion source, which the history panel reads too.
    static VuroMotionPreferences& shared();

    bool reduceMotion() const;

private:
    const MotionPreference& m_source;
};
