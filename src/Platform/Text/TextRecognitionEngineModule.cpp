// The text recognition module (dezavovuru-textrecognition.so): Tesseract and its libraries, opened
// by the platform the first time a recognition is asked for (ModuleTextRecognitionEngine).
#include "Platform/Text/TesseractTextRecognitionEngine.h"

// The process's engine; never destroyed: its recognisers share Tesseract's model cache, which is
// torn down at exit.
extern "C" __attribute__((visibility("default"))) const TextRecognitionEngine* dz_text_recognition_engine()
{
    static const auto* engine = new TesseractTextRecognitionEngine();
    return engine;
}
