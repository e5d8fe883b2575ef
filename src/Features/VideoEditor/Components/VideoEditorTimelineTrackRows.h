#pragma once

#include "Features/VideoEditor/Components/VideoEditorVideoTimelineView.h"

class SteadyClock;

// The timeline's zoom and speed rows as the editor shows them: the segment tracks, their drag
// writes throttled on `clock` (which outlives the timeline).
VideoEditorVideoTimelineView::TrackRows videoEditorTimelineTrackRows(SteadyClock& clock);
