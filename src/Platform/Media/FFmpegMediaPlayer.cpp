#include "Platform/Media/FFmpegMediaPlayer.h"

#include "Platform/Media/FFmpegApi.h"
#include "Platform/Media/FFmpegMovieInput.h"
#include "Platform/Audio/PulseAudioPlaybackStream.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QScopeGuard>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcMediaPlayer, "dezavovuru.MediaPlayer")

namespace {

using SteadyClock = std::chrono::steady_clock;

// Times closer than this are the same time (stamps go through rational time bases).
constexpr double kTimeEpsilon = 1e-6;
// Sound packets kept while the sound is not played (paused scrubbing reads ahead in the file);
// past this they are dropped and the sound is found again by a seek when playing starts.
constexpr size_t kMaxQueuedSoundPackets = 1024;
// The sound's output: interleaved float stereo at the track's own rate.
constexpr int kOutputChannels = 2;
// Longest wait of the playing worker, so the sound buffer never runs dry.
constexpr auto kMaxPlayingWait = std::chrono::milliseconds(20);
// Sound stamps this many frames off the expected position are taken as contiguous.
constexpr int64_t kSoundJitterFrames = 2;

struct FrameFreer {
    const FFmpegApi* api;
    void operator()(AVFrame* f) const { api->av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;

struct Track {
    int index = -1;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    std::deque<AVPacket*> queue;
    bool flushed = false;  // the end of the file was sent to the decoder
};

// One sound track with its conversion to the output's format and rate.
struct SoundTrack {
    Track track;
    int id = 0;  // the container's track id
    SwrContext* resampler = nullptr;
    double decodedUntil = -std::numeric_limits<double>::infinity();
};

// The demuxer and the decoders of one file. The worker's thread only.
class MediaFile {
public:
    explicit MediaFile(const FFmpegApi& api) : m_api(api) {}
    ~MediaFile()
    {
        dropSound();
        clearQueue(m_video);
        if (m_video.codec)
            m_api.avcodec_free_context(&m_video.codec);
        if (m_packet)
            m_api.av_packet_free(&m_packet);
        if (m_scaler)
            m_api.sws_freeContext(m_scaler);
        if (m_format)
            m_api.avformat_close_input(&m_format);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    std::expected<void, QString> open(const QString& path)
    {
        // Opened without blocking (a fifo would block) and checked as opened, so FFmpeg reads the
        // regular file that was checked, through the file protocol on this descriptor.
        const QByteArray encoded = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        m_fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            return std::unexpected(u"The video file could not be opened: %1."_s.arg(QString::fromLocal8Bit(std::strerror(errno))));
        struct stat info {};
        if (::fstat(m_fd, &info) != 0)
            return std::unexpected(u"The video file could not be opened: %1."_s.arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (!S_ISREG(info.st_mode))
            return std::unexpected(u"The video file could not be opened: it is not a regular file."_s);

        // A GIF by its signature, else QuickTime/MP4; no other demuxer sees the file, and only the
        // file protocol is allowed, so a file that is really a playlist or a reference movie
        // cannot make FFmpeg read other files or reach the network.
        char head[6] = {};
        const bool gif = ::pread(m_fd, head, sizeof head, 0) == ssize_t(sizeof head)
                         && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0);
        AVDictionary* options = nullptr;
        m_api.av_dict_set(&options, "protocol_whitelist", "file", 0);
        if (!gif)
            m_api.av_dict_set(&options, "enable_drefs", "0", 0);
        const QByteArray url = "file:/proc/self/fd/" + QByteArray::number(m_fd);
        const int opened = m_api.avformat_open_input(&m_format, url.constData(), m_api.av_find_input_format(gif ? "gif" : "mov"), &options);
        m_api.av_dict_free(&options);
        if (opened < 0)
            return std::unexpected(u"The video file could not be opened (%1)."_s.arg(FFmpegLibrary::errorText(m_api, opened)));
        if (!gif && movieHeaderLacksTimescale(m_fd))
            m_format->duration = AV_NOPTS_VALUE;  // the tracks' lengths stand instead
        m_api.avformat_find_stream_info(m_format, nullptr);
        m_origin = m_format->start_time != AV_NOPTS_VALUE ? double(m_format->start_time) / AV_TIME_BASE : 0.0;

        const AVCodec* videoDecoder = nullptr;
        m_video.index = m_api.av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &videoDecoder, 0);
        if (m_video.index == AVERROR_DECODER_NOT_FOUND)
            return std::unexpected(u"The video could not be decoded (%1)."_s.arg(FFmpegLibrary::errorText(m_api, m_video.index)));
        bool anySound = false;
        for (unsigned i = 0; i < m_format->nb_streams; ++i)
            anySound = anySound || m_format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
        if (m_video.index < 0 && !anySound)
            return std::unexpected(u"The file holds neither video nor sound."_s);
        if (m_video.index >= 0) {
            if (auto opened = openDecoder(m_video, *videoDecoder, 0); !opened)
                return std::unexpected(u"The video could not be decoded (%1)."_s.arg(opened.error()));
            m_orientation = movieDisplayOrientation(m_api, *m_video.stream);
        }
        // Every sound track, converted to the first one's rate.
        for (unsigned i = 0; i < m_format->nb_streams; ++i) {
            const AVStream& stream = *m_format->streams[i];
            if (stream.codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
                continue;
            auto sound = std::make_unique<SoundTrack>();
            sound->track.index = int(i);
            sound->id = stream.id;
            const AVCodec* decoder = m_api.avcodec_find_decoder(stream.codecpar->codec_id);
            const std::expected<void, QString> opened =
                decoder ? openDecoder(sound->track, *decoder, 1) : std::expected<void, QString>(std::unexpected(u"no decoder"_s));
            if (opened && m_outputRate == 0)
                m_outputRate = sound->track.codec->sample_rate;
            if (!opened || !openResampler(*sound)) {
                qCWarning(lcMediaPlayer) << "Sound track" << stream.id << "cannot be played:" << (opened ? u"no resampler"_s : opened.error());
                closeSound(*sound);
                continue;
            }
            m_sound.push_back(std::move(sound));
        }
        if (!hasVideo() && !hasSound())
            return std::unexpected(u"The file's sound cannot be played."_s);
        m_byStream.assign(m_format->nb_streams, nullptr);
        if (hasVideo())
            m_byStream[size_t(m_video.index)] = &m_video;
        for (const auto& sound : m_sound)
            m_byStream[size_t(sound->track.index)] = &sound->track;
        for (unsigned i = 0; i < m_format->nb_streams; ++i)
            if (!m_byStream[i])
                m_format->streams[i]->discard = AVDISCARD_ALL;

        if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
            m_duration = double(m_format->duration) / AV_TIME_BASE;
        else if (const Track& main = hasVideo() ? m_video : m_sound.front()->track;
                 main.stream->duration != AV_NOPTS_VALUE && main.stream->duration > 0)
            m_duration = double(main.stream->duration) * av_q2d(main.stream->time_base);
        if (!(m_duration > 0) || !std::isfinite(m_duration))
            return std::unexpected(u"The video's length is not recorded."_s);
        m_packet = m_api.av_packet_alloc();
        if (!m_packet)
            return std::unexpected(u"The video could not be decoded (no memory)."_s);
        return {};
    }

    double duration() const { return m_duration; }
    bool hasVideo() const { return m_video.index >= 0; }
    bool hasSound() const { return !m_sound.empty(); }
    // The rate every sound track is converted to.
    int soundRate() const { return m_outputRate; }
    size_t soundTrackCount() const { return m_sound.size(); }
    int soundTrackID(size_t track) const { return m_sound[track]->id; }

    // Stops decoding the sound (nothing plays it); its packets are skipped from now on.
    void dropSound()
    {
        for (const auto& sound : m_sound) {
            m_format->streams[sound->track.index]->discard = AVDISCARD_ALL;
            m_byStream[size_t(sound->track.index)] = nullptr;
            closeSound(*sound);
        }
        m_sound.clear();
    }

    // The next picture in presentation order; null at the end (a decoding error ends it too).
    FramePtr nextVideoFrame() { return receive(m_video); }
    // Pictures that nothing refers to and whose span ends before `seconds` (never the video's
    // last) are not decoded from now on; −∞ decodes every one.
    void skipPicturesEndingBefore(double seconds)
    {
        m_skipBefore = seconds;
        if (hasVideo() && m_video.stream->duration != AV_NOPTS_VALUE && m_video.stream->duration > 0) {
            const int64_t start = m_video.stream->start_time != AV_NOPTS_VALUE ? m_video.stream->start_time : 0;
            m_skipBefore = std::min(seconds, double(start + m_video.stream->duration) * av_q2d(m_video.stream->time_base) - m_origin);
        } else {
            m_skipBefore = -std::numeric_limits<double>::infinity();
        }
    }
    double videoTime(const AVFrame& frame) const { return timeOf(frame, m_video); }

    // The next block of sound track `track` as interleaved float stereo at soundRate(), with the
    // time of its first sample (−∞ when neither it nor an earlier block since the seek is
    // stamped); false at the end.
    bool nextSound(size_t track, std::vector<float>& samples, double& start)
    {
        SoundTrack& sound = *m_sound[track];
        FramePtr frame = receive(sound.track);
        if (!frame)
            return false;
        const double rate = soundRate();
        const bool stamped = frame->best_effort_timestamp != AV_NOPTS_VALUE || frame->pts != AV_NOPTS_VALUE;
        start = stamped ? timeOf(*frame, sound.track) : sound.decodedUntil;
        const int inRate = std::max(frame->sample_rate, 1);
        const int capacity = int(int64_t(frame->nb_samples) * m_outputRate / inRate) + 256;
        samples.resize(size_t(capacity) * kOutputChannels);
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data())};
        const int converted = m_api.swr_convert(sound.resampler, out, capacity, const_cast<const uint8_t**>(frame->extended_data),
                                                frame->nb_samples);
        samples.resize(size_t(std::max(converted, 0)) * kOutputChannels);
        sound.decodedUntil = start + std::max(converted, 0) / rate;
        return true;
    }
    // How far the sound has been decoded since the last seek (−∞ before any).
    double soundDecodedUntil() const
    {
        double until = -std::numeric_limits<double>::infinity();
        for (const auto& sound : m_sound)
            until = std::max(until, sound->decodedUntil);
        return until;
    }
    // No sound packet was dropped since the last seek.
    bool soundInSync() const { return m_soundInSync; }

    // Moves every stream to the keyframe at or before `seconds`; the decoders start afresh.
    void seek(double seconds)
    {
        int rc = 0;
        if (hasVideo()) {
            const auto ts = int64_t(std::floor((seconds + m_origin) / av_q2d(m_video.stream->time_base)));
            rc = m_api.av_seek_frame(m_format, m_video.index, ts, AVSEEK_FLAG_BACKWARD);
        } else {
            rc = m_api.av_seek_frame(m_format, -1, int64_t((seconds + m_origin) * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
        }
        if (rc < 0)
            qCWarning(lcMediaPlayer) << "Seeking to" << seconds << "failed:" << FFmpegLibrary::errorText(m_api, rc);
        const auto restart = [this](Track& track) {
            clearQueue(track);
            track.flushed = false;
            if (track.codec)
                m_api.avcodec_flush_buffers(track.codec);
        };
        restart(m_video);
        for (const auto& sound : m_sound) {
            restart(sound->track);
            m_api.swr_init(sound->resampler);  // drops what it held of the old position
            sound->decodedUntil = -std::numeric_limits<double>::infinity();
        }
        m_fileEnded = false;
        m_soundInSync = true;
    }

    // The time of the keyframe a seek to `seconds` lands on, from the file's index; none without one.
    std::optional<double> keyframeAtOrBefore(double seconds) const
    {
        if (!hasVideo())
            return std::nullopt;
        const auto ts = int64_t(std::floor((seconds + m_origin) / av_q2d(m_video.stream->time_base)));
        const int i = m_api.av_index_search_timestamp(m_video.stream, ts, AVSEEK_FLAG_BACKWARD);
        const AVIndexEntry* entry = i >= 0 ? m_api.avformat_index_get_entry(m_video.stream, i) : nullptr;
        if (!entry)
            return std::nullopt;
        return double(entry->timestamp) * av_q2d(m_video.stream->time_base) - m_origin;
    }

    // `frame` as Format_RGB32, upright (the stream's display matrix applied, so a quarter turn
    // swaps its sides); null when it cannot be converted.
    QImage picture(const AVFrame& frame)
    {
        m_scaler = m_api.sws_getCachedContext(m_scaler, frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                              frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_scaler)
            return {};
        const int space = frame.colorspace == AVCOL_SPC_BT709       ? SWS_CS_ITU709
                          : frame.colorspace == AVCOL_SPC_BT2020_NCL ? SWS_CS_BT2020
                                                                     : SWS_CS_DEFAULT;
        const int fullRange = frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0;
        if (m_scaler != m_colourScaler || space != m_colourSpace || fullRange != m_fullRange) {
            m_api.sws_setColorspaceDetails(m_scaler, m_api.sws_getCoefficients(space), fullRange,
                                           m_api.sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
            m_colourScaler = m_scaler;
            m_colourSpace = space;
            m_fullRange = fullRange;
        }
        // swscale's vector code may write a little past a row's last pixel and past the last
        // row: rows padded to 64 pixels and a spare row, the image a view of the first ones.
        const qsizetype stride = qsizetype((frame.width + 63) & ~63) * 4;
        auto* bits = static_cast<uchar*>(std::malloc(size_t(stride) * size_t(frame.height + 1)));
        if (!bits)
            return {};
        QImage image(bits, frame.width, frame.height, stride, QImage::Format_RGB32, [](void* p) { std::free(p); }, bits);
        uint8_t* planes[4] = {bits, nullptr, nullptr, nullptr};
        const int strides[4] = {int(stride), 0, 0, 0};
        if (m_api.sws_scale(m_scaler, frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0)
            return {};
        if (!m_orientation.isIdentity())
            return image.transformed(m_orientation);
        return image;
    }

private:
    std::expected<void, QString> openDecoder(Track& track, const AVCodec& decoder, int threads)
    {
        track.stream = m_format->streams[track.index];
        track.codec = m_api.avcodec_alloc_context3(&decoder);
        if (!track.codec)
            return std::unexpected(u"no memory"_s);
        if (const int rc = m_api.avcodec_parameters_to_context(track.codec, track.stream->codecpar); rc < 0)
            return std::unexpected(FFmpegLibrary::errorText(m_api, rc));
        track.codec->thread_count = threads;
        track.codec->pkt_timebase = track.stream->time_base;
        if (const int rc = m_api.avcodec_open2(track.codec, &decoder, nullptr); rc < 0)
            return std::unexpected(FFmpegLibrary::errorText(m_api, rc));
        return {};
    }

    void closeSound(SoundTrack& sound)
    {
        clearQueue(sound.track);
        if (sound.track.codec)
            m_api.avcodec_free_context(&sound.track.codec);
        if (sound.resampler)
            m_api.swr_free(&sound.resampler);
    }

    bool openResampler(SoundTrack& sound)
    {
        const AVCodecContext& codec = *sound.track.codec;
        if (codec.sample_rate <= 0)
            return false;
        AVChannelLayout in{};
        if (codec.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            m_api.av_channel_layout_default(&in, codec.ch_layout.nb_channels);
        else if (m_api.av_channel_layout_copy(&in, &codec.ch_layout) < 0)
            return false;
        AVChannelLayout out{};
        m_api.av_channel_layout_default(&out, kOutputChannels);
        const int rc = FFmpegLibrary::resampler(m_api, &sound.resampler, out, AV_SAMPLE_FMT_FLT, m_outputRate, in, codec.sample_fmt,
                                                codec.sample_rate);
        m_api.av_channel_layout_uninit(&in);
        m_api.av_channel_layout_uninit(&out);
        return rc >= 0;
    }

    void setSkipping(const AVPacket& packet)
    {
        bool skippable = false;
        if (m_skipBefore > -std::numeric_limits<double>::infinity() && packet.pts != AV_NOPTS_VALUE && packet.duration > 0) {
            const double end = double(packet.pts + packet.duration) * av_q2d(m_video.stream->time_base) - m_origin;
            skippable = end < m_skipBefore - kTimeEpsilon;
        }
        const AVDiscard wanted = skippable ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
        if (m_video.codec->skip_frame != wanted)
            m_video.codec->skip_frame = wanted;
    }

    double timeOf(const AVFrame& frame, const Track& track) const
    {
        const int64_t stamp = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
        return stamp == AV_NOPTS_VALUE ? 0.0 : double(stamp) * av_q2d(track.stream->time_base) - m_origin;
    }

    void clearQueue(Track& track)
    {
        for (AVPacket* packet : track.queue)
            m_api.av_packet_free(&packet);
        track.queue.clear();
    }

    // Reads packets until one of `wanted` is queued; false at the end of the file.
    bool readInto(const Track& wanted)
    {
        while (!m_fileEnded) {
            const int rc = m_api.av_read_frame(m_format, m_packet);
            if (rc < 0) {
                if (rc != AVERROR_EOF)
                    qCWarning(lcMediaPlayer) << "Reading the file failed:" << FFmpegLibrary::errorText(m_api, rc);
                m_fileEnded = true;
                return false;
            }
            const int stream = m_packet->stream_index;
            Track* track = stream >= 0 && size_t(stream) < m_byStream.size() ? m_byStream[size_t(stream)] : nullptr;
            if (!track) {
                m_api.av_packet_unref(m_packet);
                continue;
            }
            if (track != &m_video && track->queue.size() >= kMaxQueuedSoundPackets) {
                clearQueue(*track);
                m_soundInSync = false;
            }
            AVPacket* kept = m_api.av_packet_alloc();
            if (!kept) {
                m_api.av_packet_unref(m_packet);
                continue;
            }
            m_api.av_packet_move_ref(kept, m_packet);
            track->queue.push_back(kept);
            if (track == &wanted)
                return true;
        }
        return false;
    }

    FramePtr receive(Track& track)
    {
        if (track.index < 0)
            return FramePtr(nullptr, FrameFreer{&m_api});
        FramePtr frame(m_api.av_frame_alloc(), FrameFreer{&m_api});
        if (!frame)
            return frame;
        for (;;) {
            const int rc = m_api.avcodec_receive_frame(track.codec, frame.get());
            if (rc == 0)
                return frame;
            if (rc != AVERROR(EAGAIN)) {
                if (rc != AVERROR_EOF)
                    qCWarning(lcMediaPlayer) << "Decoding failed:" << FFmpegLibrary::errorText(m_api, rc);
                return FramePtr(nullptr, FrameFreer{&m_api});
            }
            if (track.flushed)
                return FramePtr(nullptr, FrameFreer{&m_api});
            if (track.queue.empty() && !readInto(track)) {
                m_api.avcodec_send_packet(track.codec, nullptr);
                track.flushed = true;
                continue;
            }
            AVPacket* packet = track.queue.front();
            track.queue.pop_front();
            if (&track == &m_video)
                setSkipping(*packet);
            const int sent = m_api.avcodec_send_packet(track.codec, packet);
            m_api.av_packet_free(&packet);
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                qCWarning(lcMediaPlayer) << "Decoding failed:" << FFmpegLibrary::errorText(m_api, sent);
                return FramePtr(nullptr, FrameFreer{&m_api});
            }
        }
    }

    const FFmpegApi& m_api;
    AVFormatContext* m_format = nullptr;
    AVPacket* m_packet = nullptr;
    int m_fd = -1;
    Track m_video;
    std::vector<std::unique_ptr<SoundTrack>> m_sound;
    std::vector<Track*> m_byStream;  // by stream index; null for a stream not decoded
    int m_outputRate = 0;
    SwsContext* m_scaler = nullptr;
    SwsContext* m_colourScaler = nullptr;
    int m_colourSpace = -1;
    int m_fullRange = -1;
    QTransform m_orientation;  // of the video stream's display matrix
    double m_origin = 0;
    double m_duration = 0;
    bool m_fileEnded = false;
    bool m_soundInSync = true;
    double m_skipBefore = -std::numeric_limits<double>::infinity();
};

// Plays interleaved float stereo faster or slower with its pitch kept: libavfilter's atempo,
// chained so each instance stays within 0.5 … 2. The worker's thread only.
class TempoFilter {
public:
    enum class Pull { frames, needsInput, ended };

    explicit TempoFilter(const FFmpegApi& api) : m_api(api) {}
    ~TempoFilter() { close(); }
    TempoFilter(const TempoFilter&) = delete;
    TempoFilter& operator=(const TempoFilter&) = delete;

    bool isOpen() const { return m_graph != nullptr; }

    // A new graph for `tempo` at `sampleRate`; what the old one held is dropped. False when
    // libavfilter refused it.
    bool open(int sampleRate, double tempo)
    {
        close();
        m_sampleRate = sampleRate;
        m_graph = m_api.avfilter_graph_alloc();
        if (!m_graph)
            return false;
        const QByteArray source = "time_base=1/" + QByteArray::number(sampleRate) + ":sample_rate=" + QByteArray::number(sampleRate)
                                  + ":sample_fmt=flt:channel_layout=stereo";
        if (m_api.avfilter_graph_create_filter(&m_source, m_api.avfilter_get_by_name("abuffer"), "in", source.constData(), nullptr,
                                               m_graph) < 0
            || m_api.avfilter_graph_create_filter(&m_sink, m_api.avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr,
                                                  m_graph) < 0) {
            close();
            return false;
        }
        AVFilterContext* last = m_source;
        int n = 0;
        const auto append = [&](const char* filter, const QByteArray& arguments) {
            AVFilterContext* next = nullptr;
            const QByteArray name = "f" + QByteArray::number(n++);
            if (m_api.avfilter_graph_create_filter(&next, m_api.avfilter_get_by_name(filter), name.constData(),
                                                   arguments.constData(), nullptr, m_graph) < 0
                || m_api.avfilter_link(last, 0, next, 0) < 0)
                return false;
            last = next;
            return true;
        };
        bool ok = true;
        for (const double factor : factors(tempo))
            ok = ok && append("atempo", "tempo=" + QByteArray::number(factor, 'g', 17));
        ok = ok && append("aformat", "sample_fmts=flt:channel_layouts=stereo");
        ok = ok && m_api.avfilter_link(last, 0, m_sink, 0) >= 0 && m_api.avfilter_graph_config(m_graph, nullptr) >= 0;
        if (!ok)
            close();
        return ok;
    }

    void close()
    {
        if (m_graph)
            m_api.avfilter_graph_free(&m_graph);
        m_source = nullptr;
        m_sink = nullptr;
    }

    // Hands `frames` frames to the filter, stamped `pts` (in frames).
    bool push(const float* samples, size_t frames, int64_t pts)
    {
        FramePtr frame(m_api.av_frame_alloc(), FrameFreer{&m_api});
        if (!frame)
            return false;
        frame->format = AV_SAMPLE_FMT_FLT;
        frame->sample_rate = m_sampleRate;
        m_api.av_channel_layout_default(&frame->ch_layout, kOutputChannels);
        frame->nb_samples = int(frames);
        frame->pts = pts;
        if (m_api.av_frame_get_buffer(frame.get(), 0) < 0)
            return false;
        std::memcpy(frame->data[0], samples, frames * kOutputChannels * sizeof(float));
        return m_api.av_buffersrc_add_frame_flags(m_source, frame.get(), 0) >= 0;
    }

    // No more input: what the filter holds comes out, then Pull::ended.
    bool finish() { return m_api.av_buffersrc_add_frame_flags(m_source, nullptr, 0) >= 0; }

    // Appends the filter's next output to `out`.
    Pull pull(std::vector<float>& out)
    {
        FramePtr frame(m_api.av_frame_alloc(), FrameFreer{&m_api});
        if (!frame)
            return Pull::ended;
        const int rc = m_api.av_buffersink_get_frame(m_sink, frame.get());
        if (rc == AVERROR(EAGAIN))
            return Pull::needsInput;
        if (rc < 0)
            return Pull::ended;
        const auto* samples = reinterpret_cast<const float*>(frame->data[0]);
        out.insert(out.end(), samples, samples + size_t(frame->nb_samples) * kOutputChannels);
        return Pull::frames;
    }

    // atempo instances whose product is `tempo`, each within 0.5 … 2.
    static std::vector<double> factors(double tempo)
    {
        std::vector<double> chain;
        for (; tempo > 2.0 + kTimeEpsilon; tempo /= 2.0)
            chain.push_back(2.0);
        for (; tempo < 0.5 - kTimeEpsilon; tempo /= 0.5)
            chain.push_back(0.5);
        if (std::abs(tempo - 1.0) > kTimeEpsilon || chain.empty())
            chain.push_back(tempo);
        return chain;
    }

private:
    const FFmpegApi& m_api;
    AVFilterGraph* m_graph = nullptr;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    int m_sampleRate = 0;
};

}  // namespace

// What the GUI thread and the worker share, under `mutex`.
struct FFmpegMediaPlayer::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool quit = false;
    bool playing = false;
    std::optional<double> seek;
    uint64_t generation = 0;  // of the latest seek; also read without the lock to cut a decode short
    std::atomic<uint64_t> latestGeneration{0};
    std::atomic<bool> quitting{false};
    std::chrono::milliseconds interval{100};
    // How the sound plays; `soundVersion` counts their changes.
    double rate = 1;
    double volume = 1;
    bool muted = false;
    std::vector<MediaTrackVolume> trackVolumes;
    uint64_t soundVersion = 0;
    // The newest frame for the GUI thread; one queued call fetches it.
    QImage frame;
    bool framePosted = false;
};

namespace {

// The GUI thread's side as queued calls, made by the player.
struct PlayerOutlet {
    std::function<void(double duration, bool timeBySound)> ready;
    std::function<void(QString description)> failed;
    std::function<void()> frame;
    std::function<void(uint64_t generation, double seconds, bool landed)> time;
    std::function<void(uint64_t generation, double seconds)> end;
};

// The player's worker thread: opens the file, then follows the GUI's wishes (seek, play, pause).
class PlayerWorker {
public:
    PlayerWorker(std::shared_ptr<FFmpegMediaPlayer::Shared> shared, PlayerOutlet outlet, QString path,
                 std::optional<FFmpegLibraryNames> libraries)
        : m_shared(std::move(shared)), m_outlet(std::move(outlet)), m_path(std::move(path)), m_libraries(std::move(libraries))
    {
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "dz-media-player");
        const std::expected<FFmpegApi, QString> api = m_libraries ? FFmpegLibrary::load(*m_libraries) : FFmpegLibrary::processWithFilters();
        if (!api) {
            m_outlet.failed(u"Video support is not installed: %1"_s.arg(api.error()));
            return;
        }
        m_api = *api;
        m_file.emplace(m_api);
        if (auto opened = m_file->open(m_path); !opened) {
            qCWarning(lcMediaPlayer) << "Cannot play" << m_path << ":" << opened.error();
            m_outlet.failed(opened.error());
            return;
        }
        m_duration = m_file->duration();
        if (m_file->hasSound()) {
            auto sound = PulseAudioPlaybackStream::connect(m_file->soundRate(), kOutputChannels, QFileInfo(m_path).fileName());
            if (sound) {
                m_sound = std::move(*sound);
            } else {
                qCInfo(lcMediaPlayer) << "No sound server for the preview (" << sound.error() << "); time is kept by the clock";
                m_file->dropSound();
            }
        }
        if (m_file->hasVideo()) {
            pullTo(0);
            if (!m_current) {
                m_outlet.failed(u"The video could not be decoded."_s);
                return;
            }
            m_firstVideoTime = m_file->videoTime(*m_current);
        }
        m_mix.assign(m_sound ? m_file->soundTrackCount() : 0, TrackMix{});
        m_trackGains.assign(m_mix.size(), 1.0f);
        if (m_sound)
            m_soundRate = m_sound->sampleRate();
        resetSound(0);
        m_outlet.ready(m_duration, m_sound != nullptr);

        std::unique_lock lock(m_shared->mutex);
        for (;;) {
            if (m_shared->quit)
                return;
            if (m_shared->seek) {
                const double target = *std::exchange(m_shared->seek, std::nullopt);
                m_generation = m_shared->generation;
                lock.unlock();
                land(target);
                lock.lock();
                continue;
            }
            m_interval = m_shared->interval;
            if (m_shared->soundVersion != m_soundVersion) {
                m_soundVersion = m_shared->soundVersion;
                SoundSettings settings{m_shared->rate, m_shared->volume, m_shared->muted, m_shared->trackVolumes};
                lock.unlock();
                applySound(std::move(settings));
                lock.lock();
                continue;
            }
            if (m_shared->playing != m_playing) {
                const bool wish = m_shared->playing;
                lock.unlock();
                wish ? startPlaying() : stopPlaying();
                lock.lock();
                continue;
            }
            if (!m_playing) {
                m_shared->wake.wait(lock, [&] { return changed(); });
                continue;
            }
            lock.unlock();
            const auto wait = advance();
            lock.lock();
            if (wait)
                m_shared->wake.wait_for(lock, *wait, [&] { return changed(); });
        }
    }

private:
    bool changed() const
    {
        return m_shared->quit || m_shared->seek || m_shared->playing != m_playing || m_shared->soundVersion != m_soundVersion;
    }
    bool interrupted() const
    {
        return m_shared->quitting.load() || m_shared->latestGeneration.load() != m_generation;
    }
    double timeOf(const FramePtr& frame) const { return m_file->videoTime(*frame); }
    bool soundActive() const { return m_sound != nullptr; }

    // --- pictures

    // The shown frame's span holds `target`, so nothing needs decoding.
    bool currentHolds(double target) const
    {
        if (!m_current || m_currentStale || timeOf(m_current) > target + kTimeEpsilon)
            return false;
        return m_pending ? timeOf(m_pending) > target + kTimeEpsilon : m_videoEnded;
    }

    // The sound decoded so far does not run past `target`, so it needs no seek of its own.
    bool soundAllowsStaying(double target) const
    {
        return !soundActive() || (m_file->soundInSync() && m_file->soundDecodedUntil() <= target + kTimeEpsilon);
    }

    // Decoding on from where the decoder stands reaches `target` no later than a seek would.
    bool canDecodeForward(double target) const
    {
        if (!m_streamValid)
            return false;
        double position = 0;
        if (m_pending)
            position = timeOf(m_pending);
        else if (m_current && !m_currentStale)
            position = timeOf(m_current);
        else
            return false;
        if (target < position - kTimeEpsilon || !soundAllowsStaying(target))
            return false;
        const std::optional<double> keyframe = m_file->keyframeAtOrBefore(target);
        return keyframe ? *keyframe <= position + kTimeEpsilon : target - position < 1.0;
    }

    // Shows the frame whose span holds `target`: the shown one, one decoded onwards, or one
    // reached from the keyframe before. False when a newer seek cut it short.
    bool landVideo(double target, bool forceSeek = false)
    {
        if (!forceSeek && currentHolds(target) && soundAllowsStaying(target))
            return true;
        if (!forceSeek && canDecodeForward(target))
            return pullTo(target);
        // A keyframe's decoding stamp may precede its picture: when the first picture after the
        // seek is already past the target, the one that holds it lies before that keyframe.
        double seekPoint = target;
        for (int attempt = 0;; ++attempt) {
            m_file->seek(seekPoint);
            m_pending.reset();
            m_videoEnded = false;
            m_streamValid = true;
            m_currentStale = true;
            FramePtr first = m_file->nextVideoFrame();
            const bool canRetry = attempt < 3 && seekPoint > m_firstVideoTime + kTimeEpsilon;
            if (!first) {
                m_videoEnded = true;
                if (!canRetry)
                    return true;
                seekPoint = std::max(0.0, seekPoint - 1.0);
                continue;
            }
            if (timeOf(first) > target + kTimeEpsilon && canRetry) {
                seekPoint = std::max(0.0, std::min(seekPoint, timeOf(first)) - double(attempt + 1));
                continue;
            }
            m_pending = std::move(first);
            return pullTo(target);
        }
    }

    // Decodes on to the last frame at or before `target` and shows it (the first frame when
    // the target lies before every frame). False when a newer seek cut it short.
    bool pullTo(double target)
    {
        FramePtr best(nullptr, FrameFreer{&m_api});
        if (m_pending && timeOf(m_pending) <= target + kTimeEpsilon)
            best = std::move(m_pending);
        // Pictures before the target that nothing refers to need no decoding.
        m_file->skipPicturesEndingBefore(target);
        const auto decodeAll = qScopeGuard([&] { m_file->skipPicturesEndingBefore(-std::numeric_limits<double>::infinity()); });
        while (!m_pending && !m_videoEnded) {
            if (interrupted()) {
                // Pictures sent to the decoder may have been skipped: a later target needs a seek.
                m_streamValid = false;
                return false;
            }
            FramePtr frame = m_file->nextVideoFrame();
            if (!frame)
                m_videoEnded = true;
            else if (timeOf(frame) <= target + kTimeEpsilon)
                best = std::move(frame);
            else
                m_pending = std::move(frame);
        }
        if (!best && m_currentStale)
            best = std::move(m_pending);
        if (best)
            show(std::move(best));
        return true;
    }

    void show(FramePtr frame)
    {
        m_current = std::move(frame);
        m_currentStale = false;
        QImage image = m_file->picture(*m_current);
        if (image.isNull()) {
            qCWarning(lcMediaPlayer) << "A frame could not be converted for the view";
            return;
        }
        bool post = false;
        {
            std::lock_guard lock(m_shared->mutex);
            m_shared->frame = std::move(image);
            post = !std::exchange(m_shared->framePosted, true);
        }
        if (post)
            m_outlet.frame();
    }

    // --- sound
    //
    // The tracks are mixed into frames counted from `m_segmentStart` (the last seek) at the
    // output's rate; the mix passes the tempo filter (none at rate 1) and, scaled by the output
    // level, goes to the server. Spans of output frames map back to media time, one per rate.

    struct SoundSettings {
        double rate = 1;
        double volume = 1;
        bool muted = false;
        std::vector<MediaTrackVolume> trackVolumes;
    };

    // What was decoded of one track and not mixed yet: `chunk`, its first frame at mix frame `first`.
    struct TrackMix {
        std::vector<float> chunk;
        int64_t first = 0;
        bool ended = false;
        int64_t end() const { return first + int64_t(chunk.size() / kOutputChannels); }
    };

    // Output frames from `output` on play media from `media` seconds at `rate`.
    struct TempoSpan {
        int64_t output = 0;
        double media = 0;
        double rate = 1;
    };

    int64_t mixEnd() const { return m_mixedBase + int64_t(m_mixed.size() / kOutputChannels); }
    double mixTime(int64_t frame) const { return m_segmentStart + double(frame) / m_soundRate; }

    // The media time output frame `output` plays.
    double mediaAtOutput(double output) const
    {
        auto span = std::find_if(m_spans.rbegin(), m_spans.rend(), [&](const TempoSpan& s) { return double(s.output) <= output; });
        const TempoSpan& at = span != m_spans.rend() ? *span : m_spans.front();
        return at.media + (output - double(at.output)) / m_soundRate * at.rate;
    }

    // Appends up to `frames` frames of the tracks' mix, each at its level; none once every
    // track ended (m_mixEnded).
    void mixMore(size_t frames)
    {
        const int64_t from = mixEnd();
        const int64_t to = from + int64_t(frames);
        std::vector<float> block(frames * kOutputChannels, 0.0f);
        int64_t reached = from;
        bool allEnded = true;
        for (size_t i = 0; i < m_mix.size(); ++i) {
            TrackMix& mix = m_mix[i];
            int64_t pos = from;
            while (pos < to && !mix.ended) {
                if (pos >= mix.end()) {
                    // Aligned to the timeline: a part before the expected position is skipped,
                    // a gap before it stays silent.
                    double start = 0;
                    const int64_t expected = mix.end();
                    if (!m_file->nextSound(i, mix.chunk, start)) {
                        mix.ended = true;
                        mix.chunk.clear();
                        mix.first = expected;
                        break;
                    }
                    const int64_t stamped = std::isfinite(start) ? std::llround((start - m_segmentStart) * m_soundRate) : expected;
                    mix.first = std::abs(stamped - expected) <= kSoundJitterFrames ? expected : stamped;
                    continue;
                }
                if (pos < mix.first) {
                    pos = std::min(mix.first, to);
                    continue;
                }
                const int64_t n = std::min(to, mix.end()) - pos;
                const float gain = m_trackGains[i];
                const float* in = mix.chunk.data() + (pos - mix.first) * kOutputChannels;
                float* out = block.data() + (pos - from) * kOutputChannels;
                if (gain != 0.0f)
                    for (int64_t k = 0; k < n * kOutputChannels; ++k)
                        out[k] += gain * in[k];
                pos += n;
            }
            reached = std::max(reached, pos);
            allEnded = allEnded && mix.ended;
        }
        if (!allEnded)
            reached = to;
        m_mixed.insert(m_mixed.end(), block.begin(), block.begin() + (reached - from) * kOutputChannels);
        m_mixEnded = allEnded && reached < to;
    }

    // The next output into `m_out`; false when there is none now (m_soundEnded at the end).
    bool produce()
    {
        constexpr size_t kBlockFrames = 1024;
        const auto available = [&] {
            if (m_fed >= mixEnd() && !m_mixEnded)
                mixMore(kBlockFrames);
            return size_t(std::min<int64_t>(mixEnd() - m_fed, kBlockFrames));
        };
        const auto mixedAt = [&](int64_t frame) { return m_mixed.data() + (frame - m_mixedBase) * kOutputChannels; };
        if (!m_tempo.isOpen()) {
            const size_t n = available();
            if (n == 0) {
                m_soundEnded = m_mixEnded;
                return false;
            }
            m_out.assign(mixedAt(m_fed), mixedAt(m_fed) + n * kOutputChannels);
            m_fed += int64_t(n);
            return true;
        }
        for (;;) {
            switch (m_tempo.pull(m_out)) {
            case TempoFilter::Pull::frames:
                return true;
            case TempoFilter::Pull::ended:
                m_soundEnded = true;
                return false;
            case TempoFilter::Pull::needsInput:
                break;
            }
            if (const size_t n = available(); n > 0) {
                if (!m_tempo.push(mixedAt(m_fed), n, m_fed))
                    return false;
                m_fed += int64_t(n);
            } else if (m_mixEnded && !m_tempoFinished) {
                m_tempoFinished = true;
                if (!m_tempo.finish())
                    return false;
            } else {
                m_soundEnded = m_mixEnded;
                return false;
            }
        }
    }

    // Frames of the mix before what is heard are dropped, all but a second.
    void trimMix()
    {
        const int64_t heard = std::min<int64_t>(m_fed, std::llround((m_lastSoundClock - m_segmentStart) * m_soundRate));
        const int64_t drop = heard - m_soundRate - m_mixedBase;
        if (drop < m_soundRate / 2)
            return;
        m_mixed.erase(m_mixed.begin(), m_mixed.begin() + drop * kOutputChannels);
        m_mixedBase += drop;
    }

    // The tempo filter for the current rate, empty (passing through) at 1; false when it cannot be made.
    bool openTempo()
    {
        m_tempoFinished = false;
        if (std::abs(m_rate - 1.0) <= kTimeEpsilon) {
            m_tempo.close();
            return true;
        }
        if (m_tempo.open(m_soundRate, m_rate))
            return true;
        qCWarning(lcMediaPlayer) << "The sound cannot be played at rate" << m_rate << "; time is kept by the clock";
        return false;
    }

    // Plays the mix on from mix frame `frame` at the current rate, dropping what the server and
    // the filter held.
    void restartOutput(int64_t frame)
    {
        m_out.clear();
        m_outOffset = 0;
        m_fed = std::clamp(frame, m_mixedBase, mixEnd());
        m_spans.push_back({m_written, mixTime(m_fed), m_rate});
        m_soundEnded = false;
        m_drainAsked = false;
        if (!m_sound)
            return;
        m_sound->flush();
        if (!openTempo())
            loseSound();
    }

    void resetSound(double start)
    {
        if (m_sound) {
            for (TrackMix& mix : m_mix) {
                // What is kept of a track goes on at its own time on the new timeline.
                if (!mix.chunk.empty())
                    mix.first = std::llround((mixTime(mix.first) - start) * m_soundRate);
                else
                    mix.first = 0;
                mix.ended = false;
            }
        }
        m_segmentStart = start;
        m_written = 0;
        m_mixed.clear();
        m_mixedBase = 0;
        m_mixEnded = false;
        m_spans.clear();
        m_lastSoundClock = start;
        m_timeBySound = soundActive();
        restartOutput(0);
    }

    // A server that went away: time goes on by the clock from where the sound was.
    void loseSound()
    {
        qCWarning(lcMediaPlayer) << "The sound server stopped playing the preview; time is kept by the clock";
        const double at = playingTime();
        m_sound.reset();
        m_tempo.close();
        m_file->dropSound();
        m_mix.clear();
        m_trackGains.clear();
        m_timeBySound = false;
        m_anchorMedia = at;
        m_anchorTime = SteadyClock::now();
    }

    void fillSound()
    {
        if (!m_sound)
            return;
        if (!m_sound->isGood()) {
            loseSound();
            return;
        }
        const float gain = m_muted ? 0.0f : float(m_volume);
        size_t room = m_sound->writableFrames();
        while (room > 0) {
            const size_t outFrames = m_out.size() / kOutputChannels;
            if (m_outOffset >= outFrames) {
                m_out.clear();
                m_outOffset = 0;
                if (m_soundEnded || !produce())
                    break;
                continue;
            }
            const size_t frames = std::min(room, outFrames - m_outOffset);
            const float* from = m_out.data() + m_outOffset * kOutputChannels;
            m_scaled.resize(frames * kOutputChannels);
            std::transform(from, from + frames * kOutputChannels, m_scaled.begin(), [gain](float v) { return v * gain; });
            if (!m_sound->write(m_scaled.data(), frames))
                break;
            m_written += int64_t(frames);
            m_outOffset += frames;
            room -= frames;
        }
        trimMix();
        if (m_soundEnded && !m_drainAsked) {
            m_sound->drain();
            m_drainAsked = true;
        }
    }

    void applySound(SoundSettings settings)
    {
        m_volume = std::clamp(settings.volume, 0.0, 1.0);
        m_muted = settings.muted;
        for (size_t i = 0; i < m_trackGains.size(); ++i) {
            const int id = m_file->soundTrackID(i);
            const auto named = std::find_if(settings.trackVolumes.begin(), settings.trackVolumes.end(),
                                            [id](const MediaTrackVolume& v) { return v.trackID == id; });
            const float volume = named != settings.trackVolumes.end() ? named->volume : 1.0f;
            m_trackGains[i] = std::isfinite(volume) ? std::max(volume, 0.0f) : 1.0f;
        }
        const double rate = std::clamp(settings.rate, 0.25, 8.0);
        if (rate == m_rate)
            return;
        // Time goes on from where it is now at the new rate.
        const double at = m_playing ? std::min(playingTime(), m_duration) : m_position;
        m_rate = rate;
        if (m_timeBySound && m_sound) {
            restartOutput(std::llround((at - m_segmentStart) * m_soundRate));
            if (m_playing)
                fillSound();
        } else {
            m_tempo.close();
            m_anchorMedia = at;
            m_anchorTime = SteadyClock::now();
        }
    }

    // --- time

    double playingTime()
    {
        if (m_timeBySound && m_sound) {
            const double writtenEnd = mediaAtOutput(double(m_written));
            if (m_soundEnded && m_drainAsked && m_sound->drained()) {
                // Everything was heard: the clock carries on (a video longer than its sound).
                m_timeBySound = false;
                m_anchorMedia = std::max(writtenEnd, m_lastSoundClock);
                m_anchorTime = SteadyClock::now();
            } else {
                // Output before the latest span was heard or flushed: none of it is heard from now on.
                const std::optional<int64_t> latency = m_sound->latencyUs();
                const TempoSpan& span = m_spans.back();
                double t = latency ? mediaAtOutput(std::max(double(m_written) - double(*latency) * m_soundRate / 1e6, double(span.output)))
                                   : span.media;
                t = std::clamp(t, m_segmentStart, std::max(m_segmentStart, writtenEnd));
                m_lastSoundClock = std::max(t, m_lastSoundClock);
                return m_lastSoundClock;
            }
        }
        return m_anchorMedia + std::chrono::duration<double>(SteadyClock::now() - m_anchorTime).count() * m_rate;
    }

    void land(double target)
    {
        target = std::clamp(std::isfinite(target) ? target : 0.0, 0.0, m_duration);
        const bool soundWasAhead = !soundAllowsStaying(target);
        if (m_file->hasVideo() && !landVideo(target, soundWasAhead))
            return;
        if (!m_file->hasVideo() && soundActive())
            m_file->seek(target);
        if (soundWasAhead || !m_file->hasVideo())
            for (TrackMix& mix : m_mix)
                mix.chunk.clear();
        resetSound(target);
        m_position = target;
        m_anchorMedia = target;
        m_anchorTime = SteadyClock::now();
        if (m_playing) {
            fillSound();
            m_lastTick = SteadyClock::now();
        }
        m_outlet.time(m_generation, target, true);
    }

    void startPlaying()
    {
        // Sound packets were dropped while paused: find the sound again where the picture is.
        if (soundActive() && !m_file->soundInSync()) {
            if (m_file->hasVideo() && !landVideo(m_position, true))
                return;
            for (TrackMix& mix : m_mix)
                mix.chunk.clear();
            resetSound(m_position);
        }
        m_playing = true;
        m_anchorMedia = m_position;
        m_anchorTime = SteadyClock::now();
        m_lastTick = m_anchorTime;
        if (m_sound) {
            fillSound();
            m_sound->setCorked(false);
        }
    }

    void stopPlaying()
    {
        if (m_playing)
            m_position = std::min(playingTime(), m_duration);
        m_playing = false;
        if (m_sound)
            m_sound->setCorked(true);
    }

    void finish()
    {
        {
            std::lock_guard lock(m_shared->mutex);
            if (m_shared->seek || m_shared->generation != m_generation)
                return;  // a seek asked meanwhile goes first
            m_shared->playing = false;
        }
        m_playing = false;
        if (m_sound)
            m_sound->setCorked(true);
        m_position = m_duration;
        m_outlet.end(m_generation, m_duration);
    }

    // One step of playing: sound topped up, the frame due shown, the end found. The wait until
    // the next step, none when it ended.
    std::optional<std::chrono::microseconds> advance()
    {
        fillSound();
        const double t = playingTime();
        if (m_file->hasVideo()) {
            if (!m_pending && !m_videoEnded) {
                m_pending = m_file->nextVideoFrame();
                m_videoEnded = !m_pending;
            }
            if (m_pending && timeOf(m_pending) <= t + kTimeEpsilon) {
                // Late frames are skipped: only the newest one due is shown.
                FramePtr due = std::move(m_pending);
                for (;;) {
                    FramePtr next = m_file->nextVideoFrame();
                    if (!next) {
                        m_videoEnded = true;
                        break;
                    }
                    if (timeOf(next) > t + kTimeEpsilon) {
                        m_pending = std::move(next);
                        break;
                    }
                    due = std::move(next);
                }
                show(std::move(due));
            }
        }
        const bool picturesDone = !m_file->hasVideo() || (m_videoEnded && !m_pending);
        if (picturesDone && t >= m_duration - kTimeEpsilon) {
            // The sound's clock may run ahead of the server: the end comes once the last of it was heard.
            if (!(m_timeBySound && m_sound)) {
                finish();
                return std::nullopt;
            }
            return std::chrono::milliseconds(10);
        }
        const auto now = SteadyClock::now();
        if (now - m_lastTick >= m_interval) {
            m_lastTick = now;
            m_outlet.time(m_generation, std::min(t, m_duration), false);
        }
        auto wait = std::chrono::duration_cast<std::chrono::microseconds>(m_interval - (now - m_lastTick));
        const double nextDue = m_pending ? timeOf(m_pending) : m_duration;
        wait = std::min(wait, std::chrono::microseconds(int64_t(std::max(0.0, nextDue - t) / m_rate * 1e6)));
        wait = std::clamp<std::chrono::microseconds>(wait, std::chrono::microseconds(500), kMaxPlayingWait);
        return wait;
    }

    std::shared_ptr<FFmpegMediaPlayer::Shared> m_shared;
    PlayerOutlet m_outlet;
    QString m_path;
    std::optional<FFmpegLibraryNames> m_libraries;
    FFmpegApi m_api;
    std::optional<MediaFile> m_file;
    std::unique_ptr<PulseAudioPlaybackStream> m_sound;
    double m_duration = 0;
    uint64_t m_generation = 0;
    std::chrono::milliseconds m_interval{100};

    // Pictures: the one shown, and the next one decoded (the decoder continues after it, else
    // after the shown one). A stale shown frame was not followed by the decoder.
    FramePtr m_current{nullptr, FrameFreer{&m_api}};
    FramePtr m_pending{nullptr, FrameFreer{&m_api}};
    bool m_currentStale = true;
    bool m_streamValid = true;
    bool m_videoEnded = false;
    double m_firstVideoTime = 0;

    // Sound: the tracks' mix from mix frame `m_mixedBase`, fed on from `m_fed`; the output in
    // hand from `m_outOffset`; output frames written since the last seek.
    int m_soundRate = 48000;
    std::vector<TrackMix> m_mix;
    std::vector<float> m_trackGains;
    std::vector<float> m_mixed;
    int64_t m_mixedBase = 0;
    bool m_mixEnded = false;
    int64_t m_fed = 0;
    TempoFilter m_tempo{m_api};
    bool m_tempoFinished = false;
    std::vector<float> m_out;
    size_t m_outOffset = 0;
    std::vector<float> m_scaled;
    std::vector<TempoSpan> m_spans;
    int64_t m_written = 0;
    double m_segmentStart = 0;
    bool m_soundEnded = false;
    bool m_drainAsked = false;
    bool m_timeBySound = false;
    double m_lastSoundClock = 0;
    uint64_t m_soundVersion = 0;
    double m_rate = 1;
    double m_volume = 1;
    bool m_muted = false;

    // Time: the position while paused; while playing by the sound, else from the anchor.
    bool m_playing = false;
    double m_position = 0;
    double m_anchorMedia = 0;
    SteadyClock::time_point m_anchorTime;
    SteadyClock::time_point m_lastTick;
};

}  // namespace

FFmpegMediaPlayer::FFmpegMediaPlayer(const QString& path, std::optional<FFmpegLibraryNames> libraries, QObject* parent)
    : m_shared(std::make_shared<Shared>())
{
    setParent(parent);
    PlayerOutlet outlet;
    outlet.ready = [this](double duration, bool timeBySound) {
        QMetaObject::invokeMethod(this, [this, duration, timeBySound] { onReady(duration, timeBySound); }, Qt::QueuedConnection);
    };
    outlet.failed = [this](QString description) {
        QMetaObject::invokeMethod(this, [this, description] { onFailed(description); }, Qt::QueuedConnection);
    };
    outlet.frame = [this] { QMetaObject::invokeMethod(this, [this] { onFrame(); }, Qt::QueuedConnection); };
    outlet.time = [this](uint64_t generation, double seconds, bool landed) {
        QMetaObject::invokeMethod(this, [this, generation, seconds, landed] { onTime(generation, seconds, landed); },
                                  Qt::QueuedConnection);
    };
    outlet.end = [this](uint64_t generation, double seconds) {
        QMetaObject::invokeMethod(this, [this, generation, seconds] { onEnd(generation, seconds); }, Qt::QueuedConnection);
    };
    m_worker = std::thread([shared = m_shared, outlet = std::move(outlet), path, libraries = std::move(libraries)]() mutable {
        PlayerWorker(std::move(shared), std::move(outlet), path, std::move(libraries)).run();
    });
}

FFmpegMediaPlayer::~FFmpegMediaPlayer()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->quit = true;
        m_shared->quitting = true;
    }
    m_shared->wake.notify_all();
    m_worker.join();
}

void FFmpegMediaPlayer::play()
{
    if (m_status == Status::failed || m_playing)
        return;
    setPlaying(true);
}

void FFmpegMediaPlayer::pause()
{
    if (!m_playing)
        return;
    setPlaying(false);
}

void FFmpegMediaPlayer::setPlaying(bool playing)
{
    m_playing = playing;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->playing = playing;
    }
    m_shared->wake.notify_all();
    emit playingChanged(playing);
}

