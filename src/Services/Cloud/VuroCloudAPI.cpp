#include "Services/Cloud/VuroCloudAPI.h"

#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Crypto.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudJson.h"
#include "Services/Network/HTTPReasonPhrase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct ErrorEnvelope {
    QString code;
    QString message;
};

std::optional<ErrorEnvelope> errorEnvelope(const QByteArray& body)
{
    const std::optional<QJsonObject> root = CloudJson::object(body);
    if (!root || !root->value(u"error").isObject())
        return std::nullopt;
    const QJsonObject inner = root->value(u"error").toObject();
    std::optional<QString> code = CloudJson::string(inner, u"code");
    std::optional<QString> message = CloudJson::string(inner, u"message");
    if (!code || !message)
        return std::nullopt;
    return ErrorEnvelope{std::move(*code), std::move(*message)};
}

} // namespace

std::optional<QUrl> VuroCloudAPI::httpsOrigin(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> VuroCloudAPI::baseURL()
{
    static const std::optional<QUrl> url = httpsOrigin(BuildInfo::hostedApiUrl());
    return url;
}

std::optional<QUrl> VuroCloudAPI::shareBaseURL()
{
    static const std::optional<QUrl> url = httpsOrigin(BuildInfo::hostedShareUrl());
    return url;
}

std::optional<QString> VuroCloudAPI::idExtension(QStringView contentType)
{
    const auto it = std::ranges::find(idExtensions, contentType, &VuroCloudIdExtension::contentType);
    if (it == idExtensions.end())
        return std::nullopt;
    return it->extension.toString();
}

std::optional<QString> VuroCloudAPI::makeUploadId(const QString& extension)
{
    const std::optional<QByteArray> bytes = Crypto::randomBytes(9);
    if (!bytes)
        return std::nullopt;
    return QString::fromLatin1(Crypto::base64Url(*bytes)) + u'.' + extension;
}

std::vector<CloudExpireTime> VuroCloudAPI::expireTimeOptions()
{
    std::vector<CloudExpireTime> options;
    for (const CloudExpireTimeInfo& info : kCloudExpireTimes)
        if (info.isHosted)
            options.push_back(info.time);
    return options;
}

QStringList VuroCloudAPI::expireTimeRawValues()
{
    QStringList names;
    for (const CloudExpireTime time : expireTimeOptions())
        names << toRaw(time).toString();
    return names;
}

int VuroCloudAPI::expireDays(CloudExpireTime time)
{
    const auto it = std::ranges::find(kCloudExpireTimes, time, &CloudExpireTimeInfo::time);
    return it != kCloudExpireTimes.end() && it->isHosted ? it->days : 7;
}

CloudExpireTime VuroCloudAPI::storedExpireTime(const UserDefaults& defaults)
{
    if (const std::optional<QString> text = defaults.stored(CloudSettingKeys::vuroCloudExpireTime))
        if (const std::optional<CloudExpireTime> time = cloudExpireTimeFromRaw(*text)) {
            const std::vector<CloudExpireTime> options = expireTimeOptions();
            if (std::ranges::find(options, *time) != options.end())
                return *time;
        }
    return CloudExpireTime::sevenDays;
}

CloudError VuroCloudAPI::error(int statusCode, const QByteArray& body)
{
    const std::optional<ErrorEnvelope> envelope = errorEnvelope(body);
    const auto hasCode = [&](QStringView code) { return envelope && envelope->code == code; };
    if (statusCode == 413 || hasCode(u"payload_too_large"))
        return CloudError::fileTooLarge();
    if (statusCode == 415 || hasCode(u"unsupported_media_type"))
        return CloudError::unsupportedFileType();
    if (hasCode(u"quota_exceeded"))
        return CloudError::quotaExceeded();
    if (statusCode == 429 || hasCode(u"rate_limited"))
        return CloudError::rateLimited();
    return CloudError::uploadFailed(statusCode, envelope ? envelope->message : httpReasonPhrase(statusCode));
}

QString VuroCloudAPI::percentEncoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl VuroCloudAPI::url(const QUrl& base, const QStringList& components, const QString& encodedQuery)
{
    QUrl url = base;
    QString path = base.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    for (const QString& component : components)
        path += u'/' + percentEncoded(component);
    url.setPath(path, QUrl::TolerantMode);
    if (!encodedQuery.isEmpty())
        url.setQuery(encodedQuery, QUrl::TolerantMode);
    return url;
}
