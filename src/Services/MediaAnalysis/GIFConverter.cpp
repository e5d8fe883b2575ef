#include "Services/MediaAnalysis/GIFConverter.h"

#include "Platform/Core/FileNameLimit.h"
#include "Platform/Core/ProcessorBudget.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/GIFFrameTimeline.h"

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
#include <cstring>
#include <deque>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Error = GIFConversionError;
using Code = GIFConversionError::Code;

namespace {

// How often a free name is looked for when other files keep taking the one found.
constexpr int kNamingAttempts = 100;

// Pixels of the frames handed to the encoders and not yet written, together, at most (about
// 32 MB of pictures); at least two frames are in flight, at most two more than the threads.
constexpr qint64 kMaxPixelsInFlight = 8'000'000;

// Frames after the first are compared with the one before in squares of this side; only the squares
// with a pixel that changed are remapped, unless they cover more than half the frame.
constexpr int kTileSide = 16;

// The part of the progress the palette's pass takes.
constexpr double kPaletteProgress = 0.1;

// Frames the palette is made from, at most, spread evenly over the video.
constexpr int kMaxPaletteFrames = 100;

Error encodeError(GIFImageEncodeError error)
{
    return Error{error == GIFImageEncodeError::encoderUnavailable ? Code::destinationCreationFailed : Code::finalizationFailed};
}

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
            return std::unexpected(encodeError(added.error()));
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
        return std::unexpected(encodeError(palette.error()));
    return std::move(*palette);
}

// The palette as a GIF colour table of 256 entries.
QByteArray colourTable(const GIFPalette& palette)
{
    QByteArray table(3 * 256, '\0');
    for (size_t i = 0; i < palette.colours.size(); ++i) {
        table[qsizetype(3 * i)] = char(palette.colours[i] >> 16);
        table[qsizetype(3 * i + 1)] = char(palette.colours[i] >> 8);
        table[qsizetype(3 * i + 2)] = char(palette.colours[i]);
    }
    return table;
}

// The frame loop of one conversion into `writer`; the number of frames written. Each frame is
// handed to a pool of encoding threads as soon as its delay is known, and written in order once
// it is encoded, while the loop decodes the next ones. On a failure or a cancellation nothing
// more is written: frames not yet encoding are dropped and those encoding are waited for.
class FrameLoop {
public:
    FrameLoop(VideoFrameStream& stream, StreamingGIFWriter& writer, QSize size, double durationSeconds, int fps,
              int encodeThreads, const GIFPalette& palette, const GIFConverter::Remapper& remapper)
        : m_stream(stream), m_writer(writer), m_size(size), m_pending(size, QImage::Format_RGBX8888),
          m_timeline(durationSeconds, fps), m_durationSeconds(durationSeconds), m_palette(palette), m_remapper(remapper)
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
                if (auto written = appendCompressed(m_compressing.size()); !written)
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
    using Encoded = std::expected<std::vector<uint8_t>, Error>;
    struct InFlight {
        QFuture<Encoded> encoded;  // the indices of the picture, or of its changed tiles
        QImage picture;            // the frame's pixels before remapping
        // Empty: the whole picture was remapped (or, for a frame after the first, nothing
        // changed: no indices). Else the tiles that changed, remapped one under the other.
        std::vector<QPoint> tiles;
        bool remapped = true;
        int delayCentiseconds = 0;
    };

    // The part of a frame written: its rectangle's indices, row after row.
    struct Block {
        int left = 0, top = 0, width = 0, height = 0;
        bool transparent = false;  // kTransparentIndex marks the pixels that show the frame before
        std::vector<uint8_t> indices;
    };
    struct Compressing {
        QFuture<std::expected<StreamingGIFWriter::EncodedFrame, Error>> frame;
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

    // Hands `image` to the encoders once there is room for it, then writes what is ready. Of a
    // frame after the first only the tiles with a pixel that differs from the frame handed before
    // are remapped, as one column of tiles, unless they are most of the frame; a frame the same as
    // the one before is not remapped at all.
    std::expected<void, Error> encode(QImage image, int delayCentiseconds)
    {
        if (m_inFlight.size() >= m_maxInFlight)
            if (auto written = writeInFlight(m_inFlight.size() - m_maxInFlight + 1); !written)
                return written;
        InFlight frame{{}, image, {}, true, delayCentiseconds};
        // The frame handed last: the newest in flight, else the one written last.
        const QImage& before = m_inFlight.empty() ? m_previousPicture : m_inFlight.back().picture;
        const bool comparable = !before.isNull() && before.size() == image.size() && before.format() == image.format()
                                && image.depth() == 32;
        if (comparable) {
            frame.tiles = changedTiles(before, image);
            frame.remapped = !frame.tiles.empty();
            if (qint64(frame.tiles.size()) * kTileSide * kTileSide * 2 > qint64(image.width()) * image.height())
                frame.tiles.clear();
        }
        if (!frame.remapped) {
            frame.encoded = QtFuture::makeReadyFuture(Encoded(std::vector<uint8_t>()));
        } else {
            QImage part = frame.tiles.empty() ? image : tileColumn(image, frame.tiles);
            if (part.isNull())
                return std::unexpected(Error{Code::destinationCreationFailed});
            frame.encoded = QtConcurrent::run(&m_pool, [this, part = std::move(part)]() -> Encoded {
                keepGIFEncodingOnThisThread();
                auto indices = m_remapper(m_palette, part);
                if (!indices)
                    return std::unexpected(encodeError(indices.error()));
                return std::move(*indices);
            });
        }
        m_inFlight.push_back(std::move(frame));
        return writeInFlight(0);
    }

