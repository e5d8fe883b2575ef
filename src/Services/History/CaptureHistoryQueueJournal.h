#pragma once

#include "Services/History/CaptureHistoryRecord.h"

#include "Platform/Core/AtomicFileWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <expected>
#include <optional>

// The added history rows that wait for the database, kept in a file of the program's own beside
// it while they wait, so that a kill or a crash in that time does not lose them: the next start
// reads them back. The file is written whole and atomically each time the waiting rows change,
// readable by the user alone (0600, as the database), and removed once none wait. Blocks on the
// disk; one caller at a time.
//
// The file is JSON: {"format": 1, "rows": [{"id", "filePath", "fileName", "captureType",
// "fileSize", "capturedAt" (UTC, ISO 8601 with milliseconds), "width", "height", "duration",
// "thumbnailPath", "isDeleted"}]}, an absent optional member for an absent value.
class CaptureHistoryQueueJournal {
public:
    static constexpr QLatin1StringView kFileName {"captureHistoryQueue.json"};
    // Larger than 1,000 rows with the longest paths.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    // The file in `folder`, the database's folder.
    explicit CaptureHistoryQueueJournal(const QString& folder);

    QString path() const { return m_path; }

    struct Loaded {
        bool found = false;                // a file was there
        QList<CaptureHistoryRecord> rows;  // oldest first
        int skippedRows = 0;               // entries that were not whole rows
        // Set when the file could not be read as a whole: why, and where it was moved (empty when
        // it could not be moved; it is then left as it is).
        std::optional<QString> problem;
        QString movedAside;
    };
    // What an earlier run left. A file that cannot be read as a journal is moved aside (never
    // written over) and gives no rows.
    Loaded load() const;
    std::expected<void, FileWriteError> save(const QList<CaptureHistoryRecord>& rows) const;
    // No file is no failure.
    std::expected<void, FileWriteError> remove() const;

    static QByteArray encode(const QList<CaptureHistoryRecord>& rows);
    // None when the text is not a journal of this format; rows that are not whole are counted.
    static std::optional<QList<CaptureHistoryRecord>> decode(const QByteArray& text, int* skippedRows = nullptr);

private:
    QString m_path;
};
