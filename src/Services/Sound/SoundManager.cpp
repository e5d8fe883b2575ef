#include "Services/Sound/SoundManager.h"

#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Core/UserDefaults.h"

std::optional<QStringView> soundEventID(QStringView systemSoundName)
{
    for (const SystemSoundInfo& info : kSystemSounds)
        if (info.name == systemSoundName)
            return info.eventID;
    return std::nullopt;
}

SoundManager::SoundManager(UserDefaults& defaults, std::shared_ptr<SoundPlayer> player)
    : m_defaults(defaults), m_player(std::move(player))
{
}

SoundManager::~SoundManager() = default;

SoundManager& SoundManager::shared()
{
    static SoundManager* manager = new SoundManager(UserDefaults::shared(), SoundPlayer::create());
    return *manager;
}

bool SoundManager::soundsEnabled() const
{
    return m_defaults.get(GeneralSettingKeys::playSounds);
}

void SoundManager::setPlayer(std::shared_ptr<SoundPlayer> player)
{
    m_player = std::move(player);
    m_hasDadevovizaSound.reset();
}

void SoundManager::playDadevoviza()
{
    if (!soundsEnabled() || !m_player || (m_quietWhile && m_quietWhile()))
        return;
    if (!m_hasDadevovizaSound)
        m_hasDadevovizaSound = m_player->preload(QString(dadevovizaEventID));
    if (*m_hasDadevovizaSound && m_player->play(QString(dadevovizaEventID)))
        return;
    playSystemSound(u"Glass");
}

void SoundManager::playSystemSound(QStringView systemSoundName, std::optional<double> volume)
{
    if (!soundsEnabled() || !m_player || (m_quietWhile && m_quietWhile()))
        return;
    const auto eventID = soundEventID(systemSoundName);
    if (!eventID)
        return;
    if (volume)
        m_player->playAtVolume(eventID->toString(), *volume);
    else
        m_player->play(eventID->toString());
}
