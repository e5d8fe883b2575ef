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

constexpr int64_t kSecond = 1'000'000'000;
constexpr int64_t kMs = 1'000'000;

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

constexpr int kSystemTrack = 0;
constexpr int kMicrophoneTrack = 1;

ScreenFrame frameAt(int64_t ns, QSize size = {64, 48})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return {image, ns};
}

AudioBlock blockAt(int64_t ns, int rate = 48000)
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
        session.setAudioInput(kSystemTrack);
        session.setMicrophoneInput(kMicrophoneTrack);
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

    session.appendAudioSample(blockAt(9 * kSecond));       // before any frame
    session.appendMicrophoneSample(blockAt(9 * kSecond));  // before any frame
    session.appendVideoSample(frameAt(10 * kSecond));
    session.appendAudioSample(blockAt(10 * kSecond - 5 * kMs));  // earlier than the first frame
    session.appendMicrophoneSample(blockAt(10 * kSecond - 5 * kMs));
    session.appendAudioSample(blockAt(10 * kSecond + 10 * kMs));
    session.appendMicrophoneSample(blockAt(10 * kSecond + 20 * kMs));
    session.appendVideoSample(frameAt(10 * kSecond + 33 * kMs));

    EXPECT_EQ(writer->sessionStarts, std::vector<int64_t>{10 * kSecond});
    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSecond, 10 * kSecond + 33 * kMs}));
    EXPECT_EQ(writer->audioTimes[kSystemTrack], std::vector<int64_t>{10 * kSecond + 10 * kMs});
    EXPECT_EQ(writer->audioTimes[kMicrophoneTrack], std::vector<int64_t>{10 * kSecond + 20 * kMs});
    EXPECT_EQ(firstFrameCalls, 1);
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{2, 2, 0, 0, 1, 1}));
    EXPECT_EQ(linesWith(u"Recording writer session started"_s).filter(u"firstFrameTimestampSeconds=10.000"_s).size(), 1);
}

TEST_F(RecordingSessionTest, PauseOffsetMovesLaterSamplesBack)
{
    session.appendVideoSample(frameAt(10 * kSecond));
    session.setIsCapturing(false);  // paused: nothing taken, nothing counted
    session.appendVideoSample(frameAt(11 * kSecond));
    session.appendMicrophoneSample(blockAt(11 * kSecond));
    session.setAccumulatedPauseOffset(2500 * kMs);
    session.setIsCapturing(true);
    session.appendVideoSample(frameAt(13 * kSecond));
    session.appendAudioSample(blockAt(13 * kSecond + 100 * kMs));
    session.appendAudioSample(blockAt(12 * kSecond + 400 * kMs));  // 9.9 s once adjusted: before the first frame
    session.appendMicrophoneSample(blockAt(13 * kSecond + 200 * kMs));

    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSecond, 10500 * kMs}));
    EXPECT_EQ(writer->audioTimes[kSystemTrack], std::vector<int64_t>{10600 * kMs});
    EXPECT_EQ(writer->audioTimes[kMicrophoneTrack], std::vector<int64_t>{10700 * kMs});
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{2, 2, 0, 0, 1, 1}));
}

TEST_F(RecordingSessionTest, FirstFrameAfterAnEarlyPauseStartsAtItsAdjustedTime)
{
    session.setAccumulatedPauseOffset(2 * kSecond);
    session.appendVideoSample(frameAt(12 * kSecond));
    EXPECT_EQ(writer->sessionStarts, std::vector<int64_t>{10 * kSecond});
    EXPECT_EQ(writer->videoTimes, std::vector<int64_t>{10 * kSecond});
}

TEST_F(RecordingSessionTest, RepeatedOrBackwardStampsAreDroppedAndCounted)
{
    session.appendVideoSample(frameAt(10 * kSecond));
    session.appendVideoSample(frameAt(10 * kSecond));             // repeated
    session.appendVideoSample(frameAt(10 * kSecond - 1 * kMs));   // backward
    session.appendVideoSample(frameAt(10 * kSecond + 33 * kMs));
    session.appendAudioSample(blockAt(10 * kSecond + 20 * kMs));
    session.appendAudioSample(blockAt(10 * kSecond + 20 * kMs));  // repeated
    session.appendMicrophoneSample(blockAt(10 * kSecond + 30 * kMs));
    session.appendMicrophoneSample(blockAt(10 * kSecond + 25 * kMs));  // backward

    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSecond, 10 * kSecond + 33 * kMs}));
    EXPECT_EQ(writer->audioTimes[kSystemTrack], std::vector<int64_t>{10 * kSecond + 20 * kMs});
    EXPECT_EQ(writer->audioTimes[kMicrophoneTrack], std::vector<int64_t>{10 * kSecond + 30 * kMs});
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
        session.setMicrophoneInput(kMicrophoneTrack);
        session.setIsCapturing(c.capturing);
        session.appendVideoSample(frameAt(10 * kSecond));
        session.appendMicrophoneSample(blockAt(10 * kSecond + 10 * kMs));
        EXPECT_TRUE(writer->sessionStarts.empty()) << c.name;
        EXPECT_TRUE(writer->videoTimes.empty()) << c.name;
        EXPECT_EQ(session.videoWriteStats(), RecordingSession::VideoWriteStats{}) << c.name;
    }
    // Without a writer at all.
    session.reset();
    session.setIsCapturing(true);
    session.appendVideoSample(frameAt(10 * kSecond));
    EXPECT_EQ(session.videoWriteStats(), RecordingSession::VideoWriteStats{});
}

