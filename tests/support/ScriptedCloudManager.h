#pragma once

#include "Services/Cloud/CloudManaging.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <deque>

// A cloud of the test's own: configured or not, each upload recorded and answered on a later turn
// of the event loop with the next scripted result (a link under https://cloud.test/ when none is
// left).
class ScriptedCloudManager : public CloudManaging {
public:
    struct Upload {
        QString filePath;
        std::optional<QString> existingKey;
    };

    bool configured = true;
    std::vector<Upload> uploads;
    std::deque<std::expected<CloudUploadResult, CloudError>> results;

    bool isConfigured() const override { return configured; }
    void reserveUpload(const QString&, ReserveCompletion done) override
    {
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt); });
    }
    void upload(const QString& filePath, const std::optional<QString>& existingKey, const std::optional<CloudUploadReservation>&,
                UploadCompletion done) override
    {
        uploads.push_back({filePath, existingKey});
        std::expected<CloudUploadResult, CloudError> result = CloudUploadResult{
            .publicURL = QUrl(QStringLiteral("https://cloud.test/") + QFileInfo(filePath).fileName()),
            .key = QStringLiteral("key-%1").arg(uploads.size()),
            .fileSize = QFileInfo(filePath).size(),
            .uploadedAt = QDateTime::currentDateTimeUtc(),
        };
        if (!results.empty()) {
            result = results.front();
            results.pop_front();
        }
        QTimer::singleShot(0, [done = std::move(done), result] { done(result); });
    }
    void deleteByKey(const QString&, DeleteCompletion done) override
    {
        QTimer::singleShot(0, [done = std::move(done)] { done({}); });
    }
};
