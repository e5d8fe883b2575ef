#include "Features/VideoEditor/Components/VideoEditorZoomCenterPickerGeometry.h"

#include <algorithm>

namespace ZoomCenterPickerGeometry {

QSizeF boxSize(double pickerSize)
{
    return {pickerSize, pickerSize * 9 / 16};
}

QPointF centerAt(QPointF position, QSizeF box)
{
    const auto axis = [](double location, double length) {
        const double fraction = length > 0 ? location / length : 0.5;
        return std::max(std::min(fraction, maximumCenter), minimumCenter);
    };
    return {axis(position.x(), box.width()), axis(position.y(), box.height())};
}

QPointF pointOf(QPointF center, QSizeF box)
{
    return {box.width() * center.x(), box.height() * center.y()};
}

QRectF regionRect(QPointF center, QSizeF box)
{
    const QSizeF size(box.width() * regionFraction, box.height() * regionFraction);
    const QPointF point = pointOf(center, box);
    return {point - QPointF(size.width() / 2, size.height() / 2), size};
}

std::array<QLineF, 4> crosshairArms(QPointF point, double crosshairSize)
{
    const double reach = crosshairSize / 2;
    return {
        QLineF(point - QPointF(armGap, 0), point - QPointF(reach, 0)),
        QLineF(point + QPointF(armGap, 0), point + QPointF(reach, 0)),
        QLineF(point - QPointF(0, armGap), point - QPointF(0, reach)),
        QLineF(point + QPointF(0, armGap), point + QPointF(0, reach)),
    };
}

} // namespace ZoomCenterPickerGeometry
