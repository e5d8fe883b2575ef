#include "Platform/Media/MovieAudioMixdown.h"

#include "Platform/Media/FFmpegApi.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Stage = MovieMixdownStage;

std::unexpected<MovieMixdownError> mixdownFailure(Stage stage, int code, QString detail)
{
    return std::unexpected(MovieMixdownError{stage, code, std::move(detail)});
}

std::unexpected<MovieMixdownError> mixdownAvFailure(const FFmpegApi& api, Stage stage, int code)
{
    return mixdownFailure(stage, code, FFmpegLibrary::errorText(api, code));
}

struct MixdownInputCloser {
    const FFmpegApi* api;
    void operator()(AVFormatContext* c) const { api->avformat_close_input(&c); }
};
struct MixdownOutputCloser {
    const FFmpegApi* api;
    void operator()(AVFormatContext* c) const
    {
        if (!(c->oformat->flags & AVFMT_NOFILE))
            api->avio_closep(&c->pb);
        api->avformat_free_context(c);
    }
};
struct MixdownCodecFreer {
    const FFmpegApi* api;
    void operator()(AVCodecContext* c) const { api->avcodec_free_context(&c); }
};
struct MixdownResamplerFreer {
    const FFmpegApi* api;
    void operator()(SwrContext* c) const { api->swr_free(&c); }
};
struct MixdownFrameFreer {
    const FFmpegApi* api;
    void operator()(AVFrame* f) const { api->av_frame_free(&f); }
};
struct MixdownPacketFreer {
    const FFmpegApi* api;
    void operator()(AVPacket* p) const { api->av_packet_free(&p); }
};
struct MixdownFifoFreer {
    const FFmpegApi* api;
    void operator()(AVAudioFifo* f) const { api->av_audio_fifo_free(f); }
};

using MixdownInput = std::unique_ptr<AVFormatContext, MixdownInputCloser>;
using MixdownCodec = std::unique_ptr<AVCodecContext, MixdownCodecFreer>;
using MixdownFrame = std::unique_ptr<AVFrame, MixdownFrameFreer>;
using MixdownPacket = std::unique_ptr<AVPacket, MixdownPacketFreer>;

std::expected<const FFmpegApi*, MovieMixdownError> mixdownLibraries()
{
    const auto& api = FFmpegLibrary::process();
    if (!api)
        return mixdownFailure(Stage::notInstalled, 0, api.error());
    return &*api;
}

// A regular file (links followed), checked before FFmpeg opens it, so a pipe cannot block the open.
bool isRegularMovieFile(const QString& path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::expected<MixdownInput, MovieMixdownError> openMovie(const FFmpegApi& api, const QString& path)
{
    if (!isRegularMovieFile(path))
        return mixdownFailure(Stage::openInput, AVERROR(ENOENT), u"not a regular file"_s);
    const AVInputFormat* quickTime = api.av_find_input_format("mov");
    AVDictionary* options = nullptr;
    api.av_dict_set(&options, "protocol_whitelist", "file", 0);
    const QByteArray url = "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
    AVFormatContext* raw = nullptr;
    const int opened = api.avformat_open_input(&raw, url.constData(), quickTime, &options);
    api.av_dict_free(&options);
    if (opened < 0)  // the context is freed on failure
        return mixdownAvFailure(api, Stage::openInput, opened);
    return MixdownInput(raw, MixdownInputCloser{&api});
}

bool isVideoTrack(const AVStream& stream)
{
    return stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC);
}

// One audio track on its way into the mix: decoded, converted to planar float at the output rate
// and placed on the output's sample timeline (sample n is n / rate seconds on the input's clock).
struct MixdownTrack {
    int streamIndex = -1;
    MixdownCodec decoder{nullptr, MixdownCodecFreer{nullptr}};
    std::unique_ptr<SwrContext, MixdownResamplerFreer> resampler{nullptr, MixdownResamplerFreer{nullptr}};
    std::array<std::vector<float>, 2> pending;  // per channel, from `base` on
    int64_t base = 0;
    bool started = false;

