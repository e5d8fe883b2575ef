#include "Platform/Media/VideoFrameReader.h"

#include "Platform/Media/FFmpegApi.h"
#include "Platform/Media/FFmpegMovieInput.h"
#include "Platform/Core/ProcessorBudget.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>

using namespace Qt::StringLiterals;

QString VideoFrameError::description() const
{
    QString text;
    switch (code) {
    case VideoFrameErrorCode::openFailed: text = u"The video file could not be opened."_s; break;
    case VideoFrameErrorCode::noVideoStream: text = u"The file holds no video."_s; break;
    case VideoFrameErrorCode::decodeFailed: text = u"The video's first frame could not be decoded."_s; break;
    case VideoFrameErrorCode::convertFailed: text = u"The video's first frame could not be converted to an image."_s; break;
    case VideoFrameErrorCode::noDuration: text = u"The video's length is not recorded."_s; break;
    case VideoFrameErrorCode::notInstalled: return u"Video support is not installed: %1"_s.arg(detail);
    }
    return detail.isEmpty() ? text : u"%1 (%2)"_s.arg(text, detail);
}

namespace {

// Video packets read in search of a first frame before the file is given up as undecodable.
constexpr int kMaxPacketsForFirstFrame = 1000;

// The loaded libraries, or notInstalled naming what is missing.
std::expected<FFmpegApi, VideoFrameError> loadFFmpeg(const FFmpegLibraryNames& names)
{
    auto api = FFmpegLibrary::load(names);
    if (!api)
        return std::unexpected(VideoFrameError{VideoFrameErrorCode::notInstalled, api.error()});
    return std::move(*api);
}

QString averrorText(const FFmpegApi& api, int code)
{
    return FFmpegLibrary::errorText(api, code);
}

struct FormatCloser {
    const FFmpegApi* api;
    void operator()(AVFormatContext* c) const { api->avformat_close_input(&c); }
};
struct CodecFreer {
    const FFmpegApi* api;
    void operator()(AVCodecContext* c) const { api->avcodec_free_context(&c); }
};
struct FrameFreer {
    const FFmpegApi* api;
    void operator()(AVFrame* f) const { api->av_frame_free(&f); }
};
struct PacketFreer {
    const FFmpegApi* api;
    void operator()(AVPacket* p) const { api->av_packet_free(&p); }
};

std::unexpected<VideoFrameError> failure(VideoFrameErrorCode code, QString detail = {})
{
    return std::unexpected(VideoFrameError{code, std::move(detail)});
}

std::expected<double, VideoFrameError> durationOf(const AVFormatContext& format, const AVStream& stream)
{
    if (format.duration != AV_NOPTS_VALUE && format.duration >= 0)
        return double(format.duration) / AV_TIME_BASE;
    if (stream.duration != AV_NOPTS_VALUE && stream.duration >= 0)
        return double(stream.duration) * av_q2d(stream.time_base);
    return failure(VideoFrameErrorCode::noDuration);
}

QSize fitted(QSizeF size, QSize bound)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    const double scale = std::min({1.0, bound.width() / size.width(), bound.height() / size.height()});
    return QSize(std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale))));
}

using FormatContext = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecContext = std::unique_ptr<AVCodecContext, CodecFreer>;

// `threads` 0 lets the decoder choose (one per core).
std::expected<CodecContext, VideoFrameError> openDecoder(const FFmpegApi& api, const AVStream& stream, const AVCodec& decoder,
                                                        int threads)
{
    CodecContext codec(api.avcodec_alloc_context3(&decoder), CodecFreer{&api});
    if (!codec)
        return failure(VideoFrameErrorCode::decodeFailed, u"no memory for the decoder"_s);
    if (const int rc = api.avcodec_parameters_to_context(codec.get(), stream.codecpar); rc < 0)
        return failure(VideoFrameErrorCode::decodeFailed, averrorText(api, rc));
    codec->thread_count = threads;
    if (const int rc = api.avcodec_open2(codec.get(), &decoder, nullptr); rc < 0)
        return failure(VideoFrameErrorCode::decodeFailed, averrorText(api, rc));
    return codec;
}

// Under the guard of openLocalQuickTime: regular files, the QuickTime demuxer and the file protocol
// only. `findStreamInfo` false leaves the streams as the header describes them (no frame decoded).
std::expected<FormatContext, VideoFrameError> openQuickTime(const FFmpegApi& api, const QString& path, bool findStreamInfo = true)
{
    auto opened = openLocalQuickTime(api, path, findStreamInfo);
    if (!opened)
        return failure(VideoFrameErrorCode::openFailed, opened.error());
    return FormatContext(*opened, FormatCloser{&api});
}

VideoFrameError streamError(const FFmpegApi& api, int code)
{
    return {code == AVERROR_DECODER_NOT_FOUND ? VideoFrameErrorCode::decodeFailed : VideoFrameErrorCode::noVideoStream,
            averrorText(api, code)};
}

