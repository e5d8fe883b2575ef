#pragma once

#include <QString>

// The error of every capture path, with its user-facing description.
class CaptureError {
public:
    enum class Kind { unavailable, captureFailed, saveFailed, permissionDenied, noDisplayFound, cancelled };

    // `text` is already user-facing (an install-health summary, for example).
    static CaptureError unavailable(QString text) { return {Kind::unavailable, std::move(text)}; }
    static CaptureError captureFailed(QString reason) { return {Kind::captureFailed, std::move(reason)}; }
    static CaptureError saveFailed(QString reason) { return {Kind::saveFailed, std::move(reason)}; }
    static CaptureError permissionDenied() { return {Kind::permissionDenied, {}}; }
    static CaptureError noDisplayFound() { return {Kind::noDisplayFound, {}}; }
    static CaptureError cancelled() { return {Kind::cancelled, {}}; }

    Kind kind() const { return m_kind; }
    Kind code() const { return m_kind; }
    // The carried text or reason; empty for the cases without one.
    const QString& reason() const { return m_reason; }
    QString description() const;

    bool operator==(const CaptureError&) const = default;

private:
    CaptureError(Kind kind, QString reason) : m_kind(kind), m_reason(std::move(reason)) {}

    Kind m_kind;
    QString m_reason;
};
