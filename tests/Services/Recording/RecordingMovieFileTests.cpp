// Recordings written through the writer setup, the session writer and the real FFmpeg writer into a
// temporary folder, read back with ffprobe: codecs and their tags, the container's layout, sizes,
// audio tracks, the HEVC fallback and a full disk.

#include "Platform/Core/ProcessorBudget.h"
#include "Services/Recording/RecordingAssetWriterSetup.h"
#include "Services/Recording/RecordingFrameDiagnostics.h"
#include "Services/Recording/RecordingInterruption.h"
#include "Services/Recording/RecordingSession.h"

#include "support/FinishRecordingSession.h"
#include "support/NarrowedAffinity.h"
#include "support/MovieBoxes.h"
#include "support/FullDiskMovieWriters.h"
#include "support/TestLogger.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t kFileSecond = 1'000'000'000;

// ffprobe's streams and format of the file, as JSON.
QJsonObject movieProbed(const QString& path)
{
    QProcess process;
    process.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_streams"_s, u"-show_format"_s, u"-of"_s, u"json"_s, path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

QList<QJsonObject> movieStreamsOf(const QJsonObject& probe, const QString& type)
{
    QList<QJsonObject> streams;
    for (const auto& value : probe.value(u"streams"_s).toArray())
        if (value.toObject().value(u"codec_type"_s).toString() == type)
            streams.append(value.toObject());
    return streams;
}

// The width and height of the file's track header that has a size (the video track's), in
// whole pixels.
QSize movieVideoTrackHeaderSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const auto word = [&](qsizetype at) {
        return quint32(uchar(data[at])) << 24 | quint32(uchar(data[at + 1])) << 16 | quint32(uchar(data[at + 2])) << 8
               | quint32(uchar(data[at + 3]));
    };
    for (qsizetype at = data.indexOf("tkhd"); at >= 0; at = data.indexOf("tkhd", at + 4)) {
        const qsizetype sizeAt = at + 4 + (data[at + 4] == 1 ? 88 : 76);
        if (sizeAt + 8 <= data.size() && word(sizeAt) != 0)
            return QSize(int(word(sizeAt) >> 16), int(word(sizeAt + 4) >> 16));
    }
    return {};
}

// A frame with a bar that moves with `index`, or `pattern` when given.
QImage movieFrameImage(QSize size, int index)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 30, 60));
    QPainter painter(&image);
    painter.fillRect(QRect((index * 7) % std::max(1, size.width() - 20), 0, 20, size.height()), Qt::white);
    return image;
}

AudioBlock movieToneBlock(double frequency, int64_t firstSample, int64_t stampNs)
{
    AudioBlock block;
    block.channels = 2;
    block.sampleRate = 48000;
    block.monotonicNs = stampNs;
    const int frames = 480;
    block.samples.resize(size_t(frames * 2));
    for (int i = 0; i < frames; ++i) {
        const float value = float(0.4 * std::sin(2 * std::numbers::pi * frequency * double(firstSample + i) / 48000.0));
        block.samples[size_t(2 * i)] = value;
        block.samples[size_t(2 * i + 1)] = value;
    }
    return block;
}

class RecordingMovieFileTest : public ::testing::Test {
protected:
    struct Recording {
        RecordingWriterRequest request;
        int frames = 30;
        std::function<QImage(int)> image{};  // default: the moving bar at the request's size
        std::function<AudioBlock(int64_t firstSample, int64_t stamp)> sound{};  // default: tones
    };

    // Sets the writer up, starts it, feeds `frames` frames at the request's rate with 10 ms
    // blocks of tones for the asked audio, then finishes as the engine's stop does.
    std::expected<void, RecordingFailure> record(MovieWriterFactory& writers, const Recording& recording)
    {
        auto setup = setupAssetWriter(session, writers, log, recording.request);
        if (!setup)
            return setup;
        const auto writer = session.assetWriter();
        writer->startWriting();
        EXPECT_EQ(writer->status(), MovieWriter::Status::writing);
        session.setIsCapturing(true);
        feed(recording, 100 * kFileSecond, 0);
        finish();
        return {};
    }

    // `recording.frames` frames from `start` at the request's rate, with 10 ms blocks of tones for
    // the asked audio over the same time, except those starting in [skipFrom, skipTo) seconds.
    void feed(const Recording& recording, int64_t start, int firstIndex, double skipFrom = -1, double skipTo = -1)
    {
        const auto writer = session.assetWriter();
        const int fps = recording.request.fps;
        const bool audio = recording.request.captureSystemAudio || recording.request.captureMicrophone;
        int64_t samples = 0;
        for (int i = 0; i < recording.frames; ++i) {
            const int64_t frameNs = start + int64_t(i) * kFileSecond / fps;
            // The frame waits for room in the writer's queue, so none is dropped here.
            EXPECT_TRUE(QTest::qWaitFor([&] { return writer->isReadyForVideo(); }));
            QImage image = recording.image ? recording.image(firstIndex + i)
                                           : movieFrameImage(QSize(recording.request.width, recording.request.height), firstIndex + i);
            session.appendVideoSample(ScreenFrame{std::move(image), frameNs});
            const int64_t nextFrameNs = start + int64_t(i + 1) * kFileSecond / fps;
            for (; audio && start + samples * kFileSecond / 48000 < nextFrameNs; samples += 480) {
                const int64_t stamp = start + samples * kFileSecond / 48000;
                const double seconds = double(samples) / 48000.0;
                if (seconds >= skipFrom && seconds < skipTo)
                    continue;
                EXPECT_TRUE(QTest::qWaitFor([&] { return writer->isReadyForAudio(0); }));
                if (recording.request.captureSystemAudio)
                    session.appendAudioSample(recording.sound ? recording.sound(samples, stamp)
                                                              : movieToneBlock(1000, samples, stamp));
                if (recording.request.captureMicrophone)
                    session.appendMicrophoneSample(movieToneBlock(440, samples, stamp));
            }
        }
    }

