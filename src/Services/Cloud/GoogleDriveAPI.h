#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Network/URLSessionProtocol.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>

// What every Google Drive API v3 request is built from.
namespace GoogleDriveAPI {

// Text for a path or query: every character but A-Z a-z 0-9 - . _ ~ as %XX of its UTF-8 bytes,
// so an id is one path segment and a query value cannot add items.
QString percentEncoded(const QString& text);

// A request to `origin` with the encoded `path` and `query` (empty: none), the default time limit
// and "Authorization: Bearer <accessToken>"; redirects are answers, never followed.
URLRequest request(const QUrl& origin, const QByteArray& method, const QString& path, const QString& query, const QString& accessToken);
// The same to a full URL.
URLRequest request(const QUrl& url, const QByteArray& method, const QString& accessToken);

// Compact JSON of `object` as the body, with "Content-Type" `contentType`.
void setJSONBody(URLRequest& request, const QJsonObject& object, const QByteArray& contentType = "application/json");

// The body as UTF-8 text; empty when it is not valid UTF-8.
QString bodyText(const QByteArray& body);

// The text member "id" of a JSON object; none when the body is no such object.
std::optional<QString> decodeId(const QByteArray& body);

// Hands an answered request to `answered`; a transport failure ends `done` with networkError.
template <typename T>
std::function<void(URLSessionProtocol::Result)> whenAnswered(
    std::function<void(std::expected<T, CloudError>)> done, std::function<void(const URLResponse&)> answered)
{
    return [done = std::move(done), answered = std::move(answered)](URLSessionProtocol::Result result) {
        if (!result)
            return done(std::unexpected(CloudError::networkError(result.error())));
        answered(*result);
    };
}

} // namespace GoogleDriveAPI
