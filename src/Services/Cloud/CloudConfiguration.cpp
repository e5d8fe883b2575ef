#include "Services/Cloud/CloudConfiguration.h"

#include "Services/Cloud/CloudJson.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool CloudConfiguration::isValid() const
{
    // Blank: nothing but spaces and tabs; a line break counts as content.
    const auto filled = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'\t' && c.category() != QChar::Separator_Space; });
    };
    switch (providerType) {
    case CloudProviderType::awsS3: return filled(bucket) && filled(region);
    case CloudProviderType::cloudflareR2: return filled(bucket) && filled(endpoint.value_or(QString()));
    case CloudProviderType::googleDrive: return true;
    case CloudProviderType::vuroCloud: break;
    }
    return false;
}

QJsonObject CloudConfiguration::toJson() const
{
    QJsonObject object{
        {u"providerType"_s, toRaw(providerType).toString()},
        {u"bucket"_s, bucket},
        {u"region"_s, region},
        {u"expireTime"_s, toRaw(expireTime).toString()},
    };
    if (endpoint)
        object.insert(u"endpoint"_s, *endpoint);
    if (customDomain)
        object.insert(u"customDomain"_s, *customDomain);
    return object;
}

std::expected<CloudConfiguration, QString> CloudConfiguration::fromJson(const QJsonObject& object)
{
    CloudConfiguration config;
    const std::optional<QString> provider = CloudJson::string(object, u"providerType");
    const std::optional<CloudProviderType> type = provider ? cloudProviderTypeFromRaw(*provider) : std::nullopt;
    if (!type)
        return std::unexpected(u"providerType"_s);
    config.providerType = *type;
    for (const auto& [key, field] : {std::pair{u"bucket"_s, &config.bucket}, std::pair{u"region"_s, &config.region}}) {
        const std::optional<QString> value = CloudJson::string(object, key);
        if (!value)
            return std::unexpected(key);
        *field = *value;
    }
    for (const auto& [key, field] : {std::pair{u"endpoint"_s, &config.endpoint}, std::pair{u"customDomain"_s, &config.customDomain}}) {
        const std::optional<std::optional<QString>> value = CloudJson::optionalString(object, key);
        if (!value)
            return std::unexpected(key);
        *field = *value;
    }
    const std::optional<QString> expiry = CloudJson::string(object, u"expireTime");
    const std::optional<CloudExpireTime> time = expiry ? cloudExpireTimeFromRaw(*expiry) : std::nullopt;
    if (!time)
        return std::unexpected(u"expireTime"_s);
    config.expireTime = *time;
    return config;
}
