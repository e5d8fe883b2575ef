#pragma once

#include "Platform/Desktop/SystemAppearance.h"

#include <QString>

#include <memory>
#include <optional>

class PortalSetting;

// The desktop portal's "color-scheme" of the "org.freedesktop.appearance" namespace
// (org.freedesktop.portal.Settings on the session bus), followed through its SettingChanged
// signal. The setting is read asynchronously: until the portal answers, and whenever it has no
// preference (0), is missing or is not running, the fallback's answer is given and the
// fallback's changes are passed on. GUI thread only.
class PortalSystemAppearance final : public SystemAppearance {
    Q_OBJECT
public:
    // `connectionName` names the QDBusConnection to use (the session bus when empty).
    explicit PortalSystemAppearance(std::unique_ptr<SystemAppearance> fallback, QString connectionName = {}, QObject* parent = nullptr);
    ~PortalSystemAppearance() override;

    SystemColorScheme colorScheme() const override;

    // The portal's value, once it has answered with a preference.
    std::optional<SystemColorScheme> portalScheme() const { return m_portalScheme; }

    // The portal's encoding: 1 prefers dark, 2 prefers light, anything else states no preference.
    static std::optional<SystemColorScheme> schemeFromPortalValue(uint value);

private:
    friend class PortalSetting;
    void applyPortalValue(std::optional<uint> value);

    std::unique_ptr<SystemAppearance> m_fallback;
    std::unique_ptr<PortalSetting> m_reader;
    std::optional<SystemColorScheme> m_portalScheme;
};
