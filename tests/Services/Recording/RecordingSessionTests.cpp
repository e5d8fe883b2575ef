// The recording session writer's timeline, counters, one-time logs and failure report, over a
// writer of the test's own that records what it was handed.

#include "Services/Recording/RecordingInterruption.h"
#include "Services/Recording/RecordingSession.h"

#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t kSessionSecond = 1'000'000'000;
constexpr int64_t kSessionMs = 1'000'000;

class RecordedMovieWriter final : public MovieWriter {
public:
    Status currentStatus = Status::writing;
    std::optional<MediaDeviceError> currentError;
    bool videoReady = true;
    bool audioReady = true;
    bool appendSucceeds = true;
    // Once an append fails, the writer reports this status.
    std::optional<Status> statusAfterFailedAppend;

    std::vector<int64_t> sessionStarts;
    std::vector<int64_t> videoTimes;
    std::vector<QSize> videoSizes;
    std::map<int, std::vector<int64_t>> audioTimes;
    bool inputsFinished = false;
    int finishCalls = 0;
    int cancelCalls = 0;

    std::expected<void, MediaDeviceError> addVideoTrack(const MovieVideoTrackSettings&) override { return {}; }
    std::expected<int, MediaDeviceError> addAudioTrack(const MovieAudioTrackSettings&) override { return 0; }
    void startWriting() override { currentStatus = Status::writing; }
    void startSession(int64_t presentationNs) override { sessionStarts.push_back(presentationNs); }
    Status status() const override { return currentStatus; }
    std::optional<MediaDeviceError> error() const override { return currentError; }
    bool isReadyForVideo() const override { return videoReady; }
    bool isReadyForAudio(int) const override { return audioReady; }
    bool appendVideo(const QImage& image, int64_t presentationNs) override
    {
        if (!appendSucceeds)
            return failAppend();
        videoTimes.push_back(presentationNs);
        videoSizes.push_back(image.size());
        return true;
    }
    bool appendAudio(int track, AudioBlock&&, int64_t presentationNs) override
    {
        if (!appendSucceeds)
            return failAppend();
        audioTimes[track].push_back(presentationNs);
        return true;
    }
    void markInputsFinished() override { inputsFinished = true; }
    void finish() override
    {
        ++finishCalls;
        currentStatus = Status::completed;
    }
    void cancel() override
    {
        ++cancelCalls;
        currentStatus = Status::cancelled;
    }

private:
    bool failAppend()
    {
        if (statusAfterFailedAppend)
            currentStatus = *statusAfterFailedAppend;
        return false;
    }
};

constexpr int kSessionSystemTrack = 0;
constexpr int kSessionMicrophoneTrack = 1;

ScreenFrame sessionFrameAt(int64_t ns, QSize size = {64, 48})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return {image, ns};
}

AudioBlock sessionBlockAt(int64_t ns, int rate = 48000)
{
    AudioBlock block;
    block.samples.assign(960, 0.0f);
    block.sampleRate = rate;
    block.monotonicNs = ns;
    return block;
}

class RecordingSessionTest : public ::testing::Test {
protected:
    RecordingSessionTest()
    {
        writer = std::make_shared<RecordedMovieWriter>();
        session.setAssetWriter(writer);
        session.setVideoInput(true);
        session.setAudioInput(kSessionSystemTrack);
        session.setMicrophoneInput(kSessionMicrophoneTrack);
        session.configureExpectedVideoDimensions(64, 48);
        session.setIsCapturing(true);
    }

    QStringList linesWith(const QString& message) { return log.lines().filter(message); }

    TestLogger log;
    RecordingSession session{log};
    std::shared_ptr<RecordedMovieWriter> writer;
};