void discardAllBut(AVFormatContext& format, int streamIndex)
{
    for (unsigned i = 0; i < format.nb_streams; ++i)
        if (int(i) != streamIndex)
            format.streams[i]->discard = AVDISCARD_ALL;
}

// swscale's vector code may write a little past the last pixel of a row and past the last row
// when the width is not a multiple of its vector width: it scales into rows padded to 64 pixels
// with a spare row, and the picture is copied out into the target (32 bits a pixel).
QImage paddedRowsFor(const QImage& target)
{
    return QImage((target.width() + 63) & ~63, target.height() + 1, target.format());
}

void copyOutOfPadded(const QImage& padded, QImage& target)
{
    for (int y = 0; y < target.height(); ++y)
        std::memcpy(target.scanLine(y), padded.constScanLine(y), size_t(target.width()) * 4);
}

bool scaleIntoPadded(const FFmpegApi& api, SwsContext* scaler, const AVFrame& frame, QImage& target)
{
    QImage padded = paddedRowsFor(target);
    if (padded.isNull())
        return false;
    uint8_t* planes[4] = {padded.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(padded.bytesPerLine()), 0, 0, 0};
    if (api.sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0)
        return false;
    copyOutOfPadded(padded, target);
    return true;
}

// The picture `frame` shows, its sample aspect ratio and the stream's display matrix applied,
// fitted into `maxPixelSize` (never enlarged), Format_RGB32. `scaler` is reused when it fits and
// replaced when not; the caller frees it.
std::expected<QImage, VideoFrameError> uprightImage(const FFmpegApi& api, const AVStream& stream, const AVFrame& frame,
                                                    QSize maxPixelSize, SwsContext*& scaler)
{
    const QTransform orientation = movieDisplayOrientation(api, stream);
    QSizeF shown(frame.width, frame.height);
    const AVRational aspect = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : stream.sample_aspect_ratio;
    if (aspect.num > 0 && aspect.den > 0)
        shown.setWidth(shown.width() * av_q2d(aspect));
    // The bound holds for the upright picture; a quarter turn swaps the sides it applies to.
    const bool swapsSides = std::abs(orientation.m11()) < 0.5;
    const QSize target = fitted(shown, swapsSides ? maxPixelSize.transposed() : maxPixelSize);
    if (target.isEmpty())
        return failure(VideoFrameErrorCode::convertFailed, u"the frame has no size"_s);

    scaler = api.sws_getCachedContext(scaler, frame.width, frame.height, AVPixelFormat(frame.format), target.width(),
                                      target.height(), AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler)
        return failure(VideoFrameErrorCode::convertFailed, u"unsupported pixel format"_s);
    QImage image(target, QImage::Format_RGB32);
    if (image.isNull() || !scaleIntoPadded(api, scaler, frame, image))
        return failure(VideoFrameErrorCode::convertFailed, image.isNull() ? u"no memory for the image"_s : u"scaling failed"_s);

    if (!orientation.isIdentity()) {
        image = image.transformed(orientation, Qt::SmoothTransformation);
        if (image.width() > maxPixelSize.width() || image.height() > maxPixelSize.height())
            image = image.scaled(maxPixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (image.isNull())
            return failure(VideoFrameErrorCode::convertFailed, u"no memory for the image"_s);
    }
    return image;
}

// The first frame at or after `atSeconds` from the stream's start, or the last one before the end.
std::expected<QImage, VideoFrameError> decodeFrame(const FFmpegApi& api, AVFormatContext& format, int streamIndex,
                                                   const AVCodec& decoder, QSize maxPixelSize, double atSeconds = 0)
{
    const AVStream& stream = *format.streams[streamIndex];
    auto opened = openDecoder(api, stream, decoder, 1);
    if (!opened)
        return std::unexpected(opened.error());
    std::unique_ptr<AVCodecContext, CodecFreer> codec = std::move(*opened);

    std::unique_ptr<AVPacket, PacketFreer> packet(api.av_packet_alloc(), PacketFreer{&api});
    std::unique_ptr<AVFrame, FrameFreer> frame(api.av_frame_alloc(), FrameFreer{&api});
    // The latest frame before `atSeconds`, kept for a video that ends before it.
    std::unique_ptr<AVFrame, FrameFreer> earlier(api.av_frame_alloc(), FrameFreer{&api});
    if (!packet || !frame || !earlier)
        return failure(VideoFrameErrorCode::decodeFailed, u"no memory for the frame"_s);
    bool hasEarlier = false;
    const int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    const auto secondsOf = [&](const AVFrame& f) {
        return f.best_effort_timestamp == AV_NOPTS_VALUE ? 0.0 : double(f.best_effort_timestamp - start) * av_q2d(stream.time_base);
    };

    bool gotFrame = false;
    int lastError = 0;
    int videoPackets = 0;
    bool flushed = false;
    while (!gotFrame) {
        if (!flushed) {
            const int rc = api.av_read_frame(&format, packet.get());
            if (rc < 0) {
                api.avcodec_send_packet(codec.get(), nullptr);  // end of file: drain what the decoder holds
                flushed = true;
            } else {
                const bool isVideo = packet->stream_index == streamIndex;
                if (isVideo) {
                    ++videoPackets;
                    if (const int sent = api.avcodec_send_packet(codec.get(), packet.get()); sent < 0 && sent != AVERROR(EAGAIN))
                        lastError = sent;
                }
                api.av_packet_unref(packet.get());
                if (!isVideo)
                    continue;
            }
        }
        const int received = api.avcodec_receive_frame(codec.get(), frame.get());
        if (received == 0) {
            if (atSeconds <= 0 || secondsOf(*frame) >= atSeconds - 1e-6) {
                gotFrame = true;
            } else {
                std::swap(frame, earlier);  // the next receive drops what `frame` holds now
                hasEarlier = true;
            }
        } else if (received == AVERROR(EAGAIN) && !flushed) {
            if (!hasEarlier && videoPackets >= kMaxPacketsForFirstFrame)
                break;
        } else {
            if (received != AVERROR_EOF && received != AVERROR(EAGAIN))
                lastError = received;
            break;
        }
    }
    if (!gotFrame && hasEarlier) {
        std::swap(frame, earlier);
        gotFrame = true;
    }
    if (!gotFrame)
        return failure(VideoFrameErrorCode::decodeFailed, lastError < 0 ? averrorText(api, lastError) : u"no frame"_s);

    SwsContext* scaler = nullptr;
    auto image = uprightImage(api, stream, *frame, maxPixelSize, scaler);
    api.sws_freeContext(scaler);
    return image;
}

VideoFrameRead failedRead(const VideoFrameError& error)
{
    VideoFrameRead result;
    result.durationSeconds = std::unexpected(error);
    result.firstFrame = std::unexpected(error);
    return result;
}

}  // namespace

