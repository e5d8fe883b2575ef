#include "Services/Recording/RecordingError.h"

#include "Shared/Localization/Texts/Camera.h"
#include "Shared/Localization/Texts/Recording.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"

QString RecordingError::description() const
{
    switch (m_kind) {
    case Kind::setupFailed:
        return L10n::Recording::setupFailed(m_message);
    case Kind::writeFailed:
        return L10n::Recording::writeFailed(m_message);
    case Kind::permissionDenied:
        return L10n::Recording::screenPermissionDenied();
    case Kind::microphonePermissionDenied:
        return L10n::Recording::microphonePermissionDenied();
    case Kind::cameraPermissionDenied:
        return L10n::Camera::recordingMessage();
    case Kind::noDisplayFound:
        return L10n::Recording::noDisplayFound();
    case Kind::cancelled:
        return L10n::Recording::cancelled();
    case Kind::alreadyActive:
        return L10n::RecordingToolbar::recordingInProgress();
    }
    return m_message;
}
