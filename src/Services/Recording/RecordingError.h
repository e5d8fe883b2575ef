#pragma once

#include "Platform/Media/MediaSamples.h"

#include <QString>

#include <optional>

class RecordingSystemError;

// The failure of the recording engine's operations, with its user-facing description.
class RecordingError {
public:
    enum class Kind {
        setupFailed,
        writeFailed,
        permissionDenied,
        microphonePermissionDenied,
        cameraPermissionDenied,
        noDisplayFound,
        cancelled,
        alreadyActive,
    };

    // What a setupFailed or writeFailed error could not do; its description names it and says what to do.
    enum class Subject { display, sound, microphone, camera, disk };

    // `message` is the lower-level reason, already user-facing.
    static RecordingError setupFailed(QString message) { return {Kind::setupFailed, std::move(message)}; }
    static RecordingError writeFailed(QString message) { return {Kind::writeFailed, std::move(message)}; }
    // `detail` is the technical reason, shown after the subject's text; it may be empty.
    static RecordingError setupFailed(Subject subject, QString detail);
    static RecordingError writeFailed(Subject subject, QString detail);
    // The text is chosen from the subject and the error's domain and code (or those of an error it wraps).
    // A display error that says the user dismissed the desktop's sharing dialog gives cancelled.
    static RecordingError setupFailed(Subject subject, const RecordingSystemError& error);
    static RecordingError writeFailed(Subject subject, const RecordingSystemError& error);
    static RecordingError permissionDenied() { return {Kind::permissionDenied, {}}; }
    static RecordingError microphonePermissionDenied() { return {Kind::microphonePermissionDenied, {}}; }
    static RecordingError cameraPermissionDenied() { return {Kind::cameraPermissionDenied, {}}; }
    static RecordingError noDisplayFound() { return {Kind::noDisplayFound, {}}; }
    static RecordingError cancelled() { return {Kind::cancelled, {}}; }
    static RecordingError alreadyActive() { return {Kind::alreadyActive, {}}; }

    Kind kind() const { return m_kind; }
    Kind code() const { return m_kind; }
    // The payload of setupFailed and writeFailed; empty for the other cases.
    const QString& message() const { return m_message; }
    QString description() const;

    bool operator==(const RecordingError&) const = default;

private:
    enum class Reason { none, general, connectionFailed, diskFull, noPermission, unsharedArea, unanswered };

    RecordingError(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}
    RecordingError(Kind kind, Subject subject, Reason reason, QString message)
        : m_kind(kind), m_subject(subject), m_reason(reason), m_message(std::move(message))
    {
    }
    static Reason reasonOf(Subject subject, const RecordingSystemError& error);
    QString subjectText() const;

    Kind m_kind;
    Subject m_subject = Subject::display;
    Reason m_reason = Reason::none;
    QString m_message;
    std::optional<ScreenCastUnsharedArea> m_unsharedArea;
};
