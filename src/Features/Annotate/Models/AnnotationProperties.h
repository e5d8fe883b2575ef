#pragma once

#include "Features/Annotate/Models/AnnotationStyles.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <optional>

// The style of one annotation. Built with designated initializers; strokeColor and strokeWidth are
// always given, the other fields default as below. Equal when every field is equal.
struct AnnotationProperties {
    QColor strokeColor = {};  // line, text and shape colour
    QColor fillColor = Qt::transparent;  // fill of filled shapes, text background
    // Line width; for counters and blur regions the control value of the helpers below.
    double strokeWidth = 0;
    LineDashStyle lineStyle = LineDashStyle::solid;
    // Rectangles (0: square corners), spotlight regions and text bubbles (0: the default radius).
    double cornerRadius = 0;
    double fontSize = 16;
    QString fontName = QStringLiteral("SF Pro");
    double opacity = 1.0;  // watermarks and highlighter shapes
    double rotationDegrees = 0;  // watermarks
    WatermarkStyle watermarkStyle = WatermarkStyle::single;
    double spotlightOpacity = 0.5;  // dimming outside a spotlight
    TextPresentation textPresentation = TextPresentation::plain;
    // The tip of a callout's tail, or the centre of a tag's dot.
    std::optional<QPointF> calloutTailTarget = std::nullopt;

    friend bool operator==(const AnnotationProperties&, const AnnotationProperties&) = default;

    // The control value c that the stroke-width slider edits for counters and blur regions, 1 … 20.
    static double clampedControlValue(double x) { return std::clamp(x, 1.0, 20.0); }
    // 16 … 92 points.
    static double counterDiameter(double x) { return clampedControlValue(x) * 4 + 12; }
    static double controlValueForCounterDiameter(double d) { return (std::max(d, 16.0) - 12) * 0.25; }
    static double gaussianBlurRadius(double x) { return clampedControlValue(x) * 4 + 8; }
    static double pixelatedBlurSize(double x) { return clampedControlValue(x) * 2 + 6; }
    static double hexagonalScale(double x) { return clampedControlValue(x) * 3 + 8; }
    static double crystallizeRadius(double x) { return clampedControlValue(x) * 4 + 10; }
    static double pointillismRadius(double x) { return clampedControlValue(x) * 3 + 8; }
    static double halftoneWidth(double x) { return clampedControlValue(x) * 2 + 6; }
    static double tapePatternSpacing(double x) { return clampedControlValue(x) * 2 + 8; }
    static double washiPatternSpacing(double x) { return clampedControlValue(x) * 2 + 8; }
    static double clampedOpacity(double x) { return std::clamp(x, 0.05, 0.65); }
    static double clampedSpotlightOpacity(double x) { return std::clamp(x, 0.1, 0.9); }
    static double clampedRotationDegrees(double x) { return std::clamp(x, -45.0, 45.0); }
    // The points' bounding box grown by 10 on every side; none for no points.
    static std::optional<QRectF> mosaicStrokeBounds(const QList<QPointF>& points);
};
