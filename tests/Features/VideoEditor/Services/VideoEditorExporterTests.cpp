#include "Features/VideoEditor/Services/VideoEditorExporter.h"

#include "Features/VideoEditor/Services/VideoEditorExportJournal.h"

#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/Recording/RecordingMetadataStore.h"

#include "support/CountingFileAccess.h"
#include "support/FakeMediaPlayer.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// A pipeline that records each request, reports half-way, hands one picture to the video stage
// when asked, and leaves at the output what the test says: a copy of a real clip, a few bytes that
// are no movie, or nothing.
struct ExporterFakePipeline final : TranscodePipeline {
    enum class Leaves { copy, junk, nothing };
    Leaves leaves = Leaves::copy;
    QString copyFrom;
    std::optional<TranscodeError> error;
    std::optional<QImage> stageInput;
    // Runs on the worker before the output is written.
    std::function<void(const TranscodeRequest&)> during;

    mutable std::mutex mutex;
    mutable std::vector<TranscodeRequest> requests;
    mutable std::vector<std::expected<QImage, QString>> stageOutputs;

    std::expected<TranscodeResult, TranscodeError> transcode(const TranscodeRequest& request) const override
    {
        {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
        }
        if (request.progress)
            request.progress(0.5f);
        if (during)
            during(request);
        if (stageInput && request.videoStage) {
            auto frame = request.videoStage(*stageInput, 1.0);
            const std::lock_guard lock(mutex);
            stageOutputs.push_back(frame);
            if (!frame)
                return std::unexpected(TranscodeError {TranscodeError::Kind::stageFailed, frame.error(), 0});
        }
        switch (leaves) {
        case Leaves::copy: QFile::copy(copyFrom, request.outputPath); break;
        case Leaves::junk: {
            QFile file(request.outputPath);
            if (file.open(QIODevice::WriteOnly))
                file.write("no movie");
            break;
        }
        case Leaves::nothing: break;
        }
        if (error)
            return std::unexpected(*error);
        return TranscodeResult {10, int(request.audioTracks.size()), 1.0};
    }

    TranscodeRequest lastRequest() const
    {
        const std::lock_guard lock(mutex);
        return requests.empty() ? TranscodeRequest {} : requests.back();
    }
};

struct ExporterFakeProbe final : MovieFileProbe {
    std::optional<MovieFileFacts> facts;
    std::optional<MovieFileFacts> probe(const QString&) const override { return facts; }
    bool decodesVideoFrame(const QString&) const override { return facts.has_value(); }
};

struct ExporterRevealStandIn final : FileManagerReveal {
    void reveal(const QString&, Completion done) override
    {
        if (done)
            done(true);
    }
};

// Clips made once for the whole program: 1 s at 10 fps, 160 × 90, with one or two sound tracks.
QString exporterClip(int audioTracks)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(u"clip-%1.mp4"_s.arg(audioTracks));
    if (!QFileInfo::exists(path)) {
        std::vector<int> tones {440, 1000};
        tones.resize(size_t(audioTracks));
        if (!TestVideos::writeBinaryCounterVideo(path, 10, 10, QSize(160, 90), tones))
            return {};
    }
    return path;
}

QByteArray exporterRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void exporterWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes);
}

