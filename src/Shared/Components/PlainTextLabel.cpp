#include "Shared/Components/PlainTextLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <ranges>

PlainTextLabel::PlainTextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

PlainTextLabel::Settings PlainTextLabel::settings() const
{
    return {text(), font(), alignment(), wordWrap(), margin(), indent(), frameWidth(), contentsMargins(),
            minimumSize(), maximumSize(), QGuiApplication::layoutDirection()};
}

bool PlainTextLabel::measuresItself() const
{
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    const auto selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    return plain && !text().isEmpty() && !buddy() && !(textInteractionFlags() & selectable) && pixmap().isNull() && !movie()
           && !text().contains(u'\t') && !text().contains(QChar(0x9c));
}

void PlainTextLabel::refresh() const
{
    Settings now = settings();
    if (m_settings == now)
        return;
    m_settings = std::move(now);
    m_layouts = {};
    m_sizeHint.reset();
    m_minimumSizeHint.reset();
    m_heights = {};
}

// The bounds QFontMetrics::boundingRect gives for the text in a rectangle `lineWidth` wide and
// 2000 high. A layout of the text holds for a range of widths: its lines break the same way for
// any width from its widest line (with the room a glyph may stand out past its advance) up to
// the width it was made at, and for any wider one when no line broke for want of room.
QRect PlainTextLabel::textBounds(int lineWidth, int flags) const
{
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const qreal available = wraps ? qreal(std::max(0, lineWidth)) : qreal(0x01000000);
    const auto kept = std::ranges::find_if(m_layouts, [&](const std::optional<Layout>& layout) {
        return layout && layout->from <= available && available <= layout->to;
    });
    Layout layout;
    if (kept != m_layouts.end()) {
        layout = **kept;
    } else {
        layout = this->layout(available, flags);
        m_layouts[m_nextLayout] = layout;
        m_nextLayout = (m_nextLayout + 1) % int(m_layouts.size());
    }
    qreal x = 0;
    qreal y = 0;
    if (flags & Qt::AlignBottom)
        y = 2000 - layout.height;
    else if (flags & Qt::AlignVCenter)
        y = (2000 - layout.height) / 2;
    if (flags & Qt::AlignRight)
        x = lineWidth - layout.width;
    else if (flags & Qt::AlignHCenter)
        x = (lineWidth - layout.width) / 2;
    return QRectF(x, y, layout.width, layout.height).toAlignedRect();
}

// The text's lines at a line width, as QPainter's text formatting breaks them.
PlainTextLabel::Layout PlainTextLabel::layout(qreal available, int flags) const
{
    QString lines = text();
    int paragraphs = 1;
    for (QChar& c : lines) {
        if (c == u'\r') {
            c = u' ';
        } else if (c == u'\n') {
            c = QChar::LineSeparator;
            ++paragraphs;
        }
    }
    QTextLayout textLayout(lines, font());
    QTextOption option;
    option.setTextDirection(QGuiApplication::layoutDirection());
    option.setAlignment((flags & Qt::AlignJustify) ? Qt::AlignJustify : Qt::AlignLeft);
    textLayout.setTextOption(option);
    const QFontMetricsF metrics(font());
    const qreal leading = metrics.leading();
    qreal height = -leading;
    qreal width = 0;
    int count = 0;
    textLayout.beginLayout();
    for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
        line.setLineWidth(available);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        ++count;
    }
    textLayout.endLayout();
    const qreal overhang = std::max<qreal>(0, -metrics.minRightBearing());
    const bool brokeForRoom = count > paragraphs;
    return {.from = width + overhang + 1, .to = brokeForRoom ? available : qreal(0x01000000), .width = width, .height = height};
}

// QLabel's own size of a text label at a width (-1: the width it would choose).
QSize PlainTextLabel::sizeForWidth(int width) const
{
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    const QMargins margins = contentsMargins();
    const QSize marginsSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    int hextra = 2 * margin();
    int vextra = hextra;
    const QFontMetrics metrics = fontMetrics();
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int align = int(QStyle::visualAlignment(direction, alignment())) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    int m = indent();
    if (m < 0 && frameWidth())
        m = metrics.horizontalAdvance(u'x') - margin() * 2;
    if (m > 0) {
        if ((align & Qt::AlignLeft) || (align & Qt::AlignRight))
            hextra += m;
        if ((align & Qt::AlignTop) || (align & Qt::AlignBottom))
            vextra += m;
    }
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const bool tryWidth = width < 0 && (align & Qt::TextWordWrap);
    if (tryWidth)
        width = std::min(metrics.averageCharWidth() * 80, maximumSize().width());
    else if (width < 0)
        width = 2000;
    width -= hextra + marginsSize.width();
    QRect bounds = textBounds(width, flags);
    if (tryWidth && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > width / 2)
        bounds = textBounds(width / 2, flags);
    if (tryWidth && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > width / 4)
        bounds = textBounds(width / 4, flags);
    const QSize contents(bounds.width() + hextra, bounds.height() + vextra);
    return (contents + marginsSize).expandedTo(minimumSize());
}

QSize PlainTextLabel::sizeHint() const
{
    if (!measuresItself())
        return QLabel::sizeHint();
    ensurePolished();
    refresh();
    if (!m_sizeHint)
        m_sizeHint = sizeForWidth(-1);
    return *m_sizeHint;
}

QSize PlainTextLabel::minimumSizeHint() const
{
    if (!measuresItself())
        return QLabel::minimumSizeHint();
    ensurePolished();
    refresh();
    if (!m_minimumSizeHint) {
        const QSize hint = sizeHint();
        QSize minimum(sizeForWidth(0).width(), sizeForWidth(QWIDGETSIZE_MAX).height());
        minimum.setHeight(std::min(minimum.height(), hint.height()));
        m_minimumSizeHint = minimum;
    }
    return *m_minimumSizeHint;
}

int PlainTextLabel::heightForWidth(int width) const
{
    if (!measuresItself())
        return QLabel::heightForWidth(width);
    refresh();
    for (const std::optional<Height>& kept : m_heights)
        if (kept && kept->width == width)
            return kept->height;
    const int height = sizeForWidth(width).height();
    m_heights[m_nextHeight] = Height {width, height};
    m_nextHeight = (m_nextHeight + 1) % int(m_heights.size());
    return height;
}
