#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudError.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <optional>

class DiagnosticLogger;

// A whole custom-storage setup with its secrets, as the credential archive carries it.
struct CloudCredentialTransferPayload {
    CloudConfiguration configuration;
    QString accessKey;
    QString secretKey;
    std::optional<QString> googleClientId;
    std::optional<QString> googleClientSecret;
    std::optional<QString> googleRefreshToken;

    bool operator==(const CloudCredentialTransferPayload&) const = default;

    // Compact UTF-8 JSON with the field names as keys; "configuration" holds the configuration's
    // JSON form and absent Google values leave their keys out.
    QByteArray toJson() const;
    // "configuration", "accessKey" and "secretKey" are required; a missing or null Google key is
    // absent; other keys are ignored. The error names what is at fault (never a value).
    static std::expected<CloudCredentialTransferPayload, QString> fromJson(const QByteArray& json);
};

// The access pair of a custom storage as the keychain holds it.
struct CloudCredentialPair {
    QString accessKey;
    QString secretKey;
};

// What the export payload is built from: the saved configuration and the keychain. The cloud
// manager answers it; GUI thread.
class CloudTransferPayloadSource {
public:
    virtual ~CloudTransferPayloadSource() = default;
    // The saved custom configuration; none when cloud storage is not set up.
    virtual std::optional<CloudConfiguration> loadConfiguration() = 0;
    // The stored pair; `context` names the asking operation for the keychain's log entries.
    virtual std::optional<CloudCredentialPair> loadCredentialPair(const QString& context) = 0;
    // The stored Google refresh token; none when not stored or unreadable.
    virtual std::optional<QString> loadGoogleRefreshToken() = 0;
};

// The payload of the saved setup: for Google Drive the pair doubles as the OAuth client id and
// secret, with the stored refresh token; the other providers carry no Google values.
// notConfigured without a configuration or a stored pair.
std::expected<CloudCredentialTransferPayload, CloudError> exportTransferPayload(CloudTransferPayloadSource& source, DiagnosticLogger& log);
