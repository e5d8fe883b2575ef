#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>

class AnnotateState;
class QSlider;
class SidebarLabel;

// A captioned slider over one number of the editor state: the caption and the value formatted
// with a printf format (one floating-point conversion) on one line, a slider under them. The
// slider writes the value on every move; it keeps no value of its own (refresh() reads it back).
// GUI thread.
class MockupSlider : public QWidget {
    Q_OBJECT
public:
    // Read and write the edited member.
    struct Binding {
        std::function<double()> get;
        std::function<void(double)> set;
    };
    // Slider positions per unit: values are continuous down to this resolution.
    static constexpr double stepsPerUnit = 1000;

    MockupSlider(const QString& label, Binding value, double minimum, double maximum, const QString& format,
                 QWidget* parent = nullptr);

    // Shows the bound value.
    void refresh();

    QString readout() const;
    QSlider* slider() const { return m_slider; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

private:
    Binding m_value;
    double m_minimum;
    double m_maximum;
    QString m_format;
    SidebarLabel* m_readout = nullptr;
    QSlider* m_slider = nullptr;
};

// The mockup controls of the sidebar (mockup mode only): the X, Y and Z rotations and the depth
// (perspective) of the tilted card, and a button that puts every mockup value back. Every row
// reads and writes the state's members; the rows follow the state whenever a mockup value
// changes (a preset applied, the reset). GUI thread.
class MockupControlsSection : public QWidget {
    Q_OBJECT
public:
    explicit MockupControlsSection(AnnotateState& state, QWidget* parent = nullptr);

    MockupSlider* xAxisRow() const { return m_x; }
    MockupSlider* yAxisRow() const { return m_y; }
    MockupSlider* zAxisRow() const { return m_z; }
    MockupSlider* depthRow() const { return m_depth; }
    QAbstractButton* resetButton() const { return m_reset; }

private:
    void refresh();

    QPointer<AnnotateState> m_state;
    MockupSlider* m_x = nullptr;
    MockupSlider* m_y = nullptr;
    MockupSlider* m_z = nullptr;
    MockupSlider* m_depth = nullptr;
    QAbstractButton* m_reset = nullptr;
};
