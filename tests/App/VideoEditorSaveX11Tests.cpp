#include "Features/VideoEditor/Managers/VideoEditorSaveFlow.h"

#include "App/Wiring/VideoEditorWiring.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/VideoEditor/Services/VideoEditorExportJournal.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/PlatformServices.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "VideoEditorViewRig.h"
#include "support/CountingFileAccess.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// What the flow did, in order, as one line each: "alert:<title>", "panel:<title>", hook calls.
using SaveEvents = QStringList;

// Dialogs answering from scripts, in order; an alert or panel beyond its script is cancelled.
struct SaveScriptedDialogs final : AnnotateWindowDialogs {
    SaveEvents& events;
    std::deque<std::optional<int>> alertAnswers;
    std::deque<std::optional<QString>> panelAnswers;
    QList<AnnotateAlertRequest> alerts;
    QList<AnnotateSavePanelRequest> panels;

    explicit SaveScriptedDialogs(SaveEvents& events) : events(events) {}

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest& request) override
    {
        events << u"panel:"_s + request.title;
        panels << request;
        if (panelAnswers.empty())
            return std::nullopt;
        auto answer = panelAnswers.front();
        panelAnswers.pop_front();
        return answer;
    }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        events << u"alert:"_s + request.message;
        alerts << request;
        if (alertAnswers.empty())
            return {request.escapeButton, false};
        auto answer = alertAnswers.front();
        alertAnswers.pop_front();
        return {answer, false};
    }
    void showError(QWidget*, const QString& message, const QString&) override { events << u"error:"_s + message; }
};

struct SaveRecordingReveal final : FileManagerReveal {
    SaveEvents& events;
    explicit SaveRecordingReveal(SaveEvents& events) : events(events) {}
    void reveal(const QString& path, Completion done) override
    {
        events << u"reveal:"_s + path;
        if (done)
            done(true);
    }
};

// A cloud that answers each upload on a later turn with `result` or `error`.
struct SaveScriptedCloud final : CloudManaging {
    SaveEvents& events;
    bool configured = false;
    std::optional<CloudError> error;
    CloudUploadResult result {QUrl(u"https://share.example/v/abc"_s), u"key-abc"_s, 10, {}};
    std::function<void()> onUpload;

    explicit SaveScriptedCloud(SaveEvents& events) : events(events) {}

    bool isConfigured() const override { return configured; }
    void reserveUpload(const QString&, ReserveCompletion done) override { done(std::nullopt); }
    void upload(const QString& path, const std::optional<QString>& key, const std::optional<CloudUploadReservation>&,
                UploadCompletion done) override
    {
        events << u"upload:"_s + path + (key ? u" key"_s : QString());
        if (onUpload)
            onUpload();
        QTimer::singleShot(0, [this, done] {
            if (error)
                done(std::unexpected(*error));
            else
                done(result);
        });
    }
    void deleteByKey(const QString&, DeleteCompletion done) override { done({}); }
};

// The FFmpeg pipeline, or while `fail` is set one that writes a few bytes to its output and fails.
struct SaveSwitchablePipeline final : TranscodePipeline {
    bool fail = false;
    std::expected<TranscodeResult, TranscodeError> transcode(const TranscodeRequest& request) const override
    {
        if (!fail)
            return TranscodePipeline::ffmpeg().transcode(request);
        QFile partial(request.outputPath);
        if (partial.open(QIODevice::WriteOnly))
            partial.write("partial");
        return std::unexpected(TranscodeError {TranscodeError::Kind::encodeFailed, u"stopped by the test"_s, 0});
    }
};

// The real file operations, except that moving the original away is refused (EACCES), as in a
// folder the user may not write.
struct SaveDenyingFileSystem final : ReplacementFileSystem {
    bool exists(const QString& path) override { return PosixReplacementFileSystem::shared().exists(path); }
    std::optional<qint64> fileSize(const QString& path) override { return PosixReplacementFileSystem::shared().fileSize(path); }
    std::error_code rename(const QString& from, const QString& to) override
    {
        if (to.endsWith(u".backup"_s))
            return std::error_code(EACCES, std::generic_category());
        return PosixReplacementFileSystem::shared().rename(from, to);
    }
    std::error_code remove(const QString& path) override { return PosixReplacementFileSystem::shared().remove(path); }
};

QByteArray saveFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name in `folder`, hidden ones too.
QStringList saveFolderNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A state over a GIF: its facts read (a GIF plays in its own view, not through the player).
std::unique_ptr<VideoEditorState> saveLoadedGIFState(const QString& path)
{
    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    bool loaded = false;
    state->loadMetadata([&loaded] { loaded = true; });
    if (!QTest::qWaitFor([&loaded] { return loaded; }, 20000))
        return nullptr;
    return state;
}

