#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QPushButton;

// The dashed "+" circle of the colour grids: the item-default fill at 55 %, a 1-point outline of
// dashes 3 and gaps 2 in the secondary colour at 45 %, and "plus" at 0.48 of the size (at least 9).
class AnnotateAddColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit AnnotateAddColorSwatch(double size, QWidget* parent = nullptr);
    // Paints the swatch into `circle`.
    static void paint(QPainter& painter, const QRectF& circle, const QPalette& palette, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_size = 22;
};

// A custom-colour editor: a saturation and brightness field 118 points tall, hue and alpha sliders
// 14 points tall, and "Cancel" (Escape) and "Apply" (Return). It starts from the draft colour
// unless that is clear; every edit hands the edited colour to `onEdit`, which stores it as the
// draft and as the selected colour.
class AnnotateCustomColorPickerPanel : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const QColor&)> onEdit;
        std::function<void()> onCancel;
        std::function<void()> onApply;
    };

    AnnotateCustomColorPickerPanel(const QColor& draftColor, Actions actions, QWidget* parent = nullptr);

    // Hue, saturation, brightness and alpha, each 0…1.
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double brightness() const { return m_brightness; }
    double alpha() const { return m_alpha; }
    QColor editedColor() const;
    // An edit, as the fields make it: stores the components and reports the colour.
    void setComponents(double hue, double saturation, double brightness, double alpha);

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }

private:
    class SaturationBrightnessField;
    class ComponentSlider;

    double m_hue = 0;
    double m_saturation = 1;
    double m_brightness = 1;
    double m_alpha = 1;
    Actions m_actions;
    QWidget* m_field = nullptr;
    QWidget* m_hueSlider = nullptr;
    QWidget* m_alphaSlider = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};
