#include "Features/VideoEditor/VideoEditorTimeline.h"

#include "Common/VideoEditor/AutoFocusSettings.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/CNumberText.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {


QString fixed2(double value) { return cFormattedNumber(value, std::chars_format::fixed, 2); }

QString upperUuid(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }


} // namespace

VideoEditorTimeline::VideoEditorTimeline(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_history(m_deps.logger, [this](const EditorAction& action) { return revert(action); },
                [this] { emit undoStateChanged(); })
{
}

void VideoEditorTimeline::setDuration(MediaTime duration)
{
    m_duration = duration;
    emit durationChanged();
}

void VideoEditorTimeline::assignTrimStart(MediaTime time)
{
    m_trimStart = time;
    m_cachedSpeedTimeMap.reset();
    emit trimStartChanged();
}

void VideoEditorTimeline::assignTrimEnd(MediaTime time)
{
    m_trimEnd = time;
    m_cachedSpeedTimeMap.reset();
    emit trimEndChanged();
}

void VideoEditorTimeline::assignSpeedSegments(QList<SpeedSegment> segments)
{
    m_speedSegments = std::move(segments);
    m_cachedSpeedTimeMap.reset();
    emit speedSegmentsChanged();
}

void VideoEditorTimeline::assignZoomSegments(QList<ZoomSegment> segments)
{
    m_zoomSegments = std::move(segments);
    emit zoomSegmentsChanged();
}

void VideoEditorTimeline::setSelectedSpeedId(std::optional<QUuid> id)
{
    m_selectedSpeedId = id;
    emit selectedSpeedIdChanged();
}

void VideoEditorTimeline::setSelectedZoomId(std::optional<QUuid> id)
{
    m_selectedZoomId = id;
    emit selectedZoomIdChanged();
}

void VideoEditorTimeline::setZoomTrackVisible(bool visible)
{
    m_isZoomTrackVisible = visible;
    emit trackVisibilityChanged();
}

void VideoEditorTimeline::setSpeedTrackVisible(bool visible)
{
    m_isSpeedTrackVisible = visible;
    emit trackVisibilityChanged();
}

// --- trim

void VideoEditorTimeline::setTrimStart(MediaTime time, bool recordUndo)
{
    const MediaTime old = m_trimStart;
    // A source under 1 s has no room for the minimum: the start then stays at 0.
    MediaTime upper = MediaTime::sum(m_trimEnd, -minimumKeptSeconds);
    if (upper.isBefore(MediaTime {0, MediaTime::editorTimescale}))
        upper = {0, MediaTime::editorTimescale};
    assignTrimStart(MediaTime::clamped(time, {0, MediaTime::editorTimescale}, upper));
    if (m_deps.playhead().isBefore(m_trimStart))
        m_deps.seek(m_trimStart);
    if (recordUndo && !m_trimStart.isSameTime(old))
        m_history.recordAction({EditorAction::TrimStart {old, m_trimStart}});
}

void VideoEditorTimeline::setTrimEnd(MediaTime time, bool recordUndo)
{
    const MediaTime old = m_trimEnd;
    MediaTime lower = MediaTime::sum(m_trimStart, minimumKeptSeconds);
    // A source under 1 s: the end may come as close to the start as the source's end.
    if (lower.isAfter(m_duration))
        lower = m_trimStart.isAfter(m_duration) ? m_trimStart : m_duration;
    const MediaTime upper = m_duration.isBefore(lower) ? lower : m_duration;
    assignTrimEnd(MediaTime::clamped(time, lower, upper));
    if (m_deps.playhead().isAfter(m_trimEnd))
        m_deps.seek(m_trimEnd);
    if (recordUndo && !m_trimEnd.isSameTime(old))
        m_history.recordAction({EditorAction::TrimEnd {old, m_trimEnd}});
}

MediaTime VideoEditorTimeline::trimmedDuration() const
{
    return MediaTime::fromSeconds(m_trimEnd.seconds() - m_trimStart.seconds(), MediaTime::editorTimescale);
}

// --- zoom

qsizetype VideoEditorTimeline::zoomIndex(const QUuid& id) const
{
    const auto it = std::ranges::find_if(m_zoomSegments, [&id](const ZoomSegment& s) { return s.id() == id; });
    return it == m_zoomSegments.end() ? -1 : it - m_zoomSegments.begin();
}

qsizetype VideoEditorTimeline::speedIndex(const QUuid& id) const
{
    const auto it = std::ranges::find_if(m_speedSegments, [&id](const SpeedSegment& s) { return s.id() == id; });
    return it == m_speedSegments.end() ? -1 : it - m_speedSegments.begin();
}

QUuid VideoEditorTimeline::addZoom(double time)
{
    const bool automatic = m_deps.hasMouseTrackingData();
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Adding zoom segment"_s,
                      {{u"time"_s, fixed2(time)}, {u"type"_s, automatic ? u"auto"_s : u"manual"_s}});
    const double length = m_duration.seconds();
    ZoomSegment segment(QUuid::createUuid(), std::max(time - 1, 0.0), 2, 2.0, {0.5, 0.5},
                        automatic ? ZoomType::auto_ : ZoomType::manual, 0.55, 0.45, true);
    segment.startTime = std::max(0.0, std::min(segment.startTime, length - 0.5));
    segment.duration = std::min(length - segment.startTime, 2.0);
    QList<ZoomSegment> segments = m_zoomSegments;
    segments.append(segment);
    assignZoomSegments(std::move(segments));
    setSelectedZoomId(segment.id());
    m_history.recordAction({EditorAction::AddZoom {segment}});
    return segment.id();
}

