#include "Platform/Media/TranscodePipeline.h"
#include "Platform/Media/TranscodeTimeMap.h"
#include "Platform/Media/VideoFrameReader.h"

#include "support/TestVideos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <atomic>
#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The spans of a 10 s source that speed up 2 … 4 s twofold: 9 s of output.
const std::vector<TranscodeSpan> kTranscodeSpedUpMiddle{{0, 2, 1}, {2, 2, 2}, {4, 6, 1}};

// The clip the tests share, made once: 10 s at 10 frames a second, 160 × 90, frame n showing n,
// a 440 Hz tone on its first sound track and 1 kHz on its second.
const QString& transcodeTestClip()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(u"counter.mp4"_s);
        return TestVideos::writeBinaryCounterVideo(file, 100, 10, QSize(160, 90), {440, 1000}) ? file : QString();
    }();
    return path;
}

// The frame numbers `path` shows at `times`; -1 where no frame was read.
std::vector<int> transcodeShownFrames(const QString& path, const std::vector<double>& times)
{
    std::vector<int> shown;
    const auto frames = VideoFrameReader::ffmpeg().readFrames(path, times, 0, QSize(4096, 4096));
    if (!frames)
        return std::vector<int>(times.size(), -1);
    for (const auto& frame : *frames)
        shown.push_back(frame ? TestVideos::binaryCounterIndex(*frame) : -1);
    return shown;
}

QImage transcodeFirstFrame(const QString& path)
{
    return VideoFrameReader::ffmpeg().readFirstFrame(path, QSize(4096, 4096)).firstFrame.value_or(QImage());
}

double transcodeProbedSeconds(const QString& path, const QString& entry)
{
    bool ok = false;
    const double seconds = TestVideos::probe(path, entry).section(u'\n', 0, 0).toDouble(&ok);
    return ok ? seconds : -1;
}

bool transcodeIsBlack(QRgb pixel) { return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40; }

class TranscodePipelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestVideos::available()) << "the ffmpeg command is needed (scripts/packages-test.txt)";
        ASSERT_FALSE(transcodeTestClip().isEmpty());
    }

    TranscodeRequest request(std::vector<TranscodeSpan> spans, const QString& outputName = u"out.mp4"_s) const
    {
        TranscodeRequest r;
        r.inputPath = transcodeTestClip();
        r.outputPath = m_dir.filePath(outputName);
        r.spans = std::move(spans);
        r.frameDuration = 0.1;
        return r;
    }

    // The shared clip's picture and its first sound track through `filter`, as `name`; empty when
    // ffmpeg failed.
    QString clipWithFirstSound(const QString& name, const QString& filter) const
    {
        const QString path = m_dir.filePath(name);
        const int rc = QProcess::execute(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-i"_s,
                                                       transcodeTestClip(), u"-map"_s, u"0:v"_s, u"-map"_s, u"0:a:0"_s, u"-c:v"_s,
                                                       u"copy"_s, u"-af"_s, filter, u"-c:a"_s, u"aac"_s, path});
        return rc == 0 ? path : QString();
    }

    QTemporaryDir m_dir;
};

}  // namespace

