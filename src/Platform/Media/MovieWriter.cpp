#include "Platform/Media/MovieWriter.h"

#include "Platform/Media/FFmpegApi.h"
#include "Platform/Media/FFmpegMovieInput.h"
#include "Platform/Media/MovieHardwareFrames.h"
#include "Platform/Media/MovieVideoEncoderSetup.h"
#include "Platform/Media/PlayableMovieRewrite.h"
#include "Platform/Media/Yuv420Conversion.h"
#include "Platform/Core/ProcessMemory.h"
#include "Platform/Core/ProcessorBudget.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <latch>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <thread>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Queue depths: a second of frames and at least 8, so an encoder held up for a moment catches up
// instead of losing frames (x264 faulting in its pictures over the first second of a 4K
// recording, its threads waiting for the cores of a busy machine), but no more frames than fit
// in kMovieVideoQueueBytes: 1080p at 60 fps keeps its second (3 MB a frame in 4:2:0), 4K at 30
// half of it (12 MB a frame). Frames are made only while the queue backs up. About two seconds
// of 10 ms sound blocks.
constexpr int kMovieVideoQueueMinimum = 8;
constexpr int64_t kMovieVideoQueueBytes = int64_t(192) << 20;
constexpr int kMovieAudioQueueDepth = 200;
// The encoder has made all its pictures within its first frames; its working set is complete
// well within this.
constexpr int kMovieSmallPagesSeconds = 2;
// Converted frames kept for the next pictures once the encoder has taken theirs: one being
// converted and one waiting while the encoder works on another.
constexpr size_t kMovieSpareVideoFrames = 2;

int movieVideoQueueDepth(int framesPerSecond, int64_t frameBytes)
{
    const int second = std::max(kMovieVideoQueueMinimum, framesPerSecond);
    const int64_t fitting = frameBytes > 0 ? kMovieVideoQueueBytes / frameBytes : second;
    return int(std::clamp<int64_t>(fitting, kMovieVideoQueueMinimum, second));
}

// Pixel rate one thread converts straight to 4:2:0 for each band of rows: 4K at 30 fps, about a
// quarter of each frame's time on one core.
constexpr double kMovieDirectConversionPixelRate = 3840.0 * 2160.0 * 30.0;