// One editor's save flow over the test's folders: "captures" is the temporary captures folder,
// "export" the export folder; every hook writes its call into `events`.
class SaveRig {
public:
    QTemporaryDir dir;
    QString captures = dir.filePath(u"captures"_s);
    QString exportFolder = dir.filePath(u"export"_s);
    SaveEvents events;
    TestLogger logger;
    SaveScriptedDialogs dialogs {events};
    CountingFileAccess fileAccess;
    SaveRecordingReveal reveal {events};
    SaveScriptedCloud cloud {events};
    SaveSwitchablePipeline pipeline;
    RecordingMetadataStore metadataStore {{.applicationSupport = dir.filePath(u"support"_s), .searchRoots = {}}};
    SaveDenyingFileSystem denyingFileSystem;
    VideoEditorExportJournal journal {dir.filePath(u"journal"_s)};
    bool denyReplacement = false;
    bool uploadActionEnabled = true;
    std::optional<QUuid> cardID;
    VideoEditorSaveFlow::ResizeGIF resizeGIF;
    // The history hook in place of the event line, when set.
    decltype(VideoEditorSaveFlow::Dependencies::updateHistoryFilePath) updateHistory;
    decltype(VideoEditorSaveFlow::Dependencies::saveFolder) saveFolder;
    QWidget window;
    bool windowGone = false;
    std::unique_ptr<VideoEditorState> state;
    std::unique_ptr<VideoEditorSaveFlow> flow;

    SaveRig()
    {
        QDir().mkpath(captures);
        QDir().mkpath(exportFolder);
    }

    VideoEditorSaveFlow& make()
    {
        VideoEditorSaveFlow::Dependencies deps {
            .logger = logger,
            .dialogs = dialogs,
            .fileAccess = fileAccess,
            .reveal = reveal,
            .cloud = cloud,
            .exporter = {pipeline, fileAccess, logger, ffmpegMovieFileProbe(), metadataStore,
                         denyReplacement ? static_cast<ReplacementFileSystem&>(denyingFileSystem)
                                         : PosixReplacementFileSystem::shared(),
                         journal},
            .ensureExportDirectory = [this](const QString&) { return std::optional<QString>(exportFolder); },
            .isTempFile = [this](const QString& path) { return path.startsWith(captures + u'/'); },
            .saveFolder = saveFolder,
            .updateHistoryFilePath = updateHistory ? updateHistory
                                                   : [this](const QString& from, const QString& to, std::optional<double>) {
                                                         events << u"history:"_s + from + u" -> "_s + to;
                                                     },
            .copyEditedCaptureIfEnabled = [this](const QString& path) { events << u"clipboard:"_s + path; },
            .deleteRecordingMetadata = [this](const QString& path) { events << u"metadata:"_s + path; },
            .dismissCard = [this](const QUuid&) { events << u"dismiss"_s; },
            .refreshItemThumbnail =
                [this](const QUuid&, std::function<void()> done) {
                    events << u"thumbnail"_s;
                    QTimer::singleShot(0, std::move(done));
                },
            .setCloudURL = [this](const QUuid&, const QUrl& url, const QString& key) { events << u"card-link:"_s + url.toString() + u' ' + key; },
            .isUploadActionEnabled = [this] { return uploadActionEnabled; },
            .copyText = [this](const QString& text) { events << u"copy:"_s + text; },
            .playSound = [this](QStringView name) { events << u"sound:"_s + name.toString(); },
            .resizeGIF = resizeGIF,
        };
        flow = std::make_unique<VideoEditorSaveFlow>(
            std::move(deps), *state, cardID, [this] { return windowGone ? nullptr : &window; },
            [this] {
                events << u"forceClose"_s;
                windowGone = true;
            });
        return *flow;
    }

    // Presses Save and waits until the run has ended.
    bool save()
    {
        flow->showSaveConfirmation();
        return QTest::qWaitFor([this] { return !flow->isBusy(); }, 120000);
    }

    bool logged(const QString& text) { return logger.lines().join(u'\n').contains(text); }
};

// A clip of `frames` at 10 per second with its second half trimmed, so the state has something
// to save.
bool saveEditedClip(SaveRig& rig, const QString& path, int frames = 20)
{
    if (!TestVideos::writeFrameCounterVideo(path, frames, 10))
        return false;
    rig.state = loadedVideoEditorState(path);
    if (!rig.state)
        return false;
    rig.state->setTrimEnd(editorSeconds(frames / 20.0), true);
    return rig.state->hasUnsavedChanges();
}

double saveProbedSeconds(const QString& path)
{
    return TestVideos::probe(path, u"format=duration"_s).toDouble();
}

// The number a frame-counter clip shows at `seconds`; -1 when no frame is read there.
int saveFrameShown(const QString& path, double seconds)
{
    const double times[] = {seconds};
    const auto frames = VideoFrameReader::ffmpeg().readFrames(path, times, 0, QSize(64, 48));
    if (!frames || frames->empty() || !frames->front())
        return -1;
    const QImage& frame = *frames->front();
    return TestVideos::frameCounterIndex(frame.pixel(frame.width() / 2, frame.height() / 2));
}

} // namespace

