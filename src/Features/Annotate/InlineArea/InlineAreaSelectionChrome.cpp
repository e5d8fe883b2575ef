#include "Features/Annotate/InlineArea/InlineAreaSelectionChrome.h"

#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace {

double anchored(InlineAreaResizeHandleInfo::Anchor anchor, double min, double max)
{
    switch (anchor) {
    case InlineAreaResizeHandleInfo::Anchor::min:
        return min;
    case InlineAreaResizeHandleInfo::Anchor::mid:
        return (min + max) / 2;
    case InlineAreaResizeHandleInfo::Anchor::max:
        return max;
    }
    return min;
}

// The badge or bar kept inside the container, below safeTop; a rectangle larger than the room
// sits at the left edge and at safeTop.
QRectF clampedIntoContainer(const QRectF& rect, const QSizeF& containerSize, double safeTop)
{
    const double w = rect.width();
    const double h = rect.height();
    const double x = std::min(std::max(rect.left(), 0.0), std::max(containerSize.width() - w, 0.0));
    const double y = std::min(std::max(rect.top(), safeTop), std::max(containerSize.height() - h, safeTop));
    return {x, y, w, h};
}

}  // namespace

// --- Resize handles

const InlineAreaResizeHandleInfo& info(InlineAreaResizeHandle handle)
{
    return kInlineAreaResizeHandles[static_cast<size_t>(handle)];
}

QPointF position(InlineAreaResizeHandle handle, const QRectF& rect)
{
    const InlineAreaResizeHandleInfo& row = info(handle);
    return {anchored(row.x, rect.left(), rect.right()), anchored(row.y, rect.top(), rect.bottom())};
}

double InlineAreaSelectionResize::clamped(double value, double lo, double hi)
{
    if (hi < lo)
        return value;
    return std::min(std::max(value, lo), hi);
}

QRectF InlineAreaSelectionResize::resizedSelectionRect(const QRectF& rect, InlineAreaResizeHandle handle,
                                                       QPointF translation, const QSizeF& containerSize)
{
    const QRectF r = rect.normalized();
    const InlineAreaResizeHandleInfo& row = info(handle);
    double left = r.left();
    double right = r.right();
    double top = r.top();
    double bottom = r.bottom();
    if (row.adjustsLeft)
        left = clamped(r.left() + translation.x(), 0, right - minimumSide);
    if (row.adjustsRight)
        right = clamped(r.right() + translation.x(), left + minimumSide, containerSize.width());
    if (row.adjustsTop)
        top = clamped(r.top() + translation.y(), 0, bottom - minimumSide);
    if (row.adjustsBottom)
        bottom = clamped(r.bottom() + translation.y(), top + minimumSide, containerSize.height());
    return QRectF(left, top, right - left, bottom - top).normalized();
}

// --- Dim shape

QPainterPath InlineAreaDimShape::path(const QRectF& bounds) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(bounds);
    if (hole)
        path.addRect(hole->normalized());
    return path;
}

void InlineAreaDimShape::fill(QPainter& painter, const QRectF& bounds) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path(bounds), QColor(0, 0, 0, 128));
    painter.restore();
}

// --- Selection frame

InlineAreaSelectionFrame::InlineAreaSelectionFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void InlineAreaSelectionFrame::setFrame(const std::optional<QRectF>& rect, bool showsHandles)
{
    if (m_rect == rect && m_showsHandles == showsHandles)
        return;
    m_rect = rect;
    m_showsHandles = showsHandles;
    if (!rect) {
        hide();
        return;
    }
    const QRect geometry = rect->adjusted(-outset, -outset, outset, outset).toAlignedRect();
    if (geometry != this->geometry())
        setGeometry(geometry);
    else
        update();
    show();
}

void InlineAreaSelectionFrame::paint(QPainter& painter, const QRectF& rect, bool showsHandles)
{
    const QColor blue = OvetDadevovizaTheme::brandBlue();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(blue, 1));
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    if (showsHandles) {
        painter.setPen(Qt::NoPen);
        for (const InlineAreaResizeHandleInfo& row : kInlineAreaResizeHandles) {
            const QPointF p = position(row.handle, rect);
            const QRectF dot(p.x() - dotDiameter / 2, p.y() - dotDiameter / 2, dotDiameter, dotDiameter);
            painter.setBrush(Qt::white);
            painter.drawEllipse(dot);
            painter.setBrush(blue);
            painter.drawEllipse(dot.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth));
        }
    }
    painter.restore();
}

