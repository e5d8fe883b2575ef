#include "App/Wiring/TranslationWiring.h"

#include "Platform/ApertiumProcess.h"
#include "Platform/DominantLanguageDetector.h"
#include "Platform/Keychain.h"
#include "Platform/UserDefaults.h"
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
