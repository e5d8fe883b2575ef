#include "Platform/Media/TranscodePipeline.h"

#include "Platform/Media/FFmpegApi.h"
#include "Platform/Media/FFmpegMovieInput.h"
#include "Platform/Media/MovieVideoEncoderSetup.h"
#include "Platform/Core/ProcessorBudget.h"
#include "Platform/Media/TranscodeTimeMap.h"
#include "Platform/Media/Yuv420Conversion.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <numeric>
#include <thread>

using namespace Qt::StringLiterals;

QString TranscodeError::description() const
{
    QString text;
    switch (kind) {
    case Kind::invalidRequest: text = u"The export settings cannot be used."_s; break;
    case Kind::notInstalled: return u"Video support is not installed: %1"_s.arg(detail);
    case Kind::openFailed: text = u"The video file could not be opened."_s; break;
    case Kind::noVideoStream: text = u"The file holds no video."_s; break;
    case Kind::missingAudioTrack: text = u"A sound track to export is not in the video."_s; break;
    case Kind::decodeFailed: text = u"The video could not be decoded."_s; break;
    case Kind::stageFailed: text = u"A frame of the export could not be made."_s; break;
    case Kind::encodeFailed: text = u"The export could not be encoded."_s; break;
    case Kind::writeFailed: text = u"The exported video could not be written."_s; break;
    case Kind::cancelled: return u"The export was cancelled."_s;
    }
    return detail.isEmpty() ? text : u"%1 (%2)"_s.arg(text, detail);
}

namespace {

using TranscodeKind = TranscodeError::Kind;

// Queue depths between the threads: a few pictures each (a 4K frame is 12 MB in 4:2:0), about a
// second and a half of sound frames (1024 samples at 48 kHz).
constexpr size_t kTranscodePickedDepth = 4;
constexpr size_t kTranscodeComposedDepth = 4;
constexpr size_t kTranscodeSoundDepth = 64;
// The largest picture libx264 takes, as the zoom compositor bounds its frames.
constexpr int kTranscodeMaxSide = 16384;
constexpr qint64 kTranscodeMaxPixels = qint64(8192) * 8192;
// Output frames closer together than this (1000 a second) are refused.
constexpr double kTranscodeMinFrameDuration = 0.001;
// Times closer than this are the same time (frame times are whole ticks of a stream's clock).
constexpr double kTranscodeSameTime = 1e-6;
// A span that starts this little after the previous one ends is reached by decoding on, not by
// a seek.
constexpr double kTranscodeDecodeOnSeconds = 2.0;
constexpr int kTranscodeSampleRate = 48000;
constexpr int64_t kTranscodeAudioBitrate = 192000;
// Progress is told at most this often.
constexpr auto kTranscodeProgressInterval = std::chrono::milliseconds(50);
// Packets read without the video decoder giving a frame before the file counts as undecodable.
constexpr int kTranscodeMaxPacketsWithoutFrame = 1000;

std::unexpected<TranscodeError> transcodeFailure(TranscodeKind kind, QString detail = {}, int code = 0)
{
    return std::unexpected(TranscodeError{kind, std::move(detail), code});
}

TranscodeError transcodeFFmpegError(const FFmpegApi& api, TranscodeKind kind, const QString& step, int code)
{
    return {kind, u"%1: %2"_s.arg(step, FFmpegLibrary::errorText(api, code)), code};
}

struct TranscodeFrameFreer {
    const FFmpegApi* api;
    void operator()(AVFrame* f) const { api->av_frame_free(&f); }
};
struct TranscodePacketFreer {
    const FFmpegApi* api;
    void operator()(AVPacket* p) const { api->av_packet_free(&p); }
};
struct TranscodeCodecFreer {
    const FFmpegApi* api;
    void operator()(AVCodecContext* c) const { api->avcodec_free_context(&c); }
};
struct TranscodeInputCloser {
    const FFmpegApi* api;
    void operator()(AVFormatContext* c) const { api->avformat_close_input(&c); }
};
struct TranscodeGraphFreer {
    const FFmpegApi* api;
    void operator()(AVFilterGraph* g) const { api->avfilter_graph_free(&g); }
};
using TranscodeFrame = std::unique_ptr<AVFrame, TranscodeFrameFreer>;
using TranscodePacket = std::unique_ptr<AVPacket, TranscodePacketFreer>;
using TranscodeCodec = std::unique_ptr<AVCodecContext, TranscodeCodecFreer>;
using TranscodeInput = std::unique_ptr<AVFormatContext, TranscodeInputCloser>;
using TranscodeGraph = std::unique_ptr<AVFilterGraph, TranscodeGraphFreer>;

// The output file: the muxer's context and the file it writes, closed (without its index) unless
// finished.
class TranscodeOutput {
public:
    explicit TranscodeOutput(const FFmpegApi& api) : m_api(api) {}
    ~TranscodeOutput()
    {
        if (m_format) {
            if (m_format->pb)
                m_api.avio_closep(&m_format->pb);
            m_api.avformat_free_context(m_format);
        }
    }
    TranscodeOutput(const TranscodeOutput&) = delete;
    TranscodeOutput& operator=(const TranscodeOutput&) = delete;
    AVFormatContext* format = nullptr;  // set by the set-up; m_format mirrors it for the cleanup
    void own(AVFormatContext* f) { m_format = format = f; }

private:
    const FFmpegApi& m_api;
    AVFormatContext* m_format = nullptr;
};

// What the pipeline's threads share: the first failure and the caller's cancel flag. A failure
// stops every thread; queues wake their waiters for it.
class TranscodeWaiter {
public:
    virtual ~TranscodeWaiter() = default;
    virtual void wake() = 0;
};

class TranscodeRun {
public:
    explicit TranscodeRun(std::shared_ptr<const std::atomic<bool>> cancelled) : m_cancelled(std::move(cancelled)) {}

    // A thread failed or the caller raised the cancel flag. No side effect: safe inside a wait.
    bool shouldStop() const { return m_stopped.load() || (m_cancelled && m_cancelled->load()); }
    // shouldStop(), with the cancel flag recorded as the failure `cancelled`.
    bool checkStop()
    {
        if (!m_stopped.load() && m_cancelled && m_cancelled->load())
            fail(TranscodeError{TranscodeKind::cancelled, {}, 0});
        return m_stopped.load();
    }
    void fail(TranscodeError error)
    {
        std::vector<TranscodeWaiter*> waiters;
        {
            std::lock_guard lock(m_mutex);
            if (!m_error)
                m_error = std::move(error);
            m_stopped = true;
            waiters = m_waiters;
        }
        for (TranscodeWaiter* waiter : waiters)
            waiter->wake();
    }
    std::optional<TranscodeError> error() const
    {
        std::lock_guard lock(m_mutex);
        return m_error;
    }
    void add(TranscodeWaiter* waiter)
    {
        std::lock_guard lock(m_mutex);
        m_waiters.push_back(waiter);
    }

private:
    const std::shared_ptr<const std::atomic<bool>> m_cancelled;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_stopped{false};
    std::optional<TranscodeError> m_error;
    std::vector<TranscodeWaiter*> m_waiters;
};

// A FIFO between two threads whose items travel in lanes, each with its own capacity: a push
// waits while its lane is full, a pop while the queue is empty; both give up once the run stops.
template <typename T>
class TranscodeQueue final : public TranscodeWaiter {
public:
    TranscodeQueue(TranscodeRun& run, std::vector<size_t> capacities)
        : m_run(run), m_capacities(std::move(capacities)), m_counts(m_capacities.size(), 0)
    {
        run.add(this);
    }

    bool push(T item, size_t lane)
    {
        std::unique_lock lock(m_mutex);
        while (!m_run.shouldStop() && m_counts[lane] >= m_capacities[lane])
            m_changed.wait_for(lock, std::chrono::milliseconds(100));
        if (m_run.shouldStop())
            return false;
        m_items.push_back(Entry{std::move(item), lane});
        ++m_counts[lane];
        lock.unlock();
        m_changed.notify_all();
        return true;
    }

    std::optional<T> pop()
    {
        std::unique_lock lock(m_mutex);
        while (!m_run.shouldStop() && m_items.empty())
            m_changed.wait_for(lock, std::chrono::milliseconds(100));
        if (m_run.shouldStop())
            return std::nullopt;
        Entry entry = std::move(m_items.front());
        m_items.pop_front();
        --m_counts[entry.lane];
        lock.unlock();
        m_changed.notify_all();
        return std::move(entry.item);
    }

