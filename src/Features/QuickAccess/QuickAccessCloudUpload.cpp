#include "Features/QuickAccess/QuickAccessCloudUpload.h"

#include "Common/Components/AppToastManager.h"
#include "Features/QuickAccess/QuickAccessCardOperationsHost.h"
#include "Features/QuickAccess/QuickAccessCountdownTimer.h"
#include "Features/QuickAccess/QuickAccessLogging.h"
#include "Services/Cloud/CloudLinkClipboard.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr QuickAccessCloudUpload::Progress kStartProgress{0.8, 400, QEasingCurve::OutQuad};
constexpr QuickAccessCloudUpload::Progress kDoneProgress{1, 150, QEasingCurve::InQuad};
constexpr double kFailureToastSeconds = 2.5;

using QuickAccessLog::fileName;

} // namespace

// One upload of one card, from its start to its end.
struct QuickAccessCloudUpload::Run {
    QuickAccessItem card;
    bool reduceMotion = false;
    double startedAt = 0;             // the clock's seconds
    std::optional<QString> oldKey;    // the object of an earlier upload of the card
    std::unique_ptr<CloudLinkClipboard> links;
    ScopedAccess access;
    std::optional<CloudUploadReservation> reservation;
    std::unique_ptr<QuickAccessCountdownSleep> sleep;  // the rest of the minimum display time
    Progress progress;
};

QuickAccessCloudUpload::QuickAccessCloudUpload(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

QuickAccessCloudUpload::~QuickAccessCloudUpload()
{
    *m_alive = false;
    for (auto& [id, run] : m_runs)
        run->access.stop();
}

bool QuickAccessCloudUpload::alreadyUploadedToCloud(const QuickAccessItem& card)
{
    return card.cloudURL.has_value() && !card.isCloudStale;
}

bool QuickAccessCloudUpload::isActionEnabled(const QuickAccessItem& card) const
{
    return m_deps.cloud.isConfigured() && !alreadyUploadedToCloud(card) && !isCloudUploading(card.id);
}

bool QuickAccessCloudUpload::isCloudUploading(const QUuid& id) const
{
    return m_runs.contains(id);
}

QuickAccessCloudUpload::Progress QuickAccessCloudUpload::cloudUploadProgress(const QUuid& id) const
{
    const auto it = m_runs.find(id);
    return it == m_runs.end() ? Progress{} : it->second->progress;
}

void QuickAccessCloudUpload::setProgress(Run& run, Progress progress)
{
    run.progress = progress;
    emit cloudUploadStateChanged(run.card.id);
}

QuickAccessCloudUpload::Run* QuickAccessCloudUpload::findRun(const QUuid& id) const
{
    const auto it = m_runs.find(id);
    return it == m_runs.end() ? nullptr : it->second.get();
}

std::unique_ptr<QuickAccessCloudUpload::Run> QuickAccessCloudUpload::takeRun(const QUuid& id)
{
    auto node = m_runs.extract(id);
    return node ? std::move(node.mapped()) : nullptr;
}

void QuickAccessCloudUpload::uploadToCloud(const QuickAccessItem& card, bool reduceMotion)
{
    const bool uploading = isCloudUploading(card.id);
    const bool uploaded = alreadyUploadedToCloud(card);
    if (uploading || uploaded) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"Quick access cloud upload skipped"_s,
                          {{u"fileName"_s, fileName(card.url)}, {u"isUploading"_s, uploading}, {u"alreadyUploaded"_s, uploaded}});
        return;
    }

    auto owned = std::make_unique<Run>();
    Run& run = *owned;
    run.card = card;
    run.reduceMotion = reduceMotion;
    m_runs.emplace(card.id, std::move(owned));
    emit cloudUploadStateChanged(card.id);

    m_deps.host.pauseCountdownForActivity(card.id);
    run.startedAt = m_deps.clock->now();
    run.oldKey = card.cloudKey;
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Quick access cloud upload started"_s,
                      {{u"fileName"_s, fileName(card.url)}, {u"hasOldCloudKey"_s, run.oldKey.has_value()}});
    setProgress(run, kStartProgress);

    QTimer::singleShot(0, this, [this, id = card.id] { runUpload(id); });
}

