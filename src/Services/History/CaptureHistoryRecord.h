#pragma once

#include "Services/History/CaptureHistoryType.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

class DatabaseRow;
class UserDefaults;
namespace SQLite {
class Database;
}

// One past capture as the history knows it; one row of the table "captureHistoryRecord",
// each field in the column of the same name.
struct CaptureHistoryRecord {
    QUuid id;
    QString filePath;  // absolute path of the capture file
    QString fileName;  // its last path component
    CaptureHistoryType captureType = CaptureHistoryType::dadevoviza;
    qint64 fileSize = 0;  // bytes
    QDateTime capturedAt;  // stored to the millisecond, in UTC
    std::optional<int> width;   // pixels, when known
    std::optional<int> height;  // pixels, when known
    std::optional<double> duration;  // seconds, for videos and GIFs
    std::optional<QString> thumbnailPath;  // the cached thumbnail file, once made
    bool isDeleted = false;

    static constexpr const char* kTableName = "captureHistoryRecord";

    QUrl fileURL() const { return QUrl::fromLocalFile(filePath); }
    // Whether something exists at filePath right now.
    bool fileExists() const;
    // The thumbnail file, when its path is set and a file exists there.
    std::optional<QUrl> thumbnailURL() const;
    // The length label of a video or GIF card: "05:30s", "1:02:05s".
    std::optional<QString> formattedDuration() const;

    // Reads the current row; throws when a required value is missing or NULL, or a value does
    // not fit its field (an unknown capture type included).
    static CaptureHistoryRecord fromRow(const DatabaseRow& row);
    // Inserts this record as a new row; throws when the id is taken.
    void insert(SQLite::Database& db) const;

    friend bool operator==(const CaptureHistoryRecord&, const CaptureHistoryRecord&) = default;
};
Q_DECLARE_METATYPE(CaptureHistoryRecord)

// "%02d:%02ds" below an hour, "%d:%02d:%02ds" from an hour on, of the whole seconds; nothing for
// an absent, negative or non-finite duration.
std::optional<QString> formattedDuration(std::optional<double> seconds);

// The history switch HistorySettingKeys::enabled: its Boolean value; on when absent or not a Boolean.
bool didorazozavoruHistoryEnabled(const UserDefaults& defaults);