TEST_F(RecordingSessionTest, TimelineStartsAtTheFirstFrameAndDropsEarlierSound)
{
    int firstFrameCalls = 0;
    session.setOnFirstVideoFrame([&] { ++firstFrameCalls; });

    session.appendAudioSample(sessionBlockAt(9 * kSessionSecond));       // before any frame
    session.appendMicrophoneSample(sessionBlockAt(9 * kSessionSecond));  // before any frame
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    // Blocks that reach over the first frame are cut at it; what follows keeps its time.
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond - 5 * kSessionMs));
    session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond - 5 * kSessionMs));
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond + 10 * kSessionMs));
    session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond + 20 * kSessionMs));
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 33 * kSessionMs));

    EXPECT_EQ(writer->sessionStarts, std::vector<int64_t>{10 * kSessionSecond});
    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSessionSecond, 10 * kSessionSecond + 33 * kSessionMs}));
    EXPECT_EQ(writer->audioTimes[kSessionSystemTrack],
              (std::vector<int64_t>{10 * kSessionSecond, 10 * kSessionSecond + 10 * kSessionMs}));
    EXPECT_EQ(writer->audioTimes[kSessionMicrophoneTrack],
              (std::vector<int64_t>{10 * kSessionSecond, 10 * kSessionSecond + 20 * kSessionMs}));
    EXPECT_EQ(firstFrameCalls, 1);
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{2, 2, 0, 0, 2, 2}));
    EXPECT_EQ(linesWith(u"Recording writer session started"_s).filter(u"firstFrameTimestampSeconds=10.000"_s).size(), 1);
}

// A microphone connected during the countdown may hand over the recording's first moments before
// the capture starts (a source that delivers a second or two at once): what its stamps place from
// the first frame on is written at its time.
TEST_F(RecordingSessionTest, SoundHandedOverBeforeTheStartKeepsItsPlace)
{
    session.setIsCapturing(false);
    // Blocks of 10 ms.
    for (const int64_t ms : {9995, 10005, 10015})
        session.appendMicrophoneSample(sessionBlockAt(ms * kSessionMs));
    session.setIsCapturing(true);
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    session.appendMicrophoneSample(sessionBlockAt(10025 * kSessionMs));
    EXPECT_EQ(writer->audioTimes[kSessionMicrophoneTrack],
              (std::vector<int64_t>{10000 * kSessionMs, 10005 * kSessionMs, 10015 * kSessionMs, 10025 * kSessionMs}));
}

TEST_F(RecordingSessionTest, PauseOffsetMovesLaterSamplesBack)
{
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    session.setIsCapturing(false);  // paused: nothing taken, nothing counted
    session.appendVideoSample(sessionFrameAt(11 * kSessionSecond));
    session.appendMicrophoneSample(sessionBlockAt(11 * kSessionSecond));
    session.setAccumulatedPauseOffset(2500 * kSessionMs);
    session.setIsCapturing(true);
    session.appendVideoSample(sessionFrameAt(13 * kSessionSecond));
    session.appendAudioSample(sessionBlockAt(13 * kSessionSecond + 100 * kSessionMs));
    session.appendAudioSample(sessionBlockAt(12 * kSessionSecond + 400 * kSessionMs));  // 9.9 s once adjusted: before the first frame
    session.appendMicrophoneSample(sessionBlockAt(13 * kSessionSecond + 200 * kSessionMs));

    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSessionSecond, 10500 * kSessionMs}));
    EXPECT_EQ(writer->audioTimes[kSessionSystemTrack], std::vector<int64_t>{10600 * kSessionMs});
    EXPECT_EQ(writer->audioTimes[kSessionMicrophoneTrack], std::vector<int64_t>{10700 * kSessionMs});
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{2, 2, 0, 0, 1, 1}));
}

// Where the grab's tick fell on each side of a pause does not leave a gap or a short frame: the
// first frame after it comes one frame period after the last one, and the sound moves with it.
TEST_F(RecordingSessionTest, TheFirstFrameAfterAPauseFollowsTheLastByOneFrame)
{
    session.configureExpectedFrameRate(25);  // 40 ms a frame
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    session.setIsCapturing(false);
    session.setAccumulatedPauseOffset(2500 * kSessionMs);
    session.setIsCapturing(true);
    session.appendVideoSample(sessionFrameAt(12510 * kSessionMs));  // 10.010 s by the offset alone
    session.appendVideoSample(sessionFrameAt(12550 * kSessionMs));
    session.appendAudioSample(sessionBlockAt(12560 * kSessionMs));
    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSessionSecond, 10040 * kSessionMs, 10080 * kSessionMs}));
    EXPECT_EQ(writer->audioTimes[kSessionSystemTrack], std::vector<int64_t>{10090 * kSessionMs});
}

TEST_F(RecordingSessionTest, FirstFrameAfterAnEarlyPauseStartsAtItsAdjustedTime)
{
    session.setAccumulatedPauseOffset(2 * kSessionSecond);
    session.appendVideoSample(sessionFrameAt(12 * kSessionSecond));
    EXPECT_EQ(writer->sessionStarts, std::vector<int64_t>{10 * kSessionSecond});
    EXPECT_EQ(writer->videoTimes, std::vector<int64_t>{10 * kSessionSecond});
}

