#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Network/URLSessionProtocol.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <expected>
#include <utility>

// AWS Signature Version 4 ("AWS4-HMAC-SHA256", credentials in the Authorization header) for
// S3-compatible storage. Stateless; safe on any thread. Build the request completely (method,
// URL with its query, every header to sign), compute the payload hash, sign, and send the result
// unchanged: a header added afterwards goes unsigned.
namespace AWSV4Signer {

inline constexpr QLatin1StringView unsignedPayload{"UNSIGNED-PAYLOAD"};

// What one signing produced, for tests and the signing bench.
struct Signature {
    QByteArray canonicalRequest;
    QByteArray stringToSign;
    QByteArray signedHeaders;
    QByteArray signature;      // 64 lowercase hexadecimal characters
    QByteArray authorization;  // the Authorization header's value
};

// A request reduced to what is signed: the method, the URL and the headers in their order.
struct SigningInput {
    QByteArray method;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
};

// The signer's pure core: canonical request, string to sign and signature over the given headers
// as they are (the caller has set Host, x-amz-date and x-amz-content-sha256), for the instant
// `at` (UTC).
Signature signCore(const SigningInput& input, const QString& accessKey, const QString& secretKey, const QString& region,
                   const QString& service, const QByteArray& payloadHash, const QDateTime& at);

// Adds Host (the URL's host, with its port when it is not the scheme's default), x-amz-date,
// x-amz-content-sha256 and Authorization to a copy of the request and returns it; an Authorization
// of an earlier signing is replaced, not signed. A request without method, URL or host fails with
// signingFailed ("Invalid request URL or method").
std::expected<URLRequest, CloudError> sign(const URLRequest& request, const QString& accessKey, const QString& secretKey,
                                           const QString& region, const QString& service, const QByteArray& payloadHash,
                                           const QDateTime& at = QDateTime::currentDateTimeUtc());

// Lowercase hexadecimal SHA-256 of the bytes (a text's UTF-8 bytes).
QByteArray sha256Hex(QByteArrayView bytes);
QByteArray sha256Hex(const QString& text);
QByteArray hmacSHA256(const QByteArray& key, const QString& data);
QByteArray hmacSHA256Hex(const QByteArray& key, const QString& data);
QByteArray deriveSigningKey(const QString& secretKey, const QString& dateStamp, const QString& region, const QString& service);
// Every byte outside A–Z a–z 0–9 - . _ ~ as %XX (upper-case); with `keepSlash` a "/" stays.
QByteArray uriEncode(QByteArrayView utf8, bool keepSlash = false);
// "yyyyMMdd'T'HHmmss'Z'" and "yyyyMMdd", UTC.
QString amzDateString(const QDateTime& at);
QString dateStampString(const QDateTime& at);

} // namespace AWSV4Signer

// Base64 (standard alphabet, padded) of the MD5 digest: always 24 characters.
QByteArray md5Base64(QByteArrayView bytes);
