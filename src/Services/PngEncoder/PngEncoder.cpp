#include "Services/PngEncoder/PngEncoder.h"

#include "Platform/Core/ProcessorBudget.h"
#include "Services/PngEncoder/PageBuffer.h"
#include "Services/PngEncoder/PngRowFilter.h"

#include <QColorSpace>
#include <QIODevice>
#include <QImage>
#include <QThreadPool>
#include <QTimer>

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Byte = std::uint8_t;
using Bytes = std::span<const Byte>;

constexpr int kLevel = 6;
constexpr std::size_t kWindow = 32768;
// Longer IDAT payloads are split; a chunk's length must stay below 2^31.
constexpr std::size_t kMaxChunk = std::size_t(1) << 30;
constexpr Byte kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr Byte kZlibHeader[] = {0x78, 0x9c};  // deflate, 32 KiB window, default level

void putBigEndian(Byte* out, std::uint32_t value)
{
    out[0] = Byte(value >> 24);
    out[1] = Byte(value >> 16);
    out[2] = Byte(value >> 8);
    out[3] = Byte(value);
}

Bytes bytesOf(const QByteArray& data)
{
    return {reinterpret_cast<const Byte*>(data.constData()), std::size_t(data.size())};
}

// Chunks written to a device; after the first failed write nothing more is written.
class ChunkWriter {
public:
    explicit ChunkWriter(QIODevice& device) : m_device(device) {}

    bool ok() const { return m_ok; }

    void raw(Bytes bytes)
    {
        if (m_ok && !bytes.empty())
            m_ok = m_device.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
    }

    // One chunk of the segments' bytes in order, or several of `type` when they are longer than a chunk holds.
    void chunk(const char* type, std::initializer_list<Bytes> segments)
    {
        std::size_t remaining = 0;
        for (Bytes segment : segments)
            remaining += segment.size();
        auto segment = segments.begin();
        std::size_t offset = 0;
        do {
            const std::size_t length = std::min(remaining, kMaxChunk);
            Byte head[8];
            putBigEndian(head, std::uint32_t(length));
            std::memcpy(head + 4, type, 4);
            raw(head);
            std::uint32_t crc = std::uint32_t(libdeflate_crc32(0, head + 4, 4));
            for (std::size_t left = length; left > 0;) {
                while (offset == segment->size()) {
                    ++segment;
                    offset = 0;
                }
                const Bytes part = segment->subspan(offset, std::min(left, segment->size() - offset));
                raw(part);
                crc = std::uint32_t(libdeflate_crc32(crc, part.data(), part.size()));
                offset += part.size();
                left -= part.size();
            }
            Byte tail[4];
            putBigEndian(tail, crc);
            raw(tail);
            remaining -= length;
        } while (remaining > 0 && m_ok);
    }

private:
    QIODevice& m_device;
    bool m_ok = true;
};

// A keyword as the PNG rules allow: Latin-1 printable, single spaces, none at the ends, at most
// 79 characters.
QByteArray pngKeyword(const QString& text)
{
    QByteArray keyword;
    for (const char c : text.toLatin1()) {
        const auto u = uchar(c);
        const bool printable = (u >= 33 && u <= 126) || u >= 161;
        if (printable)
            keyword.append(c);
        else if (!keyword.isEmpty() && !keyword.endsWith(' '))
            keyword.append(' ');
    }
    while (keyword.endsWith(' '))
        keyword.chop(1);
    return keyword.left(79).trimmed();
}

