#pragma once

#include <QPainterPath>
#include <QString>
#include <QWidget>

enum class InlineAreaTooltipEdge { top, bottom };

// The toolbar's own tooltip: a dark bubble with a small triangle, opened on the given edge of the
// control after the hover delay, closed when the pointer leaves or the control goes. Replaces
// any tooltip attached to the control before; an empty text removes it. The bubble is a child of
// the control's window, so it shows over the frozen panel.
void ovetTooltip(QWidget* control, const QString& text, InlineAreaTooltipEdge edge);
// How long the pointer rests on a control before its bubble shows.
inline constexpr int ovetTooltipDelayMs = 400;
// The object name of the single-shot timer, below the control, that runs while the pointer rests.
inline constexpr QStringView ovetTooltipRevealTimerName = u"ovetTooltipReveal";

// The open bubble: the text in white on the tooltip background, 8 × 5 points of padding, with a
// 10 × 5 arrow towards the control, 8 points outside the control's edge and centred on it. It
// never takes the pointer. Painted in its own coordinates (y down).
class InlineAreaTooltipBubble : public QWidget {
public:
    static constexpr double gap = 8;
    static constexpr double arrowWidth = 10;
    static constexpr double arrowHeight = 5;

    InlineAreaTooltipBubble(const QString& text, InlineAreaTooltipEdge edge, QWidget* parent);

    QString text() const { return m_text; }
    InlineAreaTooltipEdge edge() const { return m_edge; }
    void setContent(const QString& text, InlineAreaTooltipEdge edge);
    // Puts the bubble beside `control` (in the bubble's parent's coordinates) on its edge.
    void placeBeside(const QWidget& control);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    InlineAreaTooltipEdge m_edge;
};

// The arrow of a bubble in `rect`: tip at the top middle when it points up, else at the bottom.
QPainterPath inlineAreaTriangle(const QRectF& rect, bool pointsUp);

// The bubble `control`'s tooltip shows now; null while it is hidden or waiting.
InlineAreaTooltipBubble* ovetTooltipBubble(const QWidget* control);
