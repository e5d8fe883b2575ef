#include "App/ActionTable.h"
#include "App/AppEnvironment.h"

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastView.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Capture/ViewModelFixture.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Features/Shortcuts/ShortcutOverlayManager.h"
#include "Features/VideoEditor/Managers/VideoEditorWindow.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/SmartElementCapture.h"
#include "Services/Shortcuts/ShortcutAction.h"
#include "support/CaptureManagerFixture.h"
#include "support/SharedLog.h"
#include "support/SyntheticTopologies.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A view model over fake capture services, with no windows of its own to hide, and the process's
// stand-ins, log and toasts. Without `folderGranted` the export folder is missing and the request
// for one is dismissed.
struct DispatchFixture {
    TempHome home;
    CaptureManagerFixture capture{SyntheticTopologies::single()};
    UserDefaults defaults{QString()};
    std::shared_ptr<HeldSelectionPresenter> presenter = std::make_shared<HeldSelectionPresenter>();
    std::unique_ptr<SandboxFileAccessManager> files;
    SavingPreferences preferences;
    std::unique_ptr<TempCaptureManager> temp;
    std::unique_ptr<ScreenCaptureViewModel> model;
    // What the shortcut manager hands each hot key to in the program.
    std::unique_ptr<HotKeyActions> hotKeys;
    int folderRequests = 0;

    explicit DispatchFixture(bool folderGranted)
    {
        capture.make();
        SandboxFileAccessPlatform platform;
        platform.chooseDirectory = [this](const FolderChooserRequest&) -> std::optional<QString> {
            ++folderRequests;
            return std::nullopt;
        };
        platform.resolveBookmark = [](const QByteArray&) -> std::expected<ResolvedFolderBookmark, FolderBookmarkError> {
            return std::unexpected(FolderBookmarkError{u"no record"_s});
        };
        platform.startAccessing = [](const QString&) { return false; };
        platform.stopAccessing = [](const QString&) {};
        files = std::make_unique<SandboxFileAccessManager>(defaults, home.paths(), !folderGranted, DiagnosticLogger::shared(),
                                                           platform);

        temp = std::make_unique<TempCaptureManager>(preferences, *files, defaults, home.paths(), DiagnosticLogger::shared());

        ScreenCaptureViewModel::Dependencies d;
        d.captureManager = capture.manager.get();
        d.defaults = &defaults;
        d.logger = &DiagnosticLogger::shared();
        d.fileAccessManager = files.get();
        d.tempCaptureManager = temp.get();
        d.inlineAnnotate = &InlineAreaAnnotateCoordinator::shared();
        d.shortcutServices = AppEnvironment::sharedShortcutServices();
        d.selectionPresenter = presenter;
        OwnWindowOperations windows = OwnWindowOperations::qt();
        windows.windows = [] { return QList<QWidget*>{}; };
        d.ownWindows = windows;
        d.grabMenuBarPopovers = [](bool) { return std::vector<ImmediateMenuBarPopoverCapture>{}; };
        d.activeDisplayID = [id = SyntheticTopologies::single().displays().front().id] { return id; };
        d.checksPermissionAtStart = false;
        d.postNotification = [](const QString&, const QString&, std::function<void(bool)> done) { done(true); };
        model = std::make_unique<ScreenCaptureViewModel>(std::move(d));
        hotKeys = std::make_unique<HotKeyActions>(ActionContext{model.get(), {}});
        model->setHasPermission(true);
        model->setWindowHideSettleDelays(std::chrono::nanoseconds(0));
    }
};

QString toastMessage()
{
    auto* panel = static_cast<AppToastView*>(AppToastManager::shared().panel());
    return panel ? panel->presentation().message : QString();
}

// The log lines written since `from` lines were there.
QStringList linesSince(qsizetype from)
{
    return sharedLogLines().mid(from);
}

bool containsAll(const QStringList& lines, const QStringList& fragments)
{
    for (const QString& f : fragments)
        if (lines.filter(f).isEmpty())
            return false;
    return true;
}

} // namespace

