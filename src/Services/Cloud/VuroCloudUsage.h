#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The hosted account's usage as the service reports it ("v1/usage").
struct VuroCloudUsage {
    qint64 objectCount = 0;       // files stored
    qint64 totalBytes = 0;        // bytes stored
    qint64 quotaBytes = 0;        // storage quota
    qint64 maxUploadBytes = 0;    // largest upload accepted
    qint64 uploadsToday = 0;      // uploads made in the current day
    qint64 dailyUploadLimit = 0;  // uploads allowed per day
    std::optional<qint64> freeQuotaBytes;  // when the service reports it

    // The reply's JSON object; none when a required key is missing or a value has another type.
    static std::optional<VuroCloudUsage> fromJson(const QByteArray& data);
    bool operator==(const VuroCloudUsage&) const = default;
};
