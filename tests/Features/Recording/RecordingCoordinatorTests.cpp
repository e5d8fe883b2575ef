#include "Features/Recording/RecordingCoordinator.h"

#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Localization/Texts/Camera.h"
#include "Shared/Localization/Texts/Microphone.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/Recording.h"
#include "support/RecordingSessionFakes.h"
#include "support/ScriptedRecordingParts.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>

using namespace Qt::StringLiterals;
using SessionFakes::Toolbar;

namespace {

class PlayedSounds final : public SoundPlayer {
public:
    QStringList played;
    bool preload(const QString&) override { return true; }
    bool play(const QString& eventID) override
    {
        played << eventID;
        return true;
    }
};

// A playable movie of one second, made once.
const QString& playableMovie()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(u"movie.mp4"_s);
        return TestVideos::writeSplitColourVideo(file, 64, 48, 25) ? file : QString();
    }();
    return path;
}

const AreaSelectionKeyEvent escapeKey{.keyCode = AreaSelectionKeyEvent::escapeKeyCode};
// The recording application-capture shortcut as it comes: the A key alone.
const AreaSelectionKeyEvent applicationKey{.keyCode = AreaSelectionKeyEvent::letterKeyCodes[0]};
const QRectF area(100, 100, 640, 480);
const WindowCaptureTarget picked{.windowID = 77, .frame = QRectF(40, 60, 500, 400), .displayID = 1, .title = u"Editor"_s, .ownerPID = 4242};

// The coordinator over the real engine on scripted parts, the fake windows, a save folder in a
// temporary folder, two screens and answers chosen by the test.
struct Rig {
    TestLogger log;
    QTemporaryDir dir;
    UserDefaults defaults{QString()};
    FeatureAvailability availability{log.logger(), [](const QString&) {}};
    ScriptedRecordingParts* parts = nullptr;
    std::unique_ptr<ScreenRecordingManager> engine;
    std::shared_ptr<PlayedSounds> player = std::make_shared<PlayedSounds>();
    SoundManager sounds{defaults, player};
    SessionFakes::Windows windows{defaults};

    QList<QRectF> screens{QRectF(0, 0, 1920, 1080), QRectF(1920, 0, 1280, 1024)};
    std::optional<QString> exportFolder;
    std::deque<int> alertAnswers;
    std::function<void(const RecordingSessionUI::Alert&)> onAlert;
    std::optional<std::error_code> planError;
    int alertsBroughtForward = 0;
    QList<RecordingSessionUI::Alert> alerts;
    struct Toast {
        QString message;
        AppToastStyle style;
        double seconds;  // 0: it stays until dismissed or closed
        int countdownsBefore = 0;  // countdowns made when it was shown
        std::optional<QString> revealedFile;
        std::shared_ptr<bool> dismissed = std::make_shared<bool>(false);
    };
    QList<Toast> toasts;
    bool soundServer = true;
    QList<RecordingPrivacyPane> openedPanes;
    RecordingCoordinator::KeyHandler localKeys, globalKeys;
    // Before the coordinator: its monitor tokens look these up when it goes.
    uint64_t monitors = 0;
    std::map<const void*, uint64_t> slotOwner;
    bool selectionPresenting = false;
    std::optional<AreaSelectionSessionOptions> selection;
    std::function<void(const AreaSelectionOutcome&)> selectionDone;
    std::optional<std::optional<WindowCaptureTarget>> contextAskedFor;
    int ended = 0;

    std::unique_ptr<RecordingCoordinator> coordinator;

    Rig()
    {
        auto owned = std::make_unique<ScriptedRecordingParts>(log);
        parts = owned.get();
        parts->movieSource = playableMovie();
        engine = std::make_unique<ScreenRecordingManager>(std::move(owned));
        exportFolder = dir.filePath(u"Export"_s);
        QDir().mkpath(*exportFolder);
        defaults.set(u"playSounds"_s, true);

        RecordingCoordinator::Dependencies d{.recorder = *engine,
                                             .defaults = defaults,
                                             .logger = log.logger(),
                                             .availability = availability,
                                             .sounds = sounds,
                                             .movieProbe = ffmpegMovieFileProbe(),
                                             .windows = windows.factories()};
        d.screenFrames = [this] { return screens; };
        d.isSelectionPresenting = [this] { return selectionPresenting; };
        d.selectionMode = [] { return SelectionMode::recording; };
        d.startSelection = [this](AreaSelectionSessionOptions options, std::function<void(const AreaSelectionOutcome&)> done) {
            selection = std::move(options);
            selectionDone = std::move(done);
        };
        d.ensureExportDirectory = [this](const QString&) { return exportFolder; };
        d.makeRecordingSavePlan = [this](const QString& folder) -> std::expected<RecordingSavePlan, std::error_code> {
            if (planError)
                return std::unexpected(*planError);
            const QString processing = dir.filePath(u"Processing/%1"_s.arg(++plans));
            QDir().mkpath(processing);
            return RecordingSavePlan{folder, processing, true};
        };
        d.captureContext = [this](const std::optional<WindowCaptureTarget>& target) {
            contextAskedFor = target;
            return CaptureContext{u"Editor"_s, std::nullopt};
        };
        d.installLocalKeyMonitor = [this](RecordingCoordinator::KeyHandler handler) { return monitor(localKeys, std::move(handler)); };
        d.installGlobalKeyMonitor = [this](RecordingCoordinator::KeyHandler handler) { return monitor(globalKeys, std::move(handler)); };
        d.runModalAlert = [this](const RecordingSessionUI::Alert& alert) {
            alerts << alert;
            if (onAlert)
                onAlert(alert);
            if (alertAnswers.empty())
                return -1;
            const int answer = alertAnswers.front();
            alertAnswers.pop_front();
            return answer;
        };
        d.bringModalAlertForward = [this] { ++alertsBroughtForward; };
        d.openPrivacySettings = [this](RecordingPrivacyPane pane) { openedPanes << pane; };
        d.showToast = [this](const QString& message, AppToastStyle style, double seconds) {
            toasts << Toast{message, style, seconds, windows.countdownsMade};
        };
        d.showStayingToast = [this](const QString& message, AppToastStyle style, const std::optional<QString>& file) {
            toasts << Toast{message, style, 0, windows.countdownsMade, file};
            return [dismissed = toasts.back().dismissed] { *dismissed = true; };
        };
        d.soundServerRunning = [this] { return soundServer; };
        coordinator = std::make_unique<RecordingCoordinator>(std::move(d));
    }

    // A key monitor: its handler lives in `slot` until its token goes.
    std::shared_ptr<void> monitor(RecordingCoordinator::KeyHandler& slot, RecordingCoordinator::KeyHandler handler)
    {
        slot = std::move(handler);
        const uint64_t id = ++monitors;
        slotOwner[&slot] = id;
        return std::shared_ptr<void>(new int(0), [this, &slot, id](void* token) {
            delete static_cast<int*>(token);
            if (slotOwner[&slot] == id)
                slot = nullptr;
        });
    }
    // A key sent to this program: whether it was swallowed; none when no monitor was there.
    std::optional<bool> press(const AreaSelectionKeyEvent& key)
    {
        if (!localKeys)
            return std::nullopt;
        return localKeys(key);
    }