// One exporter over the test's own pipeline, probe, file access and logger; the edited file in
// "src", the destination in "out" (which holds the user's older file).
class VideoEditorExporterTest : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(u"src"_s);
        QDir(m_dir.path()).mkpath(u"out"_s);
        exporterWrite(destination(), "the user's older file");
        probe.facts = MovieFileFacts {.nominalFrameRate = 10, .minFrameDurationSeconds = 0.1, .audioTrackCount = 1,
                                      .hasDecodableVideo = true, .durationSeconds = 10};
    }

    QString source() const { return m_dir.filePath(u"src/Clip.mp4"_s); }
    QString destination() const { return m_dir.filePath(u"out/Export.mp4"_s); }
    QStringList outNames() const
    {
        return QDir(m_dir.filePath(u"out"_s)).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    VideoEditorExporter::Dependencies dependencies() { return {pipeline, access, log, probe, store, files, journal}; }
    // The journal's entries, as text.
    QStringList journalEntries() const
    {
        QStringList texts;
        const QDir folder(m_dir.filePath(u"journal"_s));
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(folder.filePath(name));
            texts << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
        }
        return texts;
    }

    VideoEditorExportSnapshot snapshot() const
    {
        VideoEditorExportSnapshot s;
        s.sourcePath = source();
        s.assetPath = source();
        s.duration = 10;
        s.trimStart = 2;
        s.trimEnd = 7.5;
        s.effectiveOutputDuration = 5.5;
        s.naturalSize = QSizeF(160, 90);
        return s;
    }

    static VideoEditorExporter::Outcome wait(QFuture<VideoEditorExporter::Outcome> future)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 60000));
        return future.isFinished() ? future.result() : VideoEditorExporter::Outcome {};
    }
    VideoEditorExporter::Outcome exportNow(const VideoEditorExportSnapshot& s)
    {
        return wait(VideoEditorExporter::exportSnapshotTo(dependencies(), s, destination(), [this](float fraction) {
            progress.push_back(fraction);
            progressOnGuiThread = progressOnGuiThread && QThread::currentThread() == qApp->thread();
        }));
    }
    QString logged() { return log.lines().join(u'\n'); }

    QTemporaryDir m_dir;
    TestLogger log;
    CountingFileAccess access;
    ExporterFakeProbe probe;
    ExporterFakePipeline pipeline;
    RecordingMetadataStore store {{.applicationSupport = m_dir.filePath(u"support"_s), .searchRoots = {}}};
    PosixReplacementFileSystem files;
    VideoEditorExportJournal journal {m_dir.filePath(u"journal"_s)};
    std::vector<float> progress;
    bool progressOnGuiThread = true;
};

// A state over a file of the test's own, loaded with facts the test sets.
struct ExporterStateRig {
    explicit ExporterStateRig(const QString& path) : path(path)
    {
        facts.durationSeconds = 10;
        facts.naturalSize = QSizeF(160, 90);
        facts.audioTrackIDs = {2};
    }
    VideoEditorState& open()
    {
        VideoEditorState::Dependencies deps {
            .logger = logger,
            .defaults = defaults,
            .players = players,
            .reveal = reveal,
            .loadRecordingMetadata = [this](const QString& p) { return store.load(p); },
            .moveMetadataAssociation = [this](const QString& from, const QString& to) { return store.moveAssociation(from, to); },
            .filePathMoved = {},
            .readFacts = [this](const QString&) -> std::expected<VideoEditorAssetFacts, VideoEditorAssetError> { return facts; },
            .readFrames = {},
            .loadPreviewImage = [](const QString&, auto done) { done(std::nullopt); },
        };
        state = std::make_unique<VideoEditorState>(deps, path, std::nullopt);
        bool done = false;
        state->loadMetadata([&done] { done = true; });
        EXPECT_TRUE(QTest::qWaitFor([&done] { return done; }, 10000));
        return *state;
    }

    QString path;
    QTemporaryDir dir;
    TestLogger logger;
    UserDefaults defaults {dir.filePath(u"defaults.json"_s)};
    RecordingMetadataStore store {{.applicationSupport = dir.filePath(u"support"_s), .searchRoots = {}}};
    FakeMediaPlayerFactory players;
    ExporterRevealStandIn reveal;
    VideoEditorAssetFacts facts;
    std::unique_ptr<VideoEditorState> state;
};

} // namespace

// While a run writes its hidden partial file the journal lists it, so a start after a kill can
// remove it; the entry goes with the run, whether it succeeded or failed.
TEST_F(VideoEditorExporterTest, TheJournalListsThePartialFileWhileTheRunLasts)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    pipeline.copyFrom = exporterClip(1);
    ASSERT_FALSE(pipeline.copyFrom.isEmpty());
    for (const bool fails : {false, true}) {
        pipeline.error = fails ? std::optional(TranscodeError {TranscodeError::Kind::encodeFailed, u"stopped"_s, 0}) : std::nullopt;
        QStringList listed;
        QString partial;
        pipeline.during = [&](const TranscodeRequest& request) {
            listed = journalEntries();
            partial = request.outputPath;
        };
        EXPECT_EQ(bool(exportNow(snapshot())), !fails);
        ASSERT_EQ(listed.size(), 1) << fails;
        EXPECT_TRUE(listed[0].contains(partial)) << listed[0].toStdString();
        EXPECT_TRUE(isVideoEditorPartialExportName(QFileInfo(partial).fileName())) << partial.toStdString();
        EXPECT_EQ(journalEntries(), QStringList()) << fails;
    }
}