void InlineAreaSelectionFrame::paintEvent(QPaintEvent*)
{
    if (!m_rect)
        return;
    QPainter painter(this);
    painter.translate(-QPointF(pos()));
    paint(painter, *m_rect, m_showsHandles);
}

// --- Drags

void InlineAreaDragTracker::press(QPointF global)
{
    pressGlobal = global;
    isDragging = false;
}

std::optional<QPointF> InlineAreaDragTracker::move(QPointF global)
{
    if (!pressGlobal)
        return std::nullopt;
    const QPointF translation = global - *pressGlobal;
    if (!isDragging && std::hypot(translation.x(), translation.y()) < minimumDistance)
        return std::nullopt;
    isDragging = true;
    return translation;
}

std::optional<QPointF> InlineAreaDragTracker::release(QPointF global)
{
    const std::optional<QPointF> translation = move(global);
    reset();
    return translation;
}

void InlineAreaDragTracker::reset()
{
    pressGlobal.reset();
    isDragging = false;
}

// --- Drag areas

InlineAreaDragArea::InlineAreaDragArea(double minimumDistance, QWidget* parent)
    : QWidget(parent), m_tracker(minimumDistance)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

QPointF InlineAreaDragArea::parentLocation(QPointF global) const
{
    return parentWidget() ? parentWidget()->mapFromGlobal(global) : mapFromGlobal(global);
}

void InlineAreaDragArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_tracker.press(event->globalPosition());
}

void InlineAreaDragArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_tracker.pressGlobal) {
        event->ignore();
        return;
    }
    if (const std::optional<QPointF> translation = m_tracker.move(event->globalPosition()); translation && onChanged)
        onChanged(*translation, parentLocation(event->globalPosition()));
}

void InlineAreaDragArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_tracker.pressGlobal) {
        event->ignore();
        return;
    }
    const std::optional<QPointF> translation = m_tracker.release(event->globalPosition());
    if (translation && onEnded) {
        // The handler may hide or move this widget; it runs on a copy.
        const auto ended = onEnded;
        ended(*translation, parentLocation(event->globalPosition()));
    }
}

void InlineAreaDragArea::hideEvent(QHideEvent* event)
{
    m_tracker.reset();
    QWidget::hideEvent(event);
}

// --- Resize hit targets

InlineAreaResizeHandleHitTarget::InlineAreaResizeHandleHitTarget(InlineAreaResizeHandle handle, QWidget* parent)
    : InlineAreaDragArea(minimumDistance, parent), m_handle(handle)
{
    setCursor(info(handle).cursor);
    resize(int(side), int(side));
    hide();
}

void InlineAreaResizeHandleHitTarget::place(const QRectF& selection)
{
    const QPointF p = position(m_handle, selection);
    move(int(std::lround(p.x() - side / 2)), int(std::lround(p.y() - side / 2)));
}

// --- Size badge

InlineAreaSizeBadge::InlineAreaSizeBadge(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void InlineAreaSizeBadge::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    update();
}

void InlineAreaSizeBadge::setFrame(const QRectF& frame)
{
    if (m_frame == frame)
        return;
    m_frame = frame;
    const QMargins margins = OvetDadevovizaTheme::ovetPanelChrome(cornerRadius, ColorScheme::light).shadowMargins();
    setGeometry(frame.toAlignedRect().marginsAdded(margins));
    update();
}

void InlineAreaSizeBadge::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF panel = m_frame.translated(-QPointF(pos()));
    OvetDadevovizaTheme::ovetPanelChrome(cornerRadius, scheme).paint(painter, panel);
    painter.setFont(InlineAreaChromeLayout::badgeFont());
    painter.setPen(OvetDadevovizaTheme::icon(scheme));
    painter.drawText(panel, Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

// --- Chrome layout

const QFont& InlineAreaChromeLayout::badgeFont()
{
    return OvetDadevovizaTheme::badgeFont();
}

const QFont& InlineAreaChromeLayout::modeBarLabelFont()
{
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setPixelSize(12);
        f.setWeight(QFont::Medium);
        return f;
    }();
    return font;
}

