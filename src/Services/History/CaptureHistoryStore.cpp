#include "Services/History/CaptureHistoryStore.h"

#include "Services/History/CaptureHistoryQueueJournal.h"

#include "Services/Cloud/Database/DatabaseManager.h"
#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Cloud/Database/DatabaseValue.h"
#include "Services/Cloud/Database/ObservedDatabase.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CaptureHistory.h"

#include "Platform/Core/Clock.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Core/SerialQueue.h"
#include "Platform/Core/UserDefaults.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <system_error>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCaptureHistoryStore, "dezavovuru.CaptureHistoryStore")

namespace {

constexpr DiagnosticLogCategory kStoreLogCategory = DiagnosticLogCategory::history;

using ObservedRecords = std::expected<QList<CaptureHistoryRecord>, DatabaseError>;

// The pause before the first retry of rows the database could not take, doubled after each
// failed retry up to the last.
constexpr int kFirstRetryDelayMs = 1000;
constexpr int kLastRetryDelayMs = 60'000;

// A failure that passes without anything wrong with the row: a lock held elsewhere, a file or
// folder that cannot be written now, a full or failing disk.
bool isPassingWriteFailure(const DatabaseError& error)
{
    if (error.kind != DatabaseError::Kind::sqlite)
        return false;
    switch (error.code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
        return true;
    default:
        return false;
    }
}

bool hasRowWithId(SQLite::Database& db, const QUuid& id)
{
    SQLite::Statement q(db, R"(SELECT 1 FROM "captureHistoryRecord" WHERE "id" = ?)");
    DatabaseValue::bind(q, 1, id);
    return q.executeStep();
}

// Inserts the row, unless it is one read back from the file of waiting rows and has landed
// already; whether it was inserted.
bool insertRow(SQLite::Database& db, const CaptureHistoryRecord& row, bool recovered)
{
    if (recovered && hasRowWithId(db, row.id))
        return false;
    row.insert(db);
    return true;
}

DiagnosticContext recordContext(const CaptureHistoryRecord& record)
{
    return {{u"fileName"_s, record.fileName}, {u"type"_s, toRaw(record.captureType)}};
}

QString lastPathComponent(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The size of the file at `path`, or the reason it cannot be read.
std::expected<qint64, std::error_code> fileSizeAt(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::unexpected(std::error_code(errno, std::generic_category()));
    return qint64(st.st_size);
}

} // namespace

CaptureHistoryStore::CaptureHistoryStore(
    DatabaseRegistry& database, UserDefaults& defaults, const Clock& clock, DiagnosticLogger& logger, Delivery delivery, QObject* parent)
    : CaptureHistoryStore(database, defaults, clock, logger, FileChanges {}, delivery, parent)
{
}

CaptureHistoryStore::CaptureHistoryStore(DatabaseRegistry& database, UserDefaults& defaults, const Clock& clock, DiagnosticLogger& logger,
    FileChanges fileChanges, Delivery delivery, QObject* parent)
    : QObject(parent)
    , m_database(database)
    , m_userDefaults(defaults)
    , m_clock(clock)
    , m_logger(logger)
    , m_delivery(delivery)
    , m_fileChanges(std::move(fileChanges))
    , m_fetchQueue(std::make_unique<SerialQueue>(u"didorazozavoru.capture-history.fetch"_s))
    , m_writeQueue(std::make_unique<SerialQueue>(u"didorazozavoru.capture-history.write"_s))
    , m_retryTimer(new QTimer(this))
    , m_journal(std::make_unique<CaptureHistoryQueueJournal>(database.databaseDirectory()))
{
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, [this] {
        if (auto pool = requireDatabase(u"add capture history record"))
            scheduleWrite(pool);
    });
    // Observed lists and write failures are delivered to this object's thread, which must be the
    // GUI thread.
    if (!parent && QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());

    m_db = std::make_unique<ObservedDatabase>(m_database, QString::fromLatin1(CaptureHistoryRecord::kTableName),
        [this](QStringView operation, const DatabaseInitializationError& error) { databaseUnavailable(operation, error); });
    startObservation();
    recoverQueuedRows();
}

CaptureHistoryStore::~CaptureHistoryStore()
{
    // No commit schedules a read once the observation is gone; the writes and reads queued still run.
    m_db.reset();
    m_writeQueue.reset();
    m_fetchQueue.reset();
}

CaptureHistoryStore& CaptureHistoryStore::shared()
{
    return ProcessWiring<&CaptureHistoryStore::shared>::make();
}

QList<CaptureHistoryRecord> CaptureHistoryStore::records() const
{
    std::lock_guard lock(m_recordsMutex);
    return m_records;
}

void CaptureHistoryStore::setRecords(RecordList records)
{
    {
        std::lock_guard lock(m_recordsMutex);
        m_records = std::move(records);
    }
    emit recordsChanged();
}

CaptureHistoryStore::RecordList CaptureHistoryStore::fetchRecords(SQLite::Database& db)
{
    RecordList out;
    SQLite::Statement q(db, R"(SELECT * FROM "captureHistoryRecord" ORDER BY "capturedAt" DESC)");
    const DatabaseRow row(q);
    while (q.executeStep())
        out.append(CaptureHistoryRecord::fromRow(row));
    return out;
}

