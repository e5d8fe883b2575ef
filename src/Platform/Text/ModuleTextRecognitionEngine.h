#pragma once

#include "Platform/PlatformModule.h"
#include "Platform/Text/TextRecognitionEngine.h"

// The engine of the text recognition module, loaded the first time a recognition is asked for:
// a start maps neither Tesseract nor its libraries. When the module cannot be loaded, every
// recognition fails with a "not installed" failure that says why; nothing else changes.
class ModuleTextRecognitionEngine final : public TextRecognitionEngine {
public:
    // Called once, on the thread of the first recognition.
    using Loader = PlatformModule::LoadedOnce<TextRecognitionEngine>::Loader;

    explicit ModuleTextRecognitionEngine(Loader loader);

    // The module's file, looked for in a folder.
    static constexpr QStringView fileName = u"dezavovuru-textrecognition.so";

    // The engine of dezavovuru-textrecognition.so in `folder`.
    static Loader moduleLoader(const QString& folder);
    // Whether the module is in `folder`, without loading it: the "not installed" failure a
    // recognition would give when it is not there.
    static std::expected<void, TextRecognitionFailure> installed(const QString& folder);

    std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> recognize(
        const QImage& image, const TextRecognitionSettings& settings) const override;

private:
    PlatformModule::LoadedOnce<TextRecognitionEngine> m_engine;
};