    void show(const QRectF& rect = area, RecordingCaptureMode mode = RecordingCaptureMode::area,
              std::optional<WindowCaptureTarget> target = std::nullopt)
    {
        coordinator->showToolbar(rect, mode, target, [this] { ++ended; });
    }
    Toolbar& toolbar() { return *windows.toolbar(); }
    // Lets the queued steps run: each waits for nothing but the event loop.
    void settle()
    {
        for (int i = 0; i < 30; ++i)
            QCoreApplication::processEvents();
    }
    // The engine records and the recording screen is up.
    bool recording()
    {
        return engine->state() == RecordingState::recording && !coordinator->isStartingRecording() && windows.toolbar()
               && toolbar().mode == Toolbar::Mode::bar;
    }
    // From the record panel to a running recording.
    bool record()
    {
        toolbar().pressRecord();
        return QTest::qWaitFor([&] { return recording(); });
    }
    bool showAndRecord()
    {
        show();
        return record();
    }
    int logged(const QString& text) { return int(log.lines().filter(text).size()); }
    QStringList exported() const { return QDir(*exportFolder).entryList(QDir::Files); }
    QVariant lastArea() const { return defaults.value(u"recording.lastAreaRect"_s); }
    // Everything of the session is gone: no window, no recording, the callback run once.
    void expectSessionGone(int endings = 1)
    {
        settle();
        EXPECT_FALSE(coordinator->isActive());
        EXPECT_EQ(ended, endings);
        EXPECT_EQ(windows.live(), 0) << windows.journal.join(u", ").toStdString();
        EXPECT_EQ(engine->state(), RecordingState::idle);
        EXPECT_FALSE(localKeys);
        EXPECT_FALSE(globalKeys);
    }

    int plans = 0;
};

QVariantMap rectMap(const QRectF& r)
{
    return {{u"x"_s, r.x()}, {u"y"_s, r.y()}, {u"width"_s, r.width()}, {u"height"_s, r.height()}};
}

}  // namespace

TEST(RecordingCoordinator, OneSessionAtATimeWithItsPanelAndAnOverlayPerScreen)
{
    Rig r;
    r.show();
    ASSERT_TRUE(r.coordinator->isActive());
    ASSERT_EQ(r.windows.toolbars.size(), 1u);
    EXPECT_EQ(r.toolbar().anchor, area);
    EXPECT_EQ(r.toolbar().state().captureMode(), RecordingCaptureMode::area);
    ASSERT_EQ(r.windows.overlays.size(), 2u);
    for (const auto* overlay : r.windows.overlays) {
        EXPECT_TRUE(overlay->interaction);
        EXPECT_TRUE(overlay->shown);
        EXPECT_EQ(overlay->highlight, area);
        EXPECT_EQ(overlay->accent, QColor(203, 56, 139));
    }
    EXPECT_EQ(r.windows.overlays[1]->screen, r.screens[1]);
    EXPECT_EQ(r.lastArea(), QVariant(rectMap(area)));
    EXPECT_EQ(r.logged(u"Recording panel shown {mode=area, origin=100,100, rect=640x480, windowTarget=false}"_s), 1);

    // A second request is refused: its own callback runs at once, the session goes on.
    int refused = 0;
    r.coordinator->showToolbar(QRectF(0, 0, 10, 10), RecordingCaptureMode::area, std::nullopt, [&] { ++refused; });
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(r.windows.toolbarsMade, 1);
    EXPECT_EQ(r.ended, 0);
    EXPECT_EQ(r.logged(u"Recording toolbar request ignored: coordinator active"_s), 1);

    // The tray's stop leaves the record panel alone.
    r.coordinator->stopFromStatusItem();
    r.settle();
    EXPECT_TRUE(r.coordinator->isActive());

    // Escape ends it; the key goes no further.
    EXPECT_EQ(r.press(escapeKey), true);
    r.expectSessionGone();

    // In application mode the overlays only show the window's frame.
    r.show(picked.frame, RecordingCaptureMode::application, picked);
    EXPECT_EQ(r.toolbar().state().captureMode(), RecordingCaptureMode::application);
    for (const auto* overlay : r.windows.overlays)
        EXPECT_FALSE(overlay->interaction);
    EXPECT_EQ(r.coordinator->selectedWindowTarget(), picked);
    // While the selection overlay is up, Escape is its own.
    r.selectionPresenting = true;
    EXPECT_EQ(r.press(escapeKey), false);
    r.settle();
    EXPECT_TRUE(r.coordinator->isActive());
    r.selectionPresenting = false;
    r.coordinator->deleteFromShortcut();
    r.expectSessionGone(2);
    EXPECT_TRUE(r.player->played.contains(u"trash-empty"_s)) << "Funk";
}