void CaptureHistoryStore::databaseUnavailable(QStringView operation, const DatabaseInitializationError& error)
{
    if (operation.isEmpty()) {
        qCCritical(lcCaptureHistoryStore, "Capture history disabled; database unavailable: %s", qUtf8Printable(error.description()));
        m_logger.logError(kStoreLogCategory, error, u"Capture history database unavailable"_s);
        return;
    }
    qCCritical(lcCaptureHistoryStore, "Skipped %s; database unavailable: %s", qUtf8Printable(operation.toString()),
        qUtf8Printable(error.description()));
    m_logger.log(DiagnosticLogLevel::warning, kStoreLogCategory, u"Capture history operation skipped; database unavailable"_s,
        {{u"operation"_s, operation}});
}

std::shared_ptr<DatabasePool> CaptureHistoryStore::requireDatabase(QStringView label)
{
    auto pool = m_db->pool(label);
    if (pool)
        startObservation();
    return pool;
}

void CaptureHistoryStore::startObservation()
{
    // A commit only queues a read of the table on the fetch queue: the writer, often the GUI
    // thread, does not wait for 10,000 rows. Each read starts after the commits it follows, so
    // the last list published holds the last commit.
    auto didCommit = [this](SQLite::Database&) { scheduleFetch(); };

    std::optional<ObservedRecords> initial;
    bool started = false;
    if (m_delivery == Delivery::immediate) {
        started
            = m_db->observe(didCommit, [&](SQLite::Database& db) { initial = catchingDatabaseError([&] { return fetchRecords(db); }); });
    } else {
        started = m_db->observe(didCommit, {});
    }
    if (!started)
        return;
    {
        std::lock_guard lock(m_fetchMutex);
        m_observedPool = m_db->pool(u"start observation");
    }
    if (initial) {
        if (*initial) {
            setRecords(std::move(**initial));
        } else {
            qCCritical(lcCaptureHistoryStore, "Database observation error: %s", qUtf8Printable(initial->error().description()));
            m_logger.logError(kStoreLogCategory, initial->error(), u"Capture history database observation failed"_s);
        }
    } else {
        scheduleFetch();
    }
    m_logger.log(DiagnosticLogLevel::debug, kStoreLogCategory, u"Capture history observation started"_s);
}

// Any thread. The list read is handed to the GUI thread, in the order of the reads.
void CaptureHistoryStore::scheduleFetch()
{
    {
        std::lock_guard lock(m_fetchMutex);
        if (m_fetchQueued)
            return;
        m_fetchQueued = true;
    }
    m_fetchQueue->async([this] {
        std::shared_ptr<DatabasePool> pool;
        {
            std::lock_guard lock(m_fetchMutex);
            m_fetchQueued = false;
            pool = m_observedPool.lock();
        }
        if (!pool)
            return;
        ObservedRecords result = pool->read([](SQLite::Database& db) { return fetchRecords(db); });
        runOnGuiThread(
            [this, result = std::move(result)]() mutable {
                if (result) {
                    setRecords(std::move(*result));
                    return;
                }
                qCCritical(lcCaptureHistoryStore, "Database observation error: %s", qUtf8Printable(result.error().description()));
                m_logger.logError(kStoreLogCategory, result.error(), u"Capture history database observation failed"_s);
            },
            this);
    });
}

bool CaptureHistoryStore::isDatabaseAvailable()
{
    return requireDatabase(u"check database availability") != nullptr;
}

bool CaptureHistoryStore::hasRecord(const QString& filePath)
{
    auto pool = requireDatabase(u"check capture history record existence");
    if (!pool)
        return false;
    waitForWriter();
    if (countQueuedRows([&](const CaptureHistoryRecord& r) { return r.filePath == filePath; }) > 0)
        return true;
    auto count = pool->read([&](SQLite::Database& db) {
        SQLite::Statement q(db, R"(SELECT COUNT(*) FROM "captureHistoryRecord" WHERE "filePath" = ?)");
        DatabaseValue::bind(q, 1, filePath);
        return q.executeStep() ? q.getColumn(0).getInt64() : 0;
    });
    if (!count) {
        qCCritical(lcCaptureHistoryStore, "Failed to check record existence: %s", qUtf8Printable(count.error().description()));
        m_logger.logError(kStoreLogCategory, count.error(), u"Capture history record existence check failed"_s,
            {{u"fileName"_s, lastPathComponent(filePath)}});
        return false;
    }
    return *count >= 1;
}

void CaptureHistoryStore::addCapture(const QString& filePath, CaptureHistoryType captureType, std::optional<double> duration,
    std::optional<int> width, std::optional<int> height)
{
    qint64 size = 0;
    if (auto read = fileSizeAt(filePath)) {
        size = *read;
    } else {
        m_logger.logError(kStoreLogCategory, read.error(), u"Capture history file attributes unavailable"_s,
            {{u"fileName"_s, lastPathComponent(filePath)}, {u"type"_s, toRaw(captureType)}});
    }
    CaptureHistoryRecord record;
    record.id = QUuid::createUuid();
    record.filePath = filePath;
    record.fileName = lastPathComponent(filePath);
    record.captureType = captureType;
    record.fileSize = size;
    record.capturedAt = m_clock.now();
    record.width = width;
    record.height = height;
    record.duration = duration;
    add(record);
}

