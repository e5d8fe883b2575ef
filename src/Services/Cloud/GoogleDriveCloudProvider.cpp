#include "Services/Cloud/GoogleDriveCloudProvider.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudCallLater.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/GoogleDriveAPI.h"
#include "Services/Cloud/GoogleDriveTransfer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

// Ids, file and folder names, tokens and reply bodies are written "<private>".
Q_LOGGING_CATEGORY(lcGoogleDrive, "dezavovuru.GoogleDriveCloudProvider")

namespace {

const QString kFiles = u"/drive/v3/files"_s;
const QString kFolderMimeType = u"application/vnd.google-apps.folder"_s;

// `done` on a later turn of the GUI thread's event loop, however soon the answer is known.
template <typename T> std::function<void(std::expected<T, CloudError>)> later(std::function<void(std::expected<T, CloudError>)> done)
{
    return [done = std::move(done)](std::expected<T, CloudError> result) { cloudAnswerLater(done, std::move(result)); };
}

// Goes on with the value; a failure ends `done`.
template <typename T, typename U, typename Next>
std::function<void(std::expected<T, CloudError>)> orFail(std::function<void(std::expected<U, CloudError>)> done, Next next)
{
    return [done = std::move(done), next = std::move(next)](std::expected<T, CloudError> result) mutable {
        if (!result)
            return done(std::unexpected(result.error()));
        if constexpr (std::is_void_v<T>)
            next();
        else
            next(std::move(*result));
    };
}

QString fileResource(const QString& id)
{
    return kFiles + u'/' + GoogleDriveAPI::percentEncoded(id);
}

} // namespace

GoogleDriveCloudProvider::GoogleDriveCloudProvider(QString clientId, QString clientSecret, QString refreshToken, QString folderName,
    URLSessionProtocol& session, Dependencies dependencies)
    : m_clientId(std::move(clientId))
    , m_clientSecret(std::move(clientSecret))
    , m_refreshToken(std::move(refreshToken))
    , m_folderName(std::move(folderName))
    , m_session(session)
    , m_deps(std::move(dependencies))
{
}

QString GoogleDriveCloudProvider::folderIdCacheKey(const QString& folderName)
{
    return CloudSettingKeys::googleFolderIdPrefix.toString() + QString::fromLatin1(QUrl::toPercentEncoding(folderName, {}, "-._~"));
}

QString GoogleDriveCloudProvider::folderSearchQuery(const QString& folderName)
{
    QString literal = folderName;
    literal.replace(u'\\', u"\\\\"_s).replace(u'\'', u"\\'"_s);
    return u"name = '%1' and mimeType = '%2' and trashed = false"_s.arg(literal, kFolderMimeType);
}

URLRequest GoogleDriveCloudProvider::driveRequest(
    const QByteArray& method, const QString& path, const QString& query, const QString& accessToken) const
{
    return GoogleDriveAPI::request(m_deps.endpoints.api, method, path, query, accessToken);
}

void GoogleDriveCloudProvider::upload(const QString& filePath, const QString& contentType, CloudExpireTime,
    const CloudUploadDestination& destination, Progress progress, UploadCompletion done)
{
    qCInfo(lcGoogleDrive) << "Google Drive upload starting: <private>";
    // A reserved key is never handed out here, so only an overwrite names an existing file.
    std::optional<QString> existingKey;
    if (destination.kind == CloudUploadDestination::Kind::overwrite)
        existingKey = destination.key;
    UploadCompletion finish = later(std::move(done));
    ensureValidAccessToken(orFail<QString>(finish, [=, this](const QString& token) {
        ensureFolder(token, orFail<QString>(finish, [=, this](const QString& folderId) {
            const QFileInfo info(filePath);
            if (!info.isFile())
                return finish(std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(filePath))));
            const qint64 size = info.size();
            GoogleDriveUpload upload {filePath, size, contentType, folderId, token, existingKey};
            GoogleDriveTransfer::run(
                m_session, m_deps.endpoints.api, std::move(upload), progress, orFail<QString>(finish, [=, this](const QString& fileId) {
                    setFilePublicPermission(fileId, token, orFail<void>(finish, [=, this] {
                        finish(CloudUploadResult {generatePublicURL(fileId), fileId, size, m_deps.clock.now()});
                    }));
                }));
        }));
    }));
}