// A temporary recording whose name is free in the export folder: saved there without a dialog,
// its history record moved, the clipboard copy asked for, the temporary file and its metadata
// gone, the card dismissed, the file shown, and the window closed once the offer is done.
TEST(VideoEditorSave, ATemporaryRecordingGoesToTheExportFolder)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.captures + u"/Recording.mp4"_s;
    ASSERT_TRUE(saveEditedClip(rig, source));
    rig.cardID = QUuid::createUuid();
    rig.state->setCloudURL(QUrl(u"https://old.example/link"_s));
    rig.state->setCloudKey(u"old-key"_s);
    rig.make();

    ASSERT_TRUE(rig.save());
    const QString destination = rig.exportFolder + u"/Recording.mp4"_s;
    EXPECT_NEAR(saveProbedSeconds(destination), 1.0, 0.15);
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(saveFolderNames(rig.exportFolder), QStringList {u"Recording.mp4"_s});
    EXPECT_EQ(rig.events, (SaveEvents {u"history:"_s + source + u" -> "_s + destination, u"clipboard:"_s + destination,
                                       u"metadata:"_s + source, u"dismiss"_s, u"reveal:"_s + destination, u"forceClose"_s}));
    EXPECT_FALSE(rig.state->hasUnsavedChanges());
    EXPECT_FALSE(rig.state->isExporting());
    EXPECT_FALSE(rig.state->cloudURL());
    EXPECT_FALSE(rig.state->cloudKey());
    EXPECT_EQ(rig.fileAccess.begun, rig.fileAccess.stopped);
}

// A clash in the export folder, "Overwrite": while the export fails the old file stays as it was
// (nothing is removed first, no partial file is left) and the recording stays where it is; once
// it succeeds the export takes the old file's place.
TEST(VideoEditorSave, OverwriteKeepsTheOldFileUntilTheExportSucceeded)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.captures + u"/Recording.mp4"_s;
    ASSERT_TRUE(saveEditedClip(rig, source));
    const QString destination = rig.exportFolder + u"/Recording.mp4"_s;
    {
        QFile old(destination);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    rig.make();

    rig.pipeline.fail = true;
    rig.dialogs.alertAnswers = {0};  // Overwrite
    ASSERT_TRUE(rig.save());
    ASSERT_EQ(rig.dialogs.alerts.size(), 2);
    EXPECT_EQ(rig.dialogs.alerts[0].message, L10n::VideoEditor::fileAlreadyExistsTitle());
    EXPECT_EQ(rig.dialogs.alerts[0].informativeText, u"A file named \"Recording.mp4\" already exists in the destination folder."_s);
    EXPECT_EQ(rig.dialogs.alerts[0].buttons, (QStringList {L10n::Common::overwrite(), L10n::Common::saveAs(), L10n::Common::cancel()}));
    EXPECT_EQ(rig.dialogs.alerts[1].message, L10n::VideoEditor::exportFailedTitle());
    EXPECT_EQ(rig.dialogs.alerts[1].style, AnnotateAlertRequest::Style::critical);
    EXPECT_EQ(rig.dialogs.alerts[1].buttons, QStringList {L10n::Common::ok()});
    EXPECT_EQ(saveFileBytes(destination), "the old file");
    EXPECT_EQ(saveFolderNames(rig.exportFolder), QStringList {u"Recording.mp4"_s});
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_TRUE(rig.state->hasUnsavedChanges());
    EXPECT_FALSE(rig.state->isExporting());
    EXPECT_FALSE(rig.events.contains(u"forceClose"_s));
    EXPECT_TRUE(rig.logged(u"Temp capture save failed"_s));
    EXPECT_TRUE(rig.logged(u"Export error shown to user"_s));

    rig.pipeline.fail = false;
    rig.dialogs.alertAnswers = {0};
    ASSERT_TRUE(rig.save());
    EXPECT_NEAR(saveProbedSeconds(destination), 1.0, 0.15);
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_TRUE(rig.events.contains(u"forceClose"_s));
}

// "Save as..." after a clash proposes the copy name in the export folder: the base name with
// "_trimmed" and the extension as it was for a video, "_copy.gif" for a GIF.
TEST(VideoEditorSave, SaveAsAfterAClashProposesTheCopyName)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    const struct {
        QString name;
        QString proposed;
        QString title;
        QStringList extensions;
    } cases[] = {
        {u"clip.MOV"_s, u"clip_trimmed.MOV"_s, L10n::VideoEditor::saveVideoTitle(), {u"mov"_s, u"mp4"_s, u"m4v"_s}},
        {u"party.gif"_s, u"party_copy.gif"_s, L10n::VideoEditor::saveGIFTitle(), {u"gif"_s}},
    };
    for (const auto& c : cases) {
        SaveRig rig;
        const QString source = rig.captures + u'/' + c.name;
        if (c.name.endsWith(u".gif"_s)) {
            ASSERT_TRUE(TestVideos::writeColourChangeVideo(source, 0.2, 6, QSize(64, 48)));
            rig.state = saveLoadedGIFState(source);
        } else {
            ASSERT_TRUE(TestVideos::writeFrameCounterVideo(source, 10, 10));
            rig.state = loadedVideoEditorState(source);
        }
        ASSERT_TRUE(rig.state) << c.name;
        QFile::copy(source, rig.exportFolder + u'/' + c.name);
        rig.make();
        rig.dialogs.alertAnswers = {1};  // Save as...
        ASSERT_TRUE(rig.save());
        ASSERT_EQ(rig.dialogs.panels.size(), 1) << c.name;
        EXPECT_EQ(rig.dialogs.panels[0].proposedName, c.proposed);
        EXPECT_EQ(rig.dialogs.panels[0].title, c.title);
        EXPECT_EQ(rig.dialogs.panels[0].directory, rig.exportFolder);
        EXPECT_EQ(rig.dialogs.panels[0].fileExtensions, c.extensions);
        EXPECT_EQ(rig.dialogs.panels[0].message, L10n::VideoEditor::chooseWhereToSaveFile());
        EXPECT_EQ(rig.dialogs.panels[0].nameFieldLabel, L10n::VideoEditor::fileNameLabel());
        // Cancelled: nothing written, nothing moved.
        EXPECT_EQ(saveFolderNames(rig.exportFolder), QStringList {c.name});
        EXPECT_TRUE(QFile::exists(source));
        EXPECT_FALSE(rig.state->isExporting());
    }
}

