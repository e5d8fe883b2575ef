#include "Features/VideoEditor/Components/VideoEditorSegmentTrack.h"

#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Features/VideoEditor/Components/VideoEditorSpeedRatePicker.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Core/SteadyClock.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// What tells the speed track from the zoom track: one row per kind, so that the drag, the
// hit-test, the throttle, the hover and the placeholder exist once.
struct VideoEditorSegmentTrackRules {
    SegmentTrackKind kind;
    QString (*label)();
    QStringView labelSymbol;
    QString (*trackTooltip)();  // none for the zoom track
    double placeholderSeconds;
    QString (*placeholderText)();
    QStringView placeholderSymbol;
    QColor (*placeholderColor)();
    double placeholderTextOpacity;
    QList<TrackSegment> (*segments)(const VideoEditorState&);
    std::optional<QUuid> (*selectedId)(const VideoEditorState&);
    void (*select)(VideoEditorState&, const QUuid&);
    void (*add)(VideoEditorState&, double time);
    void (*write)(VideoEditorState&, const QUuid&, SegmentTimes);
    void (*doubleClick)(VideoEditorSegmentTrack&, VideoEditorState&, const QUuid&);
    void (*setRate)(VideoEditorState&, const QUuid&, double);
    void (*toggleEnabled)(VideoEditorState&, const QUuid&);
    void (*remove)(VideoEditorState&, const QUuid&);
    void (*removeAll)(VideoEditorState&);
    SegmentBlockLook (*look)(const SegmentBlockFacts&);
    QString (*valueText)(double);
    // The trailing mark's text (the zoom type badge); none for an icon mark.
    QString (*badgeText)(const TrackSegment&);
    QString (*markTooltip)();  // none without one
};

