#include "Services/Cloud/GoogleDriveTransfer.h"

#include "Services/Cloud/GoogleDriveAPI.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isCreated(int status)
{
    return status == 200 || status == 201;
}

CloudError fileError(const QString& path)
{
    return CloudError::fileNotFound(QUrl::fromLocalFile(path));
}

} // namespace

void GoogleDriveTransfer::run(
    URLSessionProtocol& session, const QUrl& apiOrigin, GoogleDriveUpload upload, Progress progress, Completion done)
{
    const bool multipart = upload.fileSize <= multipartLimit;
    auto transfer = std::make_shared<GoogleDriveTransfer>(session, apiOrigin, std::move(upload), std::move(progress), std::move(done));
    if (multipart)
        transfer->sendMultipart();
    else
        transfer->startSession();
}

GoogleDriveTransfer::GoogleDriveTransfer(
    URLSessionProtocol& session, QUrl apiOrigin, GoogleDriveUpload upload, Progress progress, Completion done)
    : m_session(session)
    , m_apiOrigin(std::move(apiOrigin))
    , m_upload(std::move(upload))
    , m_progress(std::move(progress))
    , m_done(std::move(done))
    , m_file(m_upload.filePath)
{
}

QByteArray GoogleDriveTransfer::createMultipartBody(
    const QString& boundary, const QJsonObject& metadata, const QByteArray& fileData, const QString& contentType)
{
    const QByteArray dashes = "--" + boundary.toUtf8();
    QByteArray body;
    body.reserve(fileData.size() + 512);
    body += dashes + "\r\n";
    body += "Content-Type: application/json; charset=UTF-8\r\n\r\n";
    body += QJsonDocument(metadata).toJson(QJsonDocument::Compact);
    body += "\r\n";
    body += dashes + "\r\n";
    body += "Content-Type: " + contentType.toUtf8() + "\r\n\r\n";
    body += fileData;
    body += "\r\n";
    body += dashes + "--\r\n";
    return body;
}

QJsonObject GoogleDriveTransfer::metadata(const GoogleDriveUpload& upload)
{
    QJsonObject metadata {{u"name"_s, QFileInfo(upload.filePath).fileName()}};
    if (!upload.existingKey)
        metadata.insert(u"parents"_s, QJsonArray {upload.folderId});
    return metadata;
}

