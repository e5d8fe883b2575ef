#pragma once

#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"

// The canvas effects of one editing session, built and read field by field. Lengths in image
// points. `inset` and `autoBalance` are carried for the session only; composition ignores them.
struct AnnotationCanvasEffects {
    BackgroundStyle backgroundStyle;
    bool isBlurredBackgroundEnabled = false;
    BlurredBackgroundEffect blurredBackgroundEffect = BlurredBackgroundEffect::soft;
    double padding = 0;
    double inset = 0;
    bool autoBalance = false;
    double shadowIntensity = 0;
    double cornerRadius = 0;
    ImageAlignment imageAlignment = ImageAlignment::center;
    AspectRatioOption aspectRatio = AspectRatioOption::auto_;
    AspectRatioOrientation aspectRatioOrientation = AspectRatioOrientation::horizontal;

    friend bool operator==(const AnnotationCanvasEffects&, const AnnotationCanvasEffects&) = default;
};