    void finish() { finishRecordingSession(session); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    TestLogger log;
    RecordingSession session{log};
    std::unique_ptr<MovieWriterFactory> writers = ffmpegMovieWriters();
};

TEST_F(RecordingMovieFileTest, Mp4IsH264Bt709WithItsIndexFirstAndOneAacTrackPerSource)
{
    const QString file = path(u"clip.mp4"_s);
    ASSERT_TRUE(record(*writers, {.request = {.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::high,
                                              .fps = 30, .width = 320, .height = 240, .captureSystemAudio = true,
                                              .captureMicrophone = true}}));
    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{30, 30, 0, 0, 100, 100}));

    const QJsonObject probe = movieProbed(file);
    const auto video = movieStreamsOf(probe, u"video"_s);
    ASSERT_EQ(video.size(), 1) << QJsonDocument(probe).toJson().toStdString();
    EXPECT_EQ(video[0].value(u"codec_name"_s).toString(), u"h264"_s);
    EXPECT_EQ(video[0].value(u"profile"_s).toString(), u"High"_s);
    EXPECT_EQ(video[0].value(u"pix_fmt"_s).toString(), u"yuv420p"_s);
    for (const QString& key : {u"color_space"_s, u"color_transfer"_s, u"color_primaries"_s})
        EXPECT_EQ(video[0].value(key).toString(), u"bt709"_s) << key.toStdString();
    EXPECT_EQ(video[0].value(u"color_range"_s).toString(), u"tv"_s);
    EXPECT_EQ(video[0].value(u"width"_s).toInt(), 320);
    EXPECT_EQ(video[0].value(u"height"_s).toInt(), 240);
    EXPECT_EQ(video[0].value(u"nb_frames"_s).toString(), u"30"_s);
    EXPECT_NEAR(probe.value(u"format"_s).toObject().value(u"duration"_s).toString().toDouble(), 1.0, 0.05);

    const auto audio = movieStreamsOf(probe, u"audio"_s);
    ASSERT_EQ(audio.size(), 2);
    for (const auto& track : audio) {
        EXPECT_EQ(track.value(u"codec_name"_s).toString(), u"aac"_s);
        EXPECT_EQ(track.value(u"sample_rate"_s).toString(), u"48000"_s);
        EXPECT_EQ(track.value(u"channels"_s).toInt(), 2);
        EXPECT_NEAR(track.value(u"duration"_s).toString().toDouble(), 1.0, 0.05);
    }

    const QStringList boxes = movieTopLevelBoxes(file);
    ASSERT_TRUE(boxes.contains(u"moov"_s) && boxes.contains(u"mdat"_s)) << boxes.join(u',').toStdString();
    EXPECT_LT(boxes.indexOf(u"moov"_s), boxes.indexOf(u"mdat"_s)) << boxes.join(u',').toStdString();

    // What the frame diagnostics read of it.
    const auto facts = ffmpegMovieFileProbe().probe(file);
    ASSERT_TRUE(facts);
    ASSERT_TRUE(facts->nominalFrameRate && facts->minFrameDurationSeconds);
    EXPECT_NEAR(*facts->nominalFrameRate, 30.0, 0.01);
    EXPECT_NEAR(*facts->minFrameDurationSeconds, 1.0 / 30.0, 0.0005);
    EXPECT_EQ(facts->audioTrackCount, 2);

    const QStringList settings = log.lines().filter(u"Video encoding settings"_s);
    ASSERT_EQ(settings.size(), 1);
    EXPECT_TRUE(settings[0].contains(u"bitrateBps=2500000, codec=h264, crf=23, encoder="_s)) << settings[0].toStdString();
    EXPECT_TRUE(settings[0].contains(u"fps=30, outputSize=320x240, qualityPreset=high"_s)) << settings[0].toStdString();
}

