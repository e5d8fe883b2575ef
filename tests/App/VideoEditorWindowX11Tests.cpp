#include "App/Wiring/VideoEditorWiring.h"

#include "VideoEditorViewRig.h"

#include "Features/VideoEditor/Managers/VideoEditorWindow.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Features/VideoEditor/VideoEditorWorkingFolder.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessItem.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Settings/GeneralSettings.h"
#include "support/CountingFileAccess.h"
#include "support/ScriptedCloudManager.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct WindowRigReveal : FileManagerReveal {
    QStringList revealed;
    void reveal(const QString& path, Completion done) override
    {
        revealed << path;
        if (done)
            done(true);
    }
};

// A manager of the test's own over real editor states and windows; the cards, the cloud, the
// dialogs, the reveal and the activation policy are the test's.
struct VideoEditorWindowRig {
    TestLogger log;
    UserDefaults defaults{QString()};
    StoredActivation storedActivation;
    ApplicationActivation& activation;
    ScriptedWindowDialogs dialogs;
    ScriptedCloudManager cloud;
    NotificationCenter center;
    CountingFileAccess fileAccess;
    WindowRigReveal reveal;
    QList<QuickAccessItem> items;
    QList<QUuid> paused, resumed;
    QList<std::pair<QUuid, bool>> windowOpen;
    bool annotateOpen = false;
    std::unique_ptr<VideoEditorManager> manager;

    // `activation`: the policy the manager changes; none: one of the rig's own that touches no window.
    explicit VideoEditorWindowRig(ApplicationActivation* processActivation = nullptr)
        : activation(processActivation ? *processActivation : storedActivation)
    {
        defaults.set(GeneralSettingKeys::showDockIcon, false);
        AnnotateQuickAccessLink link;
        link.items = [this] { return items; };
        link.pauseCountdownForEditingItem = [this](const QUuid& id) { paused << id; };
        link.resumeCountdownForEditingItem = [this](const QUuid& id) { resumed << id; };
        link.setWindowOpen = [this](const QUuid& id, bool open) { windowOpen.append({id, open}); };
        manager = std::make_unique<VideoEditorManager>(VideoEditorManager::Dependencies{
            .logger = log,
            .activation = activation,
            .defaults = defaults,
            .quickAccess = link,
            .controllerDependencies = [this, link] { return controllerDependencies(link); },
            .annotateHasOpenWindows = [this] { return annotateOpen; },
            .windows = [] { return QList<QWindow*>(); },
        });
    }

    VideoEditorWindowController::Dependencies controllerDependencies(const AnnotateQuickAccessLink& link)
    {
        return {
            .logger = log,
            .fileAccess = fileAccess,
            .dialogs = dialogs,
            .makeState = [](const QString& path, const std::optional<QString>& original) {
                return makeVideoEditorState(PlatformServices::shared(), path, original);
            },
            .saveFlow = [this] { return saveFlowDependencies(); },
            .mainViewParts = [this] {
                return VideoEditorMainView::Parts{
                    .bottomBar = {.cloud = cloud, .center = center, .fileAccess = fileAccess, .logger = log, .dialogs = dialogs,
                                  .isUploadActionEnabled = [] { return true; }, .copyText = [](const QString&) {},
                                  .playSound = [](QStringView) {}, .setCloudURL = {}, .showUploadError = {}},
                    .background = videoBackgroundSidebarDependencies(),
                    .center = center,
                };
            },
            .quickAccess = link,
        };
    }

    VideoEditorSaveFlow::Dependencies saveFlowDependencies()
    {
        return {
            .logger = log,
            .dialogs = dialogs,
            .fileAccess = fileAccess,
            .reveal = reveal,
            .cloud = cloud,
            .exporter = videoEditorExporterDependencies(),
            .ensureExportDirectory = [](const QString&) { return std::optional<QString>(); },
            .isTempFile = [](const QString&) { return false; },
            .updateHistoryFilePath = [](const QString&, const QString&, std::optional<double>) {},
            .copyEditedCaptureIfEnabled = [](const QString&) {},
            .deleteRecordingMetadata = [](const QString&) {},
            .dismissCard = [](const QUuid&) {},
            .refreshItemThumbnail = [](const QUuid&, std::function<void()> done) {
                if (done)
                    done();
            },
            .setCloudURL = [](const QUuid&, const QUrl&, const QString&) {},
            .isUploadActionEnabled = [] { return false; },
            .copyText = [](const QString&) {},
            .playSound = [](QStringView) {},
        };
    }

