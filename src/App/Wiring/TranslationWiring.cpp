#include "App/Wiring/TranslationWiring.h"

#include "Platform/Text/ApertiumProcess.h"
#include "Platform/Text/DominantLanguageDetector.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/Translation/TranslationBackend.h"
#include "Services/Translation/TranslationBackendFactory.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <memory>

namespace {

TranslationBackend* translationBackendInstance()
{
    static const std::unique_ptr<TranslationBackend> backend = makeTranslationBackend(
        {UserDefaults::shared(), Keychain::shared(), NetworkURLSession::shared(), ApertiumProcess::shared(),
         DominantLanguageDetector::shared()});
    return backend.get();
}

}  // namespace

void installTranslationWiring()
{
    ProcessWiring<&TranslationBackend::shared>::install(&translationBackendInstance);
}