void VideoEditorTimeline::removeZoom(const QUuid& id)
{
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Removing zoom segment"_s,
                      {{u"id"_s, upperUuid(id)}});
    const qsizetype index = zoomIndex(id);
    if (index < 0)
        return;
    const ZoomSegment removed = m_zoomSegments.at(index);
    QList<ZoomSegment> segments = m_zoomSegments;
    segments.removeIf([&id](const ZoomSegment& s) { return s.id() == id; });
    assignZoomSegments(std::move(segments));
    if (m_selectedZoomId == id)
        setSelectedZoomId(std::nullopt);
    m_history.recordAction({EditorAction::RemoveZoom {removed, index}});
}

void VideoEditorTimeline::removeAllZooms()
{
    QList<QUuid> ids;
    for (const ZoomSegment& segment : m_zoomSegments)
        ids.append(segment.id());
    for (const QUuid& id : ids)
        removeZoom(id);
    setSelectedZoomId(std::nullopt);
}

void VideoEditorTimeline::updateZoom(const QUuid& id, const ZoomSegmentUpdate& update)
{
    const qsizetype index = zoomIndex(id);
    if (index < 0)
        return;
    const double length = m_duration.seconds();
    ZoomSegment segment = m_zoomSegments.at(index);
    if (update.startTime)
        segment.startTime = std::max(0.0, std::min(*update.startTime, length - 0.5));
    if (update.duration)
        segment.duration = std::max(std::min(*update.duration, length - segment.startTime), 0.5);
    if (update.zoomLevel)
        segment.zoomLevel = std::clamp(*update.zoomLevel, 1.0, 4.0);
    if (update.zoomCenter)
        segment.zoomCenter = {std::clamp(update.zoomCenter->x(), 0.0, 1.0), std::clamp(update.zoomCenter->y(), 0.0, 1.0)};
    if (update.zoomType)
        segment.zoomType = *update.zoomType;
    if (update.followSpeed)
        segment.followSpeed = AutoFocusSettings::clampFollowSpeed(*update.followSpeed);
    if (update.focusMargin)
        segment.focusMargin = AutoFocusSettings::clampFocusMargin(*update.focusMargin);
    if (update.isEnabled)
        segment.isEnabled = *update.isEnabled;
    QList<ZoomSegment> segments = m_zoomSegments;
    segments[index] = segment;
    assignZoomSegments(std::move(segments));
}

void VideoEditorTimeline::toggleZoomEnabled(const QUuid& id)
{
    const qsizetype index = zoomIndex(id);
    if (index < 0)
        return;
    QList<ZoomSegment> segments = m_zoomSegments;
    segments[index].isEnabled = !segments[index].isEnabled;
    assignZoomSegments(std::move(segments));
}

void VideoEditorTimeline::setZoomMode(const QUuid& id, ZoomType zoomType)
{
    if (zoomType == ZoomType::auto_ && !m_deps.hasMouseTrackingData())
        return;
    ZoomSegmentUpdate update;
    update.zoomType = zoomType;
    updateZoom(id, update);
}