// The iCCP chunk's data for the image's colour space, named by its description: empty when it has none.
QByteArray iccpData(const QImage& image)
{
    const QColorSpace space = image.colorSpace();
    if (!space.isValid())
        return {};
    const QByteArray profile = space.iccProfile();
    QString name = space.description();
    if (name.isEmpty())
        name = u"Custom"_s;
    const QByteArray keyword = pngKeyword(name);
    if (profile.isEmpty() || keyword.isEmpty())
        return {};
    uLongf compressedSize = compressBound(uLong(profile.size()));
    QByteArray data(keyword.size() + 2 + qsizetype(compressedSize), Qt::Uninitialized);
    std::memcpy(data.data(), keyword.constData(), std::size_t(keyword.size()));
    data[keyword.size()] = 0;
    data[keyword.size() + 1] = 0;  // compression method: deflate
    if (compress2(reinterpret_cast<Bytef*>(data.data() + keyword.size() + 2), &compressedSize,
                  reinterpret_cast<const Bytef*>(profile.constData()), uLong(profile.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    data.truncate(keyword.size() + 2 + qsizetype(compressedSize));
    return data;
}

bool isDeepFormat(QImage::Format format)
{
    switch (format) {
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return true;
    default:
        return false;
    }
}

} // namespace

QString PngEncoderError::description() const
{
    switch (kind) {
    case Kind::emptyImage:
        return u"The image is empty"_s;
    case Kind::outOfMemory:
        return u"Not enough memory to encode the image"_s;
    case Kind::compressionFailed:
        return u"The image data could not be compressed"_s;
    case Kind::writeFailed:
        return u"The file could not be written"_s;
    }
    return {};
}

// One row band's zlib stream, output and scratch rows.
struct PngBand {
    PageBuffer output;
    std::size_t outputSize = 0;
    std::size_t inputSize = 0;
    std::uint32_t adler = 1;
    z_stream stream{};
    bool streamReady = false;
    PngRowScratch scratch;

    PngBand() = default;
    PngBand(const PngBand&) = delete;
    PngBand& operator=(const PngBand&) = delete;
    ~PngBand()
    {
        if (streamReady)
            deflateEnd(&stream);
    }

    // Raw deflate of `input`, primed with `dictionary`; the last band finishes the stream.
    std::optional<PngEncoderError::Kind> deflate(Bytes dictionary, Bytes input, bool last)
    {
        inputSize = input.size();
        outputSize = 0;
        adler = std::uint32_t(libdeflate_adler32(1, input.data(), input.size()));
        if (input.empty() && !last)
            return std::nullopt;
        if (input.size() > std::numeric_limits<uInt>::max())
            return PngEncoderError::Kind::compressionFailed;  // zlib takes a band in one call
        if (!streamReady) {
            if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
                return PngEncoderError::Kind::outOfMemory;
            streamReady = true;
        } else if (deflateReset(&stream) != Z_OK) {
            return PngEncoderError::Kind::compressionFailed;
        }
        if (!dictionary.empty() && deflateSetDictionary(&stream, dictionary.data(), uInt(dictionary.size())) != Z_OK)
            return PngEncoderError::Kind::compressionFailed;
        // A sync flush adds at most an empty stored block to the bound.
        if (!output.reserve(deflateBound(&stream, uLong(input.size())) + 64))
            return PngEncoderError::Kind::outOfMemory;
        stream.next_in = const_cast<Bytef*>(input.data());
        stream.avail_in = uInt(input.size());
        const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            stream.next_out = output.data() + outputSize;
            stream.avail_out = uInt(output.capacity() - outputSize);
            const int rc = ::deflate(&stream, flush);
            outputSize = std::size_t(stream.next_out - output.data());
            if (rc == Z_STREAM_ERROR)
                return PngEncoderError::Kind::compressionFailed;
            if (last ? rc == Z_STREAM_END : (stream.avail_in == 0 && stream.avail_out > 0))
                return std::nullopt;
            if (stream.avail_out > 0)
                return PngEncoderError::Kind::compressionFailed;
            if (!output.reserve(output.capacity() * 2))
                return PngEncoderError::Kind::outOfMemory;
        }
    }

    std::size_t retainedBytes() const
    {
        // zlib's state at level 6, window 15, memory level 8: about 268 KiB.
        return output.capacity() + scratch.retainedBytes() + (streamReady ? 268 * 1024 : 0);
    }
};

struct PngEncoder::Buffers {
    PageBuffer filtered;
    PageBuffer output;
    libdeflate_compressor* compressor = nullptr;
    PngRowScratch scratch;
    std::vector<std::unique_ptr<PngBand>> bands;

    Buffers() = default;
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
    ~Buffers()
    {
        if (compressor)
            libdeflate_free_compressor(compressor);
    }

    std::size_t retainedBytes() const
    {
        std::size_t total = filtered.capacity() + output.capacity() + scratch.retainedBytes();
        for (const auto& band : bands)
            total += band->retainedBytes();
        if (compressor)
            total += 1024 * 1024;  // libdeflate's level 6 matcher, about 1 MiB
        return total;
    }
};

PngEncoder::PngEncoder(QThreadPool& pool, std::chrono::milliseconds idleRelease)
    : m_pool(pool), m_idleTimer(std::make_unique<QTimer>())
{
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(idleRelease);
    QObject::connect(m_idleTimer.get(), &QTimer::timeout, m_idleTimer.get(), [this] {
        // An encode in flight starts the timer again when it ends.
        std::unique_lock lock(m_mutex, std::try_to_lock);
        if (lock.owns_lock())
            m_buffers.reset();
    });
}

PngEncoder::~PngEncoder() = default;

bool PngEncoder::canEncode(const QImage& image)
{
    return image.textKeys().isEmpty() && !isDeepFormat(image.format());
}

std::size_t PngEncoder::retainedBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_buffers ? m_buffers->retainedBytes() : 0;
}

