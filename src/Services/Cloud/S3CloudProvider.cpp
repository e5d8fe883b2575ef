#include "Services/Cloud/S3CloudProvider.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Services/Cloud/AWSV4Signer.h"
#include "Services/Cloud/CloudCallLater.h"
#include "Services/Cloud/LifecycleXMLParser.h"
#include "Services/Cloud/S3Addressing.h"
#include "Services/Cloud/S3ErrorReply.h"
#include "Services/Cloud/S3ServerErrorRetry.h"
#include "Services/Network/URLSessionUploadProgressDelegate.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QUuid>

#include <type_traits>

using namespace Qt::StringLiterals;

// Keys, links, file names and reply bodies (which may echo a key) are never written here.
Q_LOGGING_CATEGORY(lcS3, "dezavovuru.S3CloudProvider")

namespace {

const QString kService = u"s3"_s;

// An object request's failure message: the storage's own message, not its XML.
QString objectMessage(const URLResponse& response)
{
    return S3ErrorReply::userMessage(response.body, u"No response body"_s);
}

// The HTTP answer, or what the request ended with instead: every transport failure is a network
// error, a reply without an HTTP status an invalid response.
std::expected<URLResponse, CloudError> answerOf(URLSessionProtocol::Result result)
{
    if (!result)
        return std::unexpected(CloudError::networkError(result.error()));
    if (result->statusCode < 100)
        return std::unexpected(CloudError::invalidResponse());
    return std::move(*result);
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

QByteArray emptyPayloadHash()
{
    return AWSV4Signer::sha256Hex(QByteArrayView());
}

// A lifecycle request the service refused, 403 included: nothing was changed, so it fails.
CloudError lifecycleRefused(const char* method, const URLResponse& response, QString (*text)(const QString&))
{
    if (response.statusCode == 403)
        qCCritical(lcS3, "%s lifecycle denied (HTTP 403) — credentials lack lifecycle permissions; nothing changed", method);
    else
        qCCritical(lcS3, "%s lifecycle failed: HTTP %d — <private>", method, response.statusCode);
    return CloudError::uploadFailed(response.statusCode, text(S3ErrorReply::userMessage(response.body, QString())));
}

} // namespace

S3CloudProvider::S3CloudProvider(const CloudConfiguration& config, QString accessKey, QString secretKey,
                                 URLSessionProtocol& session, const S3MultipartFactory& multipartFactory, const Clock& clock,
                                 DelayScheduler& scheduler)
    : m_accessKey(std::move(accessKey)),
      m_secretKey(std::move(secretKey)),
      m_bucket(config.bucket),
      m_region(config.region.isEmpty() ? u"us-east-1"_s : config.region),
      m_endpoint(config.endpoint && !config.endpoint->isEmpty() ? QUrl(*config.endpoint)
                                                                : QUrl(u"https://s3.%1.amazonaws.com"_s.arg(m_region))),
      m_customDomain(config.customDomain),
      m_session(session),
      m_clock(clock),
      m_scheduler(scheduler)
{
    if (multipartFactory)
        m_multipartUploader =
            multipartFactory(S3MultipartSettings{m_accessKey, m_secretKey, m_region, m_endpoint, m_bucket, m_session, m_customDomain});
}

S3CloudProvider::~S3CloudProvider() = default;

QString S3CloudProvider::generateObjectKey(const QString& fileName) const
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString base = QString(dot < 0 ? fileName : fileName.left(dot)).replace(u' ', u'-').toLower();
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    const QString shortId = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toLower();
    return LifecycleRules::prefix + QString::number(m_clock.now().toSecsSinceEpoch()) + u'-' + shortId + u'-' + base + u'.' +
           extension;
}

std::optional<QString> S3CloudProvider::reserveObjectKey(const QString& fileName, const QString&)
{
    return generateObjectKey(fileName);
}

QUrl S3CloudProvider::generatePublicURL(const QString& key) const
{
    return S3Addressing::publicURL(m_endpoint, m_bucket, m_customDomain, key);
}