    int logCount(const QString& message) { return int(log.lines().filter(message).size()); }
};

QString windowRigClip(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!QFile::exists(path))
        TestVideos::writeBinaryCounterVideo(path, 60, 30, QSize(320, 180));
    return path;
}

bool windowRigClosed(VideoEditorWindowController* controller)
{
    return !controller->window() || controller->window()->isClosed();
}

}  // namespace

// One window per card and per path spelling; a file a card holds opens the card's editor; a card
// that is not a video opens nothing.
TEST(VideoEditorWindowX11, TheManagerKeepsOneWindowPerCardAndPerFile)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    VideoEditorWindowRig rig;
    const QString clip = windowRigClip(dir, u"clip.mp4"_s);
    QuickAccessItem card = QuickAccessItem::video(clip, QImage(), 2.0);
    card.cloudURL = QUrl(u"https://cloud.test/old"_s);
    card.cloudKey = u"old-key"_s;
    rig.items = {card};

    rig.manager->openEditor(card);
    rig.manager->openEditor(card);
    ASSERT_EQ(rig.manager->windowControllers().size(), 1);
    VideoEditorWindowController* controller = rig.manager->windowController(card.id);
    ASSERT_TRUE(controller);
    EXPECT_EQ(rig.logCount(u"Video editor reused"_s), 1);
    EXPECT_EQ(rig.paused, QList<QUuid>{card.id});
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::regular);
    EXPECT_EQ(controller->state()->cloudKey(), std::optional<QString>(u"old-key"_s));
    EXPECT_EQ(controller->window()->size(), VideoEditorWindow::defaultContentSize);
    EXPECT_EQ(controller->window()->minimumSize(), VideoEditorWindow::minimumContentSize);

    // The card's file through another spelling still reaches the card's editor.
    ASSERT_TRUE(rig.manager->openEditor(dir.path() + u"/./clip.mp4"_s, u"/elsewhere.mp4"_s));
    EXPECT_EQ(rig.manager->windowControllers().size(), 1);

    // Files without a card: one editor per spelling.
    const QString other = windowRigClip(dir, u"other.mp4"_s);
    ASSERT_TRUE(rig.manager->openEditor(other, std::nullopt));
    ASSERT_TRUE(rig.manager->openEditor(dir.path() + u"/./other.mp4"_s, std::nullopt));
    ASSERT_TRUE(rig.manager->openEditor(other, std::nullopt));
    EXPECT_EQ(rig.manager->windowControllers().size(), 3);

    QuickAccessItem picture = QuickAccessItem::dadevoviza(dir.filePath(u"shot.png"_s), QImage());
    rig.manager->openEditor(picture);
    EXPECT_FALSE(rig.manager->openEditor(dir.filePath(u"notes.txt"_s), std::nullopt));
    EXPECT_EQ(rig.manager->windowControllers().size(), 3);

    for (VideoEditorWindowController* open : rig.manager->windowControllers())
        open->window()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.manager->hasOpenWindows(); }, 5000));
    EXPECT_EQ(rig.resumed, QList<QUuid>{card.id});
    EXPECT_TRUE(rig.windowOpen.contains(std::pair(card.id, true)));
    EXPECT_TRUE(rig.windowOpen.contains(std::pair(card.id, false)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.activation.policy() == ActivationPolicy::accessory; }, 2000));
    EXPECT_EQ(rig.fileAccess.begun, rig.fileAccess.stopped);
}