// Saved as onto the temporary file itself: the export takes its place and stays (the clean-up of
// the temporary source would delete what was just saved).
TEST(VideoEditorSave, SavingOverTheTemporaryFileItselfKeepsIt)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.captures + u"/Recording.mp4"_s;
    ASSERT_TRUE(saveEditedClip(rig, source));
    QFile::copy(source, rig.exportFolder + u"/Recording.mp4"_s);
    rig.make();
    rig.dialogs.alertAnswers = {1};
    rig.dialogs.panelAnswers = {source};
    ASSERT_TRUE(rig.save());
    EXPECT_NEAR(saveProbedSeconds(source), 1.0, 0.15);
    EXPECT_FALSE(rig.events.filter(u"metadata:"_s).size());
    EXPECT_EQ(saveFolderNames(rig.captures), QStringList {u"Recording.mp4"_s});
    EXPECT_TRUE(rig.events.contains(u"forceClose"_s));
}

// Replacing a file in a folder that may not be written ends in "Cannot Replace Original"; its
// "Save as Copy" opens the copy panel. The original is untouched and no temporary is left.
TEST(VideoEditorSave, AnUnwritableFolderOffersACopy)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString folder = rig.dir.filePath(u"videos"_s);
    QDir().mkpath(folder);
    const QString source = folder + u"/Demo.mp4"_s;
    ASSERT_TRUE(saveEditedClip(rig, source));
    const QByteArray before = saveFileBytes(source);
    rig.denyReplacement = true;
    rig.make();
    rig.dialogs.alertAnswers = {0, 0};  // Replace Original, then Save as Copy

    ASSERT_TRUE(rig.save());
    ASSERT_EQ(rig.dialogs.alerts.size(), 2);
    EXPECT_EQ(rig.dialogs.alerts[0].message, L10n::VideoEditor::saveEditedVideoTitle());
    EXPECT_EQ(rig.dialogs.alerts[0].informativeText, u"How would you like to save the edited video \"Demo.mp4\"?"_s);
    EXPECT_EQ(rig.dialogs.alerts[1].message, L10n::VideoEditor::cannotReplaceOriginalTitle());
    EXPECT_EQ(rig.dialogs.alerts[1].style, AnnotateAlertRequest::Style::warning);
    EXPECT_EQ(rig.dialogs.alerts[1].informativeText,
              L10n::VideoEditor::cannotReplaceOriginalMessage(QString::fromStdString(std::error_code(EACCES, std::generic_category()).message())));
    EXPECT_EQ(rig.dialogs.alerts[1].buttons, (QStringList {L10n::VideoEditor::saveAsCopy(), L10n::Common::cancel()}));
    ASSERT_EQ(rig.dialogs.panels.size(), 1);
    EXPECT_EQ(rig.dialogs.panels[0].title, L10n::VideoEditor::saveVideoCopyTitle());
    EXPECT_EQ(rig.dialogs.panels[0].proposedName, u"Demo_trimmed.mp4"_s);
    EXPECT_EQ(rig.dialogs.panels[0].fileExtensions, (QStringList {u"mp4"_s, u"mov"_s, u"m4v"_s}));
    EXPECT_EQ(rig.dialogs.panels[0].message, L10n::VideoEditor::chooseWhereToSaveEditedVideo());
    EXPECT_EQ(rig.dialogs.panels[0].nameFieldLabel, L10n::VideoEditor::fileNameLabel());
    EXPECT_EQ(saveFileBytes(source), before);
    EXPECT_EQ(saveFolderNames(folder), QStringList {u"Demo.mp4"_s});
    EXPECT_TRUE(rig.state->hasUnsavedChanges());
    EXPECT_FALSE(rig.events.contains(u"forceClose"_s));
    EXPECT_TRUE(rig.logged(u"Video replace original failed"_s));
}

// A temporary capture dropped into the editor is edited in a working copy: its copy is proposed
// in the export folder, not in the program's hidden captures folder (the program's own rule).
TEST(VideoEditorSave, ACopyOfADroppedTemporaryCaptureIsProposedInTheExportFolder)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString working = rig.dir.filePath(u"working/Recording.mp4"_s);
    QDir().mkpath(QFileInfo(working).absolutePath());
    const QString capture = TempCaptureManager::shared().tempCaptureDirectory() + u"/Recording.mp4"_s;
    ASSERT_TRUE(TestVideos::writeFrameCounterVideo(working, 20, 10));
    rig.state = loadedVideoEditorState(working, 20000, capture);
    ASSERT_TRUE(rig.state);
    rig.state->setTrimEnd(editorSeconds(1.0), true);
    rig.saveFolder = videoEditorSaveFlowDependencies().saveFolder;
    rig.make();
    rig.dialogs.alertAnswers = {1};  // Save as Copy; the panel is cancelled

    ASSERT_TRUE(rig.save());
    ASSERT_EQ(rig.dialogs.panels.size(), 1);
    EXPECT_EQ(rig.dialogs.panels[0].directory, SandboxFileAccessManager::shared().resolvedExportDirectoryURL());
    EXPECT_EQ(rig.dialogs.panels[0].proposedName, u"Recording_trimmed.mp4"_s);
}

