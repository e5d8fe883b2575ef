#include "Services/Capture/TempCaptureManager.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/FileCopy.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/FilePaths.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Settings/HistorySettings.h"
#include "Services/Preferences/PreferencesProviding.h"
#include "Services/Recording/VideoFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcTempCapture, "dezavovuru.TempCaptureManager")

namespace fs = std::filesystem;

using FilePaths::liesInside;
using FilePaths::standardized;

fs::path fsPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fileName(const QString& path)
{
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

bool itemExists(const QString& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(fsPath(path), ec));
}

QString captureTypeName(CaptureType type)
{
    return type == CaptureType::recording ? u"recording"_s : u"dadevoviza"_s;
}

std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

// Moves `from` to `to` unless something exists at `to`; across file systems by an exclusive copy.
std::expected<void, std::error_code> moveWithoutReplacing(const QString& fromPath, const QString& toPath)
{
    const QByteArray from = QFile::encodeName(fromPath);
    const QByteArray to = QFile::encodeName(toPath);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return {};
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        // No no-replace rename here: a hard link never replaces either.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return {};
        }
        error = errno;
    }
    if (error != EXDEV && error != EPERM)
        return std::unexpected(std::error_code(error, std::generic_category()));
    if (const std::error_code copied = FileCopy::copyFile(fromPath, toPath))
        return std::unexpected(copied);
    if (::unlink(from.constData()) != 0) {
        const std::error_code unlinkError = lastError();
        ::unlink(to.constData());
        return std::unexpected(unlinkError);
    }
    return {};
}

} // namespace

TempCaptureManager::TempCaptureManager(PreferencesProviding& preferences, SandboxFileAccessing& fileAccess,
                                       UserDefaults& defaults, const AppPaths& paths, DiagnosticLogger& logger)
    : TempCaptureManager(preferences, fileAccess, defaults, paths, logger, Options{})
{
}

TempCaptureManager::TempCaptureManager(PreferencesProviding& preferences, SandboxFileAccessing& fileAccess,
                                       UserDefaults& defaults, const AppPaths& paths, DiagnosticLogger& logger, Options options)
    : m_preferences(preferences), m_fileAccess(fileAccess), m_defaults(defaults), m_metadata(std::move(options.metadata)),
      m_logger(logger),
      m_tempCaptureDirectory(tempCaptureRootDirectory(paths, options.applicationSupport)),
      m_recordingProcessingDirectory(m_tempCaptureDirectory + u"/RecordingProcessing"_s)
{
    // Failures are left to the writers, which then fail on their own.
    std::error_code ec;
    fs::create_directories(fsPath(m_tempCaptureDirectory), ec);
    fs::create_directories(fsPath(m_recordingProcessingDirectory), ec);
}

TempCaptureManager& TempCaptureManager::shared()
{
    return ProcessWiring<&TempCaptureManager::shared>::make();
}

QString TempCaptureManager::tempCaptureRootDirectory(const AppPaths& paths, const std::optional<QString>& applicationSupport)
{
    const QString support = applicationSupport.value_or(paths.applicationSupport());
    if (support.isEmpty())
        return standardized(paths.temporary() + u"/DidoRazozavoru_Captures"_s);
    return standardized(support + u"/Captures"_s);
}

QString TempCaptureManager::resolveSaveDirectory(CaptureType type, const QString& exportDirectory) const
{
    const bool save = m_preferences.isActionEnabled(AfterCaptureAction::save, type);
    const QString name = captureTypeName(type);
    if (save) {
        qCInfo(lcTempCapture, "Auto-save ON for %s, using export directory", qUtf8Printable(name));
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Temp capture resolved to export directory"_s,
                     {{u"captureType"_s, name}, {u"autoSave"_s, true}});
        return exportDirectory;
    }
    qCInfo(lcTempCapture, "Auto-save OFF for %s, using temp directory", qUtf8Printable(name));
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Temp capture resolved to temp directory"_s,
                 {{u"captureType"_s, name}, {u"autoSave"_s, false}});
    return m_tempCaptureDirectory;
}