TEST_F(VideoEditorExporterTest, SuccessReplacesTheDestinationWithOneSoundTrack)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    pipeline.copyFrom = exporterClip(2);
    ASSERT_FALSE(pipeline.copyFrom.isEmpty());
    probe.facts->audioTrackCount = 2;

    const auto outcome = exportNow(snapshot());
    ASSERT_TRUE(outcome) << outcome.error().description();
    EXPECT_EQ(outNames(), QStringList {u"Export.mp4"_s}) << "no temporary is left";
    EXPECT_EQ(TestVideos::probe(destination(), u"stream=codec_type"_s).split(u'\n', Qt::SkipEmptyParts).count(u"audio"_s), 1)
        << "the two sound tracks are mixed into one";
    EXPECT_EQ(TestVideos::probe(destination(), u"stream=width,height"_s).simplified(), u"160 90"_s);

    const TranscodeRequest request = pipeline.lastRequest();
    EXPECT_EQ(request.inputPath, source());
    EXPECT_EQ(QFileInfo(request.outputPath).absolutePath(), QFileInfo(destination()).absolutePath());
    EXPECT_TRUE(QFileInfo(request.outputPath).fileName().startsWith(u".Export-export-"_s)) << request.outputPath;
    EXPECT_EQ(request.spans, (std::vector<TranscodeSpan> {{2, 5.5, 1}}));
    EXPECT_EQ(request.audioTracks, (std::vector<TranscodeAudioTrack> {{0, 1}, {1, 1}}));
    EXPECT_DOUBLE_EQ(request.frameDuration, 0.1);
    EXPECT_FALSE(request.videoStage);

    EXPECT_EQ(progress, std::vector<float> {0.5f});
    EXPECT_TRUE(progressOnGuiThread);
    EXPECT_EQ(access.begun, 1);
    EXPECT_EQ(access.stopped, 1);
    const QString text = logged();
    EXPECT_TRUE(text.contains(u"Video export started"_s)) << text;
    EXPECT_TRUE(text.contains(u"trim=2.00s-7.50s"_s)) << text;
    EXPECT_TRUE(text.contains(u"Video export audio normalized for compatibility"_s)) << text;
    EXPECT_TRUE(text.contains(u"sourceAudioTracks=2"_s)) << text;
    EXPECT_TRUE(text.contains(u"Standard video export finished"_s) && text.contains(u"status=3"_s)) << text;
}

