#include "Services/History/CaptureHistoryRecord.h"

#include "Services/Cloud/Database/DatabaseError.h"
#include "Services/Cloud/Database/DatabaseValue.h"
#include "Shared/Settings/HistorySettings.h"

#include "Platform/Core/UserDefaults.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

bool CaptureHistoryRecord::fileExists() const
{
    return !filePath.isEmpty() && QFileInfo::exists(filePath);
}

std::optional<QUrl> CaptureHistoryRecord::thumbnailURL() const
{
    if (!thumbnailPath || thumbnailPath->isEmpty() || !QFileInfo::exists(*thumbnailPath))
        return std::nullopt;
    return QUrl::fromLocalFile(*thumbnailPath);
}

std::optional<QString> CaptureHistoryRecord::formattedDuration() const
{
    return ::formattedDuration(duration);
}

std::optional<QString> formattedDuration(std::optional<double> seconds)
{
    // From 2^63 s on the whole seconds do not fit a 64-bit integer; such a length gets no label.
    constexpr double kTooLong = 9223372036854775808.0;
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds >= kTooLong)
        return std::nullopt;
    const qint64 s = qint64(*seconds);
    const qint64 minutes = (s % 3600) / 60;
    const qint64 secs = s % 60;
    if (s < 3600)
        return QString::asprintf("%02lld:%02llds", minutes, secs);
    return QString::asprintf("%lld:%02lld:%02llds", s / 3600, minutes, secs);
}

bool didorazozavoruHistoryEnabled(const UserDefaults& defaults)
{
    return defaults.get(HistorySettingKeys::enabled);
}

CaptureHistoryRecord CaptureHistoryRecord::fromRow(const DatabaseRow& row)
{
    CaptureHistoryRecord r;
    r.id = row.uuid("id");
    r.filePath = row.text("filePath");
    r.fileName = row.text("fileName");
    const QString type = row.text("captureType");
    const auto kind = captureHistoryTypeFromRaw(type);
    if (!kind)
        throw DatabaseDecodingFailure("Cannot decode column captureType: unknown capture type \"" + type.toStdString() + "\"");
    r.captureType = *kind;
    r.fileSize = row.int64("fileSize");
    r.capturedAt = row.date("capturedAt");
    r.width = row.optionalInt("width");
    r.height = row.optionalInt("height");
    r.duration = row.optionalDouble("duration");
    r.thumbnailPath = row.optionalText("thumbnailPath");
    r.isDeleted = row.boolean("isDeleted");
    return r;
}

void CaptureHistoryRecord::insert(SQLite::Database& db) const
{
    SQLite::Statement q(db,
                        R"(INSERT INTO "captureHistoryRecord" ("id", "filePath", "fileName", "captureType", "fileSize", )"
                        R"("capturedAt", "width", "height", "duration", "thumbnailPath", "isDeleted") )"
                        R"(VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
    using DatabaseValue::bind;
    bind(q, 1, id);
    bind(q, 2, filePath);
    bind(q, 3, fileName);
    bind(q, 4, toRaw(captureType).toString());
    bind(q, 5, fileSize);
    bind(q, 6, capturedAt);
    bind(q, 7, width);
    bind(q, 8, height);
    bind(q, 9, duration);
    bind(q, 10, thumbnailPath);
    bind(q, 11, isDeleted);
    q.exec();
}