void CaptureHistoryStore::add(const CaptureHistoryRecord& record)
{
    // Resolved before the switch is read: an unavailable database is reported even with history off.
    auto pool = requireDatabase(u"add capture history record");
    if (!pool)
        return;
    if (!didorazozavoruHistoryEnabled(m_userDefaults)) {
        qCDebug(lcCaptureHistoryStore, "History disabled, skipping record for %s", qUtf8Printable(record.fileName));
        m_logger.log(DiagnosticLogLevel::debug, kStoreLogCategory, u"Capture history add skipped; history disabled"_s,
            recordContext(record));
        return;
    }
    {
        std::lock_guard lock(m_queuedMutex);
        if (m_queuedRows.size() < kMaxQueuedRows)
            m_queuedRows.append(record);
        else
            pool.reset();
    }
    if (!pool) {
        qCCritical(lcCaptureHistoryStore, "Dropped capture history record %s; %d rows wait for the database",
            qUtf8Printable(record.fileName), kMaxQueuedRows);
        DiagnosticContext context = recordContext(record);
        context.insert(u"queuedCount"_s, QString::number(kMaxQueuedRows));
        m_logger.log(DiagnosticLogLevel::error, kStoreLogCategory, u"Capture history record dropped; too many rows wait for the database"_s,
            context);
        return;
    }
    scheduleWrite(pool);
}

// Any thread.
void CaptureHistoryStore::scheduleWrite(const std::shared_ptr<DatabasePool>& pool)
{
    {
        std::lock_guard lock(m_queuedMutex);
        if (m_writeScheduled || m_queuedRows.isEmpty())
            return;
        m_writeScheduled = true;
    }
    m_writeQueue->async([this, weak = std::weak_ptr<DatabasePool>(pool)] { writeQueuedRows(weak); });
}

// The write queue's thread. Lands the rows queued so far in one transaction, without waiting for a
// lock; when the table refuses that, each row alone, so that a refused row does not hold the
// others back.
void CaptureHistoryStore::writeQueuedRows(const std::weak_ptr<DatabasePool>& weakPool)
{
    RecordList rows;
    QSet<QUuid> recovered;
    {
        std::lock_guard lock(m_queuedMutex);
        m_writeScheduled = false;
        rows = m_queuedRows;
        recovered = m_recoveredIds;
    }
    const auto pool = weakPool.lock();
    if (!pool || rows.isEmpty())
        return;
    if (pool->isReadOnly()) {
        auto reopened = pool->reopenForWriting();
        if (!reopened) {
            qCCritical(lcCaptureHistoryStore, "Failed to reopen the database for writing: %s",
                qUtf8Printable(reopened.error().description()));
            m_logger.logError(kStoreLogCategory, reopened.error(), u"Capture history database reopen for writing failed"_s);
        } else if (*reopened) {
            qCInfo(lcCaptureHistoryStore, "Capture history database reopened for writing");
            m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history database reopened for writing"_s);
        }
    }

    RecordList landed;
    // Which of `rows` are done with (landed, there already or refused), by place: a row added
    // twice has one id.
    QList<bool> done(rows.size(), false);
    // Which of them went into the table now.
    QList<bool> inserted(rows.size(), false);
    std::optional<DatabaseError> failure;
    auto all = pool->tryWrite([&](SQLite::Database& db) {
        for (qsizetype place = 0; place < rows.size(); ++place)
            inserted[place] = insertRow(db, rows[place], recovered.contains(rows[place].id));
    });
    // Rows that landed now or had landed before.
    qsizetype written = 0;
    const auto refuse = [&](qsizetype place, const CaptureHistoryRecord& row, const DatabaseError& error) {
        done[place] = true;
        qCCritical(lcCaptureHistoryStore, "Failed to add capture history record: %s", qUtf8Printable(error.description()));
        m_logger.logError(kStoreLogCategory, error, u"Capture history record add failed"_s, recordContext(row));
    };
    if (all) {
        for (qsizetype place = 0; place < rows.size(); ++place)
            if (inserted[place])
                landed.append(rows[place]);
        done.fill(true);
        written = rows.size();
    } else if (isPassingWriteFailure(all.error())) {
        failure = all.error();
    } else if (rows.size() == 1) {
        refuse(0, rows.first(), all.error());
    } else {
        for (qsizetype place = 0; place < rows.size(); ++place) {
            const CaptureHistoryRecord& row = rows[place];
            auto one = pool->tryWrite([&](SQLite::Database& db) { return insertRow(db, row, recovered.contains(row.id)); });
            if (one) {
                if (*one)
                    landed.append(row);
                done[place] = true;
                ++written;
                continue;
            }
            if (isPassingWriteFailure(one.error())) {
                failure = one.error();
                break;
            }
            refuse(place, row, one.error());
        }
    }

    {
        // `rows` are still the queue's first rows: meanwhile the GUI thread only appends (every other
        // change to the queue first waits for this writer).
        std::lock_guard lock(m_queuedMutex);
        RecordList left;
        for (qsizetype place = 0; place < m_queuedRows.size(); ++place) {
            if (place >= done.size() || !done[place])
                left.append(m_queuedRows[place]);
            else
                m_recoveredIds.remove(m_queuedRows[place].id);
        }
        m_queuedRows = std::move(left);
        if (failure)
            m_writeFailing = true;
        else if (written > 0)
            m_writeFailing = false;
    }
    syncJournal();
    for (const CaptureHistoryRecord& row : std::as_const(landed)) {
        qCInfo(lcCaptureHistoryStore, "Capture history record added: %s", qUtf8Printable(row.fileName));
        DiagnosticContext context = recordContext(row);
        context.insert(u"fileSize"_s, QString::number(row.fileSize));
        m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history record added"_s, context);
    }
    if (failure)
        runOnGuiThread([this, error = *failure] { writeFailed(error); }, this);
    else if (written > 0)
        runOnGuiThread([this, count = landed.size()] { writeRecovered(count); }, this);
}

