#include "Features/Annotate/State/AnnotateState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 0.0001;
constexpr double kMinimumFitScale = 0.0001;
constexpr double kPanThreshold = 0.5;
constexpr double kPanSlack = 0.1;

} // namespace

double AnnotateState::effectiveMaximumZoomLevel() const
{
    if (!(fitScale() > 0))
        return 4;
    return std::min(std::max(1 / fitScale(), 4.0), 16.0);
}

double AnnotateState::clampedZoom(double zoom) const
{
    return std::min(std::max(zoom, minimumZoomLevel), effectiveMaximumZoomLevel());
}

double AnnotateState::actualPixelZoomLevel() const
{
    return fitScale() > 0 ? clampedZoom(1 / fitScale()) : 1;
}

int AnnotateState::currentDisplayedZoomPercent() const
{
    return int(std::lround(zoomLevel() * fitScale() * 100));
}

double AnnotateState::zoomLevelForDisplayedPercent(int percent) const
{
    return clampedZoom(percent / 100.0 / std::max(fitScale(), kMinimumFitScale));
}

QList<int> AnnotateState::zoomMenuPresetPercents() const
{
    const double displayable = std::floor((effectiveMaximumZoomLevel() * fitScale()) * 100);
    const int top = std::max(int(displayable / 25) * 25, 25);
    QList<int> entries;
    for (int percent : zoomPresetPercents)
        if (percent <= top)
            entries.append(percent);
    if (entries.isEmpty() || entries.back() < top)
        entries.append(top);
    return entries;
}

void AnnotateState::updateViewportMetrics(const QSizeF& containerSize, const QSizeF& baseCanvasSize, double newFitScale)
{
    const double fit = std::max(newFitScale, kMinimumFitScale);
    const bool fitChanged = std::abs(fitScale() - fit) > kTolerance;
    const bool changed = containerSize != canvasContainerSize() || baseCanvasSize != baseCanvasDisplaySize() || fitChanged;
    setCanvasContainerSize(containerSize);
    if (baseCanvasSize != baseCanvasDisplaySize())
        setBaseCanvasDisplaySize(baseCanvasSize);
    if (fitChanged)
        setFitScale(fit);
    if (!changed)
        return;
    const double clamped = clampedZoom(zoomLevel());
    if (std::abs(clamped - zoomLevel()) > kTolerance)
        setZoomLevel(clamped);
    else
        resetPanIfNeeded();
}

QSizeF AnnotateState::panOverflow(double zoom) const
{
    const QSizeF container = canvasContainerSize(), base = baseCanvasDisplaySize();
    if (!(container.width() > 0) || !(container.height() > 0) || !(base.width() > 0) || !(base.height() > 0))
        return {0, 0};
    return {std::max((base.width() * zoom - container.width()) * 0.5, 0.0),
            std::max((base.height() * zoom - container.height()) * 0.5, 0.0)};
}

bool AnnotateState::canPanInteractively() const
{
    const QSizeF overflow = panOverflow(zoomLevel());
    return overflow.width() > kPanThreshold || overflow.height() > kPanThreshold;
}

void AnnotateState::pan(const QSizeF& delta)
{
    if (!canPanInteractively()) {
        setPanOffset({0, 0});
        return;
    }
    setPanOffset({panOffset().width() + delta.width(), panOffset().height()});
    setPanOffset({panOffset().width(), panOffset().height() + delta.height()});
    clampPanOffset();
}

void AnnotateState::resetPanIfNeeded()
{
    if (!canPanInteractively()) {
        setPanOffset({0, 0});
        setIsCanvasPanningMode(false);
        return;
    }
    clampPanOffset();
}

void AnnotateState::clampPanOffset()
{
    const QSizeF overflow = panOverflow(zoomLevel());
    if (!(overflow.width() > 0) && !(overflow.height() > 0)) {
        setPanOffset({0, 0});
        return;
    }
    const QSizeF container = canvasContainerSize();
    const double limitX = overflow.width() + (overflow.width() > 0 ? container.width() * kPanSlack : 0);
    const double limitY = overflow.height() + (overflow.height() > 0 ? container.height() * kPanSlack : 0);
    setPanOffset({std::clamp(panOffset().width(), -limitX, limitX), panOffset().height()});
    setPanOffset({panOffset().width(), std::clamp(panOffset().height(), -limitY, limitY)});
}

void AnnotateState::toggleSidebarVisibility()
{
    if (editorMode() == EditorMode::preview)
        return;
    setShowSidebarAnimated(!showSidebar());
}

void AnnotateState::setShowSidebarAnimated(bool shown)
{
    m_isSidebarChangeAnimated = true;
    setShowSidebar(shown);
    m_isSidebarChangeAnimated = false;
}

QPointF AnnotateState::imageOffset(const QSizeF& canvasSize, const QSizeF& imageDisplaySize, double) const
{
    const double dx = (canvasSize.width() - imageDisplaySize.width()) / 2;
    const double dy = (canvasSize.height() - imageDisplaySize.height()) / 2;
    switch (imageAlignment()) {
    case ImageAlignment::topLeft: return {-dx, -dy};
    case ImageAlignment::top: return {0, -dy};
    case ImageAlignment::topRight: return {dx, -dy};
    case ImageAlignment::left: return {-dx, 0};
    case ImageAlignment::center: return {0, 0};
    case ImageAlignment::right: return {dx, 0};
    case ImageAlignment::bottomLeft: return {-dx, dy};
    case ImageAlignment::bottom: return {0, dy};
    case ImageAlignment::bottomRight: return {dx, dy};
    }
    return {0, 0};
}
