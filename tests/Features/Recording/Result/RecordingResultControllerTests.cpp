#include "Features/Recording/Result/RecordingResultControllerRig.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Services/PostCapture/CaptureDownloadSettings.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "support/MountedFolder.h"
#include "support/TestCaptureWriter.h"
#include "support/TestToasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

#include <future>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using Phase = RecordingResultModel::Phase;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Hidden and temporary files left in `folder`.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(u"^\\."_s));
}

}  // namespace

TEST(RecordingResultController, AVideoIsReadyAtOnceWithItsHistoryAndAfterCaptureActions)
{
    RecordingResultRig r;
    r.preferences.set(AfterCaptureAction::copyFile, CaptureType::recording, true);
    r.preferences.set(AfterCaptureAction::showQuickAccess, CaptureType::recording, true);
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    auto result = r.make(video, RecordingOutputMode::video);
    EXPECT_EQ(result->window(), nullptr) << "nothing before show()";
    result->show();
    ASSERT_NE(result->window(), nullptr);
    EXPECT_TRUE(result->window()->isVisible());
    EXPECT_EQ(result->model().phase(), Phase::ready);
    EXPECT_EQ(result->model().outputURL(), video);
    ASSERT_TRUE(r.waitForRecords(1));
    EXPECT_EQ(r.records(), QStringList{u"video:clip.mp4"_s});
    EXPECT_TRUE(r.quickAccess.calls.isEmpty()) << "no quick-access card for a recording with a result card";
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->urls(), QList<QUrl>{QUrl::fromLocalFile(video)});

    result->close();
    result->close();
    EXPECT_EQ(r.finished, 1);
    EXPECT_EQ(result->window(), nullptr);
    EXPECT_EQ(r.players.last, nullptr) << "the preview let go of the file";
    EXPECT_TRUE(QFileInfo::exists(video));
    EXPECT_TRUE(r.hasMetadata(video)) << "a video result keeps its recording";
}

TEST(RecordingResultController, AGIFResultReplacesItsVideoOnCloseAndAFailedOneKeepsIt)
{
    RecordingResultRig r;
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    auto result = r.make(video, RecordingOutputMode::gif);
    result->show();
    EXPECT_EQ(result->model().phase(), Phase::converting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->model().phase() != Phase::converting; }, 20000));
    const QString gif = QFileInfo(video).absolutePath() + u"/clip.gif"_s;
    EXPECT_EQ(result->model().phase(), Phase::ready);
    EXPECT_EQ(result->model().outputURL(), gif);
    EXPECT_DOUBLE_EQ(result->model().conversionProgress(), 1.0);
    ASSERT_TRUE(r.waitForRecords(1));
    EXPECT_EQ(r.records(), QStringList{u"gif:clip.gif"_s}) << "the intermediate video gets no record";
    // Closed, or the program quits: the GIF is written, its video goes, and nothing is left for
    // the next start.
    result->closeForQuit();
    EXPECT_EQ(r.finished, 1);
    EXPECT_FALSE(QFileInfo::exists(video));
    EXPECT_FALSE(r.hasMetadata(video));
    EXPECT_TRUE(QFileInfo::exists(gif));
    EXPECT_TRUE(r.conversions.recover().isEmpty());

    // A video the converter cannot read: failed, one toast naming the folder, and on close both
    // the video and its metadata stay.
    const QString broken = r.home.path() + u"/Recordings/broken.mp4"_s;
    write(broken, "movie");
    r.saveMetadata(broken);
    auto failing = r.make(broken, RecordingOutputMode::gif);
    failing->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return failing->model().phase() != Phase::converting; }, 20000));
    EXPECT_EQ(failing->model().phase(), Phase::failed);
    EXPECT_FALSE(failing->model().canExport());
    ASSERT_EQ(r.toasts.size(), 1);
    EXPECT_TRUE(r.toasts[0].contains(QDir::toNativeSeparators(QFileInfo(broken).absolutePath()))) << r.toasts[0];
    EXPECT_EQ(r.log.lines().filter(u"GIF conversion failed"_s).size(), 1);
    failing->close();
    EXPECT_EQ(r.finished, 2);
    EXPECT_TRUE(QFileInfo::exists(broken));
    EXPECT_TRUE(r.hasMetadata(broken));
    EXPECT_EQ(r.records().size(), 1) << "a failed conversion adds no record";
    EXPECT_TRUE(r.conversions.recover().isEmpty()) << "the failure was told at once";
}

