#include "Services/TextRecognition/OCRTypes.h"

#include "Services/TextRecognition/LinkDataDetector.h"
#include "Shared/Localization/Texts/OCR.h"

using namespace Qt::StringLiterals;

QString rawValue(OCRContentType type)
{
    switch (type) {
    case OCRContentType::interfaceText: return u"interfaceText"_s;
    case OCRContentType::denseDocument: return u"denseDocument"_s;
    case OCRContentType::code: return u"code"_s;
    }
    return {};
}

QString rawValue(OCREngine engine)
{
    switch (engine) {
    case OCREngine::vision: return u"vision"_s;
    case OCREngine::remote: return u"remote"_s;
    }
    return {};
}

std::optional<OCRContentType> ocrContentTypeFromRawValue(const QString& text)
{
    for (OCRContentType type : {OCRContentType::interfaceText, OCRContentType::denseDocument, OCRContentType::code})
        if (rawValue(type) == text)
            return type;
    return std::nullopt;
}

std::optional<OCREngine> ocrEngineFromRawValue(const QString& text)
{
    for (OCREngine engine : {OCREngine::vision, OCREngine::remote})
        if (rawValue(engine) == text)
            return engine;
    return std::nullopt;
}

QList<QUrl> OCRResult::detectedURLs() const
{
    return LinkDataDetector::links(text);
}

QString OCRError::description() const
{
    switch (m_kind) {
    case Kind::recognitionFailed: return L10n::OCR::recognitionFailed(m_underlying ? m_underlying->description : QString());
    case Kind::imageConversionFailed: return L10n::OCR::imageConversionFailed();
    case Kind::noTextFound: return L10n::OCR::noTextFound();
    }
    return {};
}

QString OCRProviderError::description() const
{
    if (const auto* own = std::get_if<OCRError>(&error))
        return own->description();
    return std::get<OCREngineError>(error).description;
}
