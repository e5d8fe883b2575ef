#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <array>

class SoundManager;
class UserDefaults;

// The feedback sounds of the cards and of a few capture commands: a system sound name and its
// volume. The first four are quick-access sounds, also gated by QuickAccessSettingKeys::playSounds.
enum class QuickAccessSound { appear, dismiss, copy, save, success, failure };

struct QuickAccessSoundInfo {
    QuickAccessSound sound;
    QStringView systemSound;
    double volume;
};

inline constexpr std::array kQuickAccessSounds{
    QuickAccessSoundInfo{QuickAccessSound::appear, u"Pop", 0.3},
    QuickAccessSoundInfo{QuickAccessSound::dismiss, u"Blow", 0.4},
    QuickAccessSoundInfo{QuickAccessSound::copy, u"Pop", 0.5},
    QuickAccessSoundInfo{QuickAccessSound::save, u"Pop", 0.4},
    QuickAccessSoundInfo{QuickAccessSound::success, u"Glass", 0.3},
    QuickAccessSoundInfo{QuickAccessSound::failure, u"Basso", 0.4},
};

namespace QuickAccessSounds {
const QuickAccessSoundInfo& info(QuickAccessSound sound);
// Never with reduce motion; never without GeneralSettingKeys::playSounds; the quick-access four also need
// QuickAccessSettingKeys::playSounds. A missing or non-Boolean value counts as false.
bool shouldPlay(QuickAccessSound sound, bool reduceMotion, const UserDefaults& defaults);
// Plays it at its volume through the sound service when shouldPlay says so; returns at once.
void play(QuickAccessSound sound, bool reduceMotion, const UserDefaults& defaults, SoundManager& sounds);
} // namespace QuickAccessSounds
