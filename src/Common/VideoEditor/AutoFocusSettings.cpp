#include "Common/VideoEditor/AutoFocusSettings.h"

namespace {

double clampFocusParameter(double value, double lower, double upper)
{
    if (value <= lower)
        value = lower;
    if (value > upper)
        value = upper;
    return value;
}

} // namespace

AutoFocusSettings::AutoFocusSettings(bool isEnabled, double zoomLevel, double followSpeed, double focusMargin)
    : isEnabled(isEnabled)
    , zoomLevel(clampZoomLevel(zoomLevel))
    , followSpeed(clampFollowSpeed(followSpeed))
    , focusMargin(clampFocusMargin(focusMargin))
{
}

double AutoFocusSettings::clampZoomLevel(double value)
{
    return clampFocusParameter(value, 1, 4);
}

double AutoFocusSettings::clampFollowSpeed(double value)
{
    return clampFocusParameter(value, 0.2, 1);
}

double AutoFocusSettings::clampFocusMargin(double value)
{
    return clampFocusParameter(value, 0.2, 0.9);
}
