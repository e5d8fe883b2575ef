#include "Services/MediaAnalysis/GIFConverter.h"

#include "Platform/ProcessorBudget.h"
#include "Platform/VideoFrameReader.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/GIFFrameTimeline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

using namespace Qt::StringLiterals;

using Error = GIFConversionError;
using Code = GIFConversionError::Code;

namespace {

// How often a free name is looked for when other files keep taking the one found.
constexpr int kNamingAttempts = 100;

// Pixels of the frames handed to the encoders and not yet written, together, at most (about
// 32 MB of pictures); at least two frames are in flight, at most two more than the threads.
constexpr qint64 kMaxPixelsInFlight = 8'000'000;

// The frame loop of one conversion into `writer`; the number of frames written. Each frame is
// handed to a pool of encoding threads as soon as its delay is known, and written in order once
// it is encoded, while the loop decodes the next ones. On a failure or a cancellation nothing
// more is written: frames not yet encoding are dropped and those encoding are waited for.
class FrameLoop {
public:
    FrameLoop(VideoFrameStream& stream, StreamingGIFWriter& writer, QSize size, double durationSeconds, int fps,
              int encodeThreads)
        : m_stream(stream), m_writer(writer), m_size(size), m_pending(size, QImage::Format_RGBX8888),
          m_timeline(durationSeconds, fps), m_durationSeconds(durationSeconds)
    {
        const int threads = encodeThreads > 0
                                ? encodeThreads
                                : std::clamp(usableProcessorCount(), 1, GIFConverter::kMaxEncodeThreads);
        m_pool.setMaxThreadCount(threads);
        const qint64 pixels = std::max<qint64>(1, qint64(size.width()) * size.height());
        m_maxInFlight = size_t(std::clamp<qint64>(kMaxPixelsInFlight / pixels, 2, threads + 2));
    }
    ~FrameLoop()
    {
        m_pool.clear();
        m_pool.waitForDone();
    }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    std::expected<int, Error> run(const GIFConverter::Progress& onProgress, const std::function<bool()>& isCancelled)
    {
        m_isCancelled = &isCancelled;
        if (m_pending.isNull())
            return std::unexpected(Error{Code::destinationCreationFailed});
        std::optional<double> firstSeconds;
        int lastPercent = -1;
        for (;;) {
            auto next = m_stream.nextFrame();
            if (cancelled())
                return std::unexpected(Error{Code::cancelled});
            if (!next)
                return std::unexpected(Error{Code::videoFailed, next.error().description()});
            if (!*next) {
                if (auto applied = apply(m_timeline.finish()); !applied)
                    return std::unexpected(applied.error());
                if (auto written = writeInFlight(m_inFlight.size()); !written)
                    return std::unexpected(written.error());
                if (m_framesWritten == 0)
                    return std::unexpected(Error{Code::noFrames});
                if (auto finished = m_writer.finish(); !finished)
                    return std::unexpected(finished.error());
                if (onProgress)
                    onProgress(1.0);
                return m_framesWritten;
            }
            if (!firstSeconds)
                firstSeconds = (*next)->seconds();
            const double t = (*next)->seconds() - *firstSeconds;
            if (auto applied = apply(m_timeline.advance(t)); !applied)
                return std::unexpected(applied.error());
            m_held = std::move(**next);
            m_timeline.setCurrent(++m_heldIndex);

            const int percent = int(std::floor(std::clamp(t / m_durationSeconds, 0.0, 1.0) * 100));
            if (percent > lastPercent) {
                lastPercent = percent;
                if (onProgress)
                    onProgress(percent / 100.0 * 0.98);
            }
        }
    }

private:
    using Encoded = std::expected<StreamingGIFWriter::EncodedFrame, Error>;
    struct InFlight {
        QFuture<Encoded> encoded;
        int delayCentiseconds = 0;
    };

    bool cancelled() const { return *m_isCancelled && (*m_isCancelled)(); }