QSizeF InlineAreaChromeLayout::badgeSize(const QString& text)
{
    const double measured = QFontMetricsF(badgeFont()).horizontalAdvance(text);
    return {std::ceil(measured) + badgeHorizontalPadding, badgeHeight};
}

double InlineAreaChromeLayout::modeBarTabWidth(const QString& label)
{
    const double measured = QFontMetricsF(modeBarLabelFont()).horizontalAdvance(label);
    return std::ceil(measured) + modeBarIconWidth + modeBarIconSpacing + 2 * modeBarTabHorizontalPadding;
}

QSizeF InlineAreaChromeLayout::modeBarSize(const QStringList& labels)
{
    double width = 0;
    for (const QString& label : labels)
        width += modeBarTabWidth(label);
    const double gaps = std::max<double>(labels.size() - 1, 0);
    return {width + modeBarTabSpacing * gaps + 2 * modeBarPadding, modeBarHeight};
}

QSizeF InlineAreaChromeLayout::modeBarIconsOnlySize(qsizetype count)
{
    const double tab = modeBarIconWidth + 2 * modeBarTabHorizontalPadding;
    const double gaps = std::max<double>(count - 1, 0);
    return {count * tab + modeBarTabSpacing * gaps + 2 * modeBarPadding, modeBarHeight};
}

bool InlineAreaChromeLayout::modeBarFits(const QSizeF& barSize, const QSizeF& containerSize,
                                         const InlineAreaControlInsets& insets)
{
    return barSize.width() <= containerSize.width() - insets.controlLeadingPadding() - insets.controlTrailingPadding();
}

QRectF InlineAreaChromeLayout::sizeBadgeFrame(const QSizeF& badgeSize, const QRectF& selection,
                                              const QSizeF& containerSize, double safeTop,
                                              const std::optional<QRectF>& avoiding)
{
    const double bw = badgeSize.width();
    const double bh = badgeSize.height();
    const QRectF above(selection.left(), selection.top() - badgeGap - bh, bw, bh);
    const QRectF inside(selection.left() + badgeGap, selection.top() + badgeGap, bw, bh);
    QList<QRectF> candidates;
    if (above.top() >= safeTop)
        candidates.append(clampedIntoContainer(above, containerSize, safeTop));
    candidates.append(clampedIntoContainer(inside, containerSize, safeTop));
    const QRectF& first = candidates.front();
    if (!avoiding)
        return first;
    for (const QRectF& candidate : candidates)
        if (!candidate.intersects(*avoiding))
            return candidate;
    const QRectF left =
        clampedIntoContainer(QRectF(avoiding->left() - badgeGap - bw, first.top(), bw, bh), containerSize, safeTop);
    if (!left.intersects(*avoiding))
        return left;
    const double y = avoiding->top() >= safeTop + badgeGap + bh ? avoiding->top() - badgeGap - bh
                                                                : avoiding->bottom() + badgeGap;
    return clampedIntoContainer(QRectF(first.left(), y, bw, bh), containerSize, safeTop);
}

QRectF InlineAreaChromeLayout::modeBarFrame(const QSizeF& barSize, const QSizeF& containerSize,
                                            const InlineAreaControlInsets& insets, const QList<QRectF>& avoiding)
{
    const double bw = barSize.width();
    const double bh = barSize.height();
    const double leading = insets.controlLeadingPadding();
    const double trailing = insets.controlTrailingPadding();
    const double x = std::min(std::max((containerSize.width() - bw) / 2, leading),
                              std::max(containerSize.width() - trailing - bw, leading));
    const QRectF top(x, insets.controlTopPadding(), bw, bh);
    const QRectF bottom(x, std::max(insets.controlTopPadding(), containerSize.height() - insets.controlBottomPadding() - bh), bw,
                        bh);
    // At the first obstacle the top frame, grown by the margin, meets, the bar goes to the bottom.
    const QRectF grown = top.adjusted(-modeBarObstacleMargin, -modeBarObstacleMargin, modeBarObstacleMargin,
                                      modeBarObstacleMargin);
    const bool blocked = std::ranges::any_of(avoiding, [&](const QRectF& obstacle) { return grown.intersects(obstacle); });
    return blocked ? bottom : top;
}
