#include "Services/Cloud/CloudManager.h"

#include "Platform/Core/DelayScheduler.h"
#include "Services/Cloud/CloudCallLater.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/URLSessionProtocol.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QUuid>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCloudManager, "dezavovuru.CloudManager")

constexpr auto kCloud = DiagnosticLogCategory::cloud;

QString lastPathComponent(const QString& path)
{
    return QFileInfo(path).fileName();
}

bool isRetryableNetworkError(const CloudError& error)
{
    return error.code == CloudError::Code::networkError && error.underlyingText.has_value() && !error.cancelled;
}

} // namespace

struct CloudManager::Upload {
    QString filePath;
    QString fileName;
    QString contentType;
    CloudProviderFactory::ActiveProvider active;
    CloudUploadDestination destination;
    std::optional<QString> replacedKey;
    std::optional<CloudUploadReservation> reservation;
    DiagnosticContext details;
    std::chrono::steady_clock::time_point startedAt;
    qsizetype attempts = 0;
    UploadCompletion done;
};

struct CloudManager::BulkDelete {
    QList<CloudUploadRecord> records;
    std::shared_ptr<CloudProvider> hosted;
    std::shared_ptr<CloudProvider> custom;
    qsizetype next = 0;
    QList<QUuid> attempted;
    QList<QUuid> deleted;
    int failures = 0;
    std::optional<CloudError> lastError;
    DeleteCompletion done;
};

