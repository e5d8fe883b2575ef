#include "Services/History/CaptureHistoryQueueJournal.h"

#include "Platform/Core/RegularFileReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimeZone>

#include <cerrno>
#include <cmath>
#include <limits>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kJournalFormat = 1;

// The largest integer a JSON number (a double) holds exactly.
constexpr double kMaxExactInteger = 9007199254740992.0;

std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > kMaxExactInteger)
        return std::nullopt;
    return qint64(d);
}

QJsonObject encodedRow(const CaptureHistoryRecord& r)
{
    QJsonObject o {
        {u"id"_s, r.id.toString(QUuid::WithoutBraces)},
        {u"filePath"_s, r.filePath},
        {u"fileName"_s, r.fileName},
        {u"captureType"_s, toRaw(r.captureType).toString()},
        {u"fileSize"_s, double(r.fileSize)},
        {u"capturedAt"_s, r.capturedAt.toUTC().toString(Qt::ISODateWithMs)},
        {u"isDeleted"_s, r.isDeleted},
    };
    if (r.width)
        o.insert(u"width"_s, *r.width);
    if (r.height)
        o.insert(u"height"_s, *r.height);
    if (r.duration && std::isfinite(*r.duration))
        o.insert(u"duration"_s, *r.duration);
    if (r.thumbnailPath)
        o.insert(u"thumbnailPath"_s, *r.thumbnailPath);
    return o;
}

// None for an entry that is not a whole row: a member missing or of another kind, an unknown
// capture type, an id or a time that does not parse.
std::optional<CaptureHistoryRecord> decodedRow(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    CaptureHistoryRecord r;
    r.id = QUuid::fromString(o.value(u"id"_s).toString());
    const QJsonValue filePath = o.value(u"filePath"_s);
    const QJsonValue fileName = o.value(u"fileName"_s);
    const auto type = captureHistoryTypeFromRaw(o.value(u"captureType"_s).toString());
    const auto size = wholeNumber(o.value(u"fileSize"_s));
    r.capturedAt = QDateTime::fromString(o.value(u"capturedAt"_s).toString(), Qt::ISODateWithMs);
    const QJsonValue deleted = o.value(u"isDeleted"_s);
    if (r.id.isNull() || !filePath.isString() || filePath.toString().isEmpty() || !fileName.isString() || !type || !size
        || !r.capturedAt.isValid() || !(deleted.isBool() || deleted.isUndefined()))
        return std::nullopt;
    r.filePath = filePath.toString();
    r.fileName = fileName.toString();
    r.captureType = *type;
    r.fileSize = *size;
    r.capturedAt = r.capturedAt.toUTC();
    r.isDeleted = deleted.toBool(false);
    const auto optionalInt = [&](const QString& key, std::optional<int>& field) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() || v.isNull())
            return true;
        const auto n = wholeNumber(v);
        if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
            return false;
        field = int(*n);
        return true;
    };
    if (!optionalInt(u"width"_s, r.width) || !optionalInt(u"height"_s, r.height))
        return std::nullopt;
    if (const QJsonValue v = o.value(u"duration"_s); v.isDouble())
        r.duration = v.toDouble();
    else if (!v.isUndefined() && !v.isNull())
        return std::nullopt;
    if (const QJsonValue v = o.value(u"thumbnailPath"_s); v.isString())
        r.thumbnailPath = v.toString();
    else if (!v.isUndefined() && !v.isNull())
        return std::nullopt;
    return r;
}

} // namespace

CaptureHistoryQueueJournal::CaptureHistoryQueueJournal(const QString& folder) : m_path(QDir(folder).filePath(kFileName)) {}

QByteArray CaptureHistoryQueueJournal::encode(const QList<CaptureHistoryRecord>& rows)
{
    QJsonArray list;
    for (const CaptureHistoryRecord& r : rows)
        list.append(encodedRow(r));
    return QJsonDocument(QJsonObject {{u"format"_s, kJournalFormat}, {u"rows"_s, list}}).toJson(QJsonDocument::Compact);
}

std::optional<QList<CaptureHistoryRecord>> CaptureHistoryQueueJournal::decode(const QByteArray& text, int* skippedRows)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject top = document.object();
    if (wholeNumber(top.value(u"format"_s)) != kJournalFormat || !top.value(u"rows"_s).isArray())
        return std::nullopt;
    QList<CaptureHistoryRecord> rows;
    int skipped = 0;
    for (const QJsonValue& entry : top.value(u"rows"_s).toArray()) {
        if (auto row = decodedRow(entry))
            rows.append(std::move(*row));
        else
            ++skipped;
    }
    if (skippedRows)
        *skippedRows = skipped;
    return rows;
}

CaptureHistoryQueueJournal::Loaded CaptureHistoryQueueJournal::load() const
{
    Loaded out;
    auto text = readRegularFile(m_path, kMaxFileBytes);
    if (!text && text.error().kind == RegularFileReadError::Kind::missing)
        return out;
    out.found = true;
    if (text) {
        if (auto rows = decode(*text, &out.skippedRows)) {
            out.rows = std::move(*rows);
            return out;
        }
        out.problem = u"it is not a list of waiting history rows"_s;
    } else {
        out.problem = text.error().clause();
    }
    const QString aside = m_path + u".unreadable-"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    const QByteArray from = QFile::encodeName(m_path);
    const QByteArray to = QFile::encodeName(aside);
    // A link and an unlink, never over an existing file.
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) == 0)
            out.movedAside = aside;
        else
            ::unlink(to.constData());
    }
    return out;
}

std::expected<void, FileWriteError> CaptureHistoryQueueJournal::save(const QList<CaptureHistoryRecord>& rows) const
{
    // Readable by the user alone, as the database the rows wait for.
    return writeFileAtomically(m_path, encode(rows), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

std::expected<void, FileWriteError> CaptureHistoryQueueJournal::remove() const
{
    if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT)
        return std::unexpected(FileWriteError {errno, m_path});
    return {};
}
