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
    // Each setting sets its own flag; any one set reduces motion.
    const auto follow = [this, &connectionName](const QString& settingNamespace, const QString& key,
                                                 bool (*reduces)(const std::optional<QVariant>&), bool& flag) {
        return std::make_unique<PortalSetting>(
            settingNamespace, key,
            [this, reduces, &flag](std::optional<QVariant> value) {
                flag = reduces(value);
                update();
            },
            connectionName);
    };
    m_appearanceSetting = follow(u"org.freedesktop.appearance"_s, u"reduced-motion"_s, &reducesMotionForAppearanceValue,
                                 m_appearanceReduces);
    m_setting = follow(u"org.gnome.desktop.interface"_s, u"enable-animations"_s, &reducesMotionForPortalValue, m_gnomeReduces);
    m_kdeSetting = follow(u"org.kde.kdeglobals.KDE"_s, u"AnimationDurationFactor"_s, &reducesMotionForAnimationDurationFactor,
                          m_kdeReduces);
}

PortalMotionPreference::~PortalMotionPreference() = default;

bool PortalMotionPreference::reducesMotionForAnimationDurationFactor(const std::optional<QVariant>& value)
{
    if (!value)
        return false;
    const QMetaType type = value->metaType();
    // KDE's portal reads kdeglobals as text, so the factor comes as "0" there; other portals send a number.
    if (type == QMetaType::fromType<QString>()) {
        bool ok = false;
        const double factor = value->toString().trimmed().toDouble(&ok);
        return ok && factor <= 0;
    }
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
