#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The edge of the palette that carries its arrow: top when the palette lies below the bar (the
// arrow points up), bottom when it lies above it (the arrow points down).
enum class AnnotationPopoverArrowEdge { top, bottom };

// Where the live drawing palette goes beside the recording bar. Rectangles and points in
// bottom-left global points (y up) unless said otherwise.
namespace RecordingAnnotationToolbarWindowGeometry {

inline constexpr double arrowHeight = 8;
inline constexpr double popoverGap = 6;
// The bar window's transparent margin around its visible chrome.
inline constexpr double anchorChromeInset = 16;
inline constexpr double screenMargin = 10;
inline constexpr double defaultBottomOffset = 60;
inline constexpr double cornerRadius = 12;

struct Anchor {
    QRectF windowFrame;           // the bar's window, margin included
    double buttonCenterXOffset;   // the annotate button's centre from the chrome's left edge
    // The visible frame of the anchor's screen, else the main screen's; none without a screen.
    std::optional<QRectF> screenVisibleFrame;
    // An area the palette stays out of where the screen has room (the recorded area, where the
    // palette would be in every frame); none: placed by the button alone.
    std::optional<QRectF> avoidedArea = std::nullopt;
};

struct Placement {
    QPointF origin;  // the palette window's bottom-left corner
    AnnotationPopoverArrowEdge arrowEdge = AnnotationPopoverArrowEdge::top;
    double arrowCenterX = 0;  // from the palette window's left edge
};

QRectF chromeFrame(const QRectF& anchorWindowFrame);

// Top for a bar in the upper half of its screen (strictly above the visible frame's centre) and
// without an anchor or screen; bottom otherwise.
AnnotationPopoverArrowEdge arrowEdge(const std::optional<Anchor>& anchor);

// With an anchor: centred on the annotate button, kept 10 points inside the screen's visible frame
// (the left margin wins on a narrow screen), 6 points above or below the chrome. Without one:
// centred on the main screen's visible frame, 60 points above its bottom, arrow at the top; none
// without a main screen. `size` includes the arrow band.
// Where that place meets the anchor's avoided area, the first of these that lies 10 points inside
// the visible frame and clear of the area: the other side of the bar, beside the bar (right, then
// left), beside the area at the bar's height (right, then left), above the area, below it; else
// the place by the button.
std::optional<Placement> placement(const std::optional<Anchor>& anchor, QSizeF size, const std::optional<QRectF>& mainVisibleFrame);

// The arrow's centre kept 20 points from the palette's sides.
double clampedArrowCenterX(double arrowCenterX, double width);

// The outline behind the body in the palette window's Qt coordinates (y down): the rounded body
// and the arrow triangle on the arrow edge.
QPainterPath arrowOutline(QSizeF size, AnnotationPopoverArrowEdge edge, double arrowCenterX);
// The body's rectangle in the window's Qt coordinates.
QRectF bodyRect(QSizeF size, AnnotationPopoverArrowEdge edge);

}  // namespace RecordingAnnotationToolbarWindowGeometry