// GUI thread. The user hears of it once until rows land again; the rows wait for the next retry.
void CaptureHistoryStore::writeFailed(const DatabaseError& error)
{
    // A failed add leaves a planned retry where it is; a failed retry plans the next, later one.
    if (!m_retryTimer->isActive()) {
        m_retryDelayMs = m_retryDelayMs == 0 ? kFirstRetryDelayMs : std::min(m_retryDelayMs * 2, kLastRetryDelayMs);
        m_retryTimer->start(m_retryDelayMs);
    }
    if (m_toldNotRecorded)
        return;
    m_toldNotRecorded = true;
    qsizetype queued = 0;
    {
        std::lock_guard lock(m_queuedMutex);
        queued = m_queuedRows.size();
    }
    qCCritical(lcCaptureHistoryStore, "Capture history not being recorded: %s", qUtf8Printable(error.description()));
    m_logger.logError(kStoreLogCategory, error, u"Capture history not being recorded; added rows are kept for a retry"_s,
        {{u"queuedCount"_s, QString::number(queued)}});
    if (m_fileChanges.showWarning) {
        const QString reason = error.message.isEmpty() ? error.description() : error.message;
        m_fileChanges.showWarning(
            m_rowsKeptOnDisk ? L10n::CaptureHistory::notRecorded(reason) : L10n::CaptureHistory::notRecordedUntilQuit(reason));
    }
}

// GUI thread, after a write landed rows.
void CaptureHistoryStore::writeRecovered(qsizetype landed)
{
    bool failing = false;
    {
        std::lock_guard lock(m_queuedMutex);
        failing = m_writeFailing;
    }
    if (failing)
        return;
    m_retryTimer->stop();
    m_retryDelayMs = 0;
    if (!m_toldNotRecorded)
        return;
    m_toldNotRecorded = false;
    qCInfo(lcCaptureHistoryStore, "Capture history recording resumed");
    m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history recording resumed"_s,
        {{u"recordCount"_s, QString::number(landed)}});
}

void CaptureHistoryStore::waitForWriter()
{
    if (m_writeQueue && !m_writeQueue->isCurrent())
        m_writeQueue->sync([] {});
}

int CaptureHistoryStore::finishQueuedWrites(bool finalAttempt)
{
    bool queued = false;
    {
        std::lock_guard lock(m_queuedMutex);
        queued = !m_queuedRows.isEmpty();
    }
    if (queued)
        if (auto pool = requireDatabase(u"add capture history record"))
            scheduleWrite(pool);
    waitForWriter();
    RecordList left;
    {
        std::lock_guard lock(m_queuedMutex);
        left = m_queuedRows;
    }
    if (finalAttempt) {
        const bool kept = m_rowsKeptOnDisk;
        for (const CaptureHistoryRecord& row : std::as_const(left)) {
            if (kept)
                m_logger.log(DiagnosticLogLevel::warning, kStoreLogCategory,
                    u"Capture history record not recorded yet; kept for the next start"_s, recordContext(row));
            else
                m_logger.log(DiagnosticLogLevel::error, kStoreLogCategory,
                    u"Capture history record not recorded; the database could not be written"_s, recordContext(row));
        }
    }
    return int(left.size());
}

int CaptureHistoryStore::changeQueuedRows(
    const std::function<bool(const CaptureHistoryRecord&)>& matches, const std::function<void(CaptureHistoryRecord&)>& change)
{
    int changed = 0;
    {
        std::lock_guard lock(m_queuedMutex);
        for (CaptureHistoryRecord& row : m_queuedRows) {
            if (!matches(row))
                continue;
            change(row);
            ++changed;
        }
    }
    if (changed > 0)
        syncJournal();
    return changed;
}

int CaptureHistoryStore::removeQueuedRows(const std::function<bool(const CaptureHistoryRecord&)>& matches)
{
    int removed = 0;
    {
        std::lock_guard lock(m_queuedMutex);
        removed = int(m_queuedRows.removeIf(matches));
        if (m_queuedRows.isEmpty())
            m_recoveredIds.clear();
    }
    if (removed > 0)
        syncJournal();
    return removed;
}

int CaptureHistoryStore::countQueuedRows(const std::function<bool(const CaptureHistoryRecord&)>& matches) const
{
    std::lock_guard lock(m_queuedMutex);
    return int(std::ranges::count_if(m_queuedRows, matches));
}