// A file handed over by the empty editor opens in a window of its own and the empty one closes;
// the dropped file's working copy goes when its editor closes. An annotation editor still open
// keeps the application in the task bar.
TEST(VideoEditorWindowX11, ADropReplacesTheEmptyEditorAndItsWorkingCopyGoesWithItsEditor)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    VideoEditorWindowRig rig;
    rig.manager->openEmptyEditor();
    rig.manager->openEmptyEditor();
    VideoEditorWindowController* empty = rig.manager->emptyWindowController();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmptyState());
    EXPECT_EQ(rig.logCount(u"Empty video editor reused"_s), 1);

    const QString working = dir.filePath(u"VideoEditor_TEST"_s);
    ASSERT_TRUE(QDir().mkpath(working));
    const QString copy = working + u"/dropped.mp4"_s;
    ASSERT_TRUE(QFile::copy(windowRigClip(dir, u"dropped.mp4"_s), copy));
    ASSERT_TRUE(empty->onVideoLoaded);
    empty->onVideoLoaded({.url = copy, .originalURL = dir.filePath(u"dropped.mp4"_s), .workingFolder = working});

    EXPECT_TRUE(windowRigClosed(empty));
    VideoEditorWindowController* opened = rig.manager->windowController(copy);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->state()->originalURL(), dir.filePath(u"dropped.mp4"_s));
    EXPECT_FALSE(rig.manager->emptyWindowController());
    rig.manager->openEmptyEditor();
    ASSERT_TRUE(rig.manager->emptyWindowController());
    EXPECT_NE(rig.manager->emptyWindowController(), empty);

    rig.annotateOpen = true;
    rig.manager->emptyWindowController()->window()->close();
    opened->window()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(working); }, 5000));
    QTest::qWait(50);
    EXPECT_FALSE(rig.manager->hasOpenWindows());
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::regular);
}

// "Save as Copy" of a dropped file starts in the dragged file's folder; a copy the user saves into
// the working folder all the same outlives the editor and the next start's sweep, while the
// working copy goes with the editor.
TEST(VideoEditorWindowX11, ACopySavedIntoADroppedFilesWorkingFolderOutlivesTheEditor)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString movies = dir.filePath(u"Movies"_s);
    const QString temporary = dir.filePath(u"tmp"_s);
    ASSERT_TRUE(QDir().mkpath(movies) && QDir().mkpath(temporary));
    const QString dragged = windowRigClip(dir, u"Movies/dropped.mp4"_s);
    const auto dropped = makeVideoEditorWorkingCopy(dragged, temporary);
    ASSERT_TRUE(dropped.has_value()) << dropped.error().description().toStdString();

    VideoEditorWindowRig rig;
    rig.manager->openEmptyEditor();
    ASSERT_TRUE(rig.manager->emptyWindowController());
    rig.manager->emptyWindowController()->onVideoLoaded(*dropped);
    VideoEditorWindowController* opened = rig.manager->windowController(dropped->url);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened->state()->duration().seconds() > 1; }, 20000));
    opened->state()->setTrimEnd(editorSeconds(1.0), true);

    const QString saved = QDir(*dropped->workingFolder).filePath(u"dropped_trimmed.mp4"_s);
    rig.dialogs.alertAnswers = {1};
    rig.dialogs.savePanelAnswers = {saved};
    opened->showSaveConfirmation();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened->saveFlow()->isBusy(); }, 120000));
    const auto panel = std::find_if(rig.dialogs.shown.begin(), rig.dialogs.shown.end(),
                                    [](const ScriptedWindowDialogs::Shown& s) { return s.savePanel.has_value(); });
    ASSERT_NE(panel, rig.dialogs.shown.end());
    EXPECT_EQ(panel->savePanel->directory, movies);
    ASSERT_TRUE(QFileInfo(saved).isFile()) << rig.dialogs.alertMessages().join(u", "_s).toStdString();

    opened->window()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(dropped->url); }, 5000));
    EXPECT_TRUE(QFileInfo(saved).isFile());
    sweepVideoEditorWorkingFolders(temporary);
    EXPECT_TRUE(QFileInfo(saved).isFile());
    EXPECT_TRUE(QFileInfo(dragged).isFile());
}