namespace {

QList<TrackSegment> speedTrackSegments(const VideoEditorState& state)
{
    QList<TrackSegment> list;
    for (const SpeedSegment& s : state.timeline().speedSegments())
        list.append({s.id(), s.startTime, s.duration, s.isEnabled, s.rate, false});
    return list;
}

QList<TrackSegment> zoomTrackSegments(const VideoEditorState& state)
{
    QList<TrackSegment> list;
    for (const ZoomSegment& s : state.timeline().zoomSegments())
        list.append({s.id(), s.startTime, s.duration, s.isEnabled, s.zoomLevel, s.isAutoMode()});
    return list;
}

const VideoEditorSegmentTrackRules kSegmentTrackSpeedRules {
    .kind = SegmentTrackKind::speed,
    .label = &L10n::VideoEditor::speeds,
    .labelSymbol = u"gauge.with.dots.needle.67percent",
    .trackTooltip = &L10n::VideoEditor::speedTrackTooltip,
    .placeholderSeconds = SegmentTrackMetrics::speedPlaceholderSeconds,
    .placeholderText = &L10n::VideoEditor::speedClickToAdd,
    .placeholderSymbol = u"gauge.with.dots.needle.67percent",
    .placeholderColor = &SpeedColors::speedUp,
    .placeholderTextOpacity = 0.9,
    .segments = &speedTrackSegments,
    .selectedId = [](const VideoEditorState& s) { return s.timeline().selectedSpeedId(); },
    .select = [](VideoEditorState& s, const QUuid& id) { s.selectSpeed(id); },
    .add = [](VideoEditorState& s, double time) { s.addSpeed(time); },
    .write = [](VideoEditorState& s, const QUuid& id, SegmentTimes t) { s.updateSpeed(id, std::nullopt, t.startTime, t.duration); },
    .doubleClick =
        [](VideoEditorSegmentTrack& track, VideoEditorState& s, const QUuid& id) {
            s.selectSpeed(id);
            track.openRatePicker(id);
        },
    .setRate = [](VideoEditorState& s, const QUuid& id, double rate) { s.updateSpeed(id, rate, std::nullopt, std::nullopt); },
    .toggleEnabled = [](VideoEditorState& s, const QUuid& id) { s.toggleSpeedEnabled(id); },
    .remove = [](VideoEditorState& s, const QUuid& id) { s.removeSpeed(id); },
    .removeAll = [](VideoEditorState& s) { s.removeAllSpeeds(); },
    .look = &speedBlockLook,
    .valueText = &speedRateLabel,
    .badgeText = nullptr,
    .markTooltip = &L10n::VideoEditor::speedZoomOverlapHint,
};

const VideoEditorSegmentTrackRules kSegmentTrackZoomRules {
    .kind = SegmentTrackKind::zoom,
    .label = &L10n::VideoEditor::zooms,
    .labelSymbol = u"plus.magnifyingglass",
    .trackTooltip = nullptr,
    .placeholderSeconds = SegmentTrackMetrics::zoomPlaceholderSeconds,
    .placeholderText = &L10n::VideoEditor::clickToAdd,
    .placeholderSymbol = u"plus.magnifyingglass",
    .placeholderColor = &ZoomColors::primary,
    .placeholderTextOpacity = 0.8,
    .segments = &zoomTrackSegments,
    .selectedId = [](const VideoEditorState& s) { return s.timeline().selectedZoomId(); },
    .select = [](VideoEditorState& s, const QUuid& id) { s.selectZoom(id); },
    .add = [](VideoEditorState& s, double time) { s.addZoom(time); },
    .write =
        [](VideoEditorState& s, const QUuid& id, SegmentTimes t) {
            ZoomSegmentUpdate update;
            update.startTime = t.startTime;
            update.duration = t.duration;
            s.updateZoom(id, update);
        },
    .doubleClick = [](VideoEditorSegmentTrack&, VideoEditorState& s, const QUuid& id) { s.openZoomConfiguration(id); },
    .setRate = nullptr,
    .toggleEnabled = [](VideoEditorState& s, const QUuid& id) { s.toggleZoomEnabled(id); },
    .remove = [](VideoEditorState& s, const QUuid& id) { s.removeZoom(id); },
    // Undoable, one step per segment (the plain list write would leave no undo step).
    .removeAll = [](VideoEditorState& s) { s.removeAllZooms(); },
    .look = &zoomBlockLook,
    .valueText = &zoomLevelLabel,
    .badgeText = [](const TrackSegment& s) { return displayName(s.isAuto ? ZoomType::auto_ : ZoomType::manual); },
    .markTooltip = nullptr,
};

const VideoEditorSegmentTrackRules& segmentTrackRules(SegmentTrackKind kind)
{
    return kind == SegmentTrackKind::speed ? kSegmentTrackSpeedRules : kSegmentTrackZoomRules;
}

QFont segmentTrackFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The block's row: 28 points tall, centred in the 32-point track.
QRectF segmentBlockRect(const SegmentLayout& layout)
{
    const double top = (SegmentTrackMetrics::trackHeight - SegmentTrackMetrics::blockHeight) / 2;
    return {layout.startX, top, layout.width, SegmentTrackMetrics::blockHeight};
}

constexpr double kSegmentLabelPadding = 6;
constexpr int kSegmentFadeMs = 150;

} // namespace

VideoEditorSegmentTrack::VideoEditorSegmentTrack(VideoEditorState& state, SegmentTrackKind kind, SteadyClock& clock,
                                                 QWidget* parent)
    : QWidget(parent), m_state(state), m_stateAlive(&state), m_rules(segmentTrackRules(kind)), m_clock(clock)
{
    setFixedHeight(int(SegmentTrackMetrics::trackHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);

    m_pendingClick.setSingleShot(true);
    connect(&m_pendingClick, &QTimer::timeout, this, &VideoEditorSegmentTrack::fireSingleClick);

    m_placeholderFade.setDuration(kSegmentFadeMs);
    m_placeholderFade.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_placeholderFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_placeholderOpacity = v.toDouble();
        update();
    });
    m_dragScale.setDuration(kSegmentFadeMs);
    m_dragScale.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_dragScale, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_dragScaleValue = v.toDouble();
        update();
    });

    VideoEditorTimeline& timeline = state.timeline();
    for (auto signal : {&VideoEditorTimeline::durationChanged, &VideoEditorTimeline::speedSegmentsChanged,
                        &VideoEditorTimeline::zoomSegmentsChanged, &VideoEditorTimeline::selectedSpeedIdChanged,
                        &VideoEditorTimeline::selectedZoomIdChanged})
        connect(&timeline, signal, this, &VideoEditorSegmentTrack::stateChanged);
}

VideoEditorSegmentTrack::~VideoEditorSegmentTrack()
{
    if (m_dragEditOpen && m_stateAlive)
        m_state.endDragEdit();
    if (m_ratePicker)
        m_ratePicker->close();
}

SegmentTrackKind VideoEditorSegmentTrack::kind() const { return m_rules.kind; }

