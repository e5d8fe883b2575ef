#include "Services/Cloud/AWSV4Signer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kAccess = u"AKIAIOSFODNN7EXAMPLE"_s;
const QString kSecret = u"wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"_s;
const QDateTime kAt = QDateTime(QDate(2013, 5, 24), QTime(0, 0), QTimeZone::utc());
const QByteArray kEmptyHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

using Headers = QList<std::pair<QByteArray, QByteArray>>;

// Requests signed by botocore (tests/fixtures/cloud/make-sigv4-vectors.py).
QJsonObject vectors()
{
    QFile file(QStringLiteral(DZ_SOURCE_DIR "/tests/fixtures/cloud/sigv4-vectors.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QDateTime instant(const QString& amzDate)
{
    return QDateTime(QDate::fromString(amzDate.left(8), u"yyyyMMdd"_s), QTime::fromString(amzDate.mid(9, 6), u"HHmmss"_s),
                     QTimeZone::utc());
}

Headers headersOf(const QJsonValue& list)
{
    Headers headers;
    for (const QJsonValue& pair : list.toArray())
        headers.append({pair[0].toString().toUtf8(), pair[1].toString().toUtf8()});
    return headers;
}

URLRequest requestOf(const QByteArray& method, const QString& url, const Headers& headers = {})
{
    URLRequest request;
    request.request = QNetworkRequest(QUrl(url));
    request.method = method;
    for (const auto& [name, value] : headers)
        request.request.setRawHeader(name, value);
    return request;
}

// What a signed request signed: its headers but the Authorization.
AWSV4Signer::SigningInput signedInput(const URLRequest& request)
{
    AWSV4Signer::SigningInput input{request.method, request.request.url(), {}};
    for (const QByteArray& name : request.request.rawHeaderList())
        if (name.compare("Authorization", Qt::CaseInsensitive) != 0)
            input.headers.append({name, request.request.rawHeader(name)});
    return input;
}

QByteArray signedHeadersOf(const QByteArray& authorization)
{
    const qsizetype begin = authorization.indexOf("SignedHeaders=") + 14;
    return authorization.mid(begin, authorization.indexOf(',', begin) - begin);
}

URLRequest signedAt(const URLRequest& request, const QDateTime& at)
{
    return AWSV4Signer::sign(request, kAccess, kSecret, u"us-east-1"_s, u"s3"_s, kEmptyHash, at).value();
}

} // namespace

TEST(AWSV4Signer, S3DocumentationExamples)
{
    const struct {
        const char* name;
        QByteArray method;
        QString url;
        Headers extra;
        QByteArray payloadHash;
        QByteArray signature;
    } cases[] = {
        {"GET object", "GET", u"https://examplebucket.s3.amazonaws.com/test.txt"_s, {{"Range", "bytes=0-9"}}, kEmptyHash,
         "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41"},
        {"GET lifecycle", "GET", u"https://examplebucket.s3.amazonaws.com/?lifecycle"_s, {}, kEmptyHash,
         "fea454ca298b7da1c68078a5d1bdbfbbe0d65c699e0f91ac7a200a0136783543"},
        {"list objects", "GET", u"https://examplebucket.s3.amazonaws.com/?max-keys=2&prefix=J"_s, {}, kEmptyHash,
         "34b48302e7b5fa45bde8084f4b7868a86f0a534bc59db6670ed5711ef69dc6f7"},
    };
    for (const auto& c : cases) {
        const auto signedRequest = AWSV4Signer::sign(requestOf(c.method, c.url, c.extra), kAccess, kSecret, u"us-east-1"_s, u"s3"_s, c.payloadHash, kAt);
        ASSERT_TRUE(signedRequest.has_value()) << c.name;
        const QByteArray authorization = signedRequest->request.rawHeader("Authorization");
        EXPECT_TRUE(authorization.endsWith("Signature=" + c.signature)) << c.name << ": " << authorization.toStdString();
        EXPECT_TRUE(authorization.startsWith("AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request, "))
            << c.name;
    }
}

// The cases of the AWS SigV4 test suite where S3's single encoding agrees with it, over the
// suite's own headers (no x-amz-content-sha256).
TEST(AWSV4Signer, SigV4TestSuite)
{
    const QJsonObject suite = vectors()["suite"].toObject();
    const QJsonArray cases = suite["cases"].toArray();
    ASSERT_FALSE(cases.isEmpty());
    EXPECT_EQ(cases[0]["signature"].toString(), u"5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31"_s);
    for (const QJsonValue& c : cases) {
        const AWSV4Signer::SigningInput input{c["method"].toString().toUtf8(), QUrl(c["url"].toString()), headersOf(c["headers"])};
        const auto result = AWSV4Signer::signCore(input, suite["accessKey"].toString(), suite["secretKey"].toString(),
                                                  suite["region"].toString(), suite["service"].toString(),
                                                  c["payloadHash"].toString().toUtf8(), instant(suite["timestamp"].toString()));
        const std::string name = c["name"].toString().toStdString();
        EXPECT_EQ(result.canonicalRequest.toStdString(), c["canonicalRequest"].toString().toStdString()) << name;
        EXPECT_EQ(result.stringToSign.toStdString(), c["stringToSign"].toString().toStdString()) << name;
        EXPECT_EQ(result.signature.toStdString(), c["signature"].toString().toStdString()) << name;
    }
}

// Whole requests as botocore's S3 signer signs them, byte for byte; the Host that is sent is the
// one that is signed.
TEST(AWSV4Signer, AgreesWithBotocoreS3Signer)
{
    const QJsonObject s3 = vectors()["s3"].toObject();
    const QJsonArray cases = s3["cases"].toArray();
    ASSERT_FALSE(cases.isEmpty());
    const QDateTime at = instant(s3["timestamp"].toString());
    for (const QJsonValue& c : cases) {
        const std::string name = c["name"].toString().toStdString();
        const QByteArray payloadHash = c["payloadHash"].toString().toUtf8();
        const auto signedRequest =
            AWSV4Signer::sign(requestOf(c["method"].toString().toUtf8(), c["url"].toString(), headersOf(c["headers"])),
                              s3["accessKey"].toString(), s3["secretKey"].toString(), c["region"].toString(),
                              s3["service"].toString(), payloadHash, at);
        ASSERT_TRUE(signedRequest.has_value()) << name;
        const QNetworkRequest& sent = signedRequest->request;
        EXPECT_EQ(sent.rawHeader("Authorization").toStdString(), c["authorization"].toString().toStdString()) << name;
        EXPECT_EQ(sent.rawHeader("x-amz-date"), s3["timestamp"].toString().toUtf8()) << name;
        EXPECT_EQ(sent.rawHeader("x-amz-content-sha256"), payloadHash) << name;
        const QString canonical = c["canonicalRequest"].toString();
        EXPECT_TRUE(canonical.contains(u"\nhost:"_s + QString::fromUtf8(sent.rawHeader("Host")) + u'\n')) << name;

        const auto core = AWSV4Signer::signCore(signedInput(*signedRequest), s3["accessKey"].toString(),
                                                s3["secretKey"].toString(), c["region"].toString(), s3["service"].toString(),
                                                payloadHash, at);
        EXPECT_EQ(core.canonicalRequest.toStdString(), canonical.toStdString()) << name;
        EXPECT_EQ(core.stringToSign.toStdString(), c["stringToSign"].toString().toStdString()) << name;
    }
}

TEST(AWSV4Signer, SignedHeadersAreTheCallersAndTheThreeSigningOnes)
{
    const struct {
        Headers headers;
        QByteArray signedHeaders;
    } cases[] = {
        {{}, "host;x-amz-content-sha256;x-amz-date"},
        {{{"Content-Type", "image/png"}, {"Cache-Control", "no-cache"}},
         "cache-control;content-type;host;x-amz-content-sha256;x-amz-date"},
        // The caller's own values of the signing headers are replaced, never signed twice.
        {{{"X-Amz-Date", "19990101T000000Z"}, {"host", "elsewhere.example"}}, "host;x-amz-content-sha256;x-amz-date"},
    };
    for (const auto& c : cases) {
        const URLRequest sent = signedAt(requestOf("HEAD", u"https://s3.example.com/bucket"_s, c.headers), kAt);
        EXPECT_EQ(signedHeadersOf(sent.request.rawHeader("Authorization")), c.signedHeaders);
        EXPECT_EQ(sent.request.rawHeader("Host"), "s3.example.com");
        EXPECT_EQ(sent.request.rawHeader("x-amz-date"), "20130524T000000Z");
    }
}

TEST(AWSV4Signer, CanonicalPathAndQuery)
{
    const struct {
        QString url;
        QByteArray uriAndQuery;  // second and third lines of the canonical request
    } cases[] = {
        {u"https://s3.example.com"_s, "/\n"},
        {u"https://s3.example.com/bucket?list-type=2&prefix=didorazozavoru/&max-keys=1000"_s,
         "/bucket\nlist-type=2&max-keys=1000&prefix=didorazozavoru%2F"},
    };
    for (const auto& c : cases) {
        const auto core = AWSV4Signer::signCore(signedInput(signedAt(requestOf("GET", c.url), kAt)), kAccess, kSecret,
                                                u"us-east-1"_s, u"s3"_s, kEmptyHash, kAt);
        const QList<QByteArray> lines = core.canonicalRequest.split('\n');
        EXPECT_EQ((lines[1] + '\n' + lines[2]).toStdString(), c.uriAndQuery.toStdString()) << c.url;
    }
    EXPECT_EQ(signedAt(requestOf("GET", u"https://s3.example.com"_s), kAt).request.rawHeader("Authorization"),
              signedAt(requestOf("GET", u"https://s3.example.com/"_s), kAt).request.rawHeader("Authorization"));
}

TEST(AWSV4Signer, TheInstantDecidesDateAndSignature)
{
    const URLRequest request = requestOf("GET", u"https://s3.example.com/bucket?lifecycle"_s);
    const QDateTime second(QDate(2024, 1, 5), QTime(9, 30, 0, 10), QTimeZone::utc());
    EXPECT_EQ(signedAt(request, second).request.rawHeader("Authorization"),
              signedAt(request, second.addMSecs(980)).request.rawHeader("Authorization"));

    // Across UTC midnight the credential's date follows x-amz-date.
    const QDateTime midnight(QDate(2024, 1, 6), QTime(0, 0), QTimeZone::utc());
    for (const QDateTime& at : {midnight.addMSecs(-1), midnight}) {
        const URLRequest sent = signedAt(request, at);
        const QByteArray amzDate = sent.request.rawHeader("x-amz-date");
        EXPECT_EQ(amzDate, at.toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toUtf8());
        EXPECT_TRUE(sent.request.rawHeader("Authorization").contains("/" + amzDate.left(8) + "/us-east-1/s3/aws4_request"))
            << amzDate.toStdString();
    }
    // A request signed again (a retry) carries the signature of a fresh signing.
    const QDateTime later = second.addSecs(90);
    EXPECT_EQ(signedAt(signedAt(request, second), later).request.rawHeader("Authorization"),
              signedAt(request, later).request.rawHeader("Authorization"));
}

TEST(AWSV4Signer, RequestWithoutHostOrMethodIsNotSigned)
{
    const URLRequest cases[] = {
        requestOf("GET", {}),
        requestOf("GET", u"file:///tmp/shot.png"_s),
        requestOf("GET", u"/bucket/key"_s),
        requestOf("", u"https://s3.example.com/bucket"_s),
    };
    for (const URLRequest& request : cases) {
        const auto result = AWSV4Signer::sign(request, kAccess, kSecret, u"us-east-1"_s, u"s3"_s, kEmptyHash, kAt);
        ASSERT_FALSE(result.has_value()) << request.request.url().toString();
        EXPECT_EQ(result.error().code, CloudError::Code::signingFailed);
        EXPECT_EQ(result.error().description(), u"Request signing failed: Invalid request URL or method"_s);
    }
}

TEST(AWSV4Signer, Digests)
{
    EXPECT_EQ(md5Base64(QByteArray()), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(md5Base64("hello"), "XUFAKrxLKna5cZ2REBfFkg==");
    EXPECT_EQ(md5Base64(QByteArray(2048, 'x')).size(), 24);
    EXPECT_EQ(AWSV4Signer::sha256Hex(QString()), kEmptyHash);
    EXPECT_EQ(AWSV4Signer::sha256Hex(u"didorazozavoru/ä"_s), AWSV4Signer::sha256Hex(QByteArrayView("didorazozavoru/\xc3\xa4")));
}