TEST_F(RecordingSessionTest, FullQueueDropsFramesAndSound)
{
    session.appendVideoSample(frameAt(10 * kSecond));
    writer->videoReady = false;
    writer->audioReady = false;
    session.appendVideoSample(frameAt(10 * kSecond + 33 * kMs));
    session.appendVideoSample(frameAt(10 * kSecond + 66 * kMs));
    session.appendMicrophoneSample(blockAt(10 * kSecond + 10 * kMs));
    session.appendAudioSample(blockAt(10 * kSecond + 10 * kMs));
    writer->videoReady = true;
    session.appendVideoSample(frameAt(10 * kSecond + 100 * kMs));

    EXPECT_EQ(writer->videoTimes, (std::vector<int64_t>{10 * kSecond, 10 * kSecond + 100 * kMs}));
    EXPECT_TRUE(writer->audioTimes[kSystemTrack].empty());
    // A microphone block that passed the timeline checks is received even when the queue is full.
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{4, 2, 2, 0, 1, 0}));
}

TEST_F(RecordingSessionTest, FailedAppendsLogOnceAndReportAFailedWriterOnce)
{
    std::vector<std::optional<RecordingSystemError>> reports;
    session.setOnWriterFailure([&](const std::optional<RecordingSystemError>& error) { reports.push_back(error); });
    session.appendVideoSample(frameAt(10 * kSecond));

    // Refused while the writer still writes: counted and logged, nothing reported.
    writer->appendSucceeds = false;
    session.appendVideoSample(frameAt(10 * kSecond + 33 * kMs));
    EXPECT_TRUE(reports.empty());

    // The writer fails for a full disk: reported once, however many appends fail after.
    writer->statusAfterFailedAppend = MovieWriter::Status::failed;
    writer->currentError = MediaDeviceError{MediaDeviceError::Domain::ffmpeg, -ENOSPC, u"No space left on device"_s};
    session.appendVideoSample(frameAt(10 * kSecond + 66 * kMs));
    writer->currentStatus = MovieWriter::Status::writing;  // so the session takes the next samples
    session.appendVideoSample(frameAt(10 * kSecond + 100 * kMs));
    writer->currentStatus = MovieWriter::Status::writing;
    session.appendAudioSample(blockAt(10 * kSecond + 10 * kMs));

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
    session.appendVideoSample(frameAt(10 * kSecond));
    // The writer's own thread met a full quota while encoding what it had queued.
    writer->currentStatus = MovieWriter::Status::failed;
    writer->currentError = MediaDeviceError{MediaDeviceError::Domain::ffmpeg, -EDQUOT, u"Disk quota exceeded"_s};
    session.appendMicrophoneSample(blockAt(10 * kSecond + 10 * kMs));
    session.appendVideoSample(frameAt(10 * kSecond + 33 * kMs));
    session.appendAudioSample(blockAt(10 * kSecond + 20 * kMs));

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
    session.appendVideoSample(ScreenFrame{QImage(), 10 * kSecond});
    session.appendVideoSample(ScreenFrame{QImage(), 10 * kSecond + 1 * kMs});
    session.appendVideoSample(frameAt(10 * kSecond + 10 * kMs, {62, 48}));
    session.appendVideoSample(frameAt(10 * kSecond + 43 * kMs, {62, 48}));

    EXPECT_EQ(writer->videoSizes, (std::vector<QSize>{{62, 48}, {62, 48}}));
    EXPECT_EQ(session.videoWriteStats().videoFramesReceived, 2);
    EXPECT_EQ(linesWith(u"Complete recording frame missing pixel buffer"_s).size(), 1);
    const QStringList mismatch = linesWith(u"Recording frame dimension mismatch"_s);
    ASSERT_EQ(mismatch.size(), 1);
    EXPECT_TRUE(mismatch[0].contains(u"actual=62x48, expected=64x48"_s)) << mismatch[0].toStdString();
}

TEST_F(RecordingSessionTest, SoundFormatIsLoggedOncePerSourceAndResetStartsAfresh)
{
    session.appendVideoSample(frameAt(10 * kSecond));
    session.appendAudioSample(blockAt(10 * kSecond + 10 * kMs));
    session.appendAudioSample(blockAt(10 * kSecond + 30 * kMs));
    session.appendMicrophoneSample(blockAt(10 * kSecond + 10 * kMs, 44100));
    session.appendMicrophoneSample(blockAt(10 * kSecond + 30 * kMs, 44100));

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
    session.setAudioInput(kSystemTrack);
    session.setIsCapturing(true);
    session.appendVideoSample(frameAt(5 * kSecond));  // a new timeline, earlier than the last one
    session.appendAudioSample(blockAt(5 * kSecond + 10 * kMs));
    EXPECT_EQ(next->sessionStarts, std::vector<int64_t>{5 * kSecond});
    EXPECT_EQ(next->audioTimes[kSystemTrack], std::vector<int64_t>{5 * kSecond + 10 * kMs});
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
