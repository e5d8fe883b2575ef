#include "Platform/ModuleTextRecognitionEngine.h"

#include "Platform/PlatformModule.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The failure code of the engine's own "not installed" failures.
constexpr int kNotInstalled = 2;

} // namespace

ModuleTextRecognitionEngine::ModuleTextRecognitionEngine(Loader loader)
    : m_loader(std::move(loader))
    , m_engine(std::unexpected(QString()))
{
}

ModuleTextRecognitionEngine::Loader ModuleTextRecognitionEngine::moduleLoader(const QString& folder)
{
    return [folder]() -> std::expected<const TextRecognitionEngine*, QString> {
        using Factory = const TextRecognitionEngine* (*)();
        const auto factory = PlatformModule::resolve(folder, u"dezavovuru-textrecognition.so"_s, "dz_text_recognition_engine");
        if (!factory)
            return std::unexpected(factory.error());
        if (const TextRecognitionEngine* engine = reinterpret_cast<Factory>(*factory)())
            return engine;
        return std::unexpected(u"the text recognition module gave no engine"_s);
    };
}

const std::expected<const TextRecognitionEngine*, QString>& ModuleTextRecognitionEngine::engine() const
{
    std::call_once(m_loaded, [this] { m_engine = m_loader(); });
    return m_engine;
}

std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> ModuleTextRecognitionEngine::recognize(
    const QImage& image, const TextRecognitionSettings& settings) const
{
    const auto& loaded = engine();
    if (!loaded)
        return std::unexpected(TextRecognitionFailure {
            .domain = u"tesseract"_s,
            .code = kNotInstalled,
            .description = u"Text recognition is not installed: its module could not be loaded (%1)."_s.arg(loaded.error()),
        });
    return (*loaded)->recognize(image, settings);
}

const TextRecognitionEngine& sharedTextRecognitionEngine()
{
    static const auto* engine = new ModuleTextRecognitionEngine(ModuleTextRecognitionEngine::moduleLoader(PlatformModule::folder()));
    return *engine;
}
