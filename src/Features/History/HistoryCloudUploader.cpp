#include "Features/History/HistoryCloudUploader.h"

#include "Common/Components/AppToastManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessCountdownTimer.h"
#include "Services/Cloud/CloudLinkClipboard.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"

#include <QFileInfo>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr double kWarningSeconds = 2.5, kSuccessSeconds = 1.8, kErrorSeconds = 2.5;

QString typeOf(const CaptureHistoryRecord& record)
{
    return toRaw(record.captureType).toString();
}

}  // namespace

// One upload of one record, from its start to its end.
struct HistoryCloudUploader::Run {
    CaptureHistoryRecord record;
    quint64 serial = 0;
    std::unique_ptr<CloudLinkClipboard> links;
    ScopedAccess access;
    std::optional<CloudUploadReservation> reservation;
};

HistoryCloudUploader::HistoryCloudUploader(HistoryFloatingManager& manager, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_manager(manager), m_d(std::move(dependencies))
{
}

HistoryCloudUploader::~HistoryCloudUploader()
{
    *m_alive = false;
    for (auto& [id, run] : m_runs)
        run->access.stop();
}

HistoryCloudUploader::Dependencies HistoryCloudUploader::defaultDependencies()
{
    return ProcessWiring<&HistoryCloudUploader::defaultDependencies>::make();
}

void HistoryCloudUploader::uploadToCloud(const CaptureHistoryRecord& record)
{
    if (m_manager.cloudUploadState(record) == HistoryCloudUploadState::uploading) {
        m_d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"History cloud upload skipped; already uploading"_s,
                       {{u"fileName"_s, record.fileName}});
        return;
    }
    if (!m_d.cloud.isConfigured()) {
        m_d.toasts.show(L10n::CloudOperation::notConfigured(), AppToastStyle::warning, AppToastPosition::bottomCenter, kWarningSeconds,
                        AppToastVariant::compact, AppToastIconMode::symbol);
        m_d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, u"History cloud upload skipped; cloud not configured"_s,
                       {{u"fileName"_s, record.fileName}});
        return;
    }
    if (const auto clear = m_clears.find(record.id); clear != m_clears.end() && clear->second)
        clear->second->cancel();
    m_manager.setCloudUploadState(record.id, HistoryCloudUploadState::uploading);
    m_d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"History cloud upload started"_s,
                   {{u"fileName"_s, record.fileName}, {u"type"_s, typeOf(record)}});
    // An earlier run of the record is dropped; its late answer is ignored.
    if (const auto old = m_runs.find(record.id); old != m_runs.end()) {
        old->second->access.stop();
        m_runs.erase(old);
    }
    auto run = std::make_unique<Run>();
    run->record = record;
    run->serial = ++m_serial;
    const quint64 serial = run->serial;
    m_runs.emplace(record.id, std::move(run));
    QTimer::singleShot(0, this, [this, id = record.id, serial] { runUpload(id, serial); });
}

HistoryCloudUploader::Run* HistoryCloudUploader::currentRun(const QUuid& id, quint64 serial) const
{
    const auto it = m_runs.find(id);
    return it == m_runs.end() || it->second->serial != serial ? nullptr : it->second.get();
}

void HistoryCloudUploader::runUpload(const QUuid& id, quint64 serial)
{
    Run* run = currentRun(id, serial);
    if (!run)
        return;
    run->links = std::make_unique<CloudLinkClipboard>(m_d.clipboard, m_d.clipboardChangeCount, m_d.clipboardReader);
    run->access = m_d.fileAccess.beginAccessingURL(run->record.filePath);
    if (!QFileInfo::exists(run->record.filePath)) {
        fail(id, CloudError::fileNotFound(run->record.fileURL()));
        return;
    }
    m_d.cloud.reserveUpload(run->record.fileURL().fileName(), [this, id, serial, alive = std::weak_ptr<bool>(m_alive)](
                                                                   std::optional<CloudUploadReservation> reservation) {
        const auto guard = alive.lock();
        if (guard && *guard)
            startUpload(id, serial, std::move(reservation));
    });
}

void HistoryCloudUploader::startUpload(const QUuid& id, quint64 serial, std::optional<CloudUploadReservation> reservation)
{
    Run* run = currentRun(id, serial);
    if (!run)
        return;
    run->reservation = std::move(reservation);
    if (run->reservation) {
        run->links->copyEarly({run->reservation->publicURL});
        m_d.toasts.show(L10n::CloudOperation::linkCopiedUploading(), AppToastStyle::info, AppToastPosition::bottomCenter, std::nullopt,
                        AppToastVariant::compact, AppToastIconMode::spinner);
    }
    m_d.cloud.upload(run->record.filePath, std::nullopt, run->reservation,
                     [this, id, serial, alive = std::weak_ptr<bool>(m_alive)](std::expected<CloudUploadResult, CloudError> result) {
                         const auto guard = alive.lock();
                         if (!guard || !*guard || !currentRun(id, serial))
                             return;
                         if (result)
                             succeed(id, *result);
                         else
                             fail(id, result.error());
                     });
}

void HistoryCloudUploader::succeed(const QUuid& id, const CloudUploadResult& result)
{
    auto node = m_runs.extract(id);
    const std::unique_ptr<Run> run = std::move(node.mapped());
    run->links->settle({result.publicURL});
    run->access.stop();
    markCloudUploadCompleted(id);
    m_d.sounds.playSystemSound(u"Pop");
    m_d.toasts.show(L10n::PreferencesHistory::uploadedToCloudAndCopiedLink(), AppToastStyle::success, AppToastPosition::bottomCenter,
                    kSuccessSeconds, AppToastVariant::compact, AppToastIconMode::symbol);
    // The link opens the upload to whoever holds it: kept out of the log, as the providers keep it.
    m_d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"History cloud upload completed"_s,
                   {{u"fileName"_s, run->record.fileName}, {u"publicURL"_s, u"<private>"_s}});
}

void HistoryCloudUploader::fail(const QUuid& id, const CloudError& error)
{
    auto node = m_runs.extract(id);
    const std::unique_ptr<Run> run = std::move(node.mapped());
    run->access.stop();
    run->links->settle({});
    m_manager.setCloudUploadState(id, std::nullopt);
    const QString message = run->reservation ? L10n::CloudOperation::copiedLinkUploadFailed(error.description()) : error.description();
    m_d.toasts.show(message, AppToastStyle::error, AppToastPosition::bottomCenter, kErrorSeconds, AppToastVariant::compact,
                    AppToastIconMode::symbol);
    m_d.logger.logError(DiagnosticLogCategory::cloud, error, u"History cloud upload failed"_s,
                        {{u"fileName"_s, run->record.fileName}, {u"type"_s, typeOf(run->record)}});
}

void HistoryCloudUploader::markCloudUploadCompleted(const QUuid& recordId)
{
    if (const auto clear = m_clears.find(recordId); clear != m_clears.end() && clear->second)
        clear->second->cancel();
    m_manager.setCloudUploadState(recordId, HistoryCloudUploadState::completed);
    m_clears[recordId] = m_d.clock->sleep(completedDisplaySeconds, [this, recordId, alive = std::weak_ptr<bool>(m_alive)] {
        const auto guard = alive.lock();
        if (!guard || !*guard)
            return;
        m_manager.setCloudUploadState(recordId, std::nullopt);
        m_clears.erase(recordId);
    });
}
