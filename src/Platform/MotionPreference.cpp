#include "Platform/MotionPreference.h"

#include "Platform/PlatformServices.h"
#include "Platform/PortalSetting.h"

#include <QVariant>

using namespace Qt::StringLiterals;

MotionPreference& MotionPreference::shared()
{
    return *PlatformServices::shared().motion;
}

PortalMotionPreference::PortalMotionPreference(const QString& connectionName, QObject* parent) : MotionPreference(parent)
{
    m_setting = std::make_unique<PortalSetting>(
        u"org.gnome.desktop.interface"_s, u"enable-animations"_s,
        [this](std::optional<QVariant> value) { m_reducesMotion = reducesMotionForPortalValue(value); }, connectionName);
}

PortalMotionPreference::~PortalMotionPreference() = default;

bool PortalMotionPreference::reducesMotionForPortalValue(const std::optional<QVariant>& value)
{
    return value && value->metaType() == QMetaType::fromType<bool>() && !value->toBool();
}