    // The top left corners of the tiles of `now` with a pixel that differs from `before` (both
    // 32 bits a pixel, of one size), row after row.
    static std::vector<QPoint> changedTiles(const QImage& before, const QImage& now)
    {
        std::vector<QPoint> tiles;
        const int width = now.width();
        const int height = now.height();
        for (int top = 0; top < height; top += kTileSide) {
            const int rows = std::min(kTileSide, height - top);
            for (int left = 0; left < width; left += kTileSide) {
                const size_t bytes = size_t(std::min(kTileSide, width - left)) * 4;
                for (int y = top; y < top + rows; ++y)
                    if (std::memcmp(before.constScanLine(y) + size_t(left) * 4, now.constScanLine(y) + size_t(left) * 4,
                                    bytes)
                        != 0) {
                        tiles.emplace_back(left, top);
                        break;
                    }
            }
        }
        return tiles;
    }

    // The `tiles` of `image` one under the other, kTileSide pixels wide; a tile cut by the
    // picture's edge is filled out with its last column and row.
    static QImage tileColumn(const QImage& image, const std::vector<QPoint>& tiles)
    {
        QImage column(kTileSide, kTileSide * int(tiles.size()), image.format());
        if (column.isNull())
            return column;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const QPoint tile = tiles[i];
            const int columns = std::min(kTileSide, image.width() - tile.x());
            const int rows = std::min(kTileSide, image.height() - tile.y());
            for (int y = 0; y < kTileSide; ++y) {
                const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(tile.y() + std::min(y, rows - 1)))
                                   + tile.x();
                auto* to = reinterpret_cast<uint32_t*>(column.scanLine(int(i) * kTileSide + y));
                std::memcpy(to, from, size_t(columns) * 4);
                std::fill(to + columns, to + kTileSide, from[columns - 1]);
            }
        }
        return column;
    }

    // Takes the frames in flight on in order: the first `count` of them, waiting for each one's
    // encoding, then those after them that are already encoded. Each one's changed rectangle is
    // found here, against the frame before, and compressed by the encoders; the frames compressed
    // are written in order.
    std::expected<void, Error> writeInFlight(size_t count)
    {
        while (!m_inFlight.empty() && (count > 0 || m_inFlight.front().encoded.isFinished())) {
            if (cancelled())
                return std::unexpected(Error{Code::cancelled});
            const InFlight frame = std::move(m_inFlight.front());
            m_inFlight.pop_front();
            count = count > 0 ? count - 1 : 0;
            Encoded encoded = frame.encoded.result();  // waits for it
            if (!encoded)
                return std::unexpected(encoded.error());
            auto indices = frameIndices(std::move(*encoded), frame);
            if (!indices)
                return std::unexpected(indices.error());
            auto block = changedBlock(*indices);
            if (!block)
                return std::unexpected(block.error());
            if (m_compressing.size() >= m_maxInFlight)
                if (auto written = appendCompressed(1); !written)
                    return written;
            m_compressing.push_back({QtConcurrent::run(&m_pool, [this, block = std::move(*block)] { return compressed(block); }),
                                     frame.delayCentiseconds});
            m_previous = std::move(*indices);
            m_previousPicture = frame.picture;
        }
        return appendCompressed(0);
    }

    // Writes the compressed frames in order: the first `count` of them, waiting for each, then
    // those after them that are done.
    std::expected<void, Error> appendCompressed(size_t count)
    {
        while (!m_compressing.empty() && (count > 0 || m_compressing.front().frame.isFinished())) {
            const Compressing next = std::move(m_compressing.front());
            m_compressing.pop_front();
            count = count > 0 ? count - 1 : 0;
            const auto frame = next.frame.result();  // waits for it
            if (!frame)
                return std::unexpected(frame.error());
            if (auto appended = m_writer.append(*frame, next.delayCentiseconds); !appended)
                return appended;
        }
        return {};
    }

    // The indices of the whole of `frame` from those its encoder gave. The pixels that are the same
    // as in the frame before keep the index they had there: dithering spreads each pixel's error
    // over its neighbours, so a few pixels that change would otherwise change the indices of many
    // that do not, all over the frame.
    std::expected<std::vector<uint8_t>, Error> frameIndices(std::vector<uint8_t> encoded, const InFlight& frame) const
    {
        const QImage& picture = frame.picture;
        const size_t width = size_t(picture.width());
        const size_t pixels = width * size_t(picture.height());
        if (m_previous.empty())
            return encoded;
        if (m_previous.size() != pixels || m_previousPicture.size() != picture.size()
            || m_previousPicture.format() != picture.format() || picture.depth() != 32)
            return std::unexpected(Error{Code::finalizationFailed});
        if (!frame.remapped)
            return m_previous;
        const auto keepUnchanged = [&](int x, int y, int columns, uint8_t* indices, const uint8_t* remapped) {
            const auto* now = reinterpret_cast<const uint32_t*>(picture.constScanLine(y)) + x;
            const auto* before = reinterpret_cast<const uint32_t*>(m_previousPicture.constScanLine(y)) + x;
            const uint8_t* previous = m_previous.data() + size_t(y) * width + size_t(x);
            for (int i = 0; i < columns; ++i)
                indices[i] = now[i] == before[i] ? previous[i] : remapped[i];
        };
        if (frame.tiles.empty()) {
            if (encoded.size() != pixels)
                return std::unexpected(Error{Code::finalizationFailed});
            for (int y = 0; y < picture.height(); ++y) {
                uint8_t* row = encoded.data() + size_t(y) * width;
                keepUnchanged(0, y, picture.width(), row, row);
            }
            return encoded;
        }
        if (encoded.size() != frame.tiles.size() * size_t(kTileSide * kTileSide))
            return std::unexpected(Error{Code::finalizationFailed});
        std::vector<uint8_t> indices = m_previous;
        for (size_t i = 0; i < frame.tiles.size(); ++i) {
            const QPoint tile = frame.tiles[i];
            const int columns = std::min(kTileSide, picture.width() - tile.x());
            const int rows = std::min(kTileSide, picture.height() - tile.y());
            for (int y = 0; y < rows; ++y)
                keepUnchanged(tile.x(), tile.y() + y, columns,
                              indices.data() + size_t(tile.y() + y) * width + size_t(tile.x()),
                              encoded.data() + (i * kTileSide + size_t(y)) * kTileSide);
        }
        return indices;
    }

    // `indices` as a frame drawn over the one before: the bounding rectangle of the pixels whose
    // index changed, the others in it transparent; one transparent pixel when nothing changed.
    std::expected<Block, Error> changedBlock(const std::vector<uint8_t>& indices) const
    {
        const int width = m_size.width();
        const int height = m_size.height();
        if (indices.size() != size_t(width) * size_t(height))
            return std::unexpected(Error{Code::finalizationFailed});
        const auto at = [width](const std::vector<uint8_t>& v, int x, int y) { return v[size_t(y) * size_t(width) + size_t(x)]; };
        int left = 0, top = 0, right = width, bottom = height;  // [left, right) x [top, bottom)
        const bool isFirst = m_previous.empty();
        if (!isFirst) {
            left = width, top = height, right = 0, bottom = 0;
            for (int y = 0; y < height; ++y) {
                const uint8_t* now = indices.data() + size_t(y) * size_t(width);
                const uint8_t* before = m_previous.data() + size_t(y) * size_t(width);
                int first = 0;
                while (first < width && now[first] == before[first])
                    ++first;
                if (first == width)
                    continue;
                int last = width - 1;
                while (now[last] == before[last])
                    --last;
                left = std::min(left, first);
                right = std::max(right, last + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
            if (right <= left)
                left = 0, top = 0, right = 1, bottom = 1;
        }
        Block block{left, top, right - left, bottom - top, !isFirst, {}};
        block.indices.resize(size_t(block.width) * size_t(block.height));
        for (int y = 0; y < block.height; ++y)
            for (int x = 0; x < block.width; ++x) {
                const uint8_t now = at(indices, left + x, top + y);
                block.indices[size_t(y) * size_t(block.width) + size_t(x)] =
                    !isFirst && now == at(m_previous, left + x, top + y) ? GIFPalette::kTransparentIndex : now;
            }
        return block;
    }

    // The block's LZW data as a frame of the file; any thread.
    std::expected<StreamingGIFWriter::EncodedFrame, Error> compressed(const Block& block) const
    {
        const auto gif = encodeIndexedGIF(block.indices.data(), block.width, block.height, block.width, m_palette);
        if (!gif)
            return std::unexpected(encodeError(gif.error()));
        std::optional<StreamingGIFWriter::EncodedFrame> frame = StreamingGIFWriter::extractFrame(*gif);
        if (!frame)
            return std::unexpected(Error{Code::finalizationFailed});
        frame->left = block.left;
        frame->top = block.top;
        if (block.transparent)
            frame->transparentIndex = GIFPalette::kTransparentIndex;
        return std::move(*frame);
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
    std::deque<Compressing> m_compressing;  // taken from m_inFlight, in order, not yet written
    size_t m_maxInFlight = 2;
    const GIFPalette& m_palette;
    const GIFConverter::Remapper& m_remapper;
    std::vector<uint8_t> m_previous;  // the indices of the frame written last
    QImage m_previousPicture;         // and its pixels
    QThreadPool m_pool;  // last: emptied and waited for first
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
                                               encodeSingleImageGIF, colourTable(*palette));
        if (!writer) {
            QFile::remove(temporaryPath);
            return std::unexpected(writer.error());
        }
        frames = FrameLoop(replay, **writer, size, durationSeconds, options.fps, m_encodeThreads, *palette, m_remapper)
                     .run(onProgress, isCancelled);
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