    void wake() override
    {
        { std::lock_guard lock(m_mutex); }
        m_changed.notify_all();
    }

private:
    struct Entry {
        T item;
        size_t lane;
    };
    TranscodeRun& m_run;
    const std::vector<size_t> m_capacities;
    std::vector<size_t> m_counts;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Entry> m_items;
};

// A source frame picked for output frame `index`; none ends the video.
struct TranscodePicked {
    TranscodeFrame frame;
    int64_t index = 0;
};
// What the encoder thread takes: a composed picture, a sound frame of a track, or the end of one.
struct TranscodeEncodeItem {
    enum class Kind { video, sound, videoEnd, soundEnd } kind = Kind::video;
    TranscodeFrame frame;
    int64_t index = 0;  // the output frame, for video
    int track = 0;      // the output sound track, for sound
};
enum TranscodeLane : size_t { kTranscodePictureLane = 0, kTranscodeSoundLane = 1, kTranscodeEndLane = 2 };

// Everything one transcode works with, fixed before the threads start.
struct TranscodePlan {
    std::vector<TranscodeSpan> spans;
    double frameDuration = 0;
    int64_t frameCount = 0;
    double outputDuration = 0;
    std::vector<int64_t> spanFirstFrame;  // per span, and the frame count at the end

    QSize outputSize;     // as asked (an odd side allowed)
    QSize encodedSize;    // the even size
    QRect contentRect;    // inside or across the output
    QSize displaySize;    // the source as shown, before its orientation
    QTransform orientation;
    bool square = true;   // square source pixels
    TranscodeRequest::VideoStage stage;
    std::function<bool(double)> stagePassesThrough;
};

// A span that decodes on from the one before it (no seek between them).
bool transcodeDecodesOn(const std::vector<TranscodeSpan>& spans, size_t k)
{
    if (k == 0)
        return false;
    const double previousEnd = spans[k - 1].sourceStart + spans[k - 1].sourceDuration;
    const double gap = spans[k].sourceStart - previousEnd;
    return gap >= -kTranscodeSameTime && gap <= kTranscodeDecodeOnSeconds;
}

// One output sound track being made: its decoder on the input's sound stream and its filter
// graph (one input per span, trimmed, re-timed and stretched, then joined, turned up or down and
// converted to 48 kHz stereo float).
struct TranscodeSound {
    int streamIndex = -1;
    AVRational timeBase{1, 1};
    int64_t origin = 0;  // the file's start on the stream's clock
    TranscodeCodec decoder;
    TranscodeGraph graph;
    std::vector<AVFilterContext*> inputs;  // per span
    AVFilterContext* output = nullptr;
    size_t firstOpen = 0;  // the first span whose input has not ended
    double decodedUntil = -std::numeric_limits<double>::infinity();  // seconds from the file's start
    bool graphEnded = false;
};

// Demuxes and decodes on its own thread: picks the source frame of each output frame (to the
// compose queue) and runs the sound through the tracks' graphs (to the encoder's queue).
class TranscodeSource {
public:
    TranscodeSource(const FFmpegApi& api, TranscodeRun& run, const TranscodePlan& plan, TranscodeInput input, int videoIndex,
                    TranscodeCodec videoDecoder, std::vector<TranscodeSound>& sounds, TranscodeQueue<TranscodePicked>& picked,
                    TranscodeQueue<TranscodeEncodeItem>& encoding)
        : m_api(api), m_run(run), m_plan(plan), m_input(std::move(input)), m_videoIndex(videoIndex),
          m_video(std::move(videoDecoder)), m_sounds(sounds), m_picked(picked), m_encoding(encoding),
          m_packet(api.av_packet_alloc(), TranscodePacketFreer{&api}), m_scratch(api.av_frame_alloc(), TranscodeFrameFreer{&api})
    {
        const AVStream& stream = *m_input->streams[videoIndex];
        m_videoTimeBase = stream.time_base;
        const int64_t start = m_input->start_time != AV_NOPTS_VALUE ? m_input->start_time : 0;
        m_videoOrigin = api.av_rescale_q(start, AVRational{1, AV_TIME_BASE}, m_videoTimeBase);
        // The index goes by decoding time: a key frame is decoded ahead of its showing by the
        // frames reordered before it, the lead the stream starts with.
        AVStream* indexed = m_input->streams[videoIndex];
        if (api.avformat_index_get_entries_count(indexed) > 0 && stream.start_time != AV_NOPTS_VALUE)
            m_decodeLead = std::max<int64_t>(0, stream.start_time - api.avformat_index_get_entry(indexed, 0)->timestamp);
    }

    // The thread's body: every span in order, then the ends of the video and the sound.
    void run()
    {
        if (!m_packet || !m_scratch)
            return m_run.fail(TranscodeError{TranscodeKind::decodeFailed, u"no memory for the decoder"_s, 0});
        const auto& spans = m_plan.spans;
        for (size_t first = 0; first < spans.size();) {
            size_t last = first;
            while (last + 1 < spans.size() && transcodeDecodesOn(spans, last + 1))
                ++last;
            if ((first > 0 || spans[first].sourceStart > kTranscodeSameTime) && !seek(spans[first].sourceStart))
                return;
            if (!decodeSpans(first, last))
                return;
            first = last + 1;
        }
        for (size_t track = 0; track < m_sounds.size(); ++track) {
            TranscodeSound& sound = m_sounds[track];
            if (!closeInputs(sound, spans.size() - 1) || !drainGraph(int(track)))
                return;
            if (!m_encoding.push({TranscodeEncodeItem::Kind::soundEnd, {}, 0, int(track)}, kTranscodeEndLane))
                return;
        }
        m_picked.push({TranscodeFrame(nullptr, TranscodeFrameFreer{&m_api}), 0}, 1);
    }

private:
    struct TimedFrame {
        TranscodeFrame frame;
        double seconds = 0;  // from the file's start
    };

    // Spans first … last, read in one pass from where the input stands.
    bool decodeSpans(size_t first, size_t last)
    {
        m_nextFrame = m_plan.spanFirstFrame[first];
        const int64_t endFrame = m_plan.spanFirstFrame[last + 1];
        for (;;) {
            if (m_run.checkStop())
                return false;
            if (!pickFrames(endFrame))
                return false;
            const bool videoDone = m_nextFrame >= endFrame;
            const bool soundDone = std::all_of(m_sounds.begin(), m_sounds.end(),
                                               [&](const TranscodeSound& s) { return s.firstOpen > last; });
            if (videoDone && soundDone)
                return true;
            if (m_inputEnded) {
                // Everything decoded has been handed on: only a video without a frame gets here.
                m_run.fail(TranscodeError{TranscodeKind::decodeFailed, u"no frame"_s, 0});
                return false;
            }
            if (!readPacket(videoDone, last))
                return false;
        }
    }

    // Hands on the source frame of every output frame up to `endFrame` that the decoded frames
    // answer: the newest frame shown at or before the frame's source time, else the first one.
    bool pickFrames(int64_t endFrame)
    {
        while (m_nextFrame < endFrame) {
            const auto source = transcodeSourceTime(m_plan.spans, double(m_nextFrame) * m_plan.frameDuration);
            const double t = source ? source->sourceSeconds : 0.0;
            while (!m_pending.empty() && m_pending.front().seconds <= t + kTranscodeSameTime) {
                m_held = std::move(m_pending.front());
                m_pending.pop_front();
            }
            if (m_pending.empty() && !m_videoEnded)
                return true;  // the next decoded frame tells whether the held one still shows
            const TimedFrame* pick = m_held ? &*m_held : (!m_pending.empty() ? &m_pending.front() : nullptr);
            if (!pick) {
                m_run.fail(TranscodeError{TranscodeKind::decodeFailed, u"no frame"_s, 0});
                return false;
            }
            TranscodeFrame copy(m_api.av_frame_clone(pick->frame.get()), TranscodeFrameFreer{&m_api});
            if (!copy) {
                m_run.fail(TranscodeError{TranscodeKind::decodeFailed, u"no memory for the frame"_s, 0});
                return false;
            }
            if (!m_picked.push({std::move(copy), m_nextFrame}, 0))
                return false;
            ++m_nextFrame;
        }
        return true;
    }

    // Reads one packet and decodes it where it is still needed: the video while frames of these
    // spans are to be picked, a sound track until it has passed span `last`.
    bool readPacket(bool videoDone, size_t last)
    {
        const int rc = m_api.av_read_frame(m_input.get(), m_packet.get());
        if (rc < 0) {
            // The end, or a read error: what was read is what the file holds.
            m_inputEnded = true;
            if (!m_videoEnded && !decodeVideo(nullptr))
                return false;
            m_videoEnded = true;
            for (size_t track = 0; track < m_sounds.size(); ++track) {
                TranscodeSound& sound = m_sounds[track];
                if (sound.firstOpen <= last && !decodeSound(int(track), nullptr, last))
                    return false;
                if (!closeInputs(sound, last) || !pullGraph(int(track)))
                    return false;
            }
            return true;
        }
        bool ok = true;
        if (m_packet->stream_index == m_videoIndex) {
            if (!videoDone && !m_videoEnded)
                ok = decodeVideo(m_packet.get());
        } else {
            for (size_t track = 0; ok && track < m_sounds.size(); ++track)
                if (m_sounds[track].streamIndex == m_packet->stream_index && m_sounds[track].firstOpen <= last)
                    ok = decodeSound(int(track), m_packet.get(), last);
        }
        m_api.av_packet_unref(m_packet.get());
        return ok;
    }

