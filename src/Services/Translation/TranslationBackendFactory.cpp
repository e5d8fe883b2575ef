#include "Services/Translation/TranslationBackendFactory.h"

#include "Platform/Text/ApertiumProcess.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Translation/ApertiumTranslationBackend.h"
#include "Services/Translation/EndpointTranslationBackend.h"

#include <QUrl>

std::unique_ptr<TranslationBackend> makeTranslationBackend(const TranslationBackendSources& sources)
{
    const QString endpoint = sources.defaults.get(CaptureSettingKeys::translateEndpointURL).trimmed();
    // A server that is set but not allowed still takes the calls, which then name the reason.
    if (!endpoint.isEmpty())
        return std::make_unique<EndpointTranslationBackend>(QUrl(endpoint), sources.urlSession, sources.keychain,
                                                            sources.detector);
    if (sources.apertium.isInstalled())
        return std::make_unique<ApertiumTranslationBackend>(sources.apertium, sources.detector);
    return nullptr;
}