TEST_F(RecordingSessionTest, RepeatedOrBackwardStampsAreDroppedAndCounted)
{
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));             // repeated
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond - 1 * kSessionMs));   // backward
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 33 * kSessionMs));
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond + 20 * kSessionMs));
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond + 20 * kSessionMs));  // repeated
    session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond + 30 * kSessionMs));
    session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond + 25 * kSessionMs));  // backward

    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSessionSecond, 10 * kSessionSecond + 33 * kSessionMs}));
    EXPECT_EQ(writer->audioTimes[kSessionSystemTrack], std::vector<int64_t>{10 * kSessionSecond + 20 * kSessionMs});
    EXPECT_EQ(writer->audioTimes[kSessionMicrophoneTrack], std::vector<int64_t>{10 * kSessionSecond + 30 * kSessionMs});
    const auto stats = session.videoWriteStats();
    EXPECT_EQ(stats, (RecordingSession::VideoWriteStats{4, 2, 0, 2, 1, 1}));
    EXPECT_EQ(stats.videoFramesReceived,
              stats.videoFramesAppended + stats.videoFramesDroppedBackpressure + stats.videoFramesFailedAppend);
    EXPECT_EQ(linesWith(u"Recording frame timestamp out of order"_s).size(), 1);
}

TEST_F(RecordingSessionTest, SamplesAreIgnoredUnlessCapturingIntoAWritingWriter)
{
    const struct {
        const char* name;
        bool capturing;
        MovieWriter::Status status;
    } cases[] = {
        {"prepared", false, MovieWriter::Status::writing},
        {"notStarted", true, MovieWriter::Status::unknown},
        {"finished", true, MovieWriter::Status::completed},
        {"cancelled", true, MovieWriter::Status::cancelled},
        {"failed", true, MovieWriter::Status::failed},
    };
    for (const auto& c : cases) {
        session.reset();
        writer = std::make_shared<RecordedMovieWriter>();
        writer->currentStatus = c.status;
        session.setAssetWriter(writer);
        session.setVideoInput(true);
        session.setMicrophoneInput(kSessionMicrophoneTrack);
        session.setIsCapturing(c.capturing);
        session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
        session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond + 10 * kSessionMs));
        EXPECT_TRUE(writer->sessionStarts.empty()) << c.name;
        EXPECT_TRUE(writer->videoTimes.empty()) << c.name;
        EXPECT_EQ(session.videoWriteStats(), RecordingSession::VideoWriteStats{}) << c.name;
    }
    // Without a writer at all.
    session.reset();
    session.setIsCapturing(true);
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    EXPECT_EQ(session.videoWriteStats(), RecordingSession::VideoWriteStats{});
}

TEST_F(RecordingSessionTest, FullQueueDropsFramesAndSound)
{
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    writer->videoReady = false;
    writer->audioReady = false;
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 33 * kSessionMs));
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 66 * kSessionMs));
    session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond + 10 * kSessionMs));
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond + 10 * kSessionMs));
    writer->videoReady = true;
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 100 * kSessionMs));

    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSessionSecond, 10 * kSessionSecond + 100 * kSessionMs}));
    EXPECT_TRUE(writer->audioTimes[kSessionSystemTrack].empty());
    // A microphone block that passed the timeline checks is received even when the queue is full.
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{4, 2, 2, 0, 1, 0}));
}

