#include "Services/Cloud/Database/DatabaseMigrator.h"

#include "Services/Cloud/Database/DatabasePool.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

void createTable(SQLite::Database& db)
{
    db.exec(std::string("CREATE TABLE IF NOT EXISTS \"") + DatabaseMigrator::kTableName
            + "\" (\"identifier\" TEXT NOT NULL PRIMARY KEY)");
}

QStringList readIdentifiers(SQLite::Database& db)
{
    QStringList out;
    SQLite::Statement q(db, std::string("SELECT \"identifier\" FROM \"") + DatabaseMigrator::kTableName + "\" ORDER BY rowid");
    while (q.executeStep())
        out.append(QString::fromStdString(q.getColumn(0).getString()));
    return out;
}

} // namespace

void DatabaseMigrator::registerMigration(QString identifier, Migration migrate)
{
    m_migrations.emplace_back(std::move(identifier), std::move(migrate));
}

QStringList DatabaseMigrator::identifiers() const
{
    QStringList out;
    for (const auto& m : m_migrations)
        out.append(m.first);
    return out;
}

std::expected<void, DatabaseError> DatabaseMigrator::migrate(DatabasePool& pool) const
{
    auto applied = pool.write([](SQLite::Database& db) {
        createTable(db);
        return readIdentifiers(db);
    });
    if (!applied)
        return std::unexpected(applied.error());
    for (const auto& [identifier, migration] : m_migrations) {
        if (applied->contains(identifier))
            continue;
        auto done = pool.write([&](SQLite::Database& db) {
            migration(db);
            SQLite::Statement record(db, std::string("INSERT INTO \"") + kTableName + "\" (\"identifier\") VALUES (?)");
            record.bind(1, identifier.toStdString());
            record.exec();
        });
        if (!done)
            return std::unexpected(done.error());
    }
    return {};
}

std::expected<QStringList, DatabaseError> DatabaseMigrator::appliedIdentifiers(DatabasePool& pool)
{
    return pool.read([](SQLite::Database& db) {
        if (!db.tableExists(kTableName))
            return QStringList();
        return readIdentifiers(db);
    });
}
