#include "Services/TextRecognition/OCRService.h"

OCRService::OCRService(Dependencies d) : m_deps(d) {}
