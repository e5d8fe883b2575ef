#include "Services/Cloud/Database/DatabasePool.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBusyTimeoutMs = 5000;

std::string lowered(std::string_view name)
{
    std::string out(name);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Runs `work` inside a transaction begun with `begin`; on failure rolls back when a transaction
// is still open (`rollbackFailed` runs when even that fails) and rethrows.
template <typename OnRollbackFailure>
void inTransaction(SQLite::Database& db, const char* begin, const DatabasePool::Work& work, OnRollbackFailure rollbackFailed)
{
    db.exec(begin);
    try {
        work(db);
        db.exec("COMMIT");
    } catch (...) {
        if (!sqlite3_get_autocommit(db.getHandle())) {
            try {
                db.exec("ROLLBACK");
            } catch (...) {
                rollbackFailed();
            }
        }
        throw;
    }
}

// While it lives, a lock held by another connection fails the connection's statements at once
// instead of after the busy timeout; the usual wait is back afterwards.
class NoLockWait {
public:
    NoLockWait(SQLite::Database& db, bool active) : m_handle(active ? db.getHandle() : nullptr)
    {
        if (m_handle)
            sqlite3_busy_timeout(m_handle, 0);
    }
    ~NoLockWait()
    {
        if (m_handle)
            sqlite3_busy_timeout(m_handle, kBusyTimeoutMs);
    }
    NoLockWait(const NoLockWait&) = delete;
    NoLockWait& operator=(const NoLockWait&) = delete;

private:
    sqlite3* m_handle;
};

// The database and the files SQLite keeps beside it hold every upload link: readable by the
// user alone. A missing database is made 0600 before SQLite opens it (SQLite gives its journal,
// write-ahead log and shared-memory index the database's mode); existing files are closed to
// others. A file that cannot be changed (another owner's, a read-only volume) is left as it is.
void keepDatabaseFilesPrivate(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int created = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (created >= 0)
        ::close(created);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const QByteArray file = native + suffix;
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
            (void)::fchmod(fd, status.st_mode & 0700);
        ::close(fd);
    }
}

} // namespace

struct DatabasePool::Impl {
    QString path;
    std::string nativePath;
    int maxReaders = 4;

    // The writer and everything the hooks and observers touch, guarded by writerMutex.
    std::mutex writerMutex;
    std::unique_ptr<SQLite::Database> writer;
    std::set<std::string> changedTables;    // touched by the open transaction
    std::set<std::string> committedTables;  // touched by the transaction that just committed
    struct Observer {
        quint64 id;
        std::set<std::string> tables;
        Work didCommit;
    };
    std::vector<Observer> observers;
    quint64 nextObserverId = 1;

    std::mutex readersMutex;
    std::condition_variable readerReturned;
    std::vector<std::unique_ptr<SQLite::Database>> idleReaders;
    int openReaders = 0;
    bool readsPaused = false;  // while the connections are reopened

    static void updateHook(void* self, int, const char*, const char* table, sqlite3_int64)
    {
        static_cast<Impl*>(self)->changedTables.insert(lowered(table));
    }
    static int commitHook(void* self)
    {
        auto* d = static_cast<Impl*>(self);
        d->committedTables.merge(d->changedTables);
        d->changedTables.clear();
        return 0;
    }
    static void rollbackHook(void* self)
    {
        auto* d = static_cast<Impl*>(self);
        d->changedTables.clear();
        d->committedTables.clear();
    }
    // SQLite skips the update hook when it empties a table in one step (the truncate
    // optimisation); answering "ignore" for a deletion turns that off, so every deleted row is
    // seen. Its own schema tables are left alone, and so is the deletion check that follows the
    // drop check of DROP TABLE, where "ignore" would silently skip the drop.
    std::string droppedTable;
    static int authorizer(void* self, int action, const char* name, const char*, const char*, const char*)
    {
        auto* d = static_cast<Impl*>(self);
        const std::string_view table = name ? std::string_view(name) : std::string_view();
        switch (action) {
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_VIEW:
        case SQLITE_DROP_TEMP_VIEW:
        case SQLITE_DROP_VTABLE:
            d->droppedTable = table;
            return SQLITE_OK;
        case SQLITE_DELETE: {
            const bool dropping = !d->droppedTable.empty() && d->droppedTable == table;
            d->droppedTable.clear();
            if (dropping || table.empty() || table.substr(0, 7) == "sqlite_")
                return SQLITE_OK;
            return SQLITE_IGNORE;
        }
        default:
            d->droppedTable.clear();
            return SQLITE_OK;
        }
    }

