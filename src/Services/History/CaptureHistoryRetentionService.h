#pragma once

#include "Services/History/CaptureHistoryRecord.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CaptureHistoryStore;
class Clock;
class DiagnosticLogger;
class QTimer;
class UserDefaults;

// Keeps the capture history within HistorySettingKeys::retentionDays and ::maxCount (0 or less:
// no limit), and removes what no record needs any more: the temporary capture files of the
// records it removed, thumbnail files of no record and the stored editing sessions of no
// screenshot record (but for edits kept at quit, within the retention age). A sweep runs right
// after start() and then every 24 hours.
//
// GUI thread: the timer fires there and a sweep does its database and file work synchronously.
class CaptureHistoryRetentionService {
public:
    struct Dependencies {
        CaptureHistoryStore& store;
        // Where the history switch, the retention age and the count are read.
        UserDefaults& defaults;
        DiagnosticLogger& logger;
        const Clock& clock;
        // The thumbnail cache's folder and its rule of which file belongs to which record.
        QString thumbnailsDirectory;
        // Whether a file lies in the temporary captures folder.
        std::function<bool(const QString& path)> isTempFile;
        // Removes every stored editing session but those of unchanged files among the paths and
        // those kept at quit for unchanged files since the date (none: however long ago).
        std::function<void(const QSet<QString>& keptScreenshotPaths, std::optional<QDateTime> keptAtQuitSince)>
            cleanupAnnotationSessions;
    };

    static constexpr std::chrono::seconds sweepInterval{86'400};
    static constexpr qint64 secondsPerRetentionDay = 86'400;

    explicit CaptureHistoryRetentionService(Dependencies dependencies);
    ~CaptureHistoryRetentionService();

    // The process's over the process store, settings, log and temporary captures; the session
    // clean-up is the annotation editor's (App's wiring builds it).
    static CaptureHistoryRetentionService& shared();

    // Once per process, on the GUI thread: the first sweep on the next turn of the event loop,
    // then one every sweepInterval.
    void start();
    bool isStarted() const { return m_timer != nullptr; }
    // One complete run.
    void sweep();

    // The temporary files of the records that the age and count limits remove, from the list
    // newest first; each path once per pass, in the order found.
    QStringList collectTempFilePathsForRecordsToDelete(const QList<CaptureHistoryRecord>& records, int retentionDays,
                                                       int maxCount) const;

private:
    void deleteUnreferencedTempFiles(const QStringList& paths, const QList<CaptureHistoryRecord>& remaining);
    // With none (the table could not be read) each step is skipped with a warning.
    void cleanupOrphanedThumbnails(const std::optional<QList<CaptureHistoryRecord>>& records);
    // Edits kept at quit stay as long as a capture does: retentionDays (0: while their file is unchanged).
    void cleanupOrphanedAnnotationSessions(const std::optional<QList<CaptureHistoryRecord>>& records, int retentionDays);

    Dependencies m_deps;
    std::unique_ptr<QTimer> m_timer;
};