QString TempCaptureManager::recoveredRecordingsDirectory() const
{
    return m_tempCaptureDirectory + u'/' + QLatin1StringView(kRecoveredRecordingsFolder);
}

bool TempCaptureManager::isTempFile(const QString& path) const
{
    const QString target = standardized(path);
    if (target == recoveredRecordingsDirectory() || liesInside(target, recoveredRecordingsDirectory()))
        return false;
    return target == m_tempCaptureDirectory || liesInside(target, m_tempCaptureDirectory);
}

QString TempCaptureManager::saveProposalDirectory(const QString& sourcePath) const
{
    if (sourcePath.isEmpty())
        return {};
    const QString target = standardized(sourcePath);
    if (target != m_tempCaptureDirectory && !liesInside(target, m_tempCaptureDirectory))
        return QFileInfo(target).absolutePath();
    const QString exportFolder = m_fileAccess.resolvedExportDirectoryURL();
    if (exportFolder.isEmpty())
        return {};
    // A panel opened on a folder that is not there lists nothing, and its save would fail.
    ScopedAccess access = m_fileAccess.beginAccessingURL(exportFolder);
    const bool ready = QDir().mkpath(exportFolder);
    access.stop();
    return ready ? exportFolder : QString();
}

std::optional<QString> TempCaptureManager::relativeTempPath(const QString& path) const
{
    const QString target = standardized(path);
    if (!liesInside(target, m_tempCaptureDirectory))
        return std::nullopt;
    const QString rest = target.mid(m_tempCaptureDirectory.size() + 1);
    if (rest.isEmpty())
        return std::nullopt;
    return rest;
}

void TempCaptureManager::deleteTempFile(const QString& path) const
{
    // Only what lies below the folder: the folder itself holds every temporary capture and is
    // never deleted as one of them.
    if (!relativeTempPath(path))
        return;
    const QString target = standardized(path);
    std::error_code ec;
    if (!itemExists(target))
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    else
        fs::remove_all(fsPath(target), ec);
    if (ec) {
        qCCritical(lcTempCapture, "Failed to delete temp file: %s", ec.message().c_str());
        m_logger.logError(DiagnosticLogCategory::fileAccess, ec, u"Temp capture delete failed"_s,
                          {{u"fileName"_s, fileName(target)}});
        return;
    }
    if (m_metadata.remove)
        (void)m_metadata.remove(target);
    pruneEmptyTempDirectories(QFileInfo(target).absolutePath());
    qCDebug(lcTempCapture, "Deleted temp file: %s", qUtf8Printable(fileName(target)));
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess, u"Temp capture deleted"_s,
                 {{u"fileName"_s, fileName(target)}});
}

std::optional<QString> TempCaptureManager::saveToExportLocation(const QString& tempPath) const
{
    const QString source = standardized(tempPath);
    if (!isTempFile(source)) {
        qCCritical(lcTempCapture, "saveToExportLocation called on non-temp file: %s", qUtf8Printable(fileName(source)));
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::fileAccess,
                     u"Temp capture save skipped; source is not a temp file"_s, {{u"fileName"_s, fileName(source)}});
        return std::nullopt;
    }
    ScopedAccess access = m_fileAccess.beginAccessingURL(m_fileAccess.resolvedExportDirectoryURL());
    const std::optional<QString> relative = relativeTempPath(source);
    if (!relative) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::fileAccess,
                     u"Temp capture save skipped; source has no relative temp path"_s, {{u"fileName"_s, fileName(source)}});
        access.stop();
        return std::nullopt;
    }
    const QString destination = QDir::cleanPath(access.url() + u'/' + *relative);

    std::error_code ec;
    fs::create_directories(fsPath(QFileInfo(destination).absolutePath()), ec);
    if (!ec) {
        if (auto moved = moveWithoutReplacing(source, destination); !moved)
            ec = moved.error();
    }
    if (ec) {
        qCCritical(lcTempCapture, "Failed to save temp file: %s", ec.message().c_str());
        m_logger.logError(DiagnosticLogCategory::fileAccess, ec, u"Temp capture save to export failed"_s,
                          {{u"fileName"_s, fileName(source)}});
        access.stop();
        return std::nullopt;
    }
    moveRecordingMetadataIfNeeded(source, destination);
    pruneEmptyTempDirectories(QFileInfo(source).absolutePath());
    qCInfo(lcTempCapture, "Saved temp file to export: %s", qUtf8Printable(fileName(destination)));
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess, u"Temp capture saved to export"_s,
                 {{u"fileName"_s, fileName(destination)}});
    access.stop();
    return destination;
}

