#include "Features/Annotate/Components/DrawingCanvasView.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {

struct HandleCursor {
    ResizeHandle handle;
    Qt::CursorShape shape;
};
const std::array kHandleCursors{
    HandleCursor{ResizeHandle::topLeft, Qt::CrossCursor},      HandleCursor{ResizeHandle::topRight, Qt::CrossCursor},
    HandleCursor{ResizeHandle::bottomLeft, Qt::CrossCursor},   HandleCursor{ResizeHandle::bottomRight, Qt::CrossCursor},
    HandleCursor{ResizeHandle::top, Qt::SizeVerCursor},        HandleCursor{ResizeHandle::bottom, Qt::SizeVerCursor},
    HandleCursor{ResizeHandle::left, Qt::SizeHorCursor},       HandleCursor{ResizeHandle::right, Qt::SizeHorCursor},
    HandleCursor{ResizeHandle::lineStart, Qt::CrossCursor},    HandleCursor{ResizeHandle::lineEnd, Qt::CrossCursor},
    HandleCursor{ResizeHandle::arrowControl, Qt::CrossCursor}, HandleCursor{ResizeHandle::textCalloutTail, Qt::CrossCursor},
};

// A crop handle's cursor: a Qt shape, or the drawn diagonal arrow (nwse or nesw).
struct CropHandleCursor {
    CropHandle handle;
    Qt::CursorShape shape;  // Qt::BitmapCursor: the diagonal arrow
    bool nwse;
};
const std::array kCropHandleCursors{
    CropHandleCursor{CropHandle::topLeft, Qt::BitmapCursor, true},
    CropHandleCursor{CropHandle::top, Qt::SizeVerCursor, false},
    CropHandleCursor{CropHandle::topRight, Qt::BitmapCursor, false},
    CropHandleCursor{CropHandle::left, Qt::SizeHorCursor, false},
    CropHandleCursor{CropHandle::right, Qt::SizeHorCursor, false},
    CropHandleCursor{CropHandle::bottomLeft, Qt::BitmapCursor, false},
    CropHandleCursor{CropHandle::bottom, Qt::SizeVerCursor, false},
    CropHandleCursor{CropHandle::bottomRight, Qt::BitmapCursor, true},
    CropHandleCursor{CropHandle::body, Qt::OpenHandCursor, false},
};

}  // namespace

void DrawingCanvasView::mouseEntered(const QSinglePointEvent& event)
{
    const QPointF v = viewPoint(event);
    updateCanvasMouseLocation(v);
    updateCursor(v);
}

void DrawingCanvasView::mouseMoved(const QSinglePointEvent& event)
{
    mouseEntered(event);
}

void DrawingCanvasView::mouseExited()
{
    state->updateCanvasMouseLocation(std::nullopt);
    setCursor(Qt::ArrowCursor);
}

void DrawingCanvasView::updateCanvasMouseLocation(QPointF viewPoint)
{
    state->updateCanvasMouseLocation(displayToImage(viewPoint));
}

void DrawingCanvasView::updateCursor(const QSinglePointEvent& event)
{
    updateCursor(viewPoint(event));
}

void DrawingCanvasView::updateCursor(QPointF v)
{
    const QPointF p = displayToImage(v);
    const double tolerance = annotationHitToleranceInImagePoints();
    const AnnotateState::IdSet& selected = state->selectedAnnotationIds();

    if (selected.size() == 1)
        if (const AnnotationItem* item = CanvasGeometry::findAnnotation(state->annotations(), *selected.cbegin())) {
            if (item->supportsResize())
                if (const std::optional<ResizeHandle> handle = hitTestHandle(v, *item, ResizeHandleCoordinateSpace::display)) {
                    setCursorForHandle(*handle);
                    return;
                }
            if (item->containsPoint(p, tolerance)) {
                setCursor(Qt::OpenHandCursor);
                return;
            }
        }
    for (const AnnotationItem& item : state->selectedAnnotations())
        if (item.containsPoint(p, tolerance)) {
            setCursor(Qt::OpenHandCursor);
            return;
        }
    if (hitTestAnnotation(p)) {
        setCursor(Qt::PointingHandCursor);
        return;
    }
    if (state->selectedTool() == AnnotationToolType::crop)
        if (const std::optional<QRectF> crop = state->cropRect()) {
            if (const std::optional<CropHandle> handle = hitTestCropHandle(p, *crop)) {
                setCursorForCropHandle(*handle);
                return;
            }
            if (CanvasGeometry::containsHalfOpen(*crop, p)) {
                setCursor(Qt::OpenHandCursor);
                return;
            }
        }
    setCursor(Qt::ArrowCursor);
}

void DrawingCanvasView::setCursorForHandle(ResizeHandle handle)
{
    for (const HandleCursor& row : kHandleCursors)
        if (row.handle == handle)
            setCursor(row.shape);
}

void DrawingCanvasView::setCursorForCropHandle(CropHandle handle)
{
    for (const CropHandleCursor& row : kCropHandleCursors) {
        if (row.handle != handle)
            continue;
        if (row.shape == Qt::BitmapCursor)
            setCursor(QCursor(diagonalResizeCursorImage(row.nwse), 8, 8));
        else
            setCursor(row.shape);
    }
}

QPixmap DrawingCanvasView::diagonalResizeCursorImage(bool nwse)
{
    const QPointF a = nwse ? QPointF(3, 13) : QPointF(13, 13);
    const QPointF b = nwse ? QPointF(13, 3) : QPointF(3, 3);
    QPainterPath path;
    const auto segment = [&](QPointF from, QPointF to) {
        path.moveTo(from);
        path.lineTo(to);
    };
    segment(a, {a.x(), 8});
    segment(a, {8, 13});
    segment(a, b);
    segment(b, {b.x(), 8});
    segment(b, {8, 3});

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, 16);
    painter.scale(1, -1);  // y up
    painter.strokePath(path, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(path, QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    return pixmap;
}
