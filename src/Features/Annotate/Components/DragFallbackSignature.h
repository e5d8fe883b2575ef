#pragma once

#include "Features/Annotate/Models/AnnotationItem.h"
#include "Common/Annotate/CanvasBackground.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class AnnotateState;

// What of an editor changes its rendered image, flattened into texts, flags and quantised numbers,
// so that a pre-rendered drag file counts as current exactly while the signature it was made from
// equals the editor's. Built on the GUI thread, compared for equality only, never stored.
//
// Numbers are quantised to ten-thousandths (halves away from zero); geometry is in image points.
struct DragFallbackSignature {
    QString sourceIdentity;
    QString editorMode;
    std::optional<QString> cropRect;
    QString backgroundStyle;
    bool isBlurredBackgroundEnabled = false;
    QString blurredBackgroundEffect;
    qint64 padding = 0;
    qint64 inset = 0;
    bool autoBalance = false;
    qint64 shadowIntensity = 0;
    qint64 cornerRadius = 0;
    QString imageAlignment;
    QString aspectRatio;
    QString aspectRatioOrientation;
    qint64 mockupRotationX = 0;
    qint64 mockupRotationY = 0;
    qint64 mockupRotationZ = 0;
    qint64 mockupPerspective = 0;
    qint64 mockupShadowIntensity = 0;
    qint64 mockupCornerRadius = 0;
    qint64 mockupPadding = 0;
    QStringList annotations;
    QStringList embeddedAssets;

    // None while the editor has no source image.
    static std::optional<DragFallbackSignature> make(const AnnotateState& state);

    bool operator==(const DragFallbackSignature&) const = default;

    // × 10 000, rounded half away from zero. Not a number gives INT64_MIN; values beyond the
    // 64-bit range (infinities too) saturate at its ends.
    static qint64 quantize(double value);
    // "<cacheKey>|<w>x<h>" of the image's size in points; none for no image.
    static std::optional<QString> imageIdentity(const std::optional<QImage>& image);
    static QString sourceIdentityFor(const AnnotateState& state);
    // Standardised, then "x,y,w,h".
    static QString rectSignature(const QRectF& rect);
    static QString pointSignature(const QPointF& point);
    // "r,g,b,a" of the sRGB components; a colour without an sRGB form gives its description.
    static QString colorSignature(const QColor& color);
    static QString backgroundStyleSignature(const BackgroundStyle& style);
    static QString annotationSignature(const AnnotationItem& item);
    static QString annotationTypeSignature(const AnnotationType& type);
};
