#pragma once

#include "Services/Cloud/CloudUploadRecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class DatabasePool;
class DatabaseRegistry;
class DiagnosticLogger;
class ObservedDatabase;
namespace SQLite {
class Database;
}

// The cloud upload rows of the application database, published as `records`, newest first, and
// kept current by observing the table. Lives on the GUI thread; writes run synchronously there,
// and each new list arrives on a later turn of its event loop (the first one too). Failures are
// logged, never reported to the caller. While the database is unavailable each write asks for it
// again; a reset of the database files makes the store let go of it until its next write.
//
// A row that cannot be read is left out of the list (and logged with its id) rather than
// emptying it.
class CloudUploadHistoryStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<CloudUploadRecord> records READ records NOTIFY recordsChanged)
public:
    CloudUploadHistoryStore(DatabaseRegistry& database, DiagnosticLogger& logger, QObject* parent = nullptr);
    ~CloudUploadHistoryStore() override;

    // The process's store over the application database and the diagnostic log.
    static CloudUploadHistoryStore& shared();

    // Every readable row, newest uploadedAt first; empty until the first delivery.
    const QList<CloudUploadRecord>& records() const { return m_records; }

    // A taken id fails (logged) and leaves the row as it was.
    void add(const CloudUploadRecord& record);
    void remove(const QUuid& id);
    // Nothing at all for an empty list.
    void remove(const QList<QUuid>& ids);
    // Every row whose key is exactly `key`.
    void removeByKey(const QString& key);
    // Every row; cloud objects and preview files stay. Answers the ids of the rows removed, none
    // when the database failed and the rows stayed.
    std::optional<QList<QUuid>> removeAll();

    // Tells the views that something they show besides the rows (a preview file) changed.
    void notifyChanged() { emit recordsChanged(); }

signals:
    void recordsChanged();

private:
    std::shared_ptr<DatabasePool> requireDatabase(const char* operation);
    void startObservation();
    // Runs `work` in one write transaction; on failure logs `failure` with the error.
    template <class F>
    auto write(const char* operation, const char* failure, F&& work);
    QList<CloudUploadRecord> fetchRecords(SQLite::Database& db) const;

    DiagnosticLogger& m_logger;
    QList<CloudUploadRecord> m_records;
    std::unique_ptr<ObservedDatabase> m_db;  // last: its observation goes first
};
