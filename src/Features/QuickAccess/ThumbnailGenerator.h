#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QObject;
class SandboxFileAccessing;
class VideoFrameReader;

// What a thumbnail request gives: the picture in points (see ThumbnailScaling.h), absent when none
// could be made, and a video's length in seconds, absent for pictures and unreadable lengths.
struct ThumbnailResult {
    std::optional<QImage> image;
    std::optional<double> duration;
};

// Starts a card thumbnail of at most `maxSize` points for a file; `done` runs later on the GUI
// thread with the result, and not at all once `context` is gone. ThumbnailGenerator::maker()
// gives the real one; tests pass their own.
using ThumbnailMaking =
    std::function<void(const QString& path, double maxSize, QObject* context, std::function<void(ThumbnailResult)> done)>;

// Makes the small image a quick-access card shows for a screenshot or video file. Pictures are
// read with Qt's image readers (orientation applied, allocations capped), videos by their first
// frame through the platform's video reader. Failures go to the system log (category
// "dezavovuru.ThumbnailGenerator", critical). Keeps no state between requests: any number may run
// at once.
class ThumbnailGenerator {
public:
    using Result = ThumbnailResult;

    struct Dependencies {
        SandboxFileAccessing* fileAccess = nullptr;  // GUI thread
        const VideoFrameReader* videoReader = nullptr;
        // Pixels per point of the primary screen; 1 without one. Read on the calling thread.
        std::function<double()> screenScale;
        // Waits between attempts at a picture; runs on the worker thread.
        std::function<void(std::chrono::milliseconds)> sleep;
    };

    // Every card's thumbnail fits this many points.
    static constexpr double cardThumbnailSize = 200;
    // The most a picture may take once decoded.
    static constexpr int imageAllocationLimitMiB = 512;

    explicit ThumbnailGenerator(Dependencies dependencies);

    // The process's generator: the shared file-access manager, the FFmpeg reader, the primary
    // screen and a real sleep.
    static ThumbnailGenerator& shared();

    // "mov", "mp4" and "m4v", in any case; everything else is taken as a picture.
    static bool isVideoFile(const QString& path);

    // Starts a thumbnail fitting `maxSize` points. File access to `path` begins here (call on the
    // GUI thread) and ends once the work is done; the reading, decoding and drawing run on Qt's
    // global thread pool. `done` runs on the GUI thread, and not at all once `context` (an object of
    // the GUI thread) is gone.
    // A missing or unreadable picture is tried three times (after 0, 100 and 300 ms).
    void generate(const QString& path, double maxSize, QObject* context, std::function<void(Result)> done) const;
    // generate() of this generator, which must outlive what it is given to.
    ThumbnailMaking maker() const;

    // A side × side points square: a light grey rounded square (corner radius 8) with a grey disc
    // of 0.4 × side in its middle, at `drawingScale` pixels per point. Any thread.
    static QImage placeholderThumbnail(double side, double drawingScale = 1.0);

private:
    static Result makeThumbnail(const Dependencies& dependencies, const QString& path, double maxSize, double screenScale);
    static std::optional<QImage> imageThumbnail(const Dependencies& dependencies, const QString& path, double maxSize,
                                                double screenScale);
    static Result videoThumbnail(const Dependencies& dependencies, const QString& path, double maxSize, double screenScale);

    Dependencies m_dependencies;
};
