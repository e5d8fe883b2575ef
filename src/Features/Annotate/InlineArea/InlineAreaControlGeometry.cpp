#include "Features/Annotate/InlineArea/InlineAreaControlGeometry.h"

// (Being written.)

double InlineAreaLayout::toolbarWidth(int buttonCount, int dividerCount)
{
    const int items = 1 + buttonCount + dividerCount;
    return 4 + 20 + buttonCount * 32.0 + dividerCount * 9.0 + (items - 1) * 4.0 + 4;
}

InlineAreaControlPlacement InlineAreaControlGeometry::placement(const QRectF&, const QSizeF&, bool, double,
                                                                const InlineAreaControlInsets&, double,
                                                                std::optional<double>)
{
    return {};
}
