#include "Services/Recording/RecordingSession.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kSessionCategory = DiagnosticLogCategory::recording;
constexpr int kSessionTargetSampleRate = 48000;

QString sessionSeconds(int64_t nanoseconds)
{
    return QString::number(double(nanoseconds) / 1e9, 'f', 3);
}

QString sessionSize(int width, int height)
{
    return u"%1x%2"_s.arg(width).arg(height);
}

int64_t sessionAdjusted(int64_t stamp, int64_t offset)
{
    return offset > 0 ? stamp - offset : stamp;
}

}  // namespace

RecordingSession::RecordingSession(DiagnosticLogger& logger) : m_logger(logger), m_context(std::make_unique<QObject>())
{
}

RecordingSession::~RecordingSession()
{
    if (m_finisher.joinable())
        m_finisher.join();
    if (const std::shared_ptr<MovieWriter> writer = assetWriter())
        writer->setOnFailure({});
}

RecordingSystemError RecordingSession::systemError(const MediaDeviceError& error)
{
    using From = MediaDeviceError::Domain;
    using To = RecordingSystemError::Domain;
    To domain = To::other;
    switch (error.domain) {
    case From::posix: domain = To::posix; break;
    case From::x11: domain = To::x11; break;
    case From::pulseAudio: domain = To::pulseAudio; break;
    case From::ffmpeg: domain = To::ffmpeg; break;
    case From::screenCast: domain = To::screenCast; break;
    case From::other: domain = To::other; break;
    }
    return {domain, error.code, error.description};
}

QString RecordingSession::writerStatusLabel(MovieWriter::Status status)
{
    switch (status) {
    case MovieWriter::Status::unknown: return u"unknown"_s;
    case MovieWriter::Status::writing: return u"writing"_s;
    case MovieWriter::Status::completed: return u"completed"_s;
    case MovieWriter::Status::failed: return u"failed"_s;
    case MovieWriter::Status::cancelled: return u"cancelled"_s;
    }
    return u"unknown"_s;
}

QString RecordingSession::fourCC(uint32_t code)
{
    const char bytes[] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
    for (const char byte : bytes)
        if (uchar(byte) < 0x20 || uchar(byte) > 0x7E)
            return QString::number(code);
    return QString::fromLatin1(bytes, 4);
}

std::shared_ptr<MovieWriter> RecordingSession::assetWriter() const
{
    std::lock_guard lock(m_lock);
    return m_writer;
}

void RecordingSession::setAssetWriter(std::shared_ptr<MovieWriter> writer)
{
    // A failure on the writer's own thread is told at once, not only when the next sample meets
    // the failed writer: a still screen may send none for a while.
    if (writer)
        writer->setOnFailure([this, failed = std::weak_ptr<MovieWriter>(writer)] {
            if (const std::shared_ptr<MovieWriter> current = failed.lock())
                reportWriterFailureIfNeeded(*current);
        });
    std::shared_ptr<MovieWriter> previous;
    {
        std::lock_guard lock(m_lock);
        previous = std::exchange(m_writer, std::move(writer));
    }
    if (previous)
        previous->setOnFailure({});
}

void RecordingSession::setVideoInput(bool added)
{
    std::lock_guard lock(m_lock);
    m_videoInput = added;
}

void RecordingSession::setAudioInput(std::optional<int> track)
{
    std::lock_guard lock(m_lock);
    m_audioTrack = track;
}

void RecordingSession::setMicrophoneInput(std::optional<int> track)
{
    std::lock_guard lock(m_lock);
    m_microphoneTrack = track;
}

bool RecordingSession::isCapturing() const
{
    std::lock_guard lock(m_lock);
    return m_isCapturing;
}

void RecordingSession::setIsCapturing(bool capturing)
{
    std::lock_guard lock(m_lock);
    m_isCapturing = capturing;
}

void RecordingSession::setSessionStarted(bool started)
{
    std::lock_guard lock(m_lock);
    m_sessionStarted = started;
}

void RecordingSession::configureExpectedVideoDimensions(int width, int height)
{
    std::lock_guard lock(m_lock);
    m_expectedVideoWidth = width;
    m_expectedVideoHeight = height;
    m_didLogFrameDimensionMismatch = false;
}

void RecordingSession::setOnFirstVideoFrame(std::function<void()> callback)
{
    std::lock_guard lock(m_lock);
    m_onFirstVideoFrame = std::move(callback);
}

