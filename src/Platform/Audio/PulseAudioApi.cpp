#include "Platform/Audio/PulseAudioApi.h"

using namespace Qt::StringLiterals;

namespace PulseAudioLibrary {

namespace {

constexpr const char* kLibrary = "libpulse.so.0";

} // namespace

const PulseAudioApi* process()
{
    static const LazyLibrary<PulseAudioApi> library(kLibrary);
    return library.functions();
}

QString missingDescription()
{
    return u"The sound server library is not installed (%1)"_s.arg(QLatin1StringView(kLibrary));
}

} // namespace PulseAudioLibrary