struct DecodedVideoFrame::Data {
    Data(const FFmpegApi* api, AVFrame* frame, double seconds) : api(api), frame(frame), seconds(seconds) {}
    ~Data() { api->av_frame_free(&frame); }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    const FFmpegApi* api;
    AVFrame* frame;
    double seconds;
};

DecodedVideoFrame::DecodedVideoFrame(std::unique_ptr<Data> data) : m_data(std::move(data)) {}
DecodedVideoFrame::DecodedVideoFrame(DecodedVideoFrame&&) noexcept = default;
DecodedVideoFrame& DecodedVideoFrame::operator=(DecodedVideoFrame&&) noexcept = default;
DecodedVideoFrame::~DecodedVideoFrame() = default;
double DecodedVideoFrame::seconds() const { return m_data->seconds; }

namespace {

// Packets read without the decoder giving a frame before the file counts as undecodable.
constexpr int kMaxPacketsWithoutFrame = 1000;

class FFmpegVideoFrameStream final : public VideoFrameStream {
public:
    FFmpegVideoFrameStream(const FFmpegApi& api, FormatContext format, CodecContext codec, int streamIndex)
        : m_api(api), m_format(std::move(format)), m_codec(std::move(codec)), m_streamIndex(streamIndex),
          m_packet(api.av_packet_alloc(), PacketFreer{&api})
    {
    }
    ~FFmpegVideoFrameStream() override
    {
        if (m_scaler)
            m_api.sws_freeContext(m_scaler);
    }

    std::expected<double, VideoFrameError> durationSeconds() const override
    {
        return durationOf(*m_format, *m_format->streams[m_streamIndex]);
    }

    QSize naturalSize() const override
    {
        const AVCodecParameters& p = *m_format->streams[m_streamIndex]->codecpar;
        return QSize(p.width, p.height);
    }

    std::expected<std::optional<DecodedVideoFrame>, VideoFrameError> nextFrame() override
    {
        if (!m_packet)
            return failure(VideoFrameErrorCode::decodeFailed, u"no memory for the frame"_s);
        std::unique_ptr<AVFrame, FrameFreer> frame(m_api.av_frame_alloc(), FrameFreer{&m_api});
        if (!frame)
            return failure(VideoFrameErrorCode::decodeFailed, u"no memory for the frame"_s);
        int packetsWithoutFrame = 0;
        for (;;) {
            const int received = m_api.avcodec_receive_frame(m_codec.get(), frame.get());
            if (received == 0)
                return wrap(std::move(frame));
            if (received == AVERROR_EOF)
                return std::optional<DecodedVideoFrame>();
            if (received != AVERROR(EAGAIN))
                return failure(VideoFrameErrorCode::decodeFailed, averrorText(m_api, received));
            if (m_flushed)  // a drained decoder answers EOF; EAGAIN here would never end
                return std::optional<DecodedVideoFrame>();
            if (++packetsWithoutFrame > kMaxPacketsWithoutFrame)
                return failure(VideoFrameErrorCode::decodeFailed, u"no frame"_s);
            if (const auto fed = feedDecoder(); !fed)
                return std::unexpected(fed.error());
        }
    }