TEST(RecordingCoordinator, ARecordingFromThePanelToTheResult)
{
    Rig r;
    r.defaults.set(u"recording.highlightClicks"_s, true);
    r.defaults.set(u"recording.showKeystrokes"_s, true);
    r.defaults.set(u"recording.dimNonSelectedArea"_s, false);
    r.show(picked.frame, RecordingCaptureMode::application, picked);
    r.toolbar().pressRecord();
    EXPECT_TRUE(r.toolbar().state().isPreparingToRecord());
    EXPECT_FALSE(r.toolbar().visible) << "the panel goes during the countdown";
    ASSERT_EQ(r.windows.countdowns.size(), 1u);
    EXPECT_EQ(r.windows.countdown()->centeredIn, picked.frame);
    for (const auto* overlay : r.windows.overlays)
        EXPECT_FALSE(overlay->interaction);
    // A second press while the attempt runs starts nothing.
    r.toolbar().pressRecord();
    EXPECT_EQ(r.logged(u"Recording start blocked: recorder busy {source=panel, state=preparing}"_s), 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return r.recording(); }));
    EXPECT_EQ(r.windows.countdownsMade, 1);
    EXPECT_EQ(r.windows.countdown(), nullptr);
    EXPECT_EQ(r.windows.countdownsMade, 1);
    EXPECT_EQ(r.engine->windowTarget(), picked);
    EXPECT_EQ(r.contextAskedFor, std::optional(std::optional(picked)));
    EXPECT_TRUE(r.toolbar().visible) << "the bar shows";
    EXPECT_FALSE(r.toolbar().state().isPreparingToRecord());
    EXPECT_FALSE(r.localKeys) << "Escape no longer cancels";
    for (const auto* overlay : r.windows.overlays) {
        EXPECT_FALSE(overlay->interaction);
        EXPECT_FALSE(overlay->dim);
    }
    // Our windows are out of the video, but for the drawings, the clicks and the badge.
    EXPECT_TRUE(r.engine->excludesOwnApplication());
    ASSERT_TRUE(r.windows.overlay(u"drawing") && r.windows.overlay(u"clicks") && r.windows.overlay(u"keys"));
    EXPECT_EQ(r.engine->exceptedWindowIDs(),
              (QSet<uint32_t>{r.windows.overlay(u"drawing")->number, r.windows.overlay(u"clicks")->number, r.windows.overlay(u"keys")->number}));
    EXPECT_EQ(r.windows.overlay(u"camera"), nullptr);

    // The effects reach their windows; clicks without the halo.
    ASSERT_EQ(r.windows.sources.size(), 2u);
    SessionFakes::Sources* mouse = r.windows.sources[0];
    SessionFakes::Sources* keys = r.windows.sources[1];
    EXPECT_TRUE(mouse->running && keys->running);
    ASSERT_TRUE(mouse->down);
    EXPECT_FALSE(mouse->moved);
    mouse->down(QPointF(200, 200));
    keys->keystroke(u"⌃ C"_s);
    EXPECT_TRUE(r.windows.journal.contains(u"clicks click"_s));
    EXPECT_TRUE(r.windows.journal.contains(u"keys key ⌃ C"_s));
    EXPECT_FALSE(r.windows.journal.contains(u"clicks halo on"_s));
    // The palette follows the annotate button, and moves there only while drawing is on.
    ASSERT_EQ(r.windows.palettes.size(), 1u);
    EXPECT_EQ(r.windows.palettes[0]->offset, 42);
    r.toolbar().onOffset(60);
    EXPECT_EQ(r.windows.palettes[0]->offset, 60);
    EXPECT_EQ(r.windows.palettes[0]->placed, 0);
    r.coordinator->togglePenFromShortcut();
    EXPECT_TRUE(r.toolbar().annotationState().isAnnotationEnabled());
    EXPECT_TRUE(r.toolbar().annotationState().isCleanupTimerRunning());
    r.toolbar().onOffset(61);
    EXPECT_EQ(r.windows.palettes[0]->placed, 1);
    // The dimming follows the setting while recording.
    r.defaults.set(u"recording.dimNonSelectedArea"_s, true);
    for (const auto* overlay : r.windows.overlays)
        EXPECT_TRUE(overlay->dim);

    // Two presses of stop and the tray's: one stop.
    r.toolbar().pressStop();
    EXPECT_TRUE(r.toolbar().state().isStopping());
    r.toolbar().pressStop();
    r.coordinator->stopFromStatusItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.resultsMade == 1; }));
    r.settle();
    EXPECT_EQ(r.logged(u"Recording stopped {hasOutput=true, interruption=none, outputMode=video}"_s), 1);
    EXPECT_EQ(r.windows.resultsMade, 1);
    r.expectSessionGone();
    const SessionFakes::Result& result = *r.windows.results.front();
    EXPECT_TRUE(result.shown);
    EXPECT_EQ(result.mode, RecordingOutputMode::video);
    EXPECT_EQ(result.anchor, picked.frame);
    EXPECT_EQ(QFileInfo(result.path).absolutePath(), QFileInfo(*r.exportFolder).absoluteFilePath());
    EXPECT_TRUE(RecordingCoordinator::isPlayableRecording(ffmpegMovieFileProbe(), result.path));
    EXPECT_EQ(r.player->played.filter(u"complete"_s).size(), 1) << "Glass";
    EXPECT_TRUE(r.toasts.isEmpty());

    // The next session closes the open result first.
    r.show();
    EXPECT_TRUE(r.windows.journal.indexOf(u"toolbar panel"_s, r.windows.journal.lastIndexOf(u"result"_s)) > 0);
    r.settle();
    EXPECT_TRUE(r.windows.results.empty());
}

// At the program's end the windows cannot wait for the next turn of the event loop: the
// application object is gone by then, and a window taken down after it crashes the program.
TEST(RecordingCoordinator, AtQuitEveryWindowOfTheSessionAndTheResultGoesAtOnce)
{
    Rig r;
    r.defaults.set(u"recording.highlightClicks"_s, true);
    r.show();
    r.toolbar().pressRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.recording(); }));
    r.coordinator->stopFromStatusItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.resultsMade == 1; }));
    r.settle();
    ASSERT_EQ(r.windows.results.size(), 1u);
    r.coordinator->releaseWindowsForQuit();
    EXPECT_TRUE(r.windows.results.empty());

    r.show();
    r.toolbar().pressRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.recording(); }));
    ASSERT_GT(r.windows.live(), 0);
    r.coordinator->releaseWindowsForQuit();
    EXPECT_EQ(r.windows.live(), 0) << r.windows.journal.join(u" | ").toStdString();
}

TEST(RecordingCoordinator, WithOwnWindowsIncludedOnlyTheOverlaysAndThePanelStayOut)
{
    Rig r;
    r.defaults.set(u"recording.includeOwnApp"_s, true);
    ASSERT_TRUE(r.showAndRecord());
    EXPECT_FALSE(r.engine->excludesOwnApplication());
    const QSet<uint32_t> expected{r.windows.overlays[0]->number, r.windows.overlays[1]->number, r.toolbar().number};
    EXPECT_EQ(r.engine->excludedWindowIDs(), expected);
    const auto exclusion = r.coordinator->recordingCaptureExclusionConfiguration();
    EXPECT_EQ(exclusion.excludedWindowIDs,
              (std::vector<uint32_t>{r.windows.overlays[0]->number, r.windows.overlays[1]->number, r.toolbar().number}));
}

