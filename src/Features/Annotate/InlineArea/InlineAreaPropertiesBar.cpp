#include "Features/Annotate/InlineArea/InlineAreaPropertiesBar.h"

#include "Features/Annotate/State/AnnotateState.h"

#include <QWidget>

// (Being written.)

class InlineAreaPropertiesBackdrop : public QWidget {};
struct InlineAreaPropertiesBar::Controls {};

InlineAreaPropertiesBar::InlineAreaPropertiesBar(AnnotateState& state, AnnotateOvetPropertiesKind kind, QWidget* parent,
                                                 const FeatureAvailability& availability)
    : QWidget(parent), m_state(state), m_availability(availability), m_kind(kind)
{
    setFixedHeight(barHeight);
}

InlineAreaPropertiesBar::~InlineAreaPropertiesBar() = default;

void InlineAreaPropertiesBar::setKind(AnnotateOvetPropertiesKind kind) { m_kind = kind; }
void InlineAreaPropertiesBar::setCaret(double caretX, InlineAreaCaretEdge edge)
{
    m_caretX = caretX;
    m_caretEdge = edge;
}
void InlineAreaPropertiesBar::setMenuOpensUpward(bool upward) { m_menuOpensUpward = upward; }
void InlineAreaPropertiesBar::setTooltipEdge(InlineAreaTooltipEdge edge) { m_tooltipEdge = edge; }
void InlineAreaPropertiesBar::setAutoRedactAction(std::function<void()> action) { m_autoRedact = std::move(action); }
QSize InlineAreaPropertiesBar::sizeHint() const { return {int(m_contentWidth), barHeight}; }
bool InlineAreaPropertiesBar::event(QEvent* event) { return QWidget::event(event); }
void InlineAreaPropertiesBar::paintEvent(QPaintEvent*) {}
void InlineAreaPropertiesBar::moveEvent(QMoveEvent*) {}
void InlineAreaPropertiesBar::resizeEvent(QResizeEvent*) {}
void InlineAreaPropertiesBar::showEvent(QShowEvent*) {}
void InlineAreaPropertiesBar::hideEvent(QHideEvent*) {}
void InlineAreaPropertiesBar::rebuild() {}
void InlineAreaPropertiesBar::refresh() {}
void InlineAreaPropertiesBar::updateContentWidth() {}
void InlineAreaPropertiesBar::placeBackdrop() {}