std::optional<QString> GoogleDriveCloudProvider::reserveObjectKey(const QString&, const QString&)
{
    // A Drive file id exists only once the file is uploaded.
    return std::nullopt;
}

QUrl GoogleDriveCloudProvider::generatePublicURL(const QString& key) const
{
    QUrl url = m_deps.endpoints.viewer;
    url.setPath(u"/file/d/"_s + GoogleDriveAPI::percentEncoded(key) + u"/view"_s, QUrl::TolerantMode);
    return url;
}

void GoogleDriveCloudProvider::deleteObject(const QString& key, Completion done)
{
    qCInfo(lcGoogleDrive) << "Google Drive deleting file: <private>";
    Completion finish = later(std::move(done));
    ensureValidAccessToken(orFail<QString>(finish, [=, this](const QString& token) {
        m_session.data(driveRequest("DELETE", fileResource(key), {}, token),
            GoogleDriveAPI::whenAnswered<void>(finish, [finish](const URLResponse& response) {
                if (response.statusCode == 204 || response.statusCode == 404)
                    return finish({});
                finish(std::unexpected(CloudError::uploadFailed(response.statusCode, u"Failed to delete file from Google Drive"_s)));
            }));
    }));
}

void GoogleDriveCloudProvider::setExpiration(int days, Completion done)
{
    qCInfo(lcGoogleDrive, "Google Drive setExpiration called (%d days). Custom lifecycle rules are unsupported, skipping.", days);
    later(std::move(done))({});
}

void GoogleDriveCloudProvider::removeExpiration(Completion done)
{
    qCInfo(lcGoogleDrive) << "Google Drive removeExpiration called. Custom lifecycle rules are unsupported, skipping.";
    later(std::move(done))({});
}

void GoogleDriveCloudProvider::validate(Completion done)
{
    qCInfo(lcGoogleDrive) << "Google Drive validating configuration";
    Completion finish = later(std::move(done));
    ensureValidAccessToken(orFail<QString>(finish, [=, this](const QString& token) {
        m_session.data(driveRequest("GET", kFiles, u"pageSize=1"_s, token),
            GoogleDriveAPI::whenAnswered<void>(finish, [finish](const URLResponse& response) {
                if (response.statusCode == 200)
                    return finish({});
                finish(std::unexpected(
                    CloudError::uploadFailed(response.statusCode, u"Validation failed: "_s + GoogleDriveAPI::bodyText(response.body))));
            }));
    }));
}

void GoogleDriveCloudProvider::ensureValidAccessToken(Then<QString> next)
{
    const QDateTime now = m_deps.clock.now();
    if (m_cachedAccessToken && m_tokenExpiresAt && *m_tokenExpiresAt > now.addSecs(60))
        return next(*m_cachedAccessToken);
    qCInfo(lcGoogleDrive) << "Refreshing Google Drive access token";
    if (m_refreshToken.isEmpty())
        return next(std::unexpected(CloudError::invalidCredentials()));
    m_deps.tokens.refreshAccessToken(
        m_refreshToken, m_clientId, m_clientSecret, [this, next](std::expected<GoogleDriveTokens, CloudError> tokens) {
            if (!tokens) {
                qCCritical(lcGoogleDrive).noquote() << "Failed to refresh access token:" << tokens.error().description();
                return next(std::unexpected(CloudError::invalidCredentials()));
            }
            if (!tokens->refreshToken.isEmpty() && tokens->refreshToken != m_refreshToken && m_deps.saveRefreshToken)
                m_deps.saveRefreshToken(tokens->refreshToken);
            m_cachedAccessToken = tokens->accessToken;
            m_tokenExpiresAt = m_deps.clock.now().addSecs(tokens->expiresIn);
            next(tokens->accessToken);
        });
}

