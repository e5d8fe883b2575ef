#pragma once

#include "Features/Annotate/Models/AnnotationStyles.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// The one set of rules that measures and places the text of text annotations, shared by the
// canvas, the in-place text editor, the editor state's re-measuring and the renderer, so that
// drawn, edited and exported text line up. Sizes in image points (a font's point size is its size
// in image points); rectangles are plain (x, y, width, height) with y growing upwards. No state;
// any thread.
namespace AnnotateTextLayout {

inline constexpr double minimumFontSize = 8;
inline constexpr double maximumFontSize = 144;
inline constexpr double minimumBoxWidth = 30;
inline constexpr double maximumBoxWidth = 2000;
inline constexpr double minimumTextWidth = 20;
// The height text is laid out in for measuring, and the largest box height.
inline constexpr double layoutHeight = 2000;
inline constexpr double minimumDisplayFontSize = 1;
inline constexpr double minimumEditorScale = 0.0001;

// The size clamped to 8 … 144 in the named family; the desktop's UI font for "SF Pro" (the
// documents' default, the system font where they were made), no name or a family not installed.
QFont font(double size, const std::optional<QString>& fontName);
// The same face at scale × its point size (at least 1): the in-place editor's font at a zoom.
QFont displayFont(double size, const std::optional<QString>& fontName, double scale);

// `width` raised to 30, then lowered to `maximumWidth` clamped to 30 … 2000.
double clampedWidth(double width, double maximumWidth);
// The box width that holds the text on one line with its insets, between the smaller of
// `minimumWidth` and the upper limit and `maximumWidth` clamped to 30 … 2000.
double preferredAutoWidth(const QString& text, const QFont& font, double minimumWidth, double maximumWidth,
                          TextPresentation presentation);
// One line of text with its insets.
double minimumHeight(const QFont& font, TextPresentation presentation);
// The box at `origin` (its minimum corner) the text takes: `constrainedWidth` clamped (30 when
// none), the wrapped text's height with its insets, at least one line, at most `maximumHeight`
// capped at 2000 (but never below one plain line).
QRectF bounds(const QString& text, const QFont& font, QPointF origin, std::optional<double> constrainedWidth,
              std::optional<double> maximumHeight, TextPresentation presentation);
// Where the text sits inside a drawn box: inset horizontally, at least 20 wide, centred
// vertically, no taller than the box.
QRectF textRect(const QString& text, const QFont& font, const QRectF& box, TextPresentation presentation);
// The bubble insets at the editor's scale (at least 0.0001).
QSizeF textEditorInset(double scale, TextPresentation presentation, double fontSize);

// The text laid out with these rules as glyph outlines, y down from the block's top-left:
// wrapped by word (and inside a word that does not fit) at `wrapWidth`, unwrapped without one,
// a line per line break. `size` is the widest line by the sum of the line heights (an empty text
// measures as one blank and has no glyphs).
struct LaidOutText {
    QPainterPath glyphs;
    QSizeF size;
};
LaidOutText laidOutText(const QString& text, const QFont& font, std::optional<double> wrapWidth);

}  // namespace AnnotateTextLayout