bool GoogleDriveTransfer::isTrustedSessionURL(const QUrl& sessionURL, const QUrl& apiOrigin)
{
    if (!sessionURL.isValid() || sessionURL.isRelative() || sessionURL.host().isEmpty())
        return false;
    if (sessionURL.host().compare(apiOrigin.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString scheme = sessionURL.scheme().toLower();
    if (scheme == u"https")
        return true;
    return scheme == apiOrigin.scheme().toLower() && sessionURL.port() == apiOrigin.port();
}

URLRequest GoogleDriveTransfer::uploadRequest(const QByteArray& uploadType) const
{
    QString path = u"/upload/drive/v3/files"_s;
    if (m_upload.existingKey)
        path += u'/' + GoogleDriveAPI::percentEncoded(*m_upload.existingKey);
    return GoogleDriveAPI::request(m_apiOrigin, m_upload.existingKey ? "PATCH" : "POST", path,
        u"uploadType="_s + QString::fromLatin1(uploadType), m_upload.accessToken);
}

void GoogleDriveTransfer::sendMultipart()
{
    const QString boundary = u"Boundary-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QFile file(m_upload.filePath);
    if (!file.open(QIODevice::ReadOnly))
        return finish(std::unexpected(fileError(m_upload.filePath)));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return finish(std::unexpected(fileError(m_upload.filePath)));
    file.close();

    URLRequest request = uploadRequest("multipart");
    request.request.setRawHeader("Content-Type", "multipart/related; boundary=" + boundary.toUtf8());
    request.body = createMultipartBody(boundary, metadata(m_upload), data, m_upload.contentType);
    report(0.1);
    m_session.data(request,
        GoogleDriveAPI::whenAnswered<QString>([self = shared_from_this()](auto result) { self->finish(std::move(result)); },
            [self = shared_from_this()](const URLResponse& response) {
                if (!isCreated(response.statusCode))
                    return self->finish(std::unexpected(CloudError::uploadFailed(
                        response.statusCode, u"Multipart upload failed: "_s + GoogleDriveAPI::bodyText(response.body))));
                const std::optional<QString> id = GoogleDriveAPI::decodeId(response.body);
                if (!id)
                    return self->finish(std::unexpected(CloudError::invalidResponse()));
                self->report(1.0);
                self->finish(*id);
            }));
}

void GoogleDriveTransfer::startSession()
{
    URLRequest request = uploadRequest("resumable");
    GoogleDriveAPI::setJSONBody(request, metadata(m_upload), "application/json; charset=UTF-8");
    request.request.setRawHeader("X-Upload-Content-Type", m_upload.contentType.toUtf8());
    request.request.setRawHeader("X-Upload-Content-Length", QByteArray::number(m_upload.fileSize));
    m_session.data(request,
        GoogleDriveAPI::whenAnswered<QString>([self = shared_from_this()](auto result) { self->finish(std::move(result)); },
            [self = shared_from_this()](const URLResponse& response) {
                const QUrl sessionURL = QUrl::fromEncoded(response.header("Location"), QUrl::StrictMode);
                // The session URL receives the bearer token: only Drive's own upload host may have it.
                if (!isCreated(response.statusCode) || !isTrustedSessionURL(sessionURL, self->m_apiOrigin))
                    return self->finish(std::unexpected(CloudError::invalidResponse()));
                if (!self->m_file.open(QIODevice::ReadOnly))
                    return self->finish(std::unexpected(fileError(self->m_upload.filePath)));
                self->m_sessionURL = sessionURL;
                self->sendChunk();
            }));
}

void GoogleDriveTransfer::sendChunk()
{
    if (m_offset >= m_upload.fileSize)
        return finish(std::unexpected(CloudError::invalidResponse()));
    if (!m_file.seek(m_offset))
        return finish(std::unexpected(fileError(m_upload.filePath)));
    const qint64 length = std::min(chunkSize, m_upload.fileSize - m_offset);
    const QByteArray chunk = m_file.read(length);
    // A file that shrank since its size was read would send less than its Content-Length says.
    if (chunk.size() != length)
        return finish(std::unexpected(fileError(m_upload.filePath)));

    URLRequest request = GoogleDriveAPI::request(m_sessionURL, "PUT", m_upload.accessToken);
    request.request.setHeader(QNetworkRequest::ContentLengthHeader, length);
    request.request.setRawHeader("Content-Range",
        "bytes " + QByteArray::number(m_offset) + '-' + QByteArray::number(m_offset + length - 1) + '/'
            + QByteArray::number(m_upload.fileSize));
    request.body = chunk;
    m_session.data(request,
        GoogleDriveAPI::whenAnswered<QString>([self = shared_from_this()](auto result) { self->finish(std::move(result)); },
            [self = shared_from_this(), length](const URLResponse& response) { self->answerChunk(response, length); }));
}

void GoogleDriveTransfer::answerChunk(const URLResponse& response, qint64 length)
{
    m_offset += length;
    report(double(m_offset) / double(m_upload.fileSize));
    if (m_offset == m_upload.fileSize) {
        if (!isCreated(response.statusCode))
            return finish(std::unexpected(CloudError::uploadFailed(
                response.statusCode, u"Resumable upload final chunk failed: "_s + GoogleDriveAPI::bodyText(response.body))));
        const std::optional<QString> id = GoogleDriveAPI::decodeId(response.body);
        return finish(id ? std::expected<QString, CloudError>(*id) : std::unexpected(CloudError::invalidResponse()));
    }
    if (response.statusCode != 308)
        return finish(std::unexpected(
            CloudError::uploadFailed(response.statusCode, u"Resumable upload chunk failed: "_s + GoogleDriveAPI::bodyText(response.body))));
    sendChunk();
}

void GoogleDriveTransfer::report(double fraction) const
{
    if (m_progress)
        m_progress(fraction);
}

void GoogleDriveTransfer::finish(std::expected<QString, CloudError> result)
{
    m_file.close();
    if (Completion done = std::exchange(m_done, nullptr))
        done(std::move(result));
}