void TempCaptureManager::moveRecordingMetadataIfNeeded(const QString& from, const QString& to) const
{
    if (!m_metadata.move)
        return;
    // The record's row is rewritten in place: its stored audio file stays its own.
    const auto moved = m_metadata.move(from, to);
    if (!moved)
        m_logger.logError(DiagnosticLogCategory::recording, moved.error(), u"Recording metadata move failed for temp capture"_s,
                          {{u"fileName"_s, fileName(to)}});
    else if (*moved)
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Recording metadata moved with temp capture"_s,
                     {{u"fileName"_s, fileName(to)}});
}

void TempCaptureManager::pruneEmptyTempDirectories(const QString& startingAt) const
{
    QString folder = standardized(startingAt);
    while (liesInside(folder, m_tempCaptureDirectory)) {
        QDir dir(folder);
        if (!dir.exists())
            return;
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!entries.isEmpty())
            return;
        if (!QDir().rmdir(folder))
            return;
        folder = QFileInfo(folder).absolutePath();
    }
}

std::expected<QString, std::error_code> TempCaptureManager::createRecordingProcessingDirectory() const
{
    std::error_code ec;
    fs::create_directories(fsPath(m_recordingProcessingDirectory), ec);
    if (ec)
        return std::unexpected(ec);
    const QString folder =
        m_recordingProcessingDirectory + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    fs::create_directory(fsPath(folder), ec);
    if (ec)
        return std::unexpected(ec);
    return folder;
}

std::expected<RecordingSavePlan, std::error_code> TempCaptureManager::makeRecordingSavePlan(const QString& exportDirectory) const
{
    const bool save = m_preferences.isActionEnabled(AfterCaptureAction::save, CaptureType::recording);
    const QString finalDirectory = save ? exportDirectory : m_tempCaptureDirectory;
    const auto processing = createRecordingProcessingDirectory();
    if (!processing)
        return std::unexpected(processing.error());
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording save plan resolved"_s,
                 {{u"autoSave"_s, save},
                  {u"finalDirectory"_s, fileName(finalDirectory)},
                  {u"processingDirectory"_s, fileName(*processing)}});
    return RecordingSavePlan{finalDirectory, *processing, save};
}

QString TempCaptureManager::makeRecoveredRecordingURL(const QString& recording) const
{
    const QFileInfo info(recording);
    const QString extension = info.suffix().isEmpty() ? u"mov"_s : info.suffix();
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    const QString folder = recoveredRecordingsDirectory();
    QString candidate = folder + u'/' + base + u'.' + extension;
    for (qint64 n = 2; itemExists(candidate); ++n)
        candidate = folder + u'/' + base + u'_' + QString::number(n) + u'.' + extension;
    return candidate;
}

bool TempCaptureManager::isRecordingProcessingSessionDirectory(const QString& directory) const
{
    return liesInside(FilePaths::resolvingSymlinks(directory), FilePaths::resolvingSymlinks(m_recordingProcessingDirectory));
}