TEST_F(RecordingMovieFileTest, PauseAndAGapInTheSoundLeaveNoHoleInTheFile)
{
    const QString file = path(u"paused.mp4"_s);
    const Recording recording{.request = {.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::medium,
                                          .fps = 30, .width = 320, .height = 240, .captureSystemAudio = true}};
    ASSERT_TRUE(setupAssetWriter(session, *writers, log, recording.request));
    session.assetWriter()->startWriting();
    session.setIsCapturing(true);
    // One second, the sound missing from 0.4 s to 0.6 s; then a pause of two seconds.
    feed(recording, 100 * kFileSecond, 0, 0.4, 0.6);
    session.setIsCapturing(false);
    session.appendVideoSample(ScreenFrame{movieFrameImage(QSize(320, 240), 0), 101500 * kFileSecond / 1000});
    session.setAccumulatedPauseOffset(2 * kFileSecond);
    session.setIsCapturing(true);
    feed(recording, 103 * kFileSecond, 30);
    finish();

    EXPECT_EQ(session.videoWriteStats(), (RecordingSession::VideoWriteStats{60, 60, 0, 0, 0, 0}));
    const QJsonObject probe = movieProbed(file);
    const auto video = movieStreamsOf(probe, u"video"_s);
    const auto audio = movieStreamsOf(probe, u"audio"_s);
    ASSERT_EQ(video.size(), 1);
    ASSERT_EQ(audio.size(), 1);
    EXPECT_EQ(video[0].value(u"nb_frames"_s).toString(), u"60"_s);
    EXPECT_NEAR(video[0].value(u"duration"_s).toString().toDouble(), 2.0, 0.05);
    // Silence fills the gap: the sound still ends with the picture.
    EXPECT_NEAR(audio[0].value(u"duration"_s).toString().toDouble(), 2.0, 0.05);
    EXPECT_NEAR(audio[0].value(u"start_time"_s).toString().toDouble(), 0.0, 0.03);
}

TEST_F(RecordingMovieFileTest, FlashAndBeepStampedTogetherPlayLessThanAFrameApart)
{
    // Dark until 0.5 s, then white; silent until 0.5 s, then a tone.
    const QString file = path(u"sync.mp4"_s);
    const Recording recording{
        .request = {.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::medium, .fps = 30,
                    .width = 160, .height = 120, .captureSystemAudio = true},
        .image =
            [](int index) {
                QImage image(160, 120, QImage::Format_RGB32);
                image.fill(index >= 15 ? Qt::white : Qt::black);
                return image;
            },
        .sound = [](int64_t firstSample, int64_t stamp) {
            AudioBlock block = movieToneBlock(1000, firstSample, stamp);
            if (firstSample < 24000)
                std::fill(block.samples.begin(), block.samples.end(), 0.0f);
            return block;
        }};
    ASSERT_TRUE(record(*writers, recording));

    const auto run = [](const QStringList& arguments) {
        QProcess process;
        process.start(u"ffmpeg"_s, QStringList{u"-v"_s, u"error"_s} + arguments);
        return process.waitForFinished(60000) ? process.readAllStandardOutput() : QByteArray();
    };
    // Presentation times of the video frames, and their mean brightness.
    QProcess times;
    times.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"v:0"_s, u"-show_entries"_s,
                               u"frame=pts_time"_s, u"-of"_s, u"csv=p=0"_s, file});
    ASSERT_TRUE(times.waitForFinished(60000));
    QList<double> frameTimes;  // one line a frame ("0.033333"; the first may carry a side-data column)
    for (const QByteArray& line : times.readAllStandardOutput().split('\n'))
        if (const QByteArray value = line.split(',').value(0).trimmed(); !value.isEmpty())
            frameTimes.append(value.toDouble());
    const QByteArray luma = run({u"-i"_s, file, u"-map"_s, u"0:v:0"_s, u"-vf"_s, u"scale=4:4,format=gray"_s, u"-f"_s,
                                 u"rawvideo"_s, u"-"_s});
    ASSERT_EQ(luma.size(), frameTimes.size() * 16);
    std::optional<double> flash;
    for (qsizetype i = 0; i < frameTimes.size() && !flash; ++i)
        if (uchar(luma[i * 16 + 5]) > 128)
            flash = frameTimes[i];
    ASSERT_TRUE(flash);

    const QJsonObject probe = movieProbed(file);
    const double audioStart = movieStreamsOf(probe, u"audio"_s).value(0).value(u"start_time"_s).toString().toDouble();
    const QByteArray pcm = run({u"-i"_s, file, u"-map"_s, u"0:a:0"_s, u"-ac"_s, u"1"_s, u"-f"_s, u"f32le"_s, u"-"_s});
    const auto* samples = reinterpret_cast<const float*>(pcm.constData());
    std::optional<double> beep;
    for (qsizetype i = 0; i < pcm.size() / 4 && !beep; ++i)
        if (std::abs(samples[i]) > 0.1f)
            beep = audioStart + double(i) / 48000.0;
    ASSERT_TRUE(beep);
    EXPECT_NEAR(*flash, 0.5, 0.02);
    EXPECT_LT(std::abs(*flash - *beep), 1.0 / 30.0) << "flash " << *flash << " beep " << *beep;
}