// A replaced original of a card, upload accepted: the card's thumbnail first, then the clipboard
// copy, the offer, the upload of the original with the overlay at 0.8 "Uploading to cloud...",
// the link on the clipboard, the sound, the card's new link; the window closes last.
TEST(VideoEditorSave, AReplacedOriginalIsUploadedAndItsLinkCopied)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.dir.filePath(u"Demo.mp4"_s);
    ASSERT_TRUE(saveEditedClip(rig, source));
    rig.cardID = QUuid::createUuid();
    rig.cloud.configured = true;
    std::optional<std::pair<float, QString>> whileUploading;
    rig.cloud.onUpload = [&] { whileUploading = {rig.state->exportProgress(), rig.state->exportStatusMessage()}; };
    rig.make();
    rig.dialogs.alertAnswers = {0, 0};  // Replace Original, Upload to Cloud
    QStringList statuses;
    QObject::connect(rig.state.get(), &VideoEditorState::exportProgressChanged,
                     [&] { statuses << rig.state->exportStatusMessage(); });

    ASSERT_TRUE(rig.save());
    EXPECT_NEAR(saveProbedSeconds(source), 1.0, 0.15);
    EXPECT_EQ(rig.events, (SaveEvents {u"alert:"_s + L10n::VideoEditor::saveEditedVideoTitle(), u"thumbnail"_s,
                                       u"clipboard:"_s + source, u"alert:"_s + L10n::AnnotateUI::uploadToCloud(),
                                       u"upload:"_s + source, u"copy:https://share.example/v/abc"_s, u"sound:Pop"_s,
                                       u"card-link:https://share.example/v/abc key-abc"_s, u"forceClose"_s}));
    EXPECT_EQ(rig.dialogs.alerts[1].informativeText, u"Would you like to upload the exported video to cloud?"_s);
    EXPECT_EQ(rig.dialogs.alerts[1].style, AnnotateAlertRequest::Style::informational);
    ASSERT_TRUE(whileUploading);
    EXPECT_FLOAT_EQ(whileUploading->first, 0.8f);
    EXPECT_EQ(whileUploading->second, u"Uploading to cloud..."_s);
    EXPECT_TRUE(statuses.contains(L10n::VideoEditor::preparingExport()));
    EXPECT_FALSE(rig.state->isExporting());
    EXPECT_FALSE(rig.state->hasUnsavedChanges());
    EXPECT_EQ(saveFolderNames(rig.dir.path()).filter(u"Demo"_s), QStringList {u"Demo.mp4"_s});
}

// The offer after a copy appears only with the cloud set up and the card action on; the copy's
// window stays open either way.
TEST(VideoEditorSave, TheUploadOfferNeedsTheCloudAndTheCardAction)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    const struct {
        bool configured;
        bool actionEnabled;
        bool offered;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SaveRig rig;
        const QString source = rig.dir.filePath(u"Demo.mp4"_s);
        ASSERT_TRUE(saveEditedClip(rig, source));
        rig.cloud.configured = c.configured;
        rig.uploadActionEnabled = c.actionEnabled;
        rig.make();
        const QString copy = rig.dir.filePath(u"Copy.mov"_s);
        rig.dialogs.alertAnswers = {1, 1};  // Save as Copy; the offer (if any) cancelled
        rig.dialogs.panelAnswers = {copy};
        ASSERT_TRUE(rig.save());
        const SaveEvents afterCopy = {u"reveal:"_s + copy};
        EXPECT_TRUE(QFile::exists(copy));
        EXPECT_EQ(rig.events.contains(u"alert:"_s + L10n::AnnotateUI::uploadToCloud()), c.offered)
            << c.configured << c.actionEnabled;
        EXPECT_EQ(rig.events.filter(u"upload:"_s).size(), 0);
        EXPECT_FALSE(rig.events.contains(u"forceClose"_s));
        EXPECT_TRUE(rig.events.contains(afterCopy.front()));
        EXPECT_FALSE(rig.state->hasUnsavedChanges());
    }
}

// A failed upload after a temporary save: the error alert is answered before the completion
// closes the window.
TEST(VideoEditorSave, AFailedUploadShowsItsErrorBeforeTheWindowCloses)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.captures + u"/Recording.mp4"_s;
    ASSERT_TRUE(saveEditedClip(rig, source));
    rig.cloud.configured = true;
    rig.cloud.error = CloudError::networkError(u"offline"_s);
    rig.make();
    rig.dialogs.alertAnswers = {0};  // Upload to Cloud
    ASSERT_TRUE(rig.save());
    const QString destination = rig.exportFolder + u"/Recording.mp4"_s;
    const SaveEvents tail = rig.events.mid(rig.events.indexOf(u"upload:"_s + destination));
    EXPECT_EQ(tail, (SaveEvents {u"upload:"_s + destination, u"alert:"_s + L10n::VideoEditor::exportFailedTitle(), u"forceClose"_s}));
    EXPECT_EQ(rig.dialogs.alerts.back().informativeText, rig.cloud.error->description());
    EXPECT_FALSE(rig.events.filter(u"copy:"_s).size());
    EXPECT_FALSE(rig.state->isExporting());
    EXPECT_TRUE(rig.logged(u"Export error shown to user"_s));
}

