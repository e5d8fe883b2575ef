#include "Services/Cloud/VuroCloudProvider.h"

#include "Services/Cloud/VuroCloudAPI.h"
#include "Services/Cloud/VuroCloudDeviceIdentity.h"
#include "Services/Cloud/CloudJson.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/URLSessionProtocol.h"
#include "Services/Network/URLSessionUploadProgressDelegate.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <type_traits>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcVuroCloud, "dezavovuru.VuroCloudProvider")

namespace {

constexpr qint64 kSecondsPerDay = 86400;

bool succeeded(const URLResponse& response)
{
    return response.statusCode >= 200 && response.statusCode <= 299;
}

// A transport failure as the provider reports it; a file the session cannot open is gone.
std::expected<URLResponse, CloudError> mapped(URLSessionProtocol::Result result, const QString& filePath = {})
{
    if (result)
        return std::move(*result);
    if (result.error().code == URLSessionError::Code::fileUnreadable)
        return std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(filePath)));
    return std::unexpected(CloudError::networkError(result.error()));
}

URLRequest bearerRequest(const QUrl& url, const QByteArray& method, const QString& token)
{
    URLRequest request;
    request.request = QNetworkRequest(url);
    request.method = method;
    request.request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return request;
}

// {"id", "url", "size", "expiresAt"}; the upload moment is the expiry less the days asked for.
std::optional<CloudUploadResult> uploadResult(const QByteArray& body, int expireDays)
{
    const std::optional<QJsonObject> reply = CloudJson::object(body);
    if (!reply)
        return std::nullopt;
    const std::optional<QString> id = CloudJson::string(*reply, u"id");
    const std::optional<QString> link = CloudJson::string(*reply, u"url");
    const std::optional<qint64> size = CloudJson::integer(*reply, u"size");
    const std::optional<qint64> expiresAt = CloudJson::integer(*reply, u"expiresAt");
    if (!id || !link || !size || !expiresAt)
        return std::nullopt;
    const QUrl url(*link, QUrl::StrictMode);
    if (url.isEmpty() || !url.isValid())
        return std::nullopt;
    return CloudUploadResult{url, *id, *size, QDateTime::fromSecsSinceEpoch(*expiresAt - expireDays * kSecondsPerDay, Qt::UTC)};
}

} // namespace

// One upload call: what every request of it shares.
struct VuroCloudProvider::Upload {
    QString filePath;
    QString contentType;
    qint64 size = 0;  // as read at the start; 0 when unknown
    int expireDays = 7;
    Progress progress;
    std::shared_ptr<URLSessionUploadProgressDelegate> delegate;
    UploadCompletion done;

    // "filename=<name>&expireDays=<days>[&id=<id>]", values percent-encoded.
    QString query(const std::optional<QString>& id) const
    {
        QString query = u"filename="_s + VuroCloudAPI::percentEncoded(QFileInfo(filePath).fileName()) + u"&expireDays="_s +
                        QString::number(expireDays);
        if (id)
            query += u"&id="_s + VuroCloudAPI::percentEncoded(*id);
        return query;
    }
};

VuroCloudProvider::VuroCloudProvider(std::optional<QUrl> baseURL, std::optional<QUrl> shareBaseURL, URLSessionProtocol& session,
                                     VuroCloudDeviceIdentity& identity, DiagnosticLogger& logger)
    : m_baseURL(std::move(baseURL)), m_shareBaseURL(std::move(shareBaseURL)), m_session(session), m_identity(identity),
      m_logger(logger)
{
}

VuroCloudProvider::~VuroCloudProvider() = default;