    bool render(const DecodedVideoFrame& decoded, QImage& target) override
    {
        const AVFrame& frame = *decoded.data().frame;
        if (target.isNull() || target.format() != QImage::Format_RGBX8888 || !m_destination)
            return false;
        const ScalerShape shape{frame.width, frame.height, frame.format, target.width(), target.height()};
        if (!m_scaler || shape != m_scalerShape) {
            m_api.sws_freeContext(m_scaler);
            m_scaler = threadedScaler(shape);
            m_scalerShape = shape;
            m_padded = paddedRowsFor(target);
        }
        if (!m_scaler || m_padded.isNull())
            return false;
        // The padded rows lent to the scaler for the call (see paddedRowsFor).
        AVFrame& padded = *m_destination;
        padded.format = AV_PIX_FMT_RGBA;
        padded.width = target.width();
        padded.height = target.height();
        padded.data[0] = m_padded.bits();
        padded.linesize[0] = int(m_padded.bytesPerLine());
        padded.buf[0] = m_api.av_buffer_create(padded.data[0], size_t(m_padded.sizeInBytes()), [](void*, uint8_t*) {},
                                               nullptr, 0);
        if (!padded.buf[0])
            return false;
        const int scaled = m_api.sws_scale_frame(m_scaler, &padded, &frame);
        m_api.av_frame_unref(&padded);
        if (scaled < 0)
            return false;
        copyOutOfPadded(m_padded, target);
        return true;
    }

private:
    struct ScalerShape {
        int width = 0, height = 0, format = -1, targetWidth = 0, targetHeight = 0;
        bool operator==(const ScalerShape&) const = default;
    };

    // Bicubic to RGBA, in slices on a thread for each million source pixels (up to 4, within the
    // usable processors): one thread takes several milliseconds for a 1080p frame.
    SwsContext* threadedScaler(const ScalerShape& shape) const
    {
        const qint64 pixels = qint64(shape.width) * shape.height;
        const int threads = int(std::clamp<qint64>(pixels / 1'000'000, 1, std::clamp(usableProcessorCount(), 1, 4)));
        const std::pair<const char*, int64_t> options[] = {
            {"srcw", shape.width},         {"srch", shape.height},          {"src_format", shape.format},
            {"dstw", shape.targetWidth},   {"dsth", shape.targetHeight},    {"dst_format", AV_PIX_FMT_RGBA},
            {"sws_flags", SWS_BICUBIC},    {"threads", threads},
        };
        return FFmpegLibrary::scaler(m_api, options);
    }

    // Sends the next packet of the stream, or the end of the file, to the decoder.
    std::expected<void, VideoFrameError> feedDecoder()
    {
        for (;;) {
            const int rc = m_api.av_read_frame(m_format.get(), m_packet.get());
            if (rc == AVERROR_EOF) {
                m_api.avcodec_send_packet(m_codec.get(), nullptr);
                m_flushed = true;
                return {};
            }
            if (rc < 0)
                return failure(VideoFrameErrorCode::decodeFailed, averrorText(m_api, rc));
            const bool isVideo = m_packet->stream_index == m_streamIndex;
            const int sent = isVideo ? m_api.avcodec_send_packet(m_codec.get(), m_packet.get()) : 0;
            m_api.av_packet_unref(m_packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA)
                return failure(VideoFrameErrorCode::decodeFailed, averrorText(m_api, sent));
            if (isVideo)
                return {};
        }
    }

    DecodedVideoFrame wrap(std::unique_ptr<AVFrame, FrameFreer> frame) const
    {
        const AVStream& stream = *m_format->streams[m_streamIndex];
        const int64_t stamp = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        const double seconds = stamp != AV_NOPTS_VALUE ? double(stamp) * av_q2d(stream.time_base) : 0.0;
        return DecodedVideoFrame(std::make_unique<DecodedVideoFrame::Data>(&m_api, frame.release(), seconds));
    }

    const FFmpegApi& m_api;
    FormatContext m_format;
    CodecContext m_codec;
    int m_streamIndex;
    std::unique_ptr<AVPacket, PacketFreer> m_packet;
    SwsContext* m_scaler = nullptr;
    ScalerShape m_scalerShape;
    QImage m_padded;  // the scaler's output rows
    std::unique_ptr<AVFrame, FrameFreer> m_destination{m_api.av_frame_alloc(), FrameFreer{&m_api}};
    bool m_flushed = false;
};

// The first video stream in stream order, attached pictures (cover art) aside; -1 without one.
int firstVideoStream(const AVFormatContext& format)
{
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVStream& stream = *format.streams[i];
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC))
            return int(i);
    }
    return -1;
}

