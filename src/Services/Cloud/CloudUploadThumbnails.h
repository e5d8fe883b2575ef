#pragma once

#include <QByteArray>
#include <QString>
#include <QThreadPool>
#include <QUuid>

#include <functional>

class AppPaths;
class DiagnosticLogger;
class QObject;
class VideoFrameReader;

// The small JPEG previews of uploaded files, one per upload record, named by the record id
// (cloudThumbnailFileName) in one folder, which holds nothing else. Images give a preview at most
// 400 pixels on their longer side, upright; videos their first frame at most 200. Decoding,
// encoding and writing run on worker threads; nothing here reaches the user or is retried.
class CloudUploadThumbnails {
public:
    static constexpr int kImagePixels = 400;
    static constexpr int kVideoPixels = 200;
    static constexpr int kJPEGQuality = 70;
    // Images that would need more memory than this to decode get no preview.
    static constexpr int kAllocationLimitMiB = 256;

    // Called once on the GUI thread with whether a file was written.
    using Completion = std::function<void(bool written)>;

    // `videos` null gives videos no preview. The folder is made when a preview is written.
    CloudUploadThumbnails(QString thumbnailsDirectory, DiagnosticLogger& logger, const VideoFrameReader* videos);
    // Waits for the previews still being made.
    ~CloudUploadThumbnails();
    CloudUploadThumbnails(const CloudUploadThumbnails&) = delete;
    CloudUploadThumbnails& operator=(const CloudUploadThumbnails&) = delete;

    // "thumbnails" in the application-support folder.
    static QString defaultThumbnailsDirectory(const AppPaths& paths);

    QString thumbnailsDirectory() const { return m_directory; }
    QString thumbnailPath(const QUuid& recordId) const;

    // Starts the preview the content type calls for: an image's ("image/…"), a video's
    // ("video/…"), or none (false, and `completion` is not called).
    bool savePreview(const QString& filePath, const QString& contentType, const QUuid& recordId,
                     Completion completion = {}, const QObject* context = nullptr);
    // Both return at once. With a `context` (a GUI-thread object) destroyed first, `completion` is dropped.
    void saveThumbnail(const QString& filePath, const QUuid& recordId, Completion completion = {},
                       const QObject* context = nullptr);
    void saveVideoThumbnail(const QString& filePath, const QUuid& recordId, Completion completion = {},
                            const QObject* context = nullptr);
    // Makes the image preview from encoded bytes (any thread); `fileName` is only for the log.
    bool writeImageThumbnail(const QByteArray& bytes, const QString& fileName, const QUuid& recordId) const;
    // Removes the record's preview file if there is one; a failure is logged.
    void cleanupThumbnail(const QUuid& recordId) const;

private:
    bool writeImage(const QString& filePath, const QUuid& recordId) const;
    bool writeVideoFrame(const QString& filePath, const QUuid& recordId) const;
    void start(std::function<bool()> work, Completion completion, const QObject* context);

    QString m_directory;
    DiagnosticLogger& m_logger;
    const VideoFrameReader* m_videos;
    QThreadPool m_workers;  // last: waited for before the rest goes
};