void RecordingSession::setOnWriterFailure(WriterFailureHandler callback)
{
    std::lock_guard lock(m_lock);
    m_onWriterFailure = std::move(callback);
}

void RecordingSession::configureExpectedFrameRate(int framesPerSecond)
{
    std::lock_guard lock(m_lock);
    m_framePeriodNs = framesPerSecond > 0 ? 1'000'000'000 / framesPerSecond : 0;
}

void RecordingSession::setAccumulatedPauseOffset(int64_t nanoseconds)
{
    std::lock_guard lock(m_lock);
    m_pauseOffset = nanoseconds;
    m_alignAfterPause = true;
}

void RecordingSession::appendVideoSample(ScreenFrame&& frame)
{
    if (frame.image.isNull()) {
        bool log = false;
        {
            std::lock_guard lock(m_lock);
            log = !std::exchange(m_didLogMissingPixelBuffer, true);
        }
        if (log)
            m_logger.log(DiagnosticLogLevel::warning, kSessionCategory, u"Complete recording frame missing pixel buffer"_s);
        return;
    }
    if (frame.monotonicNs <= 0)
        return;

    std::shared_ptr<MovieWriter> writer;
    std::function<void()> onFirstFrame;
    bool writerFailed = false;
    bool videoInput = false;
    bool startTimeline = false;
    bool logMismatch = false;
    bool logOrder = false;
    bool outOfOrder = false;
    std::optional<int64_t> previous;
    QSize expected;
    int64_t adjusted = 0;
    {
        std::lock_guard lock(m_lock);
        if (!m_isCapturing || !m_writer)
            return;
        writer = m_writer;
        // The pause's own length is where the grab's tick fell on both sides of it: the first
        // frame after it follows the last one by one frame, and every later sample moves with it.
        if (m_alignAfterPause && m_sessionStarted && m_lastVideoTimestamp && m_framePeriodNs > 0) {
            m_pauseOffset += sessionAdjusted(frame.monotonicNs, m_pauseOffset) - (*m_lastVideoTimestamp + m_framePeriodNs);
            m_alignAfterPause = false;
        }
        adjusted = sessionAdjusted(frame.monotonicNs, m_pauseOffset);
        const MovieWriter::Status status = m_writer->status();
        writerFailed = status == MovieWriter::Status::failed;
        if (status != MovieWriter::Status::writing && !writerFailed)
            return;
        if (!writerFailed) {
            if (m_expectedVideoWidth && m_expectedVideoHeight
                && (frame.image.width() != *m_expectedVideoWidth || frame.image.height() != *m_expectedVideoHeight)
                && !m_didLogFrameDimensionMismatch) {
                m_didLogFrameDimensionMismatch = true;
                logMismatch = true;
                expected = QSize(*m_expectedVideoWidth, *m_expectedVideoHeight);
            }
            ++m_stats.videoFramesReceived;
            // A stamp that does not come after the last written one would make the file unreadable.
            if (m_sessionStarted && m_lastVideoTimestamp && adjusted <= *m_lastVideoTimestamp) {
                outOfOrder = true;
                previous = m_lastVideoTimestamp;
                ++m_stats.videoFramesFailedAppend;
                logOrder = !std::exchange(m_didLogVideoTimestampOrder, true);
            } else {
                if (!m_sessionStarted) {
                    m_sessionStarted = true;
                    m_firstTimestamp = adjusted;
                    startTimeline = true;
                }
                m_lastVideoTimestamp = adjusted;
            }
            videoInput = m_videoInput;
            onFirstFrame = m_onFirstVideoFrame;
        }
    }
    if (writerFailed) {
        noteFailedWriter(*writer, &RecordingSession::m_didLogVideoAppendFailure,
                         u"Failed to append recording video frame"_s, adjusted);
        return;
    }
    if (logMismatch)
        m_logger.log(DiagnosticLogLevel::warning, kSessionCategory, u"Recording frame dimension mismatch"_s,
                     {{u"expected"_s, sessionSize(expected.width(), expected.height())},
                      {u"actual"_s, sessionSize(frame.image.width(), frame.image.height())}});
    if (outOfOrder) {
        if (logOrder)
            m_logger.log(DiagnosticLogLevel::warning, kSessionCategory, u"Recording frame timestamp out of order"_s,
                         {{u"timestampSeconds"_s, sessionSeconds(adjusted)},
                          {u"previousTimestampSeconds"_s, sessionSeconds(*previous)}});
        return;
    }
    if (!writer || !videoInput)
        return;
    if (startTimeline) {
        writer->startSession(adjusted);
        m_logger.log(DiagnosticLogLevel::debug, kSessionCategory, u"Recording writer session started"_s,
                     {{u"firstFrameTimestampSeconds"_s, sessionSeconds(adjusted)}});
        if (onFirstFrame)
            onFirstFrame();
    }
    if (!writer->isReadyForVideo()) {
        std::lock_guard lock(m_lock);
        ++m_stats.videoFramesDroppedBackpressure;
        return;
    }
    if (writer->appendVideo(frame.image, adjusted)) {
        std::lock_guard lock(m_lock);
        ++m_stats.videoFramesAppended;
        return;
    }
    bool log = false;
    {
        std::lock_guard lock(m_lock);
        ++m_stats.videoFramesFailedAppend;
        log = !std::exchange(m_didLogVideoAppendFailure, true);
    }
    if (log)
        logWriterIssue(u"Failed to append recording video frame"_s, writer.get(),
                       {{u"timestampSeconds"_s, sessionSeconds(adjusted)}});
    reportWriterFailureIfNeeded(*writer);
}