// Whatever fails, the user's file at the destination keeps every byte and no hidden file stays.
TEST_F(VideoEditorExporterTest, AFailureKeepsTheDestinationAndLeavesNoTemporary)
{
    using Leaves = ExporterFakePipeline::Leaves;
    const struct {
        const char* name;
        Leaves leaves;
        bool composed;  // a canvas background, the frame handed to the stage is no picture
        std::function<bool(const VideoEditorExportFailure&)> isExpected;
        QString logged;
    } cases[] = {
        {"completes without a file", Leaves::nothing, false,
         [](const auto& f) { return f.template as<VideoEditorExporter::ExportError>()
                                    && *f.template as<VideoEditorExporter::ExportError>() == VideoEditorExporter::ExportError::exportFailed; },
         u"fileExists=false"_s},
        {"the sound mix-down refuses the output", Leaves::junk, false,
         [](const auto& f) { return f.template as<RecordingAudioCompatibilityExporter::Failure>() != nullptr; },
         u"Video export audio normalization failed"_s},
        {"the compositor cannot draw the frame", Leaves::copy, true,
         [](const auto& f) { return f.template as<ZoomCompositorError>()
                                    && f.template as<ZoomCompositorError>()->kind == ZoomCompositorError::Kind::compositionFailed; },
         u"Zoom export failed"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pipeline.leaves = c.leaves;
        pipeline.copyFrom = destination();  // any file: the stage fails first
        pipeline.stageInput = c.composed ? std::optional<QImage>(QImage()) : std::nullopt;
        VideoEditorExportSnapshot s = snapshot();
        if (c.composed) {
            s.backgroundStyle = BackgroundStyle::solidColor(Qt::white);
            s.backgroundPadding = 10;
        }
        const int stoppedBefore = access.stopped;
        const auto outcome = exportNow(s);
        ASSERT_FALSE(outcome);
        EXPECT_TRUE(c.isExpected(outcome.error())) << outcome.error().domain() << " " << outcome.error().code();
        EXPECT_FALSE(outcome.error().description().isEmpty());
        EXPECT_EQ(exporterRead(destination()), "the user's older file");
        EXPECT_EQ(outNames(), QStringList {u"Export.mp4"_s});
        EXPECT_EQ(access.stopped, stoppedBefore + 1);
        const QString text = logged();
        EXPECT_TRUE(text.contains(c.logged)) << text;
    }
    EXPECT_EQ(VideoEditorExporter::description(VideoEditorExporter::ExportError::exportFailed), u"Video export failed"_s);
}

TEST_F(VideoEditorExporterTest, APipelineErrorReachesTheCallerAndRemovesThePartialFile)
{
    pipeline.leaves = ExporterFakePipeline::Leaves::junk;
    pipeline.error = TranscodeError {TranscodeError::Kind::writeFailed, u"No space left on device"_s, -28};
    const auto outcome = exportNow(snapshot());
    ASSERT_FALSE(outcome);
    ASSERT_TRUE(outcome.error().as<TranscodeError>());
    EXPECT_EQ(*outcome.error().as<TranscodeError>(), *pipeline.error);
    EXPECT_EQ(outcome.error().code(), -28);
    EXPECT_FALSE(outcome.error().description().isEmpty());
    EXPECT_EQ(exporterRead(destination()), "the user's older file");
    EXPECT_EQ(outNames(), QStringList {u"Export.mp4"_s});
    EXPECT_TRUE(logged().contains(u"Standard export failed"_s)) << logged();
    EXPECT_TRUE(logged().contains(u"Standard video export finished"_s) && logged().contains(u"status=4"_s)) << logged();
}

// Muted, the export has no sound to mix down: the pipeline's file is taken as it is.
TEST_F(VideoEditorExporterTest, VideoOnlyWritesNoSoundAndSkipsTheMixDown)
{
    pipeline.leaves = ExporterFakePipeline::Leaves::junk;
    probe.facts->audioTrackCount = 2;
    VideoEditorExportSnapshot s = snapshot();
    s.exportSettings.audioMode = AudioExportMode::mute;
    const auto outcome = exportNow(s);
    ASSERT_TRUE(outcome) << outcome.error().description();
    EXPECT_EQ(exporterRead(destination()), "no movie");
    EXPECT_TRUE(pipeline.lastRequest().audioTracks.empty());
    EXPECT_FALSE(logged().contains(u"normaliz"_s)) << logged();
}

// The composed export as the editor's state asks for it: the background, its padding and the
// canvas shadow the preview draws, in frames of the padded size.
TEST_F(VideoEditorExporterTest, TheComposedExportDrawsTheStatesCanvasWithItsShadow)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    exporterWrite(source(), "edited");
    pipeline.copyFrom = exporterClip(1);
    ASSERT_FALSE(pipeline.copyFrom.isEmpty());
    pipeline.stageInput = [] {
        QImage grey(160, 90, QImage::Format_RGB32);
        grey.fill(QColor(128, 128, 128));
        return grey;
    }();

    std::vector<QImage> frames;
    for (double shadow : {0.0, 1.0}) {
        ExporterStateRig rig(source());
        VideoEditorState& state = rig.open();
        state.background().setBackgroundStyle(BackgroundStyle::solidColor(Qt::white));
        state.background().setBackgroundPadding(20);
        state.background().setBackgroundShadowIntensity(shadow);
        const auto outcome = wait(VideoEditorExporter::exportTrimmed(dependencies(), state, destination()));
        ASSERT_TRUE(outcome) << outcome.error().description();
        EXPECT_EQ(pipeline.lastRequest().outputSize, QSize(200, 130));
        const std::lock_guard lock(pipeline.mutex);
        ASSERT_TRUE(pipeline.stageOutputs.back());
        frames.push_back(*pipeline.stageOutputs.back());
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].size(), QSize(200, 130));
    // Just below the picture (which ends at row 110): white without a shadow, darker with it.
    EXPECT_GE(qGray(frames[0].pixel(100, 114)), 250);
    EXPECT_LE(qGray(frames[1].pixel(100, 114)), 235);
    EXPECT_EQ(qGray(frames[1].pixel(100, 60)), qGray(frames[0].pixel(100, 60))) << "the picture itself is the same";
}