// Each hot key reaches its command, or the feature that is not there yet says so in the log and
// in a toast. The recording-session keys find no session and stay silent.
TEST(ShortcutDispatch, EveryActionReachesItsCommandOrItsStandIn)
{
    const QString unavailable = u"Feature not available yet"_s;
    const struct {
        ShortcutAction action;
        QStringList fragments;         // each in some new log line
        std::optional<QString> feature;  // the name the stand-in reports, in the log and the toast
        std::optional<QString> warning = {};  // the toast of a command that cannot start here
        std::optional<SelectionMode> overlay = {};  // the selection the command opens first
    } cases[] = {
        {ShortcutAction::fullscreen, {u"Fullscreen capture aborted: no save location"_s}, {}},
        // Without an export folder the in-place capture ends before it freezes anything.
        {ShortcutAction::area, {}, {}},
        {ShortcutAction::repeatArea, {u"Repeat area capture skipped: no stored area"_s}, {}},
        {ShortcutAction::areaAnnotate, {}, {}},
        {ShortcutAction::activeWindow, {u"Active window capture aborted: no save location"_s}, {}},
        {ShortcutAction::ocr, {u"OCR capture flow started"_s}, {}, {}, SelectionMode::dadevoviza},
        // The test session has no accessibility bus.
        {ShortcutAction::smartElement, {u"Smart element capture: accessibility bus unavailable; not started"_s}, {},
         L10n::SmartElementCapture::needsAccessibility()},
        {ShortcutAction::objectCutout, {}, {}},  // no export folder here: refused before any overlay
        // The recording stand-in speaks at the hand-over, after the selection.
        {ShortcutAction::recording, {u"Recording shortcut: start"_s, u"Recording flow started"_s, u"initialMode=manual"_s}, {}, {},
         SelectionMode::recording},
        {ShortcutAction::applicationRecording, {u"Recording shortcut: start"_s, u"Recording flow started"_s, u"initialMode=application"_s},
         {}, {}, SelectionMode::recording},
        {ShortcutAction::pauseResume, {u"Pause shortcut ignored: no active recording"_s}, {}},
        {ShortcutAction::togglePen, {}, {}},
        {ShortcutAction::restart, {}, {}},
        {ShortcutAction::delete_, {}, {}},
        {ShortcutAction::annotate, {u"Annotate manual window opened"_s}, {}},
        {ShortcutAction::videoEditor, {u"Opening empty video editor"_s}, {}},
        {ShortcutAction::cloudUploads, {}, {}},
        // The test's clipboard holds no image.
        {ShortcutAction::uploadClipboardToCloud, {}, {}, L10n::CloudOperation::manualUploadNoClipboardImage()},
        {ShortcutAction::shortcutList, {}, {}},
        {ShortcutAction::history, {u"Floating history toggled"_s, u"Floating history presented"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.action).toString().toStdString());
        DispatchFixture f(false);
        const qsizetype before = sharedLogLines().size();
        const QUuid toastBefore = AppToastManager::shared().activePresentationID();

        f.hotKeys->shortcutTriggered(c.action);

        QStringList expected = c.fragments;
        if (c.feature)
            expected << unavailable << u"feature=%1"_s.arg(*c.feature);
        if (!expected.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return containsAll(linesSince(before), expected); }, 5000)) << linesSince(before).join(u'\n').toStdString();
        }
        QTest::qWait(20);  // let queued work run before checking what did not happen
        const QStringList lines = linesSince(before);
        if (c.feature) {
            EXPECT_EQ(lines.filter(unavailable).size(), 1);
            EXPECT_EQ(toastMessage(), u"%1 is not available yet"_s.arg(*c.feature));
        } else if (c.warning) {
            EXPECT_TRUE(lines.filter(unavailable).isEmpty());
            // A command that reads the clipboard answers once it was read.
            EXPECT_TRUE(QTest::qWaitFor([&] { return toastMessage() == *c.warning; }, 5000)) << toastMessage().toStdString();
        } else {
            EXPECT_TRUE(lines.filter(unavailable).isEmpty());
            EXPECT_EQ(AppToastManager::shared().activePresentationID(), toastBefore);
        }
        if (expected.isEmpty()) {
            EXPECT_TRUE(lines.filter(u"RECORDING"_s).isEmpty()) << lines.join(u'\n').toStdString();
        }
        if (c.action == ShortcutAction::history) {
            EXPECT_TRUE(HistoryFloatingManager::shared().isPresenting());
            HistoryFloatingManager::shared().hide();
        }
        if (c.action == ShortcutAction::shortcutList) {
            EXPECT_TRUE(ShortcutOverlayManager::shared().isVisible());
            ShortcutOverlayManager::shared().hide();
        }
        if (c.action == ShortcutAction::videoEditor) {
            VideoEditorWindowController* empty = VideoEditorManager::shared().emptyWindowController();
            ASSERT_TRUE(empty);
            empty->window()->close();
            EXPECT_TRUE(QTest::qWaitFor([] { return !VideoEditorManager::shared().hasOpenWindows(); }, 2000));
        }
        if (c.action == ShortcutAction::cloudUploads) {
            EXPECT_TRUE(CloudUploadHistoryWindowController::shared().isVisible());
            CloudUploadHistoryWindowController::shared().closeWindow();
        }
        // Only text recognition and the recording entries open the selection overlay.
        if (c.overlay) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !f.presenter->started.empty(); }, 5000));
            EXPECT_EQ(f.presenter->started.front().mode, *c.overlay);
        } else {
            EXPECT_TRUE(f.presenter->started.empty());
        }
        EXPECT_FALSE(f.model->isCapturing());
    }
}