// The stream's picture as shown: sample aspect ratio applied, sides swapped by a quarter turn.
std::optional<QSize> displaySizeOf(const FFmpegApi& api, const AVStream& stream)
{
    const AVCodecParameters& p = *stream.codecpar;
    if (p.width <= 0 || p.height <= 0)
        return std::nullopt;
    double width = p.width;
    const AVRational aspect = stream.sample_aspect_ratio.num > 0 ? stream.sample_aspect_ratio : p.sample_aspect_ratio;
    if (aspect.num > 0 && aspect.den > 0)
        width *= av_q2d(aspect);
    const QSize shown(std::max(1, int(std::lround(width))), p.height);
    return std::abs(movieDisplayOrientation(api, stream).m11()) < 0.5 ? shown.transposed() : shown;
}

// The stream's own bit rate, else its indexed packets' total size over its duration.
std::optional<qint64> bitRateOf(const FFmpegApi& api, AVStream& stream)
{
    if (stream.codecpar->bit_rate > 0)
        return qint64(stream.codecpar->bit_rate);
    const int entries = api.avformat_index_get_entries_count(&stream);
    if (entries <= 0)
        return std::nullopt;
    qint64 bytes = 0;
    for (int i = 0; i < entries; ++i)
        bytes += api.avformat_index_get_entry(&stream, i)->size;
    int64_t duration = stream.duration;
    if (duration == AV_NOPTS_VALUE || duration <= 0)
        duration = api.avformat_index_get_entry(&stream, entries - 1)->timestamp - api.avformat_index_get_entry(&stream, 0)->timestamp;
    const double seconds = double(duration) * av_q2d(stream.time_base);
    if (bytes <= 0 || !(seconds > 0))
        return std::nullopt;
    return qint64(std::llround(double(bytes) * 8 / seconds));
}

int64_t frameDuration(const AVFrame& frame)
{
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 30, 100)
    return frame.duration;
#else
    return frame.pkt_duration;
#endif
}

// Times closer than this are the same time (frame times are whole ticks of the stream's clock).
constexpr double kSameTime = 1e-6;

// Frames at a series of times from one open stream and one decoder, on the thread that asks. It
// keeps the last two frames decoded (consecutive in presentation order), decodes forward from
// where it stands when the key frame a seek would land on is not past what it has read, and
// seeks otherwise.
class FrameSeeker {
public:
    FrameSeeker(const FFmpegApi& api, AVFormatContext& format, int streamIndex, CodecContext codec)
        : m_api(api), m_format(format), m_stream(*format.streams[streamIndex]), m_streamIndex(streamIndex),
          m_codec(std::move(codec)), m_packet(api.av_packet_alloc(), PacketFreer{&api}),
          m_scratch(api.av_frame_alloc(), FrameFreer{&api}),
          m_start(m_stream.start_time != AV_NOPTS_VALUE ? m_stream.start_time : 0)
    {
        // Freshly opened, the decoder stands before the first packet: as good as a seek to the
        // first key frame.
        if (api.avformat_index_get_entries_count(&m_stream) > 0) {
            m_readUpTo = api.avformat_index_get_entry(&m_stream, 0)->timestamp;
            m_decodeLead = std::max<int64_t>(0, m_start - m_readUpTo);
        }
    }
    ~FrameSeeker() { m_api.sws_freeContext(m_scaler); }

    bool usable() const { return m_packet && m_scratch && m_previous.frame && m_latest.frame; }
    bool cancelled() const { return m_cancelled; }

    // The picture for `seconds` from the stream's start; none when it could not be decoded or
    // converted, or when `cancelled` answered true.
    std::optional<QImage> imageAt(double seconds, double tolerance, const std::function<bool()>& cancelled)
    {
        const Held* held = frameAt(seconds, tolerance, cancelled);
        if (!held)
            return std::nullopt;
        if (held->imageSerial != held->serial) {
            auto image = uprightImage(m_api, m_stream, *held->frame, m_maxPixelSize, m_scaler);
            if (!image)
                return std::nullopt;
            held->image = std::move(*image);
            held->imageSerial = held->serial;
        }
        return held->image;
    }

    void setMaxPixelSize(QSize size) { m_maxPixelSize = size; }

private:
    struct Held {
        explicit Held(const FFmpegApi& api) : frame(api.av_frame_alloc(), FrameFreer{&api}) {}
        std::unique_ptr<AVFrame, FrameFreer> frame;
        bool valid = false;
        int64_t stamp = 0;  // showing time on the stream's clock
        double seconds = 0;
        double duration = 0;  // 0 when unknown
        uint64_t serial = 0;  // which decoded frame this is, for the image made of it
        mutable QImage image;
        mutable uint64_t imageSerial = 0;
    };
    enum class Received { frame, ended, failed };