TEST_F(VideoEditorExporterTest, ReplaceOriginalSwapsInOnlyASuccessfulExport)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    using Leaves = ExporterFakePipeline::Leaves;
    const QString original = m_dir.filePath(u"src/Clip.MOV"_s);
    pipeline.copyFrom = exporterClip(1);
    ASSERT_FALSE(pipeline.copyFrom.isEmpty());
    const QStringList onlyTheOriginal {u"Clip.MOV"_s};
    for (const Leaves leaves : {Leaves::nothing, Leaves::copy}) {
        SCOPED_TRACE(int(leaves));
        exporterWrite(original, "the original");
        pipeline.leaves = leaves;
        ExporterStateRig rig(original);
        const auto outcome = wait(VideoEditorExporter::replaceOriginal(dependencies(), rig.open()));
        EXPECT_EQ(QDir(m_dir.filePath(u"src"_s)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), onlyTheOriginal);
        EXPECT_EQ(pipeline.lastRequest().container, MovieContainer::quickTimeMovie);
        if (leaves == Leaves::nothing) {
            ASSERT_FALSE(outcome);
            ASSERT_TRUE(outcome.error().as<VideoEditorExporter::ExportError>());
            EXPECT_EQ(exporterRead(original), "the original");
        } else {
            ASSERT_TRUE(outcome) << outcome.error().description();
            EXPECT_EQ(exporterRead(original), exporterRead(pipeline.copyFrom));
        }
    }
    EXPECT_EQ(access.begun, access.stopped);
    EXPECT_TRUE(logged().contains(u"Replace original completed"_s)) << logged();
}

namespace {

// The exports as the program makes them: the FFmpeg pipeline, probe and sound mix-down over
// clips made by ffmpeg.
class VideoEditorExporterEndToEndTest : public VideoEditorExporterTest {
protected:
    void SetUp() override
    {
        VideoEditorExporterTest::SetUp();
        if (!TestVideos::available())
            GTEST_SKIP() << "ffmpeg is not installed";
    }

    VideoEditorExporter::Outcome exportForReal(const VideoEditorExportSnapshot& s)
    {
        const VideoEditorExporter::Dependencies real {TranscodePipeline::ffmpeg(), access, log, ffmpegMovieFileProbe(), store, files, journal};
        return wait(VideoEditorExporter::exportSnapshotTo(real, s, destination()));
    }
    int audioStreams() const
    {
        return int(TestVideos::probe(destination(), u"stream=codec_type"_s).split(u'\n').count(u"audio"_s));
    }
    double seconds() const { return TestVideos::probe(destination(), u"format=duration"_s).toDouble(); }
    std::vector<QImage> framesAt(std::vector<double> times) const
    {
        std::vector<QImage> frames;
        const auto read = VideoFrameReader::ffmpeg().readFrames(destination(), times, 0, QSize(1000, 1000));
        if (read)
            for (const auto& frame : *read)
                frames.push_back(frame.value_or(QImage()));
        return frames;
    }
};

bool exporterIsColour(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 60 && std::abs(qGreen(pixel) - colour.green()) < 60
        && std::abs(qBlue(pixel) - colour.blue()) < 60;
}

} // namespace

// 2.0–7.5 s of a 10 s recording with two sound tracks: 5.5 s from frame 20 on, its sound mixed
// into one track, or none when muted.
TEST_F(VideoEditorExporterEndToEndTest, ATrimKeepsItsRangeWithOneSoundTrackOrNone)
{
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(source(), 100, 10, QSize(160, 90), {440, 1000}));
    for (const auto& [mode, tracks] : {std::pair {AudioExportMode::keep, 1}, std::pair {AudioExportMode::mute, 0}}) {
        SCOPED_TRACE(int(mode));
        VideoEditorExportSnapshot s = snapshot();
        s.audioTrackRoles = {VideoEditorAudioTrackRole::systemAudio(), VideoEditorAudioTrackRole::microphone()};
        s.exportSettings.audioMode = mode;
        const auto outcome = exportForReal(s);
        ASSERT_TRUE(outcome) << outcome.error().description();
        EXPECT_NEAR(seconds(), 5.5, 0.1);
        EXPECT_EQ(audioStreams(), tracks);
        const auto frames = framesAt({0.05, 5.35});
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_NEAR(TestVideos::binaryCounterIndex(frames[0]), 20, 1);
        EXPECT_NEAR(TestVideos::binaryCounterIndex(frames[1]), 73, 1);
        EXPECT_EQ(outNames(), QStringList {u"Export.mp4"_s});
    }
}