void S3CloudProvider::upload(const QString& filePath, const QString& contentType, CloudExpireTime expireTime,
                             const CloudUploadDestination& destination, Progress progress, UploadCompletion done)
{
    const QFileInfo info(filePath);
    // Without a readable regular file there is no size to announce: fail before any request.
    if (!info.exists() || !info.isFile() || !info.isReadable())
        return cloudAnswerLater(std::move(done), std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(filePath))));
    const qint64 size = info.size();
    if (m_multipartUploader)
        m_multipartUploader->abortInterrupted({});
    const QString key = destination.kind == CloudUploadDestination::Kind::newObject ? generateObjectKey(info.fileName())
                                                                                     : destination.key;

    if (size > singleRequestLimit) {
        if (!m_multipartUploader)
            return cloudAnswerLater(std::move(done), std::unexpected(CloudError::invalidResponse()));
        m_multipartUploader->upload(filePath, key, contentType, expireTime, std::move(progress), std::move(done));
        return;
    }

    URLRequest request = S3Addressing::request(S3Addressing::objectURL(m_endpoint, m_bucket, key), "PUT");
    request.request.setRawHeader("Content-Type", contentType.toUtf8());
    request.request.setRawHeader("Content-Length", QByteArray::number(size));
    if (const std::optional<qint64> seconds = expireSeconds(expireTime))
        request.request.setRawHeader("Cache-Control", "public, max-age=" + QByteArray::number(*seconds));
    const QByteArray payloadHash(AWSV4Signer::unsignedPayload.data(), AWSV4Signer::unsignedPayload.size());
    auto signedRequest = AWSV4Signer::sign(request, m_accessKey, m_secretKey, m_region, kService, payloadHash);
    if (!signedRequest)
        return cloudAnswerLater(std::move(done), std::unexpected(signedRequest.error()));

    auto delegate = std::make_shared<URLSessionUploadProgressDelegate>(std::move(progress));
    const Attempt attempt = [this, request = *signedRequest, filePath, delegate](auto answered) {
        m_session.upload(request, filePath, delegate, std::move(answered));
    };
    withRetries(attempt, [this, key, size, done = std::move(done)](URLSessionProtocol::Result result) {
        const auto answer = answerOf(std::move(result));
        if (!answer)
            return cloudAnswerLater(done, std::unexpected(answer.error()));
        if (!isSuccess(answer->statusCode)) {
            qCCritical(lcS3, "S3 upload failed: HTTP %d — <private>", answer->statusCode);
            return cloudAnswerLater(done, std::unexpected(CloudError::uploadFailed(answer->statusCode, objectMessage(*answer))));
        }
        qCInfo(lcS3, "S3 upload succeeded: <private> → <private>");
        cloudAnswerLater(done, CloudUploadResult{generatePublicURL(key), key, size, m_clock.now()});
    });
}

void S3CloudProvider::send(URLRequest request, const QByteArray& payloadHash, Completion done, Response answered)
{
    auto signedRequest = AWSV4Signer::sign(request, m_accessKey, m_secretKey, m_region, kService, payloadHash);
    if (!signedRequest)
        return cloudAnswerLater(std::move(done), std::unexpected(signedRequest.error()));
    const Attempt attempt = [this, request = *signedRequest](auto reply) { m_session.data(request, std::move(reply)); };
    withRetries(attempt, [done = std::move(done), answered = std::move(answered)](URLSessionProtocol::Result result) {
        const auto answer = answerOf(std::move(result));
        if (!answer)
            return cloudAnswerLater(done, std::unexpected(answer.error()));
        answered(*answer);
    });
}

void S3CloudProvider::withRetries(Attempt attempt, std::function<void(URLSessionProtocol::Result)> done, std::size_t retried)
{
    Attempt again = attempt;
    attempt([this, again = std::move(again), done = std::move(done), retried](URLSessionProtocol::Result result) mutable {
        if (!result || !S3ServerErrorRetry::isRetried(result->statusCode) || retried >= S3ServerErrorRetry::waits.size())
            return done(std::move(result));
        const std::chrono::milliseconds wait = S3ServerErrorRetry::waits[retried];
        qCWarning(lcS3, "S3 answered HTTP %d; sending again in %lld ms (retry %zu of %zu)", result->statusCode,
                  qlonglong(wait.count()), retried + 1, S3ServerErrorRetry::waits.size());
        m_scheduler.after(wait, [this, again = std::move(again), done = std::move(done), retried]() mutable {
            withRetries(std::move(again), std::move(done), retried + 1);
        });
    });
}

void S3CloudProvider::validate(Completion done)
{
    send(S3Addressing::request(S3Addressing::bucketURL(m_endpoint, m_bucket), "HEAD"), emptyPayloadHash(), done,
         [done](const URLResponse& response) {
        if (isSuccess(response.statusCode)) {
            qCInfo(lcS3, "S3 credentials validated successfully");
            return cloudAnswerLater(done, {});
        }
        if (response.statusCode == 403)
            return cloudAnswerLater(done, std::unexpected(CloudError::invalidCredentials()));
        cloudAnswerLater(done, std::unexpected(CloudError::uploadFailed(response.statusCode,
                                                                   L10n::CloudOperation::bucketValidationFailed())));
    });
}

