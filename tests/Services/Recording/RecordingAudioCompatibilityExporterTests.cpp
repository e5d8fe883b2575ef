#include "Services/Recording/RecordingAudioCompatibilityExporter.h"

#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::StringLiterals;
namespace Exporter = RecordingAudioCompatibilityExporter;

namespace {

struct MixToolRun {
    bool ok = false;
    QString out;
    QString err;
};

MixToolRun runMixTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    MixToolRun run;
    run.ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    run.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A movie shaped like a recording: `video` a 64 × 48 H.264 track at 25 fps, then one stereo AAC
// track per tone (system audio 1 kHz, microphone 440 Hz), two seconds long.
bool writeMixTestMovie(const QString& path, int audioTracks, bool video = true)
{
    QStringList arguments{u"-v"_s, u"error"_s, u"-y"_s};
    if (video)
        arguments << u"-f"_s << u"lavfi"_s << u"-i"_s << u"testsrc=size=64x48:rate=25:duration=2"_s;
    const QStringList tones{u"1000"_s, u"440"_s, u"660"_s};
    for (int i = 0; i < audioTracks; ++i)
        arguments << u"-f"_s << u"lavfi"_s << u"-i"_s
                  << u"sine=frequency=%1:sample_rate=48000:duration=2"_s.arg(tones[i]);
    for (int i = 0; i < audioTracks + (video ? 1 : 0); ++i)
        arguments << u"-map"_s << u"%1"_s.arg(i);
    if (video)
        arguments << u"-c:v"_s << u"libx264"_s << u"-pix_fmt"_s << u"yuv420p"_s << u"-g"_s << u"25"_s;
    if (audioTracks > 0)
        arguments << u"-c:a"_s << u"aac"_s << u"-ac"_s << u"2"_s << u"-b:a"_s << u"96k"_s;
    if (path.endsWith(u".mp4"_s))
        arguments << u"-movflags"_s << u"+faststart"_s;
    return runMixTool(u"ffmpeg"_s, arguments << path).ok;
}

// "codec_type,codec_name,sample_rate,channels" for every stream.
QStringList mixTestStreams(const QString& path)
{
    const auto run = runMixTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s,
                                              u"stream=codec_type,codec_name,sample_rate,channels"_s, u"-of"_s,
                                              u"csv=p=0"_s, path});
    return run.ok ? run.out.split(u'\n', Qt::SkipEmptyParts) : QStringList{u"unreadable"_s};
}

// The MD5 of the first video track's packets as stored: equal exactly when they were copied.
QString mixTestVideoPackets(const QString& path)
{
    return runMixTool(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, path, u"-map"_s, u"0:v:0"_s, u"-c"_s, u"copy"_s,
                                    u"-f"_s, u"md5"_s, u"-"_s})
        .out;
}

// The loudest sample of the first audio track, in dBFS.
double mixTestPeakDb(const QString& path)
{
    const auto run = runMixTool(u"ffmpeg"_s, {u"-hide_banner"_s, u"-i"_s, path, u"-map"_s, u"0:a:0"_s, u"-af"_s,
                                              u"volumedetect"_s, u"-f"_s, u"null"_s, u"-"_s});
    const auto match = QRegularExpression(u"max_volume: (-?[0-9.]+) dB"_s).match(run.err);
    return match.hasMatch() ? match.captured(1).toDouble() : 999.0;
}

QByteArray mixTestDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
}

QStringList mixTestHiddenFiles(const QString& folder)
{
    return QDir(folder).entryList({u".*"_s}, QDir::Files | QDir::Hidden);
}

class RecordingAudioCompatibilityExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestVideos::available())
            GTEST_SKIP() << "ffmpeg is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(RecordingAudioCompatibilityExporterTest, FewerThanTwoAudioTracksAreLeftAlone)
{
    TestLogger log;
    for (const int tracks : {0, 1}) {
        SCOPED_TRACE(tracks);
        const QString movie = path(u"clip-%1.mov"_s.arg(tracks));
        ASSERT_TRUE(writeMixTestMovie(movie, tracks));
        const QByteArray before = mixTestDigest(movie);

        const auto result = normalizeRecordingAudioForCompatibilityIfNeeded(movie, VideoFormat::mov, log).result();

        EXPECT_EQ(result, (RecordingAudioNormalizationResult{movie, std::nullopt}));
        EXPECT_EQ(mixTestDigest(movie), before);
        EXPECT_TRUE(mixTestHiddenFiles(m_dir.path()).isEmpty());
        EXPECT_TRUE(log.lines().filter(u"Recording audio normalization skipped"_s)
                        .filter(u"audioTracks=%1"_s.arg(tracks)).size() == 1)
            << log.lines().join(u'\n').toStdString();
    }
}

