#pragma once

#include "Features/Annotate/Models/AnnotateEditorMode.h"
#include "Features/Annotate/Models/AnnotationItem.h"
#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QUuid>

#include <optional>

// The drop shadow of a mockup, derived from its tilt: radius and offset in points.
struct AnnotateMockupShadow {
    double radius = 0;
    double offsetX = 0;
    double offsetY = 0;

    // radius = (1.1 − perspective) × 20 × intensity × 2; offset = (rotation about y × 0.8,
    // rotation about x × 0.5 + 8).
    static AnnotateMockupShadow forMockup(double rotationX, double rotationY, double perspective, double intensity)
    {
        return {(1.1 - perspective) * 20 * intensity * 2, rotationY * 0.8, rotationX * 0.5 + 8};
    }

    bool operator==(const AnnotateMockupShadow&) const = default;
};

// Everything the final image of one editor is composed from, copied on the GUI thread when an
// output starts and then read on any thread. Geometry is in image points (origin at the image's
// bottom-left, y up). Pictures arrive loaded: the background already blurred where its effect
// applies, embedded images decoded. QImage shares its pixels implicitly; nothing changes them
// after the snapshot is taken.
//
// Images carry their density as devicePixelRatio: an image's point size is its
// deviceIndependentSize().
struct AnnotateRenderSnapshot {
    // The effective source image: the cut-out image while a cutout is applied.
    QImage sourceImage;
    // `mockup` composes the tilted mockup, the other modes the flat image.
    AnnotateEditorMode editorMode = AnnotateEditorMode::annotate;
    bool isCombineMode = false;
    // In combine mode the combined content bounds, else the image bounds.
    QRectF effectiveContentBounds;
    std::optional<QRectF> cropRect;
    // Document order.
    QList<AnnotationItem> annotations;
    // The embedded-image assets, by asset id, and their decoded bitmaps.
    QHash<QUuid, QImage> embeddedImages;
    QHash<QUuid, QImage> embeddedCGImages;
    BackgroundStyle backgroundStyle;
    bool isBlurredBackgroundEffectActive = false;
    BlurredBackgroundEffect blurredBackgroundEffect = BlurredBackgroundEffect::soft;
    // The background picture ready to draw; none for presets, gradients, colours and pictures
    // that could not be read.
    std::optional<QImage> resolvedBackgroundImage;
    double padding = 0;
    double cornerRadius = 0;
    double shadowIntensity = 0;
    ImageAlignment imageAlignment = ImageAlignment::center;
    AspectRatioOption aspectRatio = AspectRatioOption::free;
    AspectRatioOrientation aspectRatioOrientation = AspectRatioOrientation::horizontal;
    // Degrees.
    double mockupRotationX = 0;
    double mockupRotationY = 0;
    double mockupRotationZ = 0;
    double mockupPerspective = 0.5;
    // The tilted card's shadow: its blur radius and offset in points, from the editor's mockup
    // values. The card is rounded by `cornerRadius` and its shadow's opacity is `shadowIntensity`,
    // as on the flat canvas; the editor's own mockup corner radius and padding are not carried.
    double mockupShadowRadius = 0;
    double mockupShadowOffsetX = 0;
    double mockupShadowOffsetY = 8;
};
