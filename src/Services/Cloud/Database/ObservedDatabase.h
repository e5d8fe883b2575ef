#pragma once

#include "Services/Cloud/Database/DatabaseInitializationError.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <mutex>

class DatabaseHolderRegistration;
class DatabaseObservation;
class DatabasePool;
class DatabaseRegistry;
namespace SQLite {
class Database;
}

// A long-lived holder's hold on the application database: the pool once it could be opened,
// asked for again while it cannot, and the one observation of the holder's table on it. A reset
// of the database files releases both; the next use takes the fresh database. Any thread.
class ObservedDatabase {
public:
    using Work = std::function<void(SQLite::Database&)>;
    // Told, with the operation's name (empty for the first attempt, made on creation), each time
    // an operation finds the database unavailable.
    using Unavailable = std::function<void(QStringView operation, const DatabaseInitializationError& error)>;

    // Makes the first attempt to open the database.
    ObservedDatabase(DatabaseRegistry& registry, QString table, Unavailable unavailable);
    ~ObservedDatabase();
    ObservedDatabase(const ObservedDatabase&) = delete;
    ObservedDatabase& operator=(const ObservedDatabase&) = delete;

    // The kept pool, else one opening attempt; none (after telling) when it fails.
    std::shared_ptr<DatabasePool> pool(QStringView operation);
    // Observes the table as DatabasePool::observe does, unless an observation runs already or no
    // database can be had; true when this call started it.
    bool observe(const Work& didCommit, const Work& initial);

private:
    void release();

    DatabaseRegistry& m_registry;
    const QString m_table;
    const Unavailable m_unavailable;
    std::mutex m_mutex;  // guards the two below
    std::shared_ptr<DatabasePool> m_pool;
    std::unique_ptr<DatabaseObservation> m_observation;
    std::unique_ptr<DatabaseHolderRegistration> m_registration;
};
