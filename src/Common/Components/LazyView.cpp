#include "Common/Components/LazyView.h"

#include <QVBoxLayout>

LazyView::LazyView(Builder build, QWidget* parent) : QWidget(parent), m_build(std::move(build))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void LazyView::showEvent(QShowEvent* event)
{
    if (!m_content && m_build) {
        m_content = m_build();
        m_build = nullptr;
        if (m_content) {
            layout()->addWidget(m_content);
            m_content->show();
        }
    }
    QWidget::showEvent(event);
}
