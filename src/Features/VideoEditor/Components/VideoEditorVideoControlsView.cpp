#include "Features/VideoEditor/Components/VideoEditorVideoControlsView.h"

#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr double kControlsBadgeGap = 4;  // between a badge's symbol and its text

QFont controlsFont(double pixelSize, QFont::Weight weight, bool monospaced = false)
{
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(weight);
    return font;
}

QFont controlsBadgeFont(const VideoControlsBadge& badge, const VideoControlsMetrics& metrics)
{
    if (badge.padded)
        return controlsFont(metrics.badgeFontSize, QFont::Medium);
    return controlsFont(metrics.trimFontSize, QFont::Normal, true);
}

double controlsBadgeIconSize(const VideoControlsBadge& badge, const VideoControlsMetrics& metrics)
{
    return badge.padded ? metrics.badgeIconSize : metrics.trimFontSize;
}

QColor controlsBadgeColor(VideoControlsBadge::Kind kind)
{
    switch (kind) {
    case VideoControlsBadge::Kind::zoomCount: return ZoomColors::primary();
    case VideoControlsBadge::Kind::autoZoom: return QColor(52, 199, 89);
    case VideoControlsBadge::Kind::keptLength: return QColor(255, 204, 0);
    case VideoControlsBadge::Kind::outputLength: break;
    }
    return QColor(255, 149, 0);
}

} // namespace

VideoEditorVideoControlsView::VideoEditorVideoControlsView(VideoEditorState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    space->setContext(Qt::WindowShortcut);
    connect(space, &QShortcut::activated, this, [this] { m_state.togglePlayback(); });

    VideoEditorPlaybackState& playback = m_state.playbackState();
    connect(&playback, &VideoEditorPlaybackState::currentTimeChanged, this, &VideoEditorVideoControlsView::refresh);
    connect(&playback, &VideoEditorPlaybackState::isPlayingChanged, this, &VideoEditorVideoControlsView::refresh);
    VideoEditorTimeline& timeline = m_state.timeline();
    for (auto signal : {&VideoEditorTimeline::durationChanged, &VideoEditorTimeline::trimStartChanged,
                        &VideoEditorTimeline::trimEndChanged, &VideoEditorTimeline::speedSegmentsChanged,
                        &VideoEditorTimeline::zoomSegmentsChanged})
        connect(&timeline, signal, this, &VideoEditorVideoControlsView::refresh);
    connect(&m_state, &VideoEditorState::hasUnsavedChangesChanged, this, &VideoEditorVideoControlsView::refresh);
}

VideoControlsLayoutStyle VideoEditorVideoControlsView::layoutStyle() const
{
    return videoControlsStyleForContainer(width());
}

QSize VideoEditorVideoControlsView::sizeHint() const
{
    const VideoControlsMetrics metrics = videoControlsMetrics(m_style);
    return {920, int(std::ceil(metrics.playButtonSize + 2 * metrics.verticalPadding))};
}

QSize VideoEditorVideoControlsView::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void VideoEditorVideoControlsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const VideoControlsLayoutStyle style = layoutStyle();
    if (style != m_style) {
        m_style = style;
        updateGeometry();
    }
}

void VideoEditorVideoControlsView::refresh()
{
    update();
}

double VideoEditorVideoControlsView::badgeWidth(const VideoControlsBadge& badge, const VideoControlsMetrics& metrics) const
{
    const double text = QFontMetricsF(controlsBadgeFont(badge, metrics)).horizontalAdvance(badge.text);
    const double inner = controlsBadgeIconSize(badge, metrics) + kControlsBadgeGap + text;
    return badge.padded ? inner + 2 * metrics.badgeHorizontalPadding : inner;
}

std::vector<VideoControlsBadge> VideoEditorVideoControlsView::statusBadges() const
{
    VideoControlsStatus status;
    status.zoomSegmentCount = int(m_state.timeline().zoomSegments().size());
    status.autoZoomActive = m_state.isAutoZoomActiveAtCurrentTime();
    status.hasUnsavedChanges = m_state.hasUnsavedChanges();
    status.hasSpeedSegments = m_state.hasSpeedSegments();
    status.trimmedDuration = VideoEditorState::formatTime(m_state.trimmedDuration());
    status.outputDuration = VideoEditorState::formatTime(m_state.effectiveOutputDuration());
    status.autoText = L10n::VideoEditor::autoMode();
    return videoControlsBadges(status);
}

VideoEditorVideoControlsView::Layout VideoEditorVideoControlsView::layout() const
{
    Layout l;
    l.metrics = videoControlsMetrics(layoutStyle());
    const VideoControlsMetrics& m = l.metrics;
    l.badges = statusBadges();
    std::vector<double> widths;
    for (const VideoControlsBadge& badge : l.badges)
        widths.push_back(badgeWidth(badge, m));
    // A bar too narrow for the transport and every badge keeps the transport whole and centred
    // and shows the leading badges that fit beside it.
    const size_t shown = videoControlsFittingBadgeCount(width(), widths, m);
    l.badges.resize(shown);
    widths.resize(shown);
    double rightWidth = 0;
    for (const double w : widths)
        rightWidth += w;
    if (!widths.empty())
        rightWidth += m.metadataSpacing * double(widths.size() - 1);
    const VideoControlsColumns columns = videoControlsColumns(width(), height(), rightWidth, m);

    const double rowWidth = videoControlsTransportWidth(m);
    const double midY = height() / 2.0;
    double x = columns.center.center().x() - rowWidth / 2;
    auto place = [&](double w, double h) {
        const QRectF r(x, midY - h / 2, w, h);
        x += w + m.centerSpacing;
        return r;
    };
    l.currentTime = place(m.timeLabelWidth, m.timeFontSize * 1.5);
    l.stepBackward = place(m.transportButtonSize, m.transportButtonSize);
    l.play = place(m.playButtonSize, m.playButtonSize);
    l.stepForward = place(m.transportButtonSize, m.transportButtonSize);
    l.duration = place(m.timeLabelWidth, m.timeFontSize * 1.5);

    double bx = columns.right.right() - rightWidth;
    for (size_t i = 0; i < l.badges.size(); ++i) {
        const double h = l.badges[i].padded ? m.badgeFontSize * 1.3 + 2 * m.badgeVerticalPadding : m.trimFontSize * 1.3;
        l.badgeRects.emplace_back(bx, midY - h / 2, widths[i], h);
        bx += widths[i] + m.metadataSpacing;
    }
    return l;
}