// Sound whose stamp strays further than this from where the track has got to is realigned:
// silence fills a gap, an overlap is cut. Below one frame of 60 fps video.
constexpr int64_t kMovieAudioDriftNs = 15'000'000;
constexpr AVRational kMovieNanoseconds{1, 1'000'000'000};
// The longest the muxer holds packets of one track while waiting for another (a microphone that
// delivers nothing), in AV_TIME_BASE units.
constexpr int64_t kMovieMaxInterleaveDelta = 500'000;
// A sound track this far behind the video (a source that stopped or never delivered) is filled
// with silence up to that distance: the file's index waits for every track's first sample. Beyond
// the 2 s a sound server may hold a source's blocks before it hands them over at once, so such a
// burst is not cut away as an overlap with the silence.
constexpr int64_t kMovieSilentTrackNs = 2'500'000'000;

MediaDeviceError movieFFmpegError(const FFmpegApi& api, int code, const QString& step)
{
    return {MediaDeviceError::Domain::ffmpeg, code, u"%1: %2"_s.arg(step, FFmpegLibrary::errorText(api, code))};
}

MediaDeviceError movieNotInstalled(const QString& library)
{
    return {MediaDeviceError::Domain::other, 0, u"Video support is not installed: %1"_s.arg(library)};
}

struct MovieFrameFree {
    const FFmpegApi* api;
    void operator()(AVFrame* frame) const { api->av_frame_free(&frame); }
};
using MovieFrame = std::unique_ptr<AVFrame, MovieFrameFree>;

struct MovieVideoItem {
    MovieFrame frame;  // in the encoder's format; none when the conversion failed
    int64_t presentationNs;
    std::optional<MediaDeviceError> conversionError;
};
struct MovieAudioItem {
    int track;
    AudioBlock block;
    int64_t presentationNs;
};
struct MovieFinishItem {};
using MovieWorkItem = std::variant<MovieVideoItem, MovieAudioItem, MovieFinishItem>;

// The movie file under FFmpeg's muxer: write(2) and lseek(2) on our own descriptor, each write
// asked of the check first.
class MovieFileSink {
public:
    MovieFileSink(const FFmpegApi& api, MovieWriteCheck check) : m_api(api), m_check(std::move(check)) {}
    ~MovieFileSink() { close(); }

    // The muxer's context over the created file, or an AVERROR.
    std::expected<AVIOContext*, int> open(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m_fd < 0)
            return std::unexpected(AVERROR(errno));
        constexpr int kBufferSize = 256 * 1024;
        auto* buffer = static_cast<unsigned char*>(m_api.av_malloc(kBufferSize));
        if (buffer)
            m_context = m_api.avio_alloc_context(buffer, kBufferSize, 1, this, nullptr, &MovieFileSink::writeTo,
                                                 &MovieFileSink::seekIn);
        if (!m_context) {
            m_api.av_free(buffer);
            close();
            return std::unexpected(AVERROR(ENOMEM));
        }
        return m_context;
    }

    // Frees the context (write what it buffered first with avio_flush) and closes the file: an
    // AVERROR when the close reports a failed write.
    int close()
    {
        if (m_context) {
            m_api.av_free(m_context->buffer);
            m_api.avio_context_free(&m_context);
        }
        int result = 0;
        if (m_fd >= 0 && ::close(m_fd) != 0)
            result = AVERROR(errno);
        m_fd = -1;
        return result;
    }

private:
    static int writeTo(void* opaque, uint8_t* data, int size)
    {
        auto* sink = static_cast<MovieFileSink*>(opaque);
        if (sink->m_check)
            if (const int refused = sink->m_check(sink->m_position, size); refused != 0)
                return AVERROR(refused);
        int written = 0;
        while (written < size) {
            const ssize_t n = ::write(sink->m_fd, data + written, size_t(size - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return AVERROR(errno);
            written += int(n);
            sink->m_position += n;
        }
        return written;
    }

    static int64_t seekIn(void* opaque, int64_t offset, int whence)
    {
        auto* sink = static_cast<MovieFileSink*>(opaque);
        if (whence & AVSEEK_SIZE) {
            const off_t here = ::lseek(sink->m_fd, 0, SEEK_CUR);
            const off_t end = ::lseek(sink->m_fd, 0, SEEK_END);
            ::lseek(sink->m_fd, here, SEEK_SET);
            return end < 0 ? AVERROR(errno) : int64_t(end);
        }
        const off_t position = ::lseek(sink->m_fd, off_t(offset), whence & ~AVSEEK_FORCE);
        if (position < 0)
            return AVERROR(errno);
        sink->m_position = position;
        return position;
    }

    const FFmpegApi& m_api;
    const MovieWriteCheck m_check;
    int m_fd = -1;
    int64_t m_position = 0;
    AVIOContext* m_context = nullptr;
};

class FFmpegMovieWriter final : public MovieWriter {
public:
    FFmpegMovieWriter(const FFmpegApi& api, AVFormatContext* format, QString path, MovieContainer container,
                      MovieEncoderNames encoders, MovieWriteCheck check)
        : m_api(api), m_format(format), m_path(std::move(path)), m_container(container), m_encoders(std::move(encoders)),
          m_check(check), m_sink(api, std::move(check))
    {
        m_packet = m_api.av_packet_alloc();
        m_heldVideoPacket = m_api.av_packet_alloc();
    }

    ~FFmpegMovieWriter() override
    {
        cancel();
        if (m_worker.joinable())
            m_worker.join();
        closeFile();
        m_api.av_packet_free(&m_packet);
        m_api.av_packet_free(&m_heldVideoPacket);
        m_api.avcodec_free_context(&m_video.encoder);
        m_queue.clear();
        m_spareFrames.clear();
        m_api.av_frame_free(&m_video.source);
        m_api.av_frame_free(&m_video.surface);
        m_hardware.reset();
        m_api.sws_freeContext(m_video.scaler);
        for (auto& track : m_audio) {
            m_api.avcodec_free_context(&track.encoder);
            m_api.av_frame_free(&track.frame);
            m_api.swr_free(&track.resampler);
            if (track.fifo)
                m_api.av_audio_fifo_free(track.fifo);
        }
        m_api.avformat_free_context(m_format);
    }

    std::expected<void, MediaDeviceError> addVideoTrack(const MovieVideoTrackSettings& settings) override
    {
        std::lock_guard lock(m_mutex);
        if (m_status != Status::unknown || m_video.encoder)
            return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::other, 0, u"The video track cannot be added now"_s});
        const bool rated = settings.constantRateFactor ? *settings.constantRateFactor >= 0 && *settings.constantRateFactor <= 51
                                                       : settings.averageBitrate >= 1;
        if (settings.width < 1 || settings.height < 1 || settings.framesPerSecond < 1 || !rated || settings.maximumBitrate < 0)
            return std::unexpected(movieFFmpegError(m_api, AVERROR(EINVAL), u"Invalid video track settings"_s));
        const bool hevc = settings.codec == MovieVideoCodec::hevc;
        const MovieVideoEncoderSetup setup{.codec = settings.codec,
                                           .width = settings.width,
                                           .height = settings.height,
                                           .frameRate = AVRational{settings.framesPerSecond, 1},
                                           .averageBitrate = settings.averageBitrate,
                                           .constantRateFactor = settings.constantRateFactor,
                                           .h264Profile = settings.h264Profile,
                                           .maximumBitrate = settings.maximumBitrate,
                                           .threads = movieRealTimeEncoderThreads(settings.width, settings.height, settings.framesPerSecond,
                                                                                  usableProcessorCount()),
                                           .realTime = true};
        // The hardware encoder where one opens, else the software one.
        AVCodecContext* encoder = nullptr;
        QString hardwareRefusal;
        const QByteArray& hardwareName = hevc ? m_encoders.hevcHardware : m_encoders.h264Hardware;
        if (!hardwareName.isEmpty()) {
            if (const auto node = movieRenderNode(m_encoders.hardwareDevice)) {
                auto opened = openHardwareEncoder(hardwareName, *node, setup);
                if (opened) {
                    encoder = *opened;
                    m_videoEncoder = u"%1 on %2"_s.arg(QString::fromUtf8(hardwareName), *node);
                } else {
                    hardwareRefusal = u"%1 on %2: %3"_s.arg(QString::fromUtf8(hardwareName), *node, opened.error());
                }
            } else {
                hardwareRefusal = u"no VA-API render node"_s;
            }
        }
        if (!encoder) {
            const QByteArray& name = hevc ? m_encoders.hevc : m_encoders.h264;
            const AVCodec* codec = m_api.avcodec_find_encoder_by_name(name.constData());
            if (!codec)
                return std::unexpected(movieFFmpegError(m_api, AVERROR_ENCODER_NOT_FOUND, QString::fromUtf8(name)));
            encoder = m_api.avcodec_alloc_context3(codec);
            if (!encoder)
                return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), QString::fromUtf8(name)));
            AVDictionary* options = nullptr;
            setUpMovieVideoEncoder(m_api, *encoder, options, *m_format->oformat, setup);
            // x264 makes its pictures as the first frames come, each advised for huge pages.
            m_smallPages.emplace();
            m_smallPagesFrames = kMovieSmallPagesSeconds * settings.framesPerSecond;
            // An odd side is coded one pixel larger: the pixel shape keeps the area's proportions.
            encoder->sample_aspect_ratio = movieDisplayShape(settings.width, settings.height, encoder->width, encoder->height);
            const int opened = m_api.avcodec_open2(encoder, codec, &options);
            m_api.av_dict_free(&options);
            if (opened < 0) {
                m_api.avcodec_free_context(&encoder);
                m_smallPages.reset();
                return std::unexpected(movieFFmpegError(m_api, opened, QString::fromUtf8(name)));
            }
            m_videoEncoder = hardwareRefusal.isEmpty() ? QString::fromUtf8(name)
                                                       : u"%1 (%2)"_s.arg(QString::fromUtf8(name), hardwareRefusal);
        }
        const AVRational shape = encoder->sample_aspect_ratio;
        AVStream* stream = m_api.avformat_new_stream(m_format, nullptr);
        if (!stream || m_api.avcodec_parameters_from_context(stream->codecpar, encoder) < 0) {
            m_api.avcodec_free_context(&encoder);
            m_hardware.reset();
            return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), m_videoEncoder));
        }
        stream->time_base = encoder->time_base;
        stream->avg_frame_rate = encoder->framerate;
        stream->sample_aspect_ratio = shape;
        if (hevc)
            stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
        m_video.encoder = encoder;
        m_video.stream = stream;
        m_video.contentWidth = settings.width;
        m_video.contentHeight = settings.height;
        m_video.framesPerSecond = settings.framesPerSecond;
        m_video.source = m_api.av_frame_alloc();
        m_video.surface = m_api.av_frame_alloc();
        if (!m_video.source || !m_video.surface)
            return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"Video frame"_s));
        auto frame = newVideoFrame();
        if (!frame)
            return std::unexpected(frame.error());
        int64_t frameBytes = 0;
        for (const AVBufferRef* plane : (*frame)->buf)
            frameBytes += plane ? int64_t(plane->size) : 0;
        m_videoQueueDepth = movieVideoQueueDepth(settings.framesPerSecond, frameBytes);
        m_spareFrames.push_back(std::move(*frame));
        return {};
    }

    QString videoEncoder() const override
    {
        std::lock_guard lock(m_mutex);
        return m_videoEncoder;
    }

    std::expected<int, MediaDeviceError> addAudioTrack(const MovieAudioTrackSettings& settings) override
    {
        std::lock_guard lock(m_mutex);
        if (m_status != Status::unknown)
            return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::other, 0, u"The audio track cannot be added now"_s});
        if (settings.sampleRate < 1 || settings.channels < 1 || settings.bitrate < 1)
            return std::unexpected(movieFFmpegError(m_api, AVERROR(EINVAL), u"Invalid audio track settings"_s));
        const AVCodec* codec = m_api.avcodec_find_encoder_by_name(m_encoders.aac.constData());
        if (!codec)
            return std::unexpected(movieFFmpegError(m_api, AVERROR_ENCODER_NOT_FOUND, QString::fromUtf8(m_encoders.aac)));
        AVCodecContext* encoder = m_api.avcodec_alloc_context3(codec);
        if (!encoder)
            return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"AAC"_s));
        encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder->sample_rate = settings.sampleRate;
        encoder->bit_rate = settings.bitrate;
        encoder->time_base = AVRational{1, settings.sampleRate};
        m_api.av_channel_layout_default(&encoder->ch_layout, settings.channels);
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        const int opened = m_api.avcodec_open2(encoder, codec, nullptr);
        if (opened < 0) {
            m_api.avcodec_free_context(&encoder);
            return std::unexpected(movieFFmpegError(m_api, opened, QString::fromUtf8(m_encoders.aac)));
        }
        AVStream* stream = m_api.avformat_new_stream(m_format, nullptr);
        if (!stream || m_api.avcodec_parameters_from_context(stream->codecpar, encoder) < 0) {
            m_api.avcodec_free_context(&encoder);
            return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"AAC"_s));
        }
        stream->time_base = encoder->time_base;
        AudioTrack track;
        track.encoder = encoder;
        track.stream = stream;
        track.frameSize = encoder->frame_size > 0 ? encoder->frame_size : 1024;
        track.fifo = m_api.av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, settings.channels, track.frameSize * 4);
        track.frame = m_api.av_frame_alloc();
        if (!track.fifo || !track.frame) {
            m_api.avcodec_free_context(&track.encoder);
            m_api.av_frame_free(&track.frame);
            if (track.fifo)
                m_api.av_audio_fifo_free(track.fifo);
            return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"AAC"_s));
        }
        m_audio.push_back(track);
        m_queuedAudio.push_back(0);
        return int(m_audio.size()) - 1;
    }

    void startWriting() override
    {
        std::lock_guard lock(m_mutex);
        if (m_status != Status::unknown)
            return;
        if (!m_video.encoder) {
            failLocked(MediaDeviceError{MediaDeviceError::Domain::other, 0, u"The movie has no video track"_s});
            return;
        }
        const auto opened = m_sink.open(m_path);
        if (!opened) {
            failLocked(movieFFmpegError(m_api, opened.error(), u"Cannot create the movie file"_s));
            return;
        }
        m_format->pb = *opened;
        m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
        m_format->max_interleave_delta = kMovieMaxInterleaveDelta;
        AVDictionary* options = nullptr;
        m_api.av_dict_set(&options, "movflags", movieFragmentedMuxerFlags(), 0);
        m_api.av_dict_set(&options, "frag_duration", QByteArray::number(qint64(kMovieFragmentMicroseconds)).constData(), 0);
        const int written = m_api.avformat_write_header(m_format, &options);
        m_api.av_dict_free(&options);
        if (written < 0) {
            failLocked(movieFFmpegError(m_api, written, u"Cannot write the movie header"_s));
            closeFile();
            return;
        }
        // The head of the file waits for the first fragment: a disk that is full already fails here.
        m_api.avio_flush(m_format->pb);
        int error = m_format->pb->error;
        if (error >= 0 && !hasRoomFor(1))
            error = AVERROR(ENOSPC);
        if (error < 0) {
            failLocked(movieFFmpegError(m_api, error, u"Cannot write the movie header"_s));
            closeFile();
            return;
        }
        m_status = Status::writing;
        m_worker = std::thread([this] { run(); });
    }

    void startSession(int64_t presentationNs) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_sessionOrigin)
            m_sessionOrigin = presentationNs;
    }

    Status status() const override
    {
        std::lock_guard lock(m_mutex);
        return m_status;
    }

    std::optional<MediaDeviceError> error() const override
    {
        std::lock_guard lock(m_mutex);
        return m_error;
    }

    bool isReadyForVideo() const override
    {
        std::lock_guard lock(m_mutex);
        return takesSamplesLocked() && m_queuedVideo < m_videoQueueDepth;
    }

    bool isReadyForAudio(int track) const override
    {
        std::lock_guard lock(m_mutex);
        return takesSamplesLocked() && track >= 0 && track < int(m_queuedAudio.size())
               && m_queuedAudio[size_t(track)] < kMovieAudioQueueDepth;
    }

    // The picture is converted here, on the caller's thread, while the writer's thread encodes
    // the frames before it; the queue holds the converted frames, the caller's image goes at once.
    bool appendVideo(const QImage& image, int64_t presentationNs) override
    {
        if (image.isNull())
            return false;
        MovieFrame spare{nullptr, {&m_api}};
        {
            std::lock_guard lock(m_mutex);
            if (!takesSamplesLocked() || m_queuedVideo >= m_videoQueueDepth)
                return false;
            ++m_queuedVideo;  // its place, held while it is converted
            ++m_convertingVideo;
            if (!m_spareFrames.empty()) {
                spare = std::move(m_spareFrames.back());
                m_spareFrames.pop_back();
            }
        }
        MovieVideoItem item{MovieFrame{nullptr, {&m_api}}, presentationNs, std::nullopt};
        if (auto converted = convertVideo(image, std::move(spare)))
            item.frame = std::move(*converted);
        else
            item.conversionError = converted.error();
        {
            std::lock_guard lock(m_mutex);
            --m_convertingVideo;
            if (!m_workerDone)
                m_queue.push_back(std::move(item));
        }
        m_converted.notify_all();
        m_wake.notify_one();
        return true;
    }

    bool appendAudio(int track, AudioBlock&& block, int64_t presentationNs) override
    {
        if (block.channels < 1 || block.sampleRate < 1)
            return false;
        {
            std::lock_guard lock(m_mutex);
            if (!takesSamplesLocked() || track < 0 || track >= int(m_queuedAudio.size())
                || m_queuedAudio[size_t(track)] >= kMovieAudioQueueDepth)
                return false;
            m_queue.push_back(MovieAudioItem{track, std::move(block), presentationNs});
            ++m_queuedAudio[size_t(track)];
        }
        m_wake.notify_one();
        return true;
    }

    void setOnFailure(std::function<void()> failed) override
    {
        std::lock_guard lock(m_failureHookMutex);
        m_onFailure = std::move(failed);
    }

    void markInputsFinished() override
    {
        std::lock_guard lock(m_mutex);
        m_inputsFinished = true;
    }

    void finish() override
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_status != Status::writing || m_finishRequested)
                return;
            m_finishRequested = true;
            m_inputsFinished = true;
        }
        {
            // A frame taken before is queued ahead of the end.
            std::unique_lock lock(m_mutex);
            m_converted.wait(lock, [this] { return m_convertingVideo == 0 || m_workerDone; });
            m_queue.push_back(MovieFinishItem{});
        }
        m_wake.notify_one();
        std::unique_lock lock(m_mutex);
        m_stopped.wait(lock, [this] { return m_workerDone; });
    }

    void cancel() override
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_status == Status::unknown) {
                m_status = Status::cancelled;
                return;
            }
            if (m_status != Status::writing)
                return;
            m_abort = true;
        }
        m_wake.notify_one();
        std::unique_lock lock(m_mutex);
        m_stopped.wait(lock, [this] { return m_workerDone; });
    }

