#pragma once

#include "Common/VideoEditor/MediaTime.h"
#include "Common/VideoEditor/SpeedSegment.h"
#include "Common/VideoEditor/ZoomSegment.h"

#include <QString>

#include <variant>

// One reversible edit of the video editor: the values before and after it, or the whole segment
// that was added or removed. Equal when of the same kind with equal payloads (times as instants).
struct EditorAction {
    struct TrimStart {
        MediaTime old;
        MediaTime new_;
    };
    struct TrimEnd {
        MediaTime old;
        MediaTime new_;
    };
    struct AddZoom {
        ZoomSegment segment;
    };
    struct RemoveZoom {
        ZoomSegment segment;
        // Where the segment stood, so undoing the removal puts it back there (list order decides
        // which of two overlapping zooms shows).
        qsizetype index = -1;
    };
    struct AddSpeed {
        SpeedSegment segment;
    };
    struct RemoveSpeed {
        SpeedSegment segment;
        qsizetype index = -1;
    };
    struct UpdateSpeed {
        SpeedSegment old;
        SpeedSegment new_;
    };
    using Kind = std::variant<TrimStart, TrimEnd, AddZoom, RemoveZoom, AddSpeed, RemoveSpeed, UpdateSpeed>;

    Kind kind;

    // The entry that undoes this one once this one has been reverted: old and new swapped, an
    // addition turned into a removal and the other way round. `index` is where a removed segment
    // stood (for a removal made from an addition); -1 appends.
    EditorAction reversed(qsizetype index = -1) const;
    // The kind's name for logs ("trimStart", "removeZoom" …).
    QString name() const;

    friend bool operator==(const EditorAction& a, const EditorAction& b);
};