void FFmpegMediaPlayer::seek(double seconds)
{
    if (m_status == Status::failed)
        return;
    if (!std::isfinite(seconds))
        seconds = 0;
    seconds = std::max(0.0, seconds);
    if (m_status == Status::ready)
        seconds = std::min(seconds, m_duration);
    m_time = seconds;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->seek = seconds;
        m_generation = ++m_shared->generation;
        m_shared->latestGeneration = m_generation;
    }
    m_shared->wake.notify_all();
}

void FFmpegMediaPlayer::setTimeInterval(std::chrono::milliseconds interval)
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->interval = std::max(interval, std::chrono::milliseconds(10));
    }
    m_shared->wake.notify_all();
}

void FFmpegMediaPlayer::setRate(double rate)
{
    rate = std::isfinite(rate) ? std::clamp(rate, 0.25, 8.0) : 1.0;
    if (rate == m_rate)
        return;
    m_rate = rate;
    updateSound([&](Shared& shared) { shared.rate = rate; });
}

void FFmpegMediaPlayer::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    updateSound([&](Shared& shared) { shared.muted = muted; });
}

void FFmpegMediaPlayer::setVolume(double volume)
{
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
    updateSound([&](Shared& shared) { shared.volume = volume; });
}

void FFmpegMediaPlayer::setTrackVolumes(const std::vector<MediaTrackVolume>& volumes)
{
    updateSound([&](Shared& shared) { shared.trackVolumes = volumes; });
}

