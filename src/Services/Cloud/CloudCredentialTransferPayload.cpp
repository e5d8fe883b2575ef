#include "Services/Cloud/CloudCredentialTransferPayload.h"

#include "Services/Cloud/CloudJson.h"
#include "Services/Cloud/CloudLogContext.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QJsonDocument>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using GoogleField = std::optional<QString> CloudCredentialTransferPayload::*;
constexpr std::array<std::pair<QStringView, GoogleField>, 3> kGoogleFields {{
    {u"googleClientId", &CloudCredentialTransferPayload::googleClientId},
    {u"googleClientSecret", &CloudCredentialTransferPayload::googleClientSecret},
    {u"googleRefreshToken", &CloudCredentialTransferPayload::googleRefreshToken},
}};

} // namespace

QByteArray CloudCredentialTransferPayload::toJson() const
{
    QJsonObject object {
        {u"configuration"_s, configuration.toJson()},
        {u"accessKey"_s, accessKey},
        {u"secretKey"_s, secretKey},
    };
    for (const auto& [key, field] : kGoogleFields)
        if (const std::optional<QString>& value = this->*field)
            object.insert(key, *value);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::expected<CloudCredentialTransferPayload, QString> CloudCredentialTransferPayload::fromJson(const QByteArray& json)
{
    const std::optional<QJsonObject> object = CloudJson::object(json);
    if (!object)
        return std::unexpected(u"not a JSON object"_s);
    const QJsonValue configuration = object->value(u"configuration"_s);
    if (!configuration.isObject())
        return std::unexpected(u"configuration"_s);
    const std::expected<CloudConfiguration, QString> config = CloudConfiguration::fromJson(configuration.toObject());
    if (!config)
        return std::unexpected(u"configuration."_s + config.error());
    CloudCredentialTransferPayload payload;
    payload.configuration = *config;
    for (const auto& [key, field] : {std::pair {u"accessKey"_s, &payload.accessKey}, std::pair {u"secretKey"_s, &payload.secretKey}}) {
        const std::optional<QString> value = CloudJson::string(*object, key);
        if (!value)
            return std::unexpected(key);
        *field = *value;
    }
    for (const auto& [key, field] : kGoogleFields) {
        const std::optional<std::optional<QString>> value = CloudJson::optionalString(*object, key);
        if (!value)
            return std::unexpected(key.toString());
        payload.*field = *value;
    }
    return payload;
}

std::expected<CloudCredentialTransferPayload, CloudError> exportTransferPayload(CloudTransferPayloadSource& source, DiagnosticLogger& log)
{
    const std::optional<CloudConfiguration> config = source.loadConfiguration();
    const std::optional<CloudCredentialPair> pair = config ? source.loadCredentialPair(u"exportTransferPayload"_s) : std::nullopt;
    if (!pair) {
        log.log(
            DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, u"Cloud credential export failed because cloud is not configured"_s);
        return std::unexpected(CloudError::notConfigured());
    }
    log.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud credential export payload prepared"_s, cloudContext(*config));
    CloudCredentialTransferPayload payload {*config, pair->accessKey, pair->secretKey, {}, {}, {}};
    if (config->providerType == CloudProviderType::googleDrive) {
        payload.googleClientId = pair->accessKey;
        payload.googleClientSecret = pair->secretKey;
        payload.googleRefreshToken = source.loadGoogleRefreshToken();
    }
    return payload;
}
