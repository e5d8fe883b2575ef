#include "Services/MediaAnalysis/GIFConverter.h"

#include "Platform/Core/FileNameLimit.h"
#include "Platform/Core/ProcessorBudget.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/GIFFrameTimeline.h"
#include "Services/MediaAnalysis/PalettedGIFFrameWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Error = GIFConversionError;
using Code = GIFConversionError::Code;

namespace {

// How often a free name is looked for when other files keep taking the one found.
constexpr int kNamingAttempts = 100;

// The part of the progress the palette's pass takes.
constexpr double kPaletteProgress = 0.1;

// Frames the palette is made from, at most, spread evenly over the video.
constexpr int kMaxPaletteFrames = 100;

// One palette for the whole video, from frames at `fps` per second or, in a long video, fewer
// spread over it, scaled to `size` as they are written. Each frame's colours are counted on a
// thread of their own while the next frames decode, one frame at a time, in order.
std::expected<GIFPalette, Error> makePalette(VideoFrameStream& stream, QSize size, double durationSeconds, int fps,
                                             const GIFConverter::Progress& onProgress,
                                             const std::function<bool()>& isCancelled)
{
    const double interval = std::max(1.0 / std::max(1, fps), durationSeconds / kMaxPaletteFrames);
    GIFPaletteBuilder builder;
    // One picture is counted while the next is drawn into the other.
    QImage pictures[2] = {QImage(size, QImage::Format_RGBX8888), QImage(size, QImage::Format_RGBX8888)};
    if (pictures[0].isNull() || pictures[1].isNull())
        return std::unexpected(Error{Code::destinationCreationFailed});
    int drawn = 0;
    QThreadPool counter;  // last: waits for the count in progress before the pictures go
    counter.setMaxThreadCount(1);
    QFuture<std::expected<void, GIFImageEncodeError>> counting;
    const auto counted = [&]() -> std::expected<void, Error> {
        if (!counting.isValid())
            return {};
        auto added = std::exchange(counting, {}).result();
        if (!added)
            return std::unexpected(gifEncodeError(added.error()));
        return {};
    };
    std::optional<double> firstSeconds;
    double nextSample = 0;
    int lastPercent = -1;
    for (;;) {
        auto next = stream.nextFrame();
        if (isCancelled && isCancelled())
            return std::unexpected(Error{Code::cancelled});
        if (!next)
            return std::unexpected(Error{Code::videoFailed, next.error().description()});
        if (!*next)
            break;
        if (!firstSeconds)
            firstSeconds = (*next)->seconds();
        const double t = (*next)->seconds() - *firstSeconds;
        if (t + 1e-6 < nextSample)
            continue;
        nextSample = t + interval;
        QImage& picture = pictures[drawn++ % 2];  // its count, two frames ago, is done
        if (!stream.render(**next, picture))
            return std::unexpected(Error{Code::noFrames});
        if (auto done = counted(); !done)
            return std::unexpected(done.error());
        counting = QtConcurrent::run(&counter, [&builder, &picture] { return builder.add(picture); });
        const int percent = int(std::floor(std::clamp(t / durationSeconds, 0.0, 1.0) * 100));
        if (percent > lastPercent) {
            lastPercent = percent;
            if (onProgress)
                onProgress(percent / 100.0 * kPaletteProgress);
        }
    }
    if (auto done = counted(); !done)
        return std::unexpected(done.error());
    if (!firstSeconds)
        return std::unexpected(Error{Code::noFrames});
    auto palette = builder.build();
    if (!palette)
        return std::unexpected(gifEncodeError(palette.error()));
    return std::move(*palette);
}

// The frame loop of one conversion into `writer`; the number of frames written. Each frame is
// handed to the frame writer's encoders as soon as its delay is known, and written in order once
// it is encoded, while the loop decodes the next ones. On a failure or a cancellation nothing
// more is written: frames not yet encoding are dropped and those encoding are waited for.
class FrameLoop {
public:
    FrameLoop(VideoFrameStream& stream, StreamingGIFWriter& writer, QSize size, double durationSeconds, int fps,
              int encodeThreads, const GIFPalette& palette, const GIFConverter::Remapper& remapper,
              const std::function<bool()>& isCancelled)
        : m_stream(stream), m_writer(writer), m_size(size), m_pending(size, QImage::Format_RGBX8888),
          m_timeline(durationSeconds, fps), m_durationSeconds(durationSeconds), m_isCancelled(isCancelled),
          m_frames(writer, size, palette, remapper, encodeThreads, GIFConverter::kMaxEncodeThreads, isCancelled)
    {
    }