std::optional<ZoomSegment> VideoEditorTimeline::selectedZoomSegment() const
{
    if (!m_selectedZoomId)
        return std::nullopt;
    const qsizetype index = zoomIndex(*m_selectedZoomId);
    return index < 0 ? std::nullopt : std::optional(m_zoomSegments.at(index));
}

// --- speed

std::optional<std::pair<double, double>> VideoEditorTimeline::clampedSpeedRange(
    double lower, double upper, const std::optional<QUuid>& excluding) const
{
    const double ts = m_trimStart.seconds();
    const double te = m_trimEnd.seconds();
    if (te - ts < shortestSpeedSeconds)
        return std::nullopt;
    double start = std::max(lower, ts);
    double end = std::min(upper, te);
    const double mid = (start + end) * 0.5;
    for (const SpeedSegment& other : m_speedSegments) {
        if (!other.isEnabled || (excluding && other.id() == *excluding))
            continue;
        const double os = std::max(ts, other.startTime);
        const double oe = std::min(other.startTime + other.duration, te);
        if (os >= oe)
            continue;
        if (oe <= mid)
            start = std::max(start, oe);
        else if (mid <= os)
            end = std::min(end, os);
        else
            return std::nullopt;
    }
    if (end - start >= shortestSpeedSeconds)
        return std::pair {start, end - start};
    return std::nullopt;
}

std::optional<QUuid> VideoEditorTimeline::addSpeed(double lower, double upper, double rate)
{
    const auto fitted = clampedSpeedRange(lower, upper, std::nullopt);
    if (!fitted) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor,
                          u"Speed segment add rejected (no room)"_s);
        return std::nullopt;
    }
    const SpeedSegment segment(QUuid::createUuid(), std::max(fitted->first, 0.0), std::max(fitted->second, 0.5),
                               SpeedSegment::clampRate(rate), true);
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Adding speed segment"_s,
                      {{u"start"_s, fixed2(fitted->first)}, {u"rate"_s, fixed2(segment.rate)}});
    QList<SpeedSegment> segments = m_speedSegments;
    segments.append(segment);
    assignSpeedSegments(std::move(segments));
    setSelectedSpeedId(segment.id());
    m_history.recordAction({EditorAction::AddSpeed {segment}});
    return segment.id();
}

std::optional<QUuid> VideoEditorTimeline::addSpeed(double time) { return addSpeed(time - 1.5, time + 1.5, 2); }

void VideoEditorTimeline::updateSpeed(const QUuid& id, std::optional<double> rate, std::optional<double> startTime,
                                      std::optional<double> duration)
{
    const qsizetype index = speedIndex(id);
    if (index < 0)
        return;
    const SpeedSegment old = m_speedSegments.at(index);
    SpeedSegment segment = old;
    if (rate)
        segment.rate = SpeedSegment::clampRate(*rate);
    if (startTime || duration) {
        const double s = startTime.value_or(old.startTime);
        const double d = duration.value_or(old.duration);
        const auto fitted = clampedSpeedRange(s, s + d, id);
        if (!fitted)
            return;
        segment.startTime = fitted->first;
        segment.duration = fitted->second;
    }
    if (segment == old)
        return;
    QList<SpeedSegment> segments = m_speedSegments;
    segments[index] = segment;
    assignSpeedSegments(std::move(segments));
    m_history.recordAction({EditorAction::UpdateSpeed {old, segment}});
}

void VideoEditorTimeline::toggleSpeedEnabled(const QUuid& id)
{
    const qsizetype index = speedIndex(id);
    if (index < 0)
        return;
    const SpeedSegment old = m_speedSegments.at(index);
    QList<SpeedSegment> segments = m_speedSegments;
    segments[index].isEnabled = !old.isEnabled;
    const SpeedSegment updated = segments[index];
    assignSpeedSegments(std::move(segments));
    m_history.recordAction({EditorAction::UpdateSpeed {old, updated}});
}

void VideoEditorTimeline::removeSpeed(const QUuid& id)
{
    const qsizetype index = speedIndex(id);
    if (index < 0)
        return;
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Removing speed segment"_s,
                      {{u"id"_s, upperUuid(id)}});
    const SpeedSegment removed = m_speedSegments.at(index);
    QList<SpeedSegment> segments = m_speedSegments;
    segments.removeIf([&id](const SpeedSegment& s) { return s.id() == id; });
    assignSpeedSegments(std::move(segments));
    if (m_selectedSpeedId == id)
        setSelectedSpeedId(std::nullopt);
    m_history.recordAction({EditorAction::RemoveSpeed {removed, index}});
}