QRectF VideoEditorVideoControlsView::playButtonRect() const { return layout().play; }
QRectF VideoEditorVideoControlsView::stepBackwardRect() const { return layout().stepBackward; }
QRectF VideoEditorVideoControlsView::stepForwardRect() const { return layout().stepForward; }
QRectF VideoEditorVideoControlsView::currentTimeRect() const { return layout().currentTime; }
QRectF VideoEditorVideoControlsView::durationRect() const { return layout().duration; }
std::vector<VideoControlsBadge> VideoEditorVideoControlsView::badges() const { return layout().badges; }
std::vector<QRectF> VideoEditorVideoControlsView::badgeRects() const { return layout().badgeRects; }

QFont VideoEditorVideoControlsView::fittedTimeFont(QFont font, const QString& text, double width)
{
    // Whole pixel sizes down from the font's own, until the letters' ink as well as their advance
    // lies inside the frame, a pixel clear of its edges: a face whose digits are drawn past their
    // advance would otherwise be cut at the frame's edge.
    for (int size = font.pixelSize(); size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        const QRectF ink = metrics.boundingRect(text);
        if (std::max(metrics.horizontalAdvance(text), ink.right()) - std::min(0.0, ink.left()) <= width - 1)
            break;
    }
    return font;
}

void VideoEditorVideoControlsView::paintEvent(QPaintEvent*)
{
    const Layout l = layout();
    const VideoControlsMetrics& m = l.metrics;
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = palette().color(QPalette::PlaceholderText);

    const QFont timeFont = controlsFont(m.timeFontSize, QFont::DemiBold, true);
    painter.setPen(secondary);
    const QString current = m_state.playbackState().formatTime(m_state.playbackState().currentTime());
    painter.setFont(fittedTimeFont(timeFont, current, l.currentTime.width()));
    painter.drawText(l.currentTime, Qt::AlignRight | Qt::AlignVCenter, current);
    const QString length = VideoEditorState::formatTime(m_state.duration());
    painter.setFont(fittedTimeFont(timeFont, length, l.duration.width()));
    painter.drawText(l.duration, Qt::AlignLeft | Qt::AlignVCenter, length);

    drawCentred(painter, tintedSymbol(u"backward.fill"_s, int(m.transportIconSize), secondary, ratio), l.stepBackward);
    drawCentred(painter, tintedSymbol(u"forward.fill"_s, int(m.transportIconSize), secondary, ratio), l.stepForward);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(l.play);
    const QString playSymbol = m_state.playbackState().isPlaying() ? u"pause.fill"_s : u"play.fill"_s;
    drawCentred(painter, tintedSymbol(playSymbol, int(m.playIconSize), QColor(0, 0, 0, int(0.9 * 255)), ratio), l.play);

    for (size_t i = 0; i < l.badges.size(); ++i) {
        const VideoControlsBadge& badge = l.badges[i];
        const QRectF& r = l.badgeRects[i];
        const QColor color = controlsBadgeColor(badge.kind);
        QRectF content = r;
        if (badge.padded) {
            QPainterPath path;
            path.addRoundedRect(r, 4, 4);
            painter.fillPath(path, withOpacity(color, badge.kind == VideoControlsBadge::Kind::autoZoom ? 0.12 : 0.15));
            content = r.adjusted(m.badgeHorizontalPadding, m.badgeVerticalPadding, -m.badgeHorizontalPadding,
                                 -m.badgeVerticalPadding);
        }
        const double icon = controlsBadgeIconSize(badge, m);
        drawCentred(painter, tintedSymbol(badge.symbol, int(icon), color, ratio),
                    QRectF(content.left(), content.center().y() - icon / 2, icon, icon));
        painter.setFont(controlsBadgeFont(badge, m));
        painter.setPen(color);
        painter.drawText(content.adjusted(icon + kControlsBadgeGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, badge.text);
    }
}

void VideoEditorVideoControlsView::mousePressEvent(QMouseEvent* event)
{
    const Layout l = layout();
    const QPointF p = event->position();
    m_pressed = l.stepBackward.contains(p) ? 0 : l.play.contains(p) ? 1 : l.stepForward.contains(p) ? 2 : -1;
    event->setAccepted(m_pressed >= 0 || event->button() != Qt::LeftButton);
}

void VideoEditorVideoControlsView::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = std::exchange(m_pressed, -1);
    if (event->button() != Qt::LeftButton || pressed < 0)
        return;
    const Layout l = layout();
    const QPointF p = event->position();
    const QRectF* rects[] = {&l.stepBackward, &l.play, &l.stepForward};
    if (!rects[pressed]->contains(p))
        return;
    if (pressed == 0)
        m_state.stepTimeline(-stepIntervalSeconds);
    else if (pressed == 1)
        m_state.togglePlayback();
    else
        m_state.stepTimeline(stepIntervalSeconds);
}
