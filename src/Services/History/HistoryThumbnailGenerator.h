#pragma once

#include "Services/History/CaptureHistoryRecord.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QUuid>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class AppPaths;
class DiagnosticLogger;
class QObject;
class SandboxFileAccessing;
class VideoFrameReader;

// What the thumbnail generator reads through and tells.
struct HistoryThumbnailDependencies {
    // Scoped access to capture files while they are read; none reads them directly.
    SandboxFileAccessing* fileAccess = nullptr;
    // Frames of video records; none gives videos no thumbnail.
    const VideoFrameReader* videos = nullptr;
    // Told the path of every newly written thumbnail, on the GUI thread, before the requests'
    // completions run.
    std::function<void(const QUuid& id, const QString& path)> updateThumbnailPath;
};

// The small previews of capture history records: JPEGs at most 416 pixels on their longest side,
// kept in a bounded memory cache and as one file per record version in one folder. A missing one
// is made from the capture file: a downsampled still for screenshots and GIFs (their first frame),
// one early frame for videos.
//
// A file belongs to the record whose upper-case identifier its name begins with followed by "-"
// (`<id>-preview-v2-<capturedAt ms>-<fileSize>.jpg`), or whose name is that identifier followed
// by ".jpg" (the earlier form, never read). Nothing else is written into the folder.
//
// Requests and deletions may come from any thread; decoding and encoding run on worker threads.
class HistoryThumbnailGenerator {
public:
    using Dependencies = HistoryThumbnailDependencies;

    static constexpr QStringView kCacheVersion = u"preview-v2";
    static constexpr int kThumbnailPixels = 416;        // the longest side
    static constexpr int kJPEGQuality = 58;             // of 100
    static constexpr int kMemoryCountLimit = 160;
    static constexpr qint64 kMemoryCostLimit = 50'331'648;  // bytes at 4 per pixel

    // The folder is created with its missing parents (a failure is logged, nothing else).
    HistoryThumbnailGenerator(QString thumbnailsDirectory, DiagnosticLogger& logger, Dependencies dependencies = {});
    // Waits for the resolutions still running.
    ~HistoryThumbnailGenerator();
    HistoryThumbnailGenerator(const HistoryThumbnailGenerator&) = delete;
    HistoryThumbnailGenerator& operator=(const HistoryThumbnailGenerator&) = delete;

    // The process's, in the default folder, over the shared file access, FFmpeg and history store
    // (App's wiring builds it).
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

    // "<id>-preview-v2-<capturedAt in ms>-<fileSize>": a rewritten file of another size gets a new key.
    static QString cacheKey(const CaptureHistoryRecord& record);
    // Seconds since 1970 as whole milliseconds, halves away from zero (62.5 ms gives 63).
    static qint64 cacheMilliseconds(double secondsSince1970);
    // Where a video's frame is taken: half its length, at most 1 s; 0 without a positive length.
    static double videoFrameSeconds(std::optional<double> duration);
    // The file of the record's current key.
    QString thumbnailPath(const CaptureHistoryRecord& record) const;

    using Completion = std::function<void(std::optional<QImage>)>;
    // Returns at once; `completion` runs once, later, on the GUI thread with the image or nothing,
    // never an error. A `context` (a GUI-thread object) destroyed first drops it.
    // Requests for one record version while one is being resolved share that resolution.
    void loadThumbnailImage(const CaptureHistoryRecord& record, Completion completion, const QObject* context = nullptr);
    // The same as a future, finished on the GUI thread.
    QFuture<std::optional<QImage>> loadThumbnailImage(const CaptureHistoryRecord& record);
    // Requests each record's thumbnail, in order, ignoring the results.
    void preloadThumbnails(const QList<CaptureHistoryRecord>& records);

    // Removes every thumbnail file and memory entry of the record before it returns; failures
    // are logged. A resolution still running for it writes its file again when it ends.
    void deleteThumbnail(const QUuid& recordId);
    // The record's files only, keeping the file at `keeping` when given.
    void deleteThumbnailFiles(const QUuid& recordId, const std::optional<QString>& keeping);

private:
    class MemoryCache;
    struct Waiter;
    struct Generated {
        QString path;  // empty: the picture was not kept (a record of an earlier version of its file)
        QImage image;
    };

    std::optional<QImage> resolve(const CaptureHistoryRecord& record, const QString& key);
    std::optional<Generated> generateImage(const CaptureHistoryRecord& record, const QString& key);
    std::optional<Generated> generateVideo(const CaptureHistoryRecord& record, const QString& key);
    std::optional<Generated> save(const QImage& image, const CaptureHistoryRecord& record, const QString& key);
    void storeInMemory(const QUuid& recordId, const QString& key, const QImage& image, qint64 cost);
    static void deliver(const Waiter& waiter, const std::optional<QImage>& image);

    QString m_thumbnailsDirectory;
    DiagnosticLogger& m_logger;
    Dependencies m_dependencies;
    std::unique_ptr<MemoryCache> m_memory;
    std::mutex m_stateMutex;  // guards the two maps; held for no input or output
    QHash<QString, std::vector<Waiter>> m_inFlight;
    QHash<QUuid, QSet<QString>> m_memoryKeysByRecord;
    QThreadPool m_workers;  // last: waited for before the rest goes
};
