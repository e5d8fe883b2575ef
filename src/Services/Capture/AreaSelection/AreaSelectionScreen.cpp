#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"

#include "Services/Capture/WindowSelectionCandidate.h"

#include <cmath>

namespace AreaSelectionGeometry {

std::optional<size_t> screenIndexContaining(const std::vector<AreaSelectionScreen>& screens, const QPointF& point)
{
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i].displayID && rectContainsPoint(screens[i].frame, point))
            return i;
    return std::nullopt;
}

std::set<uint32_t> displayIDsIntersecting(const std::vector<AreaSelectionScreen>& screens, const QRectF& rect)
{
    std::set<uint32_t> ids;
    for (const auto& screen : screens)
        if (screen.displayID && screen.frame.intersects(rect))
            ids.insert(*screen.displayID);
    return ids;
}

std::optional<uint32_t> primaryDisplayID(const std::vector<AreaSelectionScreen>& screens, const QRectF& rect,
                                         std::optional<uint32_t> fallback)
{
    std::optional<uint32_t> best;
    double bestArea = 0;
    for (const auto& screen : screens) {
        if (!screen.displayID)
            continue;
        const QRectF common = screen.frame.intersected(rect);
        if (common.isEmpty())
            continue;
        const double area = common.width() * common.height();
        if (!best || area > bestArea) {
            best = screen.displayID;
            bestArea = area;
        }
    }
    return best ? best : fallback;
}

QString rectDescription(const QRectF& rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString sizeDescription(const QRectF& rect)
{
    return QStringLiteral("%1x%2").arg(qint64(rect.width())).arg(qint64(rect.height()));
}

QRectF rectFromCorners(const QPointF& a, const QPointF& b)
{
    return QRectF(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

QRectF snappedToScreenEdges(const QRectF& rect, const std::vector<AreaSelectionScreen>& screens)
{
    double left = rect.left();
    double right = rect.left() + rect.width();
    double bottom = rect.top();  // the lower edge: y grows upwards
    double top = rect.top() + rect.height();
    for (const AreaSelectionScreen& screen : screens) {
        const QRectF& f = screen.frame;
        const double fRight = f.left() + f.width();
        const double fTop = f.top() + f.height();
        const bool meetsVertically = bottom < fTop && top > f.top();
        const bool meetsHorizontally = left < fRight && right > f.left();
        if (meetsVertically && right >= fRight - 1.0 && right < fRight)
            right = fRight;
        if (meetsHorizontally && bottom > f.top() && bottom <= f.top() + 1.0)
            bottom = f.top();
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

}  // namespace AreaSelectionGeometry
