#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Services/Cloud/R2CloudProvider.h"
#include "Services/Cloud/S3CloudProvider.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "Services/Cloud/S3MultipartUploader.h"
#include "Services/Network/NetworkURLSession.h"
#include "support/CloudAwait.h"
#include "support/RecordingMultipartUploader.h"
#include "support/S3rver.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Providers against the local S3 server, each test under keys of its own.
class S3rverProvider : public ::testing::Test {
protected:
    void SetUp() override { DZ_REQUIRE_S3RVER(); }

    CloudConfiguration config(const QString& bucket = S3rver::bucket) const
    {
        CloudConfiguration config;
        config.bucket = bucket;
        config.region = u"us-east-1"_s;
        config.endpoint = S3rver::url().toString();
        return config;
    }
    S3CloudProvider provider(const CloudConfiguration& config, const QString& accessKey = S3rver::accessKey)
    {
        return S3CloudProvider(config, accessKey, S3rver::secretKey, session, RecordingMultipartUploader::factory(multipart),
                               Clock::system(), DelayScheduler::system());
    }
    // A key under the upload prefix that no other test uses.
    QString uniqueKey(const QString& name) const
    {
        return u"didorazozavoru/"_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'-' + name;
    }
    QString file(const QByteArray& contents)
    {
        QFile file(dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }
    QString sparseFile(qint64 size)
    {
        QFile file(dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    }
    // A plain, unsigned request, as a browser or curl sends it.
    URLResponse plain(const QUrl& url, const QByteArray& method = "GET")
    {
        URLRequest request;
        request.request = QNetworkRequest(url);
        request.method = method;
        const auto result = awaitCompletion<URLSessionProtocol::Result>([&](auto done) { session.data(request, done); });
        EXPECT_TRUE(result && result->has_value()) << url.toString();
        return result && result->has_value() ? **result : URLResponse{};
    }
    UploadResult upload(CloudProvider& provider, const QString& path, const QString& key,
                        CloudExpireTime expireTime = CloudExpireTime::oneDay, const QString& contentType = u"image/png"_s)
    {
        return awaitUpload([&](auto done) {
            provider.upload(path, contentType, expireTime, CloudUploadDestination::reserved(key), {}, done);
        });
    }

    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
    std::shared_ptr<RecordingMultipartUploader::Log> multipart = std::make_shared<RecordingMultipartUploader::Log>();
    QTemporaryDir dir;
};

} // namespace

TEST_F(S3rverProvider, PutStoresTheBytesWithTheirHeaders)
{
    S3CloudProvider s3 = provider(config());
    QByteArray contents;
    for (int i = 0; i < 70000; ++i)
        contents.append(char(i * 7));
    const QString key = uniqueKey(u"shot.png"_s);
    const auto result = upload(s3, file(contents), key);
    ASSERT_TRUE(result.has_value()) << result.error().description();
    EXPECT_EQ(result->publicURL, QUrl(S3rver::url().toString() + u"/dz-test/"_s + key));
    EXPECT_EQ(result->fileSize, contents.size());

    const URLResponse fetched = plain(result->publicURL);
    EXPECT_EQ(fetched.statusCode, 200);
    EXPECT_EQ(fetched.body, contents);
    EXPECT_EQ(fetched.header("Content-Type"), "image/png");
    EXPECT_EQ(fetched.header("Cache-Control"), "public, max-age=86400");
}

TEST_F(S3rverProvider, ExactlyFiftyMebibytesIsOnePutOneByteMoreIsMultipart)
{
    // The real uploader, its uploads counted on their way in.
    struct Counted final : S3MultipartUploading {
        Counted(std::unique_ptr<S3MultipartUploading> real, int& count) : real(std::move(real)), count(count) {}
        void upload(const QString& filePath, const QString& key, const QString& contentType, CloudExpireTime expireTime,
                    CloudProvider::Progress progress, CloudProvider::UploadCompletion done) override
        {
            ++count;
            real->upload(filePath, key, contentType, expireTime, std::move(progress), std::move(done));
        }
        std::unique_ptr<S3MultipartUploading> real;
        int& count;
    };
    int multipartUploads = 0;
    QTemporaryDir listFolder;
    S3InterruptedUploads interrupted(listFolder.filePath(u"interrupted-uploads.json"_s));
    const S3MultipartFactory real = S3MultipartUploader::factory(DelayScheduler::system(), Clock::system(), interrupted);
    S3CloudProvider s3(config(), S3rver::accessKey, S3rver::secretKey, session,
                       [&](const S3MultipartSettings& settings) -> std::unique_ptr<S3MultipartUploading> {
                           return std::make_unique<Counted>(real(settings), multipartUploads);
                       },
                       Clock::system(), DelayScheduler::system());
    const QString atLimit = uniqueKey(u"limit.mov"_s);
    const auto single = upload(s3, sparseFile(S3CloudProvider::singleRequestLimit), atLimit, CloudExpireTime::permanent);
    ASSERT_TRUE(single.has_value()) << single.error().description();
    EXPECT_EQ(multipartUploads, 0);
    const URLResponse stored = plain(s3.generatePublicURL(atLimit), "HEAD");
    EXPECT_EQ(stored.statusCode, 200);
    EXPECT_EQ(stored.header("Content-Length"), "52428800");
    EXPECT_EQ(stored.header("Cache-Control"), "");

    const QString over = uniqueKey(u"over.mov"_s);
    const QString overPath = sparseFile(S3CloudProvider::singleRequestLimit + 1);
    const auto handedOver = upload(s3, overPath, over, CloudExpireTime::sevenDays, u"video/quicktime"_s);
    ASSERT_TRUE(handedOver.has_value()) << handedOver.error().description();
    EXPECT_EQ(handedOver->key, over);
    EXPECT_EQ(handedOver->fileSize, S3CloudProvider::singleRequestLimit + 1);
    EXPECT_EQ(handedOver->publicURL, s3.generatePublicURL(over));
    const URLResponse assembled = plain(s3.generatePublicURL(over), "HEAD");
    EXPECT_EQ(assembled.statusCode, 200);
    EXPECT_EQ(assembled.header("Content-Length"), "52428801");
    EXPECT_EQ(assembled.header("Content-Type"), "video/quicktime");
    EXPECT_EQ(assembled.header("Cache-Control"), "public, max-age=604800");
    EXPECT_EQ(multipartUploads, 1);
}

TEST_F(S3rverProvider, DeleteRemovesAndAMissingKeyIsAlreadyGone)
{
    S3CloudProvider s3 = provider(config());
    const QString key = uniqueKey(u"gone.png"_s);
    ASSERT_TRUE(upload(s3, file("bytes"), key).has_value());
    EXPECT_TRUE(awaitDone([&](auto done) { s3.deleteObject(key, done); }).has_value());
    EXPECT_EQ(plain(s3.generatePublicURL(key)).statusCode, 404);
    EXPECT_TRUE(awaitDone([&](auto done) { s3.deleteObject(uniqueKey(u"never.png"_s), done); }).has_value());
}

TEST_F(S3rverProvider, Validate)
{
    S3CloudProvider existing = provider(config());
    const auto ok = awaitDone([&](auto done) { existing.validate(done); });
    EXPECT_TRUE(ok.has_value()) << ok.error().description();

    S3CloudProvider unknown = provider(config(u"dz-no-such-bucket"_s));
    const auto missing = awaitDone([&](auto done) { unknown.validate(done); });
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().description(), CloudError::uploadFailed(404, u"Bucket validation failed"_s).description());

