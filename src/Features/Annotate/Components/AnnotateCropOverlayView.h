#pragma once

#include "Features/Annotate/Components/CropHandle.h"

#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class AnnotateState;
class QVariantAnimation;

// How the canvas host uses the crop overlay:
//
//     auto* crop = new AnnotateCropOverlayView(state, host);  // a child of the canvas host
//     crop->setGeometry(host->rect());                          // over it: the label may fall outside the area
//     crop->setContainer(canvasArea);                           // the canvas area, in the host's points
//     crop->setGeometryContext(scale, canvasBounds);            // on every layout change
//     crop->setVisible(state.isCropInteractionActive());              // the host decides when
//     crop->raise();                                                  // above the canvas and text editor
//
// `scale` is overlay points per image point as laid out (fit scale × zoom); `canvasBounds` is the
// rectangle of image space (image points, y up) that the container shows. The overlay takes
// no pointer input: every press reaches the drawing canvas beneath, which hit-tests the grips.
// It repaints itself on the state's crop, tool, grid and resizing changes. A rectangle that
// auto-crop found is drawn moving there from the one shown before (0.15 s, ease in and out); the
// state holds the result throughout.

// The pictures of the crop overlay, computed in container space (origin at the container's
// top-left, y down). Pure.
namespace CropOverlayGeometry {

inline constexpr double cornerHandleLength = 20;
inline constexpr double handleThickness = 3;
inline constexpr double edgeHandleLength = 24;
inline constexpr double frameLineWidth = 1.5;
inline constexpr double gridLineWidth = 0.5;
inline constexpr double dimensionLabelOffset = 24;

// The grips in the order the overlay draws them.
inline constexpr std::array kCornerHandles{CropHandle::topLeft, CropHandle::topRight, CropHandle::bottomLeft,
                                           CropHandle::bottomRight};
inline constexpr std::array kEdgeHandles{CropHandle::top, CropHandle::bottom, CropHandle::left, CropHandle::right};

// Image rectangle → overlay rectangle: x = (minX − bounds.minX) × scale, y = (bounds.maxY − maxY) × scale.
QRectF scaledCropRect(const QRectF& imageRect, const QRectF& canvasBounds, double scale);

// Where a grip sits on an overlay rectangle: the "top" grips on its minimum y; `body` the centre.
QPointF handlePosition(CropHandle handle, const QRectF& rect);

// The four bands (above, below, left, right) that cover the container outside `crop`; a band on
// a side the crop reaches past has size 0.
std::array<QRectF, 4> maskBands(const QRectF& crop, QSizeF container);

// The rule-of-thirds hairlines: two vertical, then two horizontal.
std::array<QRectF, 4> gridLines(const QRectF& crop);

// The two arms (horizontal, vertical) of a corner grip at `corner`, each running into the crop.
std::array<QRectF, 2> cornerHandleBars(CropHandle handle, QPointF corner, double length = cornerHandleLength,
                                       double thickness = handleThickness);

// The bar of an edge grip centred on the edge's midpoint: 24 × 3 for top and bottom, 3 × 24 else.
QRectF edgeHandleBar(CropHandle handle, QPointF midpoint, double length = edgeHandleLength,
                     double thickness = handleThickness);

// The size label: the crop's width and height in image points truncated toward zero, and its
// centre 24 points below the scaled crop (not kept inside the overlay).
struct DimensionLabel {
    QString width;
    QString height;
    QPointF centre;
    // "640 × 480".
    QString text() const;
};
DimensionLabel dimensionLabel(const QRectF& imageCrop, const QRectF& scaledCrop);

}  // namespace CropOverlayGeometry

// The crop rectangle over the image: while the crop is edited the outside is dimmed and the
// rectangle carries a frame, the optional grid, corner and edge grips and its size; a crop that is
// not being edited shows only the result (the outside covered in the window colour and a faint
// outline). A passive picture of the state; GUI thread only.
class AnnotateCropOverlayView : public QWidget {
    Q_OBJECT

public:
    explicit AnnotateCropOverlayView(AnnotateState& state, QWidget* parent = nullptr);

    // See the host notes above; repaints when either differs.
    void setGeometryContext(double scale, const QRectF& canvasBounds);
    double scale() const { return m_scale; }
    QRectF canvasBounds() const { return m_canvasBounds; }
    // The area the picture covers, in the overlay's coordinates; by default the whole overlay.
    // An overlay larger than it draws the size label where it falls outside it.
    void setContainer(const QRect& container);
    QRect container() const { return m_container.value_or(rect()); }

    // The crop tool is selected and the crop is active.
    bool isActivelyEditing() const;

    // What a paint would draw now.
    enum class Picture { nothing, activeEditing, appliedPreview };
    Picture picture() const;

    static constexpr int cropTransitionMilliseconds = 150;
    // The crop rectangle drawn now (image points): the state's, or on the way to it.
    std::optional<QRectF> drawnCropRect() const;
    // Animates the drawn rectangle; stopped while no move is under way.
    QVariantAnimation* cropTransition() const { return m_cropTransition; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintActiveEditing(QPainter& painter, const QRectF& imageCrop, const QRectF& r) const;
    void paintAppliedPreview(QPainter& painter, const QRectF& r) const;
    void cropRectDidChange();

    QPointer<AnnotateState> m_state;
    double m_scale = 1;
    QRectF m_canvasBounds;
    std::optional<QRect> m_container;
    QVariantAnimation* m_cropTransition = nullptr;
    // The state's rectangle as last announced: where the next move starts unless one is under way.
    std::optional<QRectF> m_announcedCrop;
};
