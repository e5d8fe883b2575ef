#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudProvider.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>

// What the program's other parts use of the cloud storage service: whether it is set up, uploads
// to the active provider (recorded in the upload history) and deletion by object key.
//
// GUI thread only. The asynchronous calls return at once and run their completion once, on the
// GUI thread, on a later turn of the event loop.
class CloudManaging {
public:
    using UploadCompletion = std::function<void(std::expected<CloudUploadResult, CloudError>)>;
    using DeleteCompletion = std::function<void(std::expected<void, CloudError>)>;
    using ReserveCompletion = std::function<void(std::optional<CloudUploadReservation>)>;

    virtual ~CloudManaging() = default;

    // True when uploads can go somewhere: the hosted cloud, or a custom storage that is set up.
    virtual bool isConfigured() const = 0;
    // The key and link an upload of a file named `fileName` will get from the active provider;
    // none when there is no provider or it cannot tell them in advance. `done` runs once, on the
    // GUI thread, on a later turn than the call.
    virtual void reserveUpload(const QString& fileName, ReserveCompletion done) = 0;
    // Uploads the file at `filePath` (with the reservation's key when given; a reserved upload
    // that fails on the network is retried up to twice), records it in the upload history and
    // answers the stored object, or the failure (`notConfigured` among others).
    virtual void upload(const QString& filePath, const std::optional<QString>& existingKey,
                        const std::optional<CloudUploadReservation>& reservation, UploadCompletion done) = 0;
    // Deletes one stored object by its key, with the provider that stored it, and its history
    // records.
    virtual void deleteByKey(const QString& key, DeleteCompletion done) = 0;
    // Reads the cloud settings again from the user defaults, after an imported configuration
    // changed them; a manager that keeps none in memory has nothing to do.
    virtual void reloadStateFromDefaults() {}
};