    // SQLite falls back on reading only when the file cannot be opened for writing.
    std::unique_ptr<SQLite::Database> openWriter(int flags)
    {
        auto db = std::make_unique<SQLite::Database>(nativePath, flags, kBusyTimeoutMs);
        sqlite3* handle = db->getHandle();
        sqlite3_update_hook(handle, &Impl::updateHook, this);
        sqlite3_commit_hook(handle, &Impl::commitHook, this);
        sqlite3_rollback_hook(handle, &Impl::rollbackHook, this);
        sqlite3_set_authorizer(handle, &Impl::authorizer, this);
        return db;
    }
    // Reading the journal mode reads the file header, so a file that is not a database fails here.
    void useWriteAheadLog()
    {
        SQLite::Statement mode(*writer, "PRAGMA journal_mode = WAL");
        const std::string answer = mode.executeStep() ? lowered(mode.getColumn(0).getString()) : std::string();
        if (answer != "wal")
            throw std::runtime_error("The database could not be switched to write-ahead logging (journal mode "
                                     + (answer.empty() ? std::string("unknown") : answer) + ")");
    }

    std::unique_ptr<SQLite::Database> openReader() const
    {
        auto db = std::make_unique<SQLite::Database>(nativePath, SQLite::OPEN_READONLY, kBusyTimeoutMs);
        return db;
    }

    void notifyObservers()
    {
        std::set<std::string> changed;
        changed.swap(committedTables);
        if (changed.empty())
            return;
        for (const Observer& o : observers) {
            const bool touched = std::ranges::any_of(o.tables, [&](const std::string& t) { return changed.contains(t); });
            if (!touched)
                continue;
            try {
                o.didCommit(*writer);
            } catch (...) {
                // An observer reports its own failures; the write it follows has committed.
            }
        }
    }
};

