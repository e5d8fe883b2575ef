#include "Services/TextRecognition/OCRService.h"

#include "Platform/TextRecognitionEngine.h"
#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"

OCRService::OCRService(Dependencies dependencies) : m_deps(dependencies) {}

OCRService& OCRService::shared()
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