void GoogleDriveCloudProvider::ensureFolder(const QString& accessToken, Then<QString> next)
{
    const std::optional<QString> stored = m_deps.defaults.string(folderIdCacheKey(m_folderName));
    if (!stored || stored->isEmpty())
        return searchFolder(accessToken, std::move(next));
    folderExists(*stored, accessToken, orFail<bool>(next, [this, accessToken, next, id = *stored](bool exists) {
        if (exists)
            return next(id);
        searchFolder(accessToken, next);
    }));
}

void GoogleDriveCloudProvider::folderExists(const QString& folderId, const QString& accessToken, Then<bool> next)
{
    // Asks for the trash state too: a folder in the trash is as good as gone.
    m_session.data(driveRequest("GET", fileResource(folderId), u"fields=id,trashed"_s, accessToken),
        GoogleDriveAPI::whenAnswered<bool>(next, [next](const URLResponse& response) {
            if (response.statusCode != 200)
                return next(false);
            const QJsonDocument document = QJsonDocument::fromJson(response.body);
            if (!document.isObject())
                return next(std::unexpected(CloudError::invalidResponse()));
            next(!document.object().value(u"trashed"_s).toBool());
        }));
}

void GoogleDriveCloudProvider::searchFolder(const QString& accessToken, Then<QString> next)
{
    const QString query = u"q="_s + GoogleDriveAPI::percentEncoded(folderSearchQuery(m_folderName)) + u"&fields="_s
        + GoogleDriveAPI::percentEncoded(u"files(id)"_s) + u"&pageSize=1"_s;
    m_session.data(driveRequest("GET", kFiles, query, accessToken),
        GoogleDriveAPI::whenAnswered<QString>(next, [this, accessToken, next](const URLResponse& response) {
            if (response.statusCode != 200)
                return next(std::unexpected(CloudError::invalidResponse()));
            const QJsonValue files = QJsonDocument::fromJson(response.body).object().value(u"files"_s);
            if (!files.isArray())
                return next(std::unexpected(CloudError::invalidResponse()));
            const QJsonArray hits = files.toArray();
            if (hits.isEmpty())
                return createFolder(accessToken, next);
            const QJsonValue id = hits.first().toObject().value(u"id"_s);
            if (!id.isString())
                return next(std::unexpected(CloudError::invalidResponse()));
            next(storeFolderId(id.toString()));
        }));
}

void GoogleDriveCloudProvider::createFolder(const QString& accessToken, Then<QString> next)
{
    qCInfo(lcGoogleDrive) << "Creating folder '<private>' in Google Drive";
    URLRequest request = driveRequest("POST", kFiles, {}, accessToken);
    GoogleDriveAPI::setJSONBody(request, {{u"name"_s, m_folderName}, {u"mimeType"_s, kFolderMimeType}});
    m_session.data(request, GoogleDriveAPI::whenAnswered<QString>(next, [this, next](const URLResponse& response) {
        if (response.statusCode != 200 && response.statusCode != 201)
            return next(std::unexpected(CloudError::invalidResponse()));
        const std::optional<QString> id = GoogleDriveAPI::decodeId(response.body);
        if (!id)
            return next(std::unexpected(CloudError::invalidResponse()));
        next(storeFolderId(*id));
    }));
}

QString GoogleDriveCloudProvider::storeFolderId(const QString& folderId)
{
    m_deps.defaults.set(folderIdCacheKey(m_folderName), folderId);
    return folderId;
}

void GoogleDriveCloudProvider::setFilePublicPermission(const QString& fileId, const QString& accessToken, Then<void> next)
{
    URLRequest request = driveRequest("POST", fileResource(fileId) + u"/permissions"_s, {}, accessToken);
    GoogleDriveAPI::setJSONBody(request, {{u"role"_s, u"reader"_s}, {u"type"_s, u"anyone"_s}});
    m_session.data(request, GoogleDriveAPI::whenAnswered<void>(next, [next](const URLResponse& response) {
        if (response.statusCode == 200 || response.statusCode == 201)
            return next({});
        qCCritical(lcGoogleDrive, "Failed to set public permissions: %d, <private>", response.statusCode);
        next(std::unexpected(CloudError::uploadFailed(response.statusCode, u"Failed to share file on Google Drive"_s)));
    }));
}
