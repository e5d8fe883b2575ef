#pragma once

#include "Features/Annotate/Models/AnnotationItem.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUuid>

#include <array>
#include <cmath>

// 50 items spread over 1920 × 1080 points, moved by `offset`; the first ten are blur regions.
inline QList<AnnotationItem> benchAnnotations(QPointF offset = {})
{
    QList<AnnotationItem> items;
    const auto add = [&](AnnotationType type, QRectF bounds, AnnotationProperties properties) {
        items.append(AnnotationItem(QUuid::createUuid(), std::move(type), bounds, std::move(properties)));
    };
    const QColor red(255, 59, 48), blue(0, 122, 255);
    const std::array blurs{BlurType::gaussian, BlurType::pixelated, BlurType::hexagonal, BlurType::solid, BlurType::crystallized,
        BlurType::pointillism, BlurType::halftone, BlurType::tape, BlurType::washi, BlurType::gaussian};
    for (int i = 0; i < 10; ++i)
        add(AnnotationType::blur(blurs[i]), QRectF(40 + 185 * i, 60, 170, 120), {.strokeColor = red, .strokeWidth = 5});
    for (int i = 0; i < 10; ++i) {
        const QPointF start(60 + 180 * i, 260), end(140 + 180 * i, 420);
        const ArrowType type = i % 3 == 0 ? ArrowType::classic : i % 3 == 1 ? ArrowType::tapered : ArrowType::outlined;
        add(AnnotationType::arrow(ArrowGeometry(start, end, i % 2 ? ArrowStyle::curvedLeft : ArrowStyle::straight, std::nullopt, type)),
            QRectF(start, end), {.strokeColor = red, .strokeWidth = 4});
    }
    for (int i = 0; i < 8; ++i)
        add(i % 2 ? AnnotationType::filledRectangle() : AnnotationType::rectangle(), QRectF(40 + 230 * i, 480, 200, 120),
            {.strokeColor = blue, .fillColor = QColor(0, 122, 255, 60), .strokeWidth = 3, .lineStyle = i % 4 == 1 ? LineDashStyle::dashed : LineDashStyle::solid,
                .cornerRadius = i % 3 == 0 ? 0.0 : 12.0});
    for (int i = 0; i < 6; ++i)
        add(AnnotationType::text(QStringLiteral("Step %1: look at this part of the window").arg(i + 1)), QRectF(40 + 310 * i, 640, 280, 90),
            {.strokeColor = i % 2 ? QColor(Qt::white) : red, .fillColor = i % 2 ? blue : QColor(Qt::transparent), .strokeWidth = 1, .fontSize = 20,
                .textPresentation = i % 3 == 0 ? TextPresentation::outline : i % 3 == 1 ? TextPresentation::callout : TextPresentation::plain,
                .calloutTailTarget = QPointF(60 + 310 * i, 600)});
    for (int i = 0; i < 6; ++i)
        add(AnnotationType::counter(i + 1), QRectF(80 + 300 * i, 780, 0, 0), {.strokeColor = red, .strokeWidth = 5});
    for (int i = 0; i < 4; ++i) {
        QList<QPointF> points;
        for (int k = 0; k < 60; ++k)
            points.append(QPointF(60 + 450 * i + 6 * k, 880 + 30 * std::sin(k / 6.0)));
        add(i % 2 ? AnnotationType::highlight(points) : AnnotationType::path(points), QRectF(), {.strokeColor = i % 2 ? QColor(255, 204, 0) : red, .strokeWidth = 5});
    }
    for (int i = 0; i < 3; ++i)
        add(AnnotationType::oval(), QRectF(300 + 500 * i, 960, 220, 90), {.strokeColor = blue, .strokeWidth = 4});
    add(AnnotationType::highlightShape(HighlightShape::roundedRectangle), QRectF(1500, 260, 360, 160), {.strokeColor = QColor(255, 204, 0), .strokeWidth = 1, .opacity = 0.35});
    add(AnnotationType::line({40, 1050}, {1880, 1050}), {}, {.strokeColor = red, .strokeWidth = 3, .lineStyle = LineDashStyle::dotted});
    add(AnnotationType::watermark(QStringLiteral("CONFIDENTIAL")), QRectF(0, 0, 1920, 1080),
        {.strokeColor = red, .strokeWidth = 1, .fontSize = 36, .opacity = 0.2, .rotationDegrees = -24, .watermarkStyle = WatermarkStyle::tiled});
    if (!offset.isNull())
        for (AnnotationItem& item : items)
            item = item.translatedBy(offset.x(), offset.y());
    return items;
}
