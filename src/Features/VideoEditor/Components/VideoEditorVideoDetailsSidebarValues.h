#pragma once

#include "Common/VideoEditor/MediaTime.h"
#include "Services/Recording/RecordingMetadata.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QSizeF>
#include <QString>

#include <optional>

class VideoEditorState;

// What the video details panel shows, as plain values: the facts it reads of the editor state and
// the sections of label and value rows it makes of them.

struct VideoDetailsFacts {
    QString sourcePath;         // the edited file, absolute
    QString fileExtension;      // as the file names it, without the dot
    QString fileSizeText;       // "1.5 MB", "—" when unknown
    QSizeF naturalSize;         // pixels; empty until known
    MediaTime duration;
    std::optional<QDateTime> created;
    std::optional<QDateTime> modified;
    int zoomSegmentCount = 0;
    int enabledZoomSegmentCount = 0;
    bool hasMouseTrackingData = false;
    int mouseSampleCount = 0;
    int samplesPerSecond = 0;
    std::optional<RecordingCoordinateSpace> coordinateSpace;  // none without metadata
    int autoZoomSegmentCount = 0;
    bool isAutoZoomActiveAtCurrentTime = false;
};

// The facts now; the dates are read from the file system on each call.
VideoDetailsFacts videoDetailsFacts(const VideoEditorState& state);

struct VideoDetailRow {
    QString label;
    QString value;
    bool operator==(const VideoDetailRow&) const = default;
};

struct VideoDetailsSection {
    QString title;  // as written; the panel shows it in upper case
    QList<VideoDetailRow> rows;
    bool operator==(const VideoDetailsSection&) const = default;
};

// File (name, folder, size, format in upper case), Video (resolution, aspect ratio, duration),
// Dates (the rows of the dates that exist), Zoom Effects (only with zoom segments) and Smart
// Camera (only with a pointer track). Counts in `locale`'s digits without grouping.
QList<VideoDetailsSection> videoDetailsSections(const VideoDetailsFacts& facts, const QLocale& locale = QLocale());

// A date with the locale's medium date (its long date form without the weekday, months
// abbreviated: "Jan 5, 2024") and short time ("3:04 PM"), joined by ", ".
QString formattedVideoDetailsDate(const QDateTime& date, const QLocale& locale = QLocale());