    // Sends a packet (none: the end) and keeps every frame the decoder gives back.
    bool decodeVideo(const AVPacket* packet)
    {
        const int sent = m_api.avcodec_send_packet(m_video.get(), packet);
        if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA && sent != AVERROR_EOF) {
            m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::decodeFailed, u"Video decoding"_s, sent));
            return false;
        }
        for (;;) {
            TranscodeFrame frame(m_api.av_frame_alloc(), TranscodeFrameFreer{&m_api});
            if (!frame) {
                m_run.fail(TranscodeError{TranscodeKind::decodeFailed, u"no memory for the frame"_s, 0});
                return false;
            }
            const int received = m_api.avcodec_receive_frame(m_video.get(), frame.get());
            if (received == AVERROR(EAGAIN)) {
                if (packet && ++m_packetsWithoutFrame > kTranscodeMaxPacketsWithoutFrame) {
                    m_run.fail(TranscodeError{TranscodeKind::decodeFailed, u"no frame"_s, 0});
                    return false;
                }
                return true;
            }
            if (received == AVERROR_EOF) {
                m_videoEnded = true;
                return true;
            }
            if (received < 0) {
                m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::decodeFailed, u"Video decoding"_s, received));
                return false;
            }
            m_packetsWithoutFrame = 0;
            const int64_t stamp = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
            const double seconds = stamp != AV_NOPTS_VALUE ? double(stamp - m_videoOrigin) * av_q2d(m_videoTimeBase)
                                   : !m_pending.empty()   ? m_pending.back().seconds
                                   : m_held               ? m_held->seconds
                                                          : 0.0;
            m_pending.push_back({std::move(frame), seconds});
        }
    }

    // Sends a packet (none: the end) to a track's decoder and feeds its frames to the inputs of
    // the spans they overlap, up to `last`; an input ends once the sound has passed its span.
    bool decodeSound(int track, const AVPacket* packet, size_t last)
    {
        TranscodeSound& sound = m_sounds[size_t(track)];
        const int sent = m_api.avcodec_send_packet(sound.decoder.get(), packet);
        if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA && sent != AVERROR_EOF) {
            m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::decodeFailed, u"Sound decoding"_s, sent));
            return false;
        }
        for (;;) {
            AVFrame* frame = m_scratch.get();
            const int received = m_api.avcodec_receive_frame(sound.decoder.get(), frame);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return pullGraph(track);
            if (received < 0) {
                m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::decodeFailed, u"Sound decoding"_s, received));
                return false;
            }
            const int64_t stamp = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
            double start = stamp != AV_NOPTS_VALUE ? double(stamp - sound.origin) * av_q2d(sound.timeBase)
                                                   : std::max(0.0, sound.decodedUntil);
            if (!std::isfinite(start))
                start = 0;
            const double end = start + (frame->sample_rate > 0 ? double(frame->nb_samples) / frame->sample_rate : 0.0);
            sound.decodedUntil = end;
            frame->pts = stamp != AV_NOPTS_VALUE ? stamp - sound.origin : int64_t(std::llround(start / av_q2d(sound.timeBase)));
            for (size_t k = sound.firstOpen; k <= last; ++k) {
                const TranscodeSpan& span = m_plan.spans[k];
                const double spanEnd = span.sourceStart + span.sourceDuration;
                if (end <= span.sourceStart + kTranscodeSameTime)
                    break;
                if (start < spanEnd) {
                    if (const int added = m_api.av_buffersrc_add_frame_flags(sound.inputs[k], frame, AV_BUFFERSRC_FLAG_KEEP_REF);
                        added < 0) {
                        m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::decodeFailed, u"Sound filtering"_s, added));
                        return false;
                    }
                }
                if (end < spanEnd - kTranscodeSameTime)
                    break;
                if (!closeInputs(sound, k))
                    return false;
            }
            m_api.av_frame_unref(frame);
            if (!pullGraph(track))
                return false;
        }
    }

    // Ends the inputs of spans up to `last` that have not ended.
    bool closeInputs(TranscodeSound& sound, size_t last)
    {
        for (; sound.firstOpen <= last && sound.firstOpen < sound.inputs.size(); ++sound.firstOpen)
            if (const int rc = m_api.av_buffersrc_add_frame_flags(sound.inputs[sound.firstOpen], nullptr, 0); rc < 0) {
                m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::encodeFailed, u"Sound filtering"_s, rc));
                return false;
            }
        return true;
    }

    // Hands on every frame the track's graph has ready.
    bool pullGraph(int track)
    {
        TranscodeSound& sound = m_sounds[size_t(track)];
        while (!sound.graphEnded) {
            TranscodeFrame frame(m_api.av_frame_alloc(), TranscodeFrameFreer{&m_api});
            if (!frame) {
                m_run.fail(TranscodeError{TranscodeKind::encodeFailed, u"no memory for the sound"_s, 0});
                return false;
            }
            const int rc = m_api.av_buffersink_get_frame(sound.output, frame.get());
            if (rc == AVERROR(EAGAIN))
                return true;
            if (rc == AVERROR_EOF) {
                sound.graphEnded = true;
                return true;
            }
            if (rc < 0) {
                m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::encodeFailed, u"Sound filtering"_s, rc));
                return false;
            }
            if (!m_encoding.push({TranscodeEncodeItem::Kind::sound, std::move(frame), 0, track}, kTranscodeSoundLane))
                return false;
            if (m_run.checkStop())
                return false;
        }
        return true;
    }

    // Every input ended: the rest of the graph's output, to its end.
    bool drainGraph(int track)
    {
        if (!pullGraph(track))
            return false;
        if (!m_sounds[size_t(track)].graphEnded) {
            m_run.fail(TranscodeError{TranscodeKind::encodeFailed, u"the sound did not end"_s, 0});
            return false;
        }
        return true;
    }

    // To the key frame before `seconds` (from the file's start); decoding goes on from there.
    bool seek(double seconds)
    {
        const int64_t target = m_videoOrigin + int64_t(std::floor(seconds / av_q2d(m_videoTimeBase) + 1e-3)) - m_decodeLead;
        const int rc = m_api.av_seek_frame(m_input.get(), m_videoIndex, target, AVSEEK_FLAG_BACKWARD);
        if (rc < 0) {
            m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::decodeFailed, u"Seeking"_s, rc));
            return false;
        }
        m_api.avcodec_flush_buffers(m_video.get());
        for (TranscodeSound& sound : m_sounds) {
            m_api.avcodec_flush_buffers(sound.decoder.get());
            sound.decodedUntil = -std::numeric_limits<double>::infinity();
        }
        m_pending.clear();
        m_held.reset();
        m_videoEnded = m_inputEnded = false;
        m_packetsWithoutFrame = 0;
        return true;
    }

    const FFmpegApi& m_api;
    TranscodeRun& m_run;
    const TranscodePlan& m_plan;
    TranscodeInput m_input;
    const int m_videoIndex;
    TranscodeCodec m_video;
    std::vector<TranscodeSound>& m_sounds;
    TranscodeQueue<TranscodePicked>& m_picked;
    TranscodeQueue<TranscodeEncodeItem>& m_encoding;
    TranscodePacket m_packet;
    TranscodeFrame m_scratch;
    AVRational m_videoTimeBase{1, 1};
    int64_t m_videoOrigin = 0;
    int64_t m_decodeLead = 0;

    // Decoded frames after the held one, in showing order; the held one is the newest picked.
    std::deque<TimedFrame> m_pending;
    std::optional<TimedFrame> m_held;
    int64_t m_nextFrame = 0;
    int m_packetsWithoutFrame = 0;
    bool m_videoEnded = false;
    bool m_inputEnded = false;
};

// Makes the output pictures on its own thread, in frame order: the video stage's picture, or the
// source scaled into the content rectangle, as 4:2:0 frames of the encoded size.
class TranscodeComposer {
public:
    TranscodeComposer(const FFmpegApi& api, TranscodeRun& run, const TranscodePlan& plan, TranscodeQueue<TranscodePicked>& picked,
                      TranscodeQueue<TranscodeEncodeItem>& encoding)
        : m_api(api), m_run(run), m_plan(plan), m_picked(picked), m_encoding(encoding)
    {
        // The rectangle's corner on whole chroma samples.
        m_rect = QRect(plan.contentRect.x() & ~1, plan.contentRect.y() & ~1, plan.contentRect.width(), plan.contentRect.height());
        m_direct = !plan.stage && plan.orientation.isIdentity() && QRect(QPoint(0, 0), plan.outputSize).contains(m_rect);
        m_fullRect = m_rect == QRect(QPoint(0, 0), plan.outputSize);
        m_canSkipStage = plan.stage && plan.stagePassesThrough && plan.orientation.isIdentity() && plan.square
                         && m_fullRect && plan.displaySize == plan.outputSize;
    }
    ~TranscodeComposer()
    {
        for (const Scaler* scaler : {&m_toOutput, &m_toImage})
            m_api.sws_freeContext(scaler->context);
    }

