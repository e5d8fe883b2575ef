#pragma once

#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProviderType.h"

#include <QJsonObject>
#include <QString>

#include <expected>
#include <optional>

// The saved settings of the user's own storage.
struct CloudConfiguration {
    CloudProviderType providerType = CloudProviderType::awsS3;
    QString bucket;                       // as typed; the folder name for Google Drive
    QString region;                       // may be empty
    std::optional<QString> endpoint;      // base URL of an S3-compatible service, as entered
    std::optional<QString> customDomain;  // an empty setting loads as none
    CloudExpireTime expireTime = CloudExpireTime::sevenDays;

    // S3: bucket and region non-blank; R2: bucket and endpoint non-blank; Google Drive: always;
    // the hosted cloud: never.
    bool isValid() const;
    bool operator==(const CloudConfiguration&) const = default;

    // "providerType", "bucket", "region", "endpoint", "customDomain", "expireTime" (raw values for
    // provider and expiry); an absent endpoint or domain leaves its key out.
    QJsonObject toJson() const;
    // The four keys other than "endpoint" and "customDomain" are required with their types; a
    // provider or expiry that is not a current raw value fails (legacy expiries are not mapped).
    // A missing or null endpoint or domain is absent; other keys are ignored. The error names the
    // key at fault.
    static std::expected<CloudConfiguration, QString> fromJson(const QJsonObject& object);
};
