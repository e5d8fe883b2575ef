#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <atomic>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class DiagnosticLogger;

// How the strip is read from a video of some weight.
struct FrameExtractionProfile {
    int frameCount = 25;
    double toleranceSeconds = 0;  // how far from each asked time a frame may be taken
    QString strategy;             // for the log

    bool operator==(const FrameExtractionProfile&) const = default;

    // Heavy pictures or data rates get fewer, looser frames; a file without video the default.
    static FrameExtractionProfile choose(bool hasVideoTrack, QSizeF naturalSize, std::optional<qint64> videoBitRate);
    // `count` times spread evenly from 0 to `totalSeconds` (just 0 for one).
    static std::vector<double> requestTimes(int count, double totalSeconds);
};

// The time line's strip of small frames of the video, read once off the GUI thread. A newer
// request replaces one still running (its frames are dropped). GUI thread.
class VideoEditorFrameStrip : public QObject {
    Q_OBJECT
public:
    // One decoder's frames at `times`, each no larger than `maxSize`; none for a frame that failed.
    // Runs on a worker thread; `cancelled` is asked between frames.
    using ReadFrames = std::function<std::vector<std::optional<QImage>>(
        const QString& path, std::span<const double> times, double toleranceSeconds, QSize maxSize,
        const std::function<bool()>& cancelled)>;

    struct Dependencies {
        DiagnosticLogger& logger;
        ReadFrames readFrames;
    };

    static constexpr QSize thumbnailSize {120, 68};

    explicit VideoEditorFrameStrip(Dependencies dependencies, QObject* parent = nullptr);
    // Stops a read that runs; its frames are never published.
    ~VideoEditorFrameStrip() override;

    const QList<QImage>& frameThumbnails() const { return m_frameThumbnails; }
    bool isExtractingFrames() const { return m_isExtractingFrames; }

    // Reads the strip of the video at `path` (nothing for a GIF or an unknown length).
    void extractFrames(const QString& path, double durationSeconds, bool hasVideoTrack, QSizeF naturalSize,
                       std::optional<qint64> videoBitRate);

signals:
    void frameThumbnailsChanged();
    void isExtractingFramesChanged();
    // A strip was published (also an empty one).
    void extractionFinished();

private:
    void setExtracting(bool extracting);

    Dependencies m_deps;
    QList<QImage> m_frameThumbnails;
    bool m_isExtractingFrames = false;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    std::unique_ptr<QFutureWatcher<std::vector<std::optional<QImage>>>> m_watcher;
};