TEST(RecordingResultController, ClosedOrEditedWhileConverting)
{
    RecordingResultRig r;
    const QString closedVideo = r.video(u"closed.mp4"_s, 50);
    const QString editedVideo = r.video(u"edited.mp4"_s, 50);
    ASSERT_FALSE(closedVideo.isEmpty());
    ASSERT_FALSE(editedVideo.isEmpty());

    // Closed: cancelled, the video and its metadata deleted, no toast.
    auto closed = r.make(closedVideo, RecordingOutputMode::gif);
    closed->show();
    closed->close();
    EXPECT_EQ(r.finished, 1);
    EXPECT_FALSE(QFileInfo::exists(closedVideo));
    EXPECT_FALSE(r.hasMetadata(closedVideo));

    // Edited: the editor gets the recorded video, which stays; no toast.
    auto edited = r.make(editedVideo, RecordingOutputMode::gif);
    edited->show();
    RecordingResultRig::press(*edited, &RecordingResultView::editButton);
    EXPECT_EQ(r.editorOpened, QStringList{editedVideo});
    EXPECT_TRUE(edited->isClosed());
    EXPECT_EQ(r.finished, 2);
    EXPECT_TRUE(QFileInfo::exists(editedVideo));
    EXPECT_TRUE(r.hasMetadata(editedVideo));
    // The program quits while converting: the recording stays, and its cut conversion is left
    // for the next start to tell of (the closed and edited ones are not).
    const QString quitVideo = r.video(u"quit.mp4"_s, 50);
    auto quit = r.make(quitVideo, RecordingOutputMode::gif);
    quit->show();
    quit->closeForQuit();
    EXPECT_EQ(r.finished, 3);
    EXPECT_TRUE(QFileInfo::exists(quitVideo));
    EXPECT_TRUE(r.hasMetadata(quitVideo));
    EXPECT_EQ(r.conversions.recover(), QStringList{quitVideo});
    EXPECT_TRUE(QDir(QFileInfo(quitVideo).absolutePath()).entryList({u".*.gif.part"_s}, QDir::Files | QDir::Hidden).isEmpty());
    quit.reset();
    edited.reset();
    closed.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.toasts.isEmpty());
    EXPECT_EQ(r.log.lines().filter(u"GIF conversion failed"_s).size(), 0);
    EXPECT_TRUE(r.records().isEmpty()) << "nothing of a closed result reaches the history";
}

TEST(RecordingResultController, AnEditorThatCannotOpenLeavesTheCardOpenAndSaysWhy)
{
    RecordingResultRig r;
    const QString video = r.video(u"clip.mp4"_s, 50);
    ASSERT_FALSE(video.isEmpty());
    auto result = r.make(video, RecordingOutputMode::gif);
    const VideoEditorOpenError refused{L10n::VideoEditor::selectValidVideoOrGIFFile()};
    r.editorAnswer = std::unexpected(refused.description());
    result->show();
    RecordingResultRig::press(*result, &RecordingResultView::editButton);
    EXPECT_FALSE(result->isClosed());
    EXPECT_NE(result->window(), nullptr);
    EXPECT_EQ(r.toasts, QStringList{refused.description()});
    EXPECT_EQ(r.finished, 0);
    // Closing afterwards is an ordinary close: the GIF result's video goes.
    RecordingResultRig::press(*result, &RecordingResultView::closeButton);
    EXPECT_EQ(r.finished, 1);
    EXPECT_FALSE(QFileInfo::exists(video));
}

