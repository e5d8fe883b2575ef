#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"

#include <algorithm>

InlineAreaControlInsets::InlineAreaControlInsets(const QRectF& screenFrame, const QRectF& visibleFrame, double safeTop,
                                                 double safeLeft, double safeBottom, double safeRight)
    // Bottom-left global points: a frame's top edge is its maximum y (QRectF::bottom()).
    : top(std::max(0.0, std::max(screenFrame.bottom() - visibleFrame.bottom(), safeTop))),
      leading(std::max(0.0, std::max(visibleFrame.left() - screenFrame.left(), safeLeft))),
      bottom(std::max(0.0, std::max(visibleFrame.top() - screenFrame.top(), safeBottom))),
      trailing(std::max(0.0, std::max(screenFrame.right() - visibleFrame.right(), safeRight)))
{
}