    // Which of the held frames answers `t`; none when it takes more decoding to know.
    const Held* pick(double t, double tolerance) const
    {
        if (m_previous.valid) {
            if (std::abs(m_previous.seconds - t) <= tolerance + kSameTime)
                return &m_previous;
            if (m_previous.seconds <= t + kSameTime && t + kSameTime < m_latest.seconds)
                return &m_previous;
        }
        if (m_latest.valid) {
            if (std::abs(m_latest.seconds - t) <= tolerance + kSameTime)
                return &m_latest;
            if (m_latest.seconds <= t + kSameTime
                && (m_ended || (m_latest.duration > 0 && t + kSameTime < m_latest.seconds + m_latest.duration)))
                return &m_latest;
        }
        return nullptr;
    }

    const Held* frameAt(double t, double tolerance, const std::function<bool()>& cancelled)
    {
        if (const Held* held = pick(t, tolerance))
            return held;
        if (needsSeek(t) && !seek(timestampOf(t)))
            return nullptr;
        m_skipBefore = t - tolerance;
        for (int reseeks = 0;;) {
            if (cancelled && cancelled()) {
                m_cancelled = true;
                return nullptr;
            }
            const Received got = receive();
            if (got == Received::failed) {
                m_broken = true;
                return nullptr;
            }
            if (const Held* held = pick(t, tolerance))
                return held;
            if (got == Received::ended)
                return m_latest.valid ? &m_latest : nullptr;
            if (m_latest.seconds > t + tolerance + kSameTime) {
                // The first frame after a seek, past `t` (a key frame shown later than its
                // decoding time let on): the key frame before it holds `t`.
                if (!m_previous.valid && m_latest.seconds > kSameTime && reseeks++ < 4) {
                    if (!seek(m_latest.stamp - 1))
                        return nullptr;
                    continue;
                }
                return m_previous.valid ? &m_previous : &m_latest;
            }
        }
    }

    // The showing time `seconds` from the start on the stream's clock; seeks go by it (the
    // QuickTime demuxer maps it to decoding time itself).
    int64_t timestampOf(double seconds) const
    {
        return m_start + int64_t(std::floor(seconds / av_q2d(m_stream.time_base) + 1e-3));
    }

    bool needsSeek(double t) const
    {
        if (m_broken)
            return true;
        if (m_latest.valid && t + kSameTime < m_latest.seconds)
            return true;  // behind the decoder (what the held frames answer was picked already)
        if (m_ended)
            return false;
        const int i = m_api.av_index_search_timestamp(&m_stream, timestampOf(t) - m_decodeLead, AVSEEK_FLAG_BACKWARD);
        const AVIndexEntry* keyFrame = i >= 0 ? m_api.avformat_index_get_entry(&m_stream, i) : nullptr;
        if (!keyFrame || m_readUpTo == AV_NOPTS_VALUE)
            return false;  // no index to say: ahead of the decoder, decoding forward gets there
        return keyFrame->timestamp > m_readUpTo;
    }

    bool seek(int64_t timestamp)
    {
        const int rc = m_api.av_seek_frame(&m_format, m_streamIndex, timestamp, AVSEEK_FLAG_BACKWARD);
        m_api.avcodec_flush_buffers(m_codec.get());
        m_previous.valid = m_latest.valid = false;
        m_ended = m_flushed = false;
        m_readUpTo = AV_NOPTS_VALUE;
        m_broken = rc < 0;
        return rc >= 0;
    }

    // Decodes the next frame into the held ones.
    Received receive()
    {
        int packetsWithoutFrame = 0;
        for (;;) {
            const int received = m_api.avcodec_receive_frame(m_codec.get(), m_scratch.get());
            if (received == 0) {
                std::swap(m_previous, m_latest);
                std::swap(m_latest.frame, m_scratch);
                const int64_t stamp = m_latest.frame->best_effort_timestamp != AV_NOPTS_VALUE ? m_latest.frame->best_effort_timestamp
                                                                                               : m_latest.frame->pts;
                m_latest.valid = true;
                m_latest.stamp = stamp == AV_NOPTS_VALUE ? m_start : stamp;
                m_latest.seconds = double(m_latest.stamp - m_start) * av_q2d(m_stream.time_base);
                m_latest.duration = std::max<int64_t>(0, frameDuration(*m_latest.frame)) * av_q2d(m_stream.time_base);
                m_latest.serial = ++m_serial;
                return Received::frame;
            }
            if (received == AVERROR_EOF || (received == AVERROR(EAGAIN) && m_flushed)) {
                m_ended = true;
                return Received::ended;
            }
            if (received != AVERROR(EAGAIN) || ++packetsWithoutFrame > kMaxPacketsWithoutFrame)
                return Received::failed;
            if (!feed())
                return Received::failed;
        }
    }