TEST(RecordingCoordinator, EveryStopEndsTheSessionAndHandsTheFileOn)
{
    enum class By { bar, tray, limit, interruption, pausedBar };
    const struct {
        const char* name;
        By by;
        RecordingOutputMode mode;
    } cases[] = {
        {"stop button", By::bar, RecordingOutputMode::video},
        {"paused, stop button", By::pausedBar, RecordingOutputMode::video},
        {"tray", By::tray, RecordingOutputMode::video},
        {"an hour of video", By::limit, RecordingOutputMode::video},
        {"five minutes of GIF", By::limit, RecordingOutputMode::gif},
        {"out of disk space", By::interruption, RecordingOutputMode::video},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.defaults.set(u"recording.outputMode"_s, toRaw(c.mode).toString());
        ASSERT_TRUE(r.showAndRecord());
        switch (c.by) {
        case By::pausedBar:
            r.engine->pauseRecording();
            [[fallthrough]];
        case By::bar:
            r.toolbar().pressStop();
            break;
        case By::tray:
            r.coordinator->stopFromStatusItem();
            break;
        case By::limit: {
            const int limit = c.mode == RecordingOutputMode::gif ? 300 : 3600;
            r.parts->nowNs += int64_t(limit - 1) * 1'000'000'000;
            r.engine->updateElapsedTime();
            r.settle();
            EXPECT_TRUE(r.coordinator->isActive()) << "a second short";
            r.parts->nowNs += 1'000'000'000;
            r.engine->updateElapsedTime();
            EXPECT_EQ(r.logged(u"Recording reached its length limit {limitSec=%1}"_s.arg(limit)), 1);
            break;
        }
        case By::interruption:
            r.parts->interrupt(RecordingInterruption::Kind::insufficientStorage);
            break;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.resultsMade == 1; }));
        r.expectSessionGone();
        EXPECT_EQ(r.windows.results.front()->mode, c.mode);
        EXPECT_TRUE(QFileInfo::exists(r.windows.results.front()->path));
        if (c.by == By::interruption) {
            ASSERT_EQ(r.toasts.size(), 1);
            EXPECT_EQ(r.toasts[0].message, L10n::OvetRecord::insufficientStorage());
            EXPECT_EQ(r.toasts[0].style, AppToastStyle::warning);
            EXPECT_EQ(r.toasts[0].seconds, 4);
            EXPECT_EQ(r.logged(u"interruption=insufficientStorage"_s), 1);
        } else {
            EXPECT_TRUE(r.toasts.isEmpty());
        }
    }
}

TEST(RecordingCoordinator, StopsWithoutAPlayableFileSayWhy)
{
    const struct {
        const char* name;
        bool writesFile;
        bool interrupted;
        QString toast;
        double seconds;
    } cases[] = {
        {"no file", false, false, L10n::OvetRecord::unableToRecord(), 2.5},
        // The interruption says why nothing came out.
        {"no file after an interruption", false, true, L10n::OvetRecord::equipmentMalfunction(), 4},
        {"a file that does not play", true, false, QString(), 4},
        // The cause comes before where the file is.
        {"an interrupted file that does not play", true, true, L10n::OvetRecord::equipmentMalfunction(), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.parts->writesFile = c.writesFile;
        r.parts->movieSource.clear();
        ASSERT_TRUE(r.showAndRecord());
        if (c.interrupted)
            r.parts->interrupt(RecordingInterruption::Kind::deviceFailure);
        else
            r.toolbar().pressStop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.toasts.isEmpty(); }));
        r.expectSessionGone();
        EXPECT_EQ(r.windows.resultsMade, 0);
        ASSERT_EQ(r.toasts.size(), 1);
        EXPECT_EQ(r.toasts[0].style, AppToastStyle::error);
        EXPECT_EQ(r.toasts[0].seconds, c.seconds);
        EXPECT_FALSE(r.player->played.contains(u"complete"_s));
        if (!c.writesFile) {
            EXPECT_EQ(r.toasts[0].message, c.toast);
            continue;
        }
        // The file stays, and the user learns where it is.
        const QStringList files = r.exported();
        ASSERT_EQ(files.size(), 1);
        const QString path = QDir(*r.exportFolder).filePath(files[0]);
        const QString kept = L10n::Recording::unplayableRecordingKept(QDir::toNativeSeparators(*r.exportFolder));
        EXPECT_EQ(r.toasts[0].message, c.toast.isEmpty() ? kept : c.toast + u' ' + kept);
        EXPECT_EQ(r.logged(u"Recording is not playable {path=%1}"_s.arg(path)), 1);
    }
}

TEST(RecordingCoordinator, EscapeEndsTheSessionUntilTheRecordingRuns)
{
    enum class Phase { panel, countdown, preparation, preparedCountdown, recording, reselecting };
    const struct {
        const char* name;
        Phase phase;
    } cases[] = {
        {"record panel", Phase::panel},
        {"countdown while preparing", Phase::countdown},
        {"preparation after the countdown", Phase::preparation},
        {"countdown after the preparation", Phase::preparedCountdown},
        {"recording", Phase::recording},
        {"reselecting", Phase::reselecting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.show();
        switch (c.phase) {
        case Phase::panel:
            break;
        case Phase::countdown:
            r.parts->holdContent = true;
            r.windows.countdownRunsOut = false;
            r.toolbar().pressRecord();
            break;
        case Phase::preparation:
            r.parts->holdContent = true;
            r.toolbar().pressRecord();
            ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.countdownsMade == 1 && !r.windows.countdown(); }));
            break;
        case Phase::preparedCountdown:
            r.windows.countdownRunsOut = false;
            r.toolbar().pressRecord();
            r.settle();
            ASSERT_EQ(r.engine->state(), RecordingState::preparing);
            break;
        case Phase::recording:
            ASSERT_TRUE(r.record());
            break;
        case Phase::reselecting:
            ASSERT_EQ(r.press(applicationKey), true);
            break;
        }
        const std::optional<bool> swallowed = r.press(escapeKey);
        if (c.phase == Phase::recording || c.phase == Phase::reselecting) {
            EXPECT_EQ(swallowed, std::nullopt) << "no key monitor of ours";
            r.settle();
            EXPECT_TRUE(r.coordinator->isActive());
            continue;
        }
        EXPECT_EQ(swallowed, true);
        r.parts->releaseContent();
        r.expectSessionGone();
        EXPECT_TRUE(r.exported().isEmpty()) << "no file is left";
        EXPECT_FALSE(r.parts->calls.contains(u"startCapture"_s));
        EXPECT_TRUE(r.alerts.isEmpty());
        EXPECT_EQ(r.logged(u"Recording start cancelled during countdown"_s), c.phase == Phase::panel ? 0 : 1);
    }
}

TEST(RecordingCoordinator, DeleteDuringAStartLeavesNoRecordingAndNoWindow)
{
    enum class When { countdown, preparation, preparedCountdown };
    const struct {
        const char* name;
        When when;
    } cases[] = {
        {"during the countdown", When::countdown},
        {"while the start waits for the preparation", When::preparation},
        {"during the countdown of a prepared engine", When::preparedCountdown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.show();
        r.parts->holdContent = c.when != When::preparedCountdown;
        r.windows.countdownRunsOut = c.when == When::preparation;
        r.toolbar().pressRecord();
        if (c.when == When::preparation)
            ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.countdownsMade == 1 && !r.windows.countdown(); }));
        else
            r.settle();
        SessionFakes::Countdown* countdown = r.windows.countdown();
        r.coordinator->deleteFromShortcut();
        r.parts->releaseContent();
        r.settle();
        // A countdown that still answers afterwards starts nothing.
        if (countdown && std::ranges::find(r.windows.countdowns, countdown) != r.windows.countdowns.end())
            countdown->finish();
        r.expectSessionGone();
        EXPECT_TRUE(r.exported().isEmpty());
        EXPECT_FALSE(r.parts->calls.contains(u"startWriting"_s));
        EXPECT_TRUE(r.alerts.isEmpty()) << "nothing to say about a start the user threw away";
        EXPECT_EQ(r.player->played, QStringList{u"trash-empty"_s});
        EXPECT_EQ(r.logged(u"Recording delete requested {recorderState=preparing}"_s), 1);
    }
}