TEST(RecordingResultController, DownloadReplacesAnOldFileOnlyWhenTheCopyIsComplete)
{
    RecordingResultRig r;
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    const QByteArray recorded = contents(video);
    const QString folder = r.home.path() + u"/Downloads"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString old = folder + u"/clip.mp4"_s;

    // The copy fails half-way over an old file: the old file is whole, nothing is left behind,
    // the card stays open with a toast and can be used again.
    write(old, "old file");
    // The copy waits until the test has seen the card busy.
    std::promise<void> releaseCopy;
    r.copyBytes = [copyMayRun = releaseCopy.get_future().share()](const QString&, const QString& target) {
        copyMayRun.wait();
        QFile file(target);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("half");
        return std::make_error_code(std::errc::no_space_on_device);
    };
    auto failing = r.make(video, RecordingOutputMode::video);
    failing->show();
    RecordingResultRig::press(*failing, &RecordingResultView::downloadButton);
    RecordingResultRig::press(*failing, &RecordingResultView::downloadButton);
    ASSERT_EQ(r.choices.size(), 1u) << "a second press while the first runs is ignored";
    EXPECT_EQ(r.choices[0].baseName, u"clip"_s);
    EXPECT_EQ(r.choices[0].extension, u"mp4"_s);
    ASSERT_EQ(r.choices[0].types.size(), 1);
    EXPECT_EQ(r.choices[0].types[0].extensions.value(0), u"mp4"_s);
    r.choices[0].done(old);
    EXPECT_TRUE(failing->model().isBusy()) << "busy while the copy runs";
    releaseCopy.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failing->isDownloading(); }, 10000));
    EXPECT_FALSE(failing->model().isBusy());
    EXPECT_EQ(contents(old), "old file");
    EXPECT_EQ(leftovers(folder), QStringList());
    EXPECT_EQ(r.toasts.size(), 1);
    EXPECT_EQ(r.log.lines().filter(u"Recording download failed"_s).size(), 1);
    EXPECT_FALSE(failing->isClosed());
    EXPECT_TRUE(failing->model().canExport());

    // Cancelled: silent, usable again.
    RecordingResultRig::press(*failing, &RecordingResultView::downloadButton);
    ASSERT_EQ(r.choices.size(), 2u);
    r.choices[1].done(std::nullopt);
    EXPECT_FALSE(failing->isDownloading());
    EXPECT_FALSE(failing->model().isBusy());
    EXPECT_EQ(r.toasts.size(), 1);
    EXPECT_FALSE(failing->isClosed());
    failing->close();

    // With the real copy the old file is replaced by the recording, and the card closes.
    r.copyBytes = {};
    auto replacing = r.make(video, RecordingOutputMode::video);
    replacing->show();
    RecordingResultRig::press(*replacing, &RecordingResultView::downloadButton);
    ASSERT_EQ(r.choices.size(), 3u);
    r.choices[2].done(old);
    ASSERT_TRUE(QTest::qWaitFor([&] { return replacing->isClosed(); }, 10000));
    EXPECT_EQ(contents(old), recorded);
    EXPECT_EQ(leftovers(folder), QStringList());
    EXPECT_EQ(r.log.lines().filter(u"Recording result: downloaded"_s).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(video));
}

// A download into a folder that cannot take the copy names the copy and the file system's reason,
// and leaves nothing behind.
TEST(RecordingResultController, AFailedDownloadNamesTheCopyAndWhy)
{
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        RecordingResultRig r;
        const QString video = r.video(u"clip.mp4"_s);
        ASSERT_FALSE(video.isEmpty());
        std::optional<MountedFolder> folder;
        full ? folder.emplace(u"16k"_s) : folder.emplace();
        if (!full)
            folder->makeReadOnly();
        DZ_REQUIRE_MOUNTED(*folder);
        if (full)  // not a byte left
            ASSERT_TRUE(folder->fill());
        auto result = r.make(video, RecordingOutputMode::video);
        result->show();
        RecordingResultRig::press(*result, &RecordingResultView::downloadButton);
        ASSERT_EQ(r.choices.size(), 1u);
        const QString copy = folder->path(u"clip.mp4"_s);
        r.choices[0].done(copy);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !result->isDownloading(); }, 10000));
        const std::error_code error(full ? ENOSPC : EROFS, std::generic_category());
        EXPECT_EQ(r.toasts, QStringList{L10n::OvetRecord::downloadFailed(QDir::toNativeSeparators(copy),
                                                                           QString::fromStdString(error.message()))});
        EXPECT_EQ(leftovers(folder->path()), QStringList());
        EXPECT_FALSE(result->isClosed());
        result->close();
    }
}