TEST_F(RecordingMovieFileTest, HighQualityMovIsHevcTaggedHvc1AndFallsBackToH264WithoutItsEncoder)
{
    const RecordingWriterRequest request{.format = VideoFormat::mov, .quality = VideoQuality::high, .fps = 30,
                                         .width = 1920, .height = 1080, .captureSystemAudio = true};
    const auto missingHevc = ffmpegMovieWriters({.hevc = "no-such-hevc-encoder"});
    const struct {
        const char* name;
        MovieWriterFactory& writers;
        QString codec;
        QString tag;
        QString logged;
    } cases[] = {
        {"hevc", *writers, u"hevc"_s, u"hvc1"_s, u"bitrateBps=11197440, codec=hevc"_s},
        {"fallback", *missingHevc, u"h264"_s, u"avc1"_s, u"bitrateBps=12441600, codec=h264"_s},
    };
    for (const auto& c : cases) {
        TestLogger ownLog;
        RecordingSession own(ownLog);
        RecordingWriterRequest asked = request;
        asked.outputPath = path(QString::fromLatin1(c.name) + u".mov"_s);
        ASSERT_TRUE(setupAssetWriter(own, c.writers, ownLog, asked)) << c.name;
        const auto writer = own.assetWriter();
        writer->startWriting();
        own.setIsCapturing(true);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return writer->isReadyForVideo(); })) << c.name;
            own.appendVideoSample(ScreenFrame{movieFrameImage(QSize(1920, 1080), i), 100 * kFileSecond + i * kFileSecond / 30});
        }
        own.appendAudioSample(movieToneBlock(1000, 0, 100 * kFileSecond + kFileSecond / 100));
        own.finishInputs();
        bool finished = false;
        own.finishWriting([&] { finished = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 120000)) << c.name;

        const QJsonObject probe = movieProbed(*asked.outputPath);
        const auto video = movieStreamsOf(probe, u"video"_s);
        ASSERT_EQ(video.size(), 1) << c.name;
        EXPECT_EQ(video[0].value(u"codec_name"_s).toString(), c.codec) << c.name;
        EXPECT_EQ(video[0].value(u"codec_tag_string"_s).toString(), c.tag) << c.name;
        EXPECT_EQ(video[0].value(u"color_primaries"_s).toString(), u"bt709"_s) << c.name;
        EXPECT_EQ(probe.value(u"format"_s).toObject().value(u"format_name"_s).toString(), u"mov,mp4,m4a,3gp,3g2,mj2"_s);
        EXPECT_EQ(movieStreamsOf(probe, u"audio"_s).size(), 1) << c.name;

        const QStringList lines = ownLog.lines();
        EXPECT_EQ(lines.filter(u"Video encoding settings"_s).filter(c.logged).size(), 1) << c.name;
        EXPECT_EQ(lines.filter(u"HEVC writer input unavailable; falling back to H.264"_s).size(),
                  c.codec == u"h264"_s ? 1 : 0)
            << c.name;
    }
}

// Constant quality: a still picture costs next to nothing, noise is held under the peak rate; and
// with no hardware encoder to open the software one takes the track and the log says why.
TEST_F(RecordingMovieFileTest, ConstantQualityUnderThePeakRateOnTheSoftwareEncoderWhereNoHardwareOneOpens)
{
    QImage noise(320, 240, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    const auto noisy = [&](int) {
        for (int y = 0; y < noise.height(); ++y)
            random->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
        return noise.copy();
    };
    const auto still = [](int) { return movieFrameImage(QSize(320, 240), 0); };
    const struct {
        const char* name;
        MovieEncoderNames encoders;
        std::function<QImage(int)> image;
        int64_t peak;        // bits per second, 0: none
        int64_t atMostBytes;  // three seconds at the peak and a full two-second buffer, with the container
        QString encoder;
    } cases[] = {
        {"not a render node", {.hardwareDevice = u"/dev/null"_s}, noisy, 300'000, 200'000, u"libx264 (h264_vaapi on /dev/null: "_s},
        {"no render node", {.hardwareDevice = path(u"renderD128"_s)}, noisy, 0, -1, u"libx264 (no VA-API render node)"_s},
        {"no hardware asked", {.h264Hardware = ""}, still, 300'000, 40'000, u"libx264"_s},
    };
    qint64 uncapped = 0;
    for (const auto& c : cases) {
        const QString file = path(QString::fromLatin1(c.name) + u".mp4"_s);
        auto created = ffmpegMovieWriters(c.encoders)->create(file, MovieContainer::mpeg4);
        ASSERT_TRUE(created) << c.name;
        MovieWriter& writer = **created;
        ASSERT_TRUE(writer.addVideoTrack({.width = 320, .height = 240, .framesPerSecond = 30, .constantRateFactor = 23,
                                          .maximumBitrate = c.peak}))
            << c.name;
        EXPECT_TRUE(writer.videoEncoder().startsWith(c.encoder)) << c.name << ": " << writer.videoEncoder().toStdString();
        writer.startWriting();
        writer.startSession(0);
        for (int i = 0; i < 90; ++i) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return writer.isReadyForVideo(); })) << c.name;
            ASSERT_TRUE(writer.appendVideo(c.image(i), int64_t(i) * kFileSecond / 30)) << c.name;
        }
        writer.finish();
        ASSERT_EQ(writer.status(), MovieWriter::Status::completed) << c.name;
        const auto video = movieStreamsOf(movieProbed(file), u"video"_s);
        ASSERT_EQ(video.size(), 1) << c.name;
        EXPECT_EQ(video[0].value(u"nb_frames"_s).toString(), u"90"_s) << c.name;
        const qint64 size = QFileInfo(file).size();
        if (c.atMostBytes > 0)
            EXPECT_LT(size, c.atMostBytes) << c.name;
        else
            uncapped = size;
    }
    EXPECT_GT(uncapped, 1'000'000);  // the same noise without a peak
}

