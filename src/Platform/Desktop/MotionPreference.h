#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class PortalSetting;
class QVariant;

// Whether the desktop asks applications to reduce motion (slides and moves become jumps and
// fades). Read anew at each use. GUI thread only.
class MotionPreference : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool reducesMotion() const = 0;

    // The process's source, from the platform loader (PlatformServices).
    static MotionPreference& shared();
};

// The desktop portal's standard "reduced-motion" of "org.freedesktop.appearance" (1 reduces
// motion), GNOME's "enable-animations" of "org.gnome.desktop.interface" (false reduces motion)
// and KDE's "AnimationDurationFactor" of "org.kde.kdeglobals.KDE" (0 reduces motion), followed
// through their changes; any one asking reduces motion. Until the portal answers, and when it has
// no such setting or is not running, motion is not reduced.
class PortalMotionPreference final : public MotionPreference {
    Q_OBJECT
public:
    // `connectionName` names the QDBusConnection to use (the session bus when empty).
    explicit PortalMotionPreference(const QString& connectionName = {}, QObject* parent = nullptr);
    ~PortalMotionPreference() override;

    bool reducesMotion() const override { return m_reducesMotion; }

    // The standard appearance value: the unsigned number 1 reduces motion; anything else does not.
    static bool reducesMotionForAppearanceValue(const std::optional<QVariant>& value);
    // The portal's value: a Boolean that is false reduces motion; anything else does not.
    static bool reducesMotionForPortalValue(const std::optional<QVariant>& value);
    // KDE's factor: a number of 0 (or less) reduces motion; anything else does not.
    static bool reducesMotionForAnimationDurationFactor(const std::optional<QVariant>& value);

private:
    void update() { m_reducesMotion = m_appearanceReduces || m_gnomeReduces || m_kdeReduces; }

    std::unique_ptr<PortalSetting> m_appearanceSetting;
    std::unique_ptr<PortalSetting> m_setting;
    std::unique_ptr<PortalSetting> m_kdeSetting;
    bool m_appearanceReduces = false;
    bool m_gnomeReduces = false;
    bool m_kdeReduces = false;
    bool m_reducesMotion = false;
};

// A fixed answer, for sessions without a desktop and for tests.
class FixedMotionPreference final : public MotionPreference {
    Q_OBJECT
public:
    explicit FixedMotionPreference(bool reduces = false, QObject* parent = nullptr) : MotionPreference(parent), m_reduces(reduces) {}
    bool reducesMotion() const override { return m_reduces; }
    void setReducesMotion(bool reduces) { m_reduces = reduces; }

private:
    bool m_reduces;
};
