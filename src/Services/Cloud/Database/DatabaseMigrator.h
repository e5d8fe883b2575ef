#pragma once

#include "Services/Cloud/Database/DatabaseError.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <vector>

class DatabasePool;
namespace SQLite {
class Database;
}

// Schema migrations applied once each, in registration order. The identifiers of applied
// migrations are kept in the table "schemaMigration" of the database itself.
class DatabaseMigrator {
public:
    using Migration = std::function<void(SQLite::Database&)>;

    static constexpr const char* kTableName = "schemaMigration";

    void registerMigration(QString identifier, Migration migrate);
    QStringList identifiers() const;

    // Applies every registered migration the database has not recorded yet, each in its own
    // transaction together with its record; stops at the first failure (earlier ones stay).
    std::expected<void, DatabaseError> migrate(DatabasePool& pool) const;

    // The identifiers recorded as applied, in the order they were applied.
    static std::expected<QStringList, DatabaseError> appliedIdentifiers(DatabasePool& pool);

private:
    std::vector<std::pair<QString, Migration>> m_migrations;
};
