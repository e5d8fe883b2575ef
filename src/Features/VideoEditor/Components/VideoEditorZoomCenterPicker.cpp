#include "Features/VideoEditor/Components/VideoEditorZoomCenterPicker.h"

#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Features/VideoEditor/Components/VideoEditorZoomCenterPickerGeometry.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace PickerGeometry = ZoomCenterPickerGeometry;

ZoomCenterPicker::ZoomCenterPicker(Binding<QPointF> center, std::optional<QImage> previewImage, double pickerSize,
                                   double crosshairSize, QWidget* parent)
    : QWidget(parent)
    , m_center(std::move(center))
    , m_previewImage(std::move(previewImage))
    , m_pickerSize(pickerSize)
    , m_crosshairSize(crosshairSize)
{
    setFixedSize(sizeHint());
    setCursor(Qt::CrossCursor);
    m_scaleAnimation = new QVariantAnimation(this);
    m_scaleAnimation->setDuration(scaleMilliseconds);
    m_scaleAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_crosshairScale = value.toDouble();
        update();
    });
}

QSize ZoomCenterPicker::sizeHint() const
{
    const QSizeF box = PickerGeometry::boxSize(m_pickerSize);
    return {int(std::ceil(box.width())), int(std::ceil(box.height()))};
}

void ZoomCenterPicker::setPreviewImage(std::optional<QImage> image)
{
    m_previewImage = std::move(image);
    update();
}

void ZoomCenterPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF box = PickerGeometry::boxSize(m_pickerSize);
    const QRectF frame(QPointF(0, 0), box);
    QPainterPath rounded;
    rounded.addRoundedRect(frame, 6, 6);

    painter.save();
    painter.setClipPath(rounded);
    if (m_previewImage && !m_previewImage->isNull()) {
        // Fills the box with its aspect kept; the excess is cut.
        const QSizeF image = m_previewImage->size();
        const double scale = std::max(box.width() / image.width(), box.height() / image.height());
        const QSizeF drawn = image * scale;
        const QRectF target(frame.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
        painter.drawImage(target, *m_previewImage);
    } else {
        painter.fillRect(frame, withOpacity(QColor(142, 142, 147), 0.3));
    }

    const QPointF center = m_center.get();
    const QColor accent = ZoomColors::primary();
    const QRectF region = PickerGeometry::regionRect(center, box);
    painter.setBrush(withOpacity(accent, 0.15));
    painter.setPen(QPen(withOpacity(accent, 0.6), 1.5));
    painter.drawRect(region.adjusted(0.75, 0.75, -0.75, -0.75));

    const QPointF point = PickerGeometry::pointOf(center, box);
    painter.translate(point);
    painter.scale(m_crosshairScale, m_crosshairScale);
    painter.translate(-point);
    const QColor shadow = withOpacity(Qt::black, 0.5);
    const double ring = m_crosshairSize / 2 - 1;
    // Soft shadows under the white marks: the same shapes drawn wider in translucent black.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(Qt::black, 0.25), 4));
    painter.drawEllipse(point, ring, ring);
    painter.setPen(QPen(shadow, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& arm : PickerGeometry::crosshairArms(point, m_crosshairSize))
        painter.drawLine(arm);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(point, ring, ring);
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& arm : PickerGeometry::crosshairArms(point, m_crosshairSize))
        painter.drawLine(arm);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(point, PickerGeometry::dotSize / 2, PickerGeometry::dotSize / 2);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(Qt::white, 0.2), 1));
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 5.5, 5.5);
}

void ZoomCenterPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    writeCenter(event->position());
}

void ZoomCenterPicker::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        writeCenter(event->position());
}

void ZoomCenterPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setDragging(false);
}

void ZoomCenterPicker::writeCenter(QPointF position)
{
    setDragging(true);
    m_center.set(PickerGeometry::centerAt(position, PickerGeometry::boxSize(m_pickerSize)));
    update();
}

void ZoomCenterPicker::setDragging(bool dragging)
{
    if (m_isDragging == dragging)
        return;
    m_isDragging = dragging;
    m_scaleAnimation->stop();
    m_scaleAnimation->setStartValue(m_crosshairScale);
    m_scaleAnimation->setEndValue(dragging ? 1.1 : 1.0);
    m_scaleAnimation->start();
}