    // Sends the stream's next packet, or the end of the file, to the decoder. Non-reference
    // frames that end before the time asked for are not decoded.
    bool feed()
    {
        for (;;) {
            const int rc = m_api.av_read_frame(&m_format, m_packet.get());
            if (rc < 0) {
                if (rc != AVERROR_EOF && !m_latest.valid)
                    return false;
                m_api.avcodec_send_packet(m_codec.get(), nullptr);  // a read error past a frame ends the stream there
                m_flushed = true;
                return true;
            }
            if (m_packet->stream_index != m_streamIndex) {
                m_api.av_packet_unref(m_packet.get());
                continue;
            }
            if (m_packet->dts != AV_NOPTS_VALUE)
                m_readUpTo = m_packet->dts;
            bool skippable = false;
            if (m_packet->pts != AV_NOPTS_VALUE && m_packet->duration > 0) {
                const double end = double(m_packet->pts + m_packet->duration - m_start) * av_q2d(m_stream.time_base);
                skippable = end < m_skipBefore - kSameTime;
            }
            m_codec->skip_frame = skippable ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
            const int sent = m_api.avcodec_send_packet(m_codec.get(), m_packet.get());
            m_api.av_packet_unref(m_packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA)
                return false;
            return true;
        }
    }

    const FFmpegApi& m_api;
    AVFormatContext& m_format;
    AVStream& m_stream;
    int m_streamIndex;
    CodecContext m_codec;
    std::unique_ptr<AVPacket, PacketFreer> m_packet;
    std::unique_ptr<AVFrame, FrameFreer> m_scratch;
    int64_t m_start;
    Held m_previous{m_api};
    Held m_latest{m_api};
    QSize m_maxPixelSize;
    SwsContext* m_scaler = nullptr;
    // The index goes by decoding time: a key frame is decoded ahead of its showing by the frames
    // reordered before it, the lead the stream starts with.
    int64_t m_decodeLead = 0;
    int64_t m_readUpTo = AV_NOPTS_VALUE;            // decoding time of the last packet sent
    double m_skipBefore = -std::numeric_limits<double>::infinity();
    uint64_t m_serial = 0;
    bool m_ended = false;    // the decoder gave its last frame
    bool m_flushed = false;  // the end of the file was sent
    bool m_broken = false;   // a failure left the decoder where only a seek helps
    bool m_cancelled = false;
};

class FFmpegVideoFrameReader final : public VideoFrameReader {
public:
    explicit FFmpegVideoFrameReader(FFmpegLibraryNames libraries) : m_libraries(std::move(libraries)) {}

    VideoFrameRead readFirstFrame(const QString& path, QSize maxPixelSize) const override
    {
        std::call_once(m_loaded, [this] { m_api = loadFFmpeg(m_libraries); });
        if (!m_api)
            return failedRead(m_api.error());
        return read(*m_api, path, maxPixelSize);
    }

    std::expected<QImage, VideoFrameError> readFrame(const QString& path, double seconds, QSize maxPixelSize) const override
    {
        auto video = openVideo(path);
        if (!video)
            return std::unexpected(video.error());
        return decodeFrame(*m_api, *video->format, video->streamIndex, *video->decoder, maxPixelSize, seconds);
    }

    std::expected<std::unique_ptr<VideoFrameStream>, VideoFrameError> openFrames(const QString& path) const override
    {
        auto video = openVideo(path);
        if (!video)
            return std::unexpected(video.error());
        auto codec = openDecoder(*m_api, *video->format->streams[video->streamIndex], *video->decoder, 0);
        if (!codec)
            return std::unexpected(codec.error());
        return std::make_unique<FFmpegVideoFrameStream>(*m_api, std::move(video->format), std::move(*codec), video->streamIndex);
    }

