#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudExpireTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <array>
#include <optional>
#include <vector>

class UserDefaults;

struct VuroCloudIdExtension {
    QStringView contentType;  // lower case, no parameters
    QStringView extension;
};

// What the hosted cloud accepts, and how its replies and ids are read and made. Pure functions
// and constants; any thread.
namespace VuroCloudAPI {
// The API origin and the share-link origin the build was made with; none when the build has none
// or it is not an https origin with a host (the hosted storage is then not configured).
std::optional<QUrl> baseURL();
std::optional<QUrl> shareBaseURL();
// `text` as an https URL with a host; none otherwise.
std::optional<QUrl> httpsOrigin(const QString& text);

// The content types the service stores, with the extension each gives an upload id.
inline constexpr std::array idExtensions{
    VuroCloudIdExtension{u"image/png", u"png"},   VuroCloudIdExtension{u"image/jpeg", u"jpg"},
    VuroCloudIdExtension{u"image/gif", u"gif"},   VuroCloudIdExtension{u"image/webp", u"webp"},
    VuroCloudIdExtension{u"image/tiff", u"tiff"}, VuroCloudIdExtension{u"image/bmp", u"bmp"},
    VuroCloudIdExtension{u"image/heic", u"heic"}, VuroCloudIdExtension{u"video/mp4", u"mp4"},
    VuroCloudIdExtension{u"video/quicktime", u"mov"},
};
// The extension of `contentType` (exact, case-sensitive); none when the service does not take it.
std::optional<QString> idExtension(QStringView contentType);
// 12 base64url characters from 9 secure random bytes, ".", then `extension`: "Zm9vYmFyYmF6.png".
// None when the random source fails.
std::optional<QString> makeUploadId(const QString& extension);

// 1d, 3d, 7d, 14d, 30d.
std::vector<CloudExpireTime> expireTimeOptions();
QStringList expireTimeRawValues();
// The days of one of the hosted options; 7 for any other expiry.
int expireDays(CloudExpireTime time);
// The expiry stored under CloudSettingKeys::vuroCloudExpireTime when it is one of the hosted
// options; 7d otherwise.
CloudExpireTime storedExpireTime(const UserDefaults& defaults);

// The error of a reply whose status is outside 200-299, from its status and its error envelope
// {"error": {"code": …, "message": …}}. Never fails.
CloudError error(int statusCode, const QByteArray& body);
// Every UTF-8 byte outside A-Z a-z 0-9 "-._~" as "%" and two upper-case hex digits.
QString percentEncoded(const QString& value);
// `base` with each of `components` appended as one encoded path segment ("/" included), then
// `encodedQuery` as it is, when given.
QUrl url(const QUrl& base, const QStringList& components, const QString& encodedQuery = {});
}  // namespace VuroCloudAPI