TEST(RecordingCoordinator, DeleteWhileRecordingThrowsTheFileAway)
{
    Rig r;
    ASSERT_TRUE(r.showAndRecord());
    const QString writerFile = r.parts->writerPath;
    ASSERT_TRUE(QFileInfo::exists(writerFile));
    r.coordinator->deleteFromShortcut();
    r.expectSessionGone();
    EXPECT_FALSE(QFileInfo::exists(writerFile));
    EXPECT_TRUE(r.exported().isEmpty());
    EXPECT_EQ(r.windows.resultsMade, 0);
    // Without a session the shortcuts do nothing.
    const qsizetype lines = r.log.lines().size();
    r.coordinator->deleteFromShortcut();
    r.coordinator->restartFromShortcut();
    r.coordinator->togglePenFromShortcut();
    EXPECT_EQ(r.log.lines().size(), lines);
}

TEST(RecordingCoordinator, RestartRecordsTheSameAreaAgain)
{
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "recording");
        Rig r;
        r.defaults.set(u"recording.showKeystrokes"_s, true);
        r.show();
        // Not recording yet: nothing to restart.
        r.coordinator->restartFromShortcut();
        EXPECT_EQ(r.logged(u"Recording restart ignored: not recording"_s), 1);
        ASSERT_TRUE(r.record());
        if (paused)
            r.engine->pauseRecording();
        const QString firstFile = r.parts->writerPath;
        r.coordinator->restartFromShortcut();
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.countdownsMade == 2 && r.recording(); }));
        EXPECT_EQ(r.logged(u"Recording restart requested"_s), 1);
        EXPECT_EQ(r.logged(u"Start recording {camera=false"_s), 2);
        EXPECT_EQ(r.logged(u"source=restart"_s), 1);
        EXPECT_EQ(r.player->played, QStringList{u"message-new-instant"_s}) << "Purr";
        EXPECT_EQ(r.ended, 0);
        EXPECT_EQ(r.windows.toolbarsMade, 1) << "the same panel";
        EXPECT_EQ(r.engine->recordingRect(), area);
        // The overlays were closed and made anew.
        EXPECT_EQ(r.windows.journal.count(u"keys made"_s), 2);
        EXPECT_EQ(r.windows.journal.count(u"keys close"_s), 1);
        EXPECT_EQ(r.windows.overlayWindows.size(), 2u);
        if (firstFile != r.parts->writerPath)
            EXPECT_FALSE(QFileInfo::exists(firstFile));
        r.toolbar().pressStop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.resultsMade == 1; }));
        EXPECT_EQ(r.exported().size(), 1);
    }
}

TEST(RecordingCoordinator, TheStartOptionsComeFromThePanelAndTheSettings)
{
    const struct {
        const char* name;
        QVariant fps, format, quality;
        RecordingOutputMode mode;
        int expectedFps;
        VideoFormat expectedFormat;
        VideoQuality expectedQuality;
        bool sound;
    } cases[] = {
        {"stored", 24, u"mov"_s, u"low"_s, RecordingOutputMode::video, 24, VideoFormat::mov, VideoQuality::low, true},
        {"absent", {}, {}, {}, RecordingOutputMode::video, 30, VideoFormat::mp4, VideoQuality::high, true},
        {"zero and unknown", 0, u"avi"_s, u"best"_s, RecordingOutputMode::video, 30, VideoFormat::mp4, VideoQuality::high, true},
        {"negative", -5, u"mp4"_s, u"medium"_s, RecordingOutputMode::video, 30, VideoFormat::mp4, VideoQuality::medium, true},
        {"a GIF records no sound", 15, {}, {}, RecordingOutputMode::gif, 15, VideoFormat::mp4, VideoQuality::high, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.windows.countdownRunsOut = false;
        for (const auto& [key, value] : {std::pair{u"recording.fps"_s, c.fps}, {u"recording.format"_s, c.format}, {u"recording.quality"_s, c.quality}})
            if (value.isValid())
                r.defaults.set(key, value);
        r.defaults.set(u"recording.captureAudio"_s, true);
        r.defaults.set(u"recording.captureMicrophone"_s, true);
        r.defaults.set(u"recording.outputMode"_s, toRaw(c.mode).toString());
        r.show();
        r.toolbar().pressRecord();
        r.settle();
        ASSERT_EQ(r.engine->state(), RecordingState::preparing);
        EXPECT_EQ(r.engine->fps(), c.expectedFps);
        EXPECT_EQ(r.engine->videoFormat(), c.expectedFormat);
        EXPECT_EQ(r.engine->videoQuality(), c.expectedQuality);
        EXPECT_EQ(r.engine->capturesSystemAudio(), c.sound);
        EXPECT_EQ(r.engine->capturesMicrophone(), c.sound);
        EXPECT_EQ(r.engine->microphoneDeviceID(), std::optional(u"system-default"_s));
    }
}

// Without a sound server the switched-on sound sources are left out of the recording, and a
// notice in the user's words says so before the countdown.
TEST(RecordingCoordinator, WithoutASoundServerTheSoundIsLeftOutAndSaidBeforeTheCountdown)
{
    const struct {
        const char* name;
        bool speaker, microphone;
        QString notice;
    } cases[] = {
        {"speaker", true, false, u"System sound can't be recorded: no sound server is running. Recording without it."_s},
        {"microphone", false, true, u"The microphone can't be recorded: no sound server is running. Recording without it."_s},
        {"both", true, true,
         u"System sound and the microphone can't be recorded: no sound server is running. Recording without them."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.soundServer = false;
        r.windows.countdownRunsOut = false;
        r.defaults.set(u"recording.captureAudio"_s, c.speaker);
        r.defaults.set(u"recording.captureMicrophone"_s, c.microphone);
        r.show();
        r.toolbar().pressRecord();
        r.settle();
        ASSERT_EQ(r.engine->state(), RecordingState::preparing);
        EXPECT_FALSE(r.engine->capturesSystemAudio());
        EXPECT_FALSE(r.engine->capturesMicrophone());
        ASSERT_EQ(r.toasts.size(), 1);
        EXPECT_EQ(r.toasts[0].message, c.notice);
        EXPECT_EQ(r.toasts[0].style, AppToastStyle::warning);
        EXPECT_EQ(r.toasts[0].countdownsBefore, 0);
        EXPECT_EQ(r.windows.countdownsMade, 1);
    }
}

// The notice stays through the countdown's first number and goes when the second shows, a whole
// second before the last one ends: it is never in the recording nor over the recording bar. A
// countdown cancelled early takes it too.
TEST(RecordingCoordinator, TheNoticeOfSoundLeftOutGoesBeforeTheCountdownEnds)
{
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "counted down");
        Rig r;
        r.soundServer = false;
        r.windows.countdownRunsOut = false;
        r.defaults.set(u"recording.captureAudio"_s, true);
        r.show();
        r.toolbar().pressRecord();
        r.settle();
        ASSERT_EQ(r.toasts.size(), 1);
        EXPECT_EQ(r.toasts[0].seconds, 0);
        SessionFakes::Countdown* countdown = r.windows.countdown();
        ASSERT_TRUE(countdown);
        countdown->show(3);
        EXPECT_FALSE(*r.toasts[0].dismissed);
        if (cancelled) {
            EXPECT_EQ(r.press(escapeKey), true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return *r.toasts[0].dismissed; }));
            EXPECT_NE(r.engine->state(), RecordingState::recording);
            continue;
        }
        countdown->show(2);
        EXPECT_TRUE(*r.toasts[0].dismissed) << "still up as the last second comes";
        countdown->show(1);
        EXPECT_EQ(r.engine->state(), RecordingState::preparing) << "gone while the countdown still runs";
        countdown->finish();
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.recording(); }));
        EXPECT_EQ(r.toasts.size(), 1);
    }
}

