#include "Features/Annotate/Components/AnnotateCropOverlayView.h"

#include "Features/Annotate/State/AnnotateState.h"

#include <QEasingCurve>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace CropOverlayGeometry {

QRectF scaledCropRect(const QRectF& imageRect, const QRectF& canvasBounds, double scale)
{
    const double maxY = imageRect.y() + imageRect.height();
    const double boundsMaxY = canvasBounds.y() + canvasBounds.height();
    return {(imageRect.x() - canvasBounds.x()) * scale, (boundsMaxY - maxY) * scale, imageRect.width() * scale,
            imageRect.height() * scale};
}

QPointF handlePosition(CropHandle handle, const QRectF& r)
{
    // Overlay space has y down, so the grips that move the image's maximum y sit on the top.
    const CropHandleInfo& i = cropHandleInfo(handle);
    const double x = i.movesMinX ? r.left() : i.movesMaxX ? r.x() + r.width() : r.center().x();
    const double y = i.movesMaxY ? r.top() : i.movesMinY ? r.y() + r.height() : r.center().y();
    return {x, y};
}

namespace {

QRectF centredRect(QPointF centre, double width, double height)
{
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

}  // namespace

std::array<QRectF, 4> maskBands(const QRectF& r, QSizeF container)
{
    const double w = container.width(), h = container.height();
    const double maxX = r.x() + r.width(), maxY = r.y() + r.height();
    return {
        centredRect({w / 2, r.y() / 2}, w, std::max(r.y(), 0.0)),
        centredRect({w / 2, (h + maxY) / 2}, w, std::max(h - maxY, 0.0)),
        centredRect({r.x() / 2, r.center().y()}, std::max(r.x(), 0.0), r.height()),
        centredRect({(w + maxX) / 2, r.center().y()}, std::max(w - maxX, 0.0), r.height()),
    };
}

std::array<QRectF, 4> gridLines(const QRectF& r)
{
    std::array<QRectF, 4> lines;
    for (int i = 1; i <= 2; ++i) {
        lines[i - 1] = centredRect({r.x() + r.width() * i / 3, r.center().y()}, gridLineWidth, r.height());
        lines[i + 1] = centredRect({r.center().x(), r.y() + r.height() * i / 3}, r.width(), gridLineWidth);
    }
    return lines;
}

std::array<QRectF, 2> cornerHandleBars(CropHandle handle, QPointF corner, double length, double thickness)
{
    const CropHandleInfo& i = cropHandleInfo(handle);
    const bool corners = isCropCornerHandle(handle);
    const double dx = !corners ? 0 : i.movesMinX ? length / 2 : -length / 2;
    const double dy = !corners ? 0 : i.movesMaxY ? length / 2 : -length / 2;
    return {centredRect(corner + QPointF(dx, 0), length, thickness), centredRect(corner + QPointF(0, dy), thickness, length)};
}

QRectF edgeHandleBar(CropHandle handle, QPointF midpoint, double length, double thickness)
{
    const bool isHorizontal = handle == CropHandle::top || handle == CropHandle::bottom;
    return isHorizontal ? centredRect(midpoint, length, thickness) : centredRect(midpoint, thickness, length);
}

QString DimensionLabel::text() const
{
    return width + u" × "_s + height;
}

DimensionLabel dimensionLabel(const QRectF& imageCrop, const QRectF& scaledCrop)
{
    const auto whole = [](double v) { return QString::number(static_cast<long long>(std::trunc(v))); };
    return {whole(imageCrop.width()), whole(imageCrop.height()),
            {scaledCrop.center().x(), scaledCrop.y() + scaledCrop.height() + dimensionLabelOffset}};
}

}  // namespace CropOverlayGeometry

using namespace CropOverlayGeometry;

namespace {

const QColor kShadow(0, 0, 0, 128);

// A white shape over its shadow (black at 50 %, radius 1, no offset).
void fillWithShadow(QPainter& painter, const QRectF& rect)
{
    painter.setPen(QPen(kShadow, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(rect);
}

void fillBands(QPainter& painter, const QRectF& r, QSizeF container, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const QRectF& band : maskBands(r, container))
        painter.drawRect(band);
}

QFont labelFont(QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    font.setWeight(weight);
    return font;
}

// The size label: width, "×" and height 4 apart, on a black capsule padded 8 × 4.
void paintDimensionLabel(QPainter& painter, const DimensionLabel& label)
{
    const QFont numbers = labelFont(QFont::Medium);
    const QFont sign = labelFont(QFont::Normal);
    const QFontMetricsF numberMetrics(numbers), signMetrics(sign);
    const QString times = u"×"_s;
    constexpr double spacing = 4, padX = 8, padY = 4;
    const double widthW = numberMetrics.horizontalAdvance(label.width);
    const double signW = signMetrics.horizontalAdvance(times);
    const double heightW = numberMetrics.horizontalAdvance(label.height);
    const double contentW = widthW + spacing + signW + spacing + heightW;
    const double lineH = std::max(numberMetrics.height(), signMetrics.height());
    const QRectF capsule = centredRect(label.centre, contentW + 2 * padX, lineH + 2 * padY);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 191));
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);

    double x = capsule.x() + padX;
    const QRectF line(0, capsule.y() + padY, 0, lineH);
    const auto draw = [&](const QString& text, const QFont& font, const QColor& color, double width) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(x, line.y(), width, lineH), Qt::AlignCenter, text);
        x += width + spacing;
    };
    draw(label.width, numbers, Qt::white, widthW);
    // The secondary shade of the label's white.
    draw(times, sign, QColor(255, 255, 255, 140), signW);
    draw(label.height, numbers, Qt::white, heightW);
}

}  // namespace