TEST(ShortcutDispatch, FullScreenAndWindowWithoutAFolderFailWithoutCapturing)
{
    for (const ShortcutAction action : {ShortcutAction::fullscreen, ShortcutAction::activeWindow}) {
        DispatchFixture f(false);
        QSignalSpy capturing(f.model.get(), &ScreenCaptureViewModel::isCapturingChanged);
        f.hotKeys->shortcutTriggered(action);
        // The command starts later, on the GUI thread.
        EXPECT_FALSE(f.model->lastCaptureResult().has_value());
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.model->lastCaptureResult().has_value(); }, 5000));
        EXPECT_EQ(*f.model->lastCaptureResult(),
                  CaptureResult::failure(CaptureError::saveFailed(u"Save location permission is required."_s)));
        EXPECT_EQ(f.folderRequests, 1);
        EXPECT_EQ(capturing.count(), 0);
    }
}

// The application-capture key opens the overlay in window picking; while that selection is open
// the other selection commands refuse with their log entries and start nothing.
TEST(ShortcutDispatch, OpenSelectionHoldsOffTheOtherSelectionCommands)
{
    DispatchFixture f(true);
    f.hotKeys->shortcutTriggered(ShortcutAction::applicationCapture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.presenter->started.empty(); }, 5000));
    EXPECT_EQ(f.presenter->started.front().initialInteractionMode, AreaSelectionInteractionMode::applicationWindow);
    ASSERT_TRUE(f.model->isAreaSelectionActive());

    const qsizetype before = sharedLogLines().size();
    const struct {
        std::function<void()> command;
        QString blocked;
    } cases[] = {
        {[&] { f.hotKeys->shortcutTriggered(ShortcutAction::ocr); }, u"captureOCR blocked: area selection active"_s},
        {[&] { f.hotKeys->shortcutTriggered(ShortcutAction::objectCutout); }, u"captureObjectCutout blocked: area selection active"_s},
        {[&] { f.hotKeys->shortcutTriggered(ShortcutAction::scrolling); }, u"captureScrolling blocked: area selection active"_s},
        {[&] { f.model->captureScrolling(QRectF(10, 10, 300, 200)); }, u"captureScrolling blocked: area selection active"_s},
        {[&] { f.hotKeys->shortcutTriggered(ShortcutAction::recording); }, u"startRecordingFlow blocked: area selection active"_s},
        {[&] { f.model->startRecordingFlow(QRectF(10, 10, 300, 200)); },
         u"startRecordingFlow(selectedScreenRect:) blocked: capture active"_s},
    };
    for (const auto& c : cases) {
        const qsizetype start = sharedLogLines().size();
        c.command();
        EXPECT_EQ(linesSince(start).filter(c.blocked).size(), 1) << c.blocked.toStdString();
    }
    f.hotKeys->shortcutTriggered(ShortcutAction::area);
    f.hotKeys->shortcutTriggered(ShortcutAction::applicationCapture);
    QTest::qWait(20);
    EXPECT_EQ(f.presenter->started.size(), 1u);
    EXPECT_TRUE(linesSince(before).filter(u"Feature not available yet"_s).isEmpty());
    EXPECT_TRUE(f.model->isAreaSelectionActive());
}

// The overlay's own shortcuts are offered to an open overlay first; one it takes starts nothing
// else, and no other hot key is offered.
TEST(ShortcutDispatch, AnOpenOverlayTakesItsOwnShortcutsFirst)
{
    DispatchFixture f(true);
    QList<bool> offered;
    bool takes = true;
    ActionContext context{f.model.get(), {}};
    context.overlayTakesShortcut = [&](bool isRecordingShortcut) {
        offered << isRecordingShortcut;
        return takes;
    };
    HotKeyActions hotKeys(context);
    hotKeys.shortcutTriggered(ShortcutAction::applicationCapture);
    hotKeys.shortcutTriggered(ShortcutAction::applicationRecording);
    hotKeys.shortcutTriggered(ShortcutAction::togglePen);
    EXPECT_EQ(offered, (QList<bool>{false, true}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.presenter->started.empty());

    takes = false;
    hotKeys.shortcutTriggered(ShortcutAction::applicationCapture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.presenter->started.empty(); }, 5000));
    EXPECT_EQ(f.presenter->started.front().initialInteractionMode, AreaSelectionInteractionMode::applicationWindow);
}

