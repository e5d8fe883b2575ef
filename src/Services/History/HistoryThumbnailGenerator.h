#pragma once

#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

class AppPaths;
class DiagnosticLogger;

// The thumbnails of capture history records, one JPEG file per record version in one folder.
// A file belongs to the record whose upper-case identifier its name begins with followed by "-"
// (`<id>-preview-v2-<capturedAt ms>-<fileSize>.jpg`), or whose name is that identifier followed
// by ".jpg" (the earlier form). Nothing else is written into the folder.
//
// This version keeps the folder and removes files; making thumbnails for the history panel is
// not built yet. Any thread: the file system is the only state.
class HistoryThumbnailGenerator {
public:
    // The folder is created with its missing parents (a failure is logged, nothing else).
    HistoryThumbnailGenerator(QString thumbnailsDirectory, DiagnosticLogger& logger);

    // The process's, in the default folder.
    static HistoryThumbnailGenerator& shared();
    // "HistoryThumbnails" in the application-support folder.
    static QString defaultThumbnailsDirectory(const AppPaths& paths);

    QString thumbnailsDirectory() const { return m_thumbnailsDirectory; }
    // The record's file of the earlier form: its identifier followed by ".jpg".
    QString legacyThumbnailURL(const QUuid& recordId) const;
    // The 36-character upper-case text of an identifier, as file names carry it.
    static QString recordKey(const QUuid& recordId);
    // Whether a file of this name in the folder belongs to one of the records (by recordKey).
    static bool belongsToRecord(const QString& fileName, const QSet<QString>& recordKeys);

    // Removes every thumbnail file of the record before it returns; failures are logged.
    void deleteThumbnail(const QUuid& recordId);
    // The same, keeping the file at `keeping` when given.
    void deleteThumbnailFiles(const QUuid& recordId, const std::optional<QString>& keeping);

private:
    QString m_thumbnailsDirectory;
    DiagnosticLogger& m_logger;
};
