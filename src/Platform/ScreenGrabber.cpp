#include "Platform/ScreenGrabber.h"

#include <QString>

using namespace Qt::StringLiterals;

QString ScreenGrabError::description() const
{
    switch (code) {
    case ScreenGrabErrorCode::displayUnavailable: return u"The display cannot be reached for a screen capture."_s;
    case ScreenGrabErrorCode::displayNotFound: return u"The display to capture was not found."_s;
    case ScreenGrabErrorCode::windowNotFound: return u"The window to capture is not shown."_s;
    case ScreenGrabErrorCode::notAvailable: return u"Capturing a window on its own needs a compositing manager."_s;
    case ScreenGrabErrorCode::windowsNotOffered: return u"This desktop does not let programs capture a window on its own."_s;
    case ScreenGrabErrorCode::grabFailed: break;
    }
    return detail.isEmpty() ? u"The screen could not be captured."_s : u"The screen could not be captured: %1"_s.arg(detail);
}