void TempCaptureManager::deleteRecordingProcessingDirectory(const QString& directory) const
{
    const QString name = fileName(directory);
    if (!isRecordingProcessingSessionDirectory(directory)) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                     u"Recording processing directory cleanup skipped; path outside processing root"_s,
                     {{u"directory"_s, name}});
        return;
    }
    if (!itemExists(directory))
        return;
    std::error_code ec;
    fs::remove_all(fsPath(standardized(directory)), ec);
    if (ec) {
        m_logger.logError(DiagnosticLogCategory::recording, ec, u"Recording processing directory cleanup failed"_s,
                          {{u"directory"_s, name}});
        return;
    }
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Recording processing directory cleaned"_s,
                 {{u"directory"_s, name}});
}

namespace {

// A file the walk found removable, with the modification time it had then (ms since the epoch).
struct SweepCandidate {
    QString path;
    qint64 modified = 0;
};

struct SweepPlan {
    bool listed = false;
    std::vector<SweepCandidate> candidates;
    int keptForHistory = 0;
    int keptRecent = 0;
};

// The date the retention window judges: the content modification date, else the creation date.
std::optional<qint64> retentionDate(const QFileInfo& info)
{
    const QDateTime modified = info.fileTime(QFileDevice::FileModificationTime);
    if (modified.isValid())
        return modified.toMSecsSinceEpoch();
    const QDateTime created = info.fileTime(QFileDevice::FileBirthTime);
    if (created.isValid())
        return created.toMSecsSinceEpoch();
    return std::nullopt;
}

// Whether the history retention window keeps an unreferenced file. A window too long for the
// clock keeps every file, one too far in the negative none.
bool keptByRetention(const QFileInfo& info, bool historyEnabled, qint64 retentionDays, qint64 now)
{
    if (!historyEnabled || !info.isFile() || info.isSymLink())
        return false;
    if (retentionDays == 0)
        return true;
    qint64 window = 0, cutoff = 0;
    if (__builtin_mul_overflow(retentionDays, qint64(86'400'000), &window) || __builtin_sub_overflow(now, window, &cutoff))
        return retentionDays > 0;
    const std::optional<qint64> date = retentionDate(info);
    return date && *date >= cutoff;
}

// HistorySettingKeys::enabled: true when absent or not a Bool.
bool historyEnabled(const UserDefaults& defaults)
{
    return defaults.get(HistorySettingKeys::enabled);
}

// The walk of the folder; runs on a worker thread and changes nothing.
SweepPlan planSweep(const QString& folder, const TempCaptureSweepSources& sources, bool databaseAvailable,
                    bool historyOn, qint64 retentionDays, qint64 startedAt)
{
    SweepPlan plan;
    std::error_code ec;
    fs::recursive_directory_iterator it(fsPath(folder), fs::directory_options::skip_permission_denied, ec);
    if (ec)
        return plan;
    plan.listed = true;
    const fs::path processingRoot = fsPath(folder) / "RecordingProcessing";
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        std::error_code statError;
        const fs::file_status status = entry.symlink_status(statError);
        const bool isFolder = !statError && fs::is_directory(status);
        const bool inProcessingFolder = it.depth() == 2 && entry.path().parent_path().parent_path() == processingRoot;
        // Hidden items, the recording metadata store, the recordings kept there in place of their
        // save folder and the processing folders a recording still writes into are never visited.
        if (name.starts_with('.')
            || (isFolder && it.depth() == 0
                && (name == "RecordingMetadata" || name == TempCaptureManager::kRecoveredRecordingsFolder))
            || (isFolder && it.depth() == 1 && entry.path().parent_path() == processingRoot
                && sources.isRecordingWritingInto
                && sources.isRecordingWritingInto(QFile::decodeName(entry.path().c_str())))) {
            if (isFolder)
                it.disable_recursion_pending();
            continue;
        }
        if (statError || !fs::is_regular_file(status))
            continue;
        // A movie a recording left in its processing folder is the start-up recovery's, whatever its age.
        if (inProcessingFolder
            && videoFormatFromRaw(QFileInfo(QFile::decodeName(name.c_str())).suffix().toLower()))
            continue;
        const QString path = QFile::decodeName(entry.path().c_str());
        const QFileInfo info(path);
        if (databaseAvailable && sources.hasHistoryRecord && sources.hasHistoryRecord(path)) {
            ++plan.keptForHistory;
            continue;
        }
        if (!databaseAvailable && historyOn) {
            // No record can be looked up: nothing is judged an orphan.
            ++plan.keptRecent;
            continue;
        }
        const std::optional<qint64> modified = retentionDate(info);
        // Written since the sweep began: a capture of this run, never an orphan.
        if ((modified && *modified >= startedAt) || keptByRetention(info, historyOn, retentionDays, startedAt)) {
            ++plan.keptRecent;
            continue;
        }
        plan.candidates.push_back({path, info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch()});
    }
    return plan;
}

} // namespace