void CaptureHistoryStore::syncJournal()
{
    std::lock_guard journal(m_journalMutex);
    RecordList rows;
    bool failing = false;
    {
        std::lock_guard lock(m_queuedMutex);
        rows = m_queuedRows;
        failing = m_writeFailing;
    }
    if (rows.isEmpty()) {
        m_rowsKeptOnDisk = true;
        m_journalFailureLogged = false;
        if (!m_journalOnDisk)
            return;
        if (auto removed = m_journal->remove(); removed) {
            m_journalOnDisk = false;
            m_journalRows.clear();
        } else {
            // The next start reads the rows back; those that landed are not added twice.
            qCWarning(lcCaptureHistoryStore, "Failed to remove the waiting capture history rows' file: %s",
                qUtf8Printable(removed.error().description()));
            m_logger.logError(kStoreLogCategory, std::error_code(removed.error().code, std::generic_category()),
                u"Capture history waiting rows file not removed"_s);
        }
        return;
    }
    // Rows on their way to the table, with nothing failing and no file yet, need none; a retry of
    // the same rows leaves the file as it is.
    if ((!failing && !m_journalOnDisk) || (m_journalOnDisk && m_rowsKeptOnDisk && rows == m_journalRows))
        return;
    std::expected<void, FileWriteError> saved = std::unexpected(FileWriteError {EEXIST, m_journal->path()});
    if (!m_journalBlocked)
        saved = m_journal->save(rows);
    if (saved) {
        m_journalOnDisk = true;
        m_journalRows = rows;
        m_rowsKeptOnDisk = true;
        m_journalFailureLogged = false;
        return;
    }
    m_rowsKeptOnDisk = false;
    if (m_journalFailureLogged)
        return;
    m_journalFailureLogged = true;
    qCCritical(lcCaptureHistoryStore, "Waiting capture history rows not kept on the disk: %s",
        qUtf8Printable(saved.error().description()));
    m_logger.logError(kStoreLogCategory, std::error_code(saved.error().code, std::generic_category()),
        u"Capture history waiting rows not kept on the disk; they wait in memory only"_s,
        {{u"queuedCount"_s, QString::number(rows.size())}});
}

void CaptureHistoryStore::recoverQueuedRows()
{
    const CaptureHistoryQueueJournal::Loaded loaded = m_journal->load();
    if (!loaded.found)
        return;
    if (loaded.problem) {
        qCCritical(lcCaptureHistoryStore, "Waiting capture history rows unreadable: %s", qUtf8Printable(*loaded.problem));
        DiagnosticContext context {{u"reason"_s, *loaded.problem}};
        if (!loaded.movedAside.isEmpty())
            context.insert(u"movedTo"_s, lastPathComponent(loaded.movedAside));
        m_logger.log(DiagnosticLogLevel::error, kStoreLogCategory, u"Capture history waiting rows file unreadable"_s, context);
        std::lock_guard journal(m_journalMutex);
        m_journalBlocked = loaded.movedAside.isEmpty();
        return;
    }
    if (loaded.skippedRows > 0)
        m_logger.log(DiagnosticLogLevel::error, kStoreLogCategory, u"Capture history waiting rows skipped; not whole rows"_s,
            {{u"recordCount"_s, loaded.skippedRows}});
    RecordList rows = loaded.rows;
    if (rows.size() > kMaxQueuedRows)
        rows.resize(kMaxQueuedRows);
    {
        std::lock_guard journal(m_journalMutex);
        m_journalOnDisk = true;
        // A file with entries left out is written again at the next change.
        if (loaded.skippedRows == 0 && rows.size() == loaded.rows.size())
            m_journalRows = rows;
    }
    {
        std::lock_guard lock(m_queuedMutex);
        for (const CaptureHistoryRecord& row : std::as_const(rows))
            m_recoveredIds.insert(row.id);
        m_queuedRows = rows + m_queuedRows;
    }
    if (rows.isEmpty()) {
        syncJournal();
        return;
    }
    qCInfo(lcCaptureHistoryStore, "Capture history rows left waiting by an earlier run: %lld", qint64(rows.size()));
    m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history waiting rows recovered"_s,
        {{u"recordCount"_s, rows.size()}});
    std::shared_ptr<DatabasePool> pool;
    {
        std::lock_guard lock(m_fetchMutex);
        pool = m_observedPool.lock();
    }
    // Without the database the rows wait for the next add, or the next start.
    if (pool)
        scheduleWrite(pool);
}

void CaptureHistoryStore::refreshRecords()
{
    auto pool = requireDatabase(u"refresh capture history records");
    if (!pool)
        return;
    waitForWriter();
    auto list = pool->read([](SQLite::Database& db) { return fetchRecords(db); });
    if (!list) {
        qCCritical(lcCaptureHistoryStore, "Failed to refresh capture history records: %s", qUtf8Printable(list.error().description()));
        m_logger.logError(kStoreLogCategory, list.error(), u"Capture history refresh failed"_s);
        return;
    }
    setRecords(std::move(*list));
}

