#pragma once

#include "Services/Network/URLSessionProtocol.h"

#include <QString>
#include <QUrl>

#include <optional>

// Path-style addresses under an endpoint: the endpoint's path, "/", the bucket, then "/" and the
// key. The path is percent-encoded exactly as the request signature's canonical URI, so a key with
// blanks, "+", "%", "#", "?" or other letters stays one path.
namespace S3Addressing {
QUrl bucketURL(const QUrl& endpoint, const QString& bucket);
QUrl objectURL(const QUrl& endpoint, const QString& bucket, const QString& key);
// The link of an object: under the custom domain when one is set and not empty ("https://" put in
// front unless it begins with "http"), else the object's path-style URL.
QUrl publicURL(const QUrl& endpoint, const QString& bucket, const std::optional<QString>& customDomain, const QString& key);
// A request that does not follow redirects: a redirect is the service's answer, and following it
// would resend the signed request elsewhere.
URLRequest request(const QUrl& url, const QByteArray& method);
} // namespace S3Addressing
