#include "Features/QuickAccess/QuickAccessSound.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Settings/GeneralSettings.h"

namespace QuickAccessSounds {

const QuickAccessSoundInfo& info(QuickAccessSound sound)
{
    return kQuickAccessSounds[static_cast<size_t>(sound)];
}

bool shouldPlay(QuickAccessSound sound, bool reduceMotion, const UserDefaults& defaults)
{
    if (reduceMotion || !defaults.get(GeneralSettingKeys::playSounds))
        return false;
    if (sound == QuickAccessSound::success || sound == QuickAccessSound::failure)
        return true;
    return defaults.get(QuickAccessSettingKeys::playSounds);
}

void play(QuickAccessSound sound, bool reduceMotion, const UserDefaults& defaults, SoundManager& sounds)
{
    if (shouldPlay(sound, reduceMotion, defaults))
        sounds.playSystemSound(info(sound).systemSound, info(sound).volume);
}

} // namespace QuickAccessSounds