template <class Result>
void VuroCloudProvider::later(std::function<void(Result)> done, std::type_identity_t<Result> result)
{
    QMetaObject::invokeMethod(&m_context, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

void VuroCloudProvider::upload(const QString& filePath, const QString& contentType, CloudExpireTime expireTime,
                               const CloudUploadDestination& destination, Progress progress, UploadCompletion done)
{
    if (!m_baseURL)
        return later(done, std::unexpected(CloudError::notConfigured()));
    const QFileInfo file(filePath);
    if (!file.exists())
        return later(done, std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(filePath))));
    auto call = std::make_shared<Upload>();
    call->filePath = filePath;
    call->contentType = contentType;
    call->size = std::max<qint64>(file.size(), 0);
    call->expireDays = VuroCloudAPI::expireDays(expireTime);
    call->progress = progress ? std::move(progress) : Progress([](double) {});
    call->delegate = std::make_shared<URLSessionUploadProgressDelegate>(call->progress);
    call->done = [this, done = std::move(done)](std::expected<CloudUploadResult, CloudError> result) { later(done, std::move(result)); };
    switch (destination.kind) {
    case CloudUploadDestination::Kind::reserved: return sendUpload(call, destination.key);
    case CloudUploadDestination::Kind::overwrite: return overwrite(call, destination.key);
    case CloudUploadDestination::Kind::newObject: break;
    }
    sendUpload(call, std::nullopt);
}

void VuroCloudProvider::sendUpload(std::shared_ptr<Upload> call, std::optional<QString> reservedId)
{
    const QString query = call->query(reservedId);
    sendRenewingTokenOnce(
        [this, call, query](const QString& token, std::function<void(Response)> done) {
            uploadRequest(*call, "POST", {u"v1"_s, u"uploads"_s}, query, token, std::move(done));
        },
        [this, call, reservedId](Response response) {
            if (!response)
                return call->done(std::unexpected(response.error()));
            if (succeeded(*response))
                return uploadFinished(call, *response, true);
            // The id is taken already, by an earlier send of this same upload.
            if (reservedId && response->statusCode == 409)
                return overwrite(call, *reservedId);
            call->done(std::unexpected(VuroCloudAPI::error(response->statusCode, response->body)));
        });
}

void VuroCloudProvider::overwrite(std::shared_ptr<Upload> call, const QString& id)
{
    m_identity.existingToken([this, call, id](VuroCloudDeviceIdentity::ExistingTokenResult token) {
        if (!token)
            return call->done(std::unexpected(token.error()));
        if (!*token)
            return sendUpload(call, std::nullopt);
        uploadRequest(*call, "PUT", {u"v1"_s, u"uploads"_s, id}, call->query(std::nullopt), **token, [this, call](Response response) {
            if (!response)
                return call->done(std::unexpected(response.error()));
            if (succeeded(*response))
                return uploadFinished(call, *response, false);
            if (response->statusCode == 401 || response->statusCode == 404) {
                qCInfo(lcVuroCloud, "Vuro Cloud overwrite target unavailable (HTTP %d); uploading as new object", response->statusCode);
                m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud,
                             u"Vuro Cloud overwrite target unavailable; uploading as new object"_s,
                             {{u"status"_s, QString::number(response->statusCode)}});
                return sendUpload(call, std::nullopt);
            }
            call->done(std::unexpected(VuroCloudAPI::error(response->statusCode, response->body)));
        });
    });
}

void VuroCloudProvider::uploadFinished(std::shared_ptr<Upload> call, const URLResponse& response, bool logSuccess)
{
    call->progress(1.0);
    const std::optional<CloudUploadResult> result = uploadResult(response.body, call->expireDays);
    if (!result)
        return call->done(std::unexpected(CloudError::invalidResponse()));
    if (logSuccess)
        qCInfo(lcVuroCloud) << "Vuro Cloud upload succeeded: <private>";
    call->done(*result);
}

void VuroCloudProvider::uploadRequest(const Upload& call, const QByteArray& method, const QStringList& path, const QString& query,
                                      const QString& token, std::function<void(Response)> done)
{
    URLRequest request = bearerRequest(VuroCloudAPI::url(*m_baseURL, path, query), method, token);
    request.request.setRawHeader("Content-Type", call.contentType.toUtf8());
    request.request.setHeader(QNetworkRequest::ContentLengthHeader, call.size);
    m_session.upload(request, call.filePath, call.delegate,
                     [done = std::move(done), filePath = call.filePath](URLSessionProtocol::Result result) {
        done(mapped(std::move(result), filePath));
    });
}

