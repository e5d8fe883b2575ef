#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class SoundPlayer;
class UserDefaults;

// A system sound name and the freedesktop event sound that stands for it.
struct SystemSoundInfo {
    QStringView name;
    QStringView eventID;
};

inline constexpr std::array kSystemSounds{
    SystemSoundInfo{u"Glass", u"complete"},
    SystemSoundInfo{u"Pop", u"message"},
    SystemSoundInfo{u"Basso", u"dialog-error"},
    SystemSoundInfo{u"Funk", u"trash-empty"},
    SystemSoundInfo{u"Purr", u"message-new-instant"},
    SystemSoundInfo{u"Blow", u"service-logout"},
};

// The event sound of a system sound name; none for a name not in the table.
std::optional<QStringView> soundEventID(QStringView systemSoundName);

// The short sounds that confirm what the user did, all under GeneralSettingKeys::playSounds (off unless
// a Boolean true is stored; read at every call). GUI thread.
class SoundManager {
public:
    static constexpr QLatin1StringView enabledKey = latin1Key<GeneralSettingKeys::playSounds>;
    static constexpr QLatin1StringView dadevovizaEventID{"screen-capture"};

    SoundManager(UserDefaults& defaults, std::shared_ptr<SoundPlayer> player);
    ~SoundManager();

    // Over the user defaults and the desktop's player.
    static SoundManager& shared();

    // The sound of a new screenshot on the shared manager.
    static void playDadevovizaCapture() { shared().playDadevoviza(); }
    // A system sound by name on the shared manager.
    static void play(QStringView systemSoundName) { shared().playSystemSound(systemSoundName); }

    bool soundsEnabled() const;
    // The shutter ("screen-capture", loaded once ahead of its first use); "Glass" when that sound
    // is missing or does not start. Nothing while sounds are off.
    void playDadevoviza();
    // Nothing while sounds are off or for a name that does not resolve; at `volume` (0 to 1)
    // where one is given.
    void playSystemSound(QStringView systemSoundName, std::optional<double> volume = std::nullopt);

    // While `quiet` answers true no sound plays: a screen recording that takes in the system's
    // sound would record our own sounds too.
    void setQuietWhile(std::function<bool()> quiet) { m_quietWhile = std::move(quiet); }

    // Replaces the output, e.g. with a recording one in tests.
    void setPlayer(std::shared_ptr<SoundPlayer> player);

private:
    UserDefaults& m_defaults;
    std::shared_ptr<SoundPlayer> m_player;
    std::optional<bool> m_hasDadevovizaSound;  // the shutter was loaded (once)
    std::function<bool()> m_quietWhile;
};