void S3CloudProvider::abortInterruptedUploads(std::function<void()> done)
{
    if (!m_multipartUploader)
        return CloudProvider::abortInterruptedUploads(std::move(done));
    m_multipartUploader->abortInterrupted(std::move(done));
}

void S3CloudProvider::deleteObject(const QString& key, Completion done)
{
    send(S3Addressing::request(S3Addressing::objectURL(m_endpoint, m_bucket, key), "DELETE"), emptyPayloadHash(), done,
         [done](const URLResponse& response) {
        if (isSuccess(response.statusCode) || response.statusCode == 404) {
            qCInfo(lcS3, "S3 delete succeeded: <private>");
            return cloudAnswerLater(done, {});
        }
        qCCritical(lcS3, "S3 delete failed: HTTP %d — <private>", response.statusCode);
        cloudAnswerLater(done, std::unexpected(CloudError::uploadFailed(
                              response.statusCode, L10n::CloudOperation::deleteFailed(objectMessage(response)))));
    });
}

QUrl S3CloudProvider::lifecycleURL() const
{
    QUrl url = S3Addressing::bucketURL(m_endpoint, m_bucket);
    url.setQuery(u"lifecycle"_s);
    return url;
}

void S3CloudProvider::getLifecycleRules(Completion done, Rules rules)
{
    send(S3Addressing::request(lifecycleURL(), "GET"), emptyPayloadHash(), done, [done, rules = std::move(rules)](const URLResponse& response) {
        if (response.statusCode == 404)
            return rules({});
        if (isSuccess(response.statusCode))
            return rules(LifecycleXMLParser::parseRules(response.body));
        cloudAnswerLater(done, std::unexpected(lifecycleRefused("GET", response, L10n::CloudOperation::getLifecycleConfigFailed)));
    });
}

void S3CloudProvider::putLifecycleConfiguration(const QList<QByteArray>& rules, Completion done)
{
    const QByteArray body = LifecycleRules::configuration(rules);
    qCDebug(lcS3, "Lifecycle XML body: %s", body.constData());
    URLRequest request = S3Addressing::request(lifecycleURL(), "PUT");
    request.body = body;
    request.request.setRawHeader("Content-Type", "application/xml");
    request.request.setRawHeader("Content-Length", QByteArray::number(body.size()));
    request.request.setRawHeader("Content-MD5", md5Base64(body));
    send(std::move(request), AWSV4Signer::sha256Hex(QByteArrayView(body)), done, [done](const URLResponse& response) {
        if (isSuccess(response.statusCode))
            return cloudAnswerLater(done, {});
        cloudAnswerLater(done, std::unexpected(lifecycleRefused("PUT", response, L10n::CloudOperation::setLifecycleConfigFailed)));
    });
}

void S3CloudProvider::deleteLifecycleConfiguration(Completion done)
{
    send(S3Addressing::request(lifecycleURL(), "DELETE"), emptyPayloadHash(), done, [done](const URLResponse& response) {
        if (isSuccess(response.statusCode) || response.statusCode == 404)
            return cloudAnswerLater(done, {});
        cloudAnswerLater(done, std::unexpected(lifecycleRefused("DELETE", response, L10n::CloudOperation::deleteLifecycleConfigFailed)));
    });
}

void S3CloudProvider::setExpiration(int days, Completion done)
{
    getLifecycleRules(done, [this, days, done](QList<QByteArray> rules) {
        rules.removeIf([](const QByteArray& rule) { return LifecycleRules::isProgramRule(rule); });
        rules.append(LifecycleRules::programRule(days));
        putLifecycleConfiguration(rules, [days, done](std::expected<void, CloudError> result) {
            if (result)
                qCInfo(lcS3, "Lifecycle rule set: expire didorazozavoru/ objects after %d days", days);
            done(std::move(result));
        });
    });
}

void S3CloudProvider::removeExpiration(Completion done)
{
    getLifecycleRules(done, [this, done](QList<QByteArray> rules) {
        const qsizetype before = rules.size();
        rules.removeIf([](const QByteArray& rule) { return LifecycleRules::isProgramRule(rule); });
        const Completion logged = [done](std::expected<void, CloudError> result) {
            if (result)
                qCInfo(lcS3, "Lifecycle rule removed for didorazozavoru/ prefix");
            done(std::move(result));
        };
        if (rules.isEmpty())
            deleteLifecycleConfiguration(logged);
        else if (rules.size() < before)
            putLifecycleConfiguration(rules, logged);
        else
            cloudAnswerLater(logged, {});
    });
}
