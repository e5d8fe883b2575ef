#pragma once

#include "Features/Annotate/InlineArea/InlineAreaPropertiesBar.h"
#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"
#include "Features/Annotate/Models/AnnotateOvetDrawSettings.h"

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

// The small controls of the in-place properties bar. They are value views: each shows what its
// owner passes in and reports the user's choice through a callback, synchronously, on the GUI
// thread; only hover and open flags are their own. Sizes in points (Qt device-independent
// pixels), widget coordinates y down. Colours follow the colour scheme of the widget's palette
// (OvetDadevovizaTheme::colorScheme).

// The caret of the properties bar: a triangle whose tip lies 6 points outside `edge` of a
// rectangle at `caretX` from its left edge, with a 12-point base 1 point inside that edge.
struct InlineAreaCaretShape {
    double caretX = 0;
    InlineAreaCaretEdge edge = InlineAreaCaretEdge::top;

    static constexpr double halfBase = 6;
    static constexpr double reach = 6;
    static constexpr double baseInset = 1;

    // The closed triangle for `rect` (y down: the top edge is rect.top()).
    QPolygonF path(const QRectF& rect) const;
};

// A button that shows a selection it does not own: clicks never toggle it. Checkable only so that
// accessibility reports the selected state. `action` runs once per click released inside.
class InlineAreaValueButton : public QAbstractButton {
    Q_OBJECT
public:
    InlineAreaValueButton(std::function<void()> action, QWidget* parent);

    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }
    bool isHovering() const { return m_hovering; }

protected:
    void nextCheckState() override {}
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hovering = false;
};

// The square button of the bar: `label` (a display widget it takes over) centred in a frame of
// `width` (its own width when none) by 28, the face at least 28 wide; behind it a rounded
// background, selected before hovered. Its tooltip is also its accessibility label.
class InlineAreaPropertyButton : public InlineAreaValueButton {
    Q_OBJECT
public:
    static constexpr int faceHeight = 28;
    static constexpr int minimumFaceWidth = 28;
    static constexpr double cornerRadius = 6;

    struct Options {
        QString tooltip;
        InlineAreaTooltipEdge tooltipEdge = InlineAreaTooltipEdge::bottom;
        bool isSelected = false;
        std::optional<int> width;
    };
    InlineAreaPropertyButton(Options options, QWidget* label, std::function<void()> action, QWidget* parent = nullptr);

    const QString& tooltipText() const { return m_tooltip; }
    void setTooltipEdge(InlineAreaTooltipEdge edge);
    QWidget* label() const { return m_label; }
    // The background drawn now: none when transparent.
    std::optional<QColor> backgroundColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_tooltip;
    std::optional<int> m_width;
    QWidget* m_label;
};

// A filled circle of a thickness step's dot diameter.
class InlineAreaThicknessDot : public QWidget {
public:
    InlineAreaThicknessDot(double diameter, QColor color, QWidget* parent = nullptr);
    double diameter() const { return m_diameter; }
    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_diameter;
    QColor m_color;
};