void RecordingSession::appendAudioSample(AudioBlock&& block)
{
    appendAudio(std::move(block), AudioRole::systemAudio);
}

void RecordingSession::appendMicrophoneSample(AudioBlock&& block)
{
    appendAudio(std::move(block), AudioRole::microphone);
}

void RecordingSession::appendAudio(AudioBlock&& block, AudioRole role)
{
    if (block.monotonicNs <= 0)
        return;
    logAudioSampleFormatIfNeeded(block, role);
    const bool microphone = role == AudioRole::microphone;

    std::shared_ptr<MovieWriter> writer;
    std::optional<int> track;
    std::optional<int64_t> first;
    int64_t offset = 0;
    MovieWriter::Status status = MovieWriter::Status::unknown;
    {
        std::lock_guard lock(m_lock);
        if (!m_writer)
            return;
        track = microphone ? m_microphoneTrack : m_audioTrack;
        // Sound that comes in before the first frame waits for it, from the set-up of its track on
        // (a frame can take longer to arrive than sound recorded after it, and a source that hands
        // over a second or two at once may deliver the recording's first moments before the
        // capture starts); its stamps then place it, and the oldest beyond kHeldAudioNs goes.
        if (!m_firstTimestamp && track) {
            auto& pending = microphone ? m_pendingMicrophoneBlocks : m_pendingAudioBlocks;
            pending.push_back(std::move(block));
            while (pending.size() > 1 && pending.back().monotonicNs - pending.front().monotonicNs > kHeldAudioNs)
                pending.erase(pending.begin());
            return;
        }
        if (!m_isCapturing)
            return;
        status = m_writer->status();
        writer = m_writer;
        first = m_firstTimestamp;
        offset = m_pauseOffset;
    }
    const auto failureFlag = microphone ? &RecordingSession::m_didLogMicrophoneAppendFailure
                                        : &RecordingSession::m_didLogAudioAppendFailure;
    const QString failureMessage = microphone ? u"Failed to append recording microphone sample"_s
                                              : u"Failed to append recording system audio sample"_s;
    if (status == MovieWriter::Status::failed && track)
        noteFailedWriter(*writer, failureFlag, failureMessage, sessionAdjusted(block.monotonicNs, offset));
    if (status != MovieWriter::Status::writing)
        return;
    if (writer->status() != MovieWriter::Status::writing || !track)
        return;
    std::vector<AudioBlock> held;
    {
        std::lock_guard lock(m_lock);
        held = std::exchange(microphone ? m_pendingMicrophoneBlocks : m_pendingAudioBlocks, {});
    }
    for (AudioBlock& earlier : held)
        writeAudio(*writer, *track, std::move(earlier), offset, *first, role);
    writeAudio(*writer, *track, std::move(block), offset, *first, role);
}