// A 640×480 GIF: with "Original" the "No Changes" notice and nothing written; at 50 % the
// question names both sizes; replaced in place, the file is 320×240 with its frames, resized
// off the GUI thread with its progress shown in order, and nothing else is left in its folder.
TEST(VideoEditorSave, AGIFIsResizedInPlace)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString folder = rig.dir.filePath(u"gifs"_s);
    QDir().mkpath(folder);
    const QString source = folder + u"/party.gif"_s;
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(source, 0.2, 8, QSize(640, 480)));
    rig.state = saveLoadedGIFState(source);
    ASSERT_TRUE(rig.state);
    ASSERT_EQ(rig.state->naturalSize(), QSizeF(640, 480));
    const QByteArray before = saveFileBytes(source);
    bool resizedOnGUIThread = false;
    rig.resizeGIF = [&](const QString& from, QSizeF target, const QString& to, const GIFResizer::Progress& progress) {
        resizedOnGUIThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        return GIFResizer::resize(from, target, to, progress);
    };
    rig.cardID = QUuid::createUuid();
    rig.make();

    ASSERT_TRUE(rig.save());
    ASSERT_EQ(rig.dialogs.alerts.size(), 1);
    EXPECT_EQ(rig.dialogs.alerts[0].message, L10n::VideoEditor::noChangesTitle());
    EXPECT_EQ(rig.dialogs.alerts[0].buttons, QStringList {L10n::Common::ok()});
    EXPECT_EQ(saveFileBytes(source), before);
    EXPECT_EQ(saveFolderNames(folder), QStringList {u"party.gif"_s});

    ExportSettings half = rig.state->exportSettings();
    half.dimensionPreset = ExportDimensionPreset::percent50;
    rig.state->updateExportSettings(half);
    QList<std::pair<float, QString>> progress;
    QObject::connect(rig.state.get(), &VideoEditorState::exportProgressChanged,
                     [&] { progress.append({rig.state->exportProgress(), rig.state->exportStatusMessage()}); });
    rig.dialogs.alertAnswers = {0};  // Replace Original
    ASSERT_TRUE(rig.save());
    ASSERT_EQ(rig.dialogs.alerts.size(), 2);
    EXPECT_EQ(rig.dialogs.alerts[1].message, L10n::VideoEditor::saveResizedGIFTitle());
    EXPECT_EQ(rig.dialogs.alerts[1].informativeText, u"Resize \"party.gif\" from 640×480 to 320×240?"_s);
    const std::optional<GIFMetadata> resized = GIFResizer::metadata(source);
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->size(), QSize(320, 240));
    EXPECT_EQ(resized->frameCount, 8);
    EXPECT_EQ(saveFolderNames(folder), QStringList {u"party.gif"_s});
    EXPECT_FALSE(resizedOnGUIThread);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end(), [](const auto& a, const auto& b) { return a.first < b.first; }));
    const auto said = [&](const QString& text) {
        return std::any_of(progress.begin(), progress.end(), [&](const auto& p) { return p.second == text; });
    };
    EXPECT_TRUE(said(L10n::VideoEditor::resizingGIF()));
    EXPECT_TRUE(said(u"Resizing frames..."_s));
    EXPECT_TRUE(said(u"Finalizing..."_s));
    EXPECT_EQ(rig.events.mid(rig.events.size() - 3), (SaveEvents {u"thumbnail"_s, u"clipboard:"_s + source, u"forceClose"_s}));
    EXPECT_FALSE(rig.state->hasUnsavedChanges());
    EXPECT_FALSE(rig.state->isExporting());
}

// A resize in place that fails leaves the original as it was and shows the error.
TEST(VideoEditorSave, AFailedGIFResizeLeavesTheOriginal)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.dir.filePath(u"party.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(source, 0.2, 4, QSize(64, 48)));
    rig.state = saveLoadedGIFState(source);
    ASSERT_TRUE(rig.state);
    const QByteArray before = saveFileBytes(source);
    ExportSettings half = rig.state->exportSettings();
    half.dimensionPreset = ExportDimensionPreset::percent50;
    rig.state->updateExportSettings(half);
    rig.resizeGIF = [](const QString&, QSizeF, const QString&, const GIFResizer::Progress& progress) -> std::expected<void, GIFResizeError> {
        progress(0.5);
        return std::unexpected(GIFResizeError {GIFResizeError::Code::cannotCreateDestination});
    };
    rig.make();
    rig.dialogs.alertAnswers = {0};
    ASSERT_TRUE(rig.save());
    EXPECT_EQ(saveFileBytes(source), before);
    ASSERT_EQ(rig.dialogs.alerts.size(), 2);
    EXPECT_EQ(rig.dialogs.alerts[1].message, L10n::VideoEditor::exportFailedTitle());
    EXPECT_EQ(rig.dialogs.alerts[1].informativeText, GIFResizeError(GIFResizeError::Code::cannotCreateDestination).description());
    EXPECT_FALSE(rig.events.contains(u"forceClose"_s));
    EXPECT_TRUE(rig.state->hasUnsavedChanges());
    EXPECT_TRUE(rig.logged(u"GIF replace original failed"_s));
}

