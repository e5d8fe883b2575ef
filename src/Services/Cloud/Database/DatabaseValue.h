#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace SQLite {
class Statement;
}

// How values are stored in the application database's rows:
// a UUID as a 16-byte BLOB (its bytes in standard order), a date as UTC text
// "yyyy-MM-dd HH:mm:ss.SSS", a URL as its absolute text, an enumeration as its raw value,
// a Boolean as the integer 0 or 1, an absent optional value as NULL.
namespace DatabaseValue {

QByteArray uuidBlob(const QUuid& id);
QString dateText(const QDateTime& date);
// Also reads the form without milliseconds, without seconds, with "T" before the time, or a date alone; all UTC.
std::optional<QDateTime> dateFromText(QStringView text);
QString urlText(const QUrl& url);

// Parameter binding, 1-based as in SQLite.
void bind(SQLite::Statement& s, int index, const QString& value);
void bind(SQLite::Statement& s, int index, const QUuid& value);
void bind(SQLite::Statement& s, int index, const QDateTime& value);
void bind(SQLite::Statement& s, int index, const QUrl& value);
void bind(SQLite::Statement& s, int index, qint64 value);
void bind(SQLite::Statement& s, int index, int value);
void bind(SQLite::Statement& s, int index, double value);
void bind(SQLite::Statement& s, int index, bool value);
void bindNull(SQLite::Statement& s, int index);
template <class T>
void bind(SQLite::Statement& s, int index, const std::optional<T>& value)
{
    if (value)
        bind(s, index, *value);
    else
        bindNull(s, index);
}

} // namespace DatabaseValue

// Reads the columns of the current row by name. A missing column, a NULL in a required value or
// a value of the wrong kind throws (DatabaseDecodingFailure or SQLite::Exception), which makes
// the read that met it fail.
class DatabaseRow {
public:
    explicit DatabaseRow(SQLite::Statement& statement) : m_s(statement) {}

    QUuid uuid(const char* column) const;
    QString text(const char* column) const;
    std::optional<QString> optionalText(const char* column) const;
    qint64 int64(const char* column) const;
    std::optional<qint64> optionalInt64(const char* column) const;
    std::optional<int> optionalInt(const char* column) const;
    std::optional<double> optionalDouble(const char* column) const;
    bool boolean(const char* column) const;
    QDateTime date(const char* column) const;
    QUrl url(const char* column) const;

private:
    SQLite::Statement& m_s;
};
