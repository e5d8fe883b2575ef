#pragma once

#include "Features/Annotate/InlineArea/InlineAreaControlGeometry.h"
#include "Features/Annotate/InlineArea/InlineAreaMoveGesture.h"
#include "Features/Annotate/InlineArea/InlineAreaPropertiesBar.h"
#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"
#include "Features/Annotate/Models/AnnotateOvetPropertiesKind.h"
#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Shared/Styles/ColorScheme.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

class AnnotateState;
class InlineAreaAnnotateSession;
class QPainter;

// What a toolbar button shows: a symbol by name, or a short text drawn as the icon.
struct InlineAreaToolbarIcon {
    enum class Kind { symbol, glyph };
    Kind kind = Kind::symbol;
    QString name;

    static InlineAreaToolbarIcon symbol(QString name) { return {Kind::symbol, std::move(name)}; }
    static InlineAreaToolbarIcon glyph(QString text) { return {Kind::glyph, std::move(text)}; }
    bool operator==(const InlineAreaToolbarIcon&) const = default;
};

// The buttons of the deck that act on the session, in deck order (allCases).
enum class InlineAreaToolbarAction { pin, translate, imageToText, readQRCode, scrollshot, undo, download, uploadToCloud, quit, save };

struct InlineAreaToolbarActionInfo {
    InlineAreaToolbarAction action;
    QStringView symbol;
    QString (*tooltip)();
    // False while the button is disabled; null: always enabled.
    bool (*isEnabled)(const AnnotateState&);
    // What a click does. GUI thread.
    void (*perform)(InlineAreaAnnotateSession&);
};
extern const std::array<InlineAreaToolbarActionInfo, 10> kInlineAreaToolbarActions;

InlineAreaToolbarIcon icon(InlineAreaToolbarAction action);
QString tooltip(InlineAreaToolbarAction action);
bool isEnabled(InlineAreaToolbarAction action, const AnnotateState& state);

// Icons and tooltips of the tool buttons (no shortcut in the tooltip).
namespace InlineAreaToolbarItems {
// The tools the deck offers: the in-place tools other than selection, in their order.
std::vector<AnnotationToolType> tools();
// A tool without its own row shows the tool's own icon and name (filledRectangle: rectangle's).
InlineAreaToolbarIcon icon(AnnotationToolType tool);
QString tooltip(AnnotationToolType tool);
}  // namespace InlineAreaToolbarItems

// One item of the deck's row, left to right.
struct InlineAreaDeckDragger {
    bool operator==(const InlineAreaDeckDragger&) const = default;
};
struct InlineAreaDeckDivider {
    bool operator==(const InlineAreaDeckDivider&) const = default;
};
using InlineAreaDeckItem = std::variant<InlineAreaDeckDragger, AnnotationToolType, InlineAreaDeckDivider, InlineAreaToolbarAction>;
// Grip, seven drawing tools, divider, the effect tools and the first actions, divider, the rest.
std::vector<InlineAreaDeckItem> inlineAreaDeckItems();
// The deck's items as the rows lay them out: grip 20 × 32, buttons 32 × 32, dividers 9 × 16.
std::vector<InlineAreaLayout::DeckSlot> inlineAreaDeckSlots();
// The deck's size on a display that leaves it `availableWidth` across: its natural one where that
// holds it, else that of the rows it wraps into.
QSizeF inlineAreaDeckSize(double availableWidth);

// The measurement feedback of the controls: a reported width rounded up to a whole point, taken
// when above 0 and more than 0.5 away from the stored one; none: keep the stored value.
namespace InlineAreaMeasurement {
std::optional<double> acceptedWidth(double reported, double stored);
}  // namespace InlineAreaMeasurement

// The colour scheme a widget paints in: dark when its palette's window colour is dark.
ColorScheme inlineAreaColorScheme(const QWidget& widget);

// Draws a toolbar icon centred in `frame`: a symbol at 17 points, a glyph at 19, in `color`.
struct InlineAreaToolbarIconView {
    static constexpr int symbolSize = 17;
    static constexpr int glyphSize = 19;

    InlineAreaToolbarIcon icon;
    QColor color;

    void paint(QPainter& painter, const QRectF& frame) const;
};

