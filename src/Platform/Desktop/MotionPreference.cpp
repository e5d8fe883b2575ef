#include "Platform/Desktop/MotionPreference.h"

#include "Platform/PlatformServices.h"
#include "Platform/Wayland/PortalSetting.h"

#include <QVariant>

using namespace Qt::StringLiterals;

MotionPreference& MotionPreference::shared()
{
    return *PlatformServices::shared().motion;
}

PortalMotionPreference::PortalMotionPreference(const QString& connectionName, QObject* parent) : MotionPreference(parent)
{
    m_appearanceSetting = std::make_unique<PortalSetting>(
        u"org.freedesktop.appearance"_s, u"reduced-motion"_s,
        [this](std::optional<QVariant> value) {
            m_appearanceReduces = reducesMotionForAppearanceValue(value);
            update();
        },
        connectionName);
    m_setting = std::make_unique<PortalSetting>(
        u"org.gnome.desktop.interface"_s, u"enable-animations"_s,
        [this](std::optional<QVariant> value) {
            m_gnomeReduces = reducesMotionForPortalValue(value);
            update();
        },
        connectionName);
    m_kdeSetting = std::make_unique<PortalSetting>(
        u"org.kde.kdeglobals.KDE"_s, u"AnimationDurationFactor"_s,
        [this](std::optional<QVariant> value) {
            m_kdeReduces = reducesMotionForAnimationDurationFactor(value);
            update();
        },
        connectionName);
}

PortalMotionPreference::~PortalMotionPreference() = default;

bool PortalMotionPreference::reducesMotionForAnimationDurationFactor(const std::optional<QVariant>& value)
{
    if (!value)
        return false;
    const QMetaType type = value->metaType();
    const bool number = type == QMetaType::fromType<double>() || type == QMetaType::fromType<int>()
        || type == QMetaType::fromType<uint>() || type == QMetaType::fromType<qlonglong>() || type == QMetaType::fromType<qulonglong>();
    return number && value->toDouble() <= 0;
}

bool PortalMotionPreference::reducesMotionForAppearanceValue(const std::optional<QVariant>& value)
{
    if (!value)
        return false;
    const QMetaType type = value->metaType();
    // The portal sends an unsigned 32-bit number; other whole numbers are taken too.
    const bool whole = type == QMetaType::fromType<uint>() || type == QMetaType::fromType<int>()
        || type == QMetaType::fromType<qlonglong>() || type == QMetaType::fromType<qulonglong>();
    return whole && value->toLongLong() == 1;
}

bool PortalMotionPreference::reducesMotionForPortalValue(const std::optional<QVariant>& value)
{
    return value && value->metaType() == QMetaType::fromType<bool>() && !value->toBool();
}
