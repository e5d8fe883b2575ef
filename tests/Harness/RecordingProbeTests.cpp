#include "support/RecordingProbe.h"
#include "support/RecordingRig.h"
#include "support/Session.h"
#include "support/TestVideos.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QByteArray atomBytes(const char* type, quint32 size, qsizetype bodyBytes)
{
    QByteArray a(8, '\0');
    qToBigEndian(size, a.data());
    a.replace(4, 4, type, 4);
    return a + QByteArray(bodyBytes, 'x');
}

QByteArray largeAtomBytes(const char* type, quint64 size, qsizetype bodyBytes)
{
    QByteArray a(16, '\0');
    qToBigEndian(quint32(1), a.data());
    a.replace(4, 4, type, 4);
    qToBigEndian(size, a.data() + 8);
    return a + QByteArray(bodyBytes, 'x');
}

bool probeTestFFmpeg(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-y"_s} + arguments);
    if (!process.waitForStarted())
        return false;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// 2 s at 30 fps of black with a white flash from `flashAt` (0.1 s), and a quiet 1 kHz tone with a
// loud stretch from `beepAt` (0.1 s).
bool writeFlashAndBeep(const QString& path, double flashAt, double beepAt)
{
    const QString video = u"color=black:s=320x240:r=30,drawbox=x=0:y=0:w=iw:h=ih:color=white:t=fill:"
                          u"enable='between(t,%1,%2)'"_s.arg(flashAt).arg(flashAt + 0.099);
    const QString tone = u"(0.05+0.75*gte(t,%1)*lt(t,%2))*sin(2*PI*1000*t)"_s.arg(beepAt).arg(beepAt + 0.1);
    const QString audio = u"aevalsrc=exprs='%1|%1':s=48000:d=2"_s.arg(tone);
    return probeTestFFmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, video, u"-f"_s, u"lavfi"_s, u"-i"_s, audio, u"-t"_s, u"2"_s,
                            u"-c:v"_s, u"libx264"_s, u"-pix_fmt"_s, u"yuv420p"_s, u"-c:a"_s, u"aac"_s, u"-b:a"_s,
                            u"192k"_s, path});
}

}  // namespace

