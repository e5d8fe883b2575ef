#pragma once

#include "Services/Cloud/S3CloudProvider.h"
#include "Services/Cloud/S3MultipartUploading.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>
#include <vector>

// Stands in for the multipart uploader: records what it was built from and each upload, and
// answers on a later turn with a result that carries the key.
class RecordingMultipartUploader final : public S3MultipartUploading {
public:
    struct Built {
        QString accessKey, region, bucket;
        QUrl endpoint;
        qint64 partSize = 0;
    };
    struct Call {
        QString filePath, key, contentType;
        CloudExpireTime expireTime;
    };
    struct Log {
        std::vector<Built> built;
        std::vector<Call> calls;
    };

    explicit RecordingMultipartUploader(std::shared_ptr<Log> log) : m_log(std::move(log)) {}

    static S3MultipartFactory factory(std::shared_ptr<Log> log)
    {
        return [log](const S3MultipartSettings& settings) -> std::unique_ptr<S3MultipartUploading> {
            log->built.push_back({settings.accessKey, settings.region, settings.bucket, settings.endpoint, settings.partSize});
            return std::make_unique<RecordingMultipartUploader>(log);
        };
    }

    void upload(const QString& filePath, const QString& key, const QString& contentType, CloudExpireTime expireTime,
                CloudProvider::Progress, CloudProvider::UploadCompletion done) override
    {
        m_log->calls.push_back({filePath, key, contentType, expireTime});
        QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done), key] {
            done(CloudUploadResult{QUrl(QStringLiteral("https://multipart.invalid/") + key), key, 0, {}});
        });
    }

private:
    std::shared_ptr<Log> m_log;
};
