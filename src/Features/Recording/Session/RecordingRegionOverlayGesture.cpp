#include "Features/Recording/Session/RecordingRegionOverlayGesture.h"

namespace Geo = RecordingRegionOverlayGeometry;

RecordingRegionOverlayGesture::Phase RecordingRegionOverlayGesture::begin(const QPointF& viewPoint, const QPointF& pointer,
                                                                          const QRectF& area, const QPointF& windowOrigin)
{
    *this = RecordingRegionOverlayGesture();
    m_areaBeforeGesture = area;
    const QRectF local = area.translated(-windowOrigin);
    if (const auto handle = Geo::handleAt(viewPoint, local)) {
        m_phase = Phase::resizing;
        m_activeHandle = handle;
        m_resizeStartRect = area;
        m_resizeStartPoint = viewPoint + windowOrigin;
    } else if (viewPoint.x() >= local.x() && viewPoint.x() < Geo::maxX(local) && viewPoint.y() >= local.y()
               && viewPoint.y() < Geo::maxY(local)) {
        m_phase = Phase::moving;
        m_dragOffset = pointer - area.topLeft();  // QRectF's topLeft is the minimum corner: bottom-left here
    } else {
        m_phase = Phase::newArea;
        m_newSelectionStart = m_newSelectionEnd = pointer;
    }
    return m_phase;
}

std::optional<RecordingRegionOverlayReport> RecordingRegionOverlayGesture::drag(const QPointF& pointer, const QRectF& desktop)
{
    using Kind = RecordingRegionOverlayReport::Kind;
    switch (m_phase) {
    case Phase::idle:
        return std::nullopt;
    case Phase::resizing: {
        const QRectF resized = Geo::calculateResizedRect(*m_activeHandle, m_resizeStartRect, pointer - m_resizeStartPoint);
        return RecordingRegionOverlayReport{Kind::resized, Geo::clampResizedRectToDesktop(resized, desktop)};
    }
    case Phase::newArea: {
        m_newSelectionEnd = pointer;
        const QRectF spanned = newSelectionRect();
        if (!(spanned.width() > 0 && spanned.height() > 0))
            return std::nullopt;
        m_proposedNewArea = true;
        return RecordingRegionOverlayReport{Kind::resized, spanned};
    }
    case Phase::moving: {
        const QRectF moved(pointer - m_dragOffset, m_areaBeforeGesture.size());
        return RecordingRegionOverlayReport{Kind::moved, Geo::clampRectToDesktop(moved, desktop)};
    }
    }
    return std::nullopt;
}

std::vector<RecordingRegionOverlayReport> RecordingRegionOverlayGesture::end()
{
    using Kind = RecordingRegionOverlayReport::Kind;
    std::vector<RecordingRegionOverlayReport> reports;
    switch (m_phase) {
    case Phase::idle:
        break;
    case Phase::resizing:
        reports.push_back({Kind::finishedResizing, {}});
        break;
    case Phase::newArea:
        if (const QRectF spanned = newSelectionRect(); Geo::completesNewSelection(spanned))
            reports.push_back({Kind::reselected, spanned});
        else if (m_proposedNewArea)
            reports.push_back({Kind::resized, m_areaBeforeGesture});
        break;
    case Phase::moving:
        reports.push_back({Kind::finishedMoving, {}});
        break;
    }
    m_phase = Phase::idle;
    m_activeHandle.reset();
    return reports;
}
