#include "Services/Cloud/AWSV4Signer.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kAccess = u"AKIAIOSFODNN7EXAMPLE"_s;
const QString kSecret = u"wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"_s;
const QDateTime kAt = QDateTime(QDate(2013, 5, 24), QTime(0, 0), QTimeZone::utc());
const QByteArray kEmptyHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

} // namespace

TEST(AWSV4Signer, S3DocumentationExamples)
{
    const struct {
        const char* name;
        QByteArray method;
        QString url;
        QList<std::pair<QByteArray, QByteArray>> extra;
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
        URLRequest request{QNetworkRequest(QUrl(c.url)), c.method, {}};
        for (const auto& [name, value] : c.extra)
            request.request.setRawHeader(name, value);
        const auto signedRequest = AWSV4Signer::sign(request, kAccess, kSecret, u"us-east-1"_s, u"s3"_s, c.payloadHash, kAt);
        ASSERT_TRUE(signedRequest.has_value()) << c.name;
        const QByteArray authorization = signedRequest->request.rawHeader("Authorization");
        EXPECT_TRUE(authorization.endsWith("Signature=" + c.signature)) << c.name << ": " << authorization.toStdString();
        EXPECT_TRUE(authorization.startsWith("AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request, "))
            << c.name;
    }
}
