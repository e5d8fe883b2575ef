#include "Platform/PulseAudioApi.h"

#include <dlfcn.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace PulseAudioLibrary {

namespace {

constexpr const char* kLibrary = "libpulse.so.0";

} // namespace

const PulseAudioApi* process()
{
    static const std::optional<PulseAudioApi> api = []() -> std::optional<PulseAudioApi> {
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        PulseAudioApi loaded;
#define DZ_PULSE_RESOLVE(function)                                                                                                         \
    loaded.function = reinterpret_cast<decltype(loaded.function)>(dlsym(library, #function));                                              \
    if (!loaded.function)                                                                                                                  \
        return std::nullopt;
        DZ_PULSE_FUNCTIONS(DZ_PULSE_RESOLVE)
#undef DZ_PULSE_RESOLVE
        return loaded;
    }();
    return api ? &*api : nullptr;
}

QString missingDescription()
{
    return u"The sound server library is not installed (%1)"_s.arg(QLatin1StringView(kLibrary));
}

} // namespace PulseAudioLibrary