void QuickAccessCloudUpload::runUpload(const QUuid& id)
{
    Run* run = findRun(id);
    if (!run)
        return;
    run->links = std::make_unique<CloudLinkClipboard>(m_deps.clipboard, &ClipboardHelper::changeCount, m_deps.clipboardReader);
    run->access = m_deps.fileAccess.beginAccessingURL(run->card.url);
    m_deps.cloud.reserveUpload(fileName(run->card.url), [this, id, alive = std::weak_ptr<bool>(m_alive)](
                                                            std::optional<CloudUploadReservation> reservation) {
        const auto guard = alive.lock();
        if (guard && *guard)
            startUpload(id, std::move(reservation));
    });
}

void QuickAccessCloudUpload::startUpload(const QUuid& id, std::optional<CloudUploadReservation> reservation)
{
    Run* run = findRun(id);
    if (!run)
        return;
    run->reservation = std::move(reservation);
    if (run->reservation)
        run->links->copyEarly({run->reservation->publicURL});

    m_deps.cloud.upload(run->card.url, std::nullopt, run->reservation,
                        [this, id, alive = std::weak_ptr<bool>(m_alive)](std::expected<CloudUploadResult, CloudError> result) {
                            const auto guard = alive.lock();
                            if (!guard || !*guard)
                                return;
                            if (result)
                                succeed(id, *result);
                            else
                                fail(id, result.error());
                        });
}

void QuickAccessCloudUpload::succeed(const QUuid& id, const CloudUploadResult& result)
{
    const auto it = m_runs.find(id);
    if (it == m_runs.end())
        return;
    Run& run = *it->second;

    // The older object goes in the background; it may outlive the run and the card.
    if (run.oldKey) {
        QTimer::singleShot(0, this, [this, key = *run.oldKey] {
            m_deps.cloud.deleteByKey(key, [logger = &m_deps.logger, alive = std::weak_ptr<bool>(m_alive)](std::expected<void, CloudError> done) {
                const auto guard = alive.lock();
                if (!done && guard && *guard)
                    logger->logError(DiagnosticLogCategory::cloud, done.error(), u"Quick access old cloud object cleanup failed"_s);
            });
        });
    }

    m_deps.host.setCloudURL(id, result.publicURL, result.key);
    run.links->settle({result.publicURL});
    setProgress(run, kDoneProgress);

    const double rest = minimumDisplaySeconds - (m_deps.clock->now() - run.startedAt);
    if (rest > 0)
        run.sleep = m_deps.clock->sleep(rest, [this, id] { finish(id); });
    else
        finish(id);
}

void QuickAccessCloudUpload::finish(const QUuid& id)
{
    const std::unique_ptr<Run> run = takeRun(id);
    if (!run)
        return;
    emit cloudUploadStateChanged(id);
    m_deps.host.playCopySound(run->reduceMotion);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Quick access cloud upload completed"_s,
                      {{u"fileName"_s, fileName(run->card.url)}});
    run->access.stop();
    m_deps.host.resumeCountdownForActivity(id);
}

void QuickAccessCloudUpload::fail(const QUuid& id, const CloudError& error)
{
    const std::unique_ptr<Run> run = takeRun(id);
    if (!run)
        return;
    run->access.stop();
    emit cloudUploadStateChanged(id);
    run->links->settle({});
    if (run->reservation)
        m_deps.toasts.show(L10n::CloudOperation::copiedLinkUploadFailed(error.description()), AppToastStyle::error,
                           AppToastPosition::bottomCenter, kFailureToastSeconds, AppToastVariant::compact, AppToastIconMode::symbol);
    m_deps.logger.logError(DiagnosticLogCategory::cloud, error, u"Quick access cloud upload failed"_s,
                           {{u"fileName"_s, fileName(run->card.url)}});
    m_deps.host.resumeCountdownForActivity(id);
}
