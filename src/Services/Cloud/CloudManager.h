#pragma once

#include "Services/Cloud/CloudManaging.h"
#include "Services/Cloud/CloudProviderFactory.h"
#include "Services/Cloud/CloudUploadRecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CloudManagerState;
class CloudUploadHistoryStore;
class CloudUploadThumbnails;
class DelayScheduler;
class DiagnosticLogger;
class URLSessionProtocol;

// The program's cloud service: uploads to the active storage backend with their history records
// and previews, reservations of early links, the connection pre-warm, and deletion by key, by
// record and in bulk. The saved settings and the upload state live in `state()`.
//
// GUI thread only. Every completion runs once, on the GUI thread, on a later turn than the call.
class CloudManager final : public QObject, public CloudManaging {
    Q_OBJECT
    Q_PROPERTY(bool isConfigured READ isConfigured NOTIFY isConfiguredChanged)

public:
    using ActiveProviderLookup = std::function<void(std::function<void(std::optional<CloudProviderFactory::ActiveProvider>)>)>;
    using DeletionProviderLookup = std::function<void(bool forVuroCloud, std::function<void(std::shared_ptr<CloudProvider>)>)>;

    struct Dependencies {
        CloudManagerState& state;
        // The provider to upload with, built anew for each call.
        ActiveProviderLookup activeUploadProvider;
        // The hosted provider, or the saved custom one (null when none).
        DeletionProviderLookup deletionProvider;
        CloudUploadHistoryStore& history;
        CloudUploadThumbnails& thumbnails;
        DiagnosticLogger& logger;
        DelayScheduler& scheduler;     // the waits between retries of a reserved upload
        URLSessionProtocol& session;   // the pre-warm request
        // None: the build has no hosted service, so the hosted mode is not configured.
        std::optional<QUrl> hostedBaseURL;
        std::function<std::chrono::steady_clock::time_point()> monotonicNow = [] { return std::chrono::steady_clock::now(); };
        // The objects of the user's own storage changed: an upload or a deletion went through.
        std::function<void()> ownStorageChanged = {};
    };

    // Waits before the retries of a reserved upload that failed on the network.
    static constexpr std::chrono::milliseconds kReservedUploadRetryDelays[] = {std::chrono::seconds(1), std::chrono::seconds(2)};
    static constexpr std::chrono::seconds kPrewarmInterval {30};
    static constexpr std::chrono::seconds kPrewarmTimeout {10};

    explicit CloudManager(Dependencies dependencies, QObject* parent = nullptr);
    ~CloudManager() override;

    // The process's manager over the keyring, the user defaults and the application database (App's
    // wiring builds it).
    static CloudManager& shared();

    CloudManagerState& state() { return m_d.state; }
    // The previews of the uploads, kept beside the history.
    CloudUploadThumbnails& thumbnails() { return m_d.thumbnails; }

    bool isConfigured() const override;
    void reserveUpload(const QString& fileName, ReserveCompletion done) override;
    void upload(const QString& filePath, const std::optional<QString>& existingKey,
                const std::optional<CloudUploadReservation>& reservation, UploadCompletion done) override;
    // Opens a connection to the upload host, at most once per 30 seconds; sends nothing when the
    // backend has no host of its own.
    void prewarmUploadConnection();
    // Aborts on the active storage the uploads that earlier runs or failures left incomplete;
    // `done` (may be empty) runs once, whatever came of it.
    void abortInterruptedUploads(std::function<void()> done = {});

    // Removes the object through the provider of the newest record with the key (the active
    // backend when none has it), then every record with the key and their previews.
    void deleteByKey(const QString& key, DeleteCompletion done) override;
    // Removes the record's object, then the record and its preview.
    void deleteFromCloud(const CloudUploadRecord& record, DeleteCompletion done);
    // Removes the objects one after another; the records whose object went leave the history with
    // their previews, the others stay. Answers the last failure, else `notConfigured` when some
    // record had no provider.
    void deleteAllFromCloud(const QList<CloudUploadRecord>& records, DeleteCompletion done);

    void reloadStateFromDefaults() override;

    // The content type uploads of the file get, by its extension.
    static QString mimeType(const QString& filePath);
    // Where the pre-warm goes for an S3 or R2 configuration; none for the others.
    static std::optional<QUrl> uploadHost(const CloudConfiguration& config);

signals:
    void isConfiguredChanged();

private:
    struct Upload;
    struct BulkDelete;

    void startUpload(std::shared_ptr<Upload> upload);
    void attempt(std::shared_ptr<Upload> upload);
    void completeUpload(std::shared_ptr<Upload> upload, const CloudUploadResult& result);
    void failUpload(std::shared_ptr<Upload> upload, const CloudError& error);
    void endTransfer();
    void removeReplacedObject(const QString& key);
    // The provider that holds a record's object: for a custom record only the saved custom one of
    // the same type, since another backend's key means nothing to it.
    void providerForRecord(bool forVuroCloud, std::optional<CloudProviderType> recordType,
                           std::function<void(std::shared_ptr<CloudProvider>)> done);
    void deleteNext(std::shared_ptr<BulkDelete> bulk);
    void finishBulkDelete(std::shared_ptr<BulkDelete> bulk);
    void removeThumbnails(const QList<QUuid>& ids) const;
    void publishConfigured();

    Dependencies m_d;
    int m_runningUploads = 0;
    std::optional<std::chrono::steady_clock::time_point> m_lastUploadPrewarm;
    bool m_lastConfigured = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