// A resized copy of Party.GIF: proposed as Party_resized.gif, GIF only; written at the new size,
// shown, and the editor stays open on the source.
TEST(VideoEditorSave, AResizedGIFCopy)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.dir.filePath(u"Party.GIF"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(rig.dir.filePath(u"made.gif"_s), 0.2, 4, QSize(64, 48)));
    ASSERT_TRUE(QFile::rename(rig.dir.filePath(u"made.gif"_s), source));
    rig.state = saveLoadedGIFState(source);
    ASSERT_TRUE(rig.state);
    ExportSettings half = rig.state->exportSettings();
    half.dimensionPreset = ExportDimensionPreset::percent50;
    rig.state->updateExportSettings(half);
    rig.make();
    const QString copy = rig.dir.filePath(u"Party_resized.gif"_s);
    rig.dialogs.alertAnswers = {1};  // Save as Copy
    rig.dialogs.panelAnswers = {copy};
    ASSERT_TRUE(rig.save());
    ASSERT_EQ(rig.dialogs.panels.size(), 1);
    EXPECT_EQ(rig.dialogs.panels[0].proposedName, u"Party_resized.gif"_s);
    EXPECT_EQ(rig.dialogs.panels[0].fileExtensions, QStringList {u"gif"_s});
    EXPECT_EQ(rig.dialogs.panels[0].message, L10n::VideoEditor::chooseWhereToSaveFile());
    EXPECT_EQ(rig.dialogs.panels[0].nameFieldLabel, L10n::VideoEditor::fileNameLabel());
    ASSERT_TRUE(GIFResizer::metadata(copy));
    EXPECT_EQ(GIFResizer::metadata(copy)->size(), QSize(32, 24));
    EXPECT_EQ(GIFResizer::metadata(source)->size(), QSize(64, 48));
    EXPECT_EQ(rig.events.back(), u"reveal:"_s + copy);
    EXPECT_FALSE(rig.state->hasUnsavedChanges());
}

// A temporary GIF that keeps its size is copied unchanged to the export folder ("Finalizing..."
// at 0.95), off the GUI thread.
TEST(VideoEditorSave, ATemporaryGIFKeepingItsSizeIsCopied)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.captures + u"/party.gif"_s;
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(source, 0.2, 4, QSize(64, 48)));
    rig.state = saveLoadedGIFState(source);
    ASSERT_TRUE(rig.state);
    const QByteArray before = saveFileBytes(source);
    QList<std::pair<float, QString>> progress;
    QObject::connect(rig.state.get(), &VideoEditorState::exportProgressChanged,
                     [&] { progress.append({rig.state->exportProgress(), rig.state->exportStatusMessage()}); });
    rig.make();
    ASSERT_TRUE(rig.save());
    const QString destination = rig.exportFolder + u"/party.gif"_s;
    EXPECT_EQ(saveFileBytes(destination), before);
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(saveFolderNames(rig.exportFolder), QStringList {u"party.gif"_s});
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(),
                            [](const auto& p) { return qFuzzyCompare(p.first, 0.95f) && p.second == u"Finalizing..."_s; }));
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const auto& p) { return p.second == u"Preparing save..."_s; }));
    EXPECT_TRUE(rig.events.contains(u"forceClose"_s));
}

// An export error while the window is gone is logged and shows nothing.
TEST(VideoEditorSave, AnErrorWithoutAWindowIsOnlyLogged)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.dir.filePath(u"Demo.mp4"_s);
    ASSERT_TRUE(saveEditedClip(rig, source));
    rig.make();
    rig.windowGone = true;
    rig.flow->showExportError({u"Test"_s, 7, u"the disk is full"_s, {}});
    EXPECT_TRUE(rig.dialogs.alerts.isEmpty());
    EXPECT_TRUE(rig.logged(u"Export error shown to user: the disk is full"_s));
}

