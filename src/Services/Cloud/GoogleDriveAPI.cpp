#include "Services/Cloud/GoogleDriveAPI.h"

#include <QJsonDocument>
#include <QStringDecoder>

namespace GoogleDriveAPI {

QString percentEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

URLRequest request(const QUrl& origin, const QByteArray& method, const QString& path, const QString& query, const QString& accessToken)
{
    QUrl url = origin;
    url.setPath(path, QUrl::TolerantMode);
    url.setQuery(query.isEmpty() ? QString() : query, QUrl::TolerantMode);
    return request(url, method, accessToken);
}

URLRequest request(const QUrl& url, const QByteArray& method, const QString& accessToken)
{
    URLRequest request;
    request.request.setUrl(url);
    request.method = method;
    // Redirects are not followed: a resumable chunk's 308 is an answer, and the token stays on Drive.
    request.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    return request;
}

void setJSONBody(URLRequest& request, const QJsonObject& object, const QByteArray& contentType)
{
    request.request.setRawHeader("Content-Type", contentType);
    request.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString bodyText(const QByteArray& body)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(body);
    return decoder.hasError() ? QString() : text;
}

std::optional<QString> decodeId(const QByteArray& body)
{
    const QJsonValue id = QJsonDocument::fromJson(body).object().value(QLatin1String("id"));
    if (!id.isString())
        return std::nullopt;
    return id.toString();
}

} // namespace GoogleDriveAPI