    // The timeline always writes a begun frame before it begins the next one: the pending picture
    // goes to the encoders at its flush, and the next one is drawn into a picture of its own.
    std::expected<void, Error> apply(const std::vector<GIFFrameTimeline::Event>& events)
    {
        for (const GIFFrameTimeline::Event& event : events) {
            if (const auto* begin = std::get_if<GIFFrameTimeline::Begin>(&event)) {
                if (!m_held || m_heldIndex != begin->sampleIndex)
                    continue;
                if (m_pending.isNull())
                    m_pending = QImage(m_size, QImage::Format_RGBX8888);
                if (m_pending.isNull())
                    return std::unexpected(Error{Code::destinationCreationFailed});
                if (!m_stream.render(*m_held, m_pending))
                    return std::unexpected(Error{Code::noFrames});
                m_hasPending = true;
            } else if (const auto* flush = std::get_if<GIFFrameTimeline::Flush>(&event)) {
                if (!m_hasPending)
                    continue;
                m_hasPending = false;
                if (auto handed = encode(std::exchange(m_pending, QImage()), flush->delayCentiseconds); !handed)
                    return handed;
                ++m_framesWritten;
            }
        }
        return {};
    }

    // Hands `image` to the encoders once there is room for it, then writes what is ready.
    std::expected<void, Error> encode(QImage image, int delayCentiseconds)
    {
        if (m_inFlight.size() >= m_maxInFlight)
            if (auto written = writeInFlight(m_inFlight.size() - m_maxInFlight + 1); !written)
                return written;
        const StreamingGIFWriter* writer = &m_writer;
        m_inFlight.push_back({QtConcurrent::run(&m_pool,
                                                [writer, image = std::move(image)] {
                                                    keepGIFEncodingOnThisThread();
                                                    return writer->encode(image);
                                                }),
                              delayCentiseconds});
        return writeInFlight(0);
    }

    // Writes the frames in flight in order: the first `count` of them, waiting for each one's
    // encoding, then those after them that are already encoded.
    std::expected<void, Error> writeInFlight(size_t count)
    {
        while (!m_inFlight.empty() && (count > 0 || m_inFlight.front().encoded.isFinished())) {
            if (cancelled())
                return std::unexpected(Error{Code::cancelled});
            const InFlight frame = std::move(m_inFlight.front());
            m_inFlight.pop_front();
            count = count > 0 ? count - 1 : 0;
            const Encoded encoded = frame.encoded.result();  // waits for it
            if (!encoded)
                return std::unexpected(encoded.error());
            if (auto appended = m_writer.append(*encoded, frame.delayCentiseconds); !appended)
                return appended;
        }
        return {};
    }

    VideoFrameStream& m_stream;
    StreamingGIFWriter& m_writer;
    const QSize m_size;
    QImage m_pending;  // the picture of the frame begun and not yet handed on
    GIFFrameTimeline m_timeline;
    double m_durationSeconds;
    const std::function<bool()>* m_isCancelled = nullptr;
    std::optional<DecodedVideoFrame> m_held;
    int m_heldIndex = -1;
    bool m_hasPending = false;
    int m_framesWritten = 0;  // handed to the encoders; all written once run() succeeds
    std::deque<InFlight> m_inFlight;
    size_t m_maxInFlight = 2;
    QThreadPool m_pool;  // last: emptied and waited for first
};

// A fresh, hidden file name in `folder` for the GIF being written; empty when none can be made.
QString reserveTemporaryPath(const QString& folder, const QString& baseName)
{
    QTemporaryFile file(QDir(folder).filePath(u".%1.XXXXXX.gif.part"_s.arg(baseName)));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

// Moves the finished file to the first free "base.gif", "base_2.gif" … without replacing any.
std::expected<QString, Error> publish(const QString& temporaryPath, const QString& folder, const QString& baseName)
{
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
        const QString target = CaptureOutputNaming::makeUniqueFileURL(folder, baseName, u"gif"_s);
        QFile file(temporaryPath);
        if (file.rename(target))  // never replaces an existing file
            return target;
        if (!QFileInfo::exists(target))
            return std::unexpected(Error{Code::fileFailed, file.errorString()});
    }
    return std::unexpected(Error{Code::fileFailed, u"no free file name"_s});
}

}  // namespace

GIFConverter::GIFConverter(Dependencies dependencies)
    : m_reader(*dependencies.reader), m_logger(*dependencies.logger), m_encodeThreads(dependencies.encodeThreads),
      m_encoder(std::move(dependencies.encoder))
{
}

GIFConverter& GIFConverter::shared()
{
    static GIFConverter converter({.reader = &VideoFrameReader::ffmpeg(), .logger = &DiagnosticLogger::shared()});
    return converter;
}