SegmentTrackAxis VideoEditorSegmentTrack::axis() const { return {m_state.duration().seconds(), double(width())}; }

QList<TrackSegment> VideoEditorSegmentTrack::segments() const { return m_rules.segments(m_state); }

std::optional<SegmentLayout> VideoEditorSegmentTrack::drawnLayout(const QUuid& id) const
{
    if (m_dragPreview && m_dragPreview->id == id)
        return segmentLayout(axis(), m_dragPreview->startTime, m_dragPreview->duration);
    for (const TrackSegment& s : segments())
        if (s.id == id)
            return segmentLayout(axis(), s.startTime, s.duration);
    return std::nullopt;
}

QSize VideoEditorSegmentTrack::sizeHint() const { return {400, int(SegmentTrackMetrics::trackHeight)}; }

QSize VideoEditorSegmentTrack::minimumSizeHint() const { return {0, int(SegmentTrackMetrics::trackHeight)}; }

std::optional<QUuid> VideoEditorSegmentTrack::ratePickerSegmentId() const
{
    return m_ratePicker ? m_ratePickerSegmentId : std::nullopt;
}

std::optional<qsizetype> VideoEditorSegmentTrack::hitTest(double x) const
{
    return hitTestSegments(axis(), segments(), m_rules.selectedId(m_state), x);
}

bool VideoEditorSegmentTrack::shouldShowPlaceholder() const
{
    return m_isHovering && !hitTest(m_hoverLocation.x()) && m_dragMode == SegmentDragMode::none;
}

QRectF VideoEditorSegmentTrack::placeholderRect() const
{
    const SegmentTrackAxis a = axis();
    const double w = placeholderWidth(a, m_rules.placeholderSeconds);
    const double x = placeholderX(a, w, m_hoverLocation.x());
    return segmentBlockRect({x, x + w, w});
}

// --- input

void VideoEditorSegmentTrack::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press too far from the first click for a double click: that click stands on its own.
    if (m_pendingClick.isActive()) {
        m_pendingClick.stop();
        singleClick(m_pendingClickX);
    }
    m_pressPosition = event->position();
    m_pressIsDoubleClick = false;
    m_dragStarted = false;
}

void VideoEditorSegmentTrack::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The first click's action is dropped: a double click runs only its own.
    m_pendingClick.stop();
    m_pressPosition = event->position();
    m_pressIsDoubleClick = true;
    m_dragStarted = false;
}

void VideoEditorSegmentTrack::mouseMoveEvent(QMouseEvent* event)
{
    setHover(true, event->position());
    if (!m_pressPosition || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF delta = event->position() - *m_pressPosition;
    if (!m_dragStarted && std::hypot(delta.x(), delta.y()) >= SegmentTrackMetrics::dragThreshold) {
        m_dragStarted = true;
        m_pendingClick.stop();
    }
    if (!m_dragStarted)
        return;
    if (m_dragMode == SegmentDragMode::none)
        beginDrag(m_pressPosition->x());
    continueDrag(delta.x());
}

void VideoEditorSegmentTrack::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressPosition) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const double x = m_pressPosition->x();
    m_pressPosition.reset();
    if (m_dragStarted) {
        m_dragStarted = false;
        endDrag();
        return;
    }
    if (m_pressIsDoubleClick) {
        m_pressIsDoubleClick = false;
        doubleClick(x);
        return;
    }
    m_pendingClickX = x;
    m_pendingClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void VideoEditorSegmentTrack::fireSingleClick() { singleClick(m_pendingClickX); }

void VideoEditorSegmentTrack::singleClick(double x)
{
    const QList<TrackSegment> list = segments();
    if (const auto hit = hitTestSegments(axis(), list, m_rules.selectedId(m_state), x)) {
        m_rules.select(m_state, list.at(*hit).id);
        return;
    }
    if (const auto time = axis().clickTime(x))
        m_rules.add(m_state, *time);
}

void VideoEditorSegmentTrack::doubleClick(double x)
{
    const QList<TrackSegment> list = segments();
    if (const auto hit = hitTestSegments(axis(), list, m_rules.selectedId(m_state), x))
        m_rules.doubleClick(*this, m_state, list.at(*hit).id);
}