TEST_F(RecordingSessionTest, FailedAppendsLogOnceAndReportAFailedWriterOnce)
{
    std::vector<std::optional<RecordingSystemError>> reports;
    session.setOnWriterFailure([&](const std::optional<RecordingSystemError>& error) { reports.push_back(error); });
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));

    // Refused while the writer still writes: counted and logged, nothing reported.
    writer->appendSucceeds = false;
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 33 * kSessionMs));
    EXPECT_TRUE(reports.empty());

    // The writer fails for a full disk: reported once, however many appends fail after.
    writer->statusAfterFailedAppend = MovieWriter::Status::failed;
    writer->currentError = MediaDeviceError{MediaDeviceError::Domain::ffmpeg, -ENOSPC, u"No space left on device"_s};
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 66 * kSessionMs));
    writer->currentStatus = MovieWriter::Status::writing;  // so the session takes the next samples
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 100 * kSessionMs));
    writer->currentStatus = MovieWriter::Status::writing;
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond + 10 * kSessionMs));

    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0].has_value());
    EXPECT_EQ(reports[0]->domainKind(), RecordingSystemError::Domain::ffmpeg);
    EXPECT_EQ(RecordingInterruption::forWriterError(reports[0]).kind(), RecordingInterruption::Kind::insufficientStorage);
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{4, 1, 0, 3, 0, 0}));

    const QStringList videoFailures = linesWith(u"Failed to append recording video frame"_s);
    ASSERT_EQ(videoFailures.size(), 1);
    EXPECT_TRUE(videoFailures[0].contains(u"timestampSeconds=10.033"_s)) << videoFailures[0].toStdString();
    EXPECT_TRUE(videoFailures[0].contains(u"writerStatus=writing"_s)) << videoFailures[0].toStdString();
    const QStringList audioFailures = linesWith(u"Failed to append recording system audio sample"_s);
    ASSERT_EQ(audioFailures.size(), 1);
    EXPECT_TRUE(audioFailures[0].contains(u"No space left on device"_s)) << audioFailures[0].toStdString();
}

TEST_F(RecordingSessionTest, WriterThatFailedBetweenAppendsIsReportedAtTheNextSample)
{
    int reports = 0;
    std::optional<RecordingSystemError> reportedError;
    session.setOnWriterFailure([&](const std::optional<RecordingSystemError>& error) {
        ++reports;
        reportedError = error;
    });
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    // The writer's own thread met a full quota while encoding what it had queued.
    writer->currentStatus = MovieWriter::Status::failed;
    writer->currentError = MediaDeviceError{MediaDeviceError::Domain::ffmpeg, -EDQUOT, u"Disk quota exceeded"_s};
    session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond + 10 * kSessionMs));
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 33 * kSessionMs));
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond + 20 * kSessionMs));

    EXPECT_EQ(reports, 1);
    ASSERT_TRUE(reportedError);
    EXPECT_TRUE(RecordingInterruption::isOutOfSpace(*reportedError));
    // Nothing reached the writer or the counters after it failed; each source logged it once.
    EXPECT_EQ(writer->videoTimes.size(), 1u);
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{1, 1, 0, 0, 0, 0}));
    const QStringList lines = log.lines();
    for (const QString& message : {u"Failed to append recording video frame"_s, u"Failed to append recording microphone sample"_s,
                                   u"Failed to append recording system audio sample"_s})
        EXPECT_EQ(lines.filter(message).filter(u"Disk quota exceeded"_s).filter(u"writerStatus=failed"_s).size(), 1)
            << message.toStdString();
}

TEST_F(RecordingSessionTest, OddFramesAreLoggedOnceAndWhatCanBeWrittenIs)
{
    session.appendVideoSample(ScreenFrame{QImage(), 10 * kSessionSecond});
    session.appendVideoSample(ScreenFrame{QImage(), 10 * kSessionSecond + 1 * kSessionMs});
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 10 * kSessionMs, {62, 48}));
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond + 43 * kSessionMs, {62, 48}));

    EXPECT_EQ(writer->videoSizes, (std::vector<QSize>{{62, 48}, {62, 48}}));
    EXPECT_EQ(session.videoWriteStats().videoFramesReceived, 2);
    EXPECT_EQ(linesWith(u"Complete recording frame missing pixel buffer"_s).size(), 1);
    const QStringList mismatch = linesWith(u"Recording frame dimension mismatch"_s);
    ASSERT_EQ(mismatch.size(), 1);
    EXPECT_TRUE(mismatch[0].contains(u"actual=62x48, expected=64x48"_s)) << mismatch[0].toStdString();
}

