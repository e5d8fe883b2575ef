#pragma once

#include "Services/Cloud/Database/DatabaseError.h"
#include "Services/Cloud/Database/DatabaseManager.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>

class Clock;
class DatabaseRegistry;

// Keeps a holder's release step registered with its registry; destroying it unregisters the
// step, waiting while it runs. Destroy it before the registry.
class DatabaseHolderRegistration {
public:
    ~DatabaseHolderRegistration();
    DatabaseHolderRegistration(const DatabaseHolderRegistration&) = delete;
    DatabaseHolderRegistration& operator=(const DatabaseHolderRegistration&) = delete;

private:
    friend class DatabaseRegistry;
    DatabaseHolderRegistration(DatabaseRegistry& registry, quint64 id) : m_registry(registry), m_id(id) {}
    DatabaseRegistry& m_registry;
    quint64 m_id;
};

// The memory of opening the application database in one folder: the kept instance or the
// remembered failure (never both), and the reset that moves the files aside. One lock serialises
// every opening, retry and reset. The process uses shared(); tests make their own.
class DatabaseRegistry {
public:
    explicit DatabaseRegistry(QString directory, const Clock& clock);
    // Over AppPaths::shared().applicationSupport() and the system clock.
    static DatabaseRegistry& shared();

    QString databaseDirectory() const { return m_directory; }
    QString defaultDatabaseURL() const;

    DatabaseManager::Result prepare();
    DatabaseManager::Result retryInitialization();
    std::expected<void, DatabaseInitializationError> attemptRepair();
    // Asks every registered holder to release the database first (see registerHolder()); still
    // refused while anyone else keeps the open instance or its pool.
    std::expected<DatabaseRecoveryArchive, DatabaseResetError> resetDatabaseFiles();
    // At a clean exit: moves the write-ahead log of the open database into its file and empties
    // the log (DatabasePool::checkpoint()). Opens nothing; nothing to do while none is open.
    std::expected<void, DatabaseError> checkpointOpenDatabase();
    // At a clean exit, after the last write: the checkpoint above, then every registered holder
    // releases the database and the open instance goes when nobody else keeps it or its pool, so
    // its connections close and SQLite removes the log and the shared-memory index beside the
    // file. A later use opens it again. Answers the checkpoint's outcome.
    std::expected<void, DatabaseError> closeOpenDatabase();

    // A long-lived holder of the open database (a history store) gives it up on a reset:
    // `release` runs at the start of every resetDatabaseFiles(), on the resetting thread, before
    // the registry's lock is taken; it drops every pool the holder keeps (and what it has open on
    // them), and the holder asks for the database again on its next use.
    [[nodiscard]] std::unique_ptr<DatabaseHolderRegistration> registerHolder(std::function<void()> release);

    // Moves the named files that exist in `directory` into a new recovery folder there, named
    // "DatabaseRecovery-" + `timestamp` (then "-2", "-3" … while taken). Makes no recovery folder
    // when none of them exists.
    static std::expected<DatabaseRecoveryArchive, DatabaseResetError> archiveDatabaseFiles(
        const QString& directory, const QStringList& fileNames, const QString& timestamp);

private:
    friend class DatabaseHolderRegistration;
    void releaseHolders();

    static QString uniqueArchiveDirectoryURL(const QString& directory, const QString& timestamp);
    QString recoveryTimestamp() const;

    QString m_directory;
    const Clock& m_clock;
    std::mutex m_stateLock;
    std::shared_ptr<DatabaseManager> m_sharedInstance;
    std::optional<DatabaseInitializationError> m_sharedFailure;

    std::mutex m_holdersLock;  // held while release steps run, never together with m_stateLock
    std::map<quint64, std::function<void()>> m_holders;
    quint64 m_nextHolderId = 1;
};