    void run()
    {
        for (;;) {
            std::optional<TranscodePicked> picked = m_picked.pop();
            if (m_run.checkStop() || !picked)
                return;
            if (!picked->frame) {
                m_encoding.push({TranscodeEncodeItem::Kind::videoEnd, {}, 0, 0}, kTranscodeEndLane);
                return;
            }
            auto composed = compose(std::move(picked->frame), picked->index);
            if (!composed)
                return m_run.fail(composed.error());
            if (!m_encoding.push({TranscodeEncodeItem::Kind::video, std::move(*composed), picked->index, 0}, kTranscodePictureLane))
                return;
        }
    }

private:
    std::expected<TranscodeFrame, TranscodeError> compose(TranscodeFrame source, int64_t index)
    {
        const bool skipsStage = m_canSkipStage && m_plan.stagePassesThrough(double(index) * m_plan.frameDuration);
        if (m_plan.stage && !skipsStage) {
            auto image = uprightImage(*source);
            if (!image)
                return std::unexpected(image.error());
            source.reset();
            std::expected<QImage, QString> staged = std::unexpected(QString());
            try {
                staged = m_plan.stage(*image, double(index) * m_plan.frameDuration);
            } catch (const std::exception& e) {
                staged = std::unexpected(QString::fromUtf8(e.what()));
            } catch (...) {
                staged = std::unexpected(u"unknown failure"_s);
            }
            if (!staged)
                return transcodeFailure(TranscodeKind::stageFailed, staged.error());
            if (staged->size() != m_plan.outputSize)
                return transcodeFailure(TranscodeKind::stageFailed, u"the picture is %1 × %2 pixels, the output %3 × %4"_s
                                                                        .arg(staged->width())
                                                                        .arg(staged->height())
                                                                        .arg(m_plan.outputSize.width())
                                                                        .arg(m_plan.outputSize.height()));
            return fromImage(*staged);
        }
        if (m_direct || skipsStage) {
            if (passesThrough(*source))
                return source;
            return scaled(*source);
        }
        auto image = uprightImage(*source);
        if (!image)
            return std::unexpected(image.error());
        source.reset();
        QImage canvas(m_plan.outputSize, QImage::Format_RGB32);
        if (canvas.isNull())
            return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the picture"_s);
        canvas.fill(Qt::black);
        {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(m_plan.contentRect), *image);
        }
        return fromImage(canvas);
    }

    // The decoded frame is already what the encoder takes: 4:2:0 in limited range at the encoded
    // size, square pixels, upright, over the whole output.
    bool passesThrough(const AVFrame& frame) const
    {
        return m_fullRect && m_plan.square && frame.format == AV_PIX_FMT_YUV420P && frame.color_range != AVCOL_RANGE_JPEG
               && QSize(frame.width, frame.height) == m_plan.outputSize && m_plan.outputSize == m_plan.encodedSize;
    }

    std::expected<TranscodeFrame, TranscodeError> newOutputFrame() const
    {
        TranscodeFrame frame(m_api.av_frame_alloc(), TranscodeFrameFreer{&m_api});
        if (!frame)
            return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the frame"_s);
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = m_plan.encodedSize.width();
        frame->height = m_plan.encodedSize.height();
        if (const int rc = m_api.av_frame_get_buffer(frame.get(), 0); rc < 0)
            return std::unexpected(transcodeFFmpegError(m_api, TranscodeKind::encodeFailed, u"Video frame"_s, rc));
        return frame;
    }

    // Black in limited-range 4:2:0.
    static void fillBlack(AVFrame& frame)
    {
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? frame.height : (frame.height + 1) / 2;
            const int bytes = plane == 0 ? frame.width : (frame.width + 1) / 2;
            for (int y = 0; y < rows; ++y)
                std::memset(frame.data[plane] + ptrdiff_t(y) * frame.linesize[plane], plane == 0 ? 16 : 128, size_t(bytes));
        }
    }

    // The encoded size's extra column and row (an odd output side) repeat the last ones; the
    // chroma planes already cover them.
    void repeatOddEdge(AVFrame& frame) const
    {
        repeatOddLumaEdge(frame.data[0], frame.linesize[0], m_plan.outputSize.width(), m_plan.outputSize.height(), frame.width,
                          frame.height);
    }

    // A scaler kept from frame to frame with the colour details it was set up with.
    struct Scaler {
        SwsContext* context = nullptr;
        SwsContext* configured = nullptr;
        int space = -1;
        int range = -1;
    };

    // swscale between formats: into 4:2:0 with BT.709 coefficients in limited range, out of 4:2:0
    // by the source's own matrix and range.
    SwsContext* scaler(Scaler& cached, int srcWidth, int srcHeight, AVPixelFormat srcFormat, int dstWidth, int dstHeight,
                       AVPixelFormat dstFormat, const AVFrame* yuvSource)
    {
        cached.context = m_api.sws_getCachedContext(cached.context, srcWidth, srcHeight, srcFormat, dstWidth, dstHeight, dstFormat,
                                                    SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (!cached.context)
            return nullptr;
        const int sourceSpace = yuvSource && yuvSource->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
        const int sourceRange = yuvSource ? (yuvSource->color_range == AVCOL_RANGE_JPEG ? 1 : 0) : 1;
        if (cached.configured != cached.context || cached.space != sourceSpace || cached.range != sourceRange) {
            const int outputSpace = dstFormat == AV_PIX_FMT_YUV420P ? SWS_CS_ITU709 : sourceSpace;
            const int outputRange = dstFormat == AV_PIX_FMT_YUV420P ? 0 : 1;
            m_api.sws_setColorspaceDetails(cached.context, m_api.sws_getCoefficients(sourceSpace), sourceRange,
                                           m_api.sws_getCoefficients(outputSpace), outputRange, 0, 1 << 16, 1 << 16);
            cached = {cached.context, cached.context, sourceSpace, sourceRange};
        }
        return cached.context;
    }

    // The decoded frame scaled into the content rectangle of a black frame.
    std::expected<TranscodeFrame, TranscodeError> scaled(const AVFrame& source)
    {
        auto output = newOutputFrame();
        if (!output)
            return output;
        AVFrame& out = **output;
        SwsContext* sws = scaler(m_toOutput, source.width, source.height, AVPixelFormat(source.format), m_rect.width(),
                                 m_rect.height(), AV_PIX_FMT_YUV420P, &source);
        if (!sws)
            return transcodeFailure(TranscodeKind::encodeFailed, u"the video's pixel format cannot be converted"_s);
        if (m_fullRect) {
            if (const int rc = m_api.sws_scale(sws, source.data, source.linesize, 0, source.height, out.data, out.linesize); rc < 0)
                return std::unexpected(transcodeFFmpegError(m_api, TranscodeKind::encodeFailed, u"Scaling"_s, rc));
        } else {
            // Scaled on its own first: swscale may write a little past a row's end, which here
            // would be the black beside the rectangle.
            fillBlack(out);
            TranscodeFrame part(m_api.av_frame_alloc(), TranscodeFrameFreer{&m_api});
            if (!part)
                return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the frame"_s);
            part->format = AV_PIX_FMT_YUV420P;
            part->width = m_rect.width();
            part->height = m_rect.height();
            if (const int rc = m_api.av_frame_get_buffer(part.get(), 0); rc < 0)
                return std::unexpected(transcodeFFmpegError(m_api, TranscodeKind::encodeFailed, u"Video frame"_s, rc));
            if (const int rc = m_api.sws_scale(sws, source.data, source.linesize, 0, source.height, part->data, part->linesize); rc < 0)
                return std::unexpected(transcodeFFmpegError(m_api, TranscodeKind::encodeFailed, u"Scaling"_s, rc));
            for (int plane = 0; plane < 3; ++plane) {
                const int shift = plane == 0 ? 0 : 1;
                const int rows = plane == 0 ? part->height : (part->height + 1) / 2;
                const int bytes = plane == 0 ? part->width : (part->width + 1) / 2;
                for (int y = 0; y < rows; ++y)
                    std::memcpy(out.data[plane] + ptrdiff_t((m_rect.y() >> shift) + y) * out.linesize[plane] + (m_rect.x() >> shift),
                                part->data[plane] + ptrdiff_t(y) * part->linesize[plane], size_t(bytes));
            }
        }
        repeatOddEdge(out);
        return output;
    }

    // The picture the frame shows: sample aspect ratio and orientation applied, Format_RGB32.
    std::expected<QImage, TranscodeError> uprightImage(const AVFrame& frame)
    {
        int width = frame.width;
        const AVRational aspect = frame.sample_aspect_ratio;
        if (aspect.num > 0 && aspect.den > 0 && aspect.num != aspect.den)
            width = std::max(1, int(std::lround(frame.width * av_q2d(aspect))));
        if (width > kTranscodeMaxSide || qint64(width) * frame.height > kTranscodeMaxPixels)
            return transcodeFailure(TranscodeKind::decodeFailed, u"the frame is too large"_s);
        SwsContext* sws = scaler(m_toImage, frame.width, frame.height, AVPixelFormat(frame.format), width, frame.height,
                                 AV_PIX_FMT_RGB32, &frame);
        if (!sws)
            return transcodeFailure(TranscodeKind::decodeFailed, u"the video's pixel format cannot be converted"_s);
        TranscodeFrame rgb(m_api.av_frame_alloc(), TranscodeFrameFreer{&m_api});
        if (!rgb)
            return transcodeFailure(TranscodeKind::decodeFailed, u"no memory for the frame"_s);
        rgb->format = AV_PIX_FMT_RGB32;
        rgb->width = width;
        rgb->height = frame.height;
        if (const int rc = m_api.av_frame_get_buffer(rgb.get(), 0); rc < 0)
            return std::unexpected(transcodeFFmpegError(m_api, TranscodeKind::decodeFailed, u"Video frame"_s, rc));
        if (const int rc = m_api.sws_scale(sws, frame.data, frame.linesize, 0, frame.height, rgb->data, rgb->linesize); rc < 0)
            return std::unexpected(transcodeFFmpegError(m_api, TranscodeKind::decodeFailed, u"Scaling"_s, rc));
        QImage image(width, frame.height, QImage::Format_RGB32);
        if (image.isNull())
            return transcodeFailure(TranscodeKind::decodeFailed, u"no memory for the picture"_s);
        for (int y = 0; y < frame.height; ++y)
            std::memcpy(image.scanLine(y), rgb->data[0] + ptrdiff_t(y) * rgb->linesize[0], size_t(width) * 4);
        if (!m_plan.orientation.isIdentity()) {
            image = image.transformed(m_plan.orientation, Qt::SmoothTransformation);
            if (image.format() != QImage::Format_RGB32)
                image = image.convertToFormat(QImage::Format_RGB32);
            if (image.isNull())
                return transcodeFailure(TranscodeKind::decodeFailed, u"no memory for the picture"_s);
        }
        return image;
    }

    // A picture of the output size as a frame of the encoded size.
    std::expected<TranscodeFrame, TranscodeError> fromImage(QImage image)
    {
        // Premultiplied pixels count as drawn over black, as the alpha of the others is ignored.
        if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32
            && image.format() != QImage::Format_ARGB32_Premultiplied)
            image = image.convertToFormat(QImage::Format_RGB32);
        if (image.isNull())
            return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the picture"_s);
        auto output = newOutputFrame();
        if (!output)
            return output;
        AVFrame& frame = **output;
        convertBgrxToYuv420Bt709(image.constBits(), int(image.bytesPerLine()), image.width(), image.height(),
                                 {frame.data[0], frame.linesize[0], frame.data[1], frame.linesize[1], frame.data[2],
                                  frame.linesize[2]});
        repeatOddEdge(frame);
        return output;
    }

    const FFmpegApi& m_api;
    TranscodeRun& m_run;
    const TranscodePlan& m_plan;
    TranscodeQueue<TranscodePicked>& m_picked;
    TranscodeQueue<TranscodeEncodeItem>& m_encoding;
    QRect m_rect;
    bool m_direct = false;
    bool m_fullRect = false;
    bool m_canSkipStage = false;  // frames the stage leaves alone go as without a stage
    Scaler m_toOutput;
    Scaler m_toImage;
};

