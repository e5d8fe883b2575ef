#include "Services/Capture/CaptureError.h"

#include "Shared/Localization/Texts/ScreenCapture.h"

QString CaptureError::description() const
{
    switch (m_kind) {
    case Kind::unavailable:
        return m_reason;
    case Kind::captureFailed:
        return L10n::ScreenCapture::captureFailed(m_reason);
    case Kind::saveFailed:
        return L10n::ScreenCapture::saveFailed(m_reason);
    case Kind::permissionDenied:
        return L10n::ScreenCapture::permissionDenied();
    case Kind::noDisplayFound:
        return L10n::ScreenCapture::noDisplayFound();
    case Kind::cancelled:
        return L10n::ScreenCapture::cancelled();
    }
    return m_reason;
}