void CaptureHistoryStore::removeByFilePath(const QString& filePath)
{
    auto pool = requireDatabase(u"remove capture history record by file path");
    if (!pool)
        return;
    waitForWriter();
    const int queued = removeQueuedRows([&](const CaptureHistoryRecord& r) { return r.filePath == filePath; });

    auto thumbnails = pool->read([&](SQLite::Database& db) {
        SQLite::Statement q(
            db, R"(SELECT "thumbnailPath" FROM "captureHistoryRecord" WHERE "filePath" = ? AND "thumbnailPath" IS NOT NULL)");
        DatabaseValue::bind(q, 1, filePath);
        QStringList paths;
        while (q.executeStep())
            paths.append(QString::fromStdString(q.getColumn(0).getString()));
        return paths;
    });
    std::expected<int, DatabaseError> removed = std::unexpected(DatabaseError {});
    if (thumbnails) {
        removed = pool->write([&](SQLite::Database& db) {
            SQLite::Statement q(db, R"(DELETE FROM "captureHistoryRecord" WHERE "filePath" = ?)");
            DatabaseValue::bind(q, 1, filePath);
            return q.exec();
        });
    }
    if (!thumbnails || !removed) {
        const DatabaseError& error = !thumbnails ? thumbnails.error() : removed.error();
        qCCritical(lcCaptureHistoryStore, "Failed to remove record by path: %s", qUtf8Printable(error.description()));
        m_logger.logError(
            kStoreLogCategory, error, u"Capture history remove by file path failed"_s, {{u"fileName"_s, lastPathComponent(filePath)}});
        return;
    }
    for (const QString& thumbnail : *thumbnails) {
        if (::unlink(QFile::encodeName(thumbnail).constData()) != 0 && errno != ENOENT)
            m_logger.logError(kStoreLogCategory, std::error_code(errno, std::generic_category()),
                u"Capture history thumbnail cleanup failed"_s, {{u"fileName"_s, lastPathComponent(thumbnail)}});
    }
    if (*removed + queued > 0) {
        qCInfo(lcCaptureHistoryStore, "Removed history record for file: %s", qUtf8Printable(filePath));
        m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history record removed by file path"_s,
            {{u"fileName"_s, lastPathComponent(filePath)}, {u"recordCount"_s, *removed + queued}});
    }
}

void CaptureHistoryStore::updateThumbnailPath(const QUuid& id, const std::optional<QString>& path)
{
    updateThumbnailPaths({{id, path}});
}

void CaptureHistoryStore::updateThumbnailPaths(const QList<ThumbnailPath>& paths)
{
    if (paths.isEmpty())
        return;
    auto pool = requireDatabase(u"update capture history thumbnail path");
    if (!pool)
        return;
    waitForWriter();
    auto updated = pool->write([&](SQLite::Database& db) {
        SQLite::Statement q(db, R"(UPDATE "captureHistoryRecord" SET "thumbnailPath" = ? WHERE "id" = ?)");
        for (const ThumbnailPath& p : paths) {
            DatabaseValue::bind(q, 1, p.path);
            DatabaseValue::bind(q, 2, p.id);
            q.exec();
            q.reset();
        }
    });
    if (!updated) {
        qCCritical(lcCaptureHistoryStore, "Failed to update thumbnail path: %s", qUtf8Printable(updated.error().description()));
        for (const ThumbnailPath& p : paths)
            m_logger.logError(kStoreLogCategory, updated.error(), u"Capture history thumbnail path update failed"_s,
                {{u"recordId"_s, p.id.toString(QUuid::WithoutBraces).toUpper()}});
    }
}

std::optional<QList<CaptureHistoryRecord>> CaptureHistoryStore::readRecords()
{
    auto pool = requireDatabase(u"read capture history records");
    if (!pool)
        return std::nullopt;
    waitForWriter();
    auto list = pool->read([](SQLite::Database& db) { return fetchRecords(db); });
    if (!list) {
        qCCritical(lcCaptureHistoryStore, "Failed to read capture history records: %s", qUtf8Printable(list.error().description()));
        m_logger.logError(kStoreLogCategory, list.error(), u"Capture history read failed"_s);
        return std::nullopt;
    }
    return std::move(*list);
}

void CaptureHistoryStore::deleteThumbnailFiles(const QStringList& paths)
{
    for (const QString& thumbnail : paths) {
        if (::unlink(QFile::encodeName(thumbnail).constData()) != 0 && errno != ENOENT)
            m_logger.logError(kStoreLogCategory, std::error_code(errno, std::generic_category()),
                u"Capture history thumbnail cleanup failed"_s, {{u"fileName"_s, lastPathComponent(thumbnail)}});
    }
}

void CaptureHistoryStore::remove(const QList<QUuid>& ids)
{
    QList<QUuid> distinct;
    for (const QUuid& id : ids)
        if (!distinct.contains(id))
            distinct.append(id);
    if (distinct.isEmpty())
        return;
    auto pool = requireDatabase(u"remove capture history records");
    if (!pool)
        return;
    waitForWriter();
    const int queued = removeQueuedRows([&](const CaptureHistoryRecord& r) { return distinct.contains(r.id); });

    struct Removal {
        QStringList thumbnails;
        int count = 0;
    };
    auto removed = pool->write([&](SQLite::Database& db) {
        Removal out;
        SQLite::Statement thumbnail(db, R"(SELECT "thumbnailPath" FROM "captureHistoryRecord" WHERE "id" = ?)");
        SQLite::Statement remove(db, R"(DELETE FROM "captureHistoryRecord" WHERE "id" = ?)");
        for (const QUuid& id : distinct) {
            thumbnail.reset();
            DatabaseValue::bind(thumbnail, 1, id);
            if (thumbnail.executeStep() && !thumbnail.getColumn(0).isNull())
                out.thumbnails.append(QString::fromStdString(thumbnail.getColumn(0).getString()));
            remove.reset();
            DatabaseValue::bind(remove, 1, id);
            out.count += remove.exec();
        }
        return out;
    });
    if (!removed) {
        qCCritical(lcCaptureHistoryStore, "Failed to remove capture history records: %s", qUtf8Printable(removed.error().description()));
        m_logger.logError(
            kStoreLogCategory, removed.error(), u"Capture history records remove failed"_s, {{u"requestedCount"_s, distinct.size()}});
        return;
    }
    deleteThumbnailFiles(removed->thumbnails);
    if (removed->count > 0)
        refreshRecords();
    if (removed->count + queued > 0) {
        qCInfo(lcCaptureHistoryStore, "Capture history records removed: %d", removed->count + queued);
        m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history records removed"_s,
            {{u"recordCount"_s, removed->count + queued}});
    }
}

