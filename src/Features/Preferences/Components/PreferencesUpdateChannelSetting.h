#pragma once

#include "Services/Update/UpdaterManager.h"

#include <QString>

#include <functional>

class UserDefaults;

// The stored release channel (UpdateSettingKeys::channel) as the settings panes read and change it.
namespace PreferencesUpdateChannelSetting {

// The stored text, "stable" when none is stored.
QString storedRaw(const UserDefaults& defaults);
// True only for exactly "beta".
bool isBeta(const UserDefaults& defaults);

// What follows a change of the channel: the configuration file picks it up, then a check runs at
// once against the new channel.
struct Followers {
    std::function<void()> scheduleConfigSync;
    std::function<void()> checkForUpdates;
    void run() const;
};

} // namespace PreferencesUpdateChannelSetting
