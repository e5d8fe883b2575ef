#include "Services/TextRecognition/OCRTypes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(OCRTypes, ContentTypeBuildsOnlyFromItsExactRawValue)
{
    struct Case {
        QString text;
        std::optional<OCRContentType> expected;
    };
    const Case cases[] = {
        {u"interfaceText"_s, OCRContentType::interfaceText},
        {u"denseDocument"_s, OCRContentType::denseDocument},
        {u"code"_s, OCRContentType::code},
        {u"InterfaceText"_s, std::nullopt},
        {u"interfacetext"_s, std::nullopt},
        {u"CODE"_s, std::nullopt},
        {u" code"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ocrContentTypeFromRawValue(c.text), c.expected) << c.text.toStdString();
    for (OCRContentType type : {OCRContentType::interfaceText, OCRContentType::denseDocument, OCRContentType::code})
        EXPECT_EQ(ocrContentTypeFromRawValue(rawValue(type)), type);
}

TEST(OCRTypes, EngineRawValues)
{
    EXPECT_EQ(rawValue(OCREngine::vision), u"vision"_s);
    EXPECT_EQ(rawValue(OCREngine::remote), u"remote"_s);
    EXPECT_EQ(ocrEngineFromRawValue(u"remote"_s), OCREngine::remote);
    EXPECT_EQ(ocrEngineFromRawValue(u"Vision"_s), std::nullopt);
}

QStringList detected(const QString& text)
{
    OCRResult result;
    result.text = text;
    QStringList urls;
    for (const QUrl& url : result.detectedURLs())
        urls.append(url.toString());
    return urls;
}

TEST(OCRTypes, DetectedURLsKeepRepeatsSchemesAndTextOrder)
{
    struct Case {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {u""_s, {}},
        {u"no links here, just words."_s, {}},
        {u"See https://example.com/a and again https://example.com/a."_s,
            {u"https://example.com/a"_s, u"https://example.com/a"_s}},
        {u"ftp://files.example.org/x then https://b.example"_s, {u"ftp://files.example.org/x"_s, u"https://b.example"_s}},
        {u"Write to team@example.com or visit www.example.org/help!"_s,
            {u"mailto:team@example.com"_s, u"http://www.example.org/help"_s}},
        {u"(see https://example.com/path)"_s, {u"https://example.com/path"_s}},
        {u"https://en.wikipedia.org/wiki/Foo_(bar)"_s, {u"https://en.wikipedia.org/wiki/Foo_(bar)"_s}},
        {u"Open example.com, then slack://open?team=T1"_s, {u"http://example.com"_s, u"slack://open?team=T1"_s}},
        {u"mailto:a@b.io"_s, {u"mailto:a@b.io"_s}},
        {u"version 1.2.3 and file.txt"_s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detected(c.text), c.expected) << c.text.toStdString();
}

TEST(OCRTypes, ErrorDescriptions)
{
    const OCREngineError engine{u"VNErrorDomain"_s, 9, u"The request was cancelled."_s};
    EXPECT_EQ(OCRError::recognitionFailed(engine).description(), u"OCR recognition failed: The request was cancelled."_s);
    EXPECT_EQ(OCRError::imageConversionFailed().description(), u"Failed to convert image for OCR processing"_s);
    EXPECT_EQ(OCRError::noTextFound().description(), u"No text found in the selected area"_s);

    EXPECT_EQ(OCRProviderError{OCRError::noTextFound()}.description(), u"No text found in the selected area"_s);
    const OCREngineError remote{u"RemoteOCRError"_s, 3, u"The custom OCR endpoint URL is invalid"_s};
    EXPECT_EQ(OCRProviderError{remote}.description(), u"The custom OCR endpoint URL is invalid"_s);
}

} // namespace