// A finished recording its save folder did not take says why and where it is, in a toast that
// stays and leads to the file; the result opens as usual.
TEST(RecordingCoordinator, ARecordingTheSaveFolderRefusedSaysWhereItWent)
{
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(error);
        Rig r;
        r.parts->saveFolderRefuses = RecordingSystemError::fromErrno(error);
        ASSERT_TRUE(r.showAndRecord());
        r.toolbar().pressStop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.resultsMade == 1; }));
        const QString kept = r.windows.results.front()->path;
        EXPECT_TRUE(QFileInfo::exists(kept));
        EXPECT_TRUE(r.exported().isEmpty());
        ASSERT_EQ(r.toasts.size(), 1);
        const QString reason =
            RecordingError::writeFailed(RecordingError::Subject::disk, RecordingSystemError::fromErrno(error)).description();
        EXPECT_EQ(r.toasts[0].message, L10n::Recording::recordingKeptOutsideSaveFolder(reason, QDir::toNativeSeparators(kept)));
        EXPECT_TRUE(r.toasts[0].message.contains(QString::fromLocal8Bit(std::strerror(error))));
        EXPECT_EQ(r.toasts[0].style, AppToastStyle::error);
        EXPECT_EQ(r.toasts[0].seconds, 0);
        EXPECT_EQ(r.toasts[0].revealedFile, kept);
    }
}

// A start asked for while an alert of the session waits for its answer brings the alert to the
// front instead of being dropped; with no alert up nothing is brought forward.
TEST(RecordingCoordinator, AStartAskedForWhileAnAlertWaitsBringsTheAlertForward)
{
    Rig r;
    r.exportFolder.reset();
    std::optional<bool> broughtWhileUp;
    r.onAlert = [&](const RecordingSessionUI::Alert&) { broughtWhileUp = r.coordinator->bringAlertForward(); };
    r.show();
    EXPECT_FALSE(r.coordinator->bringAlertForward()) << "no alert is up yet";
    r.toolbar().pressRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.alerts.isEmpty(); }));
    EXPECT_EQ(broughtWhileUp, std::optional(true));
    EXPECT_EQ(r.alertsBroughtForward, 1);
    EXPECT_EQ(r.logged(u"Recording alert brought forward"_s), 1);
    EXPECT_FALSE(r.coordinator->bringAlertForward()) << "the alert is answered";
    EXPECT_EQ(r.alertsBroughtForward, 1);
}

// A start asked for while the record panel waits brings the panel to the front, where it takes
// the keys, instead of being dropped; with no session, or once the recording runs, there is no
// panel to bring.
TEST(RecordingCoordinator, AStartAskedForWhileThePanelWaitsBringsThePanelForward)
{
    Rig r;
    EXPECT_FALSE(r.coordinator->bringRecordPanelForward()) << "no session";
    r.show();
    r.windows.journal.clear();
    EXPECT_TRUE(r.coordinator->bringRecordPanelForward());
    EXPECT_EQ(r.windows.journal, QStringList{u"toolbar front"_s});
    EXPECT_EQ(r.logged(u"Recording panel brought forward"_s), 1);
    ASSERT_TRUE(r.record());
    r.windows.journal.clear();
    EXPECT_FALSE(r.coordinator->bringRecordPanelForward()) << "recording";
    EXPECT_FALSE(r.windows.journal.contains(u"toolbar front"_s));
    EXPECT_EQ(r.logged(u"Recording panel brought forward"_s), 1);
}

TEST(RecordingCoordinator, AFailedStartSaysWhyAndReturnsToThePanel)
{
    enum class Fault { preparation, camera, cameraDenied, microphoneDenied, microphoneSettings, noSaveFolder, noProcessingFolder };
    const struct {
        const char* name;
        Fault fault;
        QString title, text;
    } cases[] = {
        {"preparation", Fault::preparation, L10n::OvetRecord::unableToRecord(), L10n::Recording::setupFailed(u"disk"_s)},
        {"no camera", Fault::camera, L10n::OvetRecord::unableToRecord(), L10n::Recording::cameraFailed()},
        {"camera refused", Fault::cameraDenied, L10n::Camera::accessRequiredTitle(), L10n::Camera::recordingMessage()},
        {"microphone refused", Fault::microphoneDenied, L10n::Microphone::accessRequiredTitle(), L10n::Microphone::recordingMessage()},
        {"microphone refused, settings opened", Fault::microphoneSettings, L10n::Microphone::accessRequiredTitle(),
         L10n::Microphone::recordingMessage()},
        {"no save folder", Fault::noSaveFolder, L10n::Recording::saveLocationAccessRequiredTitle(),
         L10n::Recording::saveLocationAccessRequiredMessage()},
        {"no processing folder", Fault::noProcessingFolder, L10n::OvetRecord::unableToRecord(),
         RecordingError::writeFailed(RecordingError::Subject::disk, RecordingSystemError::fromErrno(ENOTDIR)).description()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.defaults.set(u"recording.captureMicrophone"_s, true);
        switch (c.fault) {
        case Fault::preparation:
            r.parts->writerError = RecordingError::setupFailed(u"disk"_s);
            break;
        case Fault::camera:
            r.defaults.set(u"recording.captureCamera"_s, true);
            r.windows.cameraFailure = u"no such camera"_s;
            break;
        case Fault::cameraDenied:
            r.defaults.set(u"recording.captureCamera"_s, true);
            r.windows.cameraAccess = false;
            r.alertAnswers = {0};
            break;
        case Fault::microphoneDenied:
        case Fault::microphoneSettings:
            r.parts->writerError = RecordingError::microphonePermissionDenied();
            r.alertAnswers = {c.fault == Fault::microphoneDenied ? 1 : 0};
            r.onAlert = [&](const RecordingSessionUI::Alert&) { r.parts->writerError.reset(); };
            break;
        case Fault::noSaveFolder:
            r.exportFolder.reset();
            break;
        case Fault::noProcessingFolder:
            r.planError = std::make_error_code(std::errc::not_a_directory);
            break;
        }
        r.show();
        r.toolbar().pressRecord();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.alerts.isEmpty(); }));
        r.settle();
        EXPECT_EQ(r.alerts[0].title, c.title);
        EXPECT_EQ(r.alerts[0].text, c.text);
        EXPECT_TRUE(r.coordinator->isActive());
        EXPECT_FALSE(r.toolbar().state().isPreparingToRecord());

        if (c.fault == Fault::microphoneDenied) {
            // Continue without the microphone: a new countdown, and off for later sessions too.
            EXPECT_EQ(r.alerts[0].buttons.size(), 3);
            ASSERT_TRUE(QTest::qWaitFor([&] { return r.recording(); }));
            EXPECT_EQ(r.windows.countdownsMade, 2);
            EXPECT_FALSE(r.engine->capturesMicrophone());
            EXPECT_EQ(r.defaults.value(u"recording.captureMicrophone"_s), QVariant(false));
            EXPECT_EQ(r.logged(u"source=microphone-retry"_s), 1);
            continue;
        }
        EXPECT_EQ(r.engine->state(), RecordingState::idle);
        EXPECT_EQ(r.windows.overlay(u"camera"), nullptr) << "no bubble is left";
        EXPECT_EQ(r.windows.countdownsMade, c.fault == Fault::noSaveFolder ? 0 : 1);
        EXPECT_TRUE(r.toolbar().visible);
        EXPECT_EQ(r.toolbar().mode, Toolbar::Mode::panel);
        for (const auto* overlay : r.windows.overlays)
            EXPECT_TRUE(overlay->interaction);
        if (c.fault == Fault::cameraDenied)
            EXPECT_EQ(r.openedPanes, QList{RecordingPrivacyPane::camera});
        if (c.fault == Fault::microphoneSettings)
            EXPECT_EQ(r.openedPanes, QList{RecordingPrivacyPane::microphone});
        if (c.fault != Fault::noSaveFolder)
            EXPECT_EQ(r.logged(u"Recording setup failed"_s), 1);
        // Escape cancels again, and record can be pressed again.
        EXPECT_EQ(r.press(escapeKey), true);
        r.expectSessionGone();
    }
}