// Through the download service's own destination choice, for a recording saved in the export
// folder: with the ask setting the save panel opens there; without it the copy gets the next free
// name beside the recording and the toast says where it went.
TEST(RecordingResultController, DownloadAsksWhereWithTheSettingAndOtherwiseSaysWhereTheCopyWent)
{
    RecordingResultRig r;
    TestCaptureWriter writer{r.log.logger(), r.defaults};
    TestToasts serviceToasts;
    std::vector<CaptureSavePanelRequest> panels;
    std::function<void(std::optional<QString>)> answer;
    CaptureDownloadService service{{.saver = writer.saver, .fileAccess = writer.access, .toasts = serviceToasts,
                                    .logger = r.log.logger(), .clock = writer.clock,
                                    .runAfterCaptureActions = writer.afterCapture(), .savePanel = [&](const CaptureSavePanelRequest& request, std::function<void(std::optional<QString>)> done) {
                                        panels.push_back(request);
                                        answer = std::move(done);
                                    }}};
    r.chooser = [&](const QString& base, const QString& extension, const QList<CaptureFileType>& types,
                    std::function<void(std::optional<QString>)> done) {
        service.destinationURL(base, extension, types, r.defaults, std::move(done));
    };
    ASSERT_TRUE(QDir().mkpath(writer.access.folder));
    const QString video = writer.exported(u"clip.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(video, 64, 48, 10));

    r.defaults.set(CaptureDownloadSettingKeys::asksForLocation, true);
    auto asking = r.make(video, RecordingOutputMode::video);
    asking->show();
    RecordingResultRig::press(*asking, &RecordingResultView::downloadButton);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].directory, writer.access.folder);
    EXPECT_EQ(panels[0].fileName, u"clip.mp4"_s);
    answer(std::nullopt);
    EXPECT_FALSE(asking->isClosed());
    EXPECT_TRUE(asking->model().canExport());
    EXPECT_TRUE(r.toasts.isEmpty());
    asking->close();

    r.defaults.set(CaptureDownloadSettingKeys::asksForLocation, false);
    auto saving = r.make(video, RecordingOutputMode::video);
    saving->show();
    RecordingResultRig::press(*saving, &RecordingResultView::downloadButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saving->isClosed(); }, 10000));
    EXPECT_EQ(panels.size(), 1u) << "no panel without the setting";
    const QString copy = writer.exported(u"clip_2.mp4"_s);
    EXPECT_EQ(contents(copy), contents(video));
    EXPECT_EQ(r.toasts, QStringList{L10n::OvetRecord::downloadedTo(QDir::toNativeSeparators(copy))});
}

TEST(RecordingResultController, ADownloadOntoTheOutputFileItselfLeavesItAndCountsAsDone)
{
    RecordingResultRig r;
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    const QByteArray recorded = contents(video);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(video).constData(), &before), 0);
    // The same file by another spelling: through a link to its folder.
    const QString link = r.home.path() + u"/Linked"_s;
    ASSERT_TRUE(QFile::link(QFileInfo(video).absolutePath(), link));
    auto result = r.make(video, RecordingOutputMode::video);
    result->show();
    RecordingResultRig::press(*result, &RecordingResultView::downloadButton);
    ASSERT_EQ(r.choices.size(), 1u);
    r.choices[0].done(link + u"/clip.mp4"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->isClosed(); }, 10000));
    EXPECT_EQ(contents(video), recorded);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(video).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself is left, not replaced by a copy";
    EXPECT_EQ(leftovers(QFileInfo(video).absolutePath()), QStringList());
    EXPECT_TRUE(r.toasts.isEmpty());
}

TEST(RecordingResultController, TheSavePanelTypeOfAnExtension)
{
    EXPECT_EQ(RecordingResultController::fileType(u"GIF"_s).extensions.value(0), u"gif"_s);
    EXPECT_FALSE(RecordingResultController::fileType(u"mov"_s).name.isEmpty());
    const CaptureFileType unknown = RecordingResultController::fileType(u"zzq"_s);
    EXPECT_EQ(unknown.extensions, QStringList{u"zzq"_s});
    EXPECT_EQ(unknown.name, u"ZZQ"_s);
}