// A 32 × 32 button on a rounded square: selected, hovered or clear; disabled draws faded and
// never hovers. Its tooltip is the toolbar's own (ovetTooltip) and its accessible name.
class InlineAreaToolbarButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int frameSize = 32;
    static constexpr double cornerRadius = 6;

    InlineAreaToolbarButton(InlineAreaToolbarIcon icon, const QString& tooltip, InlineAreaTooltipEdge tooltipEdge,
                            QWidget* parent = nullptr);

    const InlineAreaToolbarIcon& toolbarIcon() const { return m_icon; }
    QString tooltip() const { return m_tooltip; }
    InlineAreaTooltipEdge tooltipEdge() const { return m_tooltipEdge; }
    void setTooltipEdge(InlineAreaTooltipEdge edge);
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    bool isHovering() const { return m_isHovering; }

    QColor foreground() const;
    QColor background() const;

    QSize sizeHint() const override { return {frameSize, frameSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    // The owner decides the selection; a click does not toggle it.
    void nextCheckState() override {}

private:
    InlineAreaToolbarIcon m_icon;
    QString m_tooltip;
    InlineAreaTooltipEdge m_tooltipEdge;
    bool m_isHovering = false;
};

// The 9 × 16 divider of the deck: a 1-point line with 4 points on either side.
class InlineAreaToolbarDivider : public QWidget {
public:
    static constexpr int dividerWidth = 9;
    static constexpr int dividerHeight = 16;

    explicit InlineAreaToolbarDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The deck's 20 × 32 grip: six dots, the hover background while hovered. A drag on it runs the
// move gesture it was given: translation from the press (global points, so the grip moving with
// the selection does not feed back) and the pointer in the panel's view space (its window).
class InlineAreaDragger : public QWidget {
    Q_OBJECT
public:
    static constexpr int gripWidth = 20;
    static constexpr int gripHeight = 32;

    explicit InlineAreaDragger(InlineAreaMoveGesture gesture, QWidget* parent = nullptr);
    void setMoveGesture(InlineAreaMoveGesture gesture) { m_gesture = std::move(gesture); }
    bool isHovering() const { return m_isHovering; }
    // The six dot rectangles for a grip of `size`: 2.5 across, 2 columns and 3 rows 6.5 apart.
    static std::array<QRectF, 6> dotRects(const QSizeF& size);

    QSize sizeHint() const override { return {gripWidth, gripHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF viewLocation(QPointF globalPosition) const;

    InlineAreaMoveGesture m_gesture;
    bool m_isHovering = false;
    std::optional<QPointF> m_pressGlobal;
    bool m_isDragging = false;
};

// The toolbar: grip, ten tool buttons, ten action buttons and two dividers in one 40-point row,
// 4 points apart and inset, on the panel chrome (its shadow is drawn by the host behind it). Where
// the display is narrower than that row, the row wraps into more rows (InlineAreaLayout::deckRows).
// Buttons follow the state's selected tool and undo history. After each layout pass it reports
// its width and each tool button's horizontal centre in its own coordinates. GUI thread.
class InlineAreaControlDeck : public QWidget {
    Q_OBJECT
public:
    static constexpr int deckHeight = 40;
    static constexpr int inset = 4;
    static constexpr int spacing = 4;
    static constexpr double cornerRadius = 8;

    InlineAreaControlDeck(InlineAreaAnnotateSession& session, AnnotateState& state, InlineAreaMoveGesture moveGesture,
                          InlineAreaTooltipEdge tooltipEdge, QWidget* parent = nullptr);

    void setMoveGesture(InlineAreaMoveGesture gesture);
    InlineAreaTooltipEdge tooltipEdge() const { return m_tooltipEdge; }
    void setTooltipEdge(InlineAreaTooltipEdge edge);

    // Runs one action button's effect.
    void perform(InlineAreaToolbarAction action);

    InlineAreaToolbarButton* toolButton(AnnotationToolType tool) const;
    InlineAreaToolbarButton* actionButton(InlineAreaToolbarAction action) const;
    InlineAreaDragger* dragger() const { return m_dragger; }
    // The row's widgets, left to right.
    const std::vector<QWidget*>& rowWidgets() const { return m_row; }
    // The width the deck's rows may take (points); the row wraps where it is wider.
    void setMaximumRowWidth(double width);
    int rowCount() const { return m_rowCount; }

    QSize sizeHint() const override;

signals:
    // After a layout pass: the laid-out width, and the centre of each tool button.
    void widthMeasured(double width);
    void toolCentersMeasured(const std::map<AnnotationToolType, double>& centers);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutRow();
    void refresh();

    InlineAreaAnnotateSession& m_session;
    AnnotateState& m_state;
    InlineAreaTooltipEdge m_tooltipEdge;
    InlineAreaDragger* m_dragger = nullptr;
    std::map<AnnotationToolType, InlineAreaToolbarButton*> m_tools;
    std::map<InlineAreaToolbarAction, InlineAreaToolbarButton*> m_actions;
    std::vector<QWidget*> m_row;
    double m_maximumRowWidth = std::numeric_limits<double>::infinity();
    int m_rowCount = 1;
};

// What the host computes for one drawing of the controls (panel view space, y down).
struct InlineAreaControlsLayout {
    InlineAreaControlPlacement placement;
    InlineAreaTooltipEdge deckTooltipEdge = InlineAreaTooltipEdge::top;
    // Meaningful only while a properties bar is shown.
    InlineAreaCaretEdge caretEdge = InlineAreaCaretEdge::top;
    InlineAreaTooltipEdge propertiesTooltipEdge = InlineAreaTooltipEdge::bottom;
    bool menuOpensUpward = true;
};

// The annotating controls of one panel: the deck beside the selection and, while the state has a
// properties kind, the properties bar next to the deck, caret on the tool it belongs to.
//
// The host is a widget around the deck that takes no pointer input and draws only the deck's
// shadow; the deck and the bar are separate child widgets of the same parent (the panel), placed
// at absolute positions above the host, so presses outside them reach the views below.
// setVisible() shows and hides them with the host, and deleting the host deletes them; like any
// child made while the panel is on screen, the host itself needs show() for the shadow.
// The host re-places both whenever the state's tool, selection or undo history changes and when
// a measurement arrives; the root view calls update() when the selection or the panel changes.
class InlineAreaAnnotatingControls : public QWidget {
    Q_OBJECT
public:
    InlineAreaAnnotatingControls(InlineAreaAnnotateSession& session, QWidget* parent);
    ~InlineAreaAnnotatingControls() override;

    // Selection and container in the panel's view space; insets of its display.
    void update(const QRectF& selectionInView, const QSizeF& containerSize, const InlineAreaControlInsets& insets,
                InlineAreaMoveGesture moveGesture);
    using QWidget::update;

    void setVisible(bool visible) override;

    // The tool whose button the properties bar's caret points at, for `kind`.
    static std::optional<AnnotationToolType> propertiesAnchorTool(AnnotateOvetPropertiesKind kind,
                                                                  const AnnotateState& state);
    // Placement and edges for the inputs of one drawing.
    struct LayoutInput {
        QRectF selection;
        QSizeF containerSize;
        InlineAreaControlInsets insets;
        std::optional<AnnotateOvetPropertiesKind> kind;
        double propertiesWidth = 0;  // 0: not measured
        double toolbarWidth = InlineAreaLayout::defaultToolbarWidth;
        std::optional<double> anchorX;
        double toolbarHeight = InlineAreaLayout::toolbarHeight;  // more where the deck wraps
    };
    static InlineAreaControlsLayout layout(const LayoutInput& input);

    InlineAreaControlDeck* deck() const { return m_deck; }
    InlineAreaPropertiesBar* propertiesBar() const { return m_bar; }
    const InlineAreaControlsLayout& currentLayout() const { return m_layout; }
    double toolbarWidth() const { return m_toolbarWidth; }
    const std::map<AnnotationToolType, double>& toolCenters() const { return m_toolCenters; }
    const std::map<AnnotateOvetPropertiesKind, double>& propertiesWidths() const { return m_propertiesWidths; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void relayout();
    void placeProperties(const InlineAreaControlsLayout& layout, AnnotateOvetPropertiesKind kind);
    void takePropertiesWidth(AnnotateOvetPropertiesKind kind, double width);

    InlineAreaAnnotateSession& m_session;
    AnnotateState& m_state;
    QRectF m_selection;
    QSizeF m_containerSize;
    InlineAreaControlInsets m_insets;
    InlineAreaControlsLayout m_layout;
    double m_toolbarWidth = InlineAreaLayout::defaultToolbarWidth;
    std::map<AnnotationToolType, double> m_toolCenters;
    std::map<AnnotateOvetPropertiesKind, double> m_propertiesWidths;
    QPointer<InlineAreaControlDeck> m_deck;
    QPointer<InlineAreaPropertiesBar> m_bar;
    bool m_hasGeometry = false;
    bool m_wantsVisible = true;
};
