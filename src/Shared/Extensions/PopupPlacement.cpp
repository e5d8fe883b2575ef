#include "Shared/Extensions/PopupPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace PopupPlacement {

namespace {

// The side-by-side sides are worked out as below and above with the axes swapped.
QRect transposed(const QRect& r) { return {r.y(), r.x(), r.height(), r.width()}; }

// `start` moved so that `length` from it lies inside [low, low + span), the low edge winning.
int keptInside(int start, int length, int low, int span)
{
    return std::max(low, std::min(start, low + span - length));
}

}  // namespace

Placement beside(const Request& request)
{
    const bool across = request.side == Side::trailing || request.side == Side::leading;
    const QRect anchor = across ? transposed(request.anchor) : request.anchor;
    const QRect area = across ? transposed(request.area) : request.area;
    const QSize size = across ? request.size.transposed() : request.size;
    const bool prefersAfter = request.side == Side::below || request.side == Side::trailing;

    const int after = area.y() + area.height() - (anchor.y() + anchor.height() + request.gap);
    const int before = anchor.y() - request.gap - area.y();
    const int height = size.height();
    bool goesAfter = prefersAfter;
    if ((prefersAfter ? after : before) < height) {
        if ((prefersAfter ? before : after) >= height)
            goesAfter = !prefersAfter;
        else if ((prefersAfter ? before : after) > (prefersAfter ? after : before))
            goesAfter = !prefersAfter;
    }
    const int room = goesAfter ? after : before;
    const int least = request.minimumExtent > 0 ? std::min(request.minimumExtent, height) : height;
    const int extent = std::clamp(room, least, height);
    int y = goesAfter ? anchor.y() + anchor.height() + request.gap : anchor.y() - request.gap - extent;
    y = keptInside(y, extent, area.y(), area.height());
    int x = request.alignment == Alignment::centred ? anchor.x() + (anchor.width() - size.width()) / 2 : anchor.x();
    x = keptInside(x, size.width(), area.x(), area.width());

    const QRect frame(x, y, size.width(), extent);
    Placement placement;
    placement.frame = across ? transposed(frame) : frame;
    if (across)
        placement.side = goesAfter ? Side::trailing : Side::leading;
    else
        placement.side = goesAfter ? Side::below : Side::above;
    return placement;
}

Placement place(QWidget& popup, const QWidget& anchor, Side side, Alignment alignment, int gap, bool scrolls)
{
    // Its size hint, not adjustSize(): that holds a window to two thirds of the screen.
    QSize size = popup.sizeHint().expandedTo(popup.minimumSize()).boundedTo(popup.maximumSize());
    if (popup.hasHeightForWidth())
        size.setHeight(std::max(size.height(), popup.heightForWidth(size.width())));
    Request request{
        .anchor = QRect(anchor.mapToGlobal(QPoint(0, 0)), anchor.size()),
        .size = size.expandedTo(QSize(1, 1)),
        .side = side,
        .alignment = alignment,
        .gap = gap,
    };
    const bool across = side == Side::trailing || side == Side::leading;
    if (scrolls) {
        const QSize least = popup.minimumSizeHint().expandedTo(popup.minimumSize()).expandedTo(QSize(1, 1));
        request.minimumExtent = across ? least.width() : least.height();
    }
    // Without a screen nothing bounds it.
    const QScreen* screen = anchor.screen();
    request.area = screen ? screen->availableGeometry() : QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
    const Placement placement = beside(request);
    popup.setGeometry(placement.frame);
    return placement;
}

}  // namespace PopupPlacement
