#include "Services/History/CaptureHistoryRetentionService.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Settings/HistorySettings.h"
#include "Services/History/HistoryThumbnailGenerator.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCaptureHistoryRetention, "dezavovuru.CaptureHistoryRetentionService")

namespace {

constexpr DiagnosticLogCategory kCategory = DiagnosticLogCategory::history;

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

int clampedSetting(const UserDefaults& defaults, const Setting<qint64>& setting)
{
    // Not the declared default: a value of another kind (or none registered) is no limit.
    const qint64 value = defaults.integer(setting.name()).value_or(0);
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

CaptureHistoryRetentionService::CaptureHistoryRetentionService(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

CaptureHistoryRetentionService::~CaptureHistoryRetentionService() = default;

CaptureHistoryRetentionService& CaptureHistoryRetentionService::shared()
{
    return ProcessWiring<&CaptureHistoryRetentionService::shared>::make();
}

void CaptureHistoryRetentionService::start()
{
    if (m_timer)
        return;
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(sweepInterval);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { sweep(); });
    m_timer->start();
    // The first sweep once the launch work has returned to the event loop; dropped with the timer.
    QTimer::singleShot(0, m_timer.get(), [this] { sweep(); });
    m_deps.logger.log(DiagnosticLogLevel::info, kCategory, u"Capture history retention service started"_s);
}

void CaptureHistoryRetentionService::sweep()
{
    CaptureHistoryStore& store = m_deps.store;
    if (!didorazozavoruHistoryEnabled(m_deps.defaults)) {
        m_deps.logger.log(DiagnosticLogLevel::debug, kCategory, u"Capture history retention sweep skipped; history disabled"_s);
        return;
    }
    if (!store.isDatabaseAvailable()) {
        m_deps.logger.log(DiagnosticLogLevel::warning, kCategory,
                          u"Capture history retention sweep skipped; database unavailable"_s);
        return;
    }
    const int days = clampedSetting(m_deps.defaults, HistorySettingKeys::retentionDays);
    const int maxCount = clampedSetting(m_deps.defaults, HistorySettingKeys::maxCount);
    qCInfo(lcCaptureHistoryRetention, "Starting retention sweep (days: %d, maxCount: %d)", days, maxCount);
    m_deps.logger.log(DiagnosticLogLevel::info, kCategory, u"Capture history retention sweep started"_s,
                      {{u"days"_s, days}, {u"maxCount"_s, maxCount}});

    // The rows as the table holds them now, not the published list, which fills only on a later
    // turn of the event loop: an empty list would make every thumbnail and session an orphan.
    const std::optional<QList<CaptureHistoryRecord>> before = store.readRecords();
    const QStringList candidates =
        before ? collectTempFilePathsForRecordsToDelete(*before, days, maxCount) : QStringList();
    m_deps.logger.log(DiagnosticLogLevel::debug, kCategory, u"Capture history retention collected temp files"_s,
                      {{u"fileCount"_s, candidates.size()}});

    if (days > 0)
        store.removeOlderThan(days);
    if (maxCount > 0)
        store.trimToMaxCount(maxCount);

    // What is left decides which files, thumbnails and sessions are still needed; when it cannot
    // be read nothing is removed.
    const std::optional<QList<CaptureHistoryRecord>> remaining = store.readRecords();
    if (remaining)
        deleteUnreferencedTempFiles(candidates, *remaining);
    cleanupOrphanedThumbnails(remaining);
    cleanupOrphanedAnnotationSessions(remaining, days);

    qCInfo(lcCaptureHistoryRetention, "Retention sweep completed");
    m_deps.logger.log(DiagnosticLogLevel::info, kCategory, u"Capture history retention sweep completed"_s,
                      {{u"tempFileCandidates"_s, candidates.size()}});
}

QStringList CaptureHistoryRetentionService::collectTempFilePathsForRecordsToDelete(const QList<CaptureHistoryRecord>& records,
                                                                                   int retentionDays, int maxCount) const
{
    QStringList paths;
    const auto isTemp = [&](const CaptureHistoryRecord& r) { return m_deps.isTempFile && m_deps.isTempFile(r.filePath); };
    if (retentionDays >= 1) {
        const QDateTime cutoff = m_deps.clock.now().addSecs(-qint64(retentionDays) * secondsPerRetentionDay);
        for (const CaptureHistoryRecord& r : records)
            if (r.capturedAt < cutoff && isTemp(r))
                paths.append(r.filePath);
    }
    if (maxCount > 0 && records.size() > maxCount) {
        for (qsizetype i = maxCount; i < records.size(); ++i)
            if (isTemp(records[i]) && !paths.contains(records[i].filePath))
                paths.append(records[i].filePath);
    }
    return paths;
}

void CaptureHistoryRetentionService::deleteUnreferencedTempFiles(const QStringList& paths,
                                                                 const QList<CaptureHistoryRecord>& remaining)
{
    if (paths.isEmpty())
        return;
    QSet<QString> referenced;
    for (const CaptureHistoryRecord& r : remaining)
        referenced.insert(r.filePath);
    for (const QString& path : paths) {
        if (referenced.contains(path))
            continue;
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue;
        std::error_code error;
        std::filesystem::remove(fsPath(path), error);
        const QString name = info.fileName();
        if (error) {
            qCCritical(lcCaptureHistoryRetention, "Failed to delete temp file %s: %s", qUtf8Printable(path),
                       error.message().c_str());
            m_deps.logger.logError(kCategory, error, u"Capture history retention temp file delete failed"_s,
                                   {{u"fileName"_s, name}});
            continue;
        }
        qCDebug(lcCaptureHistoryRetention, "Deleted temp file after retention: %s", qUtf8Printable(path));
        m_deps.logger.log(DiagnosticLogLevel::debug, kCategory, u"Capture history retention deleted temp file"_s,
                          {{u"fileName"_s, name}});
    }
}

void CaptureHistoryRetentionService::cleanupOrphanedThumbnails(const std::optional<QList<CaptureHistoryRecord>>& records)
{
    if (!records || !m_deps.store.isDatabaseAvailable()) {
        m_deps.logger.log(DiagnosticLogLevel::warning, kCategory,
                          u"Capture history orphan thumbnail cleanup skipped; database unavailable"_s);
        return;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(fsPath(m_deps.thumbnailsDirectory), error);
    if (error) {
        m_deps.logger.logError(kCategory, error, u"Capture history orphan thumbnail cleanup listing failed"_s);
        return;
    }
    QSet<QString> keys;
    for (const CaptureHistoryRecord& r : *records)
        keys.insert(HistoryThumbnailGenerator::recordKey(r.id));
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(entry.path().filename().string()));
        if (HistoryThumbnailGenerator::belongsToRecord(name, keys))
            continue;
        std::error_code removal;
        std::filesystem::remove_all(entry.path(), removal);
        if (removal) {
            m_deps.logger.logError(kCategory, removal, u"Capture history orphan thumbnail delete failed"_s,
                                   {{u"fileName"_s, name}});
            continue;
        }
        ++removed;
    }
    if (removed > 0) {
        qCInfo(lcCaptureHistoryRetention, "Cleaned up %d orphaned thumbnail(s)", removed);
        m_deps.logger.log(DiagnosticLogLevel::info, kCategory, u"Capture history orphan thumbnails cleaned"_s,
                          {{u"thumbnailCount"_s, removed}});
    }
}

void CaptureHistoryRetentionService::cleanupOrphanedAnnotationSessions(
    const std::optional<QList<CaptureHistoryRecord>>& records, int retentionDays)
{
    if (!records || !m_deps.store.isDatabaseAvailable()) {
        m_deps.logger.log(DiagnosticLogLevel::warning, kCategory,
                          u"Capture history annotation session cleanup skipped; database unavailable"_s);
        return;
    }
    QSet<QString> kept;
    for (const CaptureHistoryRecord& r : *records)
        if (r.captureType == CaptureHistoryType::dadevoviza)
            kept.insert(r.filePath);
    std::optional<QDateTime> keptAtQuitSince;
    if (retentionDays >= 1)
        keptAtQuitSince = m_deps.clock.now().addSecs(-qint64(retentionDays) * secondsPerRetentionDay);
    if (m_deps.cleanupAnnotationSessions)
        m_deps.cleanupAnnotationSessions(kept, keptAtQuitSince);
}