// One output sound track's encoder and stream.
struct TranscodeSoundEncoder {
    TranscodeCodec encoder;
    AVStream* stream = nullptr;
    int64_t samples = 0;  // written so far: the next frame's time
};

// Encodes and muxes on its own thread, in the order things arrive, until the video and every
// sound track have ended; then flushes the encoders and writes the index.
class TranscodeMuxer {
public:
    TranscodeMuxer(const FFmpegApi& api, TranscodeRun& run, const TranscodePlan& plan, AVFormatContext& output,
                   AVCodecContext& video, AVStream& videoStream, std::vector<TranscodeSoundEncoder>& sounds,
                   TranscodeQueue<TranscodeEncodeItem>& encoding, std::function<void(float)> progress)
        : m_api(api), m_run(run), m_plan(plan), m_output(output), m_video(video), m_videoStream(videoStream), m_sounds(sounds),
          m_encoding(encoding), m_progress(std::move(progress)), m_packet(api.av_packet_alloc(), TranscodePacketFreer{&api})
    {
    }

    // True when the file was completed.
    bool run()
    {
        if (!m_packet) {
            m_run.fail(TranscodeError{TranscodeKind::encodeFailed, u"no memory for the packet"_s, 0});
            return false;
        }
        size_t soundsEnded = 0;
        bool videoEnded = false;
        const int64_t frameTicks = std::max<int64_t>(1, std::llround(m_plan.frameDuration / av_q2d(m_video.time_base)));
        while (!videoEnded || soundsEnded < m_sounds.size()) {
            std::optional<TranscodeEncodeItem> item = m_encoding.pop();
            if (m_run.checkStop() || !item)
                return false;
            switch (item->kind) {
            case TranscodeEncodeItem::Kind::video: {
                AVFrame& frame = *item->frame;
                frame.pts = std::llround(double(item->index) * m_plan.frameDuration / av_q2d(m_video.time_base));
                frame.pict_type = AV_PICTURE_TYPE_NONE;
                if (!encode(m_video, m_videoStream, &frame, frameTicks, u"Video encoding"_s))
                    return false;
                reportProgress(item->index + 1);
                break;
            }
            case TranscodeEncodeItem::Kind::sound: {
                TranscodeSoundEncoder& sound = m_sounds[size_t(item->track)];
                item->frame->pts = sound.samples;
                sound.samples += item->frame->nb_samples;
                if (!encode(*sound.encoder, *sound.stream, item->frame.get(), 0, u"Sound encoding"_s))
                    return false;
                break;
            }
            case TranscodeEncodeItem::Kind::videoEnd: videoEnded = true; break;
            case TranscodeEncodeItem::Kind::soundEnd: ++soundsEnded; break;
            }
        }
        if (!encode(m_video, m_videoStream, nullptr, frameTicks, u"Video encoding"_s))
            return false;
        for (TranscodeSoundEncoder& sound : m_sounds)
            if (!encode(*sound.encoder, *sound.stream, nullptr, 0, u"Sound encoding"_s))
                return false;
        if (const int rc = m_api.av_write_trailer(&m_output); rc < 0) {
            m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::writeFailed, u"The index"_s, rc));
            return false;
        }
        const int error = m_output.pb ? m_output.pb->error : 0;
        const int closed = m_api.avio_closep(&m_output.pb);
        if (error < 0 || closed < 0) {
            const int code = error < 0 ? error : closed;
            m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::writeFailed, u"The file"_s, code));
            return false;
        }
        return true;
    }

private:
    // Sends a frame (none: flush) and muxes every packet the encoder gives back; a video packet
    // without a duration lasts `packetTicks` of the encoder's clock.
    bool encode(AVCodecContext& encoder, AVStream& stream, AVFrame* frame, int64_t packetTicks, const QString& step)
    {
        if (const int sent = m_api.avcodec_send_frame(&encoder, frame); sent < 0 && !(frame == nullptr && sent == AVERROR_EOF)) {
            m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::encodeFailed, step, sent));
            return false;
        }
        for (;;) {
            const int received = m_api.avcodec_receive_packet(&encoder, m_packet.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return true;
            if (received < 0) {
                m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::encodeFailed, step, received));
                return false;
            }
            if (m_packet->duration <= 0 && packetTicks > 0)
                m_packet->duration = packetTicks;
            m_api.av_packet_rescale_ts(m_packet.get(), encoder.time_base, stream.time_base);
            m_packet->stream_index = stream.index;
            const int written = m_api.av_interleaved_write_frame(&m_output, m_packet.get());
            m_api.av_packet_unref(m_packet.get());
            if (written < 0) {
                m_run.fail(transcodeFFmpegError(m_api, TranscodeKind::writeFailed, u"The file"_s, written));
                return false;
            }
        }
    }

    void reportProgress(int64_t framesDone)
    {
        if (!m_progress || framesDone >= m_plan.frameCount)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (m_reported && now - *m_reported < kTranscodeProgressInterval)
            return;
        m_reported = now;
        m_progress(float(double(framesDone) / double(m_plan.frameCount)));
    }

    const FFmpegApi& m_api;
    TranscodeRun& m_run;
    const TranscodePlan& m_plan;
    AVFormatContext& m_output;
    AVCodecContext& m_video;
    AVStream& m_videoStream;
    std::vector<TranscodeSoundEncoder>& m_sounds;
    TranscodeQueue<TranscodeEncodeItem>& m_encoding;
    const std::function<void(float)> m_progress;
    TranscodePacket m_packet;
    std::optional<std::chrono::steady_clock::time_point> m_reported;
};

