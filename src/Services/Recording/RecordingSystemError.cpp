#include "Services/Recording/RecordingSystemError.h"

#include <system_error>

RecordingSystemError RecordingSystemError::fromErrno(int errnoValue)
{
    return {Domain::posix, errnoValue, QString::fromStdString(std::generic_category().message(errnoValue))};
}

QString RecordingSystemError::domain() const
{
    switch (m_domain) {
    case Domain::posix:
        return QStringLiteral("posix");
    case Domain::x11:
        return QStringLiteral("x11");
    case Domain::pulseAudio:
        return QStringLiteral("pulseAudio");
    case Domain::ffmpeg:
        return QStringLiteral("ffmpeg");
    case Domain::screenCast:
        return QStringLiteral("screenCast");
    case Domain::other:
        return QStringLiteral("other");
    }
    return QStringLiteral("other");
}