// The desktop's screen sharing dialog: dismissed by the user, the session ends as on Escape with
// nothing said; left without an answer, the alert says so, not that the screen failed.
TEST(RecordingCoordinator, TheDesktopsSharingDialogDismissedOrUnanswered)
{
    for (const ScreenCastEnd end : {ScreenCastEnd::cancelled, ScreenCastEnd::unanswered}) {
        const bool dismissed = end == ScreenCastEnd::cancelled;
        SCOPED_TRACE(dismissed ? "dismissed" : "unanswered");
        Rig r;
        r.parts->captureError = RecordingSystemError(RecordingSystemError::Domain::screenCast, int(end), u"the portal's words"_s);
        r.show();
        r.toolbar().pressRecord();
        if (dismissed) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !r.coordinator->isActive(); }));
            r.expectSessionGone();
            EXPECT_TRUE(r.alerts.isEmpty());
            EXPECT_TRUE(r.toasts.isEmpty());
            EXPECT_TRUE(r.exported().isEmpty()) << "no file is left";
            EXPECT_EQ(r.logged(u"Recording setup failed"_s), 0);
            EXPECT_EQ(r.logged(u"Recording start cancelled"_s), 1);
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.alerts.isEmpty(); }));
        r.settle();
        EXPECT_EQ(r.alerts[0].title, L10n::OvetRecord::unableToRecord());
        EXPECT_EQ(r.alerts[0].text, L10n::Recording::sharingDialogUnanswered());
        EXPECT_TRUE(r.coordinator->isActive());
        EXPECT_EQ(r.toolbar().mode, Toolbar::Mode::panel);
        EXPECT_EQ(r.engine->state(), RecordingState::idle);
    }
}

TEST(RecordingCoordinator, TheAreaFollowsTheOverlaysAndIsRememberedWhenAGestureEnds)
{
    Rig r;
    r.show(picked.frame, RecordingCaptureMode::application, picked);
    RecordingSessionUI::RegionOverlayDelegate& delegate = r.windows.overlays[0]->delegate;
    const QRectF moved(200, 150, 500, 400), resized(200, 150, 800, 600), drawn(10, 20, 300, 200);

    delegate.overlayDidMoveRegion(moved);
    for (const auto* overlay : r.windows.overlays)
        EXPECT_EQ(overlay->highlight, moved);
    EXPECT_EQ(r.toolbar().anchor, moved);
    EXPECT_EQ(r.lastArea(), QVariant(rectMap(picked.frame))) << "stored when the gesture ends";
    delegate.overlayDidFinishMoving();
    EXPECT_EQ(r.lastArea(), QVariant(rectMap(moved)));
    delegate.overlayDidResizeRegion(resized);
    EXPECT_EQ(r.coordinator->selectedRect(), resized);
    delegate.overlayDidFinishResizing();
    EXPECT_EQ(r.lastArea(), QVariant(rectMap(resized)));
    EXPECT_EQ(r.coordinator->selectedWindowTarget(), picked) << "a move keeps the window";

    // A drawn area means area mode.
    delegate.overlayDidReselect(drawn);
    EXPECT_EQ(r.coordinator->selectedWindowTarget(), std::nullopt);
    EXPECT_EQ(r.toolbar().state().captureMode(), RecordingCaptureMode::area);
    EXPECT_EQ(r.lastArea(), QVariant(rectMap(drawn)));
    for (const auto* overlay : r.windows.overlays) {
        EXPECT_EQ(overlay->highlight, drawn);
        EXPECT_TRUE(overlay->interaction);
    }
    // A right click asks to cancel, and does in the record panel.
    delegate.overlayDidRequestCancel();
    r.expectSessionGone();
}

