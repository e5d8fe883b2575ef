#include "Features/Annotate/Components/SidebarSectionHeader.h"

#include "Shared/Styles/DesignTokens.h"

#include <QPainter>

SidebarSectionHeader::SidebarSectionHeader(const QString& title, QWidget* parent) : QLabel(title, parent)
{
    setFont(Typography::sectionHeader());
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
}

QColor SidebarSectionHeader::textColor() const { return SidebarColors::labelSecondary.resolve(palette()); }

void SidebarSectionHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(textColor());
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, text());
}
