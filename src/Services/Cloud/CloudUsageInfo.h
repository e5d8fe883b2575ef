#pragma once

#include "Services/Cloud/CloudProviderType.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <expected>
#include <optional>

// Why a stored usage record could not be read or written.
struct CloudUsageCodingError {
    QString reason;
    QString description() const { return reason; }
};

// The measured usage of the user's own storage: bytes and objects under the upload prefix and the
// days of the bucket's auto-expire rule.
struct CloudUsageInfo {
    CloudProviderType providerType = CloudProviderType::awsS3;
    qint64 totalStorageBytes = 0;
    qint64 objectCount = 0;
    std::optional<qint64> lifecycleRuleDays;
    QDateTime fetchedAt;

    // The total in decimal units, as file sizes are shown: "512 bytes", "1.5 MB".
    QString formattedStorage() const;

    // Keys are the field names: "providerType" (raw value), "totalStorageBytes", "objectCount",
    // "lifecycleRuleDays" (left out when none) and "fetchedAt" (seconds since 2001-01-01 00:00 UTC,
    // a JSON number). Writing fails for an invalid date.
    std::expected<QJsonObject, CloudUsageCodingError> toJson() const;
    // Every key but "lifecycleRuleDays" required with its kind (absent or null: no rule); other
    // keys ignored.
    static std::expected<CloudUsageInfo, CloudUsageCodingError> fromJson(const QJsonObject& object);

    bool operator==(const CloudUsageInfo&) const = default;
};

// A byte count as the system's file-size formatter writes it ("1.5 MB", "999 bytes").
QString cloudByteCountText(qint64 bytes);
