#include "Services/Cloud/CloudUploadHistoryStore.h"

#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Cloud/Database/DatabaseValue.h"
#include "Services/Cloud/Database/ObservedDatabase.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include "Platform/Core/SerialQueue.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QCoreApplication>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCloudUploadHistoryStore, "dezavovuru.CloudUploadHistoryStore")

namespace {

constexpr DiagnosticLogCategory kUploadHistoryCategory = DiagnosticLogCategory::cloud;

using ObservedRecords = std::expected<QList<CloudUploadRecord>, DatabaseError>;

} // namespace

CloudUploadHistoryStore::CloudUploadHistoryStore(DatabaseRegistry& database, DiagnosticLogger& logger, QObject* parent)
    : QObject(parent), m_logger(logger)
{
    // Observed lists are delivered to this object's thread, which must be the GUI thread.
    if (!parent && QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());

    m_db = std::make_unique<ObservedDatabase>(
        database, QString::fromLatin1(CloudUploadRecord::kTableName),
        [](QStringView operation, const DatabaseInitializationError& error) {
            if (operation.isEmpty())
                qCCritical(lcCloudUploadHistoryStore, "Cloud upload history disabled; database unavailable: %s",
                           qUtf8Printable(error.description()));
            else
                qCCritical(lcCloudUploadHistoryStore, "Skipped %s; database unavailable: %s",
                           qUtf8Printable(operation.toString()), qUtf8Printable(error.description()));
        });
    startObservation();
}

CloudUploadHistoryStore::~CloudUploadHistoryStore() = default;

CloudUploadHistoryStore& CloudUploadHistoryStore::shared()
{
    // Lives until the process ends, like the observation it holds.
    static CloudUploadHistoryStore* store = new CloudUploadHistoryStore(DatabaseRegistry::shared(), DiagnosticLogger::shared());
    return *store;
}

QList<CloudUploadRecord> CloudUploadHistoryStore::fetchRecords(SQLite::Database& db) const
{
    QList<CloudUploadRecord> out;
    SQLite::Statement q(db, R"(SELECT "rowid" AS "rowid", * FROM "cloudUploadRecord" ORDER BY "uploadedAt" DESC)");
    const DatabaseRow row(q);
    while (q.executeStep()) {
        try {
            out.append(CloudUploadRecord::fromRow(row));
        } catch (...) {
            // One damaged row must not hide the others.
            const DatabaseError error = DatabaseError::fromCurrentException();
            const qint64 rowId = q.getColumn("rowid").getInt64();
            DiagnosticContext context{{u"rowId"_s, QString::number(rowId)}, {u"reason"_s, error.description()}};
            try {
                context.insert(u"recordId"_s, row.uuid("id").toString(QUuid::WithoutBraces).toUpper());
            } catch (...) {
            }
            qCWarning(lcCloudUploadHistoryStore, "Skipped unreadable upload record at row %lld: %s", rowId,
                      qUtf8Printable(error.description()));
            m_logger.log(DiagnosticLogLevel::warning, kUploadHistoryCategory, u"Cloud upload record skipped; row could not be read"_s,
                         context);
        }
    }
    return out;
}

std::shared_ptr<DatabasePool> CloudUploadHistoryStore::requireDatabase(const char* operation)
{
    auto pool = m_db->pool(QString::fromLatin1(operation));
    if (pool)
        startObservation();
    return pool;
}

void CloudUploadHistoryStore::startObservation()
{
    // Runs on the writing thread with the writer held, so lists come in commit order; each is
    // applied on a later turn of the GUI thread, and none once the store is gone.
    auto fetchAndPost = [this](SQLite::Database& db) {
        ObservedRecords result = catchingDatabaseError([&] { return fetchRecords(db); });
        runOnGuiThread(
            [this, result = std::move(result)]() mutable {
                if (!result) {
                    qCCritical(lcCloudUploadHistoryStore, "Database observation error: %s",
                               qUtf8Printable(result.error().description()));
                    return;
                }
                m_records = std::move(*result);
                emit recordsChanged();
            },
            this);
    };

    m_db->observe(fetchAndPost, fetchAndPost);
}

template <class F>
auto CloudUploadHistoryStore::write(const char* operation, const char* failure, F&& work)
{
    using Result = decltype(std::declval<DatabasePool&>().write(work));
    auto pool = requireDatabase(operation);
    if (!pool)
        return std::optional<typename Result::value_type>();
    Result done = pool->write(work);
    if (!done) {
        qCCritical(lcCloudUploadHistoryStore, "%s: %s", failure, qUtf8Printable(done.error().description()));
        return std::optional<typename Result::value_type>();
    }
    return std::optional<typename Result::value_type>(std::move(*done));
}

void CloudUploadHistoryStore::add(const CloudUploadRecord& record)
{
    auto added = write("add upload record", "Failed to add upload record",
                       [&](SQLite::Database& db) { record.insert(db); return true; });
    if (added)
        qCInfo(lcCloudUploadHistoryStore, "Upload record added: <private>");
}

void CloudUploadHistoryStore::remove(const QUuid& id)
{
    write("remove upload record", "Failed to remove upload record", [&](SQLite::Database& db) {
        SQLite::Statement q(db, R"(DELETE FROM "cloudUploadRecord" WHERE "id" = ?)");
        DatabaseValue::bind(q, 1, id);
        return q.exec();
    });
}

void CloudUploadHistoryStore::remove(const QList<QUuid>& ids)
{
    if (ids.isEmpty())
        return;
    write("remove upload records", "Failed to remove upload records", [&](SQLite::Database& db) {
        SQLite::Statement q(db, R"(DELETE FROM "cloudUploadRecord" WHERE "id" = ?)");
        int count = 0;
        for (const QUuid& id : ids) {
            q.reset();
            DatabaseValue::bind(q, 1, id);
            count += q.exec();
        }
        return count;
    });
}

void CloudUploadHistoryStore::removeByKey(const QString& key)
{
    auto removed = write("remove upload record by key", "Failed to remove record by key", [&](SQLite::Database& db) {
        SQLite::Statement q(db, R"(DELETE FROM "cloudUploadRecord" WHERE "key" = ?)");
        DatabaseValue::bind(q, 1, key);
        return q.exec();
    });
    if (removed && *removed > 0)
        qCInfo(lcCloudUploadHistoryStore, "Removed overwritten record for key: <private>");
}

std::optional<QList<QUuid>> CloudUploadHistoryStore::removeAll()
{
    return write("remove all upload records", "Failed to remove all records", [](SQLite::Database& db) {
        QList<QUuid> ids;
        SQLite::Statement q(db, R"(SELECT "id" FROM "cloudUploadRecord")");
        const DatabaseRow row(q);
        while (q.executeStep()) {
            // A row whose id cannot be read goes all the same; it has no preview file to find.
            try {
                ids.append(row.uuid("id"));
            } catch (...) {
            }
        }
        db.exec(R"(DELETE FROM "cloudUploadRecord")");
        return ids;
    });
}
