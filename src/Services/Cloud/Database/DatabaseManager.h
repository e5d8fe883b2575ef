#pragma once

#include "Services/Cloud/Database/DatabaseInitializationError.h"
#include "Services/Cloud/Database/DatabaseRecoveryArchive.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <memory>

class DatabasePool;
class DatabaseRegistry;

// The application database, opened at most once per process: the file "didorazozavoru.db" in
// the application-support folder, with the cloud upload and capture history tables.
//
// Instances come only from prepare() (and its relatives), which remember a successful or failed
// opening in the registry they are given; shared() uses the process-wide DatabaseRegistry.
class DatabaseManager {
public:
    using Result = std::expected<std::shared_ptr<DatabaseManager>, DatabaseInitializationError>;

    // The kept instance, else the remembered failure, else one opening attempt.
    static Result prepare(DatabaseRegistry& registry);
    // prepare() on the process's registry; what the history stores call.
    static Result shared();
    // Forgets a remembered failure (never a kept instance), then prepare().
    static Result retryInitialization(DatabaseRegistry& registry);
    // retryInitialization(), keeping only its error.
    static std::expected<void, DatabaseInitializationError> attemptRepair(DatabaseRegistry& registry);
    // Forgets the kept instance and the remembered failure and moves the database files into a new
    // "DatabaseRecovery-yyyyMMdd-HHmmss" folder. Registered holders (the history store) let go of
    // it first; refused while anyone else still uses the open database.
    static std::expected<DatabaseRecoveryArchive, DatabaseResetError> resetDatabaseFiles(DatabaseRegistry& registry);
    // The database file of the registry, as an absolute path.
    static QString defaultDatabaseURL(const DatabaseRegistry& registry);
    // "didorazozavoru.db", "didorazozavoru.db-wal", "didorazozavoru.db-shm".
    static const QStringList& databaseFileNames();

    static constexpr const char* kCloudUploadMigration = "v1_createCloudUploadRecords";
    static constexpr const char* kCaptureHistoryMigration = "v2_createCaptureHistoryRecords";

    // The open database: concurrent readers, one writer at a time.
    const std::shared_ptr<DatabasePool>& dbPool() const { return m_dbPool; }
    // The database file that was opened, as an absolute path.
    QString databaseURL() const { return m_databaseURL; }

private:
    friend class DatabaseRegistry;
    DatabaseManager(std::shared_ptr<DatabasePool> pool, QString databaseURL);

    // Makes the folder, opens the pool and applies the migrations.
    static Result open(const QString& databaseURL);

    std::shared_ptr<DatabasePool> m_dbPool;
    QString m_databaseURL;
};
