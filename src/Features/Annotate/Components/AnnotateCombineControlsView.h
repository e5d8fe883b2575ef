#pragma once

#include "Features/Annotate/Models/CombineSessionSnapshot.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include <map>

class AnnotateState;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class QVBoxLayout;

// The segmented choice between automatic stitching and the free canvas of a combination.
class AnnotateCombineModePicker : public QWidget {
    Q_OBJECT
public:
    explicit AnnotateCombineModePicker(AnnotateState& state, QWidget* parent = nullptr);

    QAbstractButton* segment(CombineImagesMode mode) const;

private:
    void refresh();

    AnnotateState& m_state;
    std::map<CombineImagesMode, QAbstractButton*> m_segments;
};

// The gap between combined images: a label, a small number field and a slider over 0 ... 80
// image points. Dragging moves only the shown value; the gap is handed on when the slider is
// released or a typed number is submitted (clamped into the range). A text that is no number
// leaves the gap alone and the field shows the current gap again.
class AnnotateCombineGapRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumGap = 80;

    explicit AnnotateCombineGapRow(AnnotateState& state, QWidget* parent = nullptr);

    QSlider* slider() const { return m_slider; }
    QLineEdit* field() const { return m_field; }

private:
    void showGap(double gap);
    void submitField();

    AnnotateState& m_state;
    QSlider* m_slider = nullptr;
    QLineEdit* m_field = nullptr;
};

// The controls of an image combination, shown in the effects sidebar while combine mode is on:
// the mode, the stitching direction, the order of the images and the gap between them. It holds
// only the window's AnnotateState and changes it through its combine operations. GUI thread.
class AnnotateCombineControlsView : public QWidget {
    Q_OBJECT
public:
    // Sections that only matter for automatic stitching, on the free canvas.
    static constexpr double inactiveSectionOpacity = 0.45;

    explicit AnnotateCombineControlsView(AnnotateState& state, QWidget* parent = nullptr);

    AnnotateCombineModePicker* modePicker() const { return m_modePicker; }
    QWidget* directionSection() const { return m_directionSection; }
    QAbstractButton* directionButton(CombineImagesDirection direction) const;
    // The resolved direction beside the "Arrangement" title; empty unless the direction is smart.
    QLabel* resolvedDirectionLabel() const { return m_resolvedDirection; }
    QWidget* imageOrderSection() const { return m_imageOrderSection; }
    QLabel* imageCountLabel() const { return m_imageCount; }
    // The row of the image at `index` of the combine order and its two move buttons.
    QWidget* imageRow(int index) const;
    QToolButton* moveEarlierButton(int index) const;
    QToolButton* moveLaterButton(int index) const;
    QWidget* spacingSection() const { return m_spacingSection; }
    AnnotateCombineGapRow* gapRow() const { return m_gapRow; }

private:
    struct ImageRow {
        QWidget* row;
        QToolButton* earlier;
        QToolButton* later;
    };

    QWidget* makeDirectionSection();
    QWidget* makeImageOrderSection();
    QAbstractButton* makeDirectionButton(CombineImagesDirection direction, const QString& title, const QString& icon,
                                         QWidget* parent);
    void refreshDirection();
    void refreshImageRows();

    AnnotateState& m_state;
    AnnotateCombineModePicker* m_modePicker = nullptr;
    QWidget* m_directionSection = nullptr;
    QLabel* m_resolvedDirection = nullptr;
    std::map<CombineImagesDirection, QAbstractButton*> m_directionButtons;
    QWidget* m_imageOrderSection = nullptr;
    QLabel* m_imageCount = nullptr;
    QVBoxLayout* m_imageRowsLayout = nullptr;
    QList<ImageRow> m_imageRows;
    QWidget* m_spacingSection = nullptr;
    AnnotateCombineGapRow* m_gapRow = nullptr;
};
