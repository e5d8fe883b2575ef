#pragma once

#include <QMetaType>
#include <QString>

// Whether this process may capture the screen, as last evaluated.
class ScreenRecordingPermissionStatus {
public:
    enum class Kind { notGranted, granted, grantedButUnavailableDueToAppIdentity };

    ScreenRecordingPermissionStatus() = default;
    static ScreenRecordingPermissionStatus notGranted() { return {}; }
    static ScreenRecordingPermissionStatus granted() { return ScreenRecordingPermissionStatus(Kind::granted, {}); }
    // Granted, but the install-health report has issues; `reason` is its summary.
    static ScreenRecordingPermissionStatus grantedButUnavailableDueToAppIdentity(QString reason)
    {
        return ScreenRecordingPermissionStatus(Kind::grantedButUnavailableDueToAppIdentity, std::move(reason));
    }

    Kind kind() const { return m_kind; }
    // The summary of the third case; empty otherwise.
    const QString& reason() const { return m_reason; }

    bool operator==(const ScreenRecordingPermissionStatus&) const = default;

private:
    ScreenRecordingPermissionStatus(Kind kind, QString reason) : m_kind(kind), m_reason(std::move(reason)) {}

    Kind m_kind = Kind::notGranted;
    QString m_reason;
};

Q_DECLARE_METATYPE(ScreenRecordingPermissionStatus)
