#include "Platform/TextRecognitionEngine.h"

namespace {

// Stands in for the Tesseract engine until it is merged.
class UnavailableTextRecognitionEngine final : public TextRecognitionEngine {
public:
    std::expected<QList<TextRecognitionLine>, TextRecognitionFailure>
    recognize(const QImage&, const TextRecognitionSettings&) const override
    {
        return std::unexpected(TextRecognitionFailure{QStringLiteral("tesseract"), 1,
                                                      QStringLiteral("Text recognition is not available in this build")});
    }
};

}  // namespace

const TextRecognitionEngine& sharedTextRecognitionEngine()
{
    static const UnavailableTextRecognitionEngine engine;
    return engine;
}
