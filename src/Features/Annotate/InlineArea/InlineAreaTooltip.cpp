#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"

#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

constexpr double kHorizontalPadding = 8;
constexpr double kVerticalPadding = 5;
constexpr double kTooltipCornerRadius = 6;

const QFont& bubbleFont()
{
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setPixelSize(12);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}

// Watches one control: hidden → waiting on enter, waiting → shown after the delay, back to hidden
// on leave, hide or the control's destruction; a click keeps the bubble. A direct child of the
// control.
class InlineAreaTooltipModifier : public QObject {
public:
    InlineAreaTooltipModifier(QWidget& control, QString text, InlineAreaTooltipEdge edge)
        : QObject(&control), m_control(&control), m_text(std::move(text)), m_edge(edge)
    {
        // Found by its name, so the hover delay can be driven from outside (tests).
        m_pendingReveal.setParent(this);
        m_pendingReveal.setObjectName(ovetTooltipRevealTimerName.toString());
        m_pendingReveal.setSingleShot(true);
        m_pendingReveal.setInterval(ovetTooltipDelayMs);
        connect(&m_pendingReveal, &QTimer::timeout, this, &InlineAreaTooltipModifier::reveal);
        control.installEventFilter(this);
    }
    ~InlineAreaTooltipModifier() override { dismiss(); }

    void setContent(QString text, InlineAreaTooltipEdge edge)
    {
        m_text = std::move(text);
        m_edge = edge;
        if (m_bubble && m_control) {
            m_bubble->setContent(m_text, m_edge);
            m_bubble->placeBeside(*m_control);
        }
    }

    InlineAreaTooltipBubble* bubble() const { return m_bubble; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_control) {
            // The bubble stays beside the control when the control or a bar holding it moves
            // (a click that opens the properties bar may move the toolbar).
            const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
            if (moved && m_bubble && m_control && m_followed.contains(watched))
                m_bubble->placeBeside(*m_control);
            return false;
        }
        switch (event->type()) {
        case QEvent::Enter:
            dismiss();
            m_pendingReveal.start();
            break;
        case QEvent::Leave:
            dismiss();
            break;
        case QEvent::Hide:
            dismissWhileHiding();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_bubble)
                m_bubble->placeBeside(*m_control);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void reveal()
    {
        if (!m_control || !m_control->isVisible())
            return;
        QWidget* host = m_control->window();
        if (!m_bubble)
            m_bubble = new InlineAreaTooltipBubble(m_text, m_edge, host);
        followAncestors(host);
        m_bubble->placeBeside(*m_control);
        m_bubble->raise();
        m_bubble->show();
    }

    void dismiss()
    {
        m_pendingReveal.stop();
        unfollowAncestors();
        delete m_bubble.data();
    }

    // The widgets between the control and the bubble's host, whose moves move the control there.
    void followAncestors(QWidget* host)
    {
        unfollowAncestors();
        for (QWidget* w = m_control->parentWidget(); w && w != host; w = w->parentWidget()) {
            w->installEventFilter(this);
            m_followed.append(w);
        }
    }
    void unfollowAncestors()
    {
        for (const QPointer<QObject>& w : std::exchange(m_followed, {}))
            if (w)
                w->removeEventFilter(this);
    }

    // The control hears of its hiding while its window hides its children from a copy of their
    // list, the bubble among them: deleting the bubble now would leave that copy a dangling entry.
    // Hidden, the bubble is skipped there, and it goes once the event loop is back.
    void dismissWhileHiding()
    {
        m_pendingReveal.stop();
        unfollowAncestors();
        if (InlineAreaTooltipBubble* bubble = std::exchange(m_bubble, nullptr)) {
            bubble->hide();
            bubble->deleteLater();
        }
    }

    QPointer<QWidget> m_control;
    QString m_text;
    InlineAreaTooltipEdge m_edge;
    QTimer m_pendingReveal;
    QPointer<InlineAreaTooltipBubble> m_bubble;
    QList<QPointer<QObject>> m_followed;
};

InlineAreaTooltipModifier* modifierOf(const QWidget* control)
{
    if (!control)
        return nullptr;
    for (QObject* child : control->children())
        if (auto* modifier = dynamic_cast<InlineAreaTooltipModifier*>(child))
            return modifier;
    return nullptr;
}

}  // namespace

void ovetTooltip(QWidget* control, const QString& text, InlineAreaTooltipEdge edge)
{
    if (!control)
        return;
    InlineAreaTooltipModifier* modifier = modifierOf(control);
    if (text.isEmpty()) {
        delete modifier;
        return;
    }
    if (modifier)
        modifier->setContent(text, edge);
    else
        new InlineAreaTooltipModifier(*control, text, edge);
}

InlineAreaTooltipBubble* ovetTooltipBubble(const QWidget* control)
{
    InlineAreaTooltipModifier* modifier = modifierOf(control);
    return modifier ? modifier->bubble() : nullptr;
}

QPainterPath inlineAreaTriangle(const QRectF& rect, bool pointsUp)
{
    QPainterPath path;
    if (pointsUp) {
        path.moveTo(rect.left(), rect.bottom());
        path.lineTo(rect.center().x(), rect.top());
        path.lineTo(rect.right(), rect.bottom());
    } else {
        path.moveTo(rect.left(), rect.top());
        path.lineTo(rect.center().x(), rect.bottom());
        path.lineTo(rect.right(), rect.top());
    }
    path.closeSubpath();
    return path;
}

InlineAreaTooltipBubble::InlineAreaTooltipBubble(const QString& text, InlineAreaTooltipEdge edge, QWidget* parent)
    : QWidget(parent), m_text(text), m_edge(edge)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

void InlineAreaTooltipBubble::setContent(const QString& text, InlineAreaTooltipEdge edge)
{
    m_text = text;
    m_edge = edge;
    resize(sizeHint());
    update();
}

QSize InlineAreaTooltipBubble::sizeHint() const
{
    const QFontMetricsF metrics(bubbleFont());
    const double width = metrics.horizontalAdvance(m_text) + 2 * kHorizontalPadding;
    const double height = metrics.height() + 2 * kVerticalPadding + arrowHeight;
    return QSize(int(std::ceil(std::max(width, arrowWidth))), int(std::ceil(height)));
}

void InlineAreaTooltipBubble::placeBeside(const QWidget& control)
{
    resize(sizeHint());
    const QWidget* host = parentWidget();
    const QPoint topLeft = host ? control.mapTo(host, QPoint(0, 0)) : control.mapToGlobal(QPoint(0, 0));
    const QRectF frame(topLeft, control.size());
    const double x = frame.center().x() - width() / 2.0;
    const double y = m_edge == InlineAreaTooltipEdge::bottom ? frame.bottom() + gap : frame.top() - gap - height();
    move(int(std::lround(x)), int(std::lround(y)));
}

void InlineAreaTooltipBubble::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(OvetDadevovizaTheme::tooltipBackground());
    const bool below = m_edge == InlineAreaTooltipEdge::bottom;
    const QRectF all = rect();
    const QRectF label = below ? all.adjusted(0, arrowHeight, 0, 0) : all.adjusted(0, 0, 0, -arrowHeight);
    const QRectF arrow(all.center().x() - arrowWidth / 2, below ? all.top() : label.bottom(), arrowWidth, arrowHeight);
    QPainterPath shape;
    shape.addRoundedRect(label, kTooltipCornerRadius, kTooltipCornerRadius);
    shape = shape.united(inlineAreaTriangle(arrow, below));
    p.drawPath(shape);
    p.setFont(bubbleFont());
    p.setPen(Qt::white);
    p.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