namespace {

// x264's options as it writes them into the stream ("x264 - core … options: … threads=N …"),
// from a few frames recorded at `size` and `fps`; empty when the recording fails.
QByteArray x264OptionsOfRecording(const QString& file, QSize size, int fps)
{
    auto created = ffmpegMovieWriters({.h264Hardware = ""})->create(file, MovieContainer::mpeg4);
    if (!created)
        return {};
    MovieWriter& writer = **created;
    if (!writer.addVideoTrack({.width = size.width(), .height = size.height(), .framesPerSecond = fps, .constantRateFactor = 23,
                               .maximumBitrate = 24'883'200}))
        return {};
    writer.startWriting();
    writer.startSession(0);
    for (int i = 0; i < 2; ++i)
        if (!QTest::qWaitFor([&] { return writer.isReadyForVideo(); })
            || !writer.appendVideo(movieFrameImage(size, i), int64_t(i) * kFileSecond / fps))
            return {};
    writer.finish();
    if (writer.status() != MovieWriter::Status::completed)
        return {};
    QFile movie(file);
    if (!movie.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = movie.readAll();
    const qsizetype at = data.indexOf("x264 - core");
    return at < 0 ? QByteArray() : data.mid(at, data.indexOf('\0', at) - at);
}

// The number after ` name=` in x264's options, or -1.
int x264Option(const QByteArray& options, const QByteArray& name)
{
    const qsizetype at = options.indexOf(' ' + name + '=');
    if (at < 0)
        return -1;
    const qsizetype from = at + name.size() + 2;
    bool read = false;
    const int value = options.mid(from, options.indexOf(' ', from) - from).toInt(&read);
    return read ? value : -1;
}

}  // namespace

TEST_F(RecordingMovieFileTest, TheSoftwareEncoderRunsOneThreadForEach1080pAt30FpsOfPixelRateSharingEachFrame)
{
    const int processors = usableProcessorCount();
    const struct {
        int width, height, fps, threads;
    } cases[] = {{320, 240, 30, 1}, {1920, 1080, 60, 2}};
    for (const auto& c : cases) {
        const QByteArray options = x264OptionsOfRecording(path(u"threads-%1x%2.mp4"_s.arg(c.width).arg(c.height)),
                                                          QSize(c.width, c.height), c.fps);
        ASSERT_FALSE(options.isEmpty()) << c.width << "x" << c.height;
        const int threads = std::min(c.threads, processors);
        EXPECT_EQ(x264Option(options, "threads"), threads) << c.width << "x" << c.height << ": " << options.toStdString();
        // Threads code slices of one frame, not frames of their own.
        EXPECT_EQ(x264Option(options, "sliced_threads"), threads > 1 ? 1 : 0) << options.toStdString();
    }
}

TEST_F(RecordingMovieFileTest, A4KRecordingOnTwoProcessorsRunsX264OnAtMostTwoThreads)
{
    // As under `taskset -c 0,1`: the machine's other processors are not the recording's.
    NarrowedAffinity twoProcessors(2);
    ASSERT_TRUE(twoProcessors.narrowed());
    const QByteArray options = x264OptionsOfRecording(path(u"4k-two-processors.mp4"_s), QSize(3840, 2160), 30);
    ASSERT_FALSE(options.isEmpty());
    const int threads = x264Option(options, "threads");
    EXPECT_GE(threads, 1) << options.toStdString();
    EXPECT_LE(threads, 2) << options.toStdString();
    EXPECT_EQ(x264Option(options, "keyint"), 30) << options.toStdString();  // a key frame every second
}

TEST_F(RecordingMovieFileTest, FramesKeepTheirOwnTimesAcrossFragmentsAndTheWriterKeepsNoImage)
{
    // Frames a few milliseconds off the rate's grid, as grabs fall, beside sound that closes many
    // of the quarter-second fragments: every frame plays at its own time.
    const QString file = path(u"times.mp4"_s);
    auto created = ffmpegMovieWriters({.h264Hardware = ""})->create(file, MovieContainer::mpeg4);
    ASSERT_TRUE(created);
    MovieWriter& writer = **created;
    ASSERT_TRUE(writer.addVideoTrack({.width = 320, .height = 240, .framesPerSecond = 30, .constantRateFactor = 23}));
    ASSERT_TRUE(writer.addAudioTrack({}));
    writer.startWriting();
    writer.startSession(0);
    std::vector<int64_t> stamps;
    int64_t samples = 0;
    for (int i = 0; i < 90; ++i) {
        const int64_t stamp = int64_t(i) * kFileSecond / 30 + (i % 5) * 2'000'000;
        stamps.push_back(stamp);
        ASSERT_TRUE(QTest::qWaitFor([&] { return writer.isReadyForVideo(); }));
        QImage image = movieFrameImage(QSize(320, 240), i);
        ASSERT_TRUE(writer.appendVideo(image, stamp));
        EXPECT_TRUE(image.isDetached()) << "frame " << i;  // converted in the call, not queued as it is
        for (; samples * kFileSecond / 48000 < int64_t(i + 1) * kFileSecond / 30; samples += 480) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return writer.isReadyForAudio(0); }));
            ASSERT_TRUE(writer.appendAudio(0, movieToneBlock(1000, samples, 0), samples * kFileSecond / 48000));
        }
    }
    writer.finish();
    ASSERT_EQ(writer.status(), MovieWriter::Status::completed);

    QProcess probe;
    probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"v"_s, u"-show_entries"_s, u"packet=pts_time"_s,
                               u"-of"_s, u"csv=p=0"_s, file});
    ASSERT_TRUE(probe.waitForFinished(60000));
    std::vector<double> times;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            times.push_back(line.trimmed().toDouble());
    std::sort(times.begin(), times.end());
    ASSERT_EQ(times.size(), stamps.size());
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], double(stamps[i]) / double(kFileSecond), 0.0002) << "frame " << i;
}

