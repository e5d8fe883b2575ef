#pragma once

#include "Services/Cloud/Database/DatabaseError.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace SQLite {
class Database;
}

class DatabaseObservation;

// One SQLite database file in write-ahead-log mode: a single writer connection, taken by one
// caller at a time, and a few read-only connections that serve concurrent reads of the last
// committed state. Every write runs in its own transaction; after each commit, the observers of
// the tables it changed are told on the writer, in commit order (see observe()).
class DatabasePool : public std::enable_shared_from_this<DatabasePool> {
public:
    using Work = std::function<void(SQLite::Database&)>;

    // Opens (creating when absent) the database at `path` and switches it to write-ahead logging.
    // Fails for a file that is not a database.
    static std::expected<std::shared_ptr<DatabasePool>, DatabaseError> open(const QString& path, int maxReaders = 4);
    ~DatabasePool();

    DatabasePool(const DatabasePool&) = delete;
    DatabasePool& operator=(const DatabasePool&) = delete;

    QString path() const;

    // Whether SQLite could open the file for reading only (its folder or the file could not be
    // written at the opening); every write then fails with SQLITE_READONLY.
    bool isReadOnly() const;
    // For a pool that is read-only: once the file and its folder can be written, closes every
    // connection (after the reads in progress) and opens the writer again for writing; the
    // observers stay. True when the pool can write afterwards, false (nothing changed) while the
    // file or its folder still cannot be written. Never from inside a read, a write or an observer.
    std::expected<bool, DatabaseError> reopenForWriting();

    // Runs `work` in a read-only transaction on a reader connection; what it returns (or throws)
    // becomes the result.
    template <class F>
    auto read(F&& work) -> std::expected<std::invoke_result_t<F&, SQLite::Database&>, DatabaseError>
    {
        return perform(work, false);
    }

    // Runs `work` in one write transaction on the writer connection, committed when it returns
    // and rolled back when it throws.
    template <class F>
    auto write(F&& work) -> std::expected<std::invoke_result_t<F&, SQLite::Database&>, DatabaseError>
    {
        return perform(work, true);
    }

    // The same, except that it does not wait while another connection holds the write lock: it
    // fails at once with SQLITE_BUSY. For a caller that keeps its work and tries again later.
    template <class F>
    auto tryWrite(F&& work) -> std::expected<std::invoke_result_t<F&, SQLite::Database&>, DatabaseError>
    {
        return perform(work, true, false);
    }

    // Copies every committed change of the write-ahead log into the database file and empties
    // the log; fails at once, without waiting, while another connection holds the write lock or
    // reads from the log.
    std::expected<void, DatabaseError> checkpoint();

    // Calls `didCommit` after every committed transaction that inserted, updated or deleted rows
    // of one of `tables` (names compare case-insensitively). It runs on the writing thread with
    // the writer connection still held, so calls come in commit order and each sees exactly the
    // state of its commit; it may read through the connection it gets but must not write, nor
    // call back into this pool. `initial`, when given, runs once in the same way right after
    // registration. The observation ends when the returned handle is destroyed (never from
    // inside its own callback).
    std::unique_ptr<DatabaseObservation> observe(const QStringList& tables, Work didCommit, const Work& initial = {});

private:
    struct Impl;
    explicit DatabasePool(std::unique_ptr<Impl> impl);

    template <class F>
    auto perform(F& work, bool writing, bool waitsForLock = true)
        -> std::expected<std::invoke_result_t<F&, SQLite::Database&>, DatabaseError>
    {
        using T = std::invoke_result_t<F&, SQLite::Database&>;
        try {
            if constexpr (std::is_void_v<T>) {
                run(work, writing, waitsForLock);
                return {};
            } else {
                std::optional<T> out;
                run([&](SQLite::Database& db) { out.emplace(work(db)); }, writing, waitsForLock);
                return std::move(*out);
            }
        } catch (...) {
            return std::unexpected(DatabaseError::fromCurrentException());
        }
    }
    // Throws what the work or SQLite throws.
    void run(const Work& work, bool writing, bool waitsForLock);
    void runRead(const Work& work);
    void runWrite(const Work& work, bool waitsForLock);
    void resumeReads();

    friend class DatabaseObservation;
    void removeObserver(quint64 id);

    std::unique_ptr<Impl> d;
};

// The handle of a running observation; destroying it ends the observation.
class DatabaseObservation {
public:
    ~DatabaseObservation();
    DatabaseObservation(const DatabaseObservation&) = delete;
    DatabaseObservation& operator=(const DatabaseObservation&) = delete;

private:
    friend class DatabasePool;
    DatabaseObservation(std::weak_ptr<DatabasePool> pool, quint64 id) : m_pool(std::move(pool)), m_id(id) {}
    std::weak_ptr<DatabasePool> m_pool;
    quint64 m_id;
};
