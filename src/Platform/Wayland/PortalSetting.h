#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// One setting of the desktop portal (org.freedesktop.portal.Settings on the session bus), read
// asynchronously and followed through SettingChanged. `onValue` gets the value with its variant
// wrappings taken off, or none when the portal has no such setting, does not answer or is not
// running; without a session bus it is never called. It runs on the GUI thread, never from inside
// the constructor, and not after destruction. A change announced while the first read is under
// way wins over its answer. GUI thread only.
class PortalSetting final {
public:
    using Handler = std::function<void(std::optional<QVariant> value)>;

    // `connectionName` names the QDBusConnection to use (the session bus when empty).
    PortalSetting(QString settingNamespace, QString key, Handler onValue, const QString& connectionName = {});
    ~PortalSetting();
    PortalSetting(const PortalSetting&) = delete;
    PortalSetting& operator=(const PortalSetting&) = delete;

    // The value inside a value that may come wrapped in D-Bus variants (Read wraps it twice).
    static QVariant unwrapped(QVariant value);

private:
    class Reader;
    std::unique_ptr<Reader> m_reader;
};
