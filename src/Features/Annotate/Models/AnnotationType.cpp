#include "Features/Annotate/Models/AnnotationType.h"

using K = AnnotationKind;
using T = AnnotationToolType;

// Kind, tool, property editing, resize, quick line style, render group.
const std::array<AnnotationKindInfo, 15> kAnnotationKinds{{
    {K::path, T::pencil, true, false, false, 2},
    {K::rectangle, T::rectangle, true, true, true, 2},
    {K::filledRectangle, T::filledRectangle, true, true, true, 2},
    {K::oval, T::oval, true, true, true, 2},
    {K::arrow, T::arrow, true, true, true, 2},
    {K::line, T::line, true, true, true, 2},
    {K::text, T::text, true, true, false, 2},
    {K::highlight, T::highlighter, true, false, false, 2},
    {K::highlightShape, T::highlighter, true, true, false, 2},
    {K::blur, T::blur, true, true, false, 1},
    {K::blurStroke, T::blur, true, false, false, 1},
    {K::counter, T::counter, true, true, false, 2},
    {K::watermark, T::watermark, true, true, false, 2},
    {K::embeddedImage, T::selection, false, true, false, 0},
    {K::spotlight, T::spotlight, true, true, true, 2},
}};

bool AnnotationType::supportsQuickLineStyle() const
{
    if (const Arrow* a = as<Arrow>())
        return a->geometry.arrowType() == ArrowType::classic;
    return info().supportsQuickLineStyle;
}