    int64_t end() const { return base + int64_t(pending[0].size()); }
};

// Sums the tracks on their common timeline and feeds the AAC encoder in its frame size.
class MixdownMixer {
public:
    MixdownMixer(const FFmpegApi& api, int rate, int channels, float volume)
        : m_api(api), m_rate(rate), m_channels(channels), m_volume(volume)
    {
    }

    // Puts `count` converted samples of `track` at output sample `position` (its pts), or right
    // after its earlier samples when the pts agrees with them within a few milliseconds.
    void add(MixdownTrack& track, const float* const* planes, int count, std::optional<int64_t> position)
    {
        int64_t at = track.started ? track.end() : position.value_or(m_emitted);
        if (track.started && position && std::llabs(*position - at) > m_rate / 10)
            at = *position;
        int skip = 0;
        if (at < m_emitted) {  // before what is already mixed: too late to be heard
            skip = int(std::min<int64_t>(count, m_emitted - at));
            at = m_emitted;
        }
        for (int c = 0; c < m_channels; ++c) {
            auto& samples = track.pending[c];
            if (samples.empty())
                continue;
            if (at >= track.end())
                samples.resize(samples.size() + size_t(at - track.end()), 0.0f);  // a gap: silence
            else
                samples.resize(size_t(std::max<int64_t>(0, at - track.base)));  // overlap: the later samples win
        }
        if (track.pending[0].empty())
            track.base = at;
        track.started = true;
        for (int c = 0; c < m_channels; ++c)
            for (int i = skip; i < count; ++i)
                track.pending[c].push_back(planes[c][i] * m_volume);
    }

    // Mixes every sample up to `upTo` (exclusive) into the encoder's queue; tracks without
    // samples there contribute silence.
    bool mixUpTo(std::vector<MixdownTrack>& tracks, int64_t upTo, AVAudioFifo& fifo)
    {
        if (upTo <= m_emitted)
            return true;
        const size_t n = size_t(upTo - m_emitted);
        std::array<std::vector<float>, 2> mix;
        for (int c = 0; c < m_channels; ++c)
            mix[c].assign(n, 0.0f);
        for (auto& track : tracks) {
            const int64_t from = std::max(track.base, m_emitted);
            const int64_t to = std::min(track.end(), upTo);
            for (int c = 0; c < m_channels; ++c) {
                for (int64_t i = from; i < to; ++i)
                    mix[c][size_t(i - m_emitted)] += track.pending[c][size_t(i - track.base)];
                const size_t consumed = size_t(std::clamp<int64_t>(upTo - track.base, 0, int64_t(track.pending[c].size())));
                track.pending[c].erase(track.pending[c].begin(), track.pending[c].begin() + qsizetype(consumed));
            }
            track.base = std::max(track.base, upTo);
        }
        std::array<void*, 2> planes{mix[0].data(), m_channels > 1 ? mix[1].data() : nullptr};
        if (m_api.av_audio_fifo_write(&fifo, planes.data(), int(n)) < int(n))
            return false;
        m_emitted = upTo;
        return true;
    }

    int64_t emitted() const { return m_emitted; }

private:
    const FFmpegApi& m_api;
    int m_rate;
    int m_channels;
    float m_volume;
    int64_t m_emitted = 0;
};

// The state of one pass, freed in reverse order whatever step fails.
class MixdownPass {
public:
    MixdownPass(const FFmpegApi& api, const MovieMixdownRequest& request) : m_api(api), m_request(request) {}