int CaptureHistoryStore::updateFilePath(const QString& from, const QString& to)
{
    auto pool = requireDatabase(u"update capture history file paths");
    if (!pool)
        return 0;
    waitForWriter();
    const int queued = changeQueuedRows([&](const CaptureHistoryRecord& r) { return r.filePath == from; },
        [&](CaptureHistoryRecord& r) {
            r.filePath = to;
            r.fileName = lastPathComponent(to);
        });
    auto updated = pool->write([&](SQLite::Database& db) {
        SQLite::Statement q(db, R"(UPDATE "captureHistoryRecord" SET "filePath" = ?, "fileName" = ? WHERE "filePath" = ?)");
        DatabaseValue::bind(q, 1, to);
        DatabaseValue::bind(q, 2, lastPathComponent(to));
        DatabaseValue::bind(q, 3, from);
        return q.exec();
    });
    const DiagnosticContext names {{u"oldFileName"_s, lastPathComponent(from)}, {u"newFileName"_s, lastPathComponent(to)}};
    if (!updated) {
        qCCritical(lcCaptureHistoryStore, "Failed to update file path by old path: %s", qUtf8Printable(updated.error().description()));
        m_logger.logError(kStoreLogCategory, updated.error(), u"Capture history file path update after move failed"_s, names);
        return queued;
    }
    *updated += queued;
    if (*updated > 0) {
        qCInfo(
            lcCaptureHistoryStore, "Updated %d history record path(s) from %s to %s", *updated, qUtf8Printable(from), qUtf8Printable(to));
        DiagnosticContext context = names;
        context.insert(u"recordCount"_s, QString::number(*updated));
        m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history file paths updated after move"_s, context);
    }
    return *updated;
}

int CaptureHistoryStore::updateSavedFile(const QString& from, const QString& to, std::optional<double> duration)
{
    auto pool = requireDatabase(u"update capture history saved file");
    if (!pool)
        return 0;
    waitForWriter();
    const qint64 size = currentFileSize(to);
    const int queued = changeQueuedRows([&](const CaptureHistoryRecord& r) { return r.filePath == from; },
        [&](CaptureHistoryRecord& r) {
            r.filePath = to;
            r.fileName = lastPathComponent(to);
            r.fileSize = size;
            if (duration && std::isfinite(*duration) && *duration >= 0)
                r.duration = duration;
        });
    auto updated = pool->write([&](SQLite::Database& db) {
        SQLite::Statement q(db,
            R"(UPDATE "captureHistoryRecord" SET "filePath" = ?, "fileName" = ?, "fileSize" = ?, )"
            R"("duration" = COALESCE(?, "duration") WHERE "filePath" = ?)");
        DatabaseValue::bind(q, 1, to);
        DatabaseValue::bind(q, 2, lastPathComponent(to));
        DatabaseValue::bind(q, 3, size);
        DatabaseValue::bind(q, 4, duration && std::isfinite(*duration) && *duration >= 0 ? duration : std::nullopt);
        DatabaseValue::bind(q, 5, from);
        return q.exec();
    });
    const DiagnosticContext names {{u"oldFileName"_s, lastPathComponent(from)}, {u"newFileName"_s, lastPathComponent(to)}};
    if (!updated) {
        qCCritical(lcCaptureHistoryStore, "Failed to update saved file: %s", qUtf8Printable(updated.error().description()));
        m_logger.logError(kStoreLogCategory, updated.error(), u"Capture history saved file update failed"_s, names);
        return queued;
    }
    *updated += queued;
    if (*updated > 0) {
        DiagnosticContext context = names;
        context.insert(u"recordCount"_s, QString::number(*updated));
        context.insert(u"fileSize"_s, QString::number(size));
        m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history records updated after save"_s, context);
    }
    return *updated;
}

std::optional<qint64> CaptureHistoryStore::fileSizeFromAttributes(const QString& path, bool logsFailure)
{
    auto size = fileSizeAt(path);
    if (size)
        return *size;
    if (logsFailure)
        m_logger.logError(
            kStoreLogCategory, size.error(), u"Capture history current file size failed"_s, {{u"fileName"_s, lastPathComponent(path)}});
    return std::nullopt;
}

qint64 CaptureHistoryStore::currentFileSize(const QString& path)
{
    if (auto size = fileSizeFromAttributes(path, false))
        return *size;
    std::optional<ScopedAccess> access;
    if (m_fileChanges.fileAccess)
        access.emplace(m_fileChanges.fileAccess->beginAccessingURL(path));
    const std::optional<qint64> size = fileSizeFromAttributes(path, true);
    if (access)
        access->stop();
    return size.value_or(0);
}