TEST_F(RecordingSessionTest, SoundFormatIsLoggedOncePerSourceAndResetStartsAfresh)
{
    session.appendVideoSample(sessionFrameAt(10 * kSessionSecond));
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond + 10 * kSessionMs));
    session.appendAudioSample(sessionBlockAt(10 * kSessionSecond + 30 * kSessionMs));
    session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond + 10 * kSessionMs, 44100));
    session.appendMicrophoneSample(sessionBlockAt(10 * kSessionSecond + 30 * kSessionMs, 44100));

    QStringList formats = linesWith(u"Recording audio sample format"_s);
    ASSERT_EQ(formats.size(), 2);
    EXPECT_TRUE(formats.filter(u"role=systemAudio"_s).size() == 1);
    EXPECT_TRUE(formats.filter(u"role=microphone"_s).filter(u"sampleRate=44100"_s).size() == 1);
    EXPECT_TRUE(formats[0].contains(u"formatID=lpcm"_s)) << formats[0].toStdString();
    const QStringList rate = linesWith(u"Microphone captured at non-target sample rate"_s);
    ASSERT_EQ(rate.size(), 1);
    EXPECT_TRUE(rate[0].contains(u"expectedSampleRate=48000, observedSampleRate=44100"_s)) << rate[0].toStdString();

    session.reset();
    EXPECT_EQ(session.videoWriteStats(), RecordingSession::VideoWriteStats{});
    EXPECT_EQ(session.assetWriter(), nullptr);
    EXPECT_FALSE(session.isCapturing());
    auto next = std::make_shared<RecordedMovieWriter>();
    session.setAssetWriter(next);
    session.setVideoInput(true);
    session.setAudioInput(kSessionSystemTrack);
    session.setIsCapturing(true);
    session.appendVideoSample(sessionFrameAt(5 * kSessionSecond));  // a new timeline, earlier than the last one
    session.appendAudioSample(sessionBlockAt(5 * kSessionSecond + 10 * kSessionMs));
    EXPECT_EQ(next->sessionStarts, std::vector<int64_t>{5 * kSessionSecond});
    EXPECT_EQ(next->audioTimes[kSessionSystemTrack], std::vector<int64_t>{5 * kSessionSecond + 10 * kSessionMs});
    EXPECT_EQ(linesWith(u"Recording audio sample format"_s).size(), 3);
}

TEST_F(RecordingSessionTest, FinishWritingLogsTheOutcomeAndAnswersOnTheGuiThread)
{
    const struct {
        const char* name;
        bool withWriter;
        MovieWriter::Status status;
        int finishCalls;
        QString logged;
    } cases[] = {
        {"writing", true, MovieWriter::Status::writing, 1, u"Recording writer finished {writerStatus=completed}"_s},
        {"failed", true, MovieWriter::Status::failed, 0,
         u"Recording writer not in writing state during finish {writerStatus=failed}"_s},
        {"noWriter", false, MovieWriter::Status::unknown, 0, u"Recording finish requested without asset writer"_s},
    };
    for (const auto& c : cases) {
        TestLogger ownLog;
        RecordingSession own(ownLog);
        auto ownWriter = std::make_shared<RecordedMovieWriter>();
        ownWriter->currentStatus = c.status;
        if (c.withWriter)
            own.setAssetWriter(ownWriter);
        own.finishInputs();
        bool done = false;
        bool onGuiThread = false;
        own.finishWriting([&] {
            done = true;
            onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
        EXPECT_FALSE(done) << c.name;  // queued, never called from inside
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; })) << c.name;
        EXPECT_TRUE(onGuiThread) << c.name;
        EXPECT_EQ(ownWriter->finishCalls, c.finishCalls) << c.name;
        EXPECT_EQ(ownWriter->inputsFinished, c.withWriter) << c.name;
        EXPECT_EQ(ownLog.lines().filter(c.logged).size(), 1) << c.name;
    }
}

TEST_F(RecordingSessionTest, CancelStopsTheWriter)
{
    session.cancelWriting();
    EXPECT_EQ(writer->cancelCalls, 1);
    session.reset();
    session.cancelWriting();  // nothing to cancel
}

TEST(RecordingSessionText, FourCharacterCodesAndStatusLabels)
{
    const struct {
        uint32_t code;
        QString text;
    } codes[] = {{0x6C70636D, u"lpcm"_s}, {0x61616320, u"aac "_s}, {0x00000001, u"1"_s}, {0x7F616263, u"2137088611"_s}};
    for (const auto& c : codes)
        EXPECT_EQ(RecordingSession::fourCC(c.code), c.text) << c.code;
    const struct {
        MovieWriter::Status status;
        QString label;
    } labels[] = {{MovieWriter::Status::unknown, u"unknown"_s},     {MovieWriter::Status::writing, u"writing"_s},
                  {MovieWriter::Status::completed, u"completed"_s}, {MovieWriter::Status::failed, u"failed"_s},
                  {MovieWriter::Status::cancelled, u"cancelled"_s}};
    for (const auto& c : labels)
        EXPECT_EQ(RecordingSession::writerStatusLabel(c.status), c.label);
}

} // namespace