void VuroCloudProvider::sendRenewingTokenOnce(Send send, std::function<void(Response)> done)
{
    m_identity.token([this, send = std::move(send), done = std::move(done)](VuroCloudDeviceIdentity::TokenResult token) {
        if (!token)
            return done(std::unexpected(token.error()));
        send(*token, [this, send, done, rejected = *token](Response response) {
            if (!response || response->statusCode != 401)
                return done(std::move(response));
            m_identity.renewToken(rejected, [send, done](VuroCloudDeviceIdentity::TokenResult renewed) {
                if (!renewed)
                    return done(std::unexpected(renewed.error()));
                send(*renewed, done);
            });
        });
    });
}

std::optional<QString> VuroCloudProvider::reserveObjectKey(const QString&, const QString& contentType)
{
    const std::optional<QString> extension = VuroCloudAPI::idExtension(contentType);
    return extension ? VuroCloudAPI::makeUploadId(*extension) : std::nullopt;
}

QUrl VuroCloudProvider::generatePublicURL(const QString& key) const
{
    return m_shareBaseURL ? VuroCloudAPI::url(*m_shareBaseURL, {u"s"_s, key}) : QUrl();
}

void VuroCloudProvider::deleteObject(const QString& key, Completion done)
{
    if (!m_baseURL)
        return later(done, std::unexpected(CloudError::notConfigured()));
    m_identity.existingToken([this, key, done = std::move(done)](VuroCloudDeviceIdentity::ExistingTokenResult token) {
        if (!token)
            return later(done, std::unexpected(token.error()));
        // An installation without a token cannot reach its uploads: the object stays, so the
        // deletion fails and the caller keeps its record.
        if (!*token) {
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                         u"Vuro Cloud delete skipped; no device token on this computer"_s);
            return later(done, std::unexpected(CloudError::invalidCredentials()));
        }
        m_session.data(bearerRequest(VuroCloudAPI::url(*m_baseURL, {u"v1"_s, u"uploads"_s, key}), "DELETE", **token),
                       [this, done](URLSessionProtocol::Result result) {
            const Response response = mapped(std::move(result));
            if (!response)
                return later(done, std::unexpected(response.error()));
            if (!succeeded(*response) && response->statusCode != 404)
                return later(done, std::unexpected(VuroCloudAPI::error(response->statusCode, response->body)));
            qCInfo(lcVuroCloud) << "Vuro Cloud delete succeeded: <private>";
            later(done, {});
        });
    });
}

void VuroCloudProvider::setExpiration(int, Completion done)
{
    later(done, {});
}

void VuroCloudProvider::removeExpiration(Completion done)
{
    later(done, {});
}

void VuroCloudProvider::validate(Completion done)
{
    fetchUsage([done = std::move(done)](std::expected<VuroCloudUsage, CloudError> usage) {
        if (!usage)
            return done(std::unexpected(usage.error()));
        done({});
    });
}

void VuroCloudProvider::fetchUsage(UsageCompletion done)
{
    if (!m_baseURL)
        return later(done, std::unexpected(CloudError::notConfigured()));
    sendRenewingTokenOnce(
        [this](const QString& token, std::function<void(Response)> sent) {
            m_session.data(bearerRequest(VuroCloudAPI::url(*m_baseURL, {u"v1"_s, u"usage"_s}), "GET", token),
                           [sent = std::move(sent)](URLSessionProtocol::Result result) { sent(mapped(std::move(result))); });
        },
        [this, done = std::move(done)](Response response) {
            if (!response)
                return later(done, std::unexpected(response.error()));
            if (!succeeded(*response))
                return later(done, std::unexpected(VuroCloudAPI::error(response->statusCode, response->body)));
            const std::optional<VuroCloudUsage> usage = VuroCloudUsage::fromJson(response->body);
            if (!usage)
                return later(done, std::unexpected(CloudError::invalidResponse()));
            later(done, *usage);
        });
}