TEST_F(RecordingAudioCompatibilityExporterTest, TwoTracksBecomeOneMixWithTheVideoCopiedAndTheOriginalKept)
{
    for (const QString& name : {u"both.mov"_s, u"both.mp4"_s}) {
        SCOPED_TRACE(name.toStdString());
        TestLogger log;
        const QString movie = path(name);
        ASSERT_TRUE(writeMixTestMovie(movie, 2));
        const QByteArray before = mixTestDigest(movie);
        const QString videoBefore = mixTestVideoPackets(movie);
        const QString framesBefore = TestVideos::probe(movie, u"stream=nb_read_frames"_s);
        const VideoFormat format = name.endsWith(u".mp4"_s) ? VideoFormat::mp4 : VideoFormat::mov;

        const auto result = normalizeRecordingAudioForCompatibilityIfNeeded(movie, format, log).result();

        ASSERT_EQ(result.outputURL, movie);
        EXPECT_EQ(mixTestStreams(movie), (QStringList{u"h264,video"_s, u"aac,audio,48000,2"_s}));
        EXPECT_EQ(mixTestVideoPackets(movie), videoBefore);
        EXPECT_EQ(TestVideos::probe(movie, u"stream=nb_read_frames"_s), framesBefore);
        const int bitRate = runMixTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"a:0"_s,
                                                     u"-show_entries"_s, u"stream=bit_rate"_s, u"-of"_s, u"csv=p=0"_s,
                                                     movie}).out.toInt();
        EXPECT_NEAR(bitRate, 192000, 40000);
        const double audioSeconds = runMixTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"a:0"_s,
                                                             u"-show_entries"_s, u"stream=duration"_s, u"-of"_s,
                                                             u"csv=p=0"_s, movie}).out.toDouble();
        EXPECT_NEAR(audioSeconds, 2.0, 0.1);  // the tracks laid over each other, not one after the other
        if (format == VideoFormat::mp4) {  // optimised for network use: the index before the media data
            QFile file(movie);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat"));
        }

        // The multi-track copy: hidden, beside the recording, byte for byte the file before the mix.
        ASSERT_TRUE(result.audioSourceURL.has_value());
        const QFileInfo copy(*result.audioSourceURL);
        EXPECT_EQ(copy.absolutePath(), QFileInfo(movie).absolutePath());
        EXPECT_TRUE(copy.fileName().startsWith(u"."_s + QFileInfo(movie).completeBaseName() + u"-audio-sources-"_s));
        EXPECT_EQ(copy.suffix(), QFileInfo(movie).suffix());
        EXPECT_EQ(mixTestDigest(*result.audioSourceURL), before);
        EXPECT_EQ(mixTestHiddenFiles(m_dir.path()), QStringList{copy.fileName()});

        const QStringList entry = log.lines().filter(u"Recording audio normalized for compatibility"_s);
        ASSERT_EQ(entry.size(), 1) << log.lines().join(u'\n').toStdString();
        for (const QString& detail : {u"sourceAudioTracks=2"_s, u"outputAudioTracks=1"_s, u"mixdownInputVolume=0.500"_s,
                                     u"audioCodec=aac-lc"_s, u"editorAudioSource="_s + copy.fileName()})
            EXPECT_TRUE(entry[0].contains(detail)) << entry[0].toStdString();
        QFile::remove(*result.audioSourceURL);
    }
}

