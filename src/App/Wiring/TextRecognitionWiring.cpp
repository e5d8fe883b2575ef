#include "App/Wiring/TextRecognitionWiring.h"

#include "Platform/Text/TextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRService.h"
#include "Shared/Extensions/ProcessWiring.h"

namespace {

// Never destroyed.
OCRService& ocrServiceInstance()
{
    static auto* service = new OCRService({
        .engine = sharedTextRecognitionEngine(),
        .logger = DiagnosticLogger::shared(),
        .defaults = UserDefaults::shared(),
        .keychain = CustomOCRModelStore::sharedKeychainStore(),
        .urlSession = NetworkURLSession::shared(),
    });
    return *service;
}

CustomOCRModelStore& customOCRModelStoreInstance()
{
    static auto* instance = new CustomOCRModelStore(UserDefaults::shared(), CustomOCRModelStore::sharedKeychainStore(),
                                                    DiagnosticLogger::shared());
    return *instance;
}

}  // namespace

void installTextRecognitionWiring()
{
    ProcessWiring<&OCRService::shared>::install(&ocrServiceInstance);
    ProcessWiring<&CustomOCRModelStore::shared>::install(&customOCRModelStoreInstance);
}