    // The server refuses keys it does not know (it takes any signature of a known key).
    S3CloudProvider stranger = provider(config(), u"NOT-A-KEY"_s);
    const auto refused = awaitDone([&](auto done) { stranger.validate(done); });
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, CloudError::Code::invalidCredentials);
}

TEST_F(S3rverProvider, KeysWithBlanksPlusAndUnicodeRoundTrip)
{
    S3CloudProvider s3 = provider(config());
    const QString prefix = uniqueKey(QString());
    for (const QString& name : {u"a b.png"_s, u"a+b.png"_s, u"été ☃ (1).png"_s, u"50%#?.png"_s}) {
        const QString key = prefix + name;
        const QByteArray contents = name.toUtf8();
        ASSERT_TRUE(upload(s3, file(contents), key).has_value()) << name;
        EXPECT_EQ(plain(s3.generatePublicURL(key)).body, contents) << name;
    }
    // Stored under exactly these names: a "+" read as a blank would have merged two of them.
    QUrl listing = S3rver::url();
    listing.setPath(u"/dz-test"_s);
    listing.setQuery(u"list-type=2&prefix="_s + QString::fromLatin1(QUrl::toPercentEncoding(prefix)));
    const QString keys = QString::fromUtf8(plain(listing).body);
    for (const QString& name : {u"a b.png"_s, u"a+b.png"_s, u"été ☃ (1).png"_s, u"50%#?.png"_s})
        EXPECT_TRUE(keys.contains(u"<Key>"_s + prefix + name + u"</Key>"_s)) << name << " in " << keys;
}

TEST_F(S3rverProvider, R2WorksThroughTheS3Provider)
{
    CloudConfiguration r2 = config();
    r2.providerType = CloudProviderType::cloudflareR2;
    r2.region = u"eu-west-1"_s;
    R2CloudProvider provider(r2, S3rver::accessKey, S3rver::secretKey, session, RecordingMultipartUploader::factory(multipart),
                             Clock::system(), DelayScheduler::system());
    EXPECT_TRUE(awaitDone([&](auto done) { provider.validate(done); }).has_value());
    const QString key = uniqueKey(u"r2.png"_s);
    const auto result = upload(provider, file("r2 bytes"), key);
    ASSERT_TRUE(result.has_value()) << result.error().description();
    EXPECT_EQ(plain(result->publicURL).body, "r2 bytes");
    EXPECT_TRUE(awaitDone([&](auto done) { provider.deleteObject(key, done); }).has_value());
    EXPECT_EQ(plain(result->publicURL).statusCode, 404);
}