QSize GIFConverter::outputSize(QSize natural, double maxWidth)
{
    const double w = natural.width();
    const double h = natural.height();
    const double scale = std::isnan(maxWidth) ? 1.0 : std::min(maxWidth / w, 1.0);
    // std::round rounds half away from zero; the clamp keeps a huge or negative side an int.
    const auto side = [&](double v) { return int(std::clamp(std::round(v * scale), 1.0, double(INT_MAX))); };
    return QSize(side(w), side(h));
}

std::expected<QString, Error> GIFConverter::convertNow(const QString& videoPath, const Options& options,
                                                       const Progress& onProgress,
                                                       const std::function<bool()>& isCancelled) const
{
    const QFileInfo video(videoPath);
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"GIF conversion pipeline started"_s,
                 {{u"file"_s, video.fileName()},
                  {u"fps"_s, QString::number(options.fps)},
                  {u"maxWidth"_s, QString::number(std::isfinite(options.maxWidth) ? qint64(options.maxWidth) : 0)}});
    const auto invalid = [&](double durationSeconds) {
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::recording, u"GIF conversion invalid video"_s,
                     {{u"file"_s, video.fileName()}, {u"durationSeconds"_s, QString::number(durationSeconds)}});
        return std::unexpected(Error{Code::invalidVideo});
    };

    auto opened = m_reader.openFrames(video.absoluteFilePath());
    if (!opened && opened.error().code == VideoFrameErrorCode::noVideoStream)
        return invalid(0);
    if (!opened)
        return std::unexpected(Error{Code::videoFailed, opened.error().description()});
    VideoFrameStream& stream = **opened;
    const double durationSeconds = stream.durationSeconds().value_or(0);
    if (!(durationSeconds > 0) || !std::isfinite(durationSeconds))
        return invalid(durationSeconds);
    const QSize natural = stream.naturalSize();
    if (natural.width() <= 0 || natural.height() <= 0)
        return std::unexpected(Error{Code::invalidVideo});
    const QSize size = outputSize(natural, options.maxWidth);

    const QString folder = video.absolutePath();
    const QString baseName = video.completeBaseName();
    const QString temporaryPath = reserveTemporaryPath(folder, baseName);
    if (temporaryPath.isEmpty())
        return std::unexpected(Error{Code::destinationCreationFailed});

    std::expected<int, Error> frames = std::unexpected(Error{});
    {
        auto writer = StreamingGIFWriter::open(temporaryPath, size.width(), size.height(), options.loopCount, m_encoder);
        if (!writer) {
            QFile::remove(temporaryPath);
            return std::unexpected(writer.error());
        }
        frames = FrameLoop(stream, **writer, size, durationSeconds, options.fps, m_encodeThreads).run(onProgress, isCancelled);
    }  // the encoders have stopped; the writer closes its file here
    std::expected<QString, Error> published = frames ? publish(temporaryPath, folder, baseName)
                                                      : std::unexpected(frames.error());
    if (!published) {
        QFile::remove(temporaryPath);
        return published;
    }

    const qint64 bytes = QFileInfo(*published).size();
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"GIF conversion completed"_s,
                 {{u"file"_s, QFileInfo(*published).fileName()},
                  {u"frames"_s, QString::number(*frames)},
                  {u"outputSize"_s, u"%1x%2"_s.arg(size.width()).arg(size.height())},
                  {u"fileSizeMB"_s, QString::asprintf("%.2f", double(bytes) / 1048576.0)}});
    return published;
}

std::unique_ptr<GIFConversionJob> GIFConverter::convert(const QString& videoPath, const Options& options,
                                                        Progress onProgress, Completion onFinished,
                                                        QObject* context) const
{
    auto job = std::make_unique<GIFConversionJob>();
    GIFConversionJob* raw = job.get();  // outlives the task: its destructor waits for the queue
    raw->m_queue.async([this, raw, videoPath, options, onProgress = std::move(onProgress),
                        onFinished = std::move(onFinished), context] {
        const Progress report = [&onProgress, context](double value) {
            if (onProgress)
                runOnGuiThread([onProgress, value] { onProgress(value); }, context);
        };
        auto result = convertNow(videoPath, options, report, [raw] { return raw->cancelled(); });
        if (onFinished)
            runOnGuiThread([onFinished, result = std::move(result)] { onFinished(result); }, context);
    });
    return job;
}

GIFConversionJob::GIFConversionJob() : m_queue(QString(queueLabel)) {}

GIFConversionJob::~GIFConversionJob()
{
    cancel();
}
