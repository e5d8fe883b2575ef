#include "Services/Cloud/Database/DatabaseManager.h"

#include "Services/Cloud/Database/DatabaseMigrator.h"
#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"

#include <SQLiteCpp/Database.h>

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDatabaseManager, "dezavovuru.DatabaseManager")

namespace {

void createCloudUploadRecords(SQLite::Database& db)
{
    db.exec(R"(CREATE TABLE "cloudUploadRecord" ()"
            R"("id" TEXT PRIMARY KEY, )"
            R"("fileName" TEXT NOT NULL, )"
            R"("publicURL" TEXT NOT NULL, )"
            R"("key" TEXT NOT NULL, )"
            R"("fileSize" INTEGER NOT NULL, )"
            R"("uploadedAt" DATETIME NOT NULL, )"
            R"("providerType" TEXT NOT NULL, )"
            R"("expireTime" TEXT NOT NULL, )"
            R"("contentType" TEXT))");
    db.exec(R"(CREATE INDEX "idx_cloudUploadRecord_uploadedAt" ON "cloudUploadRecord"("uploadedAt"))");
    db.exec(R"(CREATE INDEX "idx_cloudUploadRecord_key" ON "cloudUploadRecord"("key"))");
}

void createCaptureHistoryRecords(SQLite::Database& db)
{
    db.exec(R"(CREATE TABLE "captureHistoryRecord" ()"
            R"("id" TEXT PRIMARY KEY, )"
            R"("filePath" TEXT NOT NULL, )"
            R"("fileName" TEXT NOT NULL, )"
            R"("captureType" TEXT NOT NULL, )"
            R"("fileSize" INTEGER NOT NULL, )"
            R"("capturedAt" DATETIME NOT NULL, )"
            R"("width" INTEGER, )"
            R"("height" INTEGER, )"
            R"("duration" DOUBLE, )"
            R"("thumbnailPath" TEXT, )"
            R"("isDeleted" BOOLEAN NOT NULL DEFAULT 0))");
    db.exec(R"(CREATE INDEX "idx_captureHistory_type" ON "captureHistoryRecord"("captureType"))");
    db.exec(R"(CREATE INDEX "idx_captureHistory_capturedAt" ON "captureHistoryRecord"("capturedAt"))");
    db.exec(R"(CREATE INDEX "idx_captureHistory_deleted" ON "captureHistoryRecord"("isDeleted"))");
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

QString DatabaseInitializationError::description() const
{
    switch (kind) {
    case Kind::directoryCreationFailed:
        return u"Could not create database directory at "_s + url + u": "_s + underlyingError;
    case Kind::openOrMigrationFailed:
        break;
    }
    return u"Could not open or migrate database at "_s + url + u": "_s + underlyingError;
}

QString DatabaseInitializationError::recoverySuggestion()
{
    return u"Try repairing the database, reset it after backing up the existing files, or quit Dezavovuru V."_s;
}

QString DatabaseResetError::description() const
{
    switch (kind) {
    case Kind::databaseInUse:
        return u"The database at "_s + path
               + u" is still open and cannot be reset while it is in use. Quit Dezavovuru V and try again."_s;
    case Kind::directoryCreationFailed:
        return u"Could not create the folder "_s + path + u": "_s + underlyingError;
    case Kind::moveFailed:
        break;
    }
    return u"Could not move "_s + path + u" into the recovery folder: "_s + underlyingError;
}

DatabaseManager::DatabaseManager(std::shared_ptr<DatabasePool> pool, QString databaseURL)
    : m_dbPool(std::move(pool)), m_databaseURL(std::move(databaseURL))
{
}

DatabaseManager::Result DatabaseManager::open(const QString& databaseURL)
{
    const QString directory = QFileInfo(databaseURL).absolutePath();
    std::error_code ec;
    std::filesystem::create_directories(nativePath(directory), ec);
    if (ec)
        return std::unexpected(
            DatabaseInitializationError::directoryCreationFailed(directory, QString::fromStdString(ec.message()), ec.value()));

    auto pool = DatabasePool::open(databaseURL);
    if (!pool)
        return std::unexpected(DatabaseInitializationError::openOrMigrationFailed(databaseURL, pool.error().description(),
                                                                                   pool.error().resultCode()));

    DatabaseMigrator migrator;
    migrator.registerMigration(QString::fromLatin1(kCloudUploadMigration), createCloudUploadRecords);
    migrator.registerMigration(QString::fromLatin1(kCaptureHistoryMigration), createCaptureHistoryRecords);
    if (auto migrated = migrator.migrate(**pool); !migrated)
        return std::unexpected(
            DatabaseInitializationError::openOrMigrationFailed(databaseURL, migrated.error().description(),
                                                              migrated.error().resultCode()));

    qCInfo(lcDatabaseManager, "Database initialized at %s", qUtf8Printable(databaseURL));
    return std::shared_ptr<DatabaseManager>(new DatabaseManager(std::move(*pool), databaseURL));
}

DatabaseManager::Result DatabaseManager::prepare(DatabaseRegistry& registry)
{
    return registry.prepare();
}

DatabaseManager::Result DatabaseManager::shared()
{
    return DatabaseRegistry::shared().prepare();
}

DatabaseManager::Result DatabaseManager::retryInitialization(DatabaseRegistry& registry)
{
    return registry.retryInitialization();
}

std::expected<void, DatabaseInitializationError> DatabaseManager::attemptRepair(DatabaseRegistry& registry)
{
    return registry.attemptRepair();
}

std::expected<DatabaseRecoveryArchive, DatabaseResetError> DatabaseManager::resetDatabaseFiles(DatabaseRegistry& registry)
{
    return registry.resetDatabaseFiles();
}

QString DatabaseManager::defaultDatabaseURL(const DatabaseRegistry& registry)
{
    return registry.defaultDatabaseURL();
}

const QStringList& DatabaseManager::databaseFileNames()
{
    static const QStringList names{u"didorazozavoru.db"_s, u"didorazozavoru.db-wal"_s, u"didorazozavoru.db-shm"_s};
    return names;
}