QList<QUuid> CaptureHistoryStore::markFileChanged(const QString& filePath)
{
    auto pool = requireDatabase(u"mark capture history file changed");
    if (!pool)
        return {};
    waitForWriter();
    const QString name = lastPathComponent(filePath);
    const qint64 size = currentFileSize(filePath);
    // A queued row has no thumbnail yet; it only takes the new size.
    changeQueuedRows([&](const CaptureHistoryRecord& r) { return r.filePath == filePath; },
        [&](CaptureHistoryRecord& r) {
            r.fileName = name;
            r.fileSize = size;
        });
    auto changed = pool->write([&](SQLite::Database& db) {
        QList<QUuid> ids;
        SQLite::Statement select(db, R"(SELECT "id" FROM "captureHistoryRecord" WHERE "filePath" = ?)");
        DatabaseValue::bind(select, 1, filePath);
        const DatabaseRow row(select);
        while (select.executeStep())
            ids.append(row.uuid("id"));
        SQLite::Statement update(db,
            R"(UPDATE "captureHistoryRecord" SET "fileName" = ?, "fileSize" = ?, "thumbnailPath" = NULL )"
            R"(WHERE "id" = ?)");
        for (const QUuid& id : ids) {
            update.reset();
            DatabaseValue::bind(update, 1, name);
            DatabaseValue::bind(update, 2, size);
            DatabaseValue::bind(update, 3, id);
            update.exec();
        }
        return ids;
    });
    if (!changed) {
        qCCritical(lcCaptureHistoryStore, "Failed to mark history file changed: %s", qUtf8Printable(changed.error().description()));
        m_logger.logError(kStoreLogCategory, changed.error(), u"Capture history mark file changed failed"_s, {{u"fileName"_s, name}});
        return {};
    }
    if (changed->isEmpty())
        return {};
    if (m_fileChanges.deleteThumbnail)
        for (const QUuid& id : *changed)
            m_fileChanges.deleteThumbnail(id);
    if (m_fileChanges.notifications)
        m_fileChanges.notifications->post(
            QString(fileDidChangeNotification), this, {{u"filePath"_s, filePath}, {u"recordIDs"_s, QVariant::fromValue(*changed)}});
    qCInfo(lcCaptureHistoryStore, "Marked %lld history thumbnail(s) stale for file: %s", qint64(changed->size()), qUtf8Printable(name));
    m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history records marked stale after file change"_s,
        {{u"fileName"_s, name}, {u"recordCount"_s, changed->size()}});
    return *changed;
}

void CaptureHistoryStore::removeOlderThan(int days)
{
    if (days < 1)
        return;
    auto pool = requireDatabase(u"remove old capture history records");
    if (!pool)
        return;
    waitForWriter();
    const QDateTime cutoff = m_clock.now().addSecs(-qint64(days) * 86'400);
    // Stored dates are four-digit years; nothing is older than a cut-off before year 1.
    if (!cutoff.isValid() || cutoff.toUTC().date().year() < 1)
        return;
    auto removed = pool->write([&](SQLite::Database& db) {
        SQLite::Statement q(db, R"(DELETE FROM "captureHistoryRecord" WHERE "capturedAt" < ?)");
        DatabaseValue::bind(q, 1, cutoff);
        return q.exec();
    });
    if (!removed) {
        qCCritical(lcCaptureHistoryStore, "Failed to remove old records: %s", qUtf8Printable(removed.error().description()));
        m_logger.logError(kStoreLogCategory, removed.error(), u"Capture history age retention failed"_s, {{u"days"_s, days}});
        return;
    }
    if (*removed > 0) {
        qCInfo(lcCaptureHistoryStore, "Removed %d record(s) older than %d days", *removed, days);
        m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history age retention removed records"_s,
            {{u"days"_s, days}, {u"recordCount"_s, *removed}});
    }
}

void CaptureHistoryStore::trimToMaxCount(int maxCount)
{
    if (maxCount < 1)
        return;
    auto pool = requireDatabase(u"trim capture history records");
    if (!pool)
        return;
    waitForWriter();
    const auto failed = [&](const DatabaseError& error) {
        qCCritical(lcCaptureHistoryStore, "Failed to trim records: %s", qUtf8Printable(error.description()));
        m_logger.logError(kStoreLogCategory, error, u"Capture history count retention failed"_s, {{u"maxCount"_s, maxCount}});
    };
    auto count
        = pool->read([](SQLite::Database& db) { return db.execAndGet(R"(SELECT COUNT(*) FROM "captureHistoryRecord")").getInt64(); });
    if (!count)
        return failed(count.error());
    if (*count <= maxCount)
        return;
    auto oldest = pool->read([&](SQLite::Database& db) {
        QList<QUuid> ids;
        SQLite::Statement q(db, R"(SELECT "id" FROM "captureHistoryRecord" ORDER BY "capturedAt" ASC LIMIT ?)");
        DatabaseValue::bind(q, 1, qint64(*count - maxCount));
        const DatabaseRow row(q);
        while (q.executeStep())
            ids.append(row.uuid("id"));
        return ids;
    });
    if (!oldest)
        return failed(oldest.error());
    auto removed = pool->write([&](SQLite::Database& db) {
        SQLite::Statement q(db, R"(DELETE FROM "captureHistoryRecord" WHERE "id" = ?)");
        for (const QUuid& id : *oldest) {
            q.reset();
            DatabaseValue::bind(q, 1, id);
            q.exec();
        }
    });
    if (!removed)
        return failed(removed.error());
    qCInfo(lcCaptureHistoryStore, "Trimmed %lld oldest record(s) to stay within max count %d", qint64(oldest->size()), maxCount);
    m_logger.log(DiagnosticLogLevel::info, kStoreLogCategory, u"Capture history count retention trimmed records"_s,
        {{u"maxCount"_s, maxCount}, {u"recordCount"_s, oldest->size()}});
}
