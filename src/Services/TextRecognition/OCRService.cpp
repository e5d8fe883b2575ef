#include "Services/TextRecognition/OCRService.h"

#include "Shared/Extensions/ProcessWiring.h"

OCRService::OCRService(Dependencies dependencies) : m_deps(dependencies) {}

OCRService& OCRService::shared()
{
    return ProcessWiring<&OCRService::shared>::make();
}