void RecordingSession::writeAudio(MovieWriter& writer, int track, AudioBlock&& block, int64_t offset, int64_t first,
                                  AudioRole role)
{
    const bool microphone = role == AudioRole::microphone;
    int64_t adjusted = sessionAdjusted(block.monotonicNs, offset);
    // The movie starts with its picture: sound from before the first frame is cut off, the rest of
    // its block keeps its time.
    if (adjusted < first) {
        if (block.sampleRate <= 0 || block.channels <= 0)
            return;
        const int64_t cut = ((first - adjusted) * block.sampleRate + 999'999'999) / 1'000'000'000;
        if (cut >= block.frameCount())
            return;
        block.samples.erase(block.samples.begin(), block.samples.begin() + ptrdiff_t(cut * block.channels));
        adjusted += cut * 1'000'000'000 / block.sampleRate;
        block.monotonicNs += cut * 1'000'000'000 / block.sampleRate;
    }
    {
        std::lock_guard lock(m_lock);
        // A repeated or earlier stamp than the last block of this source is not written.
        auto& last = microphone ? m_lastMicrophoneTimestamp : m_lastAudioTimestamp;
        if (last && adjusted <= *last)
            return;
        last = adjusted;
        if (microphone)
            ++m_stats.microphoneSamplesReceived;
    }
    if (!writer.isReadyForAudio(track))
        return;
    if (writer.appendAudio(track, std::move(block), adjusted)) {
        if (microphone) {
            std::lock_guard lock(m_lock);
            ++m_stats.microphoneSamplesAppended;
        }
        return;
    }
    const auto failureFlag = microphone ? &RecordingSession::m_didLogMicrophoneAppendFailure
                                        : &RecordingSession::m_didLogAudioAppendFailure;
    bool log = false;
    {
        std::lock_guard lock(m_lock);
        log = !std::exchange(this->*failureFlag, true);
    }
    if (log)
        logWriterIssue(microphone ? u"Failed to append recording microphone sample"_s : u"Failed to append recording system audio sample"_s,
                       &writer, {{u"timestampSeconds"_s, sessionSeconds(adjusted)}});
    reportWriterFailureIfNeeded(writer);
}

void RecordingSession::noteFailedWriter(const MovieWriter& writer, bool RecordingSession::*logFlag,
                                        const QString& message, int64_t adjusted)
{
    bool log = false;
    {
        std::lock_guard lock(m_lock);
        log = !std::exchange(this->*logFlag, true);
    }
    if (log)
        logWriterIssue(message, &writer, {{u"timestampSeconds"_s, sessionSeconds(adjusted)}});
    reportWriterFailureIfNeeded(writer);
}

void RecordingSession::logAudioSampleFormatIfNeeded(const AudioBlock& block, AudioRole role)
{
    const bool microphone = role == AudioRole::microphone;
    {
        std::lock_guard lock(m_lock);
        if (std::exchange(microphone ? m_didLogMicrophoneAudioSampleFormat : m_didLogSystemAudioSampleFormat, true))
            return;
    }
    // Blocks are packed 32-bit float PCM: Core Audio's flags for that are float | packed.
    constexpr uint32_t kLinearPCM = 0x6C70636D;
    QMap<QString, QString> context{
        {u"role"_s, microphone ? u"microphone"_s : u"systemAudio"_s},
        {u"timestampSeconds"_s, sessionSeconds(block.monotonicNs)},
        {u"mediaSubType"_s, fourCC(kLinearPCM)},
        {u"sampleRate"_s, QString::number(block.sampleRate)},
        {u"channels"_s, QString::number(block.channels)},
        {u"formatID"_s, fourCC(kLinearPCM)},
        {u"formatFlags"_s, u"0x9"_s},
        {u"bitsPerChannel"_s, u"32"_s},
        {u"framesPerPacket"_s, u"1"_s},
    };
    if (block.sampleRate > 0)
        context.insert(u"durationMs"_s, QString::number(double(block.frameCount()) * 1000.0 / block.sampleRate, 'f', 2));
    m_logger.log(DiagnosticLogLevel::info, kSessionCategory, u"Recording audio sample format"_s, context);
    if (microphone && block.sampleRate > 0 && block.sampleRate != kSessionTargetSampleRate)
        m_logger.log(DiagnosticLogLevel::warning, kSessionCategory, u"Microphone captured at non-target sample rate"_s,
                     {{u"role"_s, u"microphone"_s},
                      {u"observedSampleRate"_s, block.sampleRate},
                      {u"expectedSampleRate"_s, kSessionTargetSampleRate}});
}

void RecordingSession::logWriterIssue(const QString& message, const MovieWriter* writer, QMap<QString, QString> context)
{
    std::optional<MediaDeviceError> error;
    if (writer) {
        context.insert(u"writerStatus"_s, writerStatusLabel(writer->status()));
        error = writer->error();
    }
    if (error)
        m_logger.logError(kSessionCategory, systemError(*error), message, context);
    else
        m_logger.log(DiagnosticLogLevel::error, kSessionCategory, message, context);
}