DatabasePool::DatabasePool(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

DatabasePool::~DatabasePool()
{
    std::lock_guard lock(d->readersMutex);
    d->idleReaders.clear();
}

std::expected<std::shared_ptr<DatabasePool>, DatabaseError> DatabasePool::open(const QString& path, int maxReaders)
{
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->nativePath = QFile::encodeName(path).toStdString();
    impl->maxReaders = std::max(1, maxReaders);
    // A file that does not start like a database is refused before SQLite opens it: opening
    // would let SQLite fold a write-ahead log left beside it into the file, or delete that log.
    if (QFile f(path); f.open(QIODevice::ReadOnly) && f.size() > 0 && f.read(16) != QByteArray("SQLite format 3", 16))
        return std::unexpected(DatabaseError{DatabaseError::Kind::sqlite, SQLITE_NOTADB, SQLITE_NOTADB,
                                             u"file is not a database"_s});
    keepDatabaseFilesPrivate(path);
    try {
        impl->writer = impl->openWriter(SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        impl->useWriteAheadLog();
    } catch (...) {
        return std::unexpected(DatabaseError::fromCurrentException());
    }
    return std::shared_ptr<DatabasePool>(new DatabasePool(std::move(impl)));
}

QString DatabasePool::path() const
{
    return d->path;
}

bool DatabasePool::isReadOnly() const
{
    std::lock_guard lock(d->writerMutex);
    return sqlite3_db_readonly(d->writer->getHandle(), "main") == 1;
}

void DatabasePool::resumeReads()
{
    {
        std::lock_guard readers(d->readersMutex);
        d->readsPaused = false;
    }
    d->readerReturned.notify_all();
}

std::expected<bool, DatabaseError> DatabasePool::reopenForWriting()
{
    std::lock_guard lock(d->writerMutex);
    if (sqlite3_db_readonly(d->writer->getHandle(), "main") != 1)
        return true;
    const QByteArray folder = QFile::encodeName(QFileInfo(d->path).absolutePath());
    if (::access(folder.constData(), W_OK) != 0 || ::access(d->nativePath.c_str(), W_OK) != 0)
        return false;
    try {
        // Opening reads nothing yet: the new connection meets the file's shared-memory index only
        // at its first statement.
        auto writer = d->openWriter(SQLite::OPEN_READWRITE);
        if (sqlite3_db_readonly(writer->getHandle(), "main") == 1)
            return false;
        {
            // The process's connections to one file share one shared-memory index, opened
            // read-only by the first of them: all of them go before the new one reads, so that it
            // opens the index afresh for writing.
            std::unique_lock readers(d->readersMutex);
            d->readsPaused = true;
            d->readerReturned.wait(readers, [&] { return qsizetype(d->idleReaders.size()) == d->openReaders; });
            d->idleReaders.clear();
            d->openReaders = 0;
            d->writer = std::move(writer);
        }
        // The first statement opens the index; reads wait until it has.
        try {
            d->useWriteAheadLog();
        } catch (...) {
            resumeReads();
            throw;
        }
        resumeReads();
    } catch (...) {
        return std::unexpected(DatabaseError::fromCurrentException());
    }
    return sqlite3_db_readonly(d->writer->getHandle(), "main") != 1;
}

void DatabasePool::run(const Work& work, bool writing, bool waitsForLock)
{
    if (writing)
        runWrite(work, waitsForLock);
    else
        runRead(work);
}

void DatabasePool::runWrite(const Work& work, bool waitsForLock)
{
    std::lock_guard lock(d->writerMutex);
    SQLite::Database& db = *d->writer;
    d->changedTables.clear();
    d->committedTables.clear();
    const NoLockWait noWait(db, !waitsForLock);
    try {
        inTransaction(db, "BEGIN IMMEDIATE", work, [] {});
    } catch (...) {
        d->changedTables.clear();
        d->committedTables.clear();
        throw;
    }
    d->notifyObservers();
}

std::expected<void, DatabaseError> DatabasePool::checkpoint()
{
    std::lock_guard lock(d->writerMutex);
    const NoLockWait noWait(*d->writer, true);
    try {
        SQLite::Statement q(*d->writer, "PRAGMA wal_checkpoint(TRUNCATE)");
        // One row: whether the checkpoint was kept from finishing, the log's pages, the pages copied.
        if (q.executeStep() && q.getColumn(0).getInt() != 0)
            return std::unexpected(DatabaseError{DatabaseError::Kind::sqlite, SQLITE_BUSY, SQLITE_BUSY,
                                                 u"the write-ahead log is in use by another connection"_s});
    } catch (...) {
        return std::unexpected(DatabaseError::fromCurrentException());
    }
    return {};
}

void DatabasePool::runRead(const Work& work)
{
    std::unique_ptr<SQLite::Database> reader;
    {
        std::unique_lock lock(d->readersMutex);
        d->readerReturned.wait(
            lock, [&] { return !d->readsPaused && (!d->idleReaders.empty() || d->openReaders < d->maxReaders); });
        if (!d->idleReaders.empty()) {
            reader = std::move(d->idleReaders.back());
            d->idleReaders.pop_back();
        } else {
            ++d->openReaders;
        }
    }
    // Hands the connection back (or its slot, when it could not be opened) however the read ends.
    struct Return {
        Impl* d;
        std::unique_ptr<SQLite::Database>& reader;
        ~Return()
        {
            std::lock_guard lock(d->readersMutex);
            if (reader)
                d->idleReaders.push_back(std::move(reader));
            else
                --d->openReaders;
            // Waiting readers and a reopening writer share the signal.
            d->readerReturned.notify_all();
        }
    } giveBack{d.get(), reader};

    if (!reader)
        reader = d->openReader();
    SQLite::Database& db = *reader;
    // A connection left inside a transaction is not reused.
    inTransaction(db, "BEGIN DEFERRED", work, [&] { reader.reset(); });
}

std::unique_ptr<DatabaseObservation> DatabasePool::observe(const QStringList& tables, Work didCommit, const Work& initial)
{
    std::lock_guard lock(d->writerMutex);
    Impl::Observer o{d->nextObserverId++, {}, std::move(didCommit)};
    for (const QString& t : tables)
        o.tables.insert(lowered(t.toStdString()));
    const quint64 id = o.id;
    d->observers.push_back(std::move(o));
    if (initial) {
        try {
            initial(*d->writer);
        } catch (...) {
        }
    }
    return std::unique_ptr<DatabaseObservation>(new DatabaseObservation(weak_from_this(), id));
}

void DatabasePool::removeObserver(quint64 id)
{
    std::lock_guard lock(d->writerMutex);
    std::erase_if(d->observers, [id](const Impl::Observer& o) { return o.id == id; });
}

DatabaseObservation::~DatabaseObservation()
{
    if (auto pool = m_pool.lock())
        pool->removeObserver(m_id);
}
