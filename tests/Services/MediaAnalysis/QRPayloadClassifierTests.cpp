#include "Services/MediaAnalysis/OCRQRPayloadComposer.h"
#include "Services/MediaAnalysis/QRPayloadClassifier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Classification = QRPayloadClassification;

TEST(QRPayloadClassifier, ClassifiesByScheme)
{
    const struct {
        QString payload;
        QRPayloadClassification expected;
        QString diagnosticName;
    } cases[] = {
        {u"https://example.com/a?b=1"_s, Classification::webURL(u"https"_s, u"example.com"_s), u"web-url-https"_s},
        {u"http://example.com"_s, Classification::webURL(u"http"_s, u"example.com"_s), u"web-url-http"_s},
        {u"HTTP://Example.COM"_s, Classification::webURL(u"http"_s, u"example.com"_s), u"web-url-http"_s},
        {u"HTTPS://WWW.EXAMPLE.ORG/Path"_s, Classification::webURL(u"https"_s, u"www.example.org"_s), u"web-url-https"_s},
        // Leading and trailing white space is not part of the address.
        {u"  \n https://example.com/x \t"_s, Classification::webURL(u"https"_s, u"example.com"_s), u"web-url-https"_s},
        // A web address without a host is still a web address.
        {u"https:relative/path"_s, Classification::webURL(u"https"_s, std::nullopt), u"web-url-https"_s},
        {u"mailto:someone@example.com"_s, Classification::urlScheme(u"mailto"_s), u"scheme-mailto"_s},
        {u"tel:+4930123456"_s, Classification::urlScheme(u"tel"_s), u"scheme-tel"_s},
        {u"WIFI:T:WPA;S:Home;P:secret;;"_s, Classification::urlScheme(u"wifi"_s), u"scheme-wifi"_s},
        {u"Hello world, this is a sentence"_s, Classification::plainText(), u"plain-text"_s},
        {u"example.com/no-scheme"_s, Classification::plainText(), u"plain-text"_s},
        {u"1234567890"_s, Classification::plainText(), u"plain-text"_s},
        {u"https://exa mple.com"_s, Classification::plainText(), u"plain-text"_s},
        {u"   "_s, Classification::plainText(), u"plain-text"_s},
        {QString(), Classification::plainText(), u"plain-text"_s},
    };
    for (const auto& c : cases) {
        const QRPayloadClassification got = QRPayloadClassifier::classify(c.payload);
        EXPECT_EQ(got, c.expected) << c.payload.toStdString() << " -> " << got.diagnosticName().toStdString();
        EXPECT_EQ(got.diagnosticName(), c.diagnosticName) << c.payload.toStdString();
    }
}

TEST(QRPayloadClassification, DiagnosticNameNeverNamesTheHost)
{
    EXPECT_EQ(Classification::webURL(u"https"_s, u"secret.example.com"_s).diagnosticName(), u"web-url-https"_s);
    EXPECT_NE(Classification::webURL(u"https"_s, u"a.com"_s), Classification::webURL(u"https"_s, u"b.com"_s));
    EXPECT_NE(Classification::webURL(u"https"_s, std::nullopt), Classification::urlScheme(u"https"_s));
}

QRCodeDetection detection(const QString& payload)
{
    return {payload, QRectF(0, 0, 0.1, 0.1), QRPayloadClassifier::classify(payload)};
}

TEST(OCRQRPayloadComposer, ComposesTextAndNewPayloads)
{
    const QString title = u"QR Codes"_s;
    const struct {
        std::optional<QString> text;
        std::vector<QString> payloads;
        std::optional<QString> expected;
    } cases[] = {
        {u"T"_s, {u"A"_s, u"B"_s}, u"T\n\nQR Codes:\nA\nB"_s},
        {u"  Recognised\n"_s, {}, u"Recognised"_s},
        {std::nullopt, {}, std::nullopt},
        {u" \n "_s, {}, std::nullopt},
        {std::nullopt, {u"https://a.example"_s}, u"https://a.example"_s},
        {u""_s, {u"A"_s, u"B"_s}, u"QR Codes:\nA\nB"_s},
        // Payloads stay untrimmed; blank ones and repeats are dropped.
        {std::nullopt, {u" A "_s, u"  "_s, u" A "_s, u"B"_s}, u"QR Codes:\n A \nB"_s},
        {std::nullopt, {u"A"_s, u"A"_s}, u"A"_s},
        // Payloads the text already holds (case-sensitive) are not repeated.
        {u"see https://a.example and B"_s, {u"https://a.example"_s, u"B"_s}, u"see https://a.example and B"_s},
        {u"see https://a.example"_s, {u"https://a.example"_s, u"HTTPS://A.EXAMPLE"_s},
         u"see https://a.example\n\nQR Codes:\nHTTPS://A.EXAMPLE"_s},
    };
    for (const auto& c : cases) {
        std::vector<QRCodeDetection> detections;
        for (const QString& payload : c.payloads)
            detections.push_back(detection(payload));
        EXPECT_EQ(OCRQRPayloadComposer::compose(c.text, detections, title), c.expected)
            << c.text.value_or(u"<none>"_s).toStdString() << " with " << c.payloads.size() << " payloads";
    }
}

} // namespace