TEST_F(RecordingMovieFileTest, AWriterHeldUpTakesASecondOfFramesWithinItsBytesAndWritesEveryOneOnceItGoesOn)
{
    // The file's writes held after the header, as a busy machine holds up the encoder: the writer
    // keeps taking frames for a second of its rate where that second fits its bytes (up to 1080p
    // at 60 fps), fewer at 4K, and the file has every frame it took. Frames a second apart close
    // a fragment each, so the writer's thread stops at its first write once x264 gives its first
    // packets (its look-ahead, a few dozen frames at most); a second at 60 fps and more is well
    // beyond that, and a second of 4K frames (750 MB) well beyond what the queue may hold.
    const struct {
        QSize size;
        int fps;
        int atLeast, below;
    } cases[] = {
        {{320, 240}, 120, 120, 300},
        {{1920, 1080}, 60, 60, 300},
        {{3840, 2160}, 60, 8, 60},
    };
    for (const auto& c : cases) {
        std::mutex gateLock;
        std::condition_variable gateOpened;
        bool held = false;
        const QString file = path(u"held-%1x%2.mp4"_s.arg(c.size.width()).arg(c.size.height()));
        auto created = ffmpegMovieWriters({.h264Hardware = ""}, [&](int64_t, int64_t) {
                           std::unique_lock lock(gateLock);
                           gateOpened.wait(lock, [&] { return !held; });
                           return 0;
                       })->create(file, MovieContainer::mpeg4);
        ASSERT_TRUE(created);
        MovieWriter& writer = **created;
        ASSERT_TRUE(writer.addVideoTrack({.width = c.size.width(), .height = c.size.height(), .framesPerSecond = c.fps,
                                          .constantRateFactor = 23}));
        writer.startWriting();
        ASSERT_EQ(writer.status(), MovieWriter::Status::writing);
        writer.startSession(0);
        {
            std::lock_guard lock(gateLock);
            held = true;
        }
        const QImage frame = movieFrameImage(c.size, 0);
        int taken = 0;
        while (taken < 300 && writer.appendVideo(frame, int64_t(taken) * kFileSecond))
            ++taken;
        EXPECT_GE(taken, c.atLeast) << c.size.width() << "x" << c.size.height();
        EXPECT_LT(taken, c.below) << c.size.width() << "x" << c.size.height();
        {
            std::lock_guard lock(gateLock);
            held = false;
        }
        gateOpened.notify_all();
        writer.finish();
        ASSERT_EQ(writer.status(), MovieWriter::Status::completed);

        QProcess probe;
        probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"v"_s, u"-count_packets"_s, u"-show_entries"_s,
                                   u"stream=nb_read_packets"_s, u"-of"_s, u"csv=p=0"_s, file});
        ASSERT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.readAllStandardOutput().trimmed().toInt(), taken) << c.size.width() << "x" << c.size.height();
    }
}

TEST_F(RecordingMovieFileTest, OddSizeIsEncodedAtTheNextEvenSizeWithTheLastRowAndColumnRepeated)
{
    // Blue, with a green last column and a red last row.
    const QSize size(201, 101);
    QImage pattern(size, QImage::Format_RGB32);
    pattern.fill(QColor(0, 0, 255));
    for (int y = 0; y < size.height(); ++y)
        pattern.setPixelColor(size.width() - 1, y, QColor(0, 255, 0));
    for (int x = 0; x < size.width() - 1; ++x)
        pattern.setPixelColor(x, size.height() - 1, QColor(255, 0, 0));
    const QString file = path(u"odd.mp4"_s);
    ASSERT_TRUE(record(*writers, {.request = {.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::high,
                                              .fps = 30, .width = 201, .height = 101},
                                  .frames = 5,
                                  .image = [&](int) { return pattern; }}));

    const auto video = movieStreamsOf(movieProbed(file), u"video"_s);
    ASSERT_EQ(video.size(), 1);
    EXPECT_EQ(video[0].value(u"width"_s).toInt(), 202);
    EXPECT_EQ(video[0].value(u"height"_s).toInt(), 102);
    // Players show the area's own size: the track header holds it, the pixel shape its proportions.
    EXPECT_EQ(movieVideoTrackHeaderSize(file), QSize(201, 101));
    EXPECT_EQ(video[0].value(u"display_aspect_ratio"_s).toString(), u"201:101"_s);

    // The first frame as RGB, decoded by the ffmpeg command.
    QProcess decoder;
    decoder.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, file, u"-frames:v"_s, u"1"_s, u"-f"_s, u"rawvideo"_s,
                                u"-pix_fmt"_s, u"rgb24"_s, u"-"_s});
    ASSERT_TRUE(decoder.waitForFinished(60000));
    const QByteArray rgb = decoder.readAllStandardOutput();
    ASSERT_EQ(rgb.size(), 202 * 102 * 3);
    const auto dominant = [&](int x, int y) {
        const auto* pixel = reinterpret_cast<const uchar*>(rgb.constData()) + (y * 202 + x) * 3;
        const int best = std::max({pixel[0], pixel[1], pixel[2]});
        return best == pixel[1] ? 'g' : best == pixel[0] ? 'r' : 'b';
    };
    for (const int y : {10, 50, 90})
        EXPECT_EQ(dominant(201, y), 'g') << "y " << y;
    for (const int x : {10, 100, 180})
        EXPECT_EQ(dominant(x, 101), 'r') << "x " << x;
    EXPECT_EQ(dominant(100, 50), 'b');
}

