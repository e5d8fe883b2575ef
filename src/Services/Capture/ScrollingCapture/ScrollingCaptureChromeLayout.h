#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <span>
#include <utility>

// Where the scrolling-capture chrome (start and help buttons, help card, auto-scroll pill, result
// bar, message bubble) and the preview window go around a selection. Pure functions; callable on
// any thread.
//
// All geometry is in bottom-left global points (origin at the primary screen's bottom-left, y up).
// A QRectF(x, y, w, h) here has its bottom edge at y and its top edge at y + h: use minY()/maxY()
// below, never QRectF::top()/bottom(). `selection` is the selected region S, `visibleFrame` the
// available area V of the screen that holds it. Sizes and origins are those of the chrome itself,
// without a window's shadow padding.
namespace ScrollingCaptureChromeLayout {

inline constexpr double gap = 8;             // chrome to selection, chrome to chrome, chrome to V's edges
inline constexpr double insideBarOffset = 56;  // a bar without room below or above: this far above S's bottom
inline constexpr double pillBottomInset = 12;  // the pill above S's bottom edge, inside S

inline double minY(const QRectF& r) { return r.y(); }
inline double maxY(const QRectF& r) { return r.y() + r.height(); }
inline double midX(const QRectF& r) { return r.x() + r.width() / 2; }

enum class HorizontalAnchor {
    center,    // centred on the selection's middle
    trailing,  // right edge on the selection's right edge
};

// A bar below the selection, else above it, else inside it 56 points above its bottom edge; x by
// the anchor, kept 8 points inside V (8 from V's left edge when V is too narrow).
QPointF barOrigin(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame, HorizontalAnchor anchor);

// The result bar, whose chrome (`size`) holds a tooltip band over its button row `rowHeight`
// high: the row goes where barOrigin puts a bar of that height, centred, and the band reaches
// toward the selection when the bar is below it. Without `ownWindowsComposedOut` the band would be
// captured there, so the whole chrome goes where barOrigin puts a bar of `size`, when that is
// clear of the selection.
QPointF resultBarOrigin(const QSizeF& size, double rowHeight, const QRectF& selection, const QRectF& visibleFrame,
                        bool ownWindowsComposedOut);

// The start button centred under the selection and the help button under its right end, moved
// next to the start button (right of it, or left when there is no room) when they would come
// closer than 8 points; the help button is vertically centred on the start button.
struct StartBarOrigins {
    QPointF start;
    QPointF help;
};
StartBarOrigins startBarOrigins(const QSizeF& startSize, const QSizeF& helpSize, const QRectF& selection,
                                const QRectF& visibleFrame);

// The help card under the help button (`helpButton` is its chrome rectangle), else above it even
// past V's top; its right edge on the button's right edge, kept inside V.
QPointF helpCardOrigin(const QSizeF& size, const QRectF& helpButton, const QRectF& visibleFrame);

// The pill inside the selection, centred, 12 points above its bottom edge (lower when the
// selection is short, never below it). Not clamped to V.
QPointF pillOrigin(const QSizeF& size, const QRectF& selection);

// The pill when own windows may not be left out of the captured frames. With
// `ownWindowsComposedOut` (a compositing manager runs) it is pillOrigin(size, selection). Without,
// the pill would be captured and stitched in, so it goes outside the selection: the first of
// below, above (as a bar: centred, kept inside V), right, left (8 points from S, bottom level with
// S, kept inside V) that lies 8 points inside V and clear by 8 points of every rectangle in
// `occupied` (the other visible chrome and the preview). When none is free it stays inside and
// `insideSelection` says the caller must keep it out of the frames some other way.
struct PillPlacement {
    QPointF origin;
    bool insideSelection = false;
};
PillPlacement pillPlacement(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame,
                            bool ownWindowsComposedOut, std::span<const QRectF> occupied = {});

// The message bubble above the selection, else inside it 8 points under its top edge; centred,
// kept inside V.
QPointF messageOrigin(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame);

// The message bubble when own windows may not be left out of the captured frames: with
// `ownWindowsComposedOut`, or where it is clear of the selection, messageOrigin(size, selection,
// visibleFrame). Without, a bubble inside the selection would be captured: it goes under the result
// bar (`resultBar`, its chrome rectangle) when the bar is below the selection, centred as the bar,
// else to the first of the pill's places outside the selection (see pillPlacement); each lying 8
// points inside V and clear by 8 points of every rectangle in `occupied` (the bar among them). When
// none is free it stays at messageOrigin.
QPointF messagePlacement(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame, bool ownWindowsComposedOut,
                         const QRectF& resultBar, std::span<const QRectF> occupied = {});

// 0.6 × the selection's width, rounded half away from zero, kept within 160…360.
double previewWidth(double selectionWidth);
// From the preview's bottom edge to V's top, at least 80.
double previewMaxHeight(const QRectF& selection, const QRectF& visibleFrame);
// Flush with V's right edge, or with its left edge when the right one would come within 8 points
// of the selection and the left side has room; bottom level with the selection's (not below V);
// `contentHeight` (the image's height at the preview's width) kept within 1…previewMaxHeight.
QRectF previewFrame(const QRectF& selection, const QRectF& visibleFrame, double contentHeight);

// The preview's frame and whether it is to be hidden: without `ownWindowsComposedOut` a preview
// that overlaps the selection would be captured and stitched in, so it is hidden.
struct PreviewPlacement {
    QRectF frame;
    bool hidden = false;
};
PreviewPlacement previewPlacement(const QRectF& selection, const QRectF& visibleFrame, double contentHeight,
                                  bool ownWindowsComposedOut);

}  // namespace ScrollingCaptureChromeLayout
