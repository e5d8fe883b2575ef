#include "Platform/Audio/CanberraSoundPlayer.h"

#include "Platform/PlatformServices.h"
#include "Platform/Core/SharedLibrary.h"

#include <canberra.h>

#include <algorithm>
#include <cmath>

std::shared_ptr<SoundPlayer> SoundPlayer::create()
{
    return PlatformServices::shared().sounds;
}

namespace {

// libcanberra (and the sound libraries it links) is opened on the first sound, not at start.
#define DZ_CANBERRA_FUNCTIONS(X)                                                                                                           \
    X(ca_context_create) X(ca_context_destroy) X(ca_context_change_props) X(ca_context_cache) X(ca_context_play)

struct CanberraApi {
    DZ_LIBRARY_FUNCTIONS(DZ_CANBERRA_FUNCTIONS)
};

// The process's, opened on the first call; null when the library or a function is missing.
const CanberraApi* canberra()
{
    static const LazyLibrary<CanberraApi> library("libcanberra.so.0");
    return library.functions();
}

} // namespace

CanberraSoundPlayer::CanberraSoundPlayer() = default;

CanberraSoundPlayer::~CanberraSoundPlayer()
{
    if (m_context)
        canberra()->ca_context_destroy(m_context);
}

ca_context* CanberraSoundPlayer::context()
{
    std::call_once(m_opened, [this] {
        const CanberraApi* api = canberra();
        if (!api || api->ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return;
        }
        api->ca_context_change_props(
            m_context, CA_PROP_APPLICATION_NAME, "Dezavovuru V", CA_PROP_APPLICATION_ID, "com.vuro.dadevoviza", nullptr);
    });
    return m_context;
}

bool CanberraSoundPlayer::preload(const QString& eventID)
{
    ca_context* c = context();
    if (!c)
        return false;
    const QByteArray id = eventID.toUtf8();
    // Only a sound server caches (ALSA's backend refuses every request): a refused cache leaves the
    // sound uncached, and only "not found" says the theme has none.
    return canberra()->ca_context_cache(c, CA_PROP_EVENT_ID, id.constData(), nullptr) != CA_ERROR_NOTFOUND;
}

bool CanberraSoundPlayer::play(const QString& eventID)
{
    return playAtVolume(eventID, 1.0);
}

QByteArray CanberraSoundPlayer::decibels(double volume)
{
    if (!(volume > 0))
        return {};
    return QByteArray::number(20 * std::log10(std::min(volume, 1.0)), 'f', 2);
}

bool CanberraSoundPlayer::playAtVolume(const QString& eventID, double volume)
{
    ca_context* c = context();
    if (!c)
        return false;
    const QByteArray level = decibels(volume);
    if (level.isEmpty())
        return true;  // silence: nothing to start
    const QByteArray id = eventID.toUtf8();
    // Id 0 for every sound: libcanberra mixes them, so a second shutter starts over the first.
    return canberra()->ca_context_play(c, 0, CA_PROP_EVENT_ID, id.constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "volatile",
                                       CA_PROP_CANBERRA_VOLUME, level.constData(), nullptr)
        == CA_SUCCESS;
}
