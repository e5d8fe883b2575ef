#pragma once

#include <QString>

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

    // `message` is the lower-level reason, already user-facing.
    static RecordingError setupFailed(QString message) { return {Kind::setupFailed, std::move(message)}; }
    static RecordingError writeFailed(QString message) { return {Kind::writeFailed, std::move(message)}; }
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
    RecordingError(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}

    Kind m_kind;
    QString m_message;
};