// Twice as fast over 2–4 s of 10 s: 9 s, the frames after the fast span one second early.
TEST_F(VideoEditorExporterEndToEndTest, TwiceAsFastOverTwoSecondsMakesTenSecondsNine)
{
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(source(), 100, 10, QSize(160, 90), {440}));
    VideoEditorExportSnapshot s = snapshot();
    s.trimStart = 0;
    s.trimEnd = 10;
    const std::vector speeds {SpeedSegment(QUuid::createUuid(), 2, 2, 2, true)};
    s.speedTimeMap = SpeedTimeMap(speeds, 0, 10);
    s.hasSpeedSegments = true;
    s.effectiveOutputDuration = s.speedTimeMap.scaledDuration;
    const auto outcome = exportForReal(s);
    ASSERT_TRUE(outcome) << outcome.error().description();
    EXPECT_NEAR(seconds(), 9, 0.1);
    EXPECT_EQ(audioStreams(), 1);
    const auto frames = framesAt({1.05, 2.55, 5.05});
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_NEAR(TestVideos::binaryCounterIndex(frames[0]), 10, 1);
    EXPECT_NEAR(TestVideos::binaryCounterIndex(frames[1]), 31, 1);
    EXPECT_NEAR(TestVideos::binaryCounterIndex(frames[2]), 60, 1);
}

// A red-left, blue-right clip: 1:1 puts it between black bars; a 2× zoom on the left half shows
// only red.
TEST_F(VideoEditorExporterEndToEndTest, OneToOneLetterboxesAndAZoomShowsItsHalf)
{
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(source(), 160, 90, 25));
    const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
    const struct {
        const char* name;
        ExportDimensionPreset preset;
        bool zoomed;
        QSize size;
        std::vector<std::pair<QPoint, QColor>> pixels;
    } cases[] = {
        {"1:1", ExportDimensionPreset::ratio1x1, false, QSize(90, 90),
         {{{45, 4}, black}, {{45, 86}, black}, {{10, 45}, red}, {{80, 45}, blue}}},
        {"2x on the left half", ExportDimensionPreset::original, true, QSize(160, 90),
         {{{10, 45}, red}, {{150, 45}, red}, {{150, 10}, red}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoEditorExportSnapshot s = snapshot();
        s.trimStart = 0;
        s.trimEnd = 1;
        s.duration = 1;
        s.effectiveOutputDuration = 1;
        s.exportSettings.dimensionPreset = c.preset;
        s.zoomTransitionDuration = 0.2;
        if (c.zoomed)
            s.zoomSegments = {ZoomSegment(QUuid::createUuid(), 0, 1, 2, {0.25, 0.5}, ZoomType::manual, 0.2, 0.2, true)};
        const auto outcome = exportForReal(s);
        ASSERT_TRUE(outcome) << outcome.error().description();
        const auto frames = framesAt({0.5});
        ASSERT_EQ(frames.size(), 1u);
        ASSERT_EQ(frames[0].size(), c.size);
        for (const auto& [point, colour] : c.pixels)
            EXPECT_TRUE(exporterIsColour(frames[0].pixel(point), colour))
                << point.x() << "," << point.y() << " is " << QColor(frames[0].pixel(point)).name();
    }
}

// 2.0–7.5 s asked of a 3 s file, on every route: an error, never a file filled up with a still
// frame and silence; the user's file at the destination stays.
TEST_F(VideoEditorExporterEndToEndTest, ARangePastTheEndOfTheFileIsAnError)
{
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(source(), 30, 10, QSize(160, 90), {440}));
    const struct {
        const char* name;
        AudioExportMode audio;
        bool faster;
    } cases[] = {{"standard", AudioExportMode::keep, false}, {"video only", AudioExportMode::mute, false}, {"composed", AudioExportMode::keep, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoEditorExportSnapshot s = snapshot();
        s.exportSettings.audioMode = c.audio;
        if (c.faster) {
            const std::vector speeds {SpeedSegment(QUuid::createUuid(), 3, 2, 2, true)};
            s.speedTimeMap = SpeedTimeMap(speeds, s.trimStart, s.trimEnd);
            s.hasSpeedSegments = true;
            s.effectiveOutputDuration = s.speedTimeMap.scaledDuration;
        }
        const auto outcome = exportForReal(s);
        ASSERT_FALSE(outcome);
        ASSERT_TRUE(outcome.error().as<VideoEditorExporter::ExportError>());
        EXPECT_EQ(*outcome.error().as<VideoEditorExporter::ExportError>(), VideoEditorExporter::ExportError::rangePastEnd);
        EXPECT_FALSE(outcome.error().description().isEmpty());
        EXPECT_EQ(exporterRead(destination()), "the user's older file");
        EXPECT_EQ(outNames(), QStringList {u"Export.mp4"_s});
    }
    EXPECT_TRUE(logged().contains(u"runs past the end of the source"_s)) << logged();
}
