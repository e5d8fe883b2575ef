#include "Shared/Components/TransparentScrollArea.h"

#include <QScrollArea>
#include <QWidget>

void setTransparentScrollContent(QScrollArea* area, QWidget* content)
{
    if (!area)
        return;
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    if (content)
        content->setAutoFillBackground(false);
}