TEST_F(RecordingAudioCompatibilityExporterTest, HeadroomHalvesEachTrackAndTheEditorsCallKeepsFullVolume)
{
    // Two tones of one eighth full scale: at full volume their sum peaks near -15 dBFS, at half
    // volume each 6 dB lower.
    struct Case {
        bool headroom;
        double lowestDb;
        double highestDb;
    };
    for (const Case& c : {Case{true, -22.0, -17.0}, Case{false, -16.0, -11.0}}) {
        SCOPED_TRACE(c.headroom);
        const QString movie = path(u"mix-%1.mov"_s.arg(c.headroom));
        ASSERT_TRUE(writeMixTestMovie(movie, 2));
        Exporter::Request request;
        request.path = movie;
        request.appliesMixdownHeadroom = c.headroom;

        const auto result = Exporter::normalizeIfNeededBlocking(request);

        ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
        EXPECT_TRUE(result->didNormalize);
        EXPECT_EQ(result->audioTrackCount, 2);
        EXPECT_FALSE(result->audioSourceURL.has_value());
        const double peak = mixTestPeakDb(movie);
        EXPECT_GE(peak, c.lowestDb);
        EXPECT_LE(peak, c.highestDb);
        EXPECT_TRUE(mixTestHiddenFiles(m_dir.path()).isEmpty());
    }
}

TEST_F(RecordingAudioCompatibilityExporterTest, FailuresKeepTheOriginalAndLeaveNoTemporaryFile)
{
    // Each case makes its file, then says how to spoil the pass and what it must fail with.
    struct Case {
        const char* name;
        int audioTracks;
        bool video;
        std::function<void(const QString& movie, Exporter::Request&)> spoil;
        QString description;  // a prefix of the failure's description
    };
    const auto cutInHalf = [](const QString& movie, Exporter::Request&) {
        QFile file(movie);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
    };
    const std::vector<Case> cases{
        {"no video", 2, false, [](const QString&, Exporter::Request&) {},
         u"Recording audio normalization requires a video track."_s},
        {"cut short.mp4", 2, true, cutInHalf, u"Audio normalization reader failed: "_s},
        {"cancelled", 2, true,
         [](const QString&, Exporter::Request& request) {
             request.cancelled = std::make_shared<std::atomic<bool>>(true);
         },
         u"Audio normalization reader failed: cancelled"_s},
        {"replace refused", 2, true,
         [](const QString&, Exporter::Request& request) {
             request.replaceItem = [](const QString&, const QString&) { return std::make_error_code(std::errc::io_error); };
         },
         QString::fromStdString(std::make_error_code(std::errc::io_error).message())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString movie = folder.filePath(QString::fromLatin1(c.name).endsWith(u".mp4"_s) ? u"take.mp4"_s : u"take.mov"_s);
        ASSERT_TRUE(writeMixTestMovie(movie, c.audioTracks, c.video));
        Exporter::Request request;
        request.path = movie;
        request.preservesAudioSource = true;
        request.appliesMixdownHeadroom = true;
        c.spoil(movie, request);
        const QByteArray before = mixTestDigest(movie);

        const auto result = Exporter::normalizeIfNeededBlocking(request);

        ASSERT_FALSE(result.has_value());
        EXPECT_TRUE(result.error().description().startsWith(c.description)) << result.error().description().toStdString();
        EXPECT_EQ(mixTestDigest(movie), before);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(movie).fileName()});
    }
}

TEST_F(RecordingAudioCompatibilityExporterTest, AFailedPassLetsTheRecordingGoOnWithItsOwnFile)
{
    TestLogger log;
    const QString movie = path(u"unfinished.mov"_s);
    ASSERT_TRUE(writeMixTestMovie(movie, 2));
    {
        QFile file(movie);  // a writer that never wrote its index: the movie header is at the end
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() - 200));
    }
    const QByteArray before = mixTestDigest(movie);

    const auto result = normalizeRecordingAudioForCompatibilityIfNeeded(movie, VideoFormat::mov, log).result();

    EXPECT_EQ(result, (RecordingAudioNormalizationResult{movie, std::nullopt}));
    EXPECT_EQ(mixTestDigest(movie), before);
    EXPECT_TRUE(mixTestHiddenFiles(m_dir.path()).isEmpty());
    EXPECT_EQ(log.lines().filter(u"Recording audio normalization failed; preserving original file"_s).size(), 1)
        << log.lines().join(u'\n').toStdString();
    EXPECT_EQ(normalizeRecordingAudioForCompatibilityIfNeeded(std::nullopt, VideoFormat::mov, log).result(),
              RecordingAudioNormalizationResult{});
}
