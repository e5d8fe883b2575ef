#pragma once

#include "Services/History/CaptureHistoryRecord.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class CaptureHistoryQueueJournal;
class Clock;
struct DatabaseError;
class DatabasePool;
class QTimer;
class SerialQueue;
class ObservedDatabase;
struct DatabaseInitializationError;
class DatabaseRegistry;
class DiagnosticLogger;
class NotificationCenter;
class SandboxFileAccessing;
class UserDefaults;
namespace SQLite {
class Database;
}

// The one owner of the capture history rows of the application database. It publishes every
// row as `records`, newest first, kept current by observing the table: any write to it through
// the same database, by this store or another part of the process, brings a new list.
//
// Operations run synchronously on the caller's thread, catch and log every failure and answer
// a default; none throws. While the database is unavailable each operation asks for it again.
// A reset of the database files makes the store let go of the database; its next operation
// takes the fresh one. Paths compare as exact strings.
//
// The exception is add(): it queues the row for the store's writer thread and returns. A row the
// database cannot take now (locked by another process, read-only, an I/O error) stays queued and
// is tried again after a growing pause, and on every add, until it lands; queued rows land in the
// order they were added. While rows wait they are also kept in a file beside the database
// (CaptureHistoryQueueJournal), which the next store made over that folder reads back, so a kill
// or a crash in that time loses none; a row that landed already is not added twice. A database
// that could be opened only for reading is opened again for writing by the first attempt that
// finds its folder writable. Every other operation first waits for the writer's current attempt
// (which never waits for a lock), and those that match rows by path or id apply to the queued
// rows too.
class CaptureHistoryStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<CaptureHistoryRecord> records READ records NOTIFY recordsChanged)
public:
    // How observed lists reach `records`: on a later turn of the GUI thread's event loop, or,
    // for tests, the first list synchronously while the observation starts and later ones queued
    // to the GUI thread as usual.
    enum class Delivery { mainQueue, immediate };

    // What markFileChanged and add reach besides the table; empty members do nothing.
    struct FileChanges {
        // Where "captureHistoryFileDidChange" is posted.
        NotificationCenter* notifications = nullptr;
        // The thumbnail cache's removal of every thumbnail of a record.
        std::function<void(const QUuid& recordId)> deleteThumbnail = {};
        // Scoped access for the second reading of a rewritten file's size.
        SandboxFileAccessing* fileAccess = nullptr;
        // Shows a warning to the user (a toast) on the GUI thread: once when added rows cannot be
        // written, again only after they could be written in between.
        std::function<void(const QString& message)> showWarning = {};
    };

    // At most this many added rows wait for the database; a row added beyond them is dropped
    // (and logged).
    static constexpr int kMaxQueuedRows = 1000;

    // Posted by markFileChanged on its caller's thread, the store as sender, with "filePath"
    // (QString) and "recordIDs" (QList<QUuid>).
    static constexpr QLatin1StringView fileDidChangeNotification {"captureHistoryFileDidChange"};

    CaptureHistoryStore(DatabaseRegistry& database, UserDefaults& defaults, const Clock& clock, DiagnosticLogger& logger,
        Delivery delivery = Delivery::mainQueue, QObject* parent = nullptr);
    CaptureHistoryStore(DatabaseRegistry& database, UserDefaults& defaults, const Clock& clock, DiagnosticLogger& logger,
        FileChanges fileChanges, Delivery delivery = Delivery::mainQueue, QObject* parent = nullptr);
    ~CaptureHistoryStore() override;

    // The process's store over the application database (App's wiring builds it).
    static CaptureHistoryStore& shared();

    // Every row, newest first by capturedAt; empty until the first delivery.
    QList<CaptureHistoryRecord> records() const;

    // Whether the database is open (or can be opened now).
    bool isDatabaseAvailable();
    // Whether at least one row has exactly this filePath.
    bool hasRecord(const QString& filePath);
    // Queues the record for insertion when the history switch is on; a taken id fails (and is
    // logged). Returns before the row is written; `records` has it once it landed.
    void add(const CaptureHistoryRecord& record);
    // Tries the queued rows once now and waits for that attempt (never for a lock); at a clean exit
    // and where a caller needs the table itself to hold what was added. The number of rows still
    // queued, each logged when `finalAttempt` as kept for the next start or, where they could not be
    // kept on the disk, as not recorded.
    int finishQueuedWrites(bool finalAttempt = false);
    // Records the capture file at `filePath`: a new id, its size (0 when unreadable), now.
    void addCapture(const QString& filePath, CaptureHistoryType captureType, std::optional<double> duration = {},
        std::optional<int> width = {}, std::optional<int> height = {});
    // Reads every row now and publishes it on the calling thread.
    void refreshRecords();
    // Sets (or, with nothing, clears) the thumbnail path of the row with this id, if there is one.
    void updateThumbnailPath(const QUuid& id, const std::optional<QString>& path);
    struct ThumbnailPath {
        QUuid id;
        std::optional<QString> path;
    };
    // The same for several rows in one transaction, in order; a failure sets none (each id is
    // logged).
    void updateThumbnailPaths(const QList<ThumbnailPath>& paths);
    // Reads every row now, newest first by capturedAt; none when the database is unavailable or
    // the read failed (logged). `records` is not touched.
    std::optional<QList<CaptureHistoryRecord>> readRecords();

    // Deletes the rows of these ids in one transaction, then the thumbnail files they pointed at,
    // and publishes the list on the calling thread when a row went. A failure removes nothing.
    void remove(const QList<QUuid>& ids);
    // Deletes every record of exactly this file, then their thumbnail files; failures are logged.
    void removeByFilePath(const QString& filePath);
    // Points the records of a moved file at its new path and name; the number of rows changed.
    int updateFilePath(const QString& from, const QString& to);
    // After the file was saved as `to` with new content: the records of `from` name it and take its
    // current size and, when given, `duration` (seconds); the number of rows changed.
    int updateSavedFile(const QString& from, const QString& to, std::optional<double> duration);
    // After the file was rewritten: its records take its current size and lose their thumbnail
    // path, their cached thumbnails are removed and "captureHistoryFileDidChange" is posted.
    // The ids of the rows changed; empty when none (nothing removed or posted).
    QList<QUuid> markFileChanged(const QString& filePath);
    // Deletes the rows captured strictly before now minus `days` × 24 h; nothing below 1 day.
    void removeOlderThan(int days);
    // Deletes the oldest rows beyond `maxCount`; nothing below 1.
    void trimToMaxCount(int maxCount);