void VideoEditorSegmentTrack::beginDrag(double x)
{
    const QList<TrackSegment> list = segments();
    const SegmentTrackAxis a = axis();
    const auto hit = hitTestSegments(a, list, m_rules.selectedId(m_state), x);
    if (!hit) {
        m_dragMode = SegmentDragMode::none;
        return;
    }
    const TrackSegment& s = list.at(*hit);
    m_dragSegmentId = s.id;
    m_dragInitialStart = s.startTime;
    m_dragInitialEnd = s.endTime();
    m_dragPreview = s;
    m_throttle.reset();
    m_dragMode = dragModeAt(segmentLayout(a, s.startTime, s.duration), x);
    if (!m_dragEditOpen) {
        m_state.beginDragEdit();
        m_dragEditOpen = true;
    }
    m_rules.select(m_state, s.id);
    animateDragScale(true);
    updatePlaceholderFade();
    update();
}

void VideoEditorSegmentTrack::continueDrag(double deltaX)
{
    if (!m_dragSegmentId)
        return;
    const QList<TrackSegment> list = segments();
    const auto it = std::ranges::find_if(list, [&](const TrackSegment& s) { return s.id == *m_dragSegmentId; });
    if (it == list.end())
        return;
    const SegmentTrackAxis a = axis();
    const SegmentTimes times = dragPreviewTimes(m_dragMode, m_dragInitialStart, m_dragInitialEnd,
                                                deltaX / a.pixelsPerSecond(), a.duration, {it->startTime, it->duration});
    TrackSegment preview = *it;
    preview.startTime = times.startTime;
    preview.duration = times.duration;
    m_dragPreview = preview;
    commitPreview(false);
    update();
}

void VideoEditorSegmentTrack::commitPreview(bool force)
{
    if (!m_dragPreview)
        return;
    const double now = m_clock.seconds();
    if (force)
        m_throttle.wrote(now);
    else if (!m_throttle.admit(now))
        return;
    const TrackSegment preview = *m_dragPreview;
    m_rules.write(m_state, preview.id, {preview.startTime, preview.duration});
}

void VideoEditorSegmentTrack::endDrag()
{
    if (m_dragPreview)
        commitPreview(true);
    m_dragMode = SegmentDragMode::none;
    m_dragSegmentId.reset();
    m_dragPreview.reset();
    m_throttle.reset();
    if (m_dragEditOpen) {
        m_dragEditOpen = false;
        m_state.endDragEdit();
    }
    animateDragScale(false);
    updatePlaceholderFade();
    update();
}

void VideoEditorSegmentTrack::enterEvent(QEnterEvent* event) { setHover(true, event->position()); }

void VideoEditorSegmentTrack::leaveEvent(QEvent*) { setHover(false, m_hoverLocation); }

void VideoEditorSegmentTrack::hideEvent(QHideEvent* event)
{
    if (m_dragStarted || m_dragMode != SegmentDragMode::none) {
        m_dragStarted = false;
        m_pressPosition.reset();
        endDrag();
    }
    m_pendingClick.stop();
    QWidget::hideEvent(event);
}

void VideoEditorSegmentTrack::setHover(bool hovering, QPointF location)
{
    if (hovering == m_isHovering && location == m_hoverLocation)
        return;
    m_isHovering = hovering;
    m_hoverLocation = location;
    updatePlaceholderFade();
    update();
}

void VideoEditorSegmentTrack::updatePlaceholderFade()
{
    const double target = shouldShowPlaceholder() ? 1 : 0;
    const QVariant end = m_placeholderFade.endValue();
    if (m_placeholderFade.state() == QAbstractAnimation::Running ? end.toDouble() == target : m_placeholderOpacity == target)
        return;
    m_placeholderFade.stop();
    m_placeholderFade.setStartValue(m_placeholderOpacity);
    m_placeholderFade.setEndValue(target);
    m_placeholderFade.start();
}

void VideoEditorSegmentTrack::animateDragScale(bool dragging)
{
    if (dragging)
        m_scaledSegmentId = m_dragSegmentId;
    m_dragScale.stop();
    m_dragScale.setStartValue(m_dragScaleValue);
    m_dragScale.setEndValue(dragging ? 1.02 : 1.0);
    m_dragScale.start();
}

void VideoEditorSegmentTrack::stateChanged()
{
    if (m_ratePicker && m_ratePickerSegmentId) {
        const QList<TrackSegment> list = segments();
        const auto it = std::ranges::find_if(list, [&](const TrackSegment& s) { return s.id == *m_ratePickerSegmentId; });
        if (it == list.end())
            m_ratePicker->close();
        else
            m_ratePicker->setRate(it->value);
    }
    updatePlaceholderFade();
    update();
}

