#pragma once

#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProvider.h"

#include <QString>

// Sends one large file as a multipart upload; completion once on the GUI thread, later turn.
class S3MultipartUploading {
public:
    virtual ~S3MultipartUploading() = default;
    virtual void upload(const QString& filePath, const QString& key, const QString& contentType, CloudExpireTime expireTime,
                        CloudProvider::Progress progress, CloudProvider::UploadCompletion done) = 0;
};