void VideoEditorTimeline::removeAllSpeeds()
{
    QList<QUuid> ids;
    for (const SpeedSegment& segment : m_speedSegments)
        ids.append(segment.id());
    for (const QUuid& id : ids)
        removeSpeed(id);
}

std::optional<SpeedSegment> VideoEditorTimeline::selectedSpeedSegment() const
{
    if (!m_selectedSpeedId)
        return std::nullopt;
    const qsizetype index = speedIndex(*m_selectedSpeedId);
    return index < 0 ? std::nullopt : std::optional(m_speedSegments.at(index));
}

bool VideoEditorTimeline::hasSpeedSegments() const
{
    return std::ranges::any_of(m_speedSegments, [](const SpeedSegment& s) { return s.isEnabled && s.rate != 1; });
}

const SpeedTimeMap& VideoEditorTimeline::speedTimeMap() const
{
    if (!m_cachedSpeedTimeMap)
        m_cachedSpeedTimeMap.emplace(std::span<const SpeedSegment>(m_speedSegments.constData(), m_speedSegments.size()),
                                     m_trimStart.seconds(), m_trimEnd.seconds());
    return *m_cachedSpeedTimeMap;
}

MediaTime VideoEditorTimeline::effectiveOutputDuration() const
{
    if (hasSpeedSegments())
        return MediaTime::fromSeconds(speedTimeMap().scaledDuration, MediaTime::editorTimescale);
    return trimmedDuration();
}

double VideoEditorTimeline::currentPreviewRate(MediaTime time) const
{
    if (!hasSpeedSegments())
        return 1;
    return float(speedTimeMap().rateAtOriginal(std::max(0.0, time.seconds() - m_trimStart.seconds())));
}

// --- undo

EditorAction VideoEditorTimeline::revert(const EditorAction& action)
{
    using A = EditorAction;
    return std::visit(
        [this, &action](const auto& entry) -> EditorAction {
            using T = std::decay_t<decltype(entry)>;
            if constexpr (std::is_same_v<T, A::TrimStart>) {
                assignTrimStart(entry.old);
                return action.reversed();
            } else if constexpr (std::is_same_v<T, A::TrimEnd>) {
                assignTrimEnd(entry.old);
                return action.reversed();
            } else if constexpr (std::is_same_v<T, A::AddZoom>) {
                const QUuid id = entry.segment.id();
                const qsizetype index = zoomIndex(id);
                QList<ZoomSegment> segments = m_zoomSegments;
                segments.removeIf([&id](const ZoomSegment& s) { return s.id() == id; });
                assignZoomSegments(std::move(segments));
                if (m_selectedZoomId == id)
                    setSelectedZoomId(std::nullopt);
                return action.reversed(index);
            } else if constexpr (std::is_same_v<T, A::RemoveZoom>) {
                QList<ZoomSegment> segments = m_zoomSegments;
                if (entry.index >= 0 && entry.index <= segments.size())
                    segments.insert(entry.index, entry.segment);
                else
                    segments.append(entry.segment);
                assignZoomSegments(std::move(segments));
                return action.reversed();
            } else if constexpr (std::is_same_v<T, A::AddSpeed>) {
                const QUuid id = entry.segment.id();
                const qsizetype index = speedIndex(id);
                QList<SpeedSegment> segments = m_speedSegments;
                segments.removeIf([&id](const SpeedSegment& s) { return s.id() == id; });
                assignSpeedSegments(std::move(segments));
                if (m_selectedSpeedId == id)
                    setSelectedSpeedId(std::nullopt);
                return action.reversed(index);
            } else if constexpr (std::is_same_v<T, A::RemoveSpeed>) {
                QList<SpeedSegment> segments = m_speedSegments;
                if (entry.index >= 0 && entry.index <= segments.size())
                    segments.insert(entry.index, entry.segment);
                else
                    segments.append(entry.segment);
                assignSpeedSegments(std::move(segments));
                return action.reversed();
            } else {
                const qsizetype index = speedIndex(entry.new_.id());
                if (index >= 0) {
                    QList<SpeedSegment> segments = m_speedSegments;
                    segments[index] = entry.old;
                    assignSpeedSegments(std::move(segments));
                }
                return action.reversed();
            }
        },
        action.kind);
}