void PngEncoder::releaseBuffers()
{
    std::lock_guard lock(m_mutex);
    m_buffers.reset();
}

void PngEncoder::scheduleRelease()
{
    QTimer* timer = m_idleTimer.get();
    QMetaObject::invokeMethod(timer, [timer] { timer->start(); }, Qt::QueuedConnection);
}

std::expected<void, PngEncoderError> PngEncoder::encode(const QImage& image, const PngEncodeOptions& options,
                                                         QIODevice& device)
{
    using Kind = PngEncoderError::Kind;
    const auto failure = [](Kind kind) { return std::unexpected(PngEncoderError{kind}); };
    if (image.isNull())
        return failure(Kind::emptyImage);
    QImage source = image;
    if (const QImage::Format format = image.format(); format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
                                                      && format != QImage::Format_ARGB32_Premultiplied) {
        source = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (source.isNull())
            return failure(Kind::outOfMemory);
    }
    const PngRowLayout layout = pngRowLayout(source);
    const int height = source.height();
    const std::size_t stride = layout.filteredRowBytes();
    const std::size_t filteredSize = stride * std::size_t(height);

    // Bands: 0 for one core; else one per thread in use (more than rows is allowed when asked).
    int bandCount = 0;
    if (options.deflate == PngEncodeOptions::Deflate::automatic) {
        const int idle = m_pool.maxThreadCount() - m_pool.activeThreadCount();
        const int threads = std::min(usableProcessorCount(), idle + 1);
        bandCount = options.bands > 0 ? options.bands : std::min(threads, height);
        if (options.bands <= 0 && bandCount <= 1)
            bandCount = 0;
    }
    const int helpers = std::max(0, std::min({bandCount, usableProcessorCount(), m_pool.maxThreadCount() + 1}) - 1);

    std::lock_guard lock(m_mutex);
    if (!m_buffers)
        m_buffers = std::make_unique<Buffers>();
    Buffers& buffers = *m_buffers;
    struct ReleaseLater {
        PngEncoder* encoder;
        ~ReleaseLater() { encoder->scheduleRelease(); }
    } releaseLater{this};

    ChunkWriter writer(device);
    writer.raw(kSignature);
    Byte ihdr[13];
    putBigEndian(ihdr, std::uint32_t(source.width()));
    putBigEndian(ihdr + 4, std::uint32_t(height));
    ihdr[8] = 8;                                  // bits per channel
    ihdr[9] = layout.channels == 4 ? 6 : 2;       // RGBA or RGB
    ihdr[10] = ihdr[11] = ihdr[12] = 0;           // deflate, adaptive filters, no interlace
    writer.chunk("IHDR", {ihdr});
    if (const QByteArray iccp = iccpData(image); !iccp.isEmpty())
        writer.chunk("iCCP", {bytesOf(iccp)});
    if (options.dotsPerMeter > 0) {
        Byte phys[9];
        putBigEndian(phys, std::uint32_t(options.dotsPerMeter));
        putBigEndian(phys + 4, std::uint32_t(options.dotsPerMeter));
        phys[8] = 1;  // metre
        writer.chunk("pHYs", {phys});
    }
    if (!writer.ok())
        return failure(Kind::writeFailed);

    if (!buffers.filtered.reserve(filteredSize))
        return failure(Kind::outOfMemory);
    Byte* filtered = buffers.filtered.data();

    if (bandCount == 0) {
        filterPngRows(source, layout, 0, height, filtered, buffers.scratch);
        if (!buffers.compressor && !(buffers.compressor = libdeflate_alloc_compressor(kLevel)))
            return failure(Kind::outOfMemory);
        if (!buffers.output.reserve(libdeflate_zlib_compress_bound(buffers.compressor, filteredSize)))
            return failure(Kind::outOfMemory);
        const std::size_t size = libdeflate_zlib_compress(buffers.compressor, filtered, filteredSize,
                                                          buffers.output.data(), buffers.output.capacity());
        if (size == 0)
            return failure(Kind::compressionFailed);
        writer.chunk("IDAT", {Bytes(buffers.output.data(), size)});
    } else {
        while (int(buffers.bands.size()) < bandCount)
            buffers.bands.push_back(std::make_unique<PngBand>());
        const auto firstRow = [&](int band) { return int(std::int64_t(height) * band / bandCount); };

        // Every band is filtered before any is deflated, as a band's dictionary is the filtered
        // data before it. Workers take the next band of each step; the calling thread is one of them.
        struct Progress {
            std::atomic<int> nextFilter{0}, filteredBands{0}, nextDeflate{0}, running{0};
            std::atomic<int> failure{-1};
        };
        const auto shared = std::make_shared<Progress>();
        Progress& progress = *shared;
        const auto work = [&] {
            for (int band; (band = progress.nextFilter.fetch_add(1)) < bandCount;) {
                const int top = firstRow(band);
                filterPngRows(source, layout, top, firstRow(band + 1), filtered + stride * std::size_t(top),
                              buffers.bands[std::size_t(band)]->scratch);
                if (progress.filteredBands.fetch_add(1) + 1 == bandCount)
                    progress.filteredBands.notify_all();
            }
            for (int done; (done = progress.filteredBands.load()) < bandCount;)
                progress.filteredBands.wait(done);
            for (int band; (band = progress.nextDeflate.fetch_add(1)) < bandCount;) {
                const std::size_t start = stride * std::size_t(firstRow(band));
                const std::size_t end = stride * std::size_t(firstRow(band + 1));
                const std::size_t window = std::min(start, kWindow);
                if (const auto error = buffers.bands[std::size_t(band)]->deflate(
                        Bytes(filtered + start - window, window), Bytes(filtered + start, end - start), band == bandCount - 1))
                    progress.failure.store(int(*error));
            }
        };
        // A helper's last touch is of the shared counters, which its own reference keeps alive.
        for (int i = 0; i < helpers; ++i) {
            progress.running.fetch_add(1);
            const bool started = m_pool.tryStart([&work, shared] {
                work();
                shared->running.fetch_sub(1);
                shared->running.notify_all();
            });
            if (!started) {
                progress.running.fetch_sub(1);
                break;
            }
        }
        work();
        for (int running; (running = progress.running.load()) > 0;)
            progress.running.wait(running);
        if (const int error = progress.failure.load(); error >= 0)
            return failure(Kind(error));

        uLong adler = adler32(0, nullptr, 0);
        for (int band = 0; band < bandCount; ++band) {
            const PngBand& b = *buffers.bands[std::size_t(band)];
            adler = adler32_combine(adler, b.adler, z_off_t(b.inputSize));
        }
        Byte trailer[4];
        putBigEndian(trailer, std::uint32_t(adler));
        bool headerWritten = false;
        for (int band = 0; band < bandCount; ++band) {
            const PngBand& b = *buffers.bands[std::size_t(band)];
            const bool last = band == bandCount - 1;
            if (b.outputSize == 0 && !last)
                continue;
            writer.chunk("IDAT", {headerWritten ? Bytes() : Bytes(kZlibHeader), Bytes(b.output.data(), b.outputSize),
                                  last ? Bytes(trailer) : Bytes()});
            headerWritten = true;
        }
    }
    writer.chunk("IEND", {});
    if (!writer.ok())
        return failure(Kind::writeFailed);
    return {};
}