private:
    struct VideoTrack {
        AVCodecContext* encoder = nullptr;
        AVStream* stream = nullptr;
        AVFrame* source = nullptr;   // appending thread: the picture being converted, lent by its image
        AVFrame* surface = nullptr;  // writer thread: a frame uploaded, for a hardware encoder
        SwsContext* scaler = nullptr;  // appending thread, under m_convertMutex
        QSize scalerSource;
        int contentWidth = 0;
        int contentHeight = 0;
        int framesPerSecond = 30;
        int conversionBands = 0;  // appending thread, under m_convertMutex: 0 until the first direct conversion
        int64_t lastPts = std::numeric_limits<int64_t>::min();
    };
    struct AudioTrack {
        AVCodecContext* encoder = nullptr;
        AVStream* stream = nullptr;
        AVFrame* frame = nullptr;
        SwrContext* resampler = nullptr;
        int resamplerRate = 0;
        int resamplerChannels = 0;
        AVAudioFifo* fifo = nullptr;
        int frameSize = 1024;
        int64_t encodedSamples = 0;  // pts of the next frame taken out of the fifo
        bool started = false;
        int64_t lastPresentationNs = std::numeric_limits<int64_t>::min();
    };

    // The hardware encoder `name` on `node` with its pool of surfaces, opened at constant quality
    // (the rate factor as its quantizer; a bit rate where none is given); on success m_hardware
    // holds the pool. A refusal says why.
    std::expected<AVCodecContext*, QString> openHardwareEncoder(const QByteArray& name, const QString& node,
                                                                const MovieVideoEncoderSetup& setup)
    {
        const AVCodec* codec = m_api.avcodec_find_encoder_by_name(name.constData());
        if (!codec)
            return std::unexpected(FFmpegLibrary::errorText(m_api, AVERROR_ENCODER_NOT_FOUND));
        auto frames = MovieHardwareFrames::open(m_api, node, setup.width + (setup.width & 1), setup.height + (setup.height & 1));
        if (!frames)
            return std::unexpected(FFmpegLibrary::errorText(m_api, frames.error()));
        AVCodecContext* encoder = m_api.avcodec_alloc_context3(codec);
        if (!encoder)
            return std::unexpected(FFmpegLibrary::errorText(m_api, AVERROR(ENOMEM)));
        AVDictionary* options = nullptr;
        setUpMovieVideoEncoder(m_api, *encoder, options, *m_format->oformat, setup);
        // The software encoders' options do not apply.
        m_api.av_dict_free(&options);
        encoder->sample_aspect_ratio = movieDisplayShape(setup.width, setup.height, encoder->width, encoder->height);
        encoder->pix_fmt = AV_PIX_FMT_VAAPI;
        encoder->hw_frames_ctx = m_api.av_buffer_ref((*frames)->frames());
        if (setup.constantRateFactor) {
            m_api.av_dict_set(&options, "rc_mode", "CQP", 0);
            encoder->global_quality = std::max(1, *setup.constantRateFactor);
        }
        if (setup.codec == MovieVideoCodec::h264 && setup.h264Profile)
            m_api.av_dict_set(&options, "profile",
                              *setup.h264Profile == MovieH264Profile::high   ? "high"
                              : *setup.h264Profile == MovieH264Profile::main ? "main"
                                                                             : "constrained_baseline",
                              0);
        const int opened = encoder->hw_frames_ctx ? m_api.avcodec_open2(encoder, codec, &options) : AVERROR(ENOMEM);
        m_api.av_dict_free(&options);
        if (opened < 0) {
            m_api.avcodec_free_context(&encoder);
            return std::unexpected(FFmpegLibrary::errorText(m_api, opened));
        }
        m_hardware = std::move(*frames);
        return encoder;
    }

    bool takesSamplesLocked() const { return m_status == Status::writing && !m_inputsFinished && !m_abort; }

    void failLocked(MediaDeviceError error)
    {
        if (m_status == Status::failed || m_status == Status::cancelled)
            return;
        m_status = Status::failed;
        m_error = std::move(error);
    }

    void closeFile()
    {
        if (m_format)
            m_format->pb = nullptr;
        m_sink.close();
    }

    // The writer's own thread: encodes and muxes the queue in order until finished, cancelled or failed.
    void run()
    {
        std::optional<MediaDeviceError> failure;
        bool cancelled = false;
        while (true) {
            MovieWorkItem item;
            std::optional<int64_t> origin;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_abort || !m_queue.empty(); });
                if (m_abort) {
                    cancelled = true;
                    break;
                }
                item = std::move(m_queue.front());
                m_queue.pop_front();
                if (std::holds_alternative<MovieVideoItem>(item))
                    --m_queuedVideo;
                else if (const auto* audio = std::get_if<MovieAudioItem>(&item))
                    --m_queuedAudio[size_t(audio->track)];
                origin = m_sessionOrigin;
            }
            std::expected<void, MediaDeviceError> done;
            if (auto* video = std::get_if<MovieVideoItem>(&item)) {
                if (video->conversionError) {
                    done = std::unexpected(*video->conversionError);
                } else if (origin && video->presentationNs >= *origin) {
                    done = encodeVideo(*video->frame, video->presentationNs - *origin);
                    if (m_smallPages && --m_smallPagesFrames <= 0)
                        m_smallPages.reset();
                    if (done)
                        done = fillSilentTracks(video->presentationNs - *origin);
                }
                // Spares beyond what the next pictures take while the encoder keeps up go: those
                // made while the queue backed up would otherwise stay for the whole recording.
                if (video->frame) {
                    std::lock_guard lock(m_mutex);
                    if (m_spareFrames.size() < kMovieSpareVideoFrames)
                        m_spareFrames.push_back(std::move(video->frame));
                }
            } else if (auto* audio = std::get_if<MovieAudioItem>(&item)) {
                if (origin && audio->presentationNs >= *origin)
                    done = encodeAudio(m_audio[size_t(audio->track)], audio->block, audio->presentationNs - *origin);
            } else {
                done = finishFile();
                if (done)
                    break;
            }
            if (!done) {
                failure = done.error();
                break;
            }
        }
        m_smallPages.reset();
        if (cancelled || failure)
            closeFile();  // as it is: no index
        // A write that failed part way may have cut a fragment's header short.
        if (failure)
            trimMovieToWholeFragments(m_path);
        {
            std::lock_guard lock(m_mutex);
            m_queue.clear();
            m_queuedVideo = 0;
            std::fill(m_queuedAudio.begin(), m_queuedAudio.end(), 0);
            if (failure)
                failLocked(*failure);
            else if (cancelled)
                m_status = m_status == Status::writing ? Status::cancelled : m_status;
            else
                m_status = Status::completed;
            m_workerDone = true;
            m_stopped.notify_all();
        }
        // After the status is failed: whoever is told reads it and the error.
        if (failure) {
            std::lock_guard lock(m_failureHookMutex);
            if (m_onFailure)
                m_onFailure();
        }
    }

    std::expected<void, MediaDeviceError> encodeVideo(AVFrame& frame, int64_t relativeNs)
    {
        const int64_t pts = m_api.av_rescale_q(relativeNs, kMovieNanoseconds, kMovieVideoEncoderTimeBase);
        if (pts <= m_video.lastPts)
            return {};
        m_video.lastPts = pts;
        if (m_hardware) {
            if (const int uploaded = m_hardware->upload(frame, *m_video.surface); uploaded < 0)
                return std::unexpected(movieFFmpegError(m_api, uploaded, u"Cannot upload the frame"_s));
            m_video.surface->pts = pts;
            return sendFrame(m_video.encoder, m_video.stream, m_video.surface, u"Video encoding"_s);
        }
        frame.pts = pts;
        return sendFrame(m_video.encoder, m_video.stream, &frame, u"Video encoding"_s);
    }

    // A frame in the format the encoder (or the upload to its surfaces) takes.
    std::expected<MovieFrame, MediaDeviceError> newVideoFrame()
    {
        MovieFrame frame{m_api.av_frame_alloc(), {&m_api}};
        if (!frame)
            return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"Video frame"_s));
        frame->format = m_hardware ? AV_PIX_FMT_NV12 : m_video.encoder->pix_fmt;
        frame->width = m_video.encoder->width;
        frame->height = m_video.encoder->height;
        if (const int allocated = m_api.av_frame_get_buffer(frame.get(), 0); allocated < 0)
            return std::unexpected(movieFFmpegError(m_api, allocated, u"Video frame"_s));
        return frame;
    }

    // The picture into `frame` (a new one when none), at the encoded size. Appending thread.
    std::expected<MovieFrame, MediaDeviceError> convertVideo(const QImage& source, MovieFrame frame)
    {
        std::lock_guard lock(m_convertMutex);
        QImage image = source;
        if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
            image = image.convertToFormat(QImage::Format_RGB32);
        const int encodeWidth = m_video.encoder->width;
        const int encodeHeight = m_video.encoder->height;
        const bool content = image.size() == QSize(m_video.contentWidth, m_video.contentHeight);
        if (content && !m_hardware && m_video.encoder->pix_fmt == AV_PIX_FMT_YUV420P && (image.width() + 1) / 2 * 2 == encodeWidth
            && (image.height() + 1) / 2 * 2 == encodeHeight) {
            auto writable = writableVideoFrame(std::move(frame));
            if (writable)
                convertDirect(image, **writable);
            return writable;
        }
        if (content && image.size() != QSize(encodeWidth, encodeHeight))
            image = paddedToEven(image, encodeWidth, encodeHeight);
        if (!m_video.scaler || m_video.scalerSource != image.size()) {
            m_api.sws_freeContext(m_video.scaler);
            m_video.scaler = makeScaler(image.size(), encodeWidth, encodeHeight);
            if (!m_video.scaler)
                return std::unexpected(movieFFmpegError(m_api, AVERROR(EINVAL), u"Cannot convert the frame"_s));
            m_video.scalerSource = image.size();
        }
        auto writable = writableVideoFrame(std::move(frame));
        if (!writable)
            return writable;
        frame = std::move(*writable);
        // The picture lent to the scaler without a copy: it lives in `image` past the call.
        AVFrame* picture = m_video.source;
        picture->format = AV_PIX_FMT_BGRA;
        picture->width = image.width();
        picture->height = image.height();
        picture->data[0] = const_cast<uint8_t*>(image.constBits());
        picture->linesize[0] = int(image.bytesPerLine());
        picture->buf[0] = m_api.av_buffer_create(picture->data[0], size_t(image.sizeInBytes()), [](void*, uint8_t*) {},
                                                 nullptr, AV_BUFFER_FLAG_READONLY);
        if (!picture->buf[0])
            return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"Video frame"_s));
        const int scaled = m_api.sws_scale_frame(m_video.scaler, frame.get(), picture);
        m_api.av_frame_unref(picture);
        if (scaled < 0)
            return std::unexpected(movieFFmpegError(m_api, scaled, u"Cannot convert the frame"_s));
        return frame;
    }

    // `frame` ready to be written over, or a new one when there is none.
    std::expected<MovieFrame, MediaDeviceError> writableVideoFrame(MovieFrame frame)
    {
        if (!frame)
            return newVideoFrame();
        if (const int writable = m_api.av_frame_make_writable(frame.get()); writable < 0)
            return std::unexpected(movieFFmpegError(m_api, writable, u"Video frame"_s));
        return frame;
    }

    // The picture at the content's size straight into the encoder's 4:2:0 planes (BT.709, limited
    // range, each chroma sample the mean of its 2 × 2 block), without swscale's filters: in bands
    // of rows side by side where one thread would take much of a frame's time. An odd size's
    // extra column and row repeat the last ones.
    void convertDirect(const QImage& image, AVFrame& frame)
    {
        const int width = image.width(), height = image.height();
        if (m_video.conversionBands == 0) {
            const double pixelRate = double(width) * height * m_video.framesPerSecond;
            m_video.conversionBands = std::clamp(int(std::ceil(pixelRate / kMovieDirectConversionPixelRate)), 1, usableProcessorCount());
            if (m_video.conversionBands > 1) {
                m_conversionPool = std::make_unique<QThreadPool>();
                m_conversionPool->setMaxThreadCount(m_video.conversionBands - 1);
            }
        }
        const int bands = std::min(m_video.conversionBands, (height + 1) / 2);
        // Band b starts on an even row, so that its chroma rows are its own.
        const auto first = [&](int b) { return std::min(height, 2 * int(int64_t((height + 1) / 2) * b / bands)); };
        const auto convert = [&](int b) {
            const int top = first(b);
            convertBgrxToYuv420Bt709(image.constBits() + ptrdiff_t(top) * image.bytesPerLine(), int(image.bytesPerLine()), width,
                                     first(b + 1) - top,
                                     {frame.data[0] + ptrdiff_t(top) * frame.linesize[0], frame.linesize[0],
                                      frame.data[1] + ptrdiff_t(top / 2) * frame.linesize[1], frame.linesize[1],
                                      frame.data[2] + ptrdiff_t(top / 2) * frame.linesize[2], frame.linesize[2]});
        };
        if (bands > 1) {
            std::latch done(bands - 1);
            for (int b = 1; b < bands; ++b)
                m_conversionPool->start([&, b] {
                    convert(b);
                    done.count_down();
                });
            convert(0);
            done.wait();
        } else {
            convert(0);
        }
        repeatOddLumaEdge(frame.data[0], frame.linesize[0], width, height, frame.width, frame.height);
    }

    // BGRA at `source` to the encoder's YUV 4:2:0, RGB in (full range) to BT.709 limited-range YUV
    // out. Converted in slices on a thread for each 1080p at 30 fps of pixel rate (one thread
    // converts that in about a third of the time it has): at 4K one thread alone takes most of a
    // frame's time, while more threads than needed only cost their hand-overs.
    SwsContext* makeScaler(QSize source, int width, int height)
    {
        const double pixelRate = double(std::max(source.width() * source.height(), width * height)) * m_video.framesPerSecond;
        const int wanted = int(std::ceil(pixelRate / (1920.0 * 1080.0 * 30.0)));
        const int threads = std::clamp(wanted, 1, usableProcessorCount());
        const std::pair<const char*, int64_t> options[] = {
            {"srcw", source.width()}, {"srch", source.height()}, {"src_format", AV_PIX_FMT_BGRA},
            {"dstw", width},          {"dsth", height},          {"dst_format", m_hardware ? AV_PIX_FMT_NV12 : AV_PIX_FMT_YUV420P},
            {"sws_flags", SWS_BILINEAR}, {"threads", threads},
        };
        SwsContext* scaler = FFmpegLibrary::scaler(m_api, options);
        if (!scaler)
            return nullptr;
        m_api.sws_setColorspaceDetails(scaler, m_api.sws_getCoefficients(SWS_CS_ITU709), 1,
                                       m_api.sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
        return scaler;
    }

    // The picture at an even size, its last column and row repeated.
    static QImage paddedToEven(const QImage& image, int width, int height)
    {
        QImage padded(width, height, QImage::Format_RGB32);
        const int rowBytes = image.width() * 4;
        for (int y = 0; y < height; ++y) {
            const uchar* from = image.constScanLine(std::min(y, image.height() - 1));
            uchar* to = padded.scanLine(y);
            std::memcpy(to, from, size_t(rowBytes));
            if (width > image.width())
                std::memcpy(to + rowBytes, from + rowBytes - 4, 4);
        }
        return padded;
    }

    std::expected<void, MediaDeviceError> encodeAudio(AudioTrack& track, const AudioBlock& block, int64_t relativeNs)
    {
        if (relativeNs <= track.lastPresentationNs || block.frameCount() < 1)
            return {};
        track.lastPresentationNs = relativeNs;
        const int outRate = track.encoder->sample_rate;
        const int outChannels = track.encoder->ch_layout.nb_channels;
        if (!track.resampler || track.resamplerRate != block.sampleRate || track.resamplerChannels != block.channels) {
            m_api.swr_free(&track.resampler);
            AVChannelLayout inLayout{};
            m_api.av_channel_layout_default(&inLayout, block.channels);
            const int opened = FFmpegLibrary::resampler(m_api, &track.resampler, track.encoder->ch_layout, AV_SAMPLE_FMT_FLTP, outRate,
                                                        inLayout, AV_SAMPLE_FMT_FLT, block.sampleRate);
            m_api.av_channel_layout_uninit(&inLayout);
            if (opened < 0)
                return std::unexpected(movieFFmpegError(m_api, opened, u"Audio resampling"_s));
            track.resamplerRate = block.sampleRate;
            track.resamplerChannels = block.channels;
        }
        const int64_t delay = m_api.swr_get_delay(track.resampler, block.sampleRate);
        const int capacity = int(m_api.av_rescale_q_rnd(delay + block.frameCount(), AVRational{1, block.sampleRate},
                                                        AVRational{1, outRate}, AV_ROUND_UP));
        std::vector<std::vector<float>> planes(static_cast<size_t>(outChannels), std::vector<float>(static_cast<size_t>(capacity)));
        std::vector<uint8_t*> planePointers;
        for (auto& plane : planes)
            planePointers.push_back(reinterpret_cast<uint8_t*>(plane.data()));
        const uint8_t* input[] = {reinterpret_cast<const uint8_t*>(block.samples.data())};
        const int converted = m_api.swr_convert(track.resampler, planePointers.data(), capacity, input, block.frameCount());
        if (converted < 0)
            return std::unexpected(movieFFmpegError(m_api, converted, u"Audio resampling"_s));

        // Where the block belongs on the track, against where the track has got to.
        const int64_t wanted = m_api.av_rescale_q(relativeNs, kMovieNanoseconds, AVRational{1, outRate});
        const int64_t reached = track.encodedSamples + m_api.av_audio_fifo_size(track.fifo);
        const int64_t tolerance = m_api.av_rescale_q(kMovieAudioDriftNs, kMovieNanoseconds, AVRational{1, outRate});
        int skip = 0;
        if (!track.started || wanted - reached > tolerance) {
            if (const auto filled = writeSilence(track, std::max<int64_t>(0, wanted - reached)); !filled)
                return filled;
        } else if (reached - wanted > tolerance) {
            skip = int(std::min<int64_t>(reached - wanted, converted));
        }
        track.started = true;
        if (converted > skip) {
            for (auto& pointer : planePointers)
                pointer += size_t(skip) * sizeof(float);
            if (m_api.av_audio_fifo_write(track.fifo, reinterpret_cast<void**>(planePointers.data()), converted - skip) < 0)
                return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"Audio buffer"_s));
        }
        return drainFifo(track, false);
    }

    std::expected<void, MediaDeviceError> fillSilentTracks(int64_t videoNs)
    {
        for (auto& track : m_audio) {
            const int rate = track.encoder->sample_rate;
            const int64_t wanted = m_api.av_rescale_q(videoNs - kMovieSilentTrackNs, kMovieNanoseconds, AVRational{1, rate});
            const int64_t reached = track.encodedSamples + m_api.av_audio_fifo_size(track.fifo);
            if (wanted <= reached)
                continue;
            if (auto filled = writeSilence(track, wanted - reached); !filled)
                return filled;
            track.started = true;
        }
        return {};
    }

    // The sound ends with the last frame's time: what was recorded after it is dropped (as far as
    // it is not encoded yet), a track that fell short is made up with silence.
    std::expected<void, MediaDeviceError> endWithTheVideo(AudioTrack& track)
    {
        const std::optional<int64_t> videoEnd = videoEndSamples(track);
        if (!videoEnd)
            return {};
        const int64_t end = *videoEnd;
        const int64_t reached = track.encodedSamples + m_api.av_audio_fifo_size(track.fifo);
        if (reached < end)
            return writeSilence(track, end - reached);
        const int waiting = m_api.av_audio_fifo_size(track.fifo);
        const int keep = int(std::max<int64_t>(0, waiting - (reached - end)));
        if (keep == waiting)
            return {};
        // The fifo gives out its oldest samples first: those kept are taken out, the rest dropped,
        // and the kept ones put back.
        const int channels = track.encoder->ch_layout.nb_channels;
        std::vector<std::vector<float>> planes(size_t(channels), std::vector<float>(size_t(std::max(keep, 1))));
        std::vector<void*> pointers;
        for (auto& plane : planes)
            pointers.push_back(plane.data());
        if (keep > 0 && m_api.av_audio_fifo_read(track.fifo, pointers.data(), keep) < keep)
            return std::unexpected(movieFFmpegError(m_api, AVERROR(EIO), u"Audio buffer"_s));
        m_api.av_audio_fifo_drain(track.fifo, m_api.av_audio_fifo_size(track.fifo));
        if (keep > 0 && m_api.av_audio_fifo_write(track.fifo, pointers.data(), keep) < keep)
            return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"Audio buffer"_s));
        return {};
    }

    std::expected<void, MediaDeviceError> writeSilence(AudioTrack& track, int64_t samples)
    {
        const int channels = track.encoder->ch_layout.nb_channels;
        static const std::vector<float> zeros(4096, 0.0f);
        std::vector<void*> pointers(size_t(channels), const_cast<float*>(zeros.data()));
        while (samples > 0) {
            const int chunk = int(std::min<int64_t>(samples, int64_t(zeros.size())));
            if (m_api.av_audio_fifo_write(track.fifo, pointers.data(), chunk) < 0)
                return std::unexpected(movieFFmpegError(m_api, AVERROR(ENOMEM), u"Audio buffer"_s));
            samples -= chunk;
            if (auto drained = drainFifo(track, false); !drained)
                return drained;
        }
        return {};
    }

    // Where the picture has got to, in samples of `track`: the end of the last frame encoded;
    // none before the first.
    std::optional<int64_t> videoEndSamples(const AudioTrack& track) const
    {
        if (m_video.lastPts == std::numeric_limits<int64_t>::min())
            return std::nullopt;
        const int64_t end = m_video.lastPts + kMovieVideoEncoderTimeBase.den / std::max(1, m_video.framesPerSecond);
        return m_api.av_rescale_q(end, kMovieVideoEncoderTimeBase, AVRational{1, track.encoder->sample_rate});
    }

    // Encodes every whole frame in the fifo that the picture has reached (sound ahead of it waits,
    // so that the end can still cut what came after the last frame); at the end also the rest, as
    // a short last frame.
    std::expected<void, MediaDeviceError> drainFifo(AudioTrack& track, bool last)
    {
        while (true) {
            const int available = m_api.av_audio_fifo_size(track.fifo);
            if (available < 1 || (available < track.frameSize && !last))
                return {};
            if (const std::optional<int64_t> reached = videoEndSamples(track);
                !last && (!reached || track.encodedSamples + track.frameSize > *reached))
                return {};
            const int take = std::min(available, track.frameSize);
            m_api.av_frame_unref(track.frame);
            track.frame->nb_samples = take;
            track.frame->format = AV_SAMPLE_FMT_FLTP;
            track.frame->sample_rate = track.encoder->sample_rate;
            m_api.av_channel_layout_copy(&track.frame->ch_layout, &track.encoder->ch_layout);
            if (const int allocated = m_api.av_frame_get_buffer(track.frame, 0); allocated < 0)
                return std::unexpected(movieFFmpegError(m_api, allocated, u"Audio frame"_s));
            if (m_api.av_audio_fifo_read(track.fifo, reinterpret_cast<void**>(track.frame->data), take) < take)
                return std::unexpected(movieFFmpegError(m_api, AVERROR(EIO), u"Audio buffer"_s));
            track.frame->pts = track.encodedSamples;
            track.encodedSamples += take;
            if (auto sent = sendFrame(track.encoder, track.stream, track.frame, u"Audio encoding"_s); !sent)
                return sent;
        }
    }

    // Sends a frame (none: flush) and muxes every packet the encoder gives back.
    std::expected<void, MediaDeviceError> sendFrame(AVCodecContext* encoder, AVStream* stream, AVFrame* frame,
                                                    const QString& step)
    {
        if (const int sent = m_api.avcodec_send_frame(encoder, frame); sent < 0 && !(frame == nullptr && sent == AVERROR_EOF))
            return std::unexpected(movieFFmpegError(m_api, sent, step));
        while (true) {
            const int received = m_api.avcodec_receive_packet(encoder, m_packet);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return {};
            if (received < 0)
                return std::unexpected(movieFFmpegError(m_api, received, step));
            m_api.av_packet_rescale_ts(m_packet, encoder->time_base, stream->time_base);
            m_packet->stream_index = stream->index;
            if (stream == m_video.stream) {
                // The frame before is written now that its length is known.
                const int64_t duration = m_heldVideoPacket->data ? m_packet->dts - m_heldVideoPacket->dts : 0;
                auto written = writeHeldVideoPacket(duration);
                m_api.av_packet_move_ref(m_heldVideoPacket, m_packet);
                if (!written)
                    return written;
                continue;
            }
            const int written = m_api.av_interleaved_write_frame(m_format, m_packet);
            m_api.av_packet_unref(m_packet);
            if (written < 0)
                return std::unexpected(movieFFmpegError(m_api, written, u"Cannot write the movie"_s));
            writeDisplaySizeOnce();
        }
    }

    // The held video packet to the muxer, `duration` long in the stream's time base (below 1, as
    // the frame before it, or one frame period). A fragment closed while a frame's length is
    // unknown has the muxer guess it, and the fragment after starts where the guess ends.
    std::expected<void, MediaDeviceError> writeHeldVideoPacket(int64_t duration)
    {
        if (!m_heldVideoPacket->data)
            return {};
        if (duration > 0)
            m_videoPacketDuration = duration;
        else if (m_videoPacketDuration < 1)
            m_videoPacketDuration = m_api.av_rescale_q(1, AVRational{1, m_video.framesPerSecond}, m_video.stream->time_base);
        m_heldVideoPacket->duration = m_videoPacketDuration;
        const int written = m_api.av_interleaved_write_frame(m_format, m_heldVideoPacket);
        m_api.av_packet_unref(m_heldVideoPacket);
        if (written < 0)
            return std::unexpected(movieFFmpegError(m_api, written, u"Cannot write the movie"_s));
        writeDisplaySizeOnce();
        return {};
    }

    std::expected<void, MediaDeviceError> finishFile()
    {
        if (auto flushed = sendFrame(m_video.encoder, m_video.stream, nullptr, u"Video encoding"_s); !flushed)
            return flushed;
        if (auto written = writeHeldVideoPacket(0); !written)
            return written;
        for (auto& track : m_audio) {
            if (auto ended = endWithTheVideo(track); !ended)
                return ended;
            if (auto drained = drainFifo(track, true); !drained)
                return drained;
            if (auto flushed = sendFrame(track.encoder, track.stream, nullptr, u"Audio encoding"_s); !flushed)
                return flushed;
        }
        if (const int trailer = m_api.av_write_trailer(m_format); trailer < 0)
            return std::unexpected(movieFFmpegError(m_api, trailer, u"Cannot write the movie index"_s));
        writeDisplaySizeOnce();
        const int error = m_format->pb ? m_format->pb->error : 0;
        m_format->pb = nullptr;
        const int closed = m_sink.close();
        if (error < 0)
            return std::unexpected(movieFFmpegError(m_api, error, u"Cannot write the movie"_s));
        if (closed < 0)
            return std::unexpected(movieFFmpegError(m_api, closed, u"Cannot close the movie"_s));
        // The fragmented file plays as it is; the plain one also seeks at once and streams. Where
        // there is no room for the copy, or the copy fails, the fragmented file stays.
        rewriteMovieAsPlain(m_api, m_path, m_container, displaySize(), [this](int64_t bytes) { return hasRoomFor(bytes); });
        return {};
    }

    // An odd area's size into the video track's header, once the index is on the disk (with the
    // first fragment).
    void writeDisplaySizeOnce()
    {
        if (m_displaySizeWritten)
            return;
        const QSize shown = displaySize();
        if (shown.isEmpty()) {
            m_displaySizeWritten = true;
            return;
        }
        m_api.avio_flush(m_format->pb);
        m_displaySizeWritten = setMovieVideoTrackDisplaySize(m_path, shown);
    }

    // The content size when it differs from the coded one, else none.
    QSize displaySize() const
    {
        const QSize content(m_video.contentWidth, m_video.contentHeight);
        return content == QSize(m_video.encoder->width, m_video.encoder->height) ? QSize() : content;
    }

    bool hasRoomFor(int64_t bytes) const
    {
        if (m_check && m_check(0, bytes) != 0)
            return false;
        struct statvfs volume {};
        const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
        if (::statvfs(folder.constData(), &volume) != 0)
            return false;
        return int64_t(volume.f_bavail) * int64_t(volume.f_frsize) >= bytes;
    }

    // The pixel shape that shows a picture coded at `coded` with the proportions of `content`.
    static AVRational movieDisplayShape(int contentWidth, int contentHeight, int codedWidth, int codedHeight)
    {
        if (contentWidth == codedWidth && contentHeight == codedHeight)
            return AVRational{0, 1};
        int64_t num = int64_t(contentWidth) * codedHeight;
        int64_t den = int64_t(contentHeight) * codedWidth;
        const int64_t divisor = std::gcd(num, den);
        return AVRational{int(num / divisor), int(den / divisor)};
    }

    const FFmpegApi& m_api;
    AVFormatContext* m_format;
    const QString m_path;
    const MovieContainer m_container;
    const MovieEncoderNames m_encoders;
    const MovieWriteCheck m_check;
    MovieFileSink m_sink;
    bool m_displaySizeWritten = false;  // writer thread
    AVPacket* m_packet = nullptr;
    AVPacket* m_heldVideoPacket = nullptr;  // writer thread: the last video packet, until the next one's time is known
    int64_t m_videoPacketDuration = 0;       // writer thread: the length given to the last one written
    VideoTrack m_video;
    std::unique_ptr<MovieHardwareFrames> m_hardware;  // the surfaces of a hardware encoder
    QString m_videoEncoder;
    std::vector<AudioTrack> m_audio;  // fixed once writing starts

    std::mutex m_convertMutex;  // one conversion at a time
    std::unique_ptr<QThreadPool> m_conversionPool;  // under m_convertMutex: a direct conversion's other bands
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_stopped;
    std::condition_variable m_converted;
    std::deque<MovieWorkItem> m_queue;
    std::vector<MovieFrame> m_spareFrames;  // converted frames back from the encoder, for the next pictures
    int m_queuedVideo = 0;    // queued or being converted
    int m_videoQueueDepth = kMovieVideoQueueMinimum;
    int m_convertingVideo = 0;
    std::vector<int> m_queuedAudio;
    Status m_status = Status::unknown;
    std::optional<MediaDeviceError> m_error;
    std::optional<int64_t> m_sessionOrigin;
    bool m_inputsFinished = false;
    bool m_finishRequested = false;
    bool m_abort = false;
    bool m_workerDone = false;
    // Held while the failure hook runs, so that removing it waits for a call under way.
    std::mutex m_failureHookMutex;
    std::function<void()> m_onFailure;
    std::thread m_worker;
    // From opening the software encoder until it has had its first frames (writer thread then).
    std::optional<SmallPagesHold> m_smallPages;
    int m_smallPagesFrames = 0;
};