void RecordingSession::reportWriterFailureIfNeeded(const MovieWriter& writer)
{
    if (writer.status() != MovieWriter::Status::failed)
        return;
    WriterFailureHandler callback;
    {
        std::lock_guard lock(m_lock);
        if (std::exchange(m_didReportWriterFailure, true))
            return;
        callback = m_onWriterFailure;
    }
    if (!callback)
        return;
    const auto error = writer.error();
    callback(error ? std::optional(systemError(*error)) : std::nullopt);
}

void RecordingSession::finishInputs()
{
    std::shared_ptr<MovieWriter> writer = assetWriter();
    if (writer)
        writer->markInputsFinished();
}

void RecordingSession::finishWriting(std::function<void()> done)
{
    const auto deliver = [context = m_context.get(), done = std::move(done)] {
        if (done)
            QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
    };
    std::shared_ptr<MovieWriter> writer = assetWriter();
    if (!writer) {
        m_logger.log(DiagnosticLogLevel::warning, kSessionCategory, u"Recording finish requested without asset writer"_s);
        deliver();
        return;
    }
    const MovieWriter::Status status = writer->status();
    m_logger.log(DiagnosticLogLevel::debug, kSessionCategory, u"Finishing recording writer"_s,
                 {{u"writerStatus"_s, writerStatusLabel(status)}});
    if (status != MovieWriter::Status::writing) {
        logWriterIssue(u"Recording writer not in writing state during finish"_s, writer.get(), {});
        deliver();
        return;
    }
    if (m_finisher.joinable())
        m_finisher.join();
    m_finisher = std::thread([this, writer = std::move(writer), deliver] {
        writer->finish();
        if (writer->error())
            logWriterIssue(u"Recording writer finished with error"_s, writer.get(), {});
        else
            m_logger.log(DiagnosticLogLevel::debug, kSessionCategory, u"Recording writer finished"_s,
                         {{u"writerStatus"_s, writerStatusLabel(writer->status())}});
        deliver();
    });
}

void RecordingSession::cancelWriting()
{
    std::shared_ptr<MovieWriter> writer = assetWriter();
    if (writer)
        writer->cancel();
}

RecordingSession::VideoWriteStats RecordingSession::videoWriteStats() const
{
    std::lock_guard lock(m_lock);
    return m_stats;
}

void RecordingSession::reset()
{
    std::shared_ptr<MovieWriter> released;
    {
        std::lock_guard lock(m_lock);
        released = std::move(m_writer);  // destroyed after unlocking: a writer's end may wait for its thread
        resetLocked();
    }
    // Waits for a failure report under way, which takes the lock.
    if (released)
        released->setOnFailure({});
    // A finished file only has its encoders left to free, which takes the encoder's threads tens
    // of milliseconds: not on the caller's thread, the GUI's at the end of a stop.
    if (released && released.use_count() == 1 && released->status() == MovieWriter::Status::completed)
        QThreadPool::globalInstance()->start([writer = std::move(released)] {});
}

void RecordingSession::resetLocked()
{
    m_writer.reset();
    m_videoInput = false;
    m_audioTrack.reset();
    m_microphoneTrack.reset();
    m_sessionStarted = false;
    m_isCapturing = false;
    m_firstTimestamp.reset();
    m_pauseOffset = 0;
    m_alignAfterPause = false;
    m_framePeriodNs = 0;
    m_lastVideoTimestamp.reset();
    m_lastAudioTimestamp.reset();
    m_lastMicrophoneTimestamp.reset();
    m_pendingAudioBlocks.clear();
    m_pendingMicrophoneBlocks.clear();
    m_onFirstVideoFrame = nullptr;
    m_onWriterFailure = nullptr;
    m_didReportWriterFailure = false;
    m_stats = {};
    m_expectedVideoWidth.reset();
    m_expectedVideoHeight.reset();
    m_didLogMissingPixelBuffer = false;
    m_didLogFrameDimensionMismatch = false;
    m_didLogVideoAppendFailure = false;
    m_didLogAudioAppendFailure = false;
    m_didLogMicrophoneAppendFailure = false;
    m_didLogSystemAudioSampleFormat = false;
    m_didLogMicrophoneAudioSampleFormat = false;
    m_didLogVideoTimestampOrder = false;
}
