#include "Shared/Components/TitleLine.h"

#include <QGridLayout>

#include <algorithm>

TitleLine::TitleLine(QWidget* title, QWidget* accessory, QWidget* parent, int spacing, Qt::Alignment stackedAlignment)
    : QWidget(parent)
    , m_title(title)
    , m_accessory(accessory)
    , m_layout(new QGridLayout(this))
    , m_spacing(spacing)
    , m_stackedAlignment(stackedAlignment)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setHorizontalSpacing(spacing);
    m_layout->setVerticalSpacing(2);
    place(true);
}

QSize TitleLine::minimumSizeHint() const
{
    return {std::max(m_title->sizeHint().width(), m_accessory->sizeHint().width()), QWidget::minimumSizeHint().height()};
}

void TitleLine::resizeEvent(QResizeEvent* event)
{
    const bool beside = m_accessory->isHidden() || width() >= m_title->sizeHint().width() + m_spacing + m_accessory->sizeHint().width();
    if (beside != m_beside)
        place(beside);
    QWidget::resizeEvent(event);
}

void TitleLine::place(bool beside)
{
    m_beside = beside;
    m_layout->removeWidget(m_title);
    m_layout->removeWidget(m_accessory);
    for (int column = 0; column < 3; ++column)
        m_layout->setColumnStretch(column, 0);
    if (beside) {
        m_layout->addWidget(m_title, 0, 0, Qt::AlignVCenter);
        m_layout->addWidget(m_accessory, 0, 1, Qt::AlignVCenter);
        m_layout->setColumnStretch(2, 1);
    } else {
        m_layout->addWidget(m_title, 0, 0, m_stackedAlignment | Qt::AlignVCenter);
        m_layout->addWidget(m_accessory, 1, 0, m_stackedAlignment | Qt::AlignVCenter);
        m_layout->setColumnStretch(0, 1);
    }
}
