#include "Features/Preferences/Components/PreferencesPreviewText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLine>

#include <cmath>

PreferencesPreviewText::PreferencesPreviewText(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAutoFillBackground(true);
}

void PreferencesPreviewText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_lines = {};
    // The height it was given is the one its old text needed at this width.
    if (width() == 0 || heightForWidth(width()) != height())
        updateGeometry();
    update();
}

// Lines as QPainter::drawText wraps them for Qt::TextWordWrap: broken at word boundaries,
// a line break kept, other control characters shown as spaces, lines placed on whole pixels.
const PreferencesPreviewText::Lines& PreferencesPreviewText::linesAt(int width) const
{
    if (m_lines.layout && m_lines.width == width)
        return m_lines;
    QString text = m_text;
    for (QChar& c : text) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r' || c == u'\t')
            c = u' ';
    }
    m_lines = {};
    m_lines.width = width;
    m_lines.layout = std::make_unique<QTextLayout>(text, font(), this);
    QTextLayout& layout = *m_lines.layout;
    // Each line starts at the leading edge: the right one for right-to-left widgets.
    QTextOption option(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const QFontMetricsF metrics(font());
    qreal height = -metrics.leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0, width));
        height = std::ceil(height + metrics.leading());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    m_lines.height = int(std::ceil(std::max(height, 0.0)));
    return m_lines;
}

int PreferencesPreviewText::heightForWidth(int width) const
{
    const int lineHeight = fontMetrics().height();
    if (m_text.isEmpty() || width <= 0)
        return lineHeight;
    return std::max(lineHeight, linesAt(width).height);
}

QSize PreferencesPreviewText::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

QSize PreferencesPreviewText::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void PreferencesPreviewText::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    const Lines& lines = linesAt(width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    lines.layout->draw(&painter, QPointF(0, 0));
}

void PreferencesPreviewText::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        m_lines = {};
        updateGeometry();
    }
}
