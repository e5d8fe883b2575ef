#include "Features/VideoEditor/Components/VideoEditorSegmentTrackGeometry.h"

#include "Common/VideoEditor/FormattedFactor.h"
#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

double SegmentTrackAxis::pixelsPerSecond() const { return duration > 0 ? width / duration : 1; }

double SegmentTrackAxis::hoverTime(double x) const { return duration > 0 ? x / width * duration : 0; }

std::optional<double> SegmentTrackAxis::clickTime(double x) const
{
    const double t = x / width * duration;
    return std::isfinite(t) ? std::optional(t) : std::nullopt;
}

SegmentLayout segmentLayout(const SegmentTrackAxis& axis, double startTime, double duration)
{
    const double d = axis.duration, w = axis.width;
    if (!(d > 0 && w > 0))
        return {0, SegmentTrackMetrics::minBlockWidth, SegmentTrackMetrics::minBlockWidth};
    const double rawX = w * (startTime / d);
    const double rawWidth = w * (duration / d);
    const double width = std::min(std::max(rawWidth, SegmentTrackMetrics::minBlockWidth), w);
    const double startX = std::max(std::min(rawX, std::max(0.0, w - width)), 0.0);
    return {startX, startX + width, width};
}

std::optional<qsizetype> hitTestSegments(const SegmentTrackAxis& axis, const QList<TrackSegment>& segments,
                                         const std::optional<QUuid>& selectedId, double x)
{
    std::optional<qsizetype> best;
    double bestDistance = 0;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TrackSegment& s = segments.at(i);
        const SegmentLayout layout = segmentLayout(axis, s.startTime, s.duration);
        if (!(layout.startX <= x && x <= layout.endX))
            continue;
        if (selectedId && s.id == *selectedId)
            return i;
        const double distance = std::abs(layout.centerX() - x);
        if (!best || distance <= bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

double placeholderWidth(const SegmentTrackAxis& axis, double seconds)
{
    if (!(axis.duration > 0))
        return SegmentTrackMetrics::minBlockWidth;
    return std::min(std::max(seconds / axis.duration * axis.width, SegmentTrackMetrics::minBlockWidth), axis.width);
}

double placeholderX(const SegmentTrackAxis& axis, double width, double pointerX)
{
    return std::max(std::min(pointerX - width * 0.5, axis.width - width), 0.0);
}

SegmentDragMode dragModeAt(const SegmentLayout& layout, double x)
{
    if (x <= layout.startX + SegmentTrackMetrics::handleWidth)
        return SegmentDragMode::startEdge;
    if (x >= layout.endX - SegmentTrackMetrics::handleWidth)
        return SegmentDragMode::endEdge;
    return SegmentDragMode::position;
}

SegmentTimes dragPreviewTimes(SegmentDragMode mode, double initialStart, double initialEnd, double deltaSeconds,
                              double videoDuration, SegmentTimes current)
{
    const double s0 = initialStart, e0 = initialEnd, d = videoDuration;
    switch (mode) {
    case SegmentDragMode::none:
        return current;
    case SegmentDragMode::position: {
        const double start = std::max(std::min(s0 + deltaSeconds, std::max(0.0, d - (e0 - s0))), 0.0);
        return {start, e0 - s0};
    }
    case SegmentDragMode::startEdge: {
        const double start = std::max(std::min(s0 + deltaSeconds, e0 - 0.5), 0.0);
        return {start, std::max(e0 - start, 0.5)};
    }
    case SegmentDragMode::endEdge: {
        const double end = std::max(std::min(e0 + deltaSeconds, d), s0 + 0.5);
        return {s0, std::max(end - s0, 0.5)};
    }
    }
    return current;
}

bool SegmentWriteThrottle::admit(double now)
{
    // A hair of tolerance: steps of a clock that add up to the interval count as the interval.
    if (m_last && now - *m_last < m_interval - 1e-9)
        return false;
    m_last = now;
    return true;
}

QString speedRateLabel(double rate) { return formattedFactor(rate, std::chars_format::general, 2); }

QString zoomLevelLabel(double level) { return formattedFactor(level, std::chars_format::fixed, 1); }

bool isCurrentSpeedRate(double preset, double rate) { return std::abs(preset - rate) < 0.001; }

bool overlapsEnabledZoom(double startTime, double duration, const QList<ZoomSegment>& zooms)
{
    return std::ranges::any_of(zooms, [&](const ZoomSegment& z) {
        return z.isEnabled && startTime < z.startTime + z.duration && startTime + duration > z.startTime;
    });
}

namespace SpeedColors {

QColor fill(double rate)
{
    if (rate > 1)
        return speedUp();
    if (rate < 1)
        return slowDown();
    return neutral();
}

} // namespace SpeedColors

namespace {

QColor trackAlpha(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

void applyHandles(SegmentBlockLook& look, bool selected)
{
    look.handleFill = selected ? trackAlpha(Qt::white, 0.2) : QColor(Qt::transparent);
    look.handleBar = trackAlpha(Qt::white, selected ? 0.8 : 0.4);
}

double trackContentPadding(double width) { return SegmentTrackMetrics::handleWidth + (width < 48 ? 2 : 4); }

} // namespace

SegmentBlockLook speedBlockLook(const SegmentBlockFacts& f)
{
    SegmentBlockLook look;
    const QColor rateColour = SpeedColors::fill(f.value);
    look.fill = f.isEnabled ? (f.isDragging ? trackAlpha(rateColour, 0.85) : rateColour) : SpeedColors::disabled();
    if (f.isSelected)
        look.border = Qt::white;
    else if (f.overlapsZoom)
        look.border = trackAlpha(Qt::red, 0.8);
    else
        look.border = Qt::transparent;
    look.dashedBorder = f.overlapsZoom && !f.isSelected;
    look.borderWidth = look.dashedBorder ? 1.5 : 2;
    look.shadow = f.isSelected ? trackAlpha(rateColour, 0.4) : QColor(Qt::transparent);
    look.opacity = f.isEnabled ? 1 : 0.5;
    look.scale = f.isDragging ? 1.02 : 1;
    look.icon = f.value >= 1 ? u"hare.fill"_s : u"tortoise.fill"_s;
    look.showsValue = f.width >= 44;
    look.showsTrailingMark = f.width >= 72 && f.overlapsZoom;
    look.contentPadding = trackContentPadding(f.width);
    applyHandles(look, f.isSelected);
    return look;
}

SegmentBlockLook zoomBlockLook(const SegmentBlockFacts& f)
{
    SegmentBlockLook look;
    look.fill = f.isEnabled ? (f.isDragging ? ZoomColors::primaryDark() : ZoomColors::primary()) : ZoomColors::disabled();
    look.border = f.isSelected ? QColor(Qt::white) : QColor(Qt::transparent);
    look.shadow = f.isSelected ? trackAlpha(ZoomColors::primary(), 0.4) : QColor(Qt::transparent);
    look.opacity = f.isEnabled ? 1 : 0.5;
    look.scale = f.isDragging ? 1.02 : 1;
    look.icon = u"plus.magnifyingglass"_s;
    look.showsValue = f.width >= 48;
    look.showsTrailingMark = f.width >= 96;
    look.contentPadding = trackContentPadding(f.width);
    applyHandles(look, f.isSelected);
    return look;
}

std::vector<SegmentMenuEntry> segmentTrackMenu(SegmentTrackKind kind, const SegmentMenuFacts& f)
{
    using Type = SegmentMenuEntry::Type;
    const bool speed = kind == SegmentTrackKind::speed;
    std::vector<SegmentMenuEntry> menu;
    SegmentMenuEntry add {.command = SegmentMenuCommand::add,
                          .symbol = speed ? u"gauge.with.dots.needle.67percent"_s : u"plus.magnifyingglass"_s};
    if (speed)
        add.text = f.isHovering ? L10n::VideoEditor::addSpeedHere() : L10n::VideoEditor::addSpeedAtPlayhead();
    else
        add.text = f.isHovering ? L10n::VideoEditor::addZoomHere() : L10n::VideoEditor::addZoomAtPlayhead();
    menu.push_back(add);

    // Speed: the selected segment itself; zoom: its id (the toggle only while the segment exists).
    const bool selectionGroup = speed ? f.selectedIsEnabled.has_value() : f.hasSelectedId;
    if (selectionGroup) {
        menu.push_back({.type = Type::separator});
        if (speed) {
            SegmentMenuEntry rates {.type = Type::submenu, .text = L10n::VideoEditor::speeds(), .symbol = u"speedometer"_s};
            for (double rate : kSpeedRatePresets)
                rates.children.push_back({.command = SegmentMenuCommand::setRate, .text = speedRateLabel(rate), .rate = rate});
            menu.push_back(rates);
        }
        if (f.selectedIsEnabled) {
            const bool enabled = *f.selectedIsEnabled;
            QString text;
            if (speed)
                text = enabled ? L10n::VideoEditor::disableSpeed() : L10n::VideoEditor::enableSpeed();
            else
                text = enabled ? L10n::VideoEditor::disableZoom() : L10n::VideoEditor::enableZoom();
            menu.push_back({.command = SegmentMenuCommand::toggleEnabled, .text = text,
                            .symbol = enabled ? u"eye.slash"_s : u"eye"_s});
        }
        menu.push_back({.command = SegmentMenuCommand::remove,
                        .text = speed ? L10n::VideoEditor::deleteSpeed() : L10n::VideoEditor::deleteZoom(),
                        .symbol = u"trash"_s, .destructive = true});
    }
    if (f.hasSegments) {
        menu.push_back({.type = Type::separator});
        menu.push_back({.command = SegmentMenuCommand::removeAll,
                        .text = speed ? L10n::VideoEditor::removeAllSpeeds() : L10n::VideoEditor::removeAllZooms(),
                        .symbol = u"trash.fill"_s, .destructive = true});
    }
    return menu;
}
