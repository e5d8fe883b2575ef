#include "Services/Cloud/Database/DatabaseRegistry.h"

#include "Services/Cloud/Database/DatabasePool.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/Clock.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

Q_DECLARE_LOGGING_CATEGORY(lcDatabaseManager)

namespace {

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool itemExists(const QString& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(nativePath(path), ec));
}

} // namespace

DatabaseRegistry::DatabaseRegistry(QString directory, const Clock& clock) : m_directory(std::move(directory)), m_clock(clock) {}

DatabaseRegistry& DatabaseRegistry::shared()
{
    static DatabaseRegistry registry(AppPaths::shared().applicationSupport(), Clock::system());
    return registry;
}

QString DatabaseRegistry::defaultDatabaseURL() const
{
    return QDir(m_directory).filePath(DatabaseManager::databaseFileNames().first());
}

std::expected<void, DatabaseError> DatabaseRegistry::checkpointOpenDatabase()
{
    std::shared_ptr<DatabaseManager> open;
    {
        std::lock_guard lock(m_stateLock);
        open = m_sharedInstance;
    }
    if (!open)
        return {};
    return open->dbPool()->checkpoint();
}

std::expected<void, DatabaseError> DatabaseRegistry::closeOpenDatabase()
{
    auto folded = checkpointOpenDatabase();
    releaseHolders();
    std::shared_ptr<DatabaseManager> closing;
    {
        std::lock_guard lock(m_stateLock);
        // One still in use stays open: a second instance over the same file would not see its commits.
        if (m_sharedInstance && m_sharedInstance.use_count() == 1 && m_sharedInstance->dbPool().use_count() == 1)
            closing = std::move(m_sharedInstance);
    }
    return folded;
}

DatabaseManager::Result DatabaseRegistry::prepare()
{
    std::lock_guard lock(m_stateLock);
    if (m_sharedInstance)
        return m_sharedInstance;
    if (m_sharedFailure)
        return std::unexpected(*m_sharedFailure);
    auto opened = DatabaseManager::open(defaultDatabaseURL());
    if (opened) {
        m_sharedInstance = *opened;
        return m_sharedInstance;
    }
    m_sharedFailure = opened.error();
    qCCritical(lcDatabaseManager, "Database initialization failed: %s", qUtf8Printable(opened.error().description()));
    return std::unexpected(opened.error());
}

DatabaseManager::Result DatabaseRegistry::retryInitialization()
{
    {
        std::lock_guard lock(m_stateLock);
        if (!m_sharedInstance)
            m_sharedFailure.reset();
    }
    return prepare();
}

std::expected<void, DatabaseInitializationError> DatabaseRegistry::attemptRepair()
{
    auto result = retryInitialization();
    if (!result)
        return std::unexpected(result.error());
    return {};
}

std::unique_ptr<DatabaseHolderRegistration> DatabaseRegistry::registerHolder(std::function<void()> release)
{
    std::lock_guard lock(m_holdersLock);
    const quint64 id = m_nextHolderId++;
    m_holders.emplace(id, std::move(release));
    return std::unique_ptr<DatabaseHolderRegistration>(new DatabaseHolderRegistration(*this, id));
}

DatabaseHolderRegistration::~DatabaseHolderRegistration()
{
    std::lock_guard lock(m_registry.m_holdersLock);
    m_registry.m_holders.erase(m_id);
}

void DatabaseRegistry::releaseHolders()
{
    // Outside m_stateLock: a holder's release takes its own lock, under which it may also be
    // asking this registry for the database.
    std::lock_guard lock(m_holdersLock);
    for (const auto& [id, release] : m_holders)
        release();
}

std::expected<DatabaseRecoveryArchive, DatabaseResetError> DatabaseRegistry::resetDatabaseFiles()
{
    releaseHolders();
    std::lock_guard lock(m_stateLock);
    // Moving the files from under a live connection would let its later writes land in the
    // archived copy (or a fresh file beside it); only an instance nobody else holds may go.
    if (m_sharedInstance && (m_sharedInstance.use_count() > 1 || m_sharedInstance->dbPool().use_count() > 1))
        return std::unexpected(DatabaseResetError{DatabaseResetError::Kind::databaseInUse, defaultDatabaseURL(), {}});
    m_sharedInstance.reset();
    m_sharedFailure.reset();
    return archiveDatabaseFiles(m_directory, DatabaseManager::databaseFileNames(), recoveryTimestamp());
}

std::expected<DatabaseRecoveryArchive, DatabaseResetError> DatabaseRegistry::archiveDatabaseFiles(
    const QString& directory, const QStringList& fileNames, const QString& timestamp)
{
    std::error_code ec;
    std::filesystem::create_directories(nativePath(directory), ec);
    if (ec)
        return std::unexpected(DatabaseResetError{DatabaseResetError::Kind::directoryCreationFailed, directory,
                                                  QString::fromStdString(ec.message())});

    const QDir dir(directory);
    QStringList existing;
    for (const QString& name : fileNames) {
        if (QFileInfo::exists(dir.filePath(name)))
            existing.append(name);
    }
    if (existing.isEmpty())
        return DatabaseRecoveryArchive{};

    const QString archive = uniqueArchiveDirectoryURL(directory, timestamp);
    std::filesystem::create_directories(nativePath(archive), ec);
    if (ec)
        return std::unexpected(DatabaseResetError{DatabaseResetError::Kind::directoryCreationFailed, archive,
                                                  QString::fromStdString(ec.message())});

    DatabaseRecoveryArchive result{archive, {}};
    for (const QString& name : existing) {
        const QString from = dir.filePath(name);
        const QString to = QDir(archive).filePath(name);
        std::filesystem::rename(nativePath(from), nativePath(to), ec);
        if (ec)
            return std::unexpected(
                DatabaseResetError{DatabaseResetError::Kind::moveFailed, from, QString::fromStdString(ec.message())});
        result.archivedFileURLs.append(to);
    }
    qCCritical(lcDatabaseManager, "Archived database files in %s", qUtf8Printable(archive));
    return result;
}

QString DatabaseRegistry::uniqueArchiveDirectoryURL(const QString& directory, const QString& timestamp)
{
    const QString base = QDir(directory).filePath(u"DatabaseRecovery-"_s + timestamp);
    QString candidate = base;
    for (int n = 2; itemExists(candidate); ++n)
        candidate = base + u'-' + QString::number(n);
    return candidate;
}

QString DatabaseRegistry::recoveryTimestamp() const
{
    return QLocale::c().toString(m_clock.now().toLocalTime(), u"yyyyMMdd-HHmmss"_s);
}
