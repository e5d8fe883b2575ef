#pragma once

#include "Features/Recording/Session/RecordingRegionOverlayGeometry.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

// What a gesture asks the overlay's delegate for; rectangles in bottom-left global points.
struct RecordingRegionOverlayReport {
    enum class Kind { moved, finishedMoving, reselected, resized, finishedResizing };
    Kind kind;
    QRectF rect;
    bool operator==(const RecordingRegionOverlayReport&) const = default;
};

// One pointer gesture over the region overlay, from the press to the release, wherever the
// pointer goes meanwhile: a move of the area, a resize by one handle, or a new area. It only
// proposes areas; the owner decides and writes the area back into every overlay.
class RecordingRegionOverlayGesture {
public:
    enum class Phase { idle, moving, resizing, newArea };

    // A left press at `viewPoint` (view points of the pressed overlay, whose bottom-left corner is
    // at `windowOrigin`), the pointer at `pointer` (global points), the area `area` (global points).
    // A handle's hit square starts a resize, a point inside the area a move, any other a new area.
    Phase begin(const QPointF& viewPoint, const QPointF& pointer, const QRectF& area, const QPointF& windowOrigin);
    // The pointer moved to `pointer` (global points) inside a desktop whose bounding box is `desktop`.
    std::optional<RecordingRegionOverlayReport> drag(const QPointF& pointer, const QRectF& desktop);
    // The left button went up: the closing reports, in order. A new area that is not wider and
    // taller than 5 points is not taken; when areas were proposed during it, the area from before
    // the gesture is proposed again, so the owner does not keep the tiny rectangle.
    std::vector<RecordingRegionOverlayReport> end();

    Phase phase() const { return m_phase; }
    bool isActive() const { return m_phase != Phase::idle; }
    std::optional<RecordingResizeHandle> activeHandle() const { return m_activeHandle; }
    // The rectangle spanned so far by a new-area gesture (global points).
    QRectF newSelectionRect() const { return RecordingRegionOverlayGeometry::newSelectionRect(m_newSelectionStart, m_newSelectionEnd); }

private:
    Phase m_phase = Phase::idle;
    QPointF m_dragOffset;
    std::optional<RecordingResizeHandle> m_activeHandle;
    QRectF m_resizeStartRect;
    // The press, global points.
    QPointF m_resizeStartPoint;
    QPointF m_newSelectionStart;
    QPointF m_newSelectionEnd;
    QRectF m_areaBeforeGesture;
    bool m_proposedNewArea = false;
};
