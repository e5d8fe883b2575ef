#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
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
// applyMetrics(). Every edit goes through the functions it was made with.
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

// One option tile: a symbol (or a drawing) on a continuous rounded rectangle of radius 7, the
// selected one in the accent colour; a 1-point outline. It ignores input while disabled.
class QuickOptionButton : public QWidget {
    Q_OBJECT
public:
    // Draws the face in `rect` with the foreground colour; empty: the symbol.
    using Painter = std::function<void(QPainter&, const QRectF& rect, const QColor& foreground)>;

    using Look = QuickOptionLook;

    QuickOptionButton(QString icon, QString tooltip, std::function<void()> action, Look look = {}, Painter painter = {},
                      QWidget* parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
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

// A captioned row of option tiles: the selected index is read at refresh, a click writes the
// tile's index.
class QuickOptionRowControl : public QuickPropertyControl {
    Q_OBJECT
public:
    QuickOptionRowControl(QString title, QList<QuickOption> options, std::function<int()> selected,
                          std::function<void(int)> select, QWidget* parent = nullptr);

    void refresh() override;
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;
    QList<QuickOptionButton*> buttons() const { return m_buttons; }
    QuickPropertiesGroup* group() const { return m_group; }

private:
    QuickPropertiesGroup* m_group = nullptr;
    QList<QuickOption> m_options;
    QList<QuickOptionButton*> m_buttons;
    std::function<int()> m_selected;
};

// A captioned slider row: a 10-point symbol, a slider over `minimum`…`maximum` in `step`s and a
// value label of a fixed width. `onEditingChanged` hears the start and end of a drag.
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
        std::function<double()> value;
        std::function<void(double)> setValue;
        std::function<QString(double)> displayText;
        std::function<void(bool)> onEditingChanged = {};
    };

    explicit QuickSliderControl(Arguments arguments, QWidget* parent = nullptr);

    void refresh() override;
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;
    QSlider* slider() const { return m_slider; }
    QString valueText() const;
    QuickPropertiesGroup* group() const { return m_group; }

private:
    double valueAt(int position) const;
    int positionOf(double value) const;
    void updateIcon();

    Arguments m_arguments;
    QuickPropertiesGroup* m_group = nullptr;
    QLabel* m_icon = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_label = nullptr;
    QString m_iconName;
};

// A captioned one-line text field, 24 points high; each edit is written at once.
class QuickTextFieldControl : public QuickPropertyControl {
    Q_OBJECT
public:
    QuickTextFieldControl(QString title, std::function<QString()> text, std::function<void(const QString&)> setText,
                          QWidget* parent = nullptr);

    void refresh() override;
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;
    QLineEdit* field() const { return m_field; }

private:
    QuickPropertiesGroup* m_group = nullptr;
    QLineEdit* m_field = nullptr;
    std::function<QString()> m_text;
};

// Several captioned rows side by side, some shown only while a condition holds (the arrow
// style's bend direction and head pickers).
class QuickCompositeControl : public QuickPropertyControl {
    Q_OBJECT
public:
    struct Part {
        QuickPropertyControl* control;
        std::function<bool()> isShown = {};
    };
    explicit QuickCompositeControl(QWidget* parent = nullptr);
    void addPart(Part part);

    void refresh() override;
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;
    QList<QuickPropertyControl*> parts() const;

private:
    QHBoxLayout* m_layout = nullptr;
    QList<Part> m_parts;
};

// The three dash styles drawn as short lines, for the line-style tiles.
QuickOptionButton::Painter lineStyleIconPainter(const QList<double>& dash);