// Renamed in the toolbar, the video is what every later save reads, also once another file has
// taken its old name: 0.5–1.5 s of the renamed 2 s clip, its frames 5 to 14, and the newcomer left
// as it was. A file put in the renamed one's place is not the video the editor shows: the save
// is refused and writes nothing.
TEST(VideoEditorSave, ARenamedVideoIsTheOneSaved)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    enum class Then { nothing, newcomerAtTheOldName, replacedUnderTheNewName };
    const struct {
        const char* name;
        Then then;
        int answer;  // Replace Original or Save as Copy
    } cases[] = {
        {"replace", Then::nothing, 0},
        {"a newcomer, then replace", Then::newcomerAtTheOldName, 0},
        {"a newcomer, then a copy", Then::newcomerAtTheOldName, 1},
        {"replaced, then a copy", Then::replacedUnderTheNewName, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRig rig;
        const QString oldName = rig.dir.filePath(u"a.mp4"_s);
        const QString renamed = rig.dir.filePath(u"b.mp4"_s);
        const QString copy = rig.dir.filePath(u"copy.mp4"_s);
        ASSERT_TRUE(TestVideos::writeFrameCounterVideo(oldName, 20, 10));
        rig.state = loadedVideoEditorState(oldName);
        ASSERT_TRUE(rig.state);
        ASSERT_TRUE(rig.state->renameFile(u"b"_s));
        if (c.then == Then::newcomerAtTheOldName) {
            ASSERT_TRUE(TestVideos::writeFrameCounterVideo(oldName, 5, 10));
        } else if (c.then == Then::replacedUnderTheNewName) {
            const QString other = rig.dir.filePath(u"other.mp4"_s);
            ASSERT_TRUE(TestVideos::writeFrameCounterVideo(other, 20, 10));
            ASSERT_TRUE(QFile::remove(renamed) && QFile::rename(other, renamed));
        }
        rig.state->setTrimStart(editorSeconds(0.5), true);
        rig.state->setTrimEnd(editorSeconds(1.5), true);
        rig.make();
        rig.dialogs.alertAnswers = {c.answer};
        rig.dialogs.panelAnswers = {copy};
        ASSERT_TRUE(rig.save());

        if (c.then == Then::replacedUnderTheNewName) {
            ASSERT_EQ(rig.dialogs.alerts.size(), 2);
            EXPECT_EQ(rig.dialogs.alerts[1].informativeText,
                      VideoEditorExporter::description(VideoEditorExporter::ExportError::sourceChanged));
            EXPECT_FALSE(QFile::exists(copy));
            EXPECT_TRUE(rig.state->hasUnsavedChanges());
            continue;
        }
        EXPECT_EQ(rig.dialogs.alerts.size(), 1) << rig.events.join(u'\n').toStdString();
        const QString saved = c.answer == 0 ? renamed : copy;
        EXPECT_NEAR(saveProbedSeconds(saved), 1.0, 0.15);
        EXPECT_EQ(saveFrameShown(saved, 0.05), 5);
        EXPECT_EQ(saveFrameShown(saved, 0.95), 14);
        if (c.then == Then::newcomerAtTheOldName)
            EXPECT_NEAR(saveProbedSeconds(oldName), 0.5, 0.1);
    }
}

// "Save as Copy" onto the video being edited is refused with its reason, the video kept; the
// next save reads it as it was: 0.5–1.5 s, frames 5 to 14, nothing filled in.
TEST(VideoEditorSave, ACopyOverTheEditedVideoIsRefused)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.dir.filePath(u"Demo.mp4"_s);
    ASSERT_TRUE(TestVideos::writeFrameCounterVideo(source, 20, 10));
    rig.state = loadedVideoEditorState(source);
    ASSERT_TRUE(rig.state);
    rig.state->setTrimStart(editorSeconds(0.5), true);
    rig.state->setTrimEnd(editorSeconds(1.5), true);
    rig.make();
    rig.dialogs.alertAnswers = {1};  // Save as Copy
    rig.dialogs.panelAnswers = {source};
    ASSERT_TRUE(rig.save());
    ASSERT_EQ(rig.dialogs.alerts.size(), 2);
    EXPECT_EQ(rig.dialogs.alerts[1].message, L10n::VideoEditor::exportFailedTitle());
    EXPECT_EQ(rig.dialogs.alerts[1].informativeText, L10n::VideoEditor::copyOverEditedVideo());
    EXPECT_NEAR(saveProbedSeconds(source), 2.0, 0.15);
    EXPECT_TRUE(rig.state->hasUnsavedChanges());
    EXPECT_FALSE(rig.state->isExporting());

    const QString copy = rig.dir.filePath(u"Demo_trimmed.mp4"_s);
    rig.dialogs.alertAnswers = {1};
    rig.dialogs.panelAnswers = {copy};
    ASSERT_TRUE(rig.save());
    EXPECT_NEAR(saveProbedSeconds(copy), 1.0, 0.15);
    EXPECT_EQ(saveFrameShown(copy, 0.05), 5);
    EXPECT_EQ(saveFrameShown(copy, 0.95), 14);
}

// A temporary recording trimmed from 2 s to 1 s and saved: its history record, as App wires the
// history, names the saved file with that file's length and size.
TEST(VideoEditorSave, TheHistoryRecordTakesTheSavedLengthAndSize)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    SaveRig rig;
    const QString source = rig.captures + u"/Recording.mp4"_s;
    ASSERT_TRUE(saveEditedClip(rig, source));
    CaptureHistoryStore& history = CaptureHistoryStore::shared();
    history.addCapture(source, CaptureHistoryType::video, 2.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return history.hasRecord(source); }, 5000));
    rig.updateHistory = videoEditorSaveFlowDependencies().updateHistoryFilePath;
    rig.make();
    ASSERT_TRUE(rig.save());

    const QString destination = rig.exportFolder + u"/Recording.mp4"_s;
    const std::optional<QList<CaptureHistoryRecord>> records = history.readRecords();
    ASSERT_TRUE(records);
    const auto record = std::ranges::find(*records, destination, &CaptureHistoryRecord::filePath);
    ASSERT_NE(record, records->end());
    ASSERT_TRUE(record->duration);
    EXPECT_NEAR(*record->duration, saveProbedSeconds(destination), 0.01);
    EXPECT_NEAR(*record->duration, 1.0, 0.15);
    EXPECT_EQ(record->fileSize, QFileInfo(destination).size());
    history.removeByFilePath(destination);
}
