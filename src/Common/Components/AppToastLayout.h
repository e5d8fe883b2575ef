#pragma once

// Metrics, colours and measuring of the toast; shared by the manager and its views.

#include "Common/Components/AppToastPresentation.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

class QTextLayout;

struct AppToastStyleInfo {
    AppToastStyle style;
    QStringView iconName;  // symbol name
    std::array<QColor, 2> iconGradientColors;  // first to second
};
const AppToastStyleInfo& toastStyleInfo(AppToastStyle style);

// Lengths in points.
struct AppToastMetrics {
    qreal textFontSize;
    qreal iconFontSize;
    qreal contentSpacing;
    qreal horizontalPadding;
    qreal verticalPadding;
    qreal cornerRadius;
    qreal minWidth;
    qreal minHeight;
    int lineLimit;

    qreal iconBoxSide() const { return iconFontSize + 8; }
    qreal spinnerDiameter() const { return iconFontSize + 4; }
    // Everything beside the text across the toast: paddings, icon box and spacing.
    qreal chromeWidth() const { return 2 * horizontalPadding + iconBoxSide() + contentSpacing; }
};
const AppToastMetrics& toastMetrics(AppToastVariant variant);

// The message font: the system font at the variant's size, medium weight.
QFont toastTextFont(AppToastVariant variant);

// The message as text layouts take it: its line breaks as line separators.
QString toastDisplayText(const QString& message);

// Lays `text` out in `layout` (already holding the text and font) wrapped to `width`, line after
// line from the top, with the font's leading. Answers the laid-out size (no line limit).
QSizeF layoutToastText(QTextLayout& layout, qreal width);

// The controls of an interactive toast, in points: the close control's square in the top right
// corner of the content, and the action button's row under the text, right-aligned.
struct AppToastControlMetrics {
    static constexpr qreal closeSide = 18;
    static constexpr qreal actionHeight = 24;
    static constexpr qreal actionPadding = 12;  // each side of the title
    static constexpr qreal spacing = 8;         // text to close control, text to button row
};
// The action button's font and width for its title.
QFont toastActionFont(AppToastVariant variant);
qreal toastActionWidth(const QString& title, AppToastVariant variant);

// Where the parts of a toast stand in its own rectangle `bounds`; a control it lacks has an empty
// rectangle.
struct AppToastParts {
    QRectF icon;
    QRectF text;
    QRectF action;
    QRectF close;
};
AppToastParts toastParts(const AppToastPresentation& presentation, const QRectF& bounds);

// The toast's size for a message: the wrapped text plus the chrome (and the controls), at least the
// variant's minimum, at most `maxWidth` wide; its height follows the whole text.
QSizeF measuredToastSize(const QString& message, qreal maxWidth, AppToastVariant variant);
QSizeF measuredToastSize(const AppToastPresentation& presentation, qreal maxWidth);

// The toast's frame on a screen: centred horizontally in the visible frame, 36 points from its
// bottom (bottomCenter) or top (topCenter) edge, at most min(visible width - 32, 560) wide.
QRectF toastFrame(const QString& message, AppToastPosition position, AppToastVariant variant, const QRect& visibleFrame);
QRectF toastFrame(const AppToastPresentation& presentation, AppToastPosition position, const QRect& visibleFrame);
