#pragma once

#include "Platform/Core/SerialQueue.h"
#include "Services/MediaAnalysis/GIFConversionError.h"
#include "Services/MediaAnalysis/PalettedGIFFrameWriter.h"
#include "Services/MediaAnalysis/StreamingGIFWriter.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <expected>
#include <functional>
#include <memory>
#include <vector>

class DiagnosticLogger;
class QObject;
class VideoFrameReader;

class GIFConversionJob;

// Converts a recorded video into a looping animated GIF beside it: the frames are sampled on a
// grid of `fps` per second, scaled down to `maxWidth` and streamed to the file in order, with
// delays that keep the video's length. A first pass over the video makes one palette from frames
// spread over it; the second maps every frame to it and writes, after the first frame, only the
// rectangle that changed since the frame before, its unchanged pixels transparent; a pixel whose
// colour is the same as in the frame before keeps its index there, whatever the dithering of its
// neighbours gives, so a still background stays still; of such a frame only the squares of 16
// pixels that hold a changed pixel are mapped, unless they are most of it. Frames are mapped
// and their rectangles compressed on a pool of threads while the next ones decode; only a few are
// in flight at a time, and the file is the same byte for byte whatever the number of threads.
//
// The file is written under a hidden temporary name in the video's folder and named only when it
// is complete: "clip.mov" becomes "clip.gif", or "clip_2.gif" … when that name is taken, so an
// earlier GIF is never replaced and a failed or cancelled run leaves nothing behind.
class GIFConverter {
public:
    struct Options {
        int fps = 15;            // below 1 counts as 1
        double maxWidth = 960;   // pixels; narrower videos keep their width; not a number: no limit
        int loopCount = 0;       // 0: for ever; at most 65535
    };

    static constexpr int kMaxEncodeThreads = 8;

    using Remapper = PalettedGIFFrameWriter::Remapper;

    struct Dependencies {
        const VideoFrameReader* reader = nullptr;
        DiagnosticLogger* logger = nullptr;
        // Threads encoding the frames of one conversion; 0: the ideal thread count, at most
        // kMaxEncodeThreads.
        int encodeThreads = 0;
        // Maps a frame to the palette; called on those threads, several at once.
        Remapper remapper = remapToGIFPalette;
    };

    explicit GIFConverter(Dependencies dependencies);
    // Over VideoFrameReader::ffmpeg() and the process's logger.
    static GIFConverter& shared();

    using Progress = std::function<void(double)>;
    using Completion = std::function<void(std::expected<QString, GIFConversionError>)>;

    // Starts converting `videoPath` on a queue of its own. `onProgress` (0 … 1, rising) and then
    // `onFinished` (the GIF's path or the error) run on the GUI thread, not once `context` is
    // destroyed. Destroying the job cancels it and waits until its queue has stopped; the
    // converter must outlive its jobs.
    std::unique_ptr<GIFConversionJob> convert(const QString& videoPath, const Options& options, Progress onProgress,
                                              Completion onFinished, QObject* context) const;

    // The same on the calling thread: `onProgress` runs there, and `isCancelled` is read before
    // each frame (a true answer ends the run with `cancelled`).
    std::expected<QString, GIFConversionError> convertNow(const QString& videoPath, const Options& options,
                                                          const Progress& onProgress,
                                                          const std::function<bool()>& isCancelled) const;

    // The GIF's size for a picture of `natural` size: scaled down to `maxWidth`, each side at
    // least 1, rounded half away from zero.
    static QSize outputSize(QSize natural, double maxWidth);

    // Removes the hidden partial GIFs that conversions of `videoPath` cut by a kill left beside
    // it; links and every other file stay. The number removed. Blocks on the disk; any thread.
    static int removeLeftPartialFiles(const QString& videoPath);

private:
    const VideoFrameReader& m_reader;
    DiagnosticLogger& m_logger;
    int m_encodeThreads;
    Remapper m_remapper;
};

// One conversion started by GIFConverter::convert, running on its own serial queue
// "com.vuro.dadevoviza.gif-conversion".
class GIFConversionJob {
public:
    static constexpr QLatin1StringView queueLabel{"com.vuro.dadevoviza.gif-conversion"};

    GIFConversionJob();
    // Cancels, then waits for the queue to stop (at most the frame in progress).
    ~GIFConversionJob();
    GIFConversionJob(const GIFConversionJob&) = delete;
    GIFConversionJob& operator=(const GIFConversionJob&) = delete;

    // Any thread; takes effect before the next frame is read.
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

private:
    friend class GIFConverter;
    std::atomic<bool> m_cancelled = false;
    SerialQueue m_queue;  // last: stops first, while the flag above still exists
};
