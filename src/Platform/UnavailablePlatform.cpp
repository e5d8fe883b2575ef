#include "Platform/UnavailablePlatform.h"

using namespace Qt::StringLiterals;

ScreenGrabError UnavailableScreenCapture::error()
{
    return {ScreenGrabErrorCode::displayUnavailable, u"no display to capture"_s};
}
