#pragma once

#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"
#include "Features/Annotate/Models/AnnotateOvetPropertiesKind.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class AnnotateState;
class QHBoxLayout;
class InlineAreaPropertiesBackdrop;

// The edge of the properties bar that carries the caret: on top it points up, at the bottom down.
enum class InlineAreaCaretEdge { top, bottom };

// The floating bar beside the in-place annotation toolbar that edits the settings of one tool
// family (`kind`): thickness dots, colour swatches, text styles and size, mosaic effect and mode,
// highlight shapes, opacity and intensity sliders, the watermark text. It keeps no values of its
// own: it shows the state's inline tool surface (the first selected annotation of the kind, else
// the remembered settings) and writes every choice through the state's ovet operations. It follows
// the state's change signals while it lives.
//
// Geometry in the widget's own coordinates (y down). The widget is the 40-point bar itself, as
// wide as its content; its shadow and caret are drawn by a backdrop widget it keeps just behind
// itself in its parent (nothing is drawn outside the bar while it has no parent). GUI thread.
class InlineAreaPropertiesBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 40;
    static constexpr int horizontalPadding = 8;
    static constexpr int controlSpacing = 4;

    InlineAreaPropertiesBar(AnnotateState& state, AnnotateOvetPropertiesKind kind, QWidget* parent = nullptr);
    ~InlineAreaPropertiesBar() override;

    AnnotateOvetPropertiesKind kind() const { return m_kind; }
    // Builds the layout of another kind (a new kind's controls start closed and unhovered).
    void setKind(AnnotateOvetPropertiesKind kind);
    // The caret's tip `caretX` points from the bar's left edge, on `edge`.
    void setCaret(double caretX, InlineAreaCaretEdge edge);
    double caretX() const { return m_caretX; }
    InlineAreaCaretEdge caretEdge() const { return m_caretEdge; }
    // The font size list opens above the combo instead of below it.
    void setMenuOpensUpward(bool upward);
    bool menuOpensUpward() const { return m_menuOpensUpward; }
    // The side on which the tooltips of the bar's buttons and sliders open.
    void setTooltipEdge(InlineAreaTooltipEdge edge);
    InlineAreaTooltipEdge tooltipEdge() const { return m_tooltipEdge; }

    // The row of controls plus the paddings, in points.
    double contentWidth() const { return m_contentWidth; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Once per change of contentWidth().
    void contentWidthChanged(double width);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Controls;

    void rebuild();
    // Shows the state's current values in the controls that exist.
    void refresh();
    void updateContentWidth();
    void placeBackdrop();

    AnnotateState& m_state;
    AnnotateOvetPropertiesKind m_kind;
    double m_caretX = 0;
    InlineAreaCaretEdge m_caretEdge = InlineAreaCaretEdge::top;
    bool m_menuOpensUpward = false;
    InlineAreaTooltipEdge m_tooltipEdge = InlineAreaTooltipEdge::bottom;
    double m_contentWidth = 0;
    QHBoxLayout* m_row = nullptr;
    std::unique_ptr<Controls> m_controls;
    QPointer<InlineAreaPropertiesBackdrop> m_backdrop;
};