TEST_F(RecordingMovieFileTest, DiskFillingUpFailsTheWriterAsOutOfSpaceAndKeepsWhatWasWritten)
{
    const auto fullDisk = fullDiskMovieWriters(300 * 1024);
    const QString file = path(u"full.mov"_s);
    RecordingWriterRequest request{.outputPath = file, .format = VideoFormat::mov, .quality = VideoQuality::low, .fps = 30,
                                   .width = 640, .height = 360};
    ASSERT_TRUE(setupAssetWriter(session, *fullDisk, log, request));
    const auto writer = session.assetWriter();
    std::optional<std::optional<RecordingSystemError>> reported;
    std::mutex reportLock;
    session.setOnWriterFailure([&](const std::optional<RecordingSystemError>& error) {
        std::lock_guard lock(reportLock);
        reported = error;
    });
    const auto wasReported = [&] {
        std::lock_guard lock(reportLock);
        return reported.has_value();
    };
    writer->startWriting();
    ASSERT_EQ(writer->status(), MovieWriter::Status::writing) << writer->error().value_or(MediaDeviceError{}).description.toStdString();
    session.setIsCapturing(true);

    // Noise does not compress: the muxer's buffer fills and reaches the device within a few frames.
    QImage noise(640, 360, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < 600 && !wasReported(); ++i) {
        for (int y = 0; y < noise.height(); ++y)
            random->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return writer->isReadyForVideo() || writer->status() != MovieWriter::Status::writing;
        }));
        session.appendVideoSample(ScreenFrame{noise.copy(), 100 * kFileSecond + i * kFileSecond / 30});
    }
    ASSERT_TRUE(wasReported());
    // The writer's thread may tell of the failure before a frame meets it: the next frame is
    // refused, and the refusal is logged once however the failure was first seen.
    session.appendVideoSample(ScreenFrame{noise.copy(), 121 * kFileSecond});
    ASSERT_TRUE(reported->has_value());
    EXPECT_TRUE(RecordingInterruption::isOutOfSpace(**reported)) << (*reported)->description().toStdString();
    EXPECT_EQ(RecordingInterruption::forWriterError(*reported).kind(), RecordingInterruption::Kind::insufficientStorage);
    EXPECT_EQ(writer->status(), MovieWriter::Status::failed);
    EXPECT_EQ(log.lines().filter(u"Failed to append recording video frame"_s).filter(u"No space left on device"_s).size(), 1);
    EXPECT_TRUE(QFile::exists(file));  // the writer deletes nothing

    // A disk full from the start fails the writer before the first frame.
    TestLogger ownLog;
    RecordingSession own(ownLog);
    const auto noSpace = fullDiskMovieWriters(0);
    request.outputPath = path(u"none.mov"_s);
    ASSERT_TRUE(setupAssetWriter(own, *noSpace, ownLog, request));
    own.assetWriter()->startWriting();
    EXPECT_EQ(own.assetWriter()->status(), MovieWriter::Status::failed);
    ASSERT_TRUE(own.assetWriter()->error());
    EXPECT_TRUE(RecordingInterruption::isOutOfSpace(RecordingSession::systemError(*own.assetWriter()->error())));

    // The stop after it finds the writer failed and says so.
    bool finished = false;
    session.finishWriting([&] { finished = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }));
    const QStringList finish = log.lines().filter(u"Recording writer not in writing state during finish: "_s);
    ASSERT_EQ(finish.size(), 1);
    EXPECT_TRUE(finish[0].contains(u"writerStatus=failed"_s) && finish[0].contains(u"No space left on device"_s))
        << finish[0].toStdString();
}

TEST_F(RecordingMovieFileTest, CancelStopsAtOnceAndDeletesNothing)
{
    const QString file = path(u"cancelled.mov"_s);
    const Recording recording{.request = {.outputPath = file, .format = VideoFormat::mov, .quality = VideoQuality::low,
                                          .fps = 30, .width = 320, .height = 240, .captureMicrophone = true},
                              .frames = 10};
    ASSERT_TRUE(setupAssetWriter(session, *writers, log, recording.request));
    const auto writer = session.assetWriter();
    writer->startWriting();
    session.setIsCapturing(true);
    feed(recording, 100 * kFileSecond, 0);
    session.cancelWriting();
    EXPECT_EQ(writer->status(), MovieWriter::Status::cancelled);
    EXPECT_TRUE(QFile::exists(file));
    const auto before = session.videoWriteStats();
    session.appendVideoSample(ScreenFrame{movieFrameImage(QSize(320, 240), 0), 101 * kFileSecond});
    EXPECT_EQ(session.videoWriteStats(), before);
    EXPECT_FALSE(writer->appendVideo(movieFrameImage(QSize(320, 240), 0), 102 * kFileSecond));
}