void VideoEditorSegmentTrack::openRatePicker(const QUuid& id)
{
    const QList<TrackSegment> list = segments();
    const auto it = std::ranges::find_if(list, [&](const TrackSegment& s) { return s.id == id; });
    if (it == list.end() || m_rules.kind != SegmentTrackKind::speed)
        return;
    if (m_ratePicker)
        m_ratePicker->close();
    m_ratePickerSegmentId = id;
    auto* picker = new VideoEditorSpeedRatePicker(it->value, [this, id](double rate) { m_rules.setRate(m_state, id, rate); }, this);
    m_ratePicker = picker;
    const QRectF block = segmentBlockRect(segmentLayout(axis(), it->startTime, it->duration));
    picker->popUpAbove(QRect(mapToGlobal(block.topLeft().toPoint()), block.size().toSize()));
}

void VideoEditorSegmentTrack::contextMenuEvent(QContextMenuEvent* event)
{
    // What the menu acts on is taken now: the pointer leaves the track for the menu, and the
    // speed items act on the segment selected when the menu opened.
    const bool hovering = m_isHovering;
    const double hoverTime = axis().hoverTime(m_hoverLocation.x());
    const std::optional<QUuid> selected = m_rules.selectedId(m_state);
    const QList<TrackSegment> list = segments();
    SegmentMenuFacts facts {.isHovering = hovering, .hasSelectedId = selected.has_value(), .hasSegments = !list.isEmpty()};
    if (selected)
        for (const TrackSegment& s : list)
            if (s.id == *selected) {
                facts.selectedIsEnabled = s.isEnabled;
                break;
            }

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool speed = m_rules.kind == SegmentTrackKind::speed;
    QPointer<VideoEditorState> alive = &m_state;
    const VideoEditorSegmentTrackRules* rules = &m_rules;
    // Zoom items read the selection when they run; speed items act on the one taken now.
    auto target = [alive, rules, speed, selected]() -> std::optional<QUuid> {
        if (!alive)
            return std::nullopt;
        return speed ? selected : rules->selectedId(*alive);
    };
    auto addEntry = [&](QMenu* into, const SegmentMenuEntry& entry, auto& self) -> void {
        switch (entry.type) {
        case SegmentMenuEntry::Type::separator:
            into->addSeparator();
            return;
        case SegmentMenuEntry::Type::submenu: {
            QMenu* sub = into->addMenu(SymbolIcon::named(entry.symbol), entry.text);
            for (const SegmentMenuEntry& child : entry.children)
                self(sub, child, self);
            return;
        }
        case SegmentMenuEntry::Type::action:
            break;
        }
        QAction* action = entry.symbol.isEmpty() ? into->addAction(entry.text)
                                                 : into->addAction(SymbolIcon::named(entry.symbol), entry.text);
        const SegmentMenuCommand command = entry.command;
        const double rate = entry.rate;
        connect(action, &QAction::triggered, this, [alive, rules, command, rate, hovering, hoverTime, target] {
            if (!alive)
                return;
            VideoEditorState& state = *alive;
            switch (command) {
            case SegmentMenuCommand::add: {
                const double time = hovering ? hoverTime : state.playbackState().currentTime().seconds();
                if (std::isfinite(time))
                    rules->add(state, time);
                return;
            }
            case SegmentMenuCommand::removeAll:
                rules->removeAll(state);
                return;
            default:
                break;
            }
            const std::optional<QUuid> id = target();
            if (!id)
                return;
            if (command == SegmentMenuCommand::setRate && rules->setRate)
                rules->setRate(state, *id, rate);
            else if (command == SegmentMenuCommand::toggleEnabled)
                rules->toggleEnabled(state, *id);
            else if (command == SegmentMenuCommand::remove)
                rules->remove(state, *id);
        });
    };
    for (const SegmentMenuEntry& entry : segmentTrackMenu(m_rules.kind, facts))
        addEntry(menu, entry, addEntry);
    // The pointer went to the menu, and no leave reaches the track when the menu ends off it.
    QPointer<VideoEditorSegmentTrack> self(this);
    connect(menu, &QMenu::aboutToHide, this, [self] {
        QTimer::singleShot(0, self, [self] {
            if (self && !self->rect().contains(self->mapFromGlobal(QCursor::pos())))
                self->setHover(false, self->m_hoverLocation);
        });
    });
    menu->popup(event->globalPos());
    emit contextMenuShown(menu);
}