signals:
    void recordsChanged();

private:
    using RecordList = QList<CaptureHistoryRecord>;

    void databaseUnavailable(QStringView operation, const DatabaseInitializationError& error);
    std::shared_ptr<DatabasePool> requireDatabase(QStringView label);
    void startObservation();
    void scheduleFetch();
    void setRecords(RecordList records);
    static RecordList fetchRecords(SQLite::Database& db);
    void scheduleWrite(const std::shared_ptr<DatabasePool>& pool);
    void writeQueuedRows(const std::weak_ptr<DatabasePool>& pool);
    void writeFailed(const DatabaseError& error);
    void writeRecovered(qsizetype landed);
    void waitForWriter();
    // Applies `change` to the queued rows that `matches`, under the queue's lock, and keeps the
    // file of waiting rows in step; how many matched.
    int changeQueuedRows(const std::function<bool(const CaptureHistoryRecord&)>& matches,
        const std::function<void(CaptureHistoryRecord&)>& change);
    int removeQueuedRows(const std::function<bool(const CaptureHistoryRecord&)>& matches);
    int countQueuedRows(const std::function<bool(const CaptureHistoryRecord&)>& matches) const;
    // Queues the rows an earlier run left waiting, ahead of any added now.
    void recoverQueuedRows();
    // Any thread. Brings the file of waiting rows in line with the queue.
    void syncJournal();
    void deleteThumbnailFiles(const QStringList& paths);
    std::optional<qint64> fileSizeFromAttributes(const QString& path, bool logsFailure);
    qint64 currentFileSize(const QString& path);

    DatabaseRegistry& m_database;
    UserDefaults& m_userDefaults;
    const Clock& m_clock;
    DiagnosticLogger& m_logger;
    const Delivery m_delivery;
    const FileChanges m_fileChanges;

    mutable std::mutex m_recordsMutex;
    RecordList m_records;

    // Reads the table after commits, off the writing thread; commits that come while a read is
    // still queued share it.
    std::unique_ptr<SerialQueue> m_fetchQueue;
    std::mutex m_fetchMutex; // guards the two below
    std::weak_ptr<DatabasePool> m_observedPool;
    bool m_fetchQueued = false;

    // Inserts the added rows, oldest first; a write there never waits for a lock.
    std::unique_ptr<SerialQueue> m_writeQueue;
    mutable std::mutex m_queuedMutex; // guards the four below
    RecordList m_queuedRows;  // added, not in the table yet, oldest first
    QSet<QUuid> m_recoveredIds; // queued rows read back from the file: they may have landed already
    bool m_writeScheduled = false;
    bool m_writeFailing = false; // the last attempt could not write; cleared when one lands

    // The waiting rows on the disk: written while an attempt failed and rows wait, removed when
    // none wait.
    const std::unique_ptr<const CaptureHistoryQueueJournal> m_journal;
    std::mutex m_journalMutex; // guards the four below and the file
    bool m_journalOnDisk = false;
    RecordList m_journalRows; // what the file holds
    bool m_journalBlocked = false; // an unreadable file that could not be moved aside is never written over
    bool m_journalFailureLogged = false;
    // Whether every waiting row is in the file (or none waits).
    std::atomic<bool> m_rowsKeptOnDisk = true;
    // GUI thread: whether the user was told of the failing writes since the last that landed.
    bool m_toldNotRecorded = false;
    QTimer* m_retryTimer = nullptr;
    int m_retryDelayMs = 0;

    std::unique_ptr<ObservedDatabase> m_db; // last: its observation goes first
};
