// The frame diagnostics entry of a stopped recording: counters, drop rate and what the file holds.

#include "Services/Recording/RecordingFrameDiagnostics.h"

#include "support/TestLogger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using DiagnosticsStats = RecordingSession::VideoWriteStats;

TEST(RecordingFrameDiagnostics, ContextFromCountersAndFileFacts)
{
    const MovieFileFacts ntsc{29.97, 1.0 / 30.0, 2};
    const struct {
        const char* name;
        DiagnosticsStats stats;
        std::optional<QString> path;
        RecordingOutputFileFacts file;
        QMap<QString, QString> expected;  // beside the eight counter keys, checked apart
        QString dropRate;
    } cases[] = {
        {"dropRate", {1800, 1785, 12, 3, 40, 39}, std::nullopt, {}, {}, u"0.83"_s},
        {"noFrameWithFile", {}, u"/tmp/rec/a.mov"_s, {true, 4096, ntsc},
         {{u"outputFile"_s, u"a.mov"_s}, {u"outputExists"_s, u"true"_s}, {u"outputSizeBytes"_s, u"4096"_s},
          {u"outputNominalFPS"_s, u"29.97"_s}, {u"outputFrameDurationMs"_s, u"33.33"_s}, {u"outputAudioTracks"_s, u"2"_s}},
         u"0.00"_s},
        {"missingFile", {30, 30, 0, 0, 0, 0}, u"/tmp/rec/gone.mp4"_s, {false, std::nullopt, std::nullopt},
         {{u"outputFile"_s, u"gone.mp4"_s}, {u"outputExists"_s, u"false"_s}}, u"0.00"_s},
        {"zeroRateAndNoVideo", {30, 30, 0, 0, 0, 0}, u"/tmp/rec/b.mp4"_s,
         {true, 10, MovieFileFacts{0.0, std::nullopt, 0}},
         {{u"outputFile"_s, u"b.mp4"_s}, {u"outputExists"_s, u"true"_s}, {u"outputSizeBytes"_s, u"10"_s},
          {u"outputAudioTracks"_s, u"0"_s}},
         u"0.00"_s},
    };
    for (const auto& c : cases) {
        QMap<QString, QString> context = recordingFrameDiagnosticsContext(60, c.stats, c.path, c.file);
        EXPECT_EQ(context.take(u"configuredFPS"_s), u"60"_s) << c.name;
        EXPECT_EQ(context.take(u"receivedFrames"_s), QString::number(c.stats.videoFramesReceived)) << c.name;
        EXPECT_EQ(context.take(u"appendedFrames"_s), QString::number(c.stats.videoFramesAppended)) << c.name;
        EXPECT_EQ(context.take(u"droppedBackpressure"_s), QString::number(c.stats.videoFramesDroppedBackpressure)) << c.name;
        EXPECT_EQ(context.take(u"failedAppend"_s), QString::number(c.stats.videoFramesFailedAppend)) << c.name;
        EXPECT_EQ(context.take(u"microphoneSamplesReceived"_s), QString::number(c.stats.microphoneSamplesReceived)) << c.name;
        EXPECT_EQ(context.take(u"microphoneSamplesAppended"_s), QString::number(c.stats.microphoneSamplesAppended)) << c.name;
        EXPECT_EQ(context.take(u"dropRatePercent"_s), c.dropRate) << c.name;
        EXPECT_EQ(context, c.expected) << c.name;
    }
}

class RecordingFrameDiagnosticsLogTest : public ::testing::Test {
protected:
    struct FixedProbe final : MovieFileProbe {
        std::optional<MovieFileFacts> facts;
        std::optional<MovieFileFacts> probe(const QString&) const override { return facts; }
        bool decodesVideoFrame(const QString&) const override { return facts.has_value(); }
    };

    // Runs the entry and waits for its answer on this thread.
    QStringList run(std::optional<QString> path, DiagnosticsStats stats)
    {
        QObject context;
        bool done = false;
        logRecordingFrameDiagnostics(log, probe, std::move(path), stats, 30, &context, [&] { done = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
        return log.lines().filter(u"Recording frame diagnostics"_s);
    }

    TestLogger log;
    FixedProbe probe;
};

TEST_F(RecordingFrameDiagnosticsLogTest, WritesOneEntryUnlessThereIsNothingToDescribe)
{
    EXPECT_TRUE(run(std::nullopt, {}).isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(u"rec.mov"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1234, 'x'));
    file.close();
    probe.facts = MovieFileFacts{30.0, 1.0 / 30.0, 1};
    const QStringList lines = run(path, {});
    ASSERT_EQ(lines.size(), 1);
    for (const QString& part : {u"outputExists=true"_s, u"outputSizeBytes=1234"_s, u"outputNominalFPS=30.00"_s,
                                u"outputAudioTracks=1"_s, u"receivedFrames=0"_s, u"dropRatePercent=0.00"_s})
        EXPECT_TRUE(lines[0].contains(part)) << part.toStdString() << " in " << lines[0].toStdString();
}

} // namespace
