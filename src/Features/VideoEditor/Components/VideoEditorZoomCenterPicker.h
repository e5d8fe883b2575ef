#pragma once

#include "Shared/Extensions/SteppedBinding.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>

class QVariantAnimation;

// The small 16:9 frame on which a manual zoom's centre is placed: the still frame (cropped to
// fill the box; grey without one), the zoomed area tinted in the zoom accent and a crosshair at
// the centre. A press and every move of the pointer while pressed write the centre under it,
// kept within 0.05 … 0.95 of the box, to `center` at once (no threshold); the release writes
// nothing. The crosshair grows to 1.1 while dragging (ease-out, 0.15 s). It keeps no centre of
// its own: the host tells it of an outside change through centerDidChange(). GUI thread; sizes
// in points.
class ZoomCenterPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr double defaultPickerSize = 120;
    static constexpr double defaultCrosshairSize = 24;
    static constexpr int scaleMilliseconds = 150;

    ZoomCenterPicker(Binding<QPointF> center, std::optional<QImage> previewImage, double pickerSize = defaultPickerSize,
                     double crosshairSize = defaultCrosshairSize, QWidget* parent = nullptr);

    void setPreviewImage(std::optional<QImage> image);
    const std::optional<QImage>& previewImage() const { return m_previewImage; }
    // The bound centre changed elsewhere: the markers move to it.
    void centerDidChange() { update(); }

    QPointF center() const { return m_center.get(); }
    bool isDragging() const { return m_isDragging; }
    // The crosshair's scale as drawn now (on its way to 1.1 or 1).
    double crosshairScale() const { return m_crosshairScale; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void writeCenter(QPointF position);
    void setDragging(bool dragging);

    Binding<QPointF> m_center;
    std::optional<QImage> m_previewImage;
    double m_pickerSize;
    double m_crosshairSize;
    bool m_isDragging = false;
    double m_crosshairScale = 1;
    QVariantAnimation* m_scaleAnimation = nullptr;
};