void FFmpegMediaPlayer::updateSound(const std::function<void(Shared&)>& change)
{
    {
        std::lock_guard lock(m_shared->mutex);
        change(*m_shared);
        ++m_shared->soundVersion;
    }
    m_shared->wake.notify_all();
}

void FFmpegMediaPlayer::onReady(double duration, bool timeBySound)
{
    m_duration = duration;
    m_time = std::min(m_time, duration);
    m_timeBySound = timeBySound;
    m_status = Status::ready;
    emit statusChanged(m_status);
}

void FFmpegMediaPlayer::onFailed(const QString& description)
{
    m_error = description;
    m_status = Status::failed;
    if (m_playing) {
        m_playing = false;
        emit playingChanged(false);
    }
    emit statusChanged(m_status);
}

void FFmpegMediaPlayer::onFrame()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_frame = m_shared->frame;
        m_shared->framePosted = false;
    }
    emit frameChanged();
}

void FFmpegMediaPlayer::onTime(uint64_t generation, double seconds, bool landed)
{
    if (generation != m_generation)
        return;  // a newer seek asked for another time
    if (!landed && !m_playing)
        return;
    m_time = seconds;
    emit timeChanged(seconds);
}

void FFmpegMediaPlayer::onEnd(uint64_t generation, double seconds)
{
    if (generation != m_generation)
        return;
    m_time = seconds;
    emit timeChanged(seconds);
    if (m_playing) {
        m_playing = false;
        emit playingChanged(false);
    }
    emit reachedEnd();
}