// Closing: a clean editor closes at once; an edited one asks, and Cancel keeps it, Save runs the
// save's question, Don't Save closes it and resumes the card's countdown. The modified mark
// follows the edits; the window floats only while active.
TEST(VideoEditorWindowX11, TheCloseGuardAsksOnlyWithUnsavedEdits)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    VideoEditorWindowRig rig;
    const QString clip = windowRigClip(dir, u"clip.mp4"_s);
    const QuickAccessItem card = QuickAccessItem::video(clip, QImage(), 2.0);
    rig.items = {card};

    rig.manager->openEditor(card);
    VideoEditorWindowController* controller = rig.manager->windowController(card.id);
    ASSERT_TRUE(controller);
    VideoEditorWindow* window = controller->window();
    VideoEditorState& state = *controller->state();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.duration().seconds() > 1; }, 20000));
    EXPECT_EQ(window->windowTitle(), u"clip.mp4[*]"_s);
    EXPECT_FALSE(window->isWindowModified());

    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(fixture.isConnected());
    const auto states = [&] { return fixture.windowStates(uint32_t(window->window()->winId())); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return states().contains(u"_NET_WM_STATE_ABOVE"_s); }, 5000))
        << states().join(u' ').toStdString();
    const uint32_t other = fixture.showManaged(QRect(100, 100, 300, 200), Qt::darkCyan, u"Other"_s);
    ASSERT_TRUE(fixture.activate(other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !states().contains(u"_NET_WM_STATE_ABOVE"_s); }, 5000))
        << states().join(u' ').toStdString();
    controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    state.setTrimEnd(editorSeconds(1.5), true);
    EXPECT_TRUE(window->isWindowModified());

    rig.dialogs.alertAnswers = {2};  // Cancel
    window->close();
    ASSERT_EQ(rig.dialogs.alertMessages(), QStringList{L10n::VideoEditor::unsavedChangesTitle()});
    const AnnotateAlertRequest& asked = *rig.dialogs.shown.back().alert;
    EXPECT_EQ(asked.buttons, (QStringList{L10n::VideoEditor::save(), L10n::VideoEditor::dontSave(), L10n::Common::cancel()}));
    EXPECT_FALSE(window->isClosed());

    rig.dialogs.alertAnswers = {0, 2};  // Save, then Cancel in the save's own question
    window->close();
    EXPECT_EQ(rig.dialogs.alertMessages().last(), L10n::VideoEditor::saveEditedVideoTitle());
    EXPECT_FALSE(window->isClosed());
    EXPECT_TRUE(state.hasUnsavedChanges());

    rig.dialogs.alertAnswers = {1};  // Don't Save
    window->close();
    EXPECT_TRUE(window->isClosed());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.resumed == QList<QUuid>{card.id}; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.manager->hasOpenWindows(); }, 2000));
}

// A clean editor's close asks nothing and pauses the player.
TEST(VideoEditorWindowX11, ACleanEditorClosesWithoutAsking)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    VideoEditorWindowRig rig;
    ASSERT_TRUE(rig.manager->openEditor(windowRigClip(dir, u"clip.mp4"_s), std::nullopt));
    VideoEditorWindowController* controller = rig.manager->windowControllers().value(0);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->state()->duration().seconds() > 1; }, 20000));
    controller->state()->play();
    controller->window()->close();
    EXPECT_TRUE(rig.dialogs.shown.empty());
    EXPECT_TRUE(controller->window()->isClosed());
    EXPECT_FALSE(controller->state()->playbackState().isPlaying());
}

// A recording cut off before its index was written: the editor says the file cannot be opened,
// naming it, offers no save over it, and closes.
TEST(VideoEditorWindowX11, AVideoWithoutItsIndexIsReportedAndItsEditorCloses)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    VideoEditorWindowRig rig;
    const QString clip = windowRigClip(dir, u"clip.mp4"_s);
    QFile cut(clip);
    ASSERT_TRUE(cut.resize(cut.size() * 6 / 10));  // the index ("moov") is written last
    const qint64 cutSize = QFileInfo(clip).size();
    VideoEditorWindowController* controller = nullptr;
    bool offeredSave = false;
    rig.dialogs.onShown = [&](const ScriptedWindowDialogs::Shown& shown) {
        if (shown.alert && shown.alert->message == L10n::VideoEditor::saveEditedVideoTitle())
            offeredSave = true;
        if (!shown.errorMessage.isEmpty() && controller)
            controller->showSaveConfirmation();  // Convert, clicked while the message shows
    };

    QElapsedTimer opened;
    opened.start();
    ASSERT_TRUE(rig.manager->openEditor(clip, std::nullopt));
    controller = rig.manager->windowControllers().value(0);
    ASSERT_TRUE(controller);
    VideoEditorWindow* const shownOver = controller->window();
    const QPointer<VideoEditorWindow> window = shownOver;
    const auto reported = [&] {
        return std::ranges::any_of(rig.dialogs.shown, [](const auto& shown) { return !shown.errorMessage.isEmpty(); });
    };
    ASSERT_TRUE(QTest::qWaitFor(reported, 2000 - int(std::min<qint64>(opened.elapsed(), 2000))));
    const auto error = std::ranges::find_if(rig.dialogs.shown, [](const auto& shown) { return !shown.errorMessage.isEmpty(); });
    EXPECT_EQ(error->errorMessage, L10n::VideoEditor::invalidFileTitle());
    EXPECT_EQ(error->errorText, L10n::VideoEditor::fileCannotBeOpened(u"clip.mp4"_s));
    EXPECT_TRUE(error->errorText.contains(u"clip.mp4"_s));
    EXPECT_EQ(error->window, shownOver);
    EXPECT_FALSE(offeredSave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.manager->hasOpenWindows(); }, 5000));
    EXPECT_TRUE(!window || window->isClosed());
    EXPECT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(QFileInfo(clip).size(), cutSize);  // left as it was
}

