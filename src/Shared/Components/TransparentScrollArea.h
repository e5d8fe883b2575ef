#pragma once

class QScrollArea;
class QWidget;

// Puts `content` in `area` over whatever the area's parent draws (a backdrop, a card): neither
// the viewport nor the content fills its background. QScrollArea::setWidget turns the content's
// filling on and the viewport fills with the palette's base colour, so clearing them before
// handing the content over does not hold.
void setTransparentScrollContent(QScrollArea* area, QWidget* content);