TEST(RecordingCoordinator, TheApplicationKeySwitchesModeThroughANewSelection)
{
    Rig r;
    r.show();
    EXPECT_EQ(r.press(applicationKey), true);
    EXPECT_TRUE(r.coordinator->isActive());
    r.settle();
    EXPECT_EQ(r.windows.live(), 0) << "panel and overlays go while selecting";
    ASSERT_TRUE(r.selection);
    EXPECT_EQ(r.selection->mode, SelectionMode::recording);
    EXPECT_EQ(r.selection->initialInteractionMode, AreaSelectionInteractionMode::applicationWindow);
    ASSERT_TRUE(r.selection->applicationConfiguration);
    EXPECT_TRUE(r.selection->applicationConfiguration->excludeOwnApplication);
    EXPECT_TRUE(r.selection->dismissesAfterSelection);
    EXPECT_FALSE(r.selection->allowsRepeatAreaCompletion);
    EXPECT_EQ(r.logged(u"Recording capture mode changed {mode=application}"_s), 1);

    // A picked window: a new panel in application mode on its frame.
    std::exchange(r.selectionDone, nullptr)(AreaSelectionResult(AreaSelectionTarget::fromWindow(picked), 1, SelectionMode::recording));
    EXPECT_EQ(r.windows.toolbarsMade, 2);
    EXPECT_EQ(r.toolbar().state().captureMode(), RecordingCaptureMode::application);
    EXPECT_EQ(r.toolbar().anchor, picked.frame);
    EXPECT_EQ(r.coordinator->selectedWindowTarget(), picked);
    EXPECT_EQ(r.lastArea(), QVariant(rectMap(picked.frame)));

    // Back to an area; cancelling that selection ends the session.
    EXPECT_EQ(r.press(applicationKey), true);
    EXPECT_EQ(r.selection->initialInteractionMode, AreaSelectionInteractionMode::manualRegion);
    std::exchange(r.selectionDone, nullptr)(std::unexpected(CaptureError::cancelled()));
    EXPECT_EQ(r.logged(u"Recording reselection cancelled"_s), 1);
    r.expectSessionGone();

    // A session deleted while its selection is up takes no panel from it.
    r.show();
    ASSERT_EQ(r.press(applicationKey), true);
    r.coordinator->deleteFromShortcut();
    r.settle();
    std::exchange(r.selectionDone, nullptr)(AreaSelectionResult(AreaSelectionTarget::fromRect(area), 1, SelectionMode::recording));
    r.expectSessionGone(2);
    EXPECT_EQ(r.windows.toolbarsMade, 3);
}

TEST(RecordingCoordinator, ThePenShortcutTogglesDrawingWhileThereIsAToolbar)
{
    Rig r;
    r.show();
    RecordingAnnotationState& drawing = r.toolbar().annotationState();
    r.coordinator->togglePenFromShortcut();
    EXPECT_TRUE(drawing.isAnnotationEnabled()) << "also on the record panel";
    r.coordinator->togglePenFromShortcut();
    EXPECT_FALSE(drawing.isAnnotationEnabled());
    ASSERT_TRUE(r.record());
    r.coordinator->togglePenFromShortcut();
    EXPECT_TRUE(r.toolbar().annotationState().isAnnotationEnabled());
    // The stop switches drawing off before the toolbar goes.
    r.toolbar().pressStop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.coordinator->isActive(); }));
    EXPECT_TRUE(r.windows.journal.contains(u"drawing close"_s));
}

TEST(RecordingCoordinator, TheBarStaysHiddenWhenTheSettingSaysSo)
{
    Rig r;
    r.defaults.set(u"recording.hoverBarVisible"_s, false);
    ASSERT_TRUE(r.showAndRecord());
    EXPECT_FALSE(r.toolbar().visible);
    EXPECT_TRUE(r.windows.journal.contains(u"toolbar bar hidden"_s));
    r.coordinator->stopFromStatusItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.resultsMade == 1; }));
}

TEST(RecordingCoordinator, TheCameraBubbleIsInTheVideoBeforeTheRecordingStarts)
{
    Rig r;
    r.defaults.set(u"recording.captureCamera"_s, true);
    r.windows.holdCamera = true;
    r.show();
    r.toolbar().pressRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(r.windows.pendingCamera); }));
    r.settle();
    EXPECT_FALSE(r.parts->calls.contains(u"startWriting"_s)) << "the recording waits for the camera";
    r.windows.openCamera();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.recording(); }));
    const SessionFakes::Overlay* camera = r.windows.overlay(u"camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(r.windows.journal.indexOf(u"camera preview"_s) < r.windows.journal.indexOf(u"toolbar bar"_s));
    EXPECT_TRUE(r.engine->exceptedWindowIDs().contains(camera->number));
    EXPECT_EQ(r.parts->exceptedWindows.front(), camera->number) << "excepted first";
    r.toolbar().pressStop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.coordinator->isActive(); }));
    r.settle();
    EXPECT_EQ(r.windows.live(), 0);
}

TEST(RecordingCoordinator, ASessionThatEndsWhileTheCameraOpensGetsNoBubbleAndNoRecording)
{
    for (const bool coordinatorGone : {false, true}) {
        SCOPED_TRACE(coordinatorGone ? "the coordinator is gone" : "the session is deleted");
        Rig r;
        r.defaults.set(u"recording.captureCamera"_s, true);
        r.windows.holdCamera = true;
        r.show();
        r.toolbar().pressRecord();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(r.windows.pendingCamera); }));
        if (coordinatorGone)
            r.coordinator.reset();
        else
            r.coordinator->deleteFromShortcut();
        r.settle();
        r.windows.openCamera();
        r.settle();
        EXPECT_EQ(r.windows.overlay(u"camera"), nullptr);
        EXPECT_TRUE(r.windows.journal.contains(u"camera close"_s));
        EXPECT_FALSE(r.windows.journal.contains(u"camera preview"_s));
        EXPECT_FALSE(r.parts->calls.contains(u"startWriting"_s));
        EXPECT_TRUE(r.exported().isEmpty());
        if (!coordinatorGone) {
            r.expectSessionGone();
            EXPECT_TRUE(r.alerts.isEmpty());
            EXPECT_EQ(r.logged(u"Recording start abandoned: session ended {source=panel, step=camera}"_s), 1);
        }
    }
}

TEST(RecordingCoordinator, APlayableRecordingHasADecodableVideoOfSomeLength)
{
    QTemporaryDir dir;
    const QString audio = dir.filePath(u"tone.mp4"_s);
    ASSERT_TRUE(TestVideos::writeAudioOnly(audio));
    const QString bytes = dir.filePath(u"bytes.mp4"_s);
    QFile file(bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("movie");
    file.close();
    const struct {
        const char* name;
        QString path;
        bool playable;
    } cases[] = {
        {"a video", playableMovie(), true},
        {"sound only", audio, false},
        {"not a movie", bytes, false},
        {"missing", dir.filePath(u"gone.mp4"_s), false},
        {"a folder", dir.path(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingCoordinator::isPlayableRecording(ffmpegMovieFileProbe(), c.path), c.playable) << c.name;
}

TEST(RecordingCoordinator, EveryInterruptionHasItsText)
{
    const struct {
        RecordingInterruption::Kind kind;
        QString text;
    } cases[] = {
        {RecordingInterruption::Kind::insufficientStorage, u"Screen recording has stopped due to insufficient storage."_s},
        {RecordingInterruption::Kind::deviceFailure, u"Screen recording has stopped due to equipment malfunction."_s},
        {RecordingInterruption::Kind::captureFailed, u"Unable to record screen. Please try again"_s},
        {RecordingInterruption::Kind::stoppedBySystem, u"Screen recording has stopped and saved locally"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingCoordinator::message(c.kind), c.text);
}