// The process's task-bar policy: an editor puts the application in the task bar, and closing it
// beside an open annotation editor leaves it there, so the other window keeps its entry.
TEST(VideoEditorWindowX11, ClosingBesideAnAnnotationEditorKeepsTheTaskBarEntry)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    ApplicationActivation& process = ApplicationActivation::shared();
    const ActivationPolicy before = process.policy();
    process.setPolicy(ActivationPolicy::accessory);
    QTemporaryDir dir;
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(fixture.isConnected());
    {
        VideoEditorWindowRig rig(&process);
        QWidget annotationEditor;
        annotationEditor.setWindowTitle(u"Annotation editor"_s);
        annotationEditor.resize(300, 200);
        annotationEditor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&annotationEditor));
        const auto skips = [&] {
            return fixture.windowStates(uint32_t(annotationEditor.window()->winId())).contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s);
        };
        EXPECT_TRUE(QTest::qWaitFor(skips, 3000));

        ASSERT_TRUE(rig.manager->openEditor(windowRigClip(dir, u"clip.mp4"_s), std::nullopt));
        EXPECT_EQ(process.policy(), ActivationPolicy::regular);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !skips(); }, 3000));

        rig.annotateOpen = true;
        rig.manager->windowControllers().value(0)->window()->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.manager->hasOpenWindows(); }, 2000));
        QTest::qWait(100);
        EXPECT_EQ(process.policy(), ActivationPolicy::regular);
        EXPECT_FALSE(skips());
    }
    process.setPolicy(before);
}

// A second editor opened while the first fills the screen comes to the front with the keyboard,
// above the first, however long the window manager takes to map it.
TEST(VideoEditorWindowX11, ASecondEditorOpensInFrontOfAMaximisedOne)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    VideoEditorWindowRig rig;
    X11WindowFixture x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(rig.manager->openEditor(windowRigClip(dir, u"first.mp4"_s), std::nullopt));
    ASSERT_EQ(rig.manager->windowControllers().size(), 1);
    QWidget* first = rig.manager->windowControllers().constFirst()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    first->showMaximized();
    const uint32_t firstId = uint32_t(first->winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.windowStates(firstId).contains(u"_NET_WM_STATE_MAXIMIZED_VERT"_s); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->isActiveWindow(); }, 5000));
    // The user works in it: the window manager's focus-stealing rule then weighs a new window
    // against that click.
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    input.move(first->mapToGlobal(QPoint(first->width() / 2, 8)));
    input.button(1, true);
    input.button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(QGuiApplication::mouseButtons() & Qt::LeftButton) && first->isActiveWindow(); }, 5000));

    ASSERT_TRUE(rig.manager->openEditor(windowRigClip(dir, u"second.mp4"_s), std::nullopt));
    ASSERT_EQ(rig.manager->windowControllers().size(), 2);
    QWidget* second = nullptr;
    for (VideoEditorWindowController* controller : rig.manager->windowControllers())
        if (controller->window() != first)
            second = controller->window();
    ASSERT_TRUE(second);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    const uint32_t secondId = uint32_t(second->winId());
    const auto inFront = [&] {
        const QList<uint32_t> stacking = x.clientStacking();
        return stacking.indexOf(secondId) > stacking.indexOf(firstId) && stacking.contains(firstId) && second->isActiveWindow();
    };
    EXPECT_TRUE(QTest::qWaitFor(inFront, 5000));
    // And stays there.
    QTest::qWait(300);
    EXPECT_TRUE(inFront());

    for (VideoEditorWindowController* open : rig.manager->windowControllers())
        open->window()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.manager->hasOpenWindows(); }, 5000));
}
