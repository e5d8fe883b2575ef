#include "Features/Preferences/Components/PreferencesUpdateChannelSetting.h"

#include "Platform/Core/UserDefaults.h"

using namespace Qt::StringLiterals;

namespace PreferencesUpdateChannelSetting {

QString storedRaw(const UserDefaults& defaults)
{
    return defaults.get(UpdateSettingKeys::channel);
}

bool isBeta(const UserDefaults& defaults)
{
    return storedRaw(defaults) == toRaw(UpdateChannel::beta);
}

void Followers::run() const
{
    if (scheduleConfigSync)
        scheduleConfigSync();
    if (checkForUpdates)
        checkForUpdates();
}

} // namespace PreferencesUpdateChannelSetting
