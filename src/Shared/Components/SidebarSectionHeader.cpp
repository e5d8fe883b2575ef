#include "Shared/Components/SidebarSectionHeader.h"

#include <QPainter>

SidebarLabel::SidebarLabel(const QString& text, const QFont& font, ColorToken color, QWidget* parent)
    : QLabel(text, parent), m_color(color)
{
    setFont(font);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
}

void SidebarLabel::setColorToken(ColorToken color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

QSize SidebarLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QChar(0x2026)) + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

void SidebarLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(textColor());
    const QRect area = contentsRect();
    // One line, cut at the end when it does not fit.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    painter.drawText(area, int(alignment()) | Qt::TextSingleLine, shown);
}

SidebarSectionHeader::SidebarSectionHeader(const QString& title, QWidget* parent)
    : SidebarLabel(title, Typography::sectionHeader(), SidebarColors::labelSecondary, parent)
{
}
