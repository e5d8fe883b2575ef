#include "Platform/Text/ModuleTextRecognitionEngine.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The failure code of the engine's own "not installed" failures.
constexpr int kNotInstalled = 2;

} // namespace

ModuleTextRecognitionEngine::ModuleTextRecognitionEngine(Loader loader) : m_engine(std::move(loader)) {}

ModuleTextRecognitionEngine::Loader ModuleTextRecognitionEngine::moduleLoader(const QString& folder)
{
    return [folder] {
        return PlatformModule::object<TextRecognitionEngine>(folder, fileName.toString(), "dz_text_recognition_engine", u"engine"_s);
    };
}

namespace {

TextRecognitionFailure notInstalled(const QString& reason)
{
    return TextRecognitionFailure {
        .domain = u"tesseract"_s,
        .code = kNotInstalled,
        .description = u"Text recognition is not installed: its module could not be loaded (%1)."_s.arg(reason),
    };
}

} // namespace

std::expected<void, TextRecognitionFailure> ModuleTextRecognitionEngine::installed(const QString& folder)
{
    if (const auto present = PlatformModule::present(folder, fileName.toString()); !present)
        return std::unexpected(notInstalled(present.error()));
    return {};
}

std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> ModuleTextRecognitionEngine::recognize(
    const QImage& image, const TextRecognitionSettings& settings) const
{
    const auto& loaded = m_engine.get();
    if (!loaded)
        return std::unexpected(notInstalled(loaded.error()));
    return (*loaded)->recognize(image, settings);
}

const TextRecognitionEngine& sharedTextRecognitionEngine()
{
    static const auto* engine = new ModuleTextRecognitionEngine(ModuleTextRecognitionEngine::moduleLoader(PlatformModule::folder()));
    return *engine;
}