AnnotateCropOverlayView::AnnotateCropOverlayView(AnnotateState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(&state)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    const auto repaint = [this] { update(); };
    m_cropTransition = new QVariantAnimation(this);
    m_cropTransition->setDuration(cropTransitionMilliseconds);
    m_cropTransition->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_cropTransition, &QVariantAnimation::valueChanged, this, repaint);
    connect(m_cropTransition, &QVariantAnimation::finished, this, repaint);
    m_announcedCrop = state.cropRect();
    connect(&state, &AnnotateState::cropRectChanged, this, &AnnotateCropOverlayView::cropRectDidChange);
    connect(&state, &AnnotateState::selectedToolChanged, this, repaint);
    connect(&state, &AnnotateState::isCropActiveChanged, this, repaint);
    connect(&state, &AnnotateState::isCropResizingChanged, this, repaint);
    connect(&state, &AnnotateState::showCropGridChanged, this, repaint);
}

void AnnotateCropOverlayView::cropRectDidChange()
{
    const std::optional<QRectF> target = m_state ? m_state->cropRect() : std::nullopt;
    const std::optional<QRectF> from = m_cropTransition->state() == QAbstractAnimation::Running
                                           ? std::optional(m_cropTransition->currentValue().toRectF())
                                           : m_announcedCrop;
    m_cropTransition->stop();
    m_announcedCrop = target;
    if (m_state && m_state->isCropRectChangeAnimated() && from && target && *from != *target) {
        m_cropTransition->setStartValue(*from);
        m_cropTransition->setEndValue(*target);
        m_cropTransition->start();
    }
    update();
}

std::optional<QRectF> AnnotateCropOverlayView::drawnCropRect() const
{
    if (!m_state || !m_state->cropRect())
        return std::nullopt;
    if (m_cropTransition->state() == QAbstractAnimation::Running)
        return m_cropTransition->currentValue().toRectF();
    return m_state->cropRect();
}

void AnnotateCropOverlayView::setGeometryContext(double scale, const QRectF& canvasBounds)
{
    if (scale == m_scale && canvasBounds == m_canvasBounds)
        return;
    m_scale = scale;
    m_canvasBounds = canvasBounds;
    update();
}

void AnnotateCropOverlayView::setContainer(const QRect& container)
{
    if (m_container == container)
        return;
    m_container = container;
    update();
}

bool AnnotateCropOverlayView::isActivelyEditing() const
{
    return m_state && m_state->isCropInteractionActive();
}

AnnotateCropOverlayView::Picture AnnotateCropOverlayView::picture() const
{
    if (!m_state || !m_state->cropRect())
        return Picture::nothing;
    return isActivelyEditing() ? Picture::activeEditing : Picture::appliedPreview;
}

void AnnotateCropOverlayView::paintEvent(QPaintEvent*)
{
    const Picture shown = picture();
    if (shown == Picture::nothing)
        return;
    const QRectF imageCrop = *drawnCropRect();
    const QRectF r = scaledCropRect(imageCrop, m_canvasBounds, m_scale);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(container().topLeft());
    if (shown == Picture::activeEditing)
        paintActiveEditing(painter, imageCrop, r);
    else
        paintAppliedPreview(painter, r);
}

void AnnotateCropOverlayView::paintActiveEditing(QPainter& painter, const QRectF& imageCrop, const QRectF& r) const
{
    fillBands(painter, r, container().size(), QColor(0, 0, 0, 153));

    // The frame straddles the crop boundary.
    painter.setBrush(Qt::NoBrush);
    QPen shadow(kShadow, frameLineWidth + 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    shadow.setMiterLimit(10);
    painter.setPen(shadow);
    painter.drawRect(r);
    QPen frame(Qt::white, frameLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    frame.setMiterLimit(10);
    painter.setPen(frame);
    painter.drawRect(r);

    if (m_state->showCropGrid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 102));
        for (const QRectF& line : gridLines(r))
            painter.drawRect(line);
    }
    for (const CropHandle corner : kCornerHandles) {
        for (const QRectF& bar : cornerHandleBars(corner, handlePosition(corner, r)))
            fillWithShadow(painter, bar);
    }
    for (const CropHandle edge : kEdgeHandles)
        fillWithShadow(painter, edgeHandleBar(edge, handlePosition(edge, r)));
    if (m_state->isCropResizing() || m_state->isCropActive())
        paintDimensionLabel(painter, dimensionLabel(imageCrop, r));
}

void AnnotateCropOverlayView::paintAppliedPreview(QPainter& painter, const QRectF& r) const
{
    fillBands(painter, r, container().size(), palette().color(QPalette::Window));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 77), 1));
    painter.drawRect(r);
}
