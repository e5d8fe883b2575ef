#pragma once

#include "Platform/TextRecognitionEngine.h"

#include <expected>
#include <functional>
#include <mutex>

// The engine of the text recognition module, loaded the first time a recognition is asked for:
// a start maps neither Tesseract nor its libraries. When the module cannot be loaded, every
// recognition fails with a "not installed" failure that says why; nothing else changes.
class ModuleTextRecognitionEngine final : public TextRecognitionEngine {
public:
    // Gives the module's engine, or why it could not be loaded; called once, on the thread of
    // the first recognition.
    using Loader = std::function<std::expected<const TextRecognitionEngine*, QString>()>;

    explicit ModuleTextRecognitionEngine(Loader loader);

    // The engine of dezavovuru-textrecognition.so in `folder`.
    static Loader moduleLoader(const QString& folder);

    std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> recognize(
        const QImage& image, const TextRecognitionSettings& settings) const override;

private:
    const std::expected<const TextRecognitionEngine*, QString>& engine() const;

    Loader m_loader;
    mutable std::once_flag m_loaded;
    mutable std::expected<const TextRecognitionEngine*, QString> m_engine;
};
