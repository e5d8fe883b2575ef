#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProviderType.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>

// The object key and public link an upload of a file will get, told before the upload.
struct CloudUploadReservation {
    QString providerType;  // the raw name of the provider that made it
    QString key;
    QUrl publicURL;
    bool operator==(const CloudUploadReservation&) const = default;
};

// A stored upload.
struct CloudUploadResult {
    QUrl publicURL;   // the link to share
    QString key;      // object key, Drive file id or hosted upload id: the handle for overwrite and delete
    qint64 fileSize = 0;  // bytes
    QDateTime uploadedAt;
};

// Where an upload goes.
struct CloudUploadDestination {
    enum class Kind { reserved, overwrite, newObject };

    Kind kind = Kind::newObject;
    QString key;  // reserved, overwrite

    static CloudUploadDestination reserved(QString key) { return {Kind::reserved, std::move(key)}; }
    static CloudUploadDestination overwrite(QString key) { return {Kind::overwrite, std::move(key)}; }
    static CloudUploadDestination newObject() { return {}; }
    // "reserved", "overwrite", "new": the value logged under "destination".
    QString logValue() const;
    bool operator==(const CloudUploadDestination&) const = default;
};

// One storage backend. A provider is built for one operation and holds its settings only.
//
// Threads: call on the GUI thread; every completion runs once, on the GUI thread, on a later turn
// of the event loop than the call. `progress` may run on any thread, any number of times, with
// fractions from 0 to 1; the caller moves it to the GUI thread. The caller keeps the provider
// alive until the completion has run.
class CloudProvider {
public:
    using Progress = std::function<void(double)>;
    using UploadCompletion = std::function<void(std::expected<CloudUploadResult, CloudError>)>;
    using Completion = std::function<void(std::expected<void, CloudError>)>;

    virtual ~CloudProvider() = default;

    virtual CloudProviderType providerType() const = 0;
    // Uploads the local file at `filePath` as `contentType`, to `destination`.
    virtual void upload(const QString& filePath, const QString& contentType, CloudExpireTime expireTime,
                        const CloudUploadDestination& destination, Progress progress, UploadCompletion done) = 0;
    // The key an upload of `fileName` will be stored under when uploaded as `reserved`; none when
    // the provider cannot tell it in advance.
    virtual std::optional<QString> reserveObjectKey(const QString& fileName, const QString& contentType) = 0;
    // The object's link, from the settings alone.
    virtual QUrl generatePublicURL(const QString& key) const = 0;
    // Removes the object; succeeds when it was already gone where the provider says so.
    virtual void deleteObject(const QString& key, Completion done) = 0;
    // Makes the storage delete uploads `days` after upload, where the backend can.
    virtual void setExpiration(int days, Completion done) = 0;
    virtual void removeExpiration(Completion done) = 0;
    // Checks the settings and credentials against the service without uploading.
    virtual void validate(Completion done) = 0;
    // Aborts what earlier uploads left incomplete on the storage, where the backend keeps such
    // leftovers; `done` (may be empty) runs once, whatever came of it. Nothing here by default.
    virtual void abortInterruptedUploads(std::function<void()> done);
};