CloudManager::CloudManager(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_d(std::move(dependencies))
{
    m_lastConfigured = isConfigured();
    connect(&m_d.state, &CloudManagerState::storageModeChanged, this, &CloudManager::publishConfigured);
    connect(&m_d.state, &CloudManagerState::isCustomStorageConfiguredChanged, this, &CloudManager::publishConfigured);
}

CloudManager::~CloudManager()
{
    *m_alive = false;
}

CloudManager& CloudManager::shared()
{
    return ProcessWiring<&CloudManager::shared>::make();
}

bool CloudManager::isConfigured() const
{
    // A build without the hosted service's addresses has nowhere to send hosted uploads.
    return m_d.state.isConfigured() && (m_d.state.storageMode() != CloudStorageMode::vuroCloud || m_d.hostedBaseURL.has_value());
}

void CloudManager::publishConfigured()
{
    const bool configured = isConfigured();
    if (configured == m_lastConfigured)
        return;
    m_lastConfigured = configured;
    emit isConfiguredChanged();
}

void CloudManager::reloadStateFromDefaults()
{
    m_d.state.reloadStateFromDefaults();
}

QString CloudManager::mimeType(const QString& filePath)
{
    static const QHash<QString, QString> types {
        {u"png"_s, u"image/png"_s},  {u"jpg"_s, u"image/jpeg"_s},  {u"jpeg"_s, u"image/jpeg"_s},     {u"webp"_s, u"image/webp"_s},
        {u"gif"_s, u"image/gif"_s},  {u"tiff"_s, u"image/tiff"_s}, {u"tif"_s, u"image/tiff"_s},       {u"bmp"_s, u"image/bmp"_s},
        {u"heic"_s, u"image/heic"_s}, {u"mov"_s, u"video/quicktime"_s}, {u"mp4"_s, u"video/mp4"_s},
    };
    return types.value(QFileInfo(filePath).suffix().toLower(), u"application/octet-stream"_s);
}

std::optional<QUrl> CloudManager::uploadHost(const CloudConfiguration& config)
{
    if (config.providerType != CloudProviderType::awsS3 && config.providerType != CloudProviderType::cloudflareR2)
        return std::nullopt;
    if (config.endpoint && !config.endpoint->isEmpty()) {
        const QUrl url(*config.endpoint, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
            return std::nullopt;
        return url;
    }
    const QString region = config.region.isEmpty() ? u"us-east-1"_s : config.region;
    return QUrl(u"https://s3.%1.amazonaws.com"_s.arg(region));
}

void CloudManager::reserveUpload(const QString& fileName, ReserveCompletion done)
{
    m_d.activeUploadProvider([fileName, done = std::move(done)](std::optional<CloudProviderFactory::ActiveProvider> active) {
        if (!active)
            return done(std::nullopt);
        const std::optional<QString> key = active->provider->reserveObjectKey(fileName, mimeType(fileName));
        if (!key)
            return done(std::nullopt);
        done(CloudUploadReservation {toRaw(active->provider->providerType()).toString(), *key, active->provider->generatePublicURL(*key)});
    });
}

void CloudManager::upload(const QString& filePath, const std::optional<QString>& existingKey,
                          const std::optional<CloudUploadReservation>& reservation, UploadCompletion done)
{
    m_d.activeUploadProvider([this, alive = std::weak_ptr<bool>(m_alive), filePath, existingKey, reservation,
                              done = std::move(done)](std::optional<CloudProviderFactory::ActiveProvider> active) mutable {
        const auto guard = alive.lock();
        if (!guard || !*guard)
            return;
        if (!active) {
            m_d.logger.log(DiagnosticLogLevel::warning, kCloud, u"Cloud upload requested while provider is not configured"_s,
                           {{u"fileName"_s, lastPathComponent(filePath)}});
            return done(std::unexpected(CloudError::notConfigured()));
        }
        auto upload = std::make_shared<Upload>();
        upload->filePath = filePath;
        upload->fileName = lastPathComponent(filePath);
        upload->contentType = mimeType(filePath);
        upload->active = std::move(*active);
        upload->reservation = reservation;
        upload->done = std::move(done);

        const CloudProviderType type = upload->active.provider->providerType();
        if (existingKey) {
            const QList<CloudUploadRecord>& records = m_d.history.records();
            const auto record = std::ranges::find(records, *existingKey, &CloudUploadRecord::key);
            if (record == records.end() || record->providerType == type) {
                upload->destination = CloudUploadDestination::overwrite(*existingKey);
            } else {
                upload->destination = CloudUploadDestination::newObject();
                upload->replacedKey = *existingKey;
            }
        } else if (reservation && reservation->providerType == toRaw(type)) {
            upload->destination = CloudUploadDestination::reserved(reservation->key);
        } else {
            upload->destination = CloudUploadDestination::newObject();
        }
        startUpload(std::move(upload));
    });
}

void CloudManager::startUpload(std::shared_ptr<Upload> upload)
{
    upload->details = upload->active.logContext;
    upload->details.insert(u"fileName"_s, upload->fileName);
    upload->details.insert(u"contentType"_s, upload->contentType);
    upload->details.insert(u"destination"_s, upload->destination.logValue());
    m_d.logger.log(DiagnosticLogLevel::info, kCloud, u"Cloud upload started"_s, upload->details);

    // A count, so that of two overlapping uploads the first to end does not clear the flag.
    ++m_runningUploads;
    m_d.state.setUploading(true);
    m_d.state.setUploadProgress(0);
    upload->startedAt = m_d.monotonicNow();
    attempt(std::move(upload));
}

void CloudManager::attempt(std::shared_ptr<Upload> upload)
{
    auto progress = [this, alive = std::weak_ptr<bool>(m_alive)](double fraction) {
        cloudCallLater([this, alive, fraction] {
            const auto guard = alive.lock();
            if (guard && *guard)
                m_d.state.setUploadProgress(fraction);
        });
    };
    const std::shared_ptr<CloudProvider> provider = upload->active.provider;
    provider->upload(upload->filePath, upload->contentType, upload->active.expireTime, upload->destination, std::move(progress),
        [this, alive = std::weak_ptr<bool>(m_alive), upload](std::expected<CloudUploadResult, CloudError> result) {
            const auto guard = alive.lock();
            if (!guard || !*guard)
                return;
            if (result)
                return completeUpload(upload, *result);
            const CloudError& error = result.error();
            if (upload->destination.kind == CloudUploadDestination::Kind::reserved && isRetryableNetworkError(error)
                && upload->attempts < qsizetype(std::size(kReservedUploadRetryDelays))) {
                m_d.logger.log(DiagnosticLogLevel::warning, kCloud, u"Reserved cloud upload hit a network error; retrying"_s,
                               {{u"fileName"_s, upload->fileName}, {u"error"_s, *error.underlyingText}});
                const std::chrono::milliseconds wait = kReservedUploadRetryDelays[upload->attempts];
                ++upload->attempts;
                m_d.scheduler.after(wait, [this, upload] { attempt(upload); }, this);
                return;
            }
            failUpload(upload, error);
        });
}

void CloudManager::completeUpload(std::shared_ptr<Upload> upload, const CloudUploadResult& result)
{
    const CloudUploadRecord record {
        .id = QUuid::createUuid(),
        .fileName = upload->fileName,
        .publicURL = result.publicURL,
        .key = result.key,
        .fileSize = result.fileSize,
        .uploadedAt = result.uploadedAt,
        .providerType = upload->active.provider->providerType(),
        .expireTime = upload->active.expireTime,
        .contentType = upload->contentType,
    };
    m_d.history.add(record);
    // A written image preview tells the views of the history to read their previews again; a
    // video's shows at their next refresh.
    CloudUploadThumbnails::Completion previewWritten;
    if (upload->contentType.startsWith(u"image/"_s))
        previewWritten = [this](bool written) {
            if (written)
                m_d.history.notifyChanged();
        };
    m_d.thumbnails.savePreview(upload->filePath, upload->contentType, record.id, std::move(previewWritten), this);
    if (upload->replacedKey)
        removeReplacedObject(*upload->replacedKey);

    // The link would let anyone read the object, and this log is not private: the host only.
    qCInfo(lcCloudManager, "Upload completed: %s", qUtf8Printable(result.publicURL.host()));
    upload->details.insert(u"fileSize"_s, QString::number(result.fileSize));
    upload->details.insert(
        u"durationMs"_s, QString::number(std::chrono::duration_cast<std::chrono::milliseconds>(m_d.monotonicNow() - upload->startedAt).count()));
    if (upload->reservation)
        upload->details.insert(u"reservedLinkKept"_s, result.publicURL == upload->reservation->publicURL);
    m_d.logger.log(DiagnosticLogLevel::info, kCloud, u"Cloud upload completed"_s, upload->details);
    endTransfer();
    if (record.providerType != CloudProviderType::vuroCloud && m_d.ownStorageChanged)
        m_d.ownStorageChanged();
    upload->done(result);
}

void CloudManager::failUpload(std::shared_ptr<Upload> upload, const CloudError& error)
{
    qCCritical(lcCloudManager, "Upload failed: %s", qUtf8Printable(error.description()));
    upload->details.insert(
        u"durationMs"_s, QString::number(std::chrono::duration_cast<std::chrono::milliseconds>(m_d.monotonicNow() - upload->startedAt).count()));
    m_d.logger.logError(kCloud, error, u"Cloud upload failed"_s, upload->details);
    endTransfer();
    upload->done(std::unexpected(error));
}

void CloudManager::endTransfer()
{
    m_runningUploads = std::max(0, m_runningUploads - 1);
    m_d.state.setUploading(m_runningUploads > 0);
}

void CloudManager::removeReplacedObject(const QString& key)
{
    cloudCallLater([this, alive = std::weak_ptr<bool>(m_alive), key] {
        const auto guard = alive.lock();
        if (!guard || !*guard)
            return;
        deleteByKey(key, [this, alive](std::expected<void, CloudError> deleted) {
            const auto guard = alive.lock();
            if (!deleted && guard && *guard)
                m_d.logger.logError(kCloud, deleted.error(), u"Replaced cloud object cleanup failed"_s);
        });
    });
}

void CloudManager::prewarmUploadConnection()
{
    const auto now = m_d.monotonicNow();
    if (m_lastUploadPrewarm && now - *m_lastUploadPrewarm < kPrewarmInterval)
        return;
    std::optional<QUrl> host;
    if (m_d.state.storageMode() == CloudStorageMode::vuroCloud)
        host = m_d.hostedBaseURL;
    else if (m_d.state.isCustomStorageConfigured() && m_d.state.cachedConfiguration())
        host = uploadHost(*m_d.state.cachedConfiguration());
    if (!host)
        return;
    m_lastUploadPrewarm = now;
    URLRequest request;
    request.request.setUrl(*host);
    request.method = "HEAD";
    request.timeout = kPrewarmTimeout;
    m_d.session.data(request, [](URLSessionProtocol::Result) {});
}

void CloudManager::abortInterruptedUploads(std::function<void()> done)
{
    m_d.activeUploadProvider([done = std::move(done)](std::optional<CloudProviderFactory::ActiveProvider> active) mutable {
        if (!active) {
            if (done)
                done();
            return;
        }
        // The provider lives until its sweep has answered.
        std::shared_ptr<CloudProvider> provider = active->provider;
        provider->abortInterruptedUploads([provider, done = std::move(done)] {
            if (done)
                done();
        });
    });
}

void CloudManager::providerForRecord(bool forVuroCloud, std::optional<CloudProviderType> recordType,
                                     std::function<void(std::shared_ptr<CloudProvider>)> done)
{
    m_d.deletionProvider(forVuroCloud, [recordType, done = std::move(done)](std::shared_ptr<CloudProvider> provider) {
        // A key of another backend is unknown to this one: its delete would answer "not found",
        // drop the record and leave the object stored where it is.
        if (provider && recordType && provider->providerType() != *recordType)
            provider.reset();
        done(std::move(provider));
    });
}

void CloudManager::removeThumbnails(const QList<QUuid>& ids) const
{
    for (const QUuid& id : ids)
        m_d.thumbnails.cleanupThumbnail(id);
}

void CloudManager::deleteByKey(const QString& key, DeleteCompletion done)
{
    const QList<CloudUploadRecord>& records = m_d.history.records();
    const auto record = std::ranges::find(records, key, &CloudUploadRecord::key);
    const bool hosted = record != records.end() ? record->providerType == CloudProviderType::vuroCloud
                                                : m_d.state.storageMode() == CloudStorageMode::vuroCloud;
    const std::optional<CloudProviderType> recordType = record != records.end() ? std::optional(record->providerType) : std::nullopt;
    providerForRecord(hosted, recordType, [this, alive = std::weak_ptr<bool>(m_alive), key, done = std::move(done)](
                                              std::shared_ptr<CloudProvider> provider) {
        const auto guard = alive.lock();
        if (!guard || !*guard)
            return;
        if (!provider) {
            m_d.logger.log(DiagnosticLogLevel::warning, kCloud, u"Cloud delete-by-key requested while provider is not configured"_s);
            return done(std::unexpected(CloudError::notConfigured()));
        }
        provider->deleteObject(key, [this, alive, provider, key, done](std::expected<void, CloudError> deleted) {
            const auto guard = alive.lock();
            if (!guard || !*guard)
                return;
            if (!deleted) {
                m_d.logger.logError(kCloud, deleted.error(), u"Cloud delete-by-key failed"_s);
                return done(deleted);
            }
            QList<QUuid> ids;
            for (const CloudUploadRecord& r : m_d.history.records())
                if (r.key == key)
                    ids << r.id;
            m_d.history.removeByKey(key);
            removeThumbnails(ids);
            qCInfo(lcCloudManager, "Deleted old cloud object: <private>");
            m_d.logger.log(DiagnosticLogLevel::info, kCloud, u"Cloud delete-by-key completed"_s);
            done({});
        });
    });
}

void CloudManager::deleteFromCloud(const CloudUploadRecord& record, DeleteCompletion done)
{
    const bool hosted = record.providerType == CloudProviderType::vuroCloud;
    providerForRecord(hosted, record.providerType, [this, alive = std::weak_ptr<bool>(m_alive), record, done = std::move(done)](
                                                       std::shared_ptr<CloudProvider> provider) {
        const auto guard = alive.lock();
        if (!guard || !*guard)
            return;
        if (!provider) {
            m_d.logger.log(DiagnosticLogLevel::warning, kCloud, u"Cloud delete requested while provider is not configured"_s);
            return done(std::unexpected(CloudError::notConfigured()));
        }
        const QString providerName = toRaw(record.providerType).toString();
        m_d.logger.log(DiagnosticLogLevel::info, kCloud, u"Cloud delete started"_s,
                       {{u"provider"_s, providerName}, {u"fileName"_s, record.fileName},
                        {u"contentType"_s, record.contentType.value_or(u"unknown"_s)}});
        provider->deleteObject(record.key, [this, alive, provider, record, providerName, done](std::expected<void, CloudError> deleted) {
            const auto guard = alive.lock();
            if (!guard || !*guard)
                return;
            const DiagnosticContext context {{u"provider"_s, providerName}, {u"fileName"_s, record.fileName}};
            if (!deleted) {
                m_d.logger.logError(kCloud, deleted.error(), u"Cloud delete failed"_s, context);
                return done(deleted);
            }
            m_d.history.remove(record.id);
            m_d.thumbnails.cleanupThumbnail(record.id);
            qCInfo(lcCloudManager, "Deleted from cloud: <private>");
            m_d.logger.log(DiagnosticLogLevel::info, kCloud, u"Cloud delete completed"_s, context);
            if (record.providerType != CloudProviderType::vuroCloud && m_d.ownStorageChanged)
                m_d.ownStorageChanged();
            done({});
        });
    });
}

void CloudManager::deleteAllFromCloud(const QList<CloudUploadRecord>& records, DeleteCompletion done)
{
    auto bulk = std::make_shared<BulkDelete>();
    bulk->records = records;
    bulk->done = std::move(done);
    const bool anyHosted = std::ranges::any_of(records, [](const auto& r) { return r.providerType == CloudProviderType::vuroCloud; });
    const bool anyCustom = std::ranges::any_of(records, [](const auto& r) { return r.providerType != CloudProviderType::vuroCloud; });

    // The providers are resolved once, before the first deletion.
    auto start = [this, bulk] {
        m_d.logger.log(DiagnosticLogLevel::info, kCloud, u"Bulk cloud delete started"_s,
                       {{u"recordCount"_s, QString::number(bulk->records.size())}});
        deleteNext(bulk);
    };
    auto resolveCustom = [this, alive = std::weak_ptr<bool>(m_alive), bulk, anyCustom, start] {
        if (!anyCustom)
            return start();
        m_d.deletionProvider(false, [alive, bulk, start](std::shared_ptr<CloudProvider> provider) {
            const auto guard = alive.lock();
            if (!guard || !*guard)
                return;
            bulk->custom = std::move(provider);
            start();
        });
    };
    if (!anyHosted) {
        // Keeps the answer on a later turn when nothing needs a provider.
        return cloudCallLater([alive = std::weak_ptr<bool>(m_alive), resolveCustom] {
            const auto guard = alive.lock();
            if (guard && *guard)
                resolveCustom();
        });
    }
    m_d.deletionProvider(true, [alive = std::weak_ptr<bool>(m_alive), bulk, resolveCustom](std::shared_ptr<CloudProvider> provider) {
        const auto guard = alive.lock();
        if (!guard || !*guard)
            return;
        bulk->hosted = std::move(provider);
        resolveCustom();
    });
}

void CloudManager::deleteNext(std::shared_ptr<BulkDelete> bulk)
{
    while (bulk->next < bulk->records.size()) {
        const CloudUploadRecord& record = bulk->records[bulk->next++];
        const bool hosted = record.providerType == CloudProviderType::vuroCloud;
        const std::shared_ptr<CloudProvider> provider = hosted ? bulk->hosted : bulk->custom;
        // No provider, or the saved custom one is of another type than the record's: skipped.
        if (!provider || provider->providerType() != record.providerType)
            continue;
        bulk->attempted << record.id;
        provider->deleteObject(record.key, [this, alive = std::weak_ptr<bool>(m_alive), bulk, provider, record](
                                               std::expected<void, CloudError> deleted) {
            const auto guard = alive.lock();
            if (!guard || !*guard)
                return;
            if (deleted) {
                bulk->deleted << record.id;
            } else {
                qCCritical(lcCloudManager, "Failed to delete <private>: %s", qUtf8Printable(deleted.error().description()));
                ++bulk->failures;
                m_d.logger.logError(kCloud, deleted.error(), u"Cloud item delete failed during bulk delete"_s,
                                    {{u"provider"_s, toRaw(record.providerType).toString()}, {u"fileName"_s, record.fileName}});
                bulk->lastError = deleted.error();
            }
            deleteNext(bulk);
        });
        return;
    }
    finishBulkDelete(std::move(bulk));
}

void CloudManager::finishBulkDelete(std::shared_ptr<BulkDelete> bulk)
{
    const qsizetype skipped = bulk->records.size() - bulk->attempted.size();
    if (skipped > 0) {
        m_d.logger.log(DiagnosticLogLevel::warning, kCloud, u"Bulk cloud delete skipped records whose provider is not configured"_s,
                       {{u"skippedCount"_s, QString::number(skipped)}});
        if (bulk->attempted.isEmpty())
            return bulk->done(std::unexpected(CloudError::notConfigured()));
    }
    // Only the records whose object is gone leave the history; a failed one stays to try again.
    removeThumbnails(bulk->deleted);
    m_d.history.remove(bulk->deleted);
    const bool ownObjectsDeleted = std::ranges::any_of(bulk->records, [&](const CloudUploadRecord& record) {
        return record.providerType != CloudProviderType::vuroCloud && bulk->deleted.contains(record.id);
    });
    if (ownObjectsDeleted && m_d.ownStorageChanged)
        m_d.ownStorageChanged();
    qCInfo(lcCloudManager, "Bulk delete completed: %lld records", static_cast<long long>(bulk->deleted.size()));
    m_d.logger.log(bulk->failures > 0 ? DiagnosticLogLevel::warning : DiagnosticLogLevel::info, kCloud, u"Bulk cloud delete completed"_s,
                   {{u"recordCount"_s, QString::number(bulk->attempted.size())}, {u"failedCount"_s, QString::number(bulk->failures)}});
    if (bulk->lastError)
        return bulk->done(std::unexpected(*bulk->lastError));
    if (skipped > 0)
        return bulk->done(std::unexpected(CloudError::notConfigured()));
    bulk->done({});
}