// A symbol drawn in one colour at `pointSize`, centred.
class InlineAreaSymbolLabel : public QWidget {
public:
    InlineAreaSymbolLabel(QString symbol, int pointSize, QColor color, QWidget* parent = nullptr);
    const QString& symbol() const { return m_symbol; }
    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);
    QSize sizeHint() const override { return {m_pointSize, m_pointSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    int m_pointSize;
    QColor m_color;
};

// A "T" that shows a text style: normal in `color`; fill as a `color` chip with the letter in
// `panelColor`; outline as a `panelColor` letter edged 0.9 points wide in `color`.
class InlineAreaTextStyleGlyph : public QWidget {
public:
    static constexpr int side = 18;
    static constexpr double outlineOffset = 0.9;

    InlineAreaTextStyleGlyph(AnnotateOvetTextStyle style, QColor color, QColor panelColor, QWidget* parent = nullptr);
    AnnotateOvetTextStyle style() const { return m_style; }
    const QColor& color() const { return m_color; }
    void setColors(const QColor& color, const QColor& panelColor);
    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnnotateOvetTextStyle m_style;
    QColor m_color;
    QColor m_panelColor;
};

// One palette colour as an 18-point rounded square, the checkmark on it while it is the current
// colour; no hover or selected background. Its colour's name is its accessibility label.
class InlineAreaColorSwatch : public InlineAreaValueButton {
    Q_OBJECT
public:
    static constexpr int side = 18;

    InlineAreaColorSwatch(AnnotateOvetColor color, std::function<void()> action, QWidget* parent = nullptr);
    AnnotateOvetColor paletteColor() const { return m_color; }
    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnnotateOvetColor m_color;
};

class InlineAreaFontSizeMenu;

// The font size field, 60 by 26: the current size rounded to a whole number and a chevron; a
// click opens or closes the list of sizes, a click on a row reports that size and closes it. The
// list is drawn over the field's window, below the field or (`opensUpward`) over it, and closes
// when the field is hidden or goes away.
class InlineAreaFontSizeCombo : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr std::array<double, 9> sizes{12, 14, 16, 18, 20, 24, 28, 36, 48};
    static constexpr int fieldWidth = 60;
    static constexpr int fieldHeight = 26;
    static constexpr int rowHeight = 24;
    static constexpr int listPadding = 4;
    static constexpr int listGap = 4;
    static constexpr double listCornerRadius = 6;

    InlineAreaFontSizeCombo(double fontSize, bool opensUpward, std::function<void(double)> onSelect,
                            QWidget* parent = nullptr);
    ~InlineAreaFontSizeCombo() override;

    double fontSize() const { return m_fontSize; }
    void setFontSize(double fontSize);
    bool opensUpward() const { return m_opensUpward; }
    void setOpensUpward(bool upward);
    bool isOpen() const { return m_menu != nullptr; }
    // The open list; null while closed.
    InlineAreaFontSizeMenu* menu() const { return m_menu; }

    // `fontSize` rounded half away from zero, in decimal digits.
    static QString displayText(double fontSize);
    // A row is marked when the size differs from it by less than 0.5.
    static bool marks(double rowSize, double fontSize);
    // The list's rectangle relative to the field's top-left corner.
    static QRectF listFrame(bool opensUpward);

    QSize sizeHint() const override { return {fieldWidth, fieldHeight}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class InlineAreaFontSizeMenu;
    void setOpen(bool open);
    void choose(double size);
    void placeMenu();
    void watchAncestors(bool watch);

    double m_fontSize;
    bool m_opensUpward;
    std::function<void(double)> m_onSelect;
    QPointer<InlineAreaFontSizeMenu> m_menu;
};

// The open list of the font size combo, a child of the combo's window.
class InlineAreaFontSizeMenu : public QWidget {
    Q_OBJECT
public:
    explicit InlineAreaFontSizeMenu(InlineAreaFontSizeCombo& combo);

    std::optional<double> hoveredSize() const { return m_hovered; }
    // The list's rectangle in this widget (it keeps room for its shadow around it).
    QRectF listRect() const;
    // The row's rectangle in this widget.
    QRectF rowRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<int> rowAt(QPointF point) const;

    QPointer<InlineAreaFontSizeCombo> m_combo;
    std::optional<double> m_hovered;
};

// A small slider, 96 wide with 4 points on each side, tinted brand blue: a press on the track or
// the thumb starts an edit (`onBegin`), every new value within the range goes to `onChange`, the
// release ends it (`onEnd`). An edit cut short (the slider hidden or gone) still ends with
// `onEnd`. The label is its tooltip and accessibility label, never drawn.
class InlineAreaSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int trackWidth = 96;
    static constexpr int sidePadding = 4;
    static constexpr int sliderHeight = 20;
    static constexpr double thumbDiameter = 12;

    struct Callbacks {
        std::function<void()> onBegin;
        std::function<void(double)> onChange;
        std::function<void()> onEnd;
    };
    InlineAreaSlider(QString label, double value, double minimum, double maximum, InlineAreaTooltipEdge tooltipEdge,
                     Callbacks callbacks, QWidget* parent = nullptr);
    ~InlineAreaSlider() override;

    const QString& label() const { return m_label; }
    double value() const { return m_value; }
    void setValue(double value);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    void setTooltipEdge(InlineAreaTooltipEdge edge);
    bool isEditing() const { return m_editing; }
    // The value under a widget x, within the range.
    double valueAt(double x) const;
    // The widget x of a value's thumb centre.
    double positionOf(double value) const;

    QSize sizeHint() const override { return {trackWidth + 2 * sidePadding, sliderHeight}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void change(double value);
    void endEdit();

    QString m_label;
    double m_value;
    double m_minimum;
    double m_maximum;
    Callbacks m_callbacks;
    bool m_editing = false;
    std::optional<double> m_lastReported;
};

// The single-line watermark text field, 168 by 26: shows the owner's text; every edit (a key, a
// paste, a deletion) reports the new text cut to its first 20 characters. Return adds nothing.
class InlineAreaWatermarkField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int fieldWidth = 168;
    static constexpr int fieldHeight = 26;

    InlineAreaWatermarkField(const QString& text, std::function<void(const QString&)> onChange, QWidget* parent = nullptr);

    // Shows `text` unless it is already shown (the cursor then stays where it is).
    void showText(const QString& text);

    // The font the prompt is drawn in: the field's own, made smaller where the prompt would not
    // fit whole inside the field's padding (a wide system font).
    QFont promptFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    std::function<void(const QString&)> m_onChange;
};