class FFmpegMovieWriterFactory final : public MovieWriterFactory {
public:
    FFmpegMovieWriterFactory(MovieEncoderNames encoders, MovieWriteCheck check)
        : m_encoders(std::move(encoders)), m_check(std::move(check))
    {
    }

    std::expected<std::unique_ptr<MovieWriter>, MediaDeviceError> create(const QString& path,
                                                                        MovieContainer container) override
    {
        const auto& api = FFmpegLibrary::process();
        if (!api)
            return std::unexpected(movieNotInstalled(api.error()));
        if (path.isEmpty())
            return std::unexpected(movieFFmpegError(*api, AVERROR(EINVAL), u"No movie file"_s));
        AVFormatContext* format = nullptr;
        const char* name = movieMuxerName(container);
        const QByteArray file = path.toUtf8();
        if (const int allocated = api->avformat_alloc_output_context2(&format, nullptr, name, file.constData());
            allocated < 0 || !format)
            return std::unexpected(movieFFmpegError(*api, allocated < 0 ? allocated : AVERROR(ENOMEM), u"Cannot create the movie writer"_s));
        return std::make_unique<FFmpegMovieWriter>(*api, format, path, container, m_encoders, m_check);
    }

private:
    MovieEncoderNames m_encoders;
    MovieWriteCheck m_check;
};

