#include "Services/Recording/RecordingError.h"

#include "Platform/Audio/SoundServerErrors.h"
#include "Services/Recording/RecordingSystemError.h"

#include "Shared/Localization/Texts/Camera.h"
#include "Shared/Localization/Texts/Recording.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"

#include <cerrno>

namespace {

// errno values shared by every subject; FFmpeg passes them on negated.
bool isDiskFull(int e) { return e == ENOSPC || e == EDQUOT; }
bool isNoPermission(int e) { return e == EACCES || e == EPERM || e == EROFS; }
bool isConnectionLost(int e)
{
    return e == ECONNREFUSED || e == ECONNRESET || e == ENOTCONN || e == EPIPE || e == EHOSTUNREACH;
}

} // namespace

RecordingError RecordingError::setupFailed(Subject subject, QString detail)
{
    return {Kind::setupFailed, subject, Reason::general, std::move(detail)};
}

RecordingError RecordingError::writeFailed(Subject subject, QString detail)
{
    return {Kind::writeFailed, subject, Reason::general, std::move(detail)};
}

RecordingError RecordingError::setupFailed(Subject subject, const RecordingSystemError& error)
{
    // The user chose not to share the screen: nothing failed.
    if (subject == Subject::display && error.domainKind() == RecordingSystemError::Domain::screenCast
        && error.code() == int(ScreenCastEnd::cancelled))
        return cancelled();
    RecordingError failure{Kind::setupFailed, subject, reasonOf(subject, error), error.description()};
    if (error.unsharedArea() && subject == Subject::display) {
        failure.m_reason = Reason::unsharedArea;
        failure.m_unsharedArea = error.unsharedArea();
    }
    return failure;
}

RecordingError RecordingError::writeFailed(Subject subject, const RecordingSystemError& error)
{
    return {Kind::writeFailed, subject, reasonOf(subject, error), error.description()};
}

RecordingError::Reason RecordingError::reasonOf(Subject subject, const RecordingSystemError& error)
{
    using Domain = RecordingSystemError::Domain;
    for (const RecordingSystemError* e = &error; e; e = e->cause()) {
        int errnoValue = 0;
        switch (e->domainKind()) {
        case Domain::posix: errnoValue = e->code(); break;
        case Domain::ffmpeg: errnoValue = -e->code(); break;
        case Domain::screenCast:
            if (e->code() == int(ScreenCastEnd::unanswered) && subject == Subject::display)
                return Reason::unanswered;
            break;
        case Domain::pulseAudio:
            if (isSoundServerUnreachable(e->code()))
                return Reason::connectionFailed;
            if (isSoundServerAccessDenied(e->code()) && subject == Subject::disk)
                return Reason::noPermission;
            break;
        case Domain::x11:
        case Domain::other: break;
        }
        if (errnoValue <= 0)
            continue;
        if (isDiskFull(errnoValue))
            return Reason::diskFull;
        if (isNoPermission(errnoValue) && subject == Subject::disk)
            return Reason::noPermission;
        if (isConnectionLost(errnoValue))
            return Reason::connectionFailed;
    }
    return Reason::general;
}

QString RecordingError::subjectText() const
{
    namespace T = L10n::Recording;
    // A full disk stops any subject's recording; the other reasons are told where they have a text.
    if (m_reason == Reason::diskFull)
        return T::diskFull();
    switch (m_subject) {
    case Subject::display:
        return m_reason == Reason::connectionFailed ? T::displayConnectionFailed() : T::displayFailed();
    case Subject::sound:
        return m_reason == Reason::connectionFailed ? T::soundConnectionFailed() : T::soundFailed();
    case Subject::microphone:
        return m_reason == Reason::connectionFailed ? T::soundConnectionFailed() : T::microphoneFailed();
    case Subject::camera:
        return T::cameraFailed();
    case Subject::disk:
        return m_reason == Reason::noPermission ? T::diskNoPermission() : T::diskFailed();
    }
    return T::diskFailed();
}

QString RecordingError::description() const
{
    switch (m_kind) {
    case Kind::setupFailed:
    case Kind::writeFailed:
        if (m_reason == Reason::none)
            return m_kind == Kind::setupFailed ? L10n::Recording::setupFailed(m_message)
                                               : L10n::Recording::writeFailed(m_message);
        // Say all there is: the technical words would only repeat them.
        if (m_reason == Reason::unsharedArea && m_unsharedArea && !m_unsharedArea->areaDisplay.isEmpty())
            return L10n::Recording::sharedScreenLacksArea(m_unsharedArea->sharedDisplay, m_unsharedArea->areaDisplay);
        if (m_reason == Reason::unanswered)
            return L10n::Recording::sharingDialogUnanswered();
        return m_message.isEmpty() ? subjectText() : L10n::Recording::withDetail(subjectText(), m_message);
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