QFuture<TempCaptureSweepResult> TempCaptureManager::cleanupOrphanedFiles(TempCaptureSweepSources sources) const
{
    const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
    const bool historyOn = historyEnabled(m_defaults);
    const bool databaseAvailable = sources.isHistoryDatabaseAvailable && sources.isHistoryDatabaseAvailable();
    const qint64 retentionDays = m_defaults.integer(HistorySettingKeys::retentionDays.name()).value_or(0);
    const QString folder = m_tempCaptureDirectory;
    auto walk = QtConcurrent::run([folder, sources, databaseAvailable, historyOn, retentionDays, startedAt] {
        return planSweep(folder, sources, databaseAvailable, historyOn, retentionDays, startedAt);
    });
    return walk.then(QCoreApplication::instance(), [this, sources = std::move(sources)](const SweepPlan& plan) {
        TempCaptureSweepResult result;
        if (!plan.listed) {
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::fileAccess,
                         u"Temp capture startup cleanup failed to list directory"_s);
            return result;
        }
        result.keptForHistory = plan.keptForHistory;
        result.keptRecent = plan.keptRecent;
        QStringList parents;
        for (const SweepCandidate& candidate : plan.candidates) {
            const QFileInfo info(candidate.path);
            if (!info.exists() && !info.isSymLink())
                continue;
            // Changed since the walk: in use by this run.
            if (info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch() != candidate.modified) {
                ++result.keptRecent;
                continue;
            }
            if (sources.isInUse && sources.isInUse(candidate.path)) {
                ++result.keptInUse;
                continue;
            }
            const QString name = fileName(candidate.path);
            if (::unlink(QFile::encodeName(candidate.path).constData()) != 0) {
                const std::error_code error = lastError();
                qCCritical(lcTempCapture, "Failed to cleanup orphan: %s", qUtf8Printable(name));
                m_logger.logError(DiagnosticLogCategory::fileAccess, error, u"Temp capture startup cleanup failed to delete orphan"_s,
                                  {{u"fileName"_s, name}});
                continue;
            }
            if (m_metadata.remove)
                (void)m_metadata.remove(candidate.path);
            parents.append(info.absolutePath());
            ++result.removed;
        }
        for (const QString& parent : parents)
            pruneEmptyTempDirectories(parent);
        const auto report = [this](int count, const char* line, const QString& message) {
            if (count <= 0)
                return;
            qCInfo(lcTempCapture, line, count);
            m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, message, {{u"fileCount"_s, qint64(count)}});
        };
        report(result.removed, "Cleaned up %d orphaned temp capture file(s)", u"Temp capture startup cleanup removed orphaned files"_s);
        report(result.keptForHistory, "Preserved %d temp file(s) with active history records",
               u"Temp capture startup cleanup preserved files with history records"_s);
        report(result.keptRecent, "Preserved %d recent temp file(s) within history retention window",
               u"Temp capture startup cleanup preserved recent files within history retention window"_s);
        report(result.keptInUse, "Preserved %d temp file(s) in use", u"Temp capture startup cleanup preserved files in use"_s);
        return result;
    });
}