// The request's own faults, before any file is touched.
std::expected<void, TranscodeError> transcodeCheckRequest(const TranscodeRequest& request)
{
    if (request.spans.empty())
        return transcodeFailure(TranscodeKind::invalidRequest, u"nothing of the video is kept"_s);
    for (const TranscodeSpan& span : request.spans) {
        if (!std::isfinite(span.rate) || span.rate <= 0)
            return transcodeFailure(TranscodeKind::invalidRequest, u"a speed of %1"_s.arg(span.rate));
        if (!std::isfinite(span.sourceStart) || !std::isfinite(span.sourceDuration) || span.sourceStart < 0
            || span.sourceDuration <= 0 || !std::isfinite(span.outputDuration()))
            return transcodeFailure(TranscodeKind::invalidRequest,
                                    u"a part of %1 s from %2 s"_s.arg(span.sourceDuration).arg(span.sourceStart));
    }
    if (!std::isfinite(request.frameDuration) || request.frameDuration < kTranscodeMinFrameDuration)
        return transcodeFailure(TranscodeKind::invalidRequest, u"a frame duration of %1 s"_s.arg(request.frameDuration));
    if (request.constantRateFactor < 0 || request.constantRateFactor > 51)
        return transcodeFailure(TranscodeKind::invalidRequest, u"a rate factor of %1"_s.arg(request.constantRateFactor));
    for (const TranscodeAudioTrack& track : request.audioTracks)
        if (!std::isfinite(track.volume) || track.volume < 0)
            return transcodeFailure(TranscodeKind::invalidRequest, u"a volume of %1"_s.arg(track.volume));
    if (request.outputPath.isEmpty())
        return transcodeFailure(TranscodeKind::invalidRequest, u"no output file"_s);
    return {};
}

// An output picture libx264 takes (16384 a side, 8192 × 8192 pixels in all) and memory holds.
std::expected<void, TranscodeError> transcodeCheckSize(const FFmpegApi& api, QSize output, QSize encoded)
{
    const QString size = u"%1 × %2 pixels"_s.arg(output.width()).arg(output.height());
    if (output.width() < 1 || output.height() < 1 || encoded.width() > kTranscodeMaxSide || encoded.height() > kTranscodeMaxSide
        || qint64(encoded.width()) * encoded.height() > kTranscodeMaxPixels)
        return transcodeFailure(TranscodeKind::invalidRequest, u"a picture of %1 cannot be encoded"_s.arg(size));
    TranscodeFrame frame(api.av_frame_alloc(), TranscodeFrameFreer{&api});
    if (frame) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = encoded.width();
        frame->height = encoded.height();
    }
    if (!frame || api.av_frame_get_buffer(frame.get(), 0) < 0)
        return transcodeFailure(TranscodeKind::invalidRequest, u"a picture of %1 cannot be allocated"_s.arg(size));
    return {};
}

QString transcodeNumber(double value)
{
    return QString::number(value, 'f', 6);
}

// One filter made in the graph and linked after `previous` (none: the first of a chain).
std::expected<AVFilterContext*, TranscodeError> transcodeFilter(const FFmpegApi& api, AVFilterGraph& graph, const char* name,
                                                                const QString& arguments, AVFilterContext* previous,
                                                                unsigned previousPad = 0)
{
    const AVFilter* filter = api.avfilter_get_by_name(name);
    if (!filter)
        return transcodeFailure(TranscodeKind::notInstalled, u"the %1 filter"_s.arg(QLatin1StringView(name)));
    AVFilterContext* context = nullptr;
    const QByteArray args = arguments.toUtf8();
    const QByteArray label = QByteArray(name) + QByteArray::number(graph.nb_filters);
    if (const int rc = api.avfilter_graph_create_filter(&context, filter, label.constData(), args.isEmpty() ? nullptr : args.constData(),
                                                        nullptr, &graph);
        rc < 0)
        return std::unexpected(transcodeFFmpegError(api, TranscodeKind::encodeFailed, u"The %1 filter"_s.arg(QLatin1StringView(name)), rc));
    if (previous)
        if (const int rc = api.avfilter_link(previous, previousPad, context, 0); rc < 0)
            return std::unexpected(transcodeFFmpegError(api, TranscodeKind::encodeFailed, u"Sound filters"_s, rc));
    return context;
}

// The factors within 0.5 … 2 that make `rate`, for chained atempo filters.
std::vector<double> transcodeTempoFactors(double rate)
{
    std::vector<double> factors;
    while (rate > 2.0) {
        factors.push_back(2.0);
        rate /= 2.0;
    }
    while (rate < 0.5) {
        factors.push_back(0.5);
        rate /= 0.5;
    }
    factors.push_back(rate);
    return factors;
}

// The graph of one output sound track, its inputs in the decoder's format: per span atrim,
// asetpts, the tempo change, padding with silence to the span's output length; concat of the
// spans, volume, mono copied to both channels, aformat to 48 kHz stereo float, and the sink in
// frames of `frameSize`.
std::expected<void, TranscodeError> transcodeBuildGraph(const FFmpegApi& api, TranscodeSound& sound, const TranscodeRequest& request,
                                                        double volume, int frameSize)
{
    sound.graph = TranscodeGraph(api.avfilter_graph_alloc(), TranscodeGraphFreer{&api});
    if (!sound.graph)
        return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the sound filters"_s);
    AVFilterGraph& graph = *sound.graph;
    graph.nb_threads = 1;
    const AVCodecContext& decoder = *sound.decoder;
    AVChannelLayout layout{};
    if (decoder.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || decoder.ch_layout.nb_channels < 1)
        api.av_channel_layout_default(&layout, std::max(1, decoder.ch_layout.nb_channels));
    else
        api.av_channel_layout_copy(&layout, &decoder.ch_layout);
    char layoutName[128] = {};
    api.av_channel_layout_describe(&layout, layoutName, sizeof layoutName);
    const bool mono = layout.nb_channels == 1;
    api.av_channel_layout_uninit(&layout);
    const char* sampleFormat = api.av_get_sample_fmt_name(decoder.sample_fmt);
    if (!sampleFormat || decoder.sample_rate < 1)
        return transcodeFailure(TranscodeKind::decodeFailed, u"the sound's format is unknown"_s);
    const QString source = u"time_base=%1/%2:sample_rate=%3:sample_fmt=%4:channel_layout=%5"_s.arg(sound.timeBase.num)
                               .arg(sound.timeBase.den)
                               .arg(decoder.sample_rate)
                               .arg(QLatin1StringView(sampleFormat), QLatin1StringView(layoutName));

    auto concat = transcodeFilter(api, graph, "concat", u"n=%1:v=0:a=1"_s.arg(request.spans.size()), nullptr);
    if (!concat)
        return std::unexpected(concat.error());
    for (size_t k = 0; k < request.spans.size(); ++k) {
        const TranscodeSpan& span = request.spans[k];
        auto input = transcodeFilter(api, graph, "abuffer", source, nullptr);
        if (!input)
            return std::unexpected(input.error());
        sound.inputs.push_back(*input);
        auto chain = transcodeFilter(api, graph, "atrim",
                                     u"start=%1:end=%2"_s.arg(transcodeNumber(span.sourceStart),
                                                              transcodeNumber(span.sourceStart + span.sourceDuration)),
                                     *input);
        // Timed from the span's start, not from its first sample: sound that begins late in the
        // span is preceded by silence and stays in step with the picture.
        if (chain)
            chain = transcodeFilter(api, graph, "asetpts", u"PTS-%1/TB"_s.arg(transcodeNumber(span.sourceStart)), *chain);
        if (chain)
            chain = transcodeFilter(api, graph, "aresample", u"async=1:min_hard_comp=0.01:first_pts=0"_s, *chain);
        // atempo keeps the pitch, at a quarter of the CPU time rubberband takes for the same stretch.
        if (chain && std::abs(span.rate - 1.0) > 1e-9) {
            for (double factor : transcodeTempoFactors(span.rate))
                if (chain)
                    chain = transcodeFilter(api, graph, "atempo", u"tempo=%1"_s.arg(transcodeNumber(factor)), *chain);
            // Stamped by the samples given out, whatever the stretch made of the times.
            if (chain)
                chain = transcodeFilter(api, graph, "asetpts", u"N/SR/TB"_s, *chain);
        }
        // A span the sound does not cover (in full) is made up with silence, so the track keeps
        // the video's length.
        const QString length = transcodeNumber(span.outputDuration());
        if (chain)
            chain = transcodeFilter(api, graph, "apad", u"whole_dur=%1"_s.arg(length), *chain);
        if (chain)
            chain = transcodeFilter(api, graph, "atrim", u"end=%1"_s.arg(length), *chain);
        if (!chain)
            return std::unexpected(chain.error());
        if (const int rc = api.avfilter_link(*chain, 0, *concat, unsigned(k)); rc < 0)
            return std::unexpected(transcodeFFmpegError(api, TranscodeKind::encodeFailed, u"Sound filters"_s, rc));
    }
    auto tail = transcodeFilter(api, graph, "volume", u"volume=%1"_s.arg(transcodeNumber(volume)), *concat);
    // Mono goes to both channels at its own level; aformat's conversion would lower it by 3 dB.
    if (tail && mono)
        tail = transcodeFilter(api, graph, "pan", u"stereo|c0=c0|c1=c0"_s, *tail);
    if (tail)
        tail = transcodeFilter(api, graph, "aformat", u"sample_fmts=fltp:sample_rates=%1:channel_layouts=stereo"_s.arg(kTranscodeSampleRate),
                               *tail);
    if (tail)
        tail = transcodeFilter(api, graph, "abuffersink", {}, *tail);
    if (!tail)
        return std::unexpected(tail.error());
    sound.output = *tail;
    if (const int rc = api.avfilter_graph_config(&graph, nullptr); rc < 0)
        return std::unexpected(transcodeFFmpegError(api, TranscodeKind::encodeFailed, u"Sound filters"_s, rc));
    api.av_buffersink_set_frame_size(sound.output, unsigned(frameSize));
    return {};
}