    std::expected<int, Error> run(const GIFConverter::Progress& onProgress)
    {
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
                if (auto written = m_frames.flush(); !written)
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
                    onProgress(kPaletteProgress + percent / 100.0 * (0.98 - kPaletteProgress));
            }
        }
    }

private:
    bool cancelled() const { return m_isCancelled && m_isCancelled(); }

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
                if (auto handed = m_frames.append(std::exchange(m_pending, QImage()), flush->delayCentiseconds); !handed)
                    return handed;
                ++m_framesWritten;
            }
        }
        return {};
    }

    VideoFrameStream& m_stream;
    StreamingGIFWriter& m_writer;
    const QSize m_size;
    QImage m_pending;  // the picture of the frame begun and not yet handed on
    GIFFrameTimeline m_timeline;
    double m_durationSeconds;
    const std::function<bool()>& m_isCancelled;
    std::optional<DecodedVideoFrame> m_held;
    int m_heldIndex = -1;
    bool m_hasPending = false;
    int m_framesWritten = 0;  // handed to the encoders; all written once run() succeeds
    PalettedGIFFrameWriter m_frames;  // last: its encoders stop first
};

// The hidden name of the GIF being written: "." + the video's base name (cut to fit) + the
// random part of QTemporaryFile + kPartialTail.
constexpr QStringView kPartialTail = u".XXXXXX.gif.part";

// A fresh, hidden file name in `folder` for the GIF being written; empty when none can be made.
QString reserveTemporaryPath(const QString& folder, const QString& baseName)
{
    QTemporaryFile file(FileNameLimit::fittedPath(folder, u".", baseName, kPartialTail));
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

int GIFConverter::removeLeftPartialFiles(const QString& videoPath)
{
    const QFileInfo video(videoPath);
    const QString folder = video.absolutePath();
    const QString fitted = FileNameLimit::fitted(u".", video.completeBaseName(), kPartialTail, FileNameLimit::bytesIn(folder));
    const QString head = fitted.left(fitted.size() - kPartialTail.size());
    const QRegularExpression pattern(u"^"_s + QRegularExpression::escape(head) + u"\\.[A-Za-z0-9]{6}\\.gif\\.part$"_s);
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        struct stat status {};
        if (::lstat(native.constData(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(native.constData()) == 0)
            ++removed;
    }
    return removed;
}

GIFConverter::GIFConverter(Dependencies dependencies)
    : m_reader(*dependencies.reader), m_logger(*dependencies.logger), m_encodeThreads(dependencies.encodeThreads),
      m_remapper(std::move(dependencies.remapper))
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

    std::expected<GIFPalette, Error> palette = makePalette(stream, size, durationSeconds, options.fps, onProgress, isCancelled);
    if (!palette)
        return std::unexpected(palette.error());
    // The frames again, from the start.
    opened = m_reader.openFrames(video.absoluteFilePath());
    if (!opened)
        return std::unexpected(Error{Code::videoFailed, opened.error().description()});
    VideoFrameStream& replay = **opened;

    const QString folder = video.absolutePath();
    const QString baseName = video.completeBaseName();
    const QString temporaryPath = reserveTemporaryPath(folder, baseName);
    if (temporaryPath.isEmpty())
        return std::unexpected(Error{Code::destinationCreationFailed});

    std::expected<int, Error> frames = std::unexpected(Error{});
    {
        auto writer = StreamingGIFWriter::open(temporaryPath, size.width(), size.height(), options.loopCount,
                                               encodeSingleImageGIF, PalettedGIFFrameWriter::colourTable(*palette));
        if (!writer) {
            QFile::remove(temporaryPath);
            return std::unexpected(writer.error());
        }
        frames = FrameLoop(replay, **writer, size, durationSeconds, options.fps, m_encodeThreads, *palette, m_remapper, isCancelled)
                     .run(onProgress);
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
