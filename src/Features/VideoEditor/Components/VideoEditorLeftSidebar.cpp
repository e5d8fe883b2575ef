#include "Features/VideoEditor/Components/VideoEditorLeftSidebar.h"

#include <QVBoxLayout>

VideoEditorLeftSidebar::VideoEditorLeftSidebar(VideoEditorState& state, VideoBackgroundSidebarView::Dependencies dependencies,
                                               QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(sidebarWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_background = new VideoBackgroundSidebarView(state, dependencies, this);
    column->addWidget(m_background);
}
