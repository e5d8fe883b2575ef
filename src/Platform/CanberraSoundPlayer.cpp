#include "Platform/CanberraSoundPlayer.h"

#include "Platform/PlatformServices.h"

#include <canberra.h>

std::shared_ptr<SoundPlayer> SoundPlayer::create()
{
    return PlatformServices::shared().sounds;
}

CanberraSoundPlayer::CanberraSoundPlayer()
{
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return;
    }
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Dezavovuru V", CA_PROP_APPLICATION_ID, "com.vuro.dadevoviza",
                            nullptr);
}

CanberraSoundPlayer::~CanberraSoundPlayer()
{
    if (m_context)
        ca_context_destroy(m_context);
}

bool CanberraSoundPlayer::preload(const QString& eventID)
{
    if (!m_context)
        return false;
    const QByteArray id = eventID.toUtf8();
    return ca_context_cache(m_context, CA_PROP_EVENT_ID, id.constData(), nullptr) == CA_SUCCESS;
}

bool CanberraSoundPlayer::play(const QString& eventID)
{
    if (!m_context)
        return false;
    const QByteArray id = eventID.toUtf8();
    // Id 0 for every sound: libcanberra mixes them, so a second shutter starts over the first.
    return ca_context_play(m_context, 0, CA_PROP_EVENT_ID, id.constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "volatile",
                           nullptr) == CA_SUCCESS;
}
