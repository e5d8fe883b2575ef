#pragma once

#include "Platform/Media/MediaSamples.h"

#include <QString>

#include <memory>
#include <optional>

// A lower-level failure met by the recording engine: where it comes from, its code there and its
// text, possibly wrapping the error that caused it.
class RecordingSystemError {
public:
    enum class Domain {
        posix,       // code: errno
        x11,         // code: an X error code or an xcb connection error
        pulseAudio,  // code: a PA_ERR_* value
        ffmpeg,      // code: an AVERROR value (a negated errno where FFmpeg passes one on)
        screenCast,  // code: a ScreenCastEnd value, how the desktop's screen sharing refused or ended
        other,
    };

    RecordingSystemError(Domain domain, int code, QString description)
        : m_domain(domain), m_code(code), m_description(std::move(description))
    {
    }
    RecordingSystemError(Domain domain, int code, QString description, RecordingSystemError cause)
        : RecordingSystemError(domain, code, std::move(description))
    {
        m_cause = std::make_shared<const RecordingSystemError>(std::move(cause));
    }

    // An errno value with the system's text for it.
    static RecordingSystemError fromErrno(int errnoValue);

    Domain domainKind() const { return m_domain; }
    // The domain's name, as logged ("posix", "pulseAudio", ...).
    QString domain() const;
    int code() const { return m_code; }
    const QString& description() const { return m_description; }
    // The wrapped error, or nullptr.
    const RecordingSystemError* cause() const { return m_cause.get(); }
    std::optional<QString> underlying() const
    {
        return m_cause ? std::optional<QString>(m_cause->description()) : std::nullopt;
    }
    // The screen cast's display that does not hold the recorded area, when that is the error.
    const std::optional<ScreenCastUnsharedArea>& unsharedArea() const { return m_unsharedArea; }
    void setUnsharedArea(std::optional<ScreenCastUnsharedArea> unsharedArea) { m_unsharedArea = std::move(unsharedArea); }

private:
    Domain m_domain;
    int m_code;
    QString m_description;
    std::shared_ptr<const RecordingSystemError> m_cause;
    std::optional<ScreenCastUnsharedArea> m_unsharedArea;
};
