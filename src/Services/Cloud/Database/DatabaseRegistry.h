#pragma once

#include "Services/Cloud/Database/DatabaseManager.h"

#include <mutex>
#include <optional>

class Clock;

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
    std::expected<DatabaseRecoveryArchive, DatabaseResetError> resetDatabaseFiles();

    // Moves the named files that exist in `directory` into a new recovery folder there, named
    // "DatabaseRecovery-" + `timestamp` (then "-2", "-3" … while taken). Makes no recovery folder
    // when none of them exists.
    static std::expected<DatabaseRecoveryArchive, DatabaseResetError> archiveDatabaseFiles(
        const QString& directory, const QStringList& fileNames, const QString& timestamp);

private:
    static QString uniqueArchiveDirectoryURL(const QString& directory, const QString& timestamp);
    QString recoveryTimestamp() const;

    QString m_directory;
    const Clock& m_clock;
    std::mutex m_stateLock;
    std::shared_ptr<DatabaseManager> m_sharedInstance;
    std::optional<DatabaseInitializationError> m_sharedFailure;
};