bool VideoEditorSegmentTrack::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QPointF pos = help->pos();
    QString text;
    const QList<TrackSegment> list = segments();
    bool overBlock = false;
    for (const TrackSegment& s : list) {
        const auto layout = drawnLayout(s.id);
        if (!layout || !segmentBlockRect(*layout).contains(pos))
            continue;
        overBlock = true;
        if (m_rules.markTooltip) {
            const bool overlaps = overlapsEnabledZoom(s.startTime, s.duration, m_state.timeline().zoomSegments());
            const SegmentBlockLook look = m_rules.look({.overlapsZoom = overlaps, .value = s.value, .width = layout->width});
            if (const auto mark = trailingMarkRect(*layout, look); mark && mark->adjusted(-2, -2, 2, 2).contains(pos))
                text = m_rules.markTooltip();
        }
    }
    if (text.isEmpty() && !overBlock && m_rules.trackTooltip && labelRect().contains(pos))
        text = m_rules.trackTooltip();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

// --- painting

QPixmap VideoEditorSegmentTrack::symbol(const QString& name, int size, const QColor& color)
{
    const QString key = name + u'/' + QString::number(size) + u'/' + QString::number(color.rgba(), 16) + u'/'
                        + QString::number(devicePixelRatioF());
    auto it = m_symbols.constFind(key);
    if (it != m_symbols.constEnd())
        return *it;
    const QPixmap pixmap = tintedSymbol(name, size, color, devicePixelRatioF());
    m_symbols.insert(key, pixmap);
    return pixmap;
}

QRectF VideoEditorSegmentTrack::labelRect() const
{
    const QFontMetricsF metrics(segmentTrackFont(9, QFont::Medium));
    const double w = 9 + 6 + metrics.horizontalAdvance(m_rules.label());
    return {kSegmentLabelPadding, 0, w, SegmentTrackMetrics::trackHeight};
}

std::optional<QRectF> VideoEditorSegmentTrack::trailingMarkRect(const SegmentLayout& layout, const SegmentBlockLook& look) const
{
    if (!look.showsTrailingMark || m_rules.badgeText)
        return std::nullopt;
    const QRectF block = segmentBlockRect(layout);
    return QRectF(block.right() - look.contentPadding - 8, block.center().y() - 4, 8, 8);
}

void VideoEditorSegmentTrack::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), 4, 4);
    p.fillPath(background, QColor::fromRgbF(0, 0, 0, 0.15f));
    paintLabel(p);

    const std::optional<QUuid> selected = m_rules.selectedId(m_state);
    const QList<ZoomSegment>& zooms = m_state.timeline().zoomSegments();
    const SegmentTrackAxis a = axis();
    for (const TrackSegment& s : segments()) {
        const TrackSegment drawn = m_dragPreview && m_dragPreview->id == s.id ? *m_dragPreview : s;
        const bool overlaps = m_rules.kind == SegmentTrackKind::speed
                              && overlapsEnabledZoom(drawn.startTime, drawn.duration, zooms);
        paintBlock(p, drawn, segmentLayout(a, drawn.startTime, drawn.duration), selected == s.id,
                   m_dragSegmentId == s.id, overlaps);
    }
    if (m_placeholderOpacity > 0)
        paintPlaceholder(p);
}

void VideoEditorSegmentTrack::paintLabel(QPainter& p)
{
    const QColor colour = SidebarColors::labelSecondary.resolve(palette());
    const QRectF r = labelRect();
    drawCentred(p, symbol(m_rules.labelSymbol.toString(), 9, colour), QRectF(r.left(), 0, 9, r.height()));
    p.setFont(segmentTrackFont(9, QFont::Medium));
    p.setPen(colour);
    p.drawText(QRectF(r.left() + 9 + 6, 0, r.width(), r.height()), Qt::AlignLeft | Qt::AlignVCenter, m_rules.label());
}

