#pragma once

#include "Common/VideoEditor/MediaTime.h"
#include "Common/VideoEditor/SpeedSegment.h"
#include "Common/VideoEditor/SpeedTimeMap.h"
#include "Common/VideoEditor/ZoomSegment.h"
#include "Features/VideoEditor/VideoEditorUndoHistory.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>

class DiagnosticLogger;

// The fields of a zoom segment an update sets; an absent one is left alone.
struct ZoomSegmentUpdate {
    std::optional<double> startTime;
    std::optional<double> duration;
    std::optional<double> zoomLevel;
    std::optional<QPointF> zoomCenter;
    std::optional<ZoomType> zoomType;
    std::optional<double> followSpeed;
    std::optional<double> focusMargin;
    std::optional<bool> isEnabled;
};

// The editor's time line: the source length, the kept range (trim), the speed and zoom segments
// with their selections, the speed time map that follows from them, and the undo history of
// their edits. Segment times are seconds of the source (not from the trim start). Every
// assignment of a field emits its signal, also when the value is unchanged. GUI thread.
class VideoEditorTimeline : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        DiagnosticLogger& logger;
        // The playhead, and an exact seek that keeps it in the kept range.
        std::function<MediaTime()> playhead;
        std::function<void(MediaTime)> seek;
        // Whether the recording has a pointer track (new zooms then follow it).
        std::function<bool()> hasMouseTrackingData;
    };

    static constexpr double minimumKeptSeconds = 1.0;
    static constexpr double shortestSpeedSeconds = 0.5;

    explicit VideoEditorTimeline(Dependencies dependencies, QObject* parent = nullptr);

    MediaTime duration() const { return m_duration; }
    MediaTime trimStart() const { return m_trimStart; }
    MediaTime trimEnd() const { return m_trimEnd; }
    const QList<SpeedSegment>& speedSegments() const { return m_speedSegments; }
    const QList<ZoomSegment>& zoomSegments() const { return m_zoomSegments; }
    std::optional<QUuid> selectedSpeedId() const { return m_selectedSpeedId; }
    std::optional<QUuid> selectedZoomId() const { return m_selectedZoomId; }
    bool isZoomTrackVisible() const { return m_isZoomTrackVisible; }
    bool isSpeedTrackVisible() const { return m_isSpeedTrackVisible; }

    // Plain assignments (loading, undo): nothing is clamped, sought or recorded.
    void setDuration(MediaTime duration);
    void assignTrimStart(MediaTime time);
    void assignTrimEnd(MediaTime time);
    void assignSpeedSegments(QList<SpeedSegment> segments);
    void assignZoomSegments(QList<ZoomSegment> segments);
    void setSelectedSpeedId(std::optional<QUuid> id);
    void setSelectedZoomId(std::optional<QUuid> id);
    void setZoomTrackVisible(bool visible);
    void setSpeedTrackVisible(bool visible);

    // --- trim: the kept range stays at least 1 s long within the source (as long as the source
    // is); the playhead is moved into it.
    void setTrimStart(MediaTime time, bool recordUndo);
    void setTrimEnd(MediaTime time, bool recordUndo);
    MediaTime trimmedDuration() const;

    // --- zoom
    QUuid addZoom(double time);
    void removeZoom(const QUuid& id);
    // Each removal its own undo step, as removeAllSpeeds().
    void removeAllZooms();
    void updateZoom(const QUuid& id, const ZoomSegmentUpdate& update);
    void toggleZoomEnabled(const QUuid& id);
    // Automatic only with a pointer track.
    void setZoomMode(const QUuid& id, ZoomType zoomType);
    void selectZoom(std::optional<QUuid> id) { setSelectedZoomId(id); }
    std::optional<ZoomSegment> selectedZoomSegment() const;

    // --- speed
    // Room for `lower`…`upper` inside the kept range between the enabled neighbours around its
    // midpoint (the segment `excluding` left out): start and duration, none when under 0.5 s.
    std::optional<std::pair<double, double>> clampedSpeedRange(double lower, double upper,
                                                               const std::optional<QUuid>& excluding) const;
    std::optional<QUuid> addSpeed(double lower, double upper, double rate);
    std::optional<QUuid> addSpeed(double time);
    void updateSpeed(const QUuid& id, std::optional<double> rate, std::optional<double> startTime,
                     std::optional<double> duration);
    void toggleSpeedEnabled(const QUuid& id);
    void removeSpeed(const QUuid& id);
    void removeAllSpeeds();
    void selectSpeed(std::optional<QUuid> id) { setSelectedSpeedId(id); }
    std::optional<SpeedSegment> selectedSpeedSegment() const;

    // --- what the speed segments make of the kept range
    // Some enabled segment has a rate other than 1, wherever it lies.
    bool hasSpeedSegments() const;
    // Built on first use after a change of the trim or the speed segments.
    const SpeedTimeMap& speedTimeMap() const;
    // The output's length: the speed map's when speed segments apply, else the kept range's.
    MediaTime effectiveOutputDuration() const;
    // The preview rate at a source time: 1 without speed segments.
    double currentPreviewRate(MediaTime time) const;

    // --- undo
    VideoEditorUndoHistory& history() { return m_history; }
    const VideoEditorUndoHistory& history() const { return m_history; }
    void undo() { m_history.undo(); }
    void redo() { m_history.redo(); }

signals:
    void durationChanged();
    void trimStartChanged();
    void trimEndChanged();
    void speedSegmentsChanged();
    void zoomSegmentsChanged();
    void selectedSpeedIdChanged();
    void selectedZoomIdChanged();
    void trackVisibilityChanged();
    // canUndo and canRedo were assigned.
    void undoStateChanged();

private:
    EditorAction revert(const EditorAction& action);
    qsizetype zoomIndex(const QUuid& id) const;
    qsizetype speedIndex(const QUuid& id) const;

    Dependencies m_deps;
    MediaTime m_duration;
    MediaTime m_trimStart;
    MediaTime m_trimEnd;
    QList<SpeedSegment> m_speedSegments;
    QList<ZoomSegment> m_zoomSegments;
    std::optional<QUuid> m_selectedSpeedId;
    std::optional<QUuid> m_selectedZoomId;
    bool m_isZoomTrackVisible = true;
    bool m_isSpeedTrackVisible = true;
    mutable std::optional<SpeedTimeMap> m_cachedSpeedTimeMap;
    VideoEditorUndoHistory m_history;
};
