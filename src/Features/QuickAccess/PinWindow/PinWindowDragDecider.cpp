#include "Features/QuickAccess/PinWindow/PinWindowDragDecider.h"

#include <cmath>

using namespace Qt::StringLiterals;

void PinWindowDragDecider::begin(QPointF startScreenPoint, QPointF grabOffset, QPointF initialFrameOrigin)
{
    m_mode = Tracking{startScreenPoint, grabOffset, initialFrameOrigin};
}

bool PinWindowDragDecider::frameMoved(QPointF current, QPointF reference)
{
    return std::abs(current.x() - reference.x()) > 2 || std::abs(current.y() - reference.y()) > 2;
}

QPointF PinWindowDragDecider::applyingManualMove(QPointF screenPoint, QPointF grabOffset)
{
    const QPointF origin = screenPoint - grabOffset;
    m_mode = Manual{grabOffset, origin};
    return origin;
}

std::optional<QPointF> PinWindowDragDecider::dragged(QPointF screenPoint, QPointF currentFrameOrigin)
{
    if (const auto* tracking = std::get_if<Tracking>(&m_mode)) {
        if (frameMoved(currentFrameOrigin, tracking->initialFrameOrigin)) {
            m_mode = Native{};
            return std::nullopt;
        }
        const QPointF d = screenPoint - tracking->startScreenPoint;
        if (d.x() * d.x() + d.y() * d.y() < 16)
            return std::nullopt;
        return applyingManualMove(screenPoint, tracking->grabOffset);
    }
    if (const auto* manual = std::get_if<Manual>(&m_mode)) {
        if (frameMoved(currentFrameOrigin, manual->appliedFrameOrigin)) {
            m_mode = Native{};
            return std::nullopt;
        }
        return applyingManualMove(screenPoint, manual->grabOffset);
    }
    return std::nullopt;
}

namespace {

QString point(QPointF p)
{
    return u"(%1, %2)"_s.arg(p.x()).arg(p.y());
}

}  // namespace

QString PinWindowDragDecider::describe(const Mode& mode)
{
    if (const auto* t = std::get_if<Tracking>(&mode))
        return u"tracking(start: %1, grab: %2, initial: %3)"_s.arg(point(t->startScreenPoint), point(t->grabOffset),
                                                                  point(t->initialFrameOrigin));
    if (const auto* m = std::get_if<Manual>(&mode))
        return u"manual(grab: %1, applied: %2)"_s.arg(point(m->grabOffset), point(m->appliedFrameOrigin));
    return std::holds_alternative<Idle>(mode) ? u"idle"_s : u"native"_s;
}

std::optional<double> PinWindowZoomSteps::scrollZoomStep(double dx, double dy, bool precise, bool isLocked)
{
    if (isLocked)
        return std::nullopt;
    const double magnitude = std::sqrt(dx * dx + dy * dy);
    if (magnitude == 0 || !std::isfinite(magnitude))
        return std::nullopt;
    const double direction = dy > 0 ? 1.0 : dy < 0 ? -1.0 : (dx > 0 ? 1.0 : -1.0);
    return magnitude * direction * (precise ? 0.0015 : 0.02);
}

std::optional<double> PinWindowZoomSteps::magnifyZoomStep(double magnification, bool isLocked)
{
    if (isLocked || magnification == 0 || !std::isfinite(magnification))
        return std::nullopt;
    return magnification * 0.2;
}
