#pragma once

#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProvider.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// Sends one large file as a multipart upload; completion once on the GUI thread, later turn.
class S3MultipartUploading {
public:
    virtual ~S3MultipartUploading() = default;
    virtual void upload(const QString& filePath, const QString& key, const QString& contentType, CloudExpireTime expireTime,
                        CloudProvider::Progress progress, CloudProvider::UploadCompletion done) = 0;
    // Aborts on the storage the uploads of this storage that an earlier failure or the program's
    // end left incomplete; `done` (may be empty) runs once, on a later turn, whatever each abort
    // did. None to abort here by default.
    virtual void abortInterrupted(std::function<void()> done)
    {
        if (done)
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done), Qt::QueuedConnection);
    }
};
