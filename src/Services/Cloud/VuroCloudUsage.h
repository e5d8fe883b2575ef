#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The hosted service's usage record, the reply of "v1/usage".
struct VuroCloudUsage {
    qint64 objectCount = 0;   // files stored now
    qint64 totalBytes = 0;    // bytes stored now
    qint64 quotaBytes = 0;    // storage quota
    qint64 maxUploadBytes = 0;  // largest upload accepted
    qint64 uploadsToday = 0;  // uploads made in the current day
    qint64 dailyUploadLimit = 0;  // uploads allowed per day
    std::optional<qint64> freeQuotaBytes;  // when the service reports it

    // One JSON object: every key but "freeQuotaBytes" required as a whole JSON number within the
    // 64-bit range; "freeQuotaBytes" absent or null is none. Other keys are ignored. None when the
    // record does not decode.
    static std::optional<VuroCloudUsage> fromJson(const QByteArray& json);

    bool operator==(const VuroCloudUsage&) const = default;
};