// Rectangles handed over by the in-place annotation: a scrolling rectangle is made whole first,
// a recording rectangle is not; too small a rectangle falls back to the interactive flow.
TEST(ShortcutDispatch, ScrollingAndRecordingFromARectangle)
{
    const struct {
        bool recording;
        QRectF rect;
        QStringList fragments;  // empty: the interactive flow ran instead
    } cases[] = {
        {false, QRectF(10, 20, 0.4, 100), {u"Scrolling capture flow started from selection"_s, u"rect=1x100"_s, u"format=png"_s}},
        {false, QRectF(10.5, 20.5, 300, 200), {u"Scrolling capture flow started from selection"_s, u"rect=301x201"_s}},
        {false, QRectF(10, 20, 0, 100), {}},
        {true, QRectF(10.9, 20.0, 640.7, 480.2), {u"Recording flow started from selection"_s, u"rect=640x480"_s, u"origin=10,20"_s}},
        {true, QRectF(650.7, 500.2, -640.7, -480.2), {u"Recording flow started from selection"_s, u"rect=640x480"_s, u"origin=10,20"_s}},
        {true, QRectF(10, 20, 0.4, 100), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QDebug::toString(c.rect).toStdString());
        DispatchFixture f(true);
        const qsizetype before = sharedLogLines().size();
        if (c.recording)
            f.model->startRecordingFlow(c.rect);
        else
            f.model->captureScrolling(c.rect);
        if (c.fragments.isEmpty()) {
            // The interactive flows open their selection first.
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.presenter->started.size() == 1; }, 5000));
            EXPECT_EQ(f.presenter->started.front().mode, c.recording ? SelectionMode::recording : SelectionMode::scrollingCapture);
            EXPECT_TRUE(linesSince(before).filter(u"from selection"_s).isEmpty());
            if (!c.recording)
                EXPECT_TRUE(containsAll(linesSince(before), {u"Scrolling capture flow started"_s, u"format=png"_s}))
                    << linesSince(before).join(u'\n').toStdString();
            continue;
        }
        // A scrolling session opens on the rectangle; a recording session opens its panel.
        const QString feature = c.recording ? u"Recording panel shown"_s : u"Scrolling capture session ready"_s;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !linesSince(before).filter(feature).isEmpty(); }, 5000));
        const QStringList lines = linesSince(before);
        if (c.fragments.isEmpty())
            EXPECT_TRUE(lines.filter(u"from selection"_s).isEmpty()) << lines.join(u'\n').toStdString();
        else
            EXPECT_TRUE(containsAll(lines, c.fragments)) << lines.join(u'\n').toStdString();
        EXPECT_FALSE(f.model->isAreaSelectionActive());
        EXPECT_TRUE(f.presenter->started.empty());
        if (c.recording) {
            // The panel's session ends before the next case asks for one.
            RecordingCoordinator::shared().deleteFromShortcut();
            EXPECT_TRUE(QTest::qWaitFor([] { return !RecordingCoordinator::shared().isActive(); }, 5000));
        } else {
            EXPECT_TRUE(ScrollingCaptureCoordinator::shared().isActive());
            ScrollingCaptureCoordinator::shared().cancel();
        }
    }
}

TEST(ShortcutDispatch, RecordingWithoutPermissionAsksForItAndStartsNothing)
{
    DispatchFixture f(true);
    f.model->setHasPermission(false);
    f.capture.permission->granted = false;
    const qsizetype before = sharedLogLines().size();
    const int checks = f.capture.permission->preflights;
    f.model->startRecordingFlow(QRectF(0, 0, 300, 200));
    f.model->startRecordingFlow();
    // Each entry asks the engine for the permission.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.capture.permission->preflights >= checks + 2; }, 5000));
    QTest::qWait(20);
    const QStringList lines = linesSince(before);
    EXPECT_TRUE(lines.filter(u"Recording flow started"_s).isEmpty());
    EXPECT_TRUE(lines.filter(u"Feature not available yet"_s).isEmpty());
}
