#include "Services/Cloud/Database/DatabaseValue.h"

#include "Services/Cloud/Database/DatabaseError.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace DatabaseValue {

QByteArray uuidBlob(const QUuid& id)
{
    return id.toRfc4122();
}

QString dateText(const QDateTime& date)
{
    return date.toUTC().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
}

namespace {

// The value of `count` ASCII digits at `from`, or -1.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The stored forms ("yyyy-MM-dd", then " HH:mm", ":ss", ".zzz") read digit by digit, as the
// format parser below would read them; none for any other text.
std::optional<QDateTime> storedDateFromText(QStringView text)
{
    const qsizetype n = text.size();
    if (n != 10 && n != 16 && n != 19 && n != 23)
        return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    if (digitsAt(text, 0, 4) < 0 || !date.isValid())
        return std::nullopt;
    if (n == 10)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    if ((text[10] != u' ' && text[10] != u'T') || text[13] != u':' || (n >= 19 && text[16] != u':') || (n == 23 && text[19] != u'.'))
        return std::nullopt;
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2);
    const int second = n >= 19 ? digitsAt(text, 17, 2) : 0, millisecond = n == 23 ? digitsAt(text, 20, 3) : 0;
    if (hour < 0 || minute < 0 || second < 0 || millisecond < 0)
        return std::nullopt;
    const QTime time(hour, minute, second, millisecond);
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

std::optional<QDateTime> dateFromText(QStringView text)
{
    // The common stored forms first: the format parser costs microseconds a value, which a list
    // of thousands of rows pays for every date.
    if (std::optional<QDateTime> stored = storedDateFromText(text))
        return stored;
    // Date and time are parsed apart and joined in UTC, so no local-time rule (a daylight-saving
    // gap) can shift or reject a stored value.
    if (text.size() < 10)
        return std::nullopt;
    const QDate date = QDate::fromString(text.first(10).toString(), u"yyyy-MM-dd"_s);
    if (!date.isValid())
        return std::nullopt;
    if (text.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    if (text[10] != u' ' && text[10] != u'T')
        return std::nullopt;
    const QString time = text.sliced(11).toString();
    for (const QString& f : {u"HH:mm:ss.zzz"_s, u"HH:mm:ss"_s, u"HH:mm"_s}) {
        const QTime t = QTime::fromString(time, f);
        if (t.isValid())
            return QDateTime(date, t, Qt::UTC);
    }
    return std::nullopt;
}

QString urlText(const QUrl& url)
{
    return QString::fromUtf8(url.toEncoded());
}

void bind(SQLite::Statement& s, int index, const QString& value)
{
    s.bind(index, value.toStdString());
}

void bind(SQLite::Statement& s, int index, const QUuid& value)
{
    const QByteArray bytes = uuidBlob(value);
    s.bind(index, bytes.constData(), int(bytes.size()));
}

void bind(SQLite::Statement& s, int index, const QDateTime& value)
{
    bind(s, index, dateText(value));
}

void bind(SQLite::Statement& s, int index, const QUrl& value)
{
    bind(s, index, urlText(value));
}

void bind(SQLite::Statement& s, int index, qint64 value)
{
    s.bind(index, int64_t(value));
}

void bind(SQLite::Statement& s, int index, int value)
{
    s.bind(index, int32_t(value));
}

void bind(SQLite::Statement& s, int index, double value)
{
    s.bind(index, value);
}

void bind(SQLite::Statement& s, int index, bool value)
{
    s.bind(index, int32_t(value ? 1 : 0));
}

void bindNull(SQLite::Statement& s, int index)
{
    s.bind(index);
}

} // namespace DatabaseValue

namespace {

[[noreturn]] void fail(const char* column, const char* what)
{
    throw DatabaseDecodingFailure(std::string("Cannot decode column ") + column + ": " + what);
}

SQLite::Column required(SQLite::Statement& s, const char* column)
{
    SQLite::Column c = s.getColumn(column);
    if (c.isNull())
        fail(column, "NULL in a required value");
    return c;
}

qint64 integerOf(const SQLite::Column& c, const char* column)
{
    if (c.isInteger())
        return c.getInt64();
    if (c.isFloat()) {
        const double v = c.getDouble();
        // An integral REAL converts; anything else is not an integer.
        if (std::trunc(v) == v && v >= -9.2e18 && v <= 9.2e18)
            return qint64(v);
    }
    fail(column, "not an integer");
}

QString textOf(const SQLite::Column& c, const char* column)
{
    if (!c.isText())
        fail(column, "not text");
    return QString::fromUtf8(static_cast<const char*>(c.getBlob()), c.getBytes());
}

} // namespace

QUuid DatabaseRow::uuid(const char* column) const
{
    SQLite::Column c = required(m_s, column);
    if (c.isBlob() && c.getBytes() == 16)
        return QUuid::fromRfc4122(QByteArrayView(static_cast<const char*>(c.getBlob()), 16));
    if (c.isText()) {
        const QUuid id(textOf(c, column));
        if (!id.isNull())
            return id;
    }
    fail(column, "not a UUID");
}

QString DatabaseRow::text(const char* column) const
{
    return textOf(required(m_s, column), column);
}

std::optional<QString> DatabaseRow::optionalText(const char* column) const
{
    SQLite::Column c = m_s.getColumn(column);
    if (c.isNull())
        return std::nullopt;
    return textOf(c, column);
}

qint64 DatabaseRow::int64(const char* column) const
{
    return integerOf(required(m_s, column), column);
}

std::optional<qint64> DatabaseRow::optionalInt64(const char* column) const
{
    SQLite::Column c = m_s.getColumn(column);
    if (c.isNull())
        return std::nullopt;
    return integerOf(c, column);
}

std::optional<int> DatabaseRow::optionalInt(const char* column) const
{
    const auto v = optionalInt64(column);
    if (!v)
        return std::nullopt;
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        fail(column, "integer out of range");
    return int(*v);
}

std::optional<double> DatabaseRow::optionalDouble(const char* column) const
{
    SQLite::Column c = m_s.getColumn(column);
    if (c.isNull())
        return std::nullopt;
    if (c.isFloat() || c.isInteger())
        return c.getDouble();
    fail(column, "not a number");
}

bool DatabaseRow::boolean(const char* column) const
{
    return integerOf(required(m_s, column), column) != 0;
}

QDateTime DatabaseRow::date(const char* column) const
{
    const auto d = DatabaseValue::dateFromText(text(column));
    if (!d)
        fail(column, "not a date");
    return *d;
}

QUrl DatabaseRow::url(const char* column) const
{
    const QUrl u = QUrl::fromEncoded(text(column).toUtf8(), QUrl::StrictMode);
    if (!u.isValid() || u.isRelative())
        fail(column, "not an absolute URL");
    return u;
}