// An even side, for 4:2:0.
int transcodeEven(int side)
{
    return side + (side & 1);
}

// The frame rate a frame duration stands for, as a fraction.
AVRational transcodeFrameRate(double frameDuration)
{
    const auto thousandths = std::max<int64_t>(1, std::llround(1000.0 / frameDuration));
    const int64_t divisor = std::gcd(thousandths, int64_t(1000));
    return AVRational{int(thousandths / divisor), int(1000 / divisor)};
}

class FFmpegTranscodePipeline final : public TranscodePipeline {
public:
    explicit FFmpegTranscodePipeline(std::optional<FFmpegLibraryNames> libraries) : m_libraries(std::move(libraries)) {}

    std::expected<TranscodeResult, TranscodeError> transcode(const TranscodeRequest& request) const override
    {
        if (auto checked = transcodeCheckRequest(request); !checked)
            return std::unexpected(checked.error());
        std::call_once(m_loaded, [this] {
            if (!m_libraries) {
                m_api = FFmpegLibrary::processWithFilters();
            } else {
                m_api = FFmpegLibrary::load(*m_libraries);
                if (m_api)
                    m_api->av_log_set_level(AV_LOG_ERROR);
            }
        });
        if (!m_api)
            return transcodeFailure(TranscodeKind::notInstalled, m_api.error());
        return perform(*m_api, request);
    }

private:
    static std::expected<TranscodeResult, TranscodeError> perform(const FFmpegApi& api, const TranscodeRequest& request)
    {
        // The input, its video and the sound tracks asked for.
        auto opened = openLocalQuickTime(api, request.inputPath);
        if (!opened)
            return transcodeFailure(TranscodeKind::openFailed, opened.error());
        TranscodeInput input(*opened, TranscodeInputCloser{&api});
        const AVCodec* videoCodec = nullptr;
        const int videoIndex = api.av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
        if (videoIndex < 0)
            return std::unexpected(videoIndex == AVERROR_DECODER_NOT_FOUND
                                       ? transcodeFFmpegError(api, TranscodeKind::decodeFailed, u"The video"_s, videoIndex)
                                       : TranscodeError{TranscodeKind::noVideoStream, {}, 0});
        const AVStream& videoStream = *input->streams[videoIndex];
        std::vector<int> soundStreams;
        for (unsigned i = 0; i < input->nb_streams; ++i)
            if (input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                soundStreams.push_back(int(i));
        for (const TranscodeAudioTrack& track : request.audioTracks)
            if (track.sourceTrack < 0 || track.sourceTrack >= int(soundStreams.size()))
                return transcodeFailure(TranscodeKind::missingAudioTrack,
                                        u"sound track %1 of %2"_s.arg(track.sourceTrack + 1).arg(soundStreams.size()));

        // The pictures.
        TranscodePlan plan;
        plan.spans = request.spans;
        plan.frameDuration = request.frameDuration;
        plan.frameCount = transcodeFrameCount(plan.spans, plan.frameDuration);
        plan.outputDuration = transcodeOutputDuration(plan.spans);
        for (size_t k = 0; k <= plan.spans.size(); ++k)
            plan.spanFirstFrame.push_back(transcodeFrameCount(std::span(plan.spans).first(k), plan.frameDuration));
        plan.orientation = movieDisplayOrientation(api, videoStream);
        const AVCodecParameters& coded = *videoStream.codecpar;
        AVRational aspect = videoStream.sample_aspect_ratio.num > 0 ? videoStream.sample_aspect_ratio : coded.sample_aspect_ratio;
        plan.square = !(aspect.num > 0 && aspect.den > 0) || aspect.num == aspect.den;
        plan.displaySize = QSize(plan.square ? coded.width : std::max(1, int(std::lround(coded.width * av_q2d(aspect)))), coded.height);
        const QSize upright = std::abs(plan.orientation.m11()) < 0.5 ? plan.displaySize.transposed() : plan.displaySize;
        plan.outputSize = request.outputSize.value_or(upright);
        plan.encodedSize = QSize(transcodeEven(plan.outputSize.width()), transcodeEven(plan.outputSize.height()));
        if (auto fits = transcodeCheckSize(api, plan.outputSize, plan.encodedSize); !fits)
            return std::unexpected(fits.error());
        plan.contentRect = request.contentRect.value_or(QRect(QPoint(0, 0), plan.outputSize));
        if (plan.contentRect.isEmpty() || !plan.contentRect.intersects(QRect(QPoint(0, 0), plan.outputSize)))
            return transcodeFailure(TranscodeKind::invalidRequest, u"the picture lies outside the output"_s);
        if (plan.frameCount < 1)
            return transcodeFailure(TranscodeKind::invalidRequest, u"the output is shorter than a frame"_s);
        plan.stage = request.videoStage;
        plan.stagePassesThrough = request.stagePassesThrough;

        // The encoders and filters there must be, before anything is written.
        const AVCodec* h264 = api.avcodec_find_encoder_by_name("libx264");
        if (!h264)
            return transcodeFailure(TranscodeKind::notInstalled, u"the libx264 encoder"_s);
        const AVCodec* aac = request.audioTracks.empty() ? nullptr : api.avcodec_find_encoder_by_name("aac");
        if (!request.audioTracks.empty() && !aac)
            return transcodeFailure(TranscodeKind::notInstalled, u"the aac encoder"_s);
        if (!request.audioTracks.empty()) {
            std::vector<const char*> filters{"abuffer", "abuffersink", "atrim", "asetpts", "apad", "concat", "volume", "aformat"};
            const bool changesRate = std::any_of(plan.spans.begin(), plan.spans.end(),
                                                 [](const TranscodeSpan& s) { return std::abs(s.rate - 1.0) > 1e-9; });
            if (changesRate)
                filters.push_back("atempo");
            for (const char* name : filters)
                if (!api.avfilter_get_by_name(name))
                    return transcodeFailure(TranscodeKind::notInstalled, u"the %1 filter"_s.arg(QLatin1StringView(name)));
        }

        // Decoders: the video on as many threads as the process may use, each sound track on its own.
        TranscodeCodec videoDecoder(api.avcodec_alloc_context3(videoCodec), TranscodeCodecFreer{&api});
        if (!videoDecoder)
            return transcodeFailure(TranscodeKind::decodeFailed, u"no memory for the decoder"_s);
        if (const int rc = api.avcodec_parameters_to_context(videoDecoder.get(), &coded); rc < 0)
            return std::unexpected(transcodeFFmpegError(api, TranscodeKind::decodeFailed, u"The video"_s, rc));
        videoDecoder->pkt_timebase = videoStream.time_base;
        videoDecoder->thread_count = usableProcessorCount();
        if (const int rc = api.avcodec_open2(videoDecoder.get(), videoCodec, nullptr); rc < 0)
            return std::unexpected(transcodeFFmpegError(api, TranscodeKind::decodeFailed, u"The video"_s, rc));

        // The output, its encoders and streams.
        TranscodeOutput output(api);
        const QByteArray url = "file:" + QFile::encodeName(QFileInfo(request.outputPath).absoluteFilePath());
        {
            AVFormatContext* format = nullptr;
            const int rc = api.avformat_alloc_output_context2(&format, nullptr, movieMuxerName(request.container), url.constData());
            if (rc < 0 || !format)
                return std::unexpected(transcodeFFmpegError(api, TranscodeKind::encodeFailed, u"The muxer"_s, rc < 0 ? rc : AVERROR(ENOMEM)));
            output.own(format);
        }
        api.av_opt_set(output.format, "protocol_whitelist", "file", 0);
        TranscodeCodec videoEncoder(api.avcodec_alloc_context3(h264), TranscodeCodecFreer{&api});
        if (!videoEncoder)
            return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the encoder"_s);
        AVDictionary* options = nullptr;
        setUpMovieVideoEncoder(api, *videoEncoder, options, *output.format->oformat,
                               {.codec = MovieVideoCodec::h264,
                                .width = plan.outputSize.width(),
                                .height = plan.outputSize.height(),
                                .frameRate = transcodeFrameRate(plan.frameDuration),
                                .averageBitrate = 0,
                                .constantRateFactor = request.constantRateFactor,
                                .h264Profile = std::nullopt});
        const int videoOpened = api.avcodec_open2(videoEncoder.get(), h264, &options);
        api.av_dict_free(&options);
        if (videoOpened < 0)
            return std::unexpected(transcodeFFmpegError(api, TranscodeKind::encodeFailed, u"libx264"_s, videoOpened));
        AVStream* videoOut = api.avformat_new_stream(output.format, nullptr);
        if (!videoOut || api.avcodec_parameters_from_context(videoOut->codecpar, videoEncoder.get()) < 0)
            return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the video stream"_s);
        videoOut->time_base = videoEncoder->time_base;
        videoOut->avg_frame_rate = videoEncoder->framerate;

        std::vector<TranscodeSound> sounds(request.audioTracks.size());
        std::vector<TranscodeSoundEncoder> soundEncoders(request.audioTracks.size());
        for (size_t t = 0; t < request.audioTracks.size(); ++t) {
            TranscodeSoundEncoder& encoder = soundEncoders[t];
            encoder.encoder = TranscodeCodec(api.avcodec_alloc_context3(aac), TranscodeCodecFreer{&api});
            if (!encoder.encoder)
                return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the encoder"_s);
            encoder.encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
            encoder.encoder->sample_rate = kTranscodeSampleRate;
            encoder.encoder->bit_rate = kTranscodeAudioBitrate;
            encoder.encoder->time_base = AVRational{1, kTranscodeSampleRate};
            api.av_channel_layout_default(&encoder.encoder->ch_layout, 2);
            if (output.format->oformat->flags & AVFMT_GLOBALHEADER)
                encoder.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            if (const int rc = api.avcodec_open2(encoder.encoder.get(), aac, nullptr); rc < 0)
                return std::unexpected(transcodeFFmpegError(api, TranscodeKind::encodeFailed, u"aac"_s, rc));
            encoder.stream = api.avformat_new_stream(output.format, nullptr);
            if (!encoder.stream || api.avcodec_parameters_from_context(encoder.stream->codecpar, encoder.encoder.get()) < 0)
                return transcodeFailure(TranscodeKind::encodeFailed, u"no memory for the sound stream"_s);
            encoder.stream->time_base = encoder.encoder->time_base;

            TranscodeSound& sound = sounds[t];
            sound.streamIndex = soundStreams[size_t(request.audioTracks[t].sourceTrack)];
            const AVStream& stream = *input->streams[sound.streamIndex];
            sound.timeBase = stream.time_base;
            sound.origin = api.av_rescale_q(input->start_time != AV_NOPTS_VALUE ? input->start_time : 0, AVRational{1, AV_TIME_BASE},
                                            stream.time_base);
            const AVCodec* decoder = api.avcodec_find_decoder(stream.codecpar->codec_id);
            if (!decoder)
                return transcodeFailure(TranscodeKind::decodeFailed, u"no decoder for sound track %1"_s.arg(request.audioTracks[t].sourceTrack + 1));
            sound.decoder = TranscodeCodec(api.avcodec_alloc_context3(decoder), TranscodeCodecFreer{&api});
            if (!sound.decoder)
                return transcodeFailure(TranscodeKind::decodeFailed, u"no memory for the decoder"_s);
            if (const int rc = api.avcodec_parameters_to_context(sound.decoder.get(), stream.codecpar); rc < 0)
                return std::unexpected(transcodeFFmpegError(api, TranscodeKind::decodeFailed, u"The sound"_s, rc));
            sound.decoder->pkt_timebase = stream.time_base;
            sound.decoder->thread_count = 1;
            if (const int rc = api.avcodec_open2(sound.decoder.get(), decoder, nullptr); rc < 0)
                return std::unexpected(transcodeFFmpegError(api, TranscodeKind::decodeFailed, u"The sound"_s, rc));
            const int frameSize = encoder.encoder->frame_size > 0 ? encoder.encoder->frame_size : 1024;
            if (auto built = transcodeBuildGraph(api, sound, request, std::clamp(request.audioTracks[t].volume, 0.0, 2.0), frameSize);
                !built)
                return std::unexpected(built.error());
        }
        for (unsigned i = 0; i < input->nb_streams; ++i)
            if (int(i) != videoIndex && std::none_of(sounds.begin(), sounds.end(), [&](const TranscodeSound& s) { return s.streamIndex == int(i); }))
                input->streams[i]->discard = AVDISCARD_ALL;

        // The file, created only now.
        AVDictionary* ioOptions = nullptr;
        api.av_dict_set(&ioOptions, "protocol_whitelist", "file", 0);
        const int created = api.avio_open2(&output.format->pb, url.constData(), AVIO_FLAG_WRITE, nullptr, &ioOptions);
        api.av_dict_free(&ioOptions);
        if (created < 0)
            return std::unexpected(transcodeFFmpegError(api, TranscodeKind::writeFailed, u"The file"_s, created));
        AVDictionary* muxerOptions = nullptr;
        api.av_dict_set(&muxerOptions, "movflags", movieMuxerFlags(request.container), 0);
        const int header = api.avformat_write_header(output.format, &muxerOptions);
        api.av_dict_free(&muxerOptions);
        if (header < 0)
            return std::unexpected(transcodeFFmpegError(api, TranscodeKind::writeFailed, u"The header"_s, header));

        // The three threads.
        TranscodeRun run(request.cancelled);
        TranscodeQueue<TranscodePicked> picked(run, {kTranscodePickedDepth, std::numeric_limits<size_t>::max()});
        TranscodeQueue<TranscodeEncodeItem> encoding(run, {kTranscodeComposedDepth, kTranscodeSoundDepth, std::numeric_limits<size_t>::max()});
        TranscodeSource source(api, run, plan, std::move(input), videoIndex, std::move(videoDecoder), sounds, picked, encoding);
        TranscodeComposer composer(api, run, plan, picked, encoding);
        TranscodeMuxer muxer(api, run, plan, *output.format, *videoEncoder, *videoOut, soundEncoders, encoding, request.progress);
        const auto guarded = [&run](auto&& body) {
            return [&run, body] {
                try {
                    body();
                } catch (const std::exception& e) {
                    run.fail(TranscodeError{TranscodeKind::encodeFailed, QString::fromUtf8(e.what()), 0});
                } catch (...) {
                    run.fail(TranscodeError{TranscodeKind::encodeFailed, u"unknown failure"_s, 0});
                }
            };
        };
        bool completed = false;
        std::thread reading(guarded([&source] { source.run(); }));
        std::thread composing(guarded([&composer] { composer.run(); }));
        std::thread encodingThread(guarded([&] { completed = muxer.run(); }));
        encodingThread.join();
        if (!completed) {
            // Stops the others; the first failure stands.
            run.checkStop();
            run.fail(TranscodeError{TranscodeKind::encodeFailed, u"stopped"_s, 0});
        }
        composing.join();
        reading.join();
        if (!completed)
            return std::unexpected(run.error().value_or(TranscodeError{TranscodeKind::encodeFailed, {}, 0}));
        return TranscodeResult{int(plan.frameCount), int(request.audioTracks.size()), plan.outputDuration};
    }

    const std::optional<FFmpegLibraryNames> m_libraries;  // none: the process's libraries
    mutable std::once_flag m_loaded;
    mutable std::expected<FFmpegApi, QString> m_api = std::unexpected(QString());
};

}  // namespace

const TranscodePipeline& TranscodePipeline::ffmpeg()
{
    static const FFmpegTranscodePipeline pipeline(std::nullopt);
    return pipeline;
}

std::unique_ptr<TranscodePipeline> TranscodePipeline::ffmpeg(FFmpegLibraryNames libraries)
{
    return std::make_unique<FFmpegTranscodePipeline>(std::move(libraries));
}
