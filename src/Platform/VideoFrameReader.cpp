#include "Platform/VideoFrameReader.h"

#include "Platform/FFmpegApi.h"

#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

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
struct ScalerFreer {
    const FFmpegApi* api;
    void operator()(SwsContext* s) const { api->sws_freeContext(s); }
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

const int32_t* displayMatrixOf(const FFmpegApi& api, const AVStream& stream)
{
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 29, 100)
    const AVPacketSideData* data = api.av_packet_side_data_get(stream.codecpar->coded_side_data,
                                                           stream.codecpar->nb_coded_side_data, AV_PKT_DATA_DISPLAYMATRIX);
    if (!data || data->size < 9 * sizeof(int32_t))
        return nullptr;
    return reinterpret_cast<const int32_t*>(data->data);
#else
    size_t size = 0;
    const uint8_t* data = api.av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!data || size < 9 * sizeof(int32_t))
        return nullptr;
    return reinterpret_cast<const int32_t*>(data);
#endif
}

// The orientation part of the stream's display matrix, in image pixels (y down): the matrix maps
// a source point (p, q) to (a p + c q, b p + d q). Any scale in it is taken out; an unusable matrix
// counts as none.
QTransform displayOrientation(const FFmpegApi& api, const AVStream& stream)
{
    const int32_t* m = displayMatrixOf(api, stream);
    if (!m)
        return {};
    const auto fixed = [](int32_t v) { return double(v) / 65536.0; };
    const double a = fixed(m[0]), b = fixed(m[1]), c = fixed(m[3]), d = fixed(m[4]);
    const double determinant = a * d - b * c;
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-9)
        return {};
    const double norm = std::sqrt(std::abs(determinant));
    return QTransform(a / norm, b / norm, c / norm, d / norm, 0, 0);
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

// The QuickTime demuxer and the file protocol only: a file that is really a playlist or a
// concatenation list cannot make FFmpeg read other files or reach the network.
std::expected<FormatContext, VideoFrameError> openQuickTime(const FFmpegApi& api, const QString& path)
{
    const AVInputFormat* quickTime = api.av_find_input_format("mov");
    AVDictionary* options = nullptr;
    api.av_dict_set(&options, "protocol_whitelist", "file", 0);
    const QByteArray url = "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
    AVFormatContext* rawFormat = nullptr;
    const int opened = api.avformat_open_input(&rawFormat, url.constData(), quickTime, &options);
    api.av_dict_free(&options);
    if (opened < 0)  // the context is freed on failure
        return failure(VideoFrameErrorCode::openFailed, averrorText(api, opened));
    FormatContext format(rawFormat, FormatCloser{&api});
    api.avformat_find_stream_info(format.get(), nullptr);  // fills in what the header left out; optional
    return format;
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
// with a spare row, and the picture is copied out into `target` (32 bits a pixel).
bool scaleIntoPadded(const FFmpegApi& api, SwsContext* scaler, const AVFrame& frame, QImage& target)
{
    const int width = target.width(), height = target.height();
    QImage padded((width + 63) & ~63, height + 1, target.format());
    if (padded.isNull())
        return false;
    uint8_t* planes[4] = {padded.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(padded.bytesPerLine()), 0, 0, 0};
    if (api.sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0)
        return false;
    for (int y = 0; y < height; ++y)
        std::memcpy(target.scanLine(y), padded.constScanLine(y), size_t(width) * 4);
    return true;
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

    const QTransform orientation = displayOrientation(api, stream);
    QSizeF shown(frame->width, frame->height);
    const AVRational aspect = frame->sample_aspect_ratio.num > 0 ? frame->sample_aspect_ratio : stream.sample_aspect_ratio;
    if (aspect.num > 0 && aspect.den > 0)
        shown.setWidth(shown.width() * av_q2d(aspect));
    // The bound holds for the upright picture; a quarter turn swaps the sides it applies to.
    const bool swapsSides = std::abs(orientation.m11()) < 0.5;
    const QSize target = fitted(shown, swapsSides ? maxPixelSize.transposed() : maxPixelSize);
    if (target.isEmpty())
        return failure(VideoFrameErrorCode::convertFailed, u"the frame has no size"_s);

    std::unique_ptr<SwsContext, ScalerFreer> scaler(
        api.sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), target.width(), target.height(),
                           AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr),
        ScalerFreer{&api});
    if (!scaler)
        return failure(VideoFrameErrorCode::convertFailed, u"unsupported pixel format"_s);
    QImage image(target, QImage::Format_RGB32);
    if (image.isNull() || !scaleIntoPadded(api, scaler.get(), *frame, image))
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
        if (target.isNull() || target.format() != QImage::Format_RGBX8888)
            return false;
        m_scaler = m_api.sws_getCachedContext(m_scaler, frame.width, frame.height, AVPixelFormat(frame.format),
                                              target.width(), target.height(), AV_PIX_FMT_RGBA, SWS_BICUBIC, nullptr,
                                              nullptr, nullptr);
        if (!m_scaler)
            return false;
        return scaleIntoPadded(m_api, m_scaler, frame, target);
    }

private:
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
    bool m_flushed = false;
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
