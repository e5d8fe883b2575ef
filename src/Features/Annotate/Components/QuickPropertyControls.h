#pragma once

#include "Shared/Extensions/SteppedBinding.h"
#include "Shared/Styles/DesignTokens.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QSlider;
class QuickPropertiesGroup;

// The two densities of the quick properties bar and their metrics, in points.
enum class QuickPropertiesDensity { regular, compact };

struct QuickPropertiesMetrics {
    int rowSpacing;
    int horizontalPadding;
    int groupSpacing;
    int contextChipWidth;
    int controlButtonWidth;
    int sliderWidth;
    int selectionInfoWidth;
    int selectionStyleControlWidth;
    int selectionToolPickerWidth;
    int strokeControlWidth;
    int textSizeControlWidth;
    int watermarkTextControlWidth;
    int watermarkStyleControlWidth;
    int opacityControlWidth;
    int rotationControlWidth;
    int cornerControlWidth;
    int blurTypeControlWidth;
};

const QuickPropertiesMetrics& quickPropertiesMetrics(QuickPropertiesDensity density);

// A control of the bar: it reads its value again at refresh() and takes the density's sizes at
// applyMetrics(). Every edit goes through the functions it was made with. GUI thread.
class QuickPropertyControl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void refresh() {}
    virtual void applyMetrics(const QuickPropertiesMetrics& metrics) = 0;
};

// The height of an option tile and its selected tints; unselected: the sidebar item default
// with the secondary colour at 14 % as outline.
struct QuickOptionLook {
    int height = 24;
    double selectedFillOpacity = 0.16;
    double selectedOutlineOpacity = 0.45;
};

// One option tile: a 12-point symbol (or a drawing) on a continuous rounded rectangle of radius 7,
// the selected one in the accent colour; a 1-point outline. It ignores input while disabled.
class QuickOptionButton : public QWidget {
    Q_OBJECT
public:
    // Draws the face in the tile's `rect` with the foreground colour; empty: the symbol.
    using Painter = std::function<void(QPainter&, const QRectF& rect, const QColor& foreground)>;

    using Look = QuickOptionLook;

    QuickOptionButton(QString icon, QString tooltip, std::function<void()> action, Look look = {}, Painter painter = {},
                      QWidget* parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    // The label's colour in place of the selection's (accent when selected, else secondary).
    void setForeground(std::optional<ColorToken> token);
    // Drawn at this opacity while disabled (1: as when enabled).
    void setDisabledOpacity(double opacity);
    void setButtonWidth(int width);
    // What a click does (when enabled).
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_icon;
    std::function<void()> m_action;
    Look m_look;
    Painter m_painter;
    bool m_isSelected = false;
    std::optional<ColorToken> m_foreground;
    double m_disabledOpacity = 1;
};

// One option of a row.
struct QuickOption {
    QString icon;
    QString tooltip;
    QuickOptionButton::Painter painter = {};
    // Read again at each refresh when given.
    std::function<QString()> currentIcon = {};
    std::function<QString()> currentTooltip = {};
    // The state a switch announces to assistive technology (its accessible description).
    std::function<QString()> currentAccessibleValue = {};
};

// A captioned row of option tiles, 5 points apart: the selected index is read at refresh, a click
// writes the tile's index (also when it is already selected). Tiles take the density's width.
class QuickOptionRowControl : public QuickPropertyControl {
    Q_OBJECT
public:
    QuickOptionRowControl(QString title, QList<QuickOption> options, std::function<int()> selected,
                          std::function<void(int)> select, QWidget* parent = nullptr);

    void refresh() override;
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;
    QList<QuickOptionButton*> buttons() const { return m_buttons; }
    QuickPropertiesGroup* group() const { return m_group; }
    // The row the tiles stand in, for controls that add to it.
    QHBoxLayout* tileRow() const { return m_tileRow; }

private:
    QuickPropertiesGroup* m_group = nullptr;
    QHBoxLayout* m_tileRow = nullptr;
    QList<QuickOption> m_options;
    QList<QuickOptionButton*> m_buttons;
    std::function<int()> m_selected;
};

// A captioned slider row: a 10-point symbol, a slider over `minimum`…`maximum` in `step`s and a
// value label of a fixed width, 6 points apart. The slider writes through `value` stepped by
// `step` within the range; the label shows the stored value as read. When `onEditingChanged` is
// given it hears true when a drag starts and false when it ends, also when the row is hidden
// mid-drag.
class QuickSliderControl : public QuickPropertyControl {
    Q_OBJECT
public:
    struct Arguments {
        std::function<QString()> title;
        std::function<QString()> icon;
        double minimum;
        double maximum;
        double step;
        int labelWidth;
        Binding<double> value;
        std::function<QString(double)> displayText;
        std::function<void(bool)> onEditingChanged = {};
    };

    explicit QuickSliderControl(Arguments arguments, QWidget* parent = nullptr);

    void refresh() override;
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;
    QSlider* slider() const { return m_slider; }
    QString valueText() const;
    QString iconName() const { return m_iconName; }
    QuickPropertiesGroup* group() const { return m_group; }
    // What a slider write stores: the stepped, clamped value through the binding.
    void write(double value);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    double valueAt(int position) const;
    int positionOf(double value) const;
    void updateIcon();
    void tintIcon();
    void endDrag();

    Arguments m_arguments;
    Binding<double> m_stepped;
    QuickPropertiesGroup* m_group = nullptr;
    QLabel* m_icon = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_label = nullptr;
    QString m_iconName;
    bool m_isReportingDrag = false;
};

// A captioned one-line text field without a frame, 24 points high, 8 points of inner space at
// each side, on a continuous rounded rectangle of radius 7 (the sidebar item default, outlined
// with the secondary colour at 14 %); each edit is written at once, untrimmed.
class QuickTextFieldControl : public QuickPropertyControl {
    Q_OBJECT
public:
    QuickTextFieldControl(QString title, Binding<QString> text, QWidget* parent = nullptr);

    void refresh() override;
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;
    QLineEdit* field() const { return m_field; }
    QuickPropertiesGroup* group() const { return m_group; }

private:
    QuickPropertiesGroup* m_group = nullptr;
    QLineEdit* m_field = nullptr;
    Binding<QString> m_text;
};

// The value labels of the slider rows: localizable formats of a whole number and its unit.
namespace QuickPropertyValueText {
QString fontSize(double value);        // truncated: 16.9 → "16pt"
QString percent(double value);         // × 100, halves away from zero: 0.225 → "23%"
QString rotation(double value);        // halves away from zero: -24.5 → "-25deg"
QString cornerRadius(double value);    // truncated: 12.7 → "12"
}  // namespace QuickPropertyValueText

// The index of `value` among a style table's rows (their `value` field); -1 when absent.
template <typename Table, typename Value> int quickIndexIn(const Table& table, Value value)
{
    for (int i = 0; i < int(table.size()); ++i)
        if (table[i].value == value)
            return i;
    return -1;
}