TEST_F(RecordingMovieFileTest, SetupFailuresAndTheLeftOverFile)
{
    // No path.
    auto failed = setupAssetWriter(session, *writers, log, {.width = 320, .height = 240});
    ASSERT_FALSE(failed);
    ASSERT_TRUE(failed.error().recordingError());
    EXPECT_EQ(*failed.error().recordingError(), RecordingError::setupFailed(u"No output URL"_s));
    EXPECT_EQ(log.lines().filter(u"Asset writer setup failed: missing output URL"_s).size(), 1);

    // A left-over file is removed before the writer is made.
    const QString file = path(u"again.mp4"_s);
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old recording");
    }
    ASSERT_TRUE(setupAssetWriter(session, *writers, log, {.outputPath = file, .width = 320, .height = 240}));
    EXPECT_FALSE(QFile::exists(file));

    // An encoder that does not exist refuses the video track: no retry for H.264.
    session.reset();
    const auto noH264 = ffmpegMovieWriters({.h264 = "no-such-h264-encoder"});
    failed = setupAssetWriter(session, *noH264, log, {.outputPath = file, .format = VideoFormat::mp4, .width = 320, .height = 240});
    ASSERT_FALSE(failed);
    ASSERT_TRUE(failed.error().recordingError());
    EXPECT_EQ(*failed.error().recordingError(), RecordingError::setupFailed(u"Cannot add video writer input"_s));
    EXPECT_EQ(failed.error().recordingError()->description(), u"Setup failed: Cannot add video writer input"_s);
    EXPECT_EQ(log.lines().filter(u"Cannot add recording video writer input"_s).filter(u"format=mp4"_s).size(), 1);
    EXPECT_TRUE(log.lines().filter(u"HEVC writer input unavailable"_s).isEmpty());

    // A missing audio encoder refuses the system audio track.
    session.reset();
    const auto noAac = ffmpegMovieWriters({.aac = "no-such-aac-encoder"});
    failed = setupAssetWriter(session, *noAac, log,
                              {.outputPath = file, .width = 320, .height = 240, .captureSystemAudio = true});
    ASSERT_FALSE(failed);
    ASSERT_TRUE(failed.error().recordingError());
    EXPECT_EQ(*failed.error().recordingError(), RecordingError::setupFailed(u"Cannot add system audio writer input"_s));
}

} // namespace

// A 4K frame at 60 fps is converted to YUV in two bands of rows on two threads: every band of
// colour, also the one across the rows' split, comes back as it went in (BT.709, limited range).
TEST_F(RecordingMovieFileTest, A4KFrameKeepsItsColoursInEveryBand)
{
    const QSize size(3840, 2160);
    const QList<QColor> bands{QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),   QColor(255, 255, 0),
                              QColor(0, 255, 255), QColor(255, 0, 255), QColor(255, 128, 0), QColor(128, 128, 128),
                              QColor(20, 200, 120)};
    const int bandHeight = size.height() / int(bands.size());  // 240: the split, row 1080, falls inside one
    QImage pattern(size, QImage::Format_RGB32);
    QPainter painter(&pattern);
    for (int i = 0; i < bands.size(); ++i)
        painter.fillRect(QRect(0, i * bandHeight, size.width(), bandHeight), bands[i]);
    painter.end();
    const QString file = path(u"bands.mp4"_s);
    ASSERT_TRUE(record(*writers, {.request = {.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::high,
                                              .fps = 60, .width = size.width(), .height = size.height()},
                                  .frames = 3,
                                  .image = [&](int) { return pattern; }}));

    QProcess decoder;
    decoder.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, file, u"-frames:v"_s, u"1"_s, u"-f"_s, u"rawvideo"_s,
                                u"-pix_fmt"_s, u"rgb24"_s, u"-"_s});
    ASSERT_TRUE(decoder.waitForFinished(120000));
    const QByteArray rgb = decoder.readAllStandardOutput();
    ASSERT_EQ(rgb.size(), qsizetype(size.width()) * size.height() * 3);
    for (int i = 0; i < bands.size(); ++i)
        for (const int y : {i * bandHeight + 8, i * bandHeight + bandHeight / 2, (i + 1) * bandHeight - 8})
            for (const int x : {16, size.width() / 2, size.width() - 16}) {
                const auto* pixel = reinterpret_cast<const uchar*>(rgb.constData()) + (qsizetype(y) * size.width() + x) * 3;
                const QColor& expected = bands[i];
                EXPECT_NEAR(pixel[0], expected.red(), 10) << "band " << i << " y " << y << " x " << x;
                EXPECT_NEAR(pixel[1], expected.green(), 10) << "band " << i << " y " << y << " x " << x;
                EXPECT_NEAR(pixel[2], expected.blue(), 10) << "band " << i << " y " << y << " x " << x;
            }
}
