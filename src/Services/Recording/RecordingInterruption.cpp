#include "Services/Recording/RecordingInterruption.h"

#include "Shared/Extensions/RawValueTable.h"

#include <cerrno>

namespace {

bool isNoSpaceErrno(int value)
{
    return value == ENOSPC || value == EDQUOT;
}

bool isOutOfSpaceItself(const RecordingSystemError& error)
{
    switch (error.domainKind()) {
    case RecordingSystemError::Domain::posix:
        return isNoSpaceErrno(error.code());
    case RecordingSystemError::Domain::ffmpeg:
        return error.code() < 0 && isNoSpaceErrno(-error.code());
    case RecordingSystemError::Domain::x11:
    case RecordingSystemError::Domain::pulseAudio:
    case RecordingSystemError::Domain::screenCast:
    case RecordingSystemError::Domain::other:
        return false;
    }
    return false;
}

} // namespace

QStringView RecordingInterruption::name() const
{
    return RawValueTable::rawOf(kRecordingInterruptionKinds, m_kind);
}

bool RecordingInterruption::isOutOfSpace(const RecordingSystemError& error)
{
    for (const RecordingSystemError* e = &error; e; e = e->cause()) {
        if (isOutOfSpaceItself(*e))
            return true;
    }
    return false;
}

RecordingInterruption RecordingInterruption::forStreamError(const RecordingSystemError& error)
{
    if (isOutOfSpace(error))
        return Kind::insufficientStorage;
    // The desktop's own "stop sharing" (X11 has no such control).
    if (error.domainKind() == RecordingSystemError::Domain::screenCast && error.code() == int(ScreenCastEnd::stopped))
        return Kind::stoppedBySystem;
    return Kind::deviceFailure;
}

RecordingInterruption RecordingInterruption::forWriterError(const std::optional<RecordingSystemError>& error)
{
    if (error && isOutOfSpace(*error))
        return Kind::insufficientStorage;
    return Kind::captureFailed;
}