class FFmpegMovieFileProbe final : public MovieFileProbe {
public:
    std::optional<MovieFileFacts> probe(const QString& path) const override
    {
        const auto& api = FFmpegLibrary::process();
        if (!api || !QFileInfo(path).isFile())
            return std::nullopt;
        AVFormatContext* format = nullptr;
        const QByteArray file = path.toUtf8();
        const AVInputFormat* mov = api->av_find_input_format("mov");
        if (api->avformat_open_input(&format, file.constData(), mov, nullptr) < 0)
            return std::nullopt;
        // The header holds the track list and the index: nothing is decoded.
        MovieFileFacts facts;
        int audio = 0;
        const AVStream* video = nullptr;
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVStream* stream = format->streams[i];
            if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                ++audio;
            else if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !video)
                video = stream;
        }
        facts.audioTrackCount = audio;
        if (QFile header(path); header.open(QIODevice::ReadOnly) && movieHeaderLacksTimescale(header.handle()))
            format->duration = AV_NOPTS_VALUE;  // the video track's length stands instead
        if (format->duration > 0)
            facts.durationSeconds = double(format->duration) / AV_TIME_BASE;
        else if (video && video->duration > 0 && video->time_base.den > 0)
            facts.durationSeconds = double(video->duration) * av_q2d(video->time_base);
        if (video) {
            facts.hasDecodableVideo = api->avcodec_find_decoder(video->codecpar->codec_id) != nullptr;
            if (video->avg_frame_rate.num > 0 && video->avg_frame_rate.den > 0)
                facts.nominalFrameRate = av_q2d(video->avg_frame_rate);
            facts.minFrameDurationSeconds = shortestFrame(*api, video);
        }
        api->avformat_close_input(&format);
        return facts;
    }

    bool decodesVideoFrame(const QString& path) const override
    {
        const auto& api = FFmpegLibrary::process();
        if (!api || !QFileInfo(path).isFile())
            return false;
        AVFormatContext* format = nullptr;
        const QByteArray file = path.toUtf8();
        if (api->avformat_open_input(&format, file.constData(), api->av_find_input_format("mov"), nullptr) < 0)
            return false;
        bool decoded = false;
        const AVCodec* codec = nullptr;
        const int index = api->av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        AVCodecContext* decoder = index >= 0 && codec ? api->avcodec_alloc_context3(codec) : nullptr;
        AVPacket* packet = api->av_packet_alloc();
        AVFrame* frame = api->av_frame_alloc();
        if (decoder && packet && frame && api->avcodec_parameters_to_context(decoder, format->streams[index]->codecpar) >= 0
            && api->avcodec_open2(decoder, codec, nullptr) >= 0) {
            // A picture may need a few packets (and, at the end, the decoder's flush).
            bool ended = false;
            for (int packets = 0; !decoded && !ended && packets < 600;) {
                const int read = api->av_read_frame(format, packet);
                if (read < 0) {
                    ended = true;
                    api->avcodec_send_packet(decoder, nullptr);
                } else if (packet->stream_index == index) {
                    ++packets;
                    const int sent = api->avcodec_send_packet(decoder, packet);
                    api->av_packet_unref(packet);
                    if (sent < 0 && sent != AVERROR(EAGAIN))
                        continue;
                } else {
                    api->av_packet_unref(packet);
                    continue;
                }
                decoded = api->avcodec_receive_frame(decoder, frame) >= 0;
            }
        }
        api->av_frame_free(&frame);
        api->av_packet_free(&packet);
        api->avcodec_free_context(&decoder);
        api->avformat_close_input(&format);
        return decoded;
    }

private:
    // The smallest step between successive decode times of the track's index.
    static std::optional<double> shortestFrame(const FFmpegApi& api, const AVStream* stream)
    {
        AVStream* indexed = const_cast<AVStream*>(stream);
        const int count = api.avformat_index_get_entries_count(indexed);
        std::optional<int64_t> shortest;
        for (int i = 1; i < count; ++i) {
            const AVIndexEntry* previous = api.avformat_index_get_entry(indexed, i - 1);
            const AVIndexEntry* entry = api.avformat_index_get_entry(indexed, i);
            if (!previous || !entry)
                break;
            const int64_t step = entry->timestamp - previous->timestamp;
            if (step > 0 && (!shortest || step < *shortest))
                shortest = step;
        }
        if (!shortest)
            return std::nullopt;
        return double(*shortest) * av_q2d(stream->time_base);
    }
};

}  // namespace

std::unique_ptr<MovieWriterFactory> ffmpegMovieWriters(MovieEncoderNames encoders, MovieWriteCheck check)
{
    return std::make_unique<FFmpegMovieWriterFactory>(std::move(encoders), std::move(check));
}

const MovieFileProbe& ffmpegMovieFileProbe()
{
    static const FFmpegMovieFileProbe probe;
    return probe;
}