    std::expected<void, MovieMixdownError> run()
    {
        if (auto ok = openInput(); !ok)
            return ok;
        if (auto ok = openTracks(); !ok)
            return ok;
        if (auto ok = openOutput(); !ok)
            return ok;
        if (auto ok = copy(); !ok)
            return ok;
        const int finished = m_api.av_write_trailer(m_output.get());
        if (finished < 0)
            return mixdownAvFailure(m_api, Stage::finishFailed, finished);
        if (!(m_output->oformat->flags & AVFMT_NOFILE)) {
            const int closed = m_api.avio_closep(&m_output->pb);
            if (closed < 0)
                return mixdownAvFailure(m_api, Stage::finishFailed, closed);
        }
        return {};
    }

private:
    std::expected<void, MovieMixdownError> openInput()
    {
        auto input = openMovie(m_api, m_request.inputPath);
        if (!input)
            return std::unexpected(input.error());
        m_input = std::move(*input);
        for (unsigned i = 0; i < m_input->nb_streams; ++i) {
            const AVStream& stream = *m_input->streams[i];
            if (m_videoIndex < 0 && isVideoTrack(stream))
                m_videoIndex = int(i);
            else if (stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                m_tracks.emplace_back().streamIndex = int(i);
        }
        if (m_videoIndex < 0)
            return mixdownFailure(Stage::missingVideoTrack, 0, {});
        return {};
    }

    std::expected<void, MovieMixdownError> openTracks()
    {
        AVChannelLayout layout{};
        m_api.av_channel_layout_default(&layout, m_request.channels);
        for (auto& track : m_tracks) {
            const AVStream& stream = *m_input->streams[track.streamIndex];
            const AVCodec* codec = m_api.avcodec_find_decoder(stream.codecpar->codec_id);
            if (!codec)
                return mixdownFailure(Stage::audioOutput, AVERROR_DECODER_NOT_FOUND, u"no decoder for an audio track"_s);
            track.decoder = MixdownCodec(m_api.avcodec_alloc_context3(codec), MixdownCodecFreer{&m_api});
            track.resampler = std::unique_ptr<SwrContext, MixdownResamplerFreer>(nullptr, MixdownResamplerFreer{&m_api});
            if (!track.decoder)
                return mixdownFailure(Stage::audioOutput, AVERROR(ENOMEM), u"no memory for a decoder"_s);
            int rc = m_api.avcodec_parameters_to_context(track.decoder.get(), stream.codecpar);
            if (rc >= 0) {
                track.decoder->pkt_timebase = stream.time_base;
                rc = m_api.avcodec_open2(track.decoder.get(), codec, nullptr);
            }
            if (rc < 0)
                return mixdownAvFailure(m_api, Stage::audioOutput, rc);
            SwrContext* resampler = nullptr;
            rc = FFmpegLibrary::resampler(m_api, &resampler, layout, AV_SAMPLE_FMT_FLTP, m_request.sampleRate, track.decoder->ch_layout,
                                          track.decoder->sample_fmt, track.decoder->sample_rate);
            track.resampler.reset(resampler);
            if (rc < 0)
                return mixdownAvFailure(m_api, Stage::audioOutput, rc);
        }
        m_api.av_channel_layout_uninit(&layout);
        return {};
    }

    std::expected<void, MovieMixdownError> openOutput()
    {
        const bool mpeg4 = m_request.container == MovieContainer::mpeg4;
        const QByteArray url = "file:" + QFile::encodeName(QFileInfo(m_request.outputPath).absoluteFilePath());
        AVFormatContext* raw = nullptr;
        int rc = m_api.avformat_alloc_output_context2(&raw, nullptr, mpeg4 ? "mp4" : "mov", url.constData());
        if (rc < 0 || !raw)
            return mixdownAvFailure(m_api, Stage::writerStart, rc < 0 ? rc : AVERROR(ENOMEM));
        m_output = std::unique_ptr<AVFormatContext, MixdownOutputCloser>(raw, MixdownOutputCloser{&m_api});
        m_api.av_opt_set(m_output.get(), "protocol_whitelist", "file", 0);

        // Video: the stored packets, with the track's parameters and display matrix.
        const AVStream& videoIn = *m_input->streams[m_videoIndex];
        AVStream* videoOut = m_api.avformat_new_stream(m_output.get(), nullptr);
        if (!videoOut || m_api.avcodec_parameters_copy(videoOut->codecpar, videoIn.codecpar) < 0)
            return mixdownFailure(Stage::videoInput, AVERROR(ENOMEM), u"the video track cannot be added"_s);
        videoOut->time_base = videoIn.time_base;
        videoOut->avg_frame_rate = videoIn.avg_frame_rate;
        videoOut->r_frame_rate = videoIn.r_frame_rate;
        videoOut->sample_aspect_ratio = videoIn.sample_aspect_ratio;
        videoOut->disposition = videoIn.disposition;
#if LIBAVCODEC_VERSION_INT < AV_VERSION_INT(60, 29, 100)
        size_t matrixSize = 0;
        if (const uint8_t* matrix = m_api.av_stream_get_side_data(&videoIn, AV_PKT_DATA_DISPLAYMATRIX, &matrixSize)) {
            uint8_t* copy = m_api.av_stream_new_side_data(videoOut, AV_PKT_DATA_DISPLAYMATRIX, matrixSize);
            if (!copy)
                return mixdownFailure(Stage::videoInput, AVERROR(ENOMEM), u"the video's transform cannot be kept"_s);
            std::copy_n(matrix, matrixSize, copy);
        }
#endif  // newer versions keep it in the codec parameters copied above

        if (!m_tracks.empty()) {
            if (auto ok = openEncoder(); !ok)
                return ok;
        }

        if (!(m_output->oformat->flags & AVFMT_NOFILE)) {
            AVDictionary* ioOptions = nullptr;
            m_api.av_dict_set(&ioOptions, "protocol_whitelist", "file", 0);
            rc = m_api.avio_open2(&m_output->pb, url.constData(), AVIO_FLAG_WRITE, nullptr, &ioOptions);
            m_api.av_dict_free(&ioOptions);
            if (rc < 0)
                return mixdownAvFailure(m_api, Stage::writerStart, rc);
        }
        AVDictionary* muxOptions = nullptr;
        if (mpeg4)
            m_api.av_dict_set(&muxOptions, "movflags", "+faststart", 0);
        rc = m_api.avformat_write_header(m_output.get(), &muxOptions);
        m_api.av_dict_free(&muxOptions);
        if (rc < 0)
            return mixdownAvFailure(m_api, Stage::writerStart, rc);
        return {};
    }

    std::expected<void, MovieMixdownError> openEncoder()
    {
        const AVCodec* aac = m_api.avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!aac)
            return mixdownFailure(Stage::audioInput, AVERROR_ENCODER_NOT_FOUND, u"no AAC encoder"_s);
        m_encoder = MixdownCodec(m_api.avcodec_alloc_context3(aac), MixdownCodecFreer{&m_api});
        if (!m_encoder)
            return mixdownFailure(Stage::audioInput, AVERROR(ENOMEM), u"no memory for the encoder"_s);
        m_encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
        m_encoder->sample_rate = m_request.sampleRate;
        m_encoder->bit_rate = m_request.bitRate;
        m_encoder->time_base = AVRational{1, m_request.sampleRate};
        m_api.av_channel_layout_default(&m_encoder->ch_layout, m_request.channels);
        if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
            m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int rc = m_api.avcodec_open2(m_encoder.get(), aac, nullptr);
        if (rc < 0)
            return mixdownAvFailure(m_api, Stage::audioInput, rc);
        AVStream* audioOut = m_api.avformat_new_stream(m_output.get(), nullptr);
        if (!audioOut || (rc = m_api.avcodec_parameters_from_context(audioOut->codecpar, m_encoder.get())) < 0)
            return mixdownFailure(Stage::audioInput, rc < 0 ? rc : AVERROR(ENOMEM), u"the audio track cannot be added"_s);
        audioOut->time_base = m_encoder->time_base;
        m_audioOutIndex = audioOut->index;
        m_frameSize = m_encoder->frame_size > 0 ? m_encoder->frame_size : 1024;
        m_fifo = std::unique_ptr<AVAudioFifo, MixdownFifoFreer>(
            m_api.av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, m_request.channels, m_frameSize * 4), MixdownFifoFreer{&m_api});
        m_encodeFrame = MixdownFrame(m_api.av_frame_alloc(), MixdownFrameFreer{&m_api});
        if (!m_fifo || !m_encodeFrame)
            return mixdownFailure(Stage::audioInput, AVERROR(ENOMEM), u"no memory for the encoder"_s);
        return {};
    }

    bool isCancelled() const { return m_request.cancelled && m_request.cancelled->load(std::memory_order_relaxed); }

    void reportProgress(const AVPacket& packet)
    {
        if (!m_request.progress || m_input->duration <= 0 || packet.dts == AV_NOPTS_VALUE)
            return;
        const AVRational tb = m_input->streams[packet.stream_index]->time_base;
        const double seconds = double(packet.dts) * av_q2d(tb);
        const int percent = std::clamp(int(seconds * AV_TIME_BASE * 100 / double(m_input->duration)), 0, 100);
        if (percent > m_lastPercent) {
            m_lastPercent = percent;
            m_request.progress(percent / 100.0);
        }
    }

    // The one loop: every packet read goes to the output or a decoder before the next is read.
    std::expected<void, MovieMixdownError> copy()
    {
        MixdownPacket packet(m_api.av_packet_alloc(), MixdownPacketFreer{&m_api});
        m_decoded = MixdownFrame(m_api.av_frame_alloc(), MixdownFrameFreer{&m_api});
        if (!packet || !m_decoded)
            return mixdownFailure(Stage::readFailed, AVERROR(ENOMEM), u"no memory for a packet"_s);
        MixdownMixer mixer(m_api, m_request.sampleRate, m_request.channels, m_request.audioInputVolume);
        m_mixer = &mixer;
        // The mov demuxer reads its tracks within about a second of each other: once a packet of
        // time t is read, a track with nothing before t - 2 s has a gap there.
        const int64_t lag = 2 * int64_t(m_request.sampleRate);
        for (;;) {
            if (isCancelled())
                return mixdownFailure(Stage::cancelled, 0, {});
            const int read = m_api.av_read_frame(m_input.get(), packet.get());
            if (read == AVERROR_EOF)
                break;
            if (read < 0)
                return mixdownAvFailure(m_api, Stage::readFailed, read);
            if (packet->flags & AV_PKT_FLAG_CORRUPT) {
                m_api.av_packet_unref(packet.get());
                return mixdownFailure(Stage::readFailed, AVERROR_INVALIDDATA, u"the file is cut short or damaged"_s);
            }
            reportProgress(*packet);
            const int index = packet->stream_index;
            if (index == m_videoIndex) {
                if (auto ok = writeVideo(*packet); !ok)
                    return ok;
                continue;
            }
            auto track = std::ranges::find(m_tracks, index, &MixdownTrack::streamIndex);
            if (track == m_tracks.end()) {
                m_api.av_packet_unref(packet.get());
                continue;
            }
            const int64_t readAt = packet->dts == AV_NOPTS_VALUE ? std::numeric_limits<int64_t>::min()
                : m_api.av_rescale_q(packet->dts, m_input->streams[index]->time_base, AVRational{1, m_request.sampleRate});
            const int sent = m_api.avcodec_send_packet(track->decoder.get(), packet.get());
            m_api.av_packet_unref(packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN))
                return mixdownAvFailure(m_api, Stage::readFailed, sent);
            if (auto ok = drainDecoder(*track); !ok)
                return ok;
            if (readAt != std::numeric_limits<int64_t>::min())
                m_readWatermark = std::max(m_readWatermark, readAt - lag);
            if (auto ok = mixAndEncode(readyUpTo(), false); !ok)
                return ok;
        }
        for (auto& track : m_tracks) {
            m_api.avcodec_send_packet(track.decoder.get(), nullptr);
            if (auto ok = drainDecoder(track); !ok)
                return ok;
            if (auto ok = resample(track, nullptr, 0, std::nullopt); !ok)  // what the resampler holds
                return ok;
        }
        if (m_tracks.empty())
            return {};
        int64_t last = mixer.emitted();
        for (const auto& track : m_tracks)
            last = std::max(last, track.end());
        return mixAndEncode(last, true);
    }

    std::expected<void, MovieMixdownError> writeVideo(AVPacket& packet)
    {
        m_api.av_packet_rescale_ts(&packet, m_input->streams[m_videoIndex]->time_base, m_output->streams[0]->time_base);
        packet.stream_index = 0;
        packet.pos = -1;
        const int written = m_api.av_interleaved_write_frame(m_output.get(), &packet);  // takes the packet
        if (written < 0)
            return mixdownAvFailure(m_api, Stage::appendVideo, written);
        return {};
    }

    std::expected<void, MovieMixdownError> drainDecoder(MixdownTrack& track)
    {
        for (;;) {
            const int received = m_api.avcodec_receive_frame(track.decoder.get(), m_decoded.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                break;
            if (received < 0)
                return mixdownAvFailure(m_api, Stage::readFailed, received);
            std::optional<int64_t> position;
            if (m_decoded->best_effort_timestamp != AV_NOPTS_VALUE)
                position = m_api.av_rescale_q(m_decoded->best_effort_timestamp,
                                              m_input->streams[track.streamIndex]->time_base,
                                              AVRational{1, m_request.sampleRate});
            auto ok = resample(track, const_cast<const uint8_t**>(m_decoded->extended_data), m_decoded->nb_samples,
                               position);
            m_api.av_frame_unref(m_decoded.get());
            if (!ok)
                return ok;
        }
        return {};
    }

    std::expected<void, MovieMixdownError> resample(MixdownTrack& track, const uint8_t** in, int count,
                                                    std::optional<int64_t> position)
    {
        const int capacity = int(int64_t(count) * m_request.sampleRate / std::max(1, track.decoder->sample_rate)) + 256;
        std::array<std::vector<float>, 2> converted;
        std::array<uint8_t*, 2> planes{};
        for (int c = 0; c < m_request.channels; ++c) {
            converted[c].resize(size_t(capacity));
            planes[c] = reinterpret_cast<uint8_t*>(converted[c].data());
        }
        const int produced = m_api.swr_convert(track.resampler.get(), planes.data(), capacity, in, count);
        if (produced < 0)
            return mixdownAvFailure(m_api, Stage::readFailed, produced);
        if (produced > 0) {
            std::array<const float*, 2> floats{converted[0].data(), converted[1].data()};
            m_mixer->add(track, floats.data(), produced, position);
        }
        return {};
    }

    // Every sample all tracks have delivered, or that the read position says they never will.
    int64_t readyUpTo() const
    {
        int64_t ready = std::numeric_limits<int64_t>::max();
        for (const auto& track : m_tracks)
            ready = std::min(ready, std::max(track.started ? track.end() : std::numeric_limits<int64_t>::min(),
                                             m_readWatermark));
        return ready;
    }

    std::expected<void, MovieMixdownError> mixAndEncode(int64_t upTo, bool last)
    {
        if (upTo != std::numeric_limits<int64_t>::min() && !m_mixer->mixUpTo(m_tracks, upTo, *m_fifo))
            return mixdownFailure(Stage::appendAudio, AVERROR(ENOMEM), u"no memory for the mix"_s);
        while (m_api.av_audio_fifo_size(m_fifo.get()) >= m_frameSize || (last && m_api.av_audio_fifo_size(m_fifo.get()) > 0)) {
            const int available = m_api.av_audio_fifo_size(m_fifo.get());
            const int take = std::min(available, m_frameSize);
            AVFrame& frame = *m_encodeFrame;
            m_api.av_frame_unref(&frame);
            frame.format = AV_SAMPLE_FMT_FLTP;
            frame.sample_rate = m_request.sampleRate;
            frame.nb_samples = m_frameSize;  // a short last frame is padded with silence
            m_api.av_channel_layout_copy(&frame.ch_layout, &m_encoder->ch_layout);
            if (m_api.av_frame_get_buffer(&frame, 0) < 0)
                return mixdownFailure(Stage::appendAudio, AVERROR(ENOMEM), u"no memory for the mix"_s);
            for (int c = 0; c < m_request.channels; ++c)
                std::fill_n(reinterpret_cast<float*>(frame.extended_data[c]), m_frameSize, 0.0f);
            if (m_api.av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void**>(frame.extended_data), take) < take)
                return mixdownFailure(Stage::appendAudio, AVERROR(ENOMEM), u"the mix could not be read back"_s);
            frame.pts = m_encodedSamples;
            m_encodedSamples += m_frameSize;
            const int sent = m_api.avcodec_send_frame(m_encoder.get(), &frame);
            if (sent < 0)
                return mixdownAvFailure(m_api, Stage::appendAudio, sent);
            if (auto ok = writeEncoded(); !ok)
                return ok;
        }
        if (last) {
            m_api.avcodec_send_frame(m_encoder.get(), nullptr);
            return writeEncoded();
        }
        return {};
    }

    std::expected<void, MovieMixdownError> writeEncoded()
    {
        MixdownPacket packet(m_api.av_packet_alloc(), MixdownPacketFreer{&m_api});
        if (!packet)
            return mixdownFailure(Stage::appendAudio, AVERROR(ENOMEM), u"no memory for a packet"_s);
        for (;;) {
            const int received = m_api.avcodec_receive_packet(m_encoder.get(), packet.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return {};
            if (received < 0)
                return mixdownAvFailure(m_api, Stage::appendAudio, received);
            m_api.av_packet_rescale_ts(packet.get(), m_encoder->time_base, m_output->streams[m_audioOutIndex]->time_base);
            packet->stream_index = m_audioOutIndex;
            const int written = m_api.av_interleaved_write_frame(m_output.get(), packet.get());
            if (written < 0)
                return mixdownAvFailure(m_api, Stage::appendAudio, written);
        }
    }

    const FFmpegApi& m_api;
    const MovieMixdownRequest& m_request;
    MixdownInput m_input{nullptr, MixdownInputCloser{nullptr}};
    std::vector<MixdownTrack> m_tracks;
    std::unique_ptr<AVFormatContext, MixdownOutputCloser> m_output{nullptr, MixdownOutputCloser{nullptr}};
    MixdownCodec m_encoder{nullptr, MixdownCodecFreer{nullptr}};
    std::unique_ptr<AVAudioFifo, MixdownFifoFreer> m_fifo{nullptr, MixdownFifoFreer{nullptr}};
    MixdownFrame m_encodeFrame{nullptr, MixdownFrameFreer{nullptr}};
    MixdownFrame m_decoded{nullptr, MixdownFrameFreer{nullptr}};
    MixdownMixer* m_mixer = nullptr;
    int m_videoIndex = -1;
    int m_audioOutIndex = -1;
    int m_frameSize = 1024;
    int64_t m_encodedSamples = 0;
    int64_t m_readWatermark = std::numeric_limits<int64_t>::min();
    int m_lastPercent = -1;
};

}  // namespace

std::expected<MovieTracks, MovieMixdownError> MovieAudioMixdown::tracks(const QString& path)
{
    auto api = mixdownLibraries();
    if (!api)
        return std::unexpected(api.error());
    auto input = openMovie(**api, path);
    if (!input)
        return std::unexpected(input.error());
    MovieTracks tracks;
    for (unsigned i = 0; i < (*input)->nb_streams; ++i) {
        const AVStream& stream = *(*input)->streams[i];
        if (isVideoTrack(stream))
            ++tracks.videoTracks;
        else if (stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            tracks.audioTrackIDs.push_back(stream.id);
    }
    return tracks;
}

std::expected<void, MovieMixdownError> MovieAudioMixdown::write(const MovieMixdownRequest& request)
{
    if (request.channels < 1 || request.channels > 2 || request.sampleRate <= 0)
        return mixdownFailure(Stage::audioInput, AVERROR(EINVAL), u"unsupported mix layout"_s);
    auto api = mixdownLibraries();
    if (!api)
        return std::unexpected(api.error());
    MixdownPass pass(**api, request);
    return pass.run();
}