TEST(TranscodeTimeMap, MapsOutputTimesBackThroughTheSpeeds)
{
    const struct {
        double output;
        std::optional<TranscodeSourceTime> source;
    } cases[] = {
        {0.0, TranscodeSourceTime{0, 0.0}},  {1.5, TranscodeSourceTime{0, 1.5}}, {2.0, TranscodeSourceTime{1, 2.0}},
        {2.5, TranscodeSourceTime{1, 3.0}},  {3.0, TranscodeSourceTime{2, 4.0}}, {8.9, TranscodeSourceTime{2, 9.9}},
        {30 * 0.1, TranscodeSourceTime{2, 4.0}},  // 3.0000000000000004
        {20 * 0.1, TranscodeSourceTime{1, 2.0}},  {9.0, std::nullopt},           {-0.1, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto source = transcodeSourceTime(kTranscodeSpedUpMiddle, c.output);
        ASSERT_EQ(source.has_value(), c.source.has_value()) << c.output;
        if (!source)
            continue;
        EXPECT_EQ(source->span, c.source->span) << c.output;
        EXPECT_NEAR(source->sourceSeconds, c.source->sourceSeconds, 1e-9) << c.output;
        // The forward map takes it back.
        EXPECT_NEAR(transcodeOutputSeconds(kTranscodeSpedUpMiddle, source->span, source->sourceSeconds), c.output, 1e-9) << c.output;
    }
}

TEST(TranscodeTimeMap, CountsTheFramesShownBeforeTheEnd)
{
    const struct {
        std::vector<TranscodeSpan> spans;
        double frameDuration;
        int64_t frames;
    } cases[] = {
        {kTranscodeSpedUpMiddle, 0.1, 90},
        {{{2.0, 5.5, 1}}, 0.1, 55},
        {{{0, 1, 1}}, 1.0 / 3, 3},
        {{{0, 1, 1}}, 0.3, 4},
        {{{0, 1, 0.5}}, 1.0 / 30, 60},
        {{}, 0.1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transcodeFrameCount(c.spans, c.frameDuration), c.frames) << c.spans.size() << " spans, " << c.frameDuration;
}

TEST_F(TranscodePipelineTest, KeepsOneSpanFromItsStart)
{
    TranscodeRequest r = request({{2.0, 5.5, 1}});
    std::vector<float> reported;
    r.progress = [&](float value) { reported.push_back(value); };

    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_EQ(result->videoFrames, 55);
    EXPECT_NEAR(result->durationSeconds, 5.5, 1e-9);
    EXPECT_NEAR(transcodeProbedSeconds(r.outputPath, u"format=duration"_s), 5.5, 0.1);
    EXPECT_EQ(transcodeShownFrames(r.outputPath, {0.0, 0.05, 2.5, 5.4}), (std::vector<int>{20, 20, 45, 74}));
    EXPECT_EQ(TestVideos::probe(r.outputPath, u"stream=codec_name,pix_fmt,color_primaries,width,height"_s),
              u"h264\n160\n90\nyuv420p\nbt709"_s);
    QFile written(r.outputPath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat"));  // the index first, for playing while loading
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GT(reported.front(), 0.0f);
    EXPECT_LT(reported.back(), 1.0f);
}

TEST_F(TranscodePipelineTest, SpeedsUpASpanAndKeepsItsSound)
{
    TranscodeRequest r = request(kTranscodeSpedUpMiddle, u"out.mov"_s);
    r.container = MovieContainer::quickTimeMovie;
    r.audioTracks = {{0, 1.0}};

    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_EQ(result->videoFrames, 90);
    EXPECT_EQ(TestVideos::probe(r.outputPath, u"format_tags=major_brand"_s), u"qt"_s);
    EXPECT_EQ(transcodeShownFrames(r.outputPath, {0.0, 1.9, 2.5, 3.0, 8.9}), (std::vector<int>{0, 19, 30, 40, 99}));
    const QStringList durations = TestVideos::probe(r.outputPath, u"stream=duration"_s).split(u'\n');
    ASSERT_EQ(durations.size(), 2);
    EXPECT_NEAR(durations[0].toDouble(), 9.0, 0.1);  // video
    EXPECT_NEAR(durations[1].toDouble(), 9.0, 0.1);  // sound
}

TEST_F(TranscodePipelineTest, ShowsTheNewestSourceFrameAtEachOutputTime)
{
    const struct {
        const char* what;
        std::vector<TranscodeSpan> spans;
        double frameDuration;
        std::vector<double> times;
        std::vector<int> shown;
    } cases[] = {
        {"out of source order", {{5, 1, 1}, {1, 1, 1}}, 0.1, {0, 0.9, 1.0, 1.9}, {50, 59, 10, 19}},
        {"slowed down", {{0, 1, 0.5}}, 0.1, {0, 0.1, 1.0, 1.9}, {0, 0, 5, 9}},
        {"at 30 frames a second", {{2, 1, 1}}, 1.0 / 30, {0, 1.0 / 30, 0.5, 29.0 / 30}, {20, 20, 25, 29}},
        {"from between two frames", {{2.05, 1, 1}}, 0.1, {0, 0.1, 0.9}, {20, 21, 29}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TranscodeRequest r = request(c.spans);
        r.frameDuration = c.frameDuration;
        r.audioTracks = {{0, 1.0}};
        const auto result = TranscodePipeline::ffmpeg().transcode(r);
        ASSERT_TRUE(result) << result.error().description();
        EXPECT_EQ(transcodeShownFrames(r.outputPath, c.times), c.shown);
        const QStringList durations = TestVideos::probe(r.outputPath, u"stream=duration"_s).split(u'\n');
        ASSERT_EQ(durations.size(), 2);
        EXPECT_NEAR(durations[1].toDouble(), transcodeOutputDuration(c.spans), 0.05);  // the sound keeps the video's length
    }
}

TEST_F(TranscodePipelineTest, HandsTheStageUprightSourcesAndEncodesItsPictures)
{
    const struct {
        std::optional<int> rotation;
        QSize upright;
    } cases[] = {{std::nullopt, QSize(160, 90)}, {90, QSize(90, 160)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation.value_or(0));
        TranscodeRequest r = request({{1.0, 1.0, 1}});
        if (c.rotation) {
            r.inputPath = m_dir.filePath(u"rotated.mp4"_s);
            ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(r.inputPath, 30, 10, QSize(160, 90), {}, c.rotation));
        }
        r.outputSize = QSize(64, 48);
        struct Seen {
            QSize size;
            QImage::Format format;
            double outputSeconds;
            int shown;
        };
        std::vector<Seen> seen;
        r.videoStage = [&](const QImage& source, double outputSeconds) -> std::expected<QImage, QString> {
            seen.push_back({source.size(), source.format(), outputSeconds, TestVideos::binaryCounterIndex(source)});
            QImage picture(64, 48, QImage::Format_ARGB32_Premultiplied);
            picture.fill(QColor(0, 200, 0));
            return picture;
        };

        const auto result = TranscodePipeline::ffmpeg().transcode(r);
        ASSERT_TRUE(result) << result.error().description();
        ASSERT_EQ(seen.size(), 10u);
        for (size_t n = 0; n < seen.size(); ++n) {
            EXPECT_EQ(seen[n].size, c.upright);
            EXPECT_EQ(seen[n].format, QImage::Format_RGB32);
            EXPECT_NEAR(seen[n].outputSeconds, 0.1 * double(n), 1e-9);
            if (!c.rotation) {
                EXPECT_EQ(seen[n].shown, 10 + int(n));
            }
        }
        const QImage first = transcodeFirstFrame(r.outputPath);
        ASSERT_EQ(first.size(), QSize(64, 48));
        const QRgb middle = first.pixel(32, 24);
        EXPECT_TRUE(qGreen(middle) > 170 && qRed(middle) < 40 && qBlue(middle) < 40) << qRed(middle) << " " << qGreen(middle);
    }
}

TEST_F(TranscodePipelineTest, FramesTheStageLeavesAloneSkipIt)
{
    // Source frames 10 … 19; the stage changes only the frames from 0.5 s of the output on.
    TranscodeRequest r = request({{1.0, 1.0, 1}});
    std::vector<double> staged;
    r.videoStage = [&](const QImage&, double outputSeconds) -> std::expected<QImage, QString> {
        staged.push_back(outputSeconds);
        QImage picture(160, 90, QImage::Format_RGB32);
        picture.fill(Qt::black);
        return picture;
    };
    r.stagePassesThrough = [](double outputSeconds) { return outputSeconds < 0.45; };
    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_EQ(staged.size(), 5u);
    EXPECT_EQ(transcodeShownFrames(r.outputPath, {0, 0.4, 0.5, 0.9}), (std::vector<int>{10, 14, 0, 0}));
}

TEST_F(TranscodePipelineTest, StageFailureStopsTheTranscode)
{
    TranscodeRequest r = request({{0, 1, 1}});
    r.videoStage = [](const QImage&, double outputSeconds) -> std::expected<QImage, QString> {
        if (outputSeconds > 0.25)
            return std::unexpected(u"the wallpaper is gone"_s);
        QImage picture(160, 90, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    };
    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, TranscodeError::Kind::stageFailed);
    EXPECT_TRUE(result.error().description().contains(u"the wallpaper is gone"_s)) << result.error().description();
}

TEST_F(TranscodePipelineTest, ScalesTheSourceIntoTheContentRectangle)
{
    const struct {
        QSize output;
        std::optional<QRect> content;
        QSize encoded;
        QRect expectedContent;       // where the picture lands (the corner on even pixels)
        std::vector<QPoint> black;   // points outside it
    } cases[] = {
        {QSize(160, 160), QRect(0, 35, 160, 90), QSize(160, 160), QRect(0, 34, 160, 90), {{80, 10}, {80, 150}}},
        {QSize(320, 90), QRect(81, 0, 160, 90), QSize(320, 90), QRect(80, 0, 160, 90), {{30, 45}, {290, 45}}},
        {QSize(161, 91), std::nullopt, QSize(162, 92), QRect(0, 0, 161, 91), {}},
        {QSize(80, 44), std::nullopt, QSize(80, 44), QRect(0, 0, 80, 44), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u"%1x%2"_s.arg(c.output.width()).arg(c.output.height()).toStdString());
        TranscodeRequest r = request({{3.0, 0.5, 1}});
        r.outputSize = c.output;
        r.contentRect = c.content;
        const auto result = TranscodePipeline::ffmpeg().transcode(r);
        ASSERT_TRUE(result) << result.error().description();
        const QImage first = transcodeFirstFrame(r.outputPath);
        ASSERT_EQ(first.size(), c.encoded);
        EXPECT_EQ(TestVideos::binaryCounterIndex(first.copy(c.expectedContent)), 30);
        for (const QPoint& p : c.black)
            EXPECT_TRUE(transcodeIsBlack(first.pixel(p))) << p.x() << "," << p.y();
    }
}

TEST_F(TranscodePipelineTest, TurnsARotatedSourceUpright)
{
    TranscodeRequest r = request({{1.3, 0.5, 1}});
    r.inputPath = m_dir.filePath(u"rotated.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(r.inputPath, 30, 10, QSize(160, 90), {}, 90));
    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_TRUE(result) << result.error().description();
    const QImage exported = transcodeFirstFrame(r.outputPath);
    ASSERT_EQ(exported.size(), QSize(90, 160));
    // The same picture the reader shows of the source there (its display matrix applied).
    const auto source = VideoFrameReader::ffmpeg().readFrame(r.inputPath, 1.3, QSize(4096, 4096));
    ASSERT_TRUE(source);
    ASSERT_EQ(source->size(), QSize(90, 160));
    const int shown = TestVideos::binaryCounterIndex(exported, true, false);
    EXPECT_EQ(shown, TestVideos::binaryCounterIndex(*source, true, false));
    EXPECT_TRUE(shown == 13 || TestVideos::binaryCounterIndex(exported, true, true) == 13) << shown;
}

TEST_F(TranscodePipelineTest, WritesOneSoundTrackPerRequestTrackAtItsVolume)
{
    TranscodeRequest r = request({{0, 3, 1}});
    r.audioTracks = {{1, 1.0}, {0, 0.0}};
    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_EQ(result->audioTracks, 2);
    EXPECT_EQ(TestVideos::probe(r.outputPath, u"stream=codec_type,codec_name,sample_rate,channels"_s),
              u"h264\nvideo\naac\naudio\n48000\n2\naac\naudio\n48000\n2"_s);
    const auto loud = TestVideos::meanVolumeDb(r.outputPath, 0);
    const auto silent = TestVideos::meanVolumeDb(r.outputPath, 1);
    ASSERT_TRUE(loud && silent);
    EXPECT_GT(*loud, -30.0);
    EXPECT_LT(*silent, -80.0);
    // The first output track is the source's second (1 kHz).
    EXPECT_GT(*TestVideos::meanVolumeDb(r.outputPath, 0, u"bandpass=f=1000:t=q:w=10"_s),
              *TestVideos::meanVolumeDb(r.outputPath, 0, u"bandpass=f=440:t=q:w=10"_s) + 12);
}

// A mono source comes out in both channels as loud as it was, raised or lowered by the volume.
TEST_F(TranscodePipelineTest, KeepsTheLoudnessOfAMonoSource)
{
    const QString mono = clipWithFirstSound(u"mono.mp4"_s, u"pan=mono|c0=c0"_s);
    ASSERT_EQ(TestVideos::probe(mono, u"stream=channels"_s), u"1"_s);
    const QString window = u"atrim=start=0.5:end=2.5"_s;
    const std::optional<double> source = TestVideos::meanVolumeDb(mono, 0, window);
    ASSERT_TRUE(source);
    for (const double volume : {1.0, 1.3}) {
        SCOPED_TRACE(volume);
        TranscodeRequest r = request({{0, 3, 1}});
        r.inputPath = mono;
        r.audioTracks = {{0, volume}};
        const auto result = TranscodePipeline::ffmpeg().transcode(r);
        ASSERT_TRUE(result) << result.error().description();
        ASSERT_EQ(TestVideos::probe(r.outputPath, u"stream=channels"_s).section(u'\n', -1), u"2"_s);
        const double expected = *source + 20 * std::log10(volume);
        for (const QString& channel : {u"pan=mono|c0=c0"_s, u"pan=mono|c0=c1"_s})
            EXPECT_NEAR(*TestVideos::meanVolumeDb(r.outputPath, 0, channel + u","_s + window), expected, 0.5) << channel.toStdString();
    }
}

TEST_F(TranscodePipelineTest, KeepsThePitchOfASpedUpSpan)
{
    TranscodeRequest r = request({{0, 4, 2}});
    r.audioTracks = {{1, 1.0}};
    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_TRUE(result) << result.error().description();
    const QStringList durations = TestVideos::probe(r.outputPath, u"stream=duration"_s).split(u'\n');
    ASSERT_EQ(durations.size(), 2);
    EXPECT_NEAR(durations[1].toDouble(), 2.0, 0.1);
    const auto at1000 = TestVideos::meanVolumeDb(r.outputPath, 0, u"bandpass=f=1000:t=q:w=10"_s);
    const auto at2000 = TestVideos::meanVolumeDb(r.outputPath, 0, u"bandpass=f=2000:t=q:w=10"_s);
    ASSERT_TRUE(at1000 && at2000);
    EXPECT_GT(*at1000, *at2000 + 12) << *at1000 << " dB at 1 kHz, " << *at2000 << " dB at 2 kHz";
}

TEST_F(TranscodePipelineTest, FillsWhereTheSourceHasNoSoundWithSilence)
{
    // The first sound track cut to its first two seconds.
    const QString shortSound = clipWithFirstSound(u"short-sound.mp4"_s, u"atrim=end=2"_s);
    TranscodeRequest r = request({{1, 3, 1}});
    r.inputPath = shortSound;
    r.audioTracks = {{0, 1.0}};
    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_TRUE(result) << result.error().description();
    const QStringList durations = TestVideos::probe(r.outputPath, u"stream=duration"_s).split(u'\n');
    ASSERT_EQ(durations.size(), 2);
    EXPECT_NEAR(durations[1].toDouble(), 3.0, 0.1);
    EXPECT_GT(*TestVideos::meanVolumeDb(r.outputPath, 0, u"atrim=end=0.8"_s), -30.0);
    EXPECT_LT(*TestVideos::meanVolumeDb(r.outputPath, 0, u"atrim=start=1.2"_s), -80.0);
}

TEST_F(TranscodePipelineTest, SoundThatStartsLateKeepsItsPlaceBesideThePicture)
{
    // The first sound track moved one second later than the picture.
    const QString lateSound = m_dir.filePath(u"late-sound.mp4"_s);
    ASSERT_EQ(QProcess::execute(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-i"_s,
                                              transcodeTestClip(), u"-itsoffset"_s, u"1"_s, u"-i"_s, transcodeTestClip(),
                                              u"-map"_s, u"0:v"_s, u"-map"_s, u"1:a:0"_s, u"-c"_s, u"copy"_s, lateSound}),
              0);
    for (const double rate : {1.0, 2.0}) {
        SCOPED_TRACE(rate);
        TranscodeRequest r = request({{0, 4, rate}});
        r.inputPath = lateSound;
        r.audioTracks = {{0, 1.0}};
        const auto result = TranscodePipeline::ffmpeg().transcode(r);
        ASSERT_TRUE(result) << result.error().description();
        const double late = 1.0 / rate;  // where the sound begins in the output
        EXPECT_LT(*TestVideos::meanVolumeDb(r.outputPath, 0, u"atrim=end=%1"_s.arg(late - 0.15)), -80.0);
        EXPECT_GT(*TestVideos::meanVolumeDb(r.outputPath, 0, u"atrim=start=%1"_s.arg(late + 0.15)), -30.0);
    }
}

TEST_F(TranscodePipelineTest, RefusesInputsThatAreNoMovieFiles)
{
    const QString missing = m_dir.filePath(u"missing.mp4"_s);
    const QString folder = m_dir.filePath(u"folder.mp4"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString fifo = m_dir.filePath(u"fifo.mp4"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);  // opening it would wait for a writer
    const QString playlist = m_dir.filePath(u"playlist.mp4"_s);
    {
        QFile file(playlist);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + QFile::encodeName(transcodeTestClip()) + "\n#EXT-X-ENDLIST\n");
    }
    const QString matroska = m_dir.filePath(u"matroska.mp4"_s);
    ASSERT_EQ(QProcess::execute(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-i"_s,
                                              transcodeTestClip(), u"-c"_s, u"copy"_s, u"-f"_s, u"matroska"_s, matroska}),
              0);
    const QString soundOnly = m_dir.filePath(u"sound.mp4"_s);
    ASSERT_TRUE(TestVideos::writeAudioOnly(soundOnly, 1.0));

    const struct {
        QString input;
        TranscodeError::Kind kind;
    } cases[] = {
        {missing, TranscodeError::Kind::openFailed},   {folder, TranscodeError::Kind::openFailed},
        {fifo, TranscodeError::Kind::openFailed},      {playlist, TranscodeError::Kind::openFailed},
        {matroska, TranscodeError::Kind::openFailed},  {soundOnly, TranscodeError::Kind::noVideoStream},
    };
    for (const auto& c : cases) {
        TranscodeRequest r = request({{0, 1, 1}});
        r.inputPath = c.input;
        const auto result = TranscodePipeline::ffmpeg().transcode(r);
        ASSERT_FALSE(result) << c.input;
        EXPECT_EQ(result.error().kind, c.kind) << c.input << ": " << result.error().description();
        EXPECT_FALSE(QFile::exists(r.outputPath)) << c.input;
    }
}

TEST_F(TranscodePipelineTest, RefusesRequestsBeforeWritingAnything)
{
    using Kind = TranscodeError::Kind;
    const struct {
        const char* what;
        std::function<void(TranscodeRequest&)> change;
        Kind kind;
    } cases[] = {
        {"no span", [](TranscodeRequest& r) { r.spans.clear(); }, Kind::invalidRequest},
        {"rate 0", [](TranscodeRequest& r) { r.spans[0].rate = 0; }, Kind::invalidRequest},
        {"negative rate", [](TranscodeRequest& r) { r.spans[0].rate = -1; }, Kind::invalidRequest},
        {"frame duration 0", [](TranscodeRequest& r) { r.frameDuration = 0; }, Kind::invalidRequest},
        {"too wide", [](TranscodeRequest& r) { r.outputSize = QSize(16385, 16); }, Kind::invalidRequest},
        {"too many pixels", [](TranscodeRequest& r) { r.outputSize = QSize(9000, 9000); }, Kind::invalidRequest},
        {"no pixels", [](TranscodeRequest& r) { r.outputSize = QSize(0, 90); }, Kind::invalidRequest},
        {"picture outside", [](TranscodeRequest& r) { r.contentRect = QRect(200, 0, 160, 90); }, Kind::invalidRequest},
        {"third sound track", [](TranscodeRequest& r) { r.audioTracks = {{0, 1}, {2, 1}}; }, Kind::missingAudioTrack},
        {"sound track -1", [](TranscodeRequest& r) { r.audioTracks = {{-1, 1}}; }, Kind::missingAudioTrack},
        {"no folder for the output", [](TranscodeRequest& r) { r.outputPath = QFileInfo(r.outputPath).dir().filePath(u"gone/out.mp4"_s); },
         Kind::writeFailed},
    };
    for (const auto& c : cases) {
        TranscodeRequest r = request({{0, 1, 1}});
        c.change(r);
        const auto result = TranscodePipeline::ffmpeg().transcode(r);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error().kind, c.kind) << c.what << ": " << result.error().description();
        EXPECT_FALSE(result.error().description().isEmpty());
        EXPECT_FALSE(QFile::exists(r.outputPath)) << c.what;
    }
}

TEST_F(TranscodePipelineTest, StopsWhenCancelled)
{
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    TranscodeRequest r = request({{0, 10, 1}});
    r.audioTracks = {{0, 1.0}};
    r.cancelled = cancelled;
    r.progress = [&](float) { cancelled->store(true); };
    const auto result = TranscodePipeline::ffmpeg().transcode(r);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, TranscodeError::Kind::cancelled);
}

TEST_F(TranscodePipelineTest, NamesAMissingLibrary)
{
    FFmpegLibraryNames libraries = FFmpegLibraryNames::builtAgainst();
    libraries.avfilter = "libavfilter-missing.so.0";
    const auto pipeline = TranscodePipeline::ffmpeg(libraries);
    const TranscodeRequest r = request({{0, 1, 1}});
    const auto result = pipeline->transcode(r);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, TranscodeError::Kind::notInstalled);
    EXPECT_TRUE(result.error().description().contains(u"libavfilter-missing.so.0"_s)) << result.error().description();
    EXPECT_FALSE(QFile::exists(r.outputPath));
}
