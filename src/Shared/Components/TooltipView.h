#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QFont;

// Hints: a short explanatory text shown in a small popover while the pointer rests on a view.
// Hover only: no click, no delay of our own, no keyboard path.

enum class HintIconStyle { info };
// The symbol of an icon style: "info.circle".
QString systemImage(HintIconStyle style);

// Where the hover region is.
struct HintVariant {
    enum class Kind { inlineHover, icon };
    Kind kind = Kind::inlineHover;
    HintIconStyle iconStyle = HintIconStyle::info;

    // The view itself opens the popover; nothing is added to the layout.
    static HintVariant inlineHover() { return {Kind::inlineHover, HintIconStyle::info}; }
    // An 11 point symbol 4 points after the view; only the symbol opens the popover.
    static HintVariant icon(HintIconStyle style = HintIconStyle::info) { return {Kind::icon, style}; }
};

// Gives `view` the hint `text` (neither checked nor trimmed) and returns what to put in the
// layout: `view` itself for the inline variant, a new row of the view and the symbol for the icon
// variant (the view is reparented into it). Callers without a hint do not call it.
QWidget* hint(QWidget* view, const QString& text, HintVariant variant);

// The outline of a popover filling `frame`: a rounded body and an arrow `arrowHeight` high and
// `2 * arrowHalfWidth` wide whose tip touches the frame's top edge (or its bottom edge) at `tipX`
// from the frame's left. Popovers take it as their mask, so the arrow needs no translucency (and
// no compositing manager).
QPainterPath popoverOutline(const QRectF& frame, double cornerRadius, double arrowHeight, double arrowHalfWidth, double tipX,
                            bool arrowAtTop = true);

// The window of a popover: it takes neither focus nor input, so a click meant for what lies under
// it is never taken. With a compositing manager it is translucent and casts a soft shadow in a
// margin around its outline; without one the outline is its mask. Either way the outline is
// drawn as a hairline frame around the body and its arrow.
class PopoverChrome {
public:
    static constexpr double cornerRadius = 6;
    static constexpr int arrowHeight = 6;
    static constexpr int arrowHalfWidth = 6;
    static constexpr int shadowMargin = 10;

    // Makes `window` (a top-level widget) a popover window.
    explicit PopoverChrome(QWidget& window);

    bool isTranslucent() const { return m_translucent; }
    // The space left, right and below the outline: the shadow's, or none.
    int margin() const { return m_translucent ? shadowMargin : 0; }
    // Above the arrow's tip there is none: the window never covers what it points at, since a
    // window over the pointer takes it from the view below and so ends the hover that opened it.
    static constexpr int topMargin() { return 0; }
    // The outline in a window of `size`: the body under its arrow, whose tip is `tipX` from the left.
    QPainterPath outline(QSize size, double tipX) const;
    // After a resize: an opaque window is cut to its outline.
    void fit(double tipX);
    // The shadow, the body in the window colour and its frame.
    void paint(QPainter& painter, double tipX) const;

private:
    QWidget& m_window;
    bool m_translucent = false;
};

// The popover's text: 11 points, primary label colour, wrapping within 240 points.
class HintPopover final : public QWidget {
    Q_OBJECT
public:
    static constexpr int horizontalPadding = 10;
    static constexpr int verticalPadding = 6;
    static constexpr int maximumWidth = 260;
    static constexpr int arrowHeight = PopoverChrome::arrowHeight;

    explicit HintPopover(QString text, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    static QFont font();
    // The content's size for a text: as wide as the text plus the padding, at most 260 wide,
    // as high as every wrapped line plus the padding. The popover adds its arrow above and the
    // chrome's margin around.
    static QSize contentSize(const QString& text);
    // Places the popover below `anchor` (global coordinates), its arrow on the anchor's centre.
    void showBelow(const QRect& anchor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PopoverChrome m_chrome;
    QString m_text;
};

// The hover region of one hint: opens the popover while the pointer is over `target` and closes
// it when the pointer leaves or the target hides. Each hinted view keeps its own.
class HintHover final : public QObject {
    Q_OBJECT
public:
    HintHover(QWidget* target, QString text);
    ~HintHover() override;

    bool isHovering() const { return m_hovering; }
    const QString& text() const { return m_text; }
    // The open popover; null while closed.
    HintPopover* popover() const { return m_popover; }
    QWidget* target() const { return m_target; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovering(bool hovering);

    QWidget* m_target;
    QString m_text;
    bool m_hovering = false;
    QPointer<HintPopover> m_popover;
};

// The icon variant's symbol: 11 points, secondary label colour.
class HintIconView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int symbolSize = 11;

    explicit HintIconView(HintIconStyle style, QWidget* parent = nullptr);
    HintIconStyle style() const { return m_style; }
    QSize sizeHint() const override { return {symbolSize, symbolSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HintIconStyle m_style;
};

// The hover region that `hint` attached to a view or its symbol; null when none.
HintHover* hintHoverOf(const QWidget* region);