void VideoEditorSegmentTrack::paintBlock(QPainter& p, const TrackSegment& drawn, const SegmentLayout& layout,
                                         bool selected, bool dragging, bool overlapsZoom)
{
    const SegmentBlockLook look = m_rules.look({.isEnabled = drawn.isEnabled,
                                                .isSelected = selected,
                                                .isDragging = dragging,
                                                .overlapsZoom = overlapsZoom,
                                                .value = drawn.value,
                                                .width = layout.width});
    const QRectF block = segmentBlockRect(layout);
    p.save();
    p.setOpacity(look.opacity);
    const double scale = m_scaledSegmentId == drawn.id ? m_dragScaleValue : 1.0;
    if (scale != 1.0) {
        p.translate(block.center());
        p.scale(scale, scale);
        p.translate(-block.center());
    }

    // Shadow: blur radius 4, 2 down, as a few widening layers.
    if (look.shadow.alpha() > 0) {
        for (int i = 4; i >= 1; --i) {
            QPainterPath shadow;
            shadow.addRoundedRect(block.translated(0, 2).adjusted(-i, -i, i, i), 6 + i, 6 + i);
            p.fillPath(shadow, withOpacity(look.shadow, 0.25));
        }
    }
    QPainterPath body;
    body.addRoundedRect(block, 6, 6);
    p.fillPath(body, look.fill);
    if (look.border.alpha() > 0) {
        QPen pen(look.border, look.borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        if (look.dashedBorder)
            pen.setDashPattern({4 / look.borderWidth, 3 / look.borderWidth});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const double inset = look.borderWidth / 2;
        p.drawRoundedRect(block.adjusted(inset, inset, -inset, -inset), 6 - inset, 6 - inset);
    }

    // The content row, white, between the paddings.
    p.save();
    p.setClipRect(block);
    double x = block.left() + look.contentPadding;
    const double cy = block.center().y();
    drawCentred(p, symbol(look.icon, 10, Qt::white), QRectF(x, cy - 5, 10, 10));
    x += 10 + 4;
    if (look.showsValue) {
        p.setFont(segmentTrackFont(10, QFont::DemiBold));
        p.setPen(Qt::white);
        p.drawText(QRectF(x, block.top(), block.right() - x, block.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m_rules.valueText(drawn.value));
    }
    if (look.showsTrailingMark) {
        const double right = block.right() - look.contentPadding;
        if (m_rules.badgeText) {
            const QFont font = segmentTrackFont(8, QFont::Medium);
            const QString text = m_rules.badgeText(drawn);
            const QFontMetricsF metrics(font);
            const double w = metrics.horizontalAdvance(text) + 8, h = metrics.height() + 4;
            const QRectF badge(right - w, cy - h / 2, w, h);
            QPainterPath path;
            path.addRoundedRect(badge, 3, 3);
            p.fillPath(path, withOpacity(Qt::white, 0.2));
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(badge, Qt::AlignCenter, text);
        } else if (const auto mark = trailingMarkRect(layout, look)) {
            drawCentred(p, symbol(u"plus.magnifyingglass"_s, 8, Qt::white), *mark);
        }
    }
    p.restore();

    // The handles at both ends.
    for (const double hx : {block.left(), block.right() - SegmentTrackMetrics::handleWidth}) {
        const QRectF handle(hx, block.top(), SegmentTrackMetrics::handleWidth, block.height());
        if (look.handleFill.alpha() > 0)
            p.fillRect(handle, look.handleFill);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(handle.center().x() - 1.5, handle.center().y() - 7, 3, 14), 1, 1);
        p.fillPath(bar, look.handleBar);
    }
    p.restore();
}

void VideoEditorSegmentTrack::paintPlaceholder(QPainter& p)
{
    const QRectF r = placeholderRect();
    const QColor colour = m_rules.placeholderColor();
    p.save();
    p.setOpacity(m_placeholderOpacity);
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, withOpacity(colour, 0.2));
    QPen pen(withOpacity(colour, 0.5), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({6 / 1.5, 4 / 1.5});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 5.25, 5.25);

    const QColor content = withOpacity(colour, m_rules.placeholderTextOpacity);
    const QFont font = segmentTrackFont(9, QFont::Medium);
    const QString text = m_rules.placeholderText();
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    const double rowWidth = 10 + 4 + textWidth;
    double x = r.center().x() - rowWidth / 2;
    p.setClipRect(r);
    drawCentred(p, symbol(m_rules.placeholderSymbol.toString(), 10, content), QRectF(x, r.center().y() - 5, 10, 10));
    x += 14;
    p.setFont(font);
    p.setPen(content);
    p.drawText(QRectF(x, r.top(), textWidth + 2, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
}