    std::expected<VideoFileFacts, VideoFrameError> readFacts(const QString& path) const override
    {
        std::call_once(m_loaded, [this] { m_api = loadFFmpeg(m_libraries); });
        if (!m_api)
            return std::unexpected(m_api.error());
        // The header alone says it all for the files we record; the streams are probed (which
        // decodes a frame or two) only when it leaves the picture size or the length out.
        auto opened = openQuickTime(*m_api, path, false);
        if (!opened)
            return std::unexpected(opened.error());
        AVFormatContext& format = **opened;
        int video = firstVideoStream(format);
        const auto incomplete = [&] {
            const bool sized = video < 0 || (format.streams[video]->codecpar->width > 0 && format.streams[video]->codecpar->height > 0);
            return !sized || format.duration == AV_NOPTS_VALUE || format.duration < 0;
        };
        if (incomplete()) {
            m_api->avformat_find_stream_info(&format, nullptr);
            video = firstVideoStream(format);
        }
        VideoFileFacts facts;
        if (format.duration != AV_NOPTS_VALUE && format.duration >= 0)
            facts.durationSeconds = double(format.duration) / AV_TIME_BASE;
        else if (video >= 0 && format.streams[video]->duration != AV_NOPTS_VALUE && format.streams[video]->duration >= 0)
            facts.durationSeconds = double(format.streams[video]->duration) * av_q2d(format.streams[video]->time_base);
        else
            return failure(VideoFrameErrorCode::noDuration);
        if (video >= 0) {
            facts.displaySize = displaySizeOf(*m_api, *format.streams[video]);
            facts.videoBitRate = bitRateOf(*m_api, *format.streams[video]);
        }
        for (unsigned i = 0; i < format.nb_streams; ++i)
            if (format.streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                facts.audioTrackIDs.push_back(format.streams[i]->id);
        return facts;
    }

    std::expected<std::vector<std::optional<QImage>>, VideoFrameError>
    readFrames(const QString& path, std::span<const double> times, double toleranceSeconds, QSize maxPixelSize,
               std::function<bool()> cancelled) const override
    {
        auto video = openVideo(path);
        if (!video)
            return std::unexpected(video.error());
        // Frame threads hold frames in flight that each seek throws away: up to 1080p that costs
        // more than they give between seeks a key frame interval or so apart, so one thread
        // decodes; larger pictures take a few.
        const AVCodecParameters& coded = *video->format->streams[video->streamIndex]->codecpar;
        const int threads = qint64(coded.width) * coded.height > 1920 * 1088 ? std::clamp(usableProcessorCount(), 1, 4) : 1;
        auto codec = openDecoder(*m_api, *video->format->streams[video->streamIndex], *video->decoder, threads);
        if (!codec)
            return std::unexpected(codec.error());
        FrameSeeker seeker(*m_api, *video->format, video->streamIndex, std::move(*codec));
        if (!seeker.usable())
            return failure(VideoFrameErrorCode::decodeFailed, u"no memory for the frame"_s);
        seeker.setMaxPixelSize(maxPixelSize);
        const double tolerance = toleranceSeconds > 0 ? std::min(toleranceSeconds, 1e6) : 0.0;

        // In ascending time, so one pass forward serves times given in any order.
        std::vector<size_t> order(times.size());
        std::iota(order.begin(), order.end(), size_t(0));
        const auto timeOf = [&](size_t i) { return std::isnan(times[i]) ? 0.0 : std::clamp(times[i], 0.0, 1e9); };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return timeOf(a) < timeOf(b); });
        std::vector<std::optional<QImage>> frames(times.size());
        for (const size_t i : order) {
            if (cancelled && cancelled())
                break;
            frames[i] = seeker.imageAt(timeOf(i), tolerance, cancelled);
            if (seeker.cancelled())
                break;
        }
        return frames;
    }

private:
    struct OpenedVideo {
        FormatContext format;
        int streamIndex = -1;
        const AVCodec* decoder = nullptr;
    };

    // The libraries loaded, the file opened and its best video stream found, the others discarded.
    std::expected<OpenedVideo, VideoFrameError> openVideo(const QString& path) const
    {
        std::call_once(m_loaded, [this] { m_api = loadFFmpeg(m_libraries); });
        if (!m_api)
            return std::unexpected(m_api.error());
        auto opened = openQuickTime(*m_api, path);
        if (!opened)
            return std::unexpected(opened.error());
        OpenedVideo video{std::move(*opened)};
        video.streamIndex = m_api->av_find_best_stream(video.format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &video.decoder, 0);
        if (video.streamIndex < 0)
            return std::unexpected(streamError(*m_api, video.streamIndex));
        discardAllBut(*video.format, video.streamIndex);
        return video;
    }

    static VideoFrameRead read(const FFmpegApi& api, const QString& path, QSize maxPixelSize)
    {
        VideoFrameRead result;

        auto opened = openQuickTime(api, path);
        if (!opened)
            return failedRead(opened.error());
        FormatContext format = std::move(*opened);

        const AVCodec* decoder = nullptr;
        const int streamIndex = api.av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (streamIndex < 0) {
            result.firstFrame = std::unexpected(streamError(api, streamIndex));
            if (format->duration != AV_NOPTS_VALUE && format->duration >= 0)
                result.durationSeconds = double(format->duration) / AV_TIME_BASE;
            else
                result.durationSeconds = failure(VideoFrameErrorCode::noDuration);
            return result;
        }
        discardAllBut(*format, streamIndex);

        result.durationSeconds = durationOf(*format, *format->streams[streamIndex]);
        result.firstFrame = decodeFrame(api, *format, streamIndex, *decoder, maxPixelSize);
        return result;
    }

    FFmpegLibraryNames m_libraries;
    mutable std::once_flag m_loaded;
    mutable std::expected<FFmpegApi, VideoFrameError> m_api = std::unexpected(VideoFrameError{});
};

}  // namespace

const VideoFrameReader& VideoFrameReader::ffmpeg()
{
    static const FFmpegVideoFrameReader reader(FFmpegLibraryNames::builtAgainst());
    return reader;
}

std::unique_ptr<VideoFrameReader> VideoFrameReader::ffmpeg(FFmpegLibraryNames libraries)
{
    return std::make_unique<FFmpegVideoFrameReader>(std::move(libraries));
}
