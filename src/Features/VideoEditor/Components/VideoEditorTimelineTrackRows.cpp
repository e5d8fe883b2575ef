#include "Features/VideoEditor/Components/VideoEditorTimelineTrackRows.h"

#include "Features/VideoEditor/Components/VideoEditorSegmentTrack.h"

VideoEditorVideoTimelineView::TrackRows videoEditorTimelineTrackRows(SteadyClock& clock)
{
    return {
        .zoom = [&clock](VideoEditorState& state, QWidget* parent) -> QWidget* {
            return VideoEditorSegmentTrack::zoomTrack(state, clock, parent);
        },
        .speed = [&clock](VideoEditorState& state, QWidget* parent) -> QWidget* {
            return VideoEditorSegmentTrack::speedTrack(state, clock, parent);
        },
    };
}