TEST(RecordingProbe, TopLevelAtomsReadSizesAndRefuseBrokenOnes)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QList<QByteArray> types;  // empty: an error is expected
        qint64 lastSize;
    } cases[] = {
        {"32-bit sizes", atomBytes("ftyp", 24, 16) + atomBytes("moov", 16, 8) + atomBytes("mdat", 12, 4),
         {"ftyp", "moov", "mdat"}, 12},
        {"64-bit size", atomBytes("ftyp", 16, 8) + largeAtomBytes("mdat", 40, 24), {"ftyp", "mdat"}, 40},
        {"size 0 runs to the end", atomBytes("ftyp", 16, 8) + atomBytes("mdat", 0, 30), {"ftyp", "mdat"}, 38},
        {"size under the header", atomBytes("ftyp", 4, 8), {}, 0},
        {"64-bit size under its header", largeAtomBytes("mdat", 12, 8), {}, 0},
        {"size overruns the file", atomBytes("ftyp", 16, 8) + atomBytes("mdat", 400, 8), {}, 0},
        {"64-bit size overruns the file", largeAtomBytes("mdat", 1ULL << 40, 8), {}, 0},
        {"truncated header", atomBytes("ftyp", 16, 8) + QByteArray("\0\0\0", 3), {}, 0},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const auto atoms = RecordingProbe::topLevelAtoms(buffer);
        if (c.types.isEmpty()) {
            EXPECT_FALSE(atoms.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(atoms.has_value()) << c.name << ": " << atoms.error().toStdString();
        QList<QByteArray> types;
        for (const auto& atom : *atoms)
            types << atom.type;
        EXPECT_EQ(types, c.types) << c.name;
        EXPECT_EQ(atoms->last().size, c.lastSize) << c.name;
        EXPECT_EQ(atoms->last().offset + atoms->last().size, bytes.size()) << c.name;
    }

    QTemporaryDir dir;
    EXPECT_FALSE(RecordingProbe::moovBeforeMdat(dir.path()).has_value()) << "a folder is not read";
    EXPECT_FALSE(RecordingProbe::probe(dir.filePath(u"missing.mp4"_s)).has_value());
}

TEST(RecordingProbe, ReadsCodecsColourTagsAtomOrderAndCounts)
{
    DZ_REQUIRE_FFMPEG();
    QTemporaryDir dir;
    const QStringList bt709{u"-color_primaries"_s, u"bt709"_s, u"-color_trc"_s, u"bt709"_s, u"-colorspace"_s, u"bt709"_s};
    const struct {
        const char* name;
        QStringList video;
        QStringList container;
        QString suffix;
        QString codec, tag;
        bool moovFirst;
    } cases[] = {
        {"H.264 MPEG-4, fast start", QStringList{u"-c:v"_s, u"libx264"_s} + bt709, {u"-movflags"_s, u"+faststart"_s},
         u"mp4"_s, u"h264"_s, u"avc1"_s, true},
        {"H.264 MPEG-4", QStringList{u"-c:v"_s, u"libx264"_s} + bt709, {}, u"mp4"_s, u"h264"_s, u"avc1"_s, false},
        {"HEVC QuickTime tagged hvc1", QStringList{u"-c:v"_s, u"libx265"_s, u"-x265-params"_s, u"log-level=error"_s,
                                                   u"-tag:v"_s, u"hvc1"_s} + bt709,
         {}, u"mov"_s, u"hevc"_s, u"hvc1"_s, false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(u' ', u'_') + u'.' + c.suffix);
        ASSERT_TRUE(probeTestFFmpeg(QStringList{u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=size=320x240:rate=30"_s, u"-f"_s,
                                                u"lavfi"_s, u"-i"_s, u"sine=frequency=1000:sample_rate=48000"_s, u"-t"_s, u"2"_s}
                                    + c.video + QStringList{u"-pix_fmt"_s, u"yuv420p"_s, u"-g"_s, u"30"_s, u"-c:a"_s, u"aac"_s, u"-ac"_s, u"2"_s}
                                    + c.container + QStringList{path}))
            << c.name;
        const auto media = RecordingProbe::probe(path);
        ASSERT_TRUE(media.has_value()) << c.name << ": " << media.error().toStdString();
        const auto video = media->streamsOfType(u"video");
        const auto audio = media->streamsOfType(u"audio");
        ASSERT_EQ(video.size(), 1) << c.name;
        ASSERT_EQ(audio.size(), 1) << c.name;
        EXPECT_EQ(video[0].codecName, c.codec) << c.name;
        EXPECT_EQ(video[0].codecTagString, c.tag) << c.name;
        EXPECT_EQ(video[0].pixelFormat, u"yuv420p"_s) << c.name;
        EXPECT_EQ(video[0].colorPrimaries, u"bt709"_s) << c.name;
        EXPECT_EQ(video[0].colorTransfer, u"bt709"_s) << c.name;
        EXPECT_EQ(video[0].colorSpace, u"bt709"_s) << c.name;
        EXPECT_EQ(QSize(video[0].width, video[0].height), QSize(320, 240)) << c.name;
        EXPECT_EQ(video[0].frameCount, 60) << c.name;
        EXPECT_EQ(audio[0].codecName, u"aac"_s) << c.name;
        EXPECT_EQ(audio[0].sampleRate, 48000) << c.name;
        EXPECT_EQ(audio[0].channels, 2) << c.name;
        ASSERT_TRUE(media->duration.has_value()) << c.name;
        EXPECT_NEAR(*media->duration, 2.0, 0.05) << c.name;
        const auto moovFirst = RecordingProbe::moovBeforeMdat(path);
        ASSERT_TRUE(moovFirst.has_value()) << c.name << ": " << moovFirst.error().toStdString();
        EXPECT_EQ(*moovFirst, c.moovFirst) << c.name;
    }
}

TEST(RecordingProbe, FindsTheFlashAndTheBeepWhereTheyWerePut)
{
    DZ_REQUIRE_FFMPEG();
    QTemporaryDir dir;
    const struct {
        double flashAt, beepAt;
    } cases[] = {{1.0, 1.0}, {1.0, 1.2}, {0.9, 0.8}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(u"flash-%1-%2.mp4"_s.arg(c.flashAt).arg(c.beepAt));
        ASSERT_TRUE(writeFlashAndBeep(path, c.flashAt, c.beepAt));
        const auto frames = RecordingProbe::decodeVideo(path, QRect(10, 10, 100, 80));
        ASSERT_TRUE(frames.has_value()) << frames.error().toStdString();
        ASSERT_EQ(frames->size(), 60);
        EXPECT_EQ(frames->first().image.size(), QSize(100, 80));
        const auto white = RecordingProbe::firstWhiteFrame(*frames);
        ASSERT_TRUE(white.has_value()) << c.flashAt;
        EXPECT_NEAR((*frames)[*white].seconds, c.flashAt, 0.001) << c.flashAt;

        const auto audio = RecordingProbe::decodeAudio(path);
        ASSERT_TRUE(audio.has_value()) << audio.error().toStdString();
        EXPECT_EQ(audio->sampleRate, 48000);
        EXPECT_EQ(audio->channels, 2);
        EXPECT_NEAR(audio->durationSeconds(), 2.0, 0.05);
        const auto loud = RecordingProbe::firstLoudSample(*audio);
        ASSERT_TRUE(loud.has_value()) << c.beepAt;
        EXPECT_NEAR(*loud, c.beepAt, 0.003) << c.beepAt;
        const auto offset = RecordingProbe::flashToBeepSeconds(*frames, *audio);
        ASSERT_TRUE(offset.has_value());
        EXPECT_NEAR(*offset, c.beepAt - c.flashAt, 0.004);

        // Before the beep only the quiet tone sounds; no 440 Hz anywhere.
        EXPECT_NEAR(RecordingProbe::toneAmplitude(*audio, 1000, 0.2, 0.5), 0.05, 0.01);
        EXPECT_LT(RecordingProbe::toneAmplitude(*audio, 440, 0.2, 0.5), 0.005);
        EXPECT_GT(RecordingProbe::toneAmplitude(*audio, 1000, c.beepAt + 0.02, 0.06), 0.6);
    }
}

TEST(RecordingProbe, ReadsTheFrameCounterBackThroughTheEncoderAndScaling)
{
    DZ_REQUIRE_FFMPEG();
    QTemporaryDir dir;
    const QRect code(QPoint(8, 12), FrameCounterCode::kSize);
    QList<int> shown;
    for (int n = 0; n < 60; ++n)
        if (n < 20 || n > 24)  // five frames lost
            shown << n * 997 % 65536;
    QByteArray raw;
    for (int counter : shown) {
        QImage frame(400, 120, QImage::Format_RGB32);
        frame.fill(qRgb(30, 90, 200));
        FrameCounterCode::paint(frame, code, counter);
        raw.append(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
    }
    const struct {
        int divisor;
    } cases[] = {{1}, {2}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(u"counter-%1.mp4"_s.arg(c.divisor));
        ASSERT_TRUE(probeTestFFmpeg({u"-f"_s, u"rawvideo"_s, u"-pix_fmt"_s, u"bgr0"_s, u"-s"_s, u"400x120"_s, u"-r"_s,
                                     u"30"_s, u"-i"_s, u"-"_s, u"-vf"_s, u"scale=%1:%2"_s.arg(400 / c.divisor).arg(120 / c.divisor),
                                     u"-c:v"_s, u"libx264"_s, u"-pix_fmt"_s, u"yuv420p"_s, path},
                                    raw));
        const QRect area(code.topLeft() / c.divisor, code.size() / c.divisor);
        const auto frames = RecordingProbe::decodeVideo(path, area);
        ASSERT_TRUE(frames.has_value()) << frames.error().toStdString();
        QList<std::optional<int>> expected;
        for (int counter : shown)
            expected << counter;
        EXPECT_EQ(RecordingProbe::counterSequence(*frames, QRect(QPoint(0, 0), area.size())), expected) << c.divisor;
        EXPECT_NEAR(frames->at(1).seconds - frames->at(0).seconds, 1.0 / 30, 1e-6);
    }
}

TEST(RecordingProbe, FrameCounterRefusesPicturesThatAreNoCode)
{
    const QRect area(QPoint(0, 0), FrameCounterCode::kSize);
    QImage image(FrameCounterCode::kSize, QImage::Format_RGB32);
    const struct {
        const char* name;
        QRgb fill;
    } cases[] = {{"black", qRgb(0, 0, 0)}, {"white", qRgb(255, 255, 255)}, {"mid grey", qRgb(80, 80, 80)}};
    for (const auto& c : cases) {
        image.fill(c.fill);
        EXPECT_EQ(FrameCounterCode::read(image, area), std::nullopt) << c.name;
    }
    // Top row of one number over the bottom row of another: torn, read as nothing.
    QImage top(image.size(), image.format()), bottom(image.size(), image.format());
    FrameCounterCode::paint(top, area, 12);
    FrameCounterCode::paint(bottom, area, 13);
    QImage torn = top.copy();
    for (int y = area.height() / 2; y < area.height(); ++y)
        std::memcpy(torn.scanLine(y), bottom.constScanLine(y), size_t(torn.bytesPerLine()));
    EXPECT_EQ(FrameCounterCode::read(top, area), 12);
    EXPECT_EQ(FrameCounterCode::read(torn, area), std::nullopt);
    image.fill(qRgb(240, 240, 240));
    EXPECT_TRUE(FrameCounterCode::isWhite(image, area));
    image.setPixel(area.width() - 1, area.height() - 1, qRgb(0, 0, 0));
    EXPECT_FALSE(FrameCounterCode::isWhite(image, area)) << "a corner left dark";
}
