#pragma once

// Metrics, colours and measuring of the toast; shared by the manager and its views.

#include "Common/Components/AppToastManager.h"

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

// The toast's size for a message: the wrapped text plus the chrome, at least the variant's
// minimum, at most `maxWidth` wide; its height follows the whole text.
QSizeF measuredToastSize(const QString& message, qreal maxWidth, AppToastVariant variant);

// The toast's frame on a screen: centred horizontally in the visible frame, 36 points from its
// bottom (bottomCenter) or top (topCenter) edge, at most min(visible width - 32, 560) wide.
QRectF toastFrame(const QString& message, AppToastPosition position, AppToastVariant variant, const QRect& visibleFrame);
