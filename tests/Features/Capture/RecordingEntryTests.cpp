#include "RecordingEntryParts.h"

#include "Features/Capture/HiddenWindowSession.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "support/SyntheticTopologies.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QVariantMap storedRect(QVariant x, QVariant y, QVariant width, QVariant height)
{
    QVariantMap m{{u"x"_s, x}, {u"y"_s, y}, {u"width"_s, width}, {u"height"_s, height}};
    for (auto it = m.begin(); it != m.end();)
        it = it.value().isValid() ? std::next(it) : m.erase(it);
    return m;
}

}  // namespace

TEST(RecordingLastArea, LoadsOnlyACompleteAreaOnAScreen)
{
    TestLogger log;
    FeatureAvailability availability(log.logger(), [](const QString&) {});
    UserDefaults defaults{QString()};
    WindowlessCoordinator made(defaults, log.logger(), availability);
    RecordingCoordinator& coordinator = *made.coordinator;
    const struct {
        const char* name;
        QVariant stored;
        std::optional<QRectF> loaded;
    } cases[] = {
        {"absent", QVariant(), std::nullopt},
        {"on the screen", storedRect(100, 50.5, 300.7, 200), QRectF(100, 50.5, 300.7, 200)},
        {"partly on the screen", storedRect(1900, 1000, 300, 200), QRectF(1900, 1000, 300, 200)},
        {"on no screen", storedRect(2000, 0, 300, 200), std::nullopt},
        {"no height", storedRect(100, 50, 300, QVariant()), std::nullopt},
        {"not numbers", storedRect(u"a"_s, 50, 300, 200), std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.stored.isValid())
            defaults.set(u"recording.lastAreaRect"_s, c.stored);
        else
            defaults.remove(u"recording.lastAreaRect"_s);
        EXPECT_EQ(coordinator.loadLastAreaRect(), c.loaded) << c.name;
    }
}

namespace {

const WindowCaptureTarget kPicked{.windowID = 77, .frame = QRectF(40, 60, 500, 400), .displayID = 1, .title = u"Editor"_s};

}  // namespace

TEST(RecordingEntry, EveryExitClearsTheFlagAndGivesTheWindowsBackOnce)
{
    EntryParts p;
    p.engine.defaults.set(u"recording.lastAreaRect"_s, storedRect(100, 50, 300.9, 200.2));
    enum class End { savedArea, rect, window, cancel };
    const struct {
        const char* name;
        QVariant remember;
        bool application;
        bool includeOwnApp;
        std::optional<QVariantMap> lastArea;  // replaces the saved area when set
        End end;
    } cases[] = {
        {"remembered", true, false, false, std::nullopt, End::savedArea},
        {"not remembered", false, false, false, std::nullopt, End::rect},
        {"remembered as text", u"true"_s, false, false, std::nullopt, End::rect},
        {"window picking ignores the saved area", true, true, false, std::nullopt, End::window},
        {"saved area on no screen", true, false, false, storedRect(5000, 0, 300, 200), End::rect},
        {"cancelled", false, false, false, std::nullopt, End::cancel},
        {"own windows included", false, false, true, std::nullopt, End::rect},
        {"own windows included, cancelled", false, true, true, std::nullopt, End::cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.restored = 0;
        p.presenter().starts = 0;
        p.presenter().options.reset();
        p.own.show();
        p.engine.defaults.set(u"recording.rememberLastArea"_s, c.remember);
        p.engine.defaults.set(u"recording.includeOwnApp"_s, c.includeOwnApp);
        if (c.lastArea)
            p.engine.defaults.set(u"recording.lastAreaRect"_s, *c.lastArea);
        const CaptureResult* lastBefore = p.model->lastCaptureResult() ? &*p.model->lastCaptureResult() : nullptr;
        const std::optional<CaptureResult> resultBefore = lastBefore ? std::optional(*lastBefore) : std::nullopt;
        const int handOversBefore = p.handOvers(u"Record Video"_s);
        const int savedBefore = p.parts->logCount({u"Using saved recording area"_s, u"rect=300x200"_s});
        const int startedBefore =
            p.parts->logCount({u"Recording flow started"_s, c.application ? u"initialMode=application"_s : u"initialMode=manual"_s});

        p.model->startRecordingFlow(c.application ? AreaSelectionInteractionMode::applicationWindow
                                                  : AreaSelectionInteractionMode::manualRegion);
        EXPECT_TRUE(p.model->isAreaSelectionActive());
        EXPECT_EQ(p.own.isVisible(), c.includeOwnApp);
        EXPECT_EQ(p.parts->logCount({u"Recording flow started"_s, c.application ? u"initialMode=application"_s : u"initialMode=manual"_s})
                      - startedBefore,
                  1);
        if (c.end == End::savedArea) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return p.handOvers(u"Record Video"_s) == handOversBefore + 1; }));
            EXPECT_EQ(p.parts->logCount({u"Using saved recording area"_s, u"rect=300x200"_s}) - savedBefore, 1);
            EXPECT_EQ(p.presenter().starts, 0) << "no overlay";
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return p.presenter().starts == 1; }));
            const AreaSelectionSessionOptions& o = *p.presenter().options;
            EXPECT_EQ(o.mode, SelectionMode::recording);
            EXPECT_EQ(o.initialInteractionMode,
                      c.application ? AreaSelectionInteractionMode::applicationWindow : AreaSelectionInteractionMode::manualRegion);
            ASSERT_TRUE(o.applicationConfiguration);
            EXPECT_EQ(o.applicationConfiguration->excludeOwnApplication, !c.includeOwnApp);
            EXPECT_TRUE(o.dismissesAfterSelection);
            EXPECT_FALSE(o.allowsRepeatAreaCompletion);
            EXPECT_TRUE(o.backdrops.empty()) << "chosen on the live screen";
            EXPECT_TRUE(p.model->isAreaSelectionActive());
            EXPECT_EQ(p.handOvers(u"Record Video"_s), handOversBefore) << "said at the hand-over, after the selection";
            if (c.end == End::cancel) {
                p.presenter().cancelSelection();
            } else {
                const AreaSelectionTarget target =
                    c.end == End::window ? AreaSelectionTarget::fromWindow(kPicked) : AreaSelectionTarget::fromRect(QRectF(10, 10, 300, 200));
                p.presenter().complete(AreaSelectionResult(target, 1, SelectionMode::recording));
                EXPECT_FALSE(p.model->isAreaSelectionActive());
                ASSERT_TRUE(QTest::qWaitFor([&] { return p.handOvers(u"Record Video"_s) == handOversBefore + 1; }));
            }
            EXPECT_EQ(p.parts->logCount({u"Using saved recording area"_s}) - savedBefore, 0);
        }
        EXPECT_FALSE(p.model->isAreaSelectionActive());
        EXPECT_TRUE(p.own.isVisible());
        EXPECT_EQ(p.restored, c.includeOwnApp ? 0 : 1);
        if (c.end == End::cancel) {
            EXPECT_EQ(p.handOvers(u"Record Video"_s), handOversBefore);
            const std::optional<CaptureResult> after =
                p.model->lastCaptureResult() ? std::optional(*p.model->lastCaptureResult()) : std::nullopt;
            EXPECT_EQ(after, resultBefore) << "a cancelled recording selection leaves the last result";
        }
        if (c.lastArea)
            p.engine.defaults.set(u"recording.lastAreaRect"_s, storedRect(100, 50, 300.9, 200.2));
    }
}

TEST(RecordingEntry, ThePickedWindowIsRecordedInApplicationModeAndARectangleAsAnArea)
{
    const RecordingToolbarRequest window =
        recordingToolbarRequest(AreaSelectionResult(AreaSelectionTarget::fromWindow(kPicked), 1, SelectionMode::recording));
    EXPECT_EQ(window.rect, kPicked.frame);
    EXPECT_EQ(window.captureMode, RecordingCaptureMode::application);
    EXPECT_EQ(window.windowTarget, kPicked);
    const RecordingToolbarRequest area =
        recordingToolbarRequest(AreaSelectionResult(AreaSelectionTarget::fromRect(QRectF(10, 20, 30, 40)), 1, SelectionMode::recording));
    EXPECT_EQ(area.rect, QRectF(10, 20, 30, 40));
    EXPECT_EQ(area.captureMode, RecordingCaptureMode::area);
    EXPECT_EQ(area.windowTarget, std::nullopt);
}

TEST(RecordingEntry, RefusedWhileASelectionIsOpenOrWithoutPermission)
{
    EntryParts p;
    p.model->startRecordingFlow(AreaSelectionInteractionMode::manualRegion);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.presenter().starts == 1; }));
    p.model->startRecordingFlow(AreaSelectionInteractionMode::applicationWindow);
    EXPECT_EQ(p.parts->logCount({u"startRecordingFlow blocked: area selection active"_s}), 1);
    EXPECT_EQ(p.parts->logCount({u"Recording flow started"_s}), 1);
    p.presenter().cancelSelection();
    EXPECT_FALSE(p.model->isAreaSelectionActive());

    p.model->setHasPermission(false);
    p.model->startRecordingFlow(AreaSelectionInteractionMode::manualRegion);
    EXPECT_FALSE(p.model->isAreaSelectionActive());
    EXPECT_EQ(p.parts->logCount({u"Recording flow started"_s}), 1);
}

TEST(RecordingEntry, TheViewModelGoneBeforeTheSelectionOrItsEndGivesTheWindowsBack)
{
    {
        EntryParts p;
        p.own.show();
        p.model->startRecordingFlow(AreaSelectionInteractionMode::manualRegion);
        EXPECT_FALSE(p.own.isVisible());
        p.model.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.parts->logCount({u"startRecordingFlow: self deallocated"_s}) == 1; }));
        EXPECT_TRUE(p.own.isVisible());
        EXPECT_EQ(p.restored, 1);
        EXPECT_EQ(p.presenter().starts, 0);
        EXPECT_EQ(p.presenter().cancels, 1);
    }
    {
        EntryParts p;
        p.own.show();
        p.model->startRecordingFlow(AreaSelectionInteractionMode::manualRegion);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.presenter().starts == 1; }));
        p.model.reset();
        p.presenter().complete(AreaSelectionResult(AreaSelectionTarget::fromRect(QRectF(10, 10, 300, 200)), 1, SelectionMode::recording));
        EXPECT_EQ(p.parts->logCount({u"startRecordingFlow completion: self deallocated"_s}), 1);
        EXPECT_TRUE(p.own.isVisible());
        EXPECT_EQ(p.restored, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(p.handOvers(u"Record Video"_s), 0);
    }
}

TEST(RecordingEntry, ThePauseShortcutWithoutARecordingIsLoggedWithTheState)
{
    EntryParts p;
    p.model->togglePauseFromShortcut();
    EXPECT_EQ(p.parts->logCount({u"Pause shortcut ignored: no active recording"_s, u"state=idle"_s}), 1);
    const qsizetype lines = p.parts->log.lines().size();
    p.model->restartRecordingFromShortcut();
    p.model->deleteRecordingFromShortcut();
    EXPECT_EQ(p.parts->log.lines().size(), lines) << "restart and delete without a session say nothing";
}

TEST(ScrollingEntry, TheViewModelGoneBeforeTheSelectionOrItsEndGivesTheWindowsBack)
{
    {
        EntryParts p;
        p.own.show();
        p.model->captureScrolling();
        EXPECT_FALSE(p.own.isVisible());
        p.model.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.parts->logCount({u"captureScrolling: self deallocated"_s}) == 1; }));
        EXPECT_TRUE(p.own.isVisible());
        EXPECT_EQ(p.restored, 1);
        EXPECT_EQ(p.presenter().starts, 0);
    }
    {
        EntryParts p;
        p.own.show();
        p.model->captureScrolling();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.presenter().starts == 1; }));
        p.model.reset();
        p.presenter().complete(
            AreaSelectionResult(AreaSelectionTarget::fromRect(QRectF(10, 10, 300, 200)), 1, SelectionMode::scrollingCapture));
        EXPECT_EQ(p.parts->logCount({u"captureScrolling completion: self deallocated"_s}), 1);
        EXPECT_TRUE(p.own.isVisible());
        EXPECT_EQ(p.restored, 1);
        EXPECT_EQ(p.handOvers(u"Scrollshot"_s), 0);
    }
}

TEST(ScrollingEntry, SelectionThenHandOverOrCancel)
{
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    engine.make();
    ViewModelParts parts(engine.defaults);
    QWidget own;
    int restored = 0;
    auto d = parts.dependencies(*engine.manager, 1);
    OwnWindowOperations ops = OwnWindowOperations::qt();
    const auto counted = [&](std::function<void(QWidget*)> show) {
        return [&restored, show](QWidget* w) {
            ++restored;
            show(w);
        };
    };
    ops.orderFront = counted(ops.orderFront);
    ops.orderFrontWithoutActivating = counted(ops.orderFrontWithoutActivating);
    d.ownWindows = ops;
    ScreenCaptureViewModel model(d);

    const struct {
        const char* name;
        bool cancel;
    } cases[] = {{"selected", false}, {"cancelled", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restored = 0;
        parts.presenter->starts = 0;
        own.show();
        model.captureScrolling();
        EXPECT_TRUE(model.isAreaSelectionActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return parts.presenter->starts == 1; }));
        EXPECT_FALSE(own.isVisible());
        EXPECT_EQ(parts.presenter->options->mode, SelectionMode::scrollingCapture);
        if (c.cancel)
            parts.presenter->cancelSelection();
        else
            parts.presenter->complete(AreaSelectionResult(AreaSelectionTarget::fromRect(QRectF(10, 10, 300, 200)), 1,
                                                          SelectionMode::scrollingCapture));
        EXPECT_FALSE(model.isAreaSelectionActive());
        // A selection hands over to a scrolling session; our windows come back when it ends.
        EXPECT_EQ(parts.standIns.scrolling.isActive(), !c.cancel);
        EXPECT_EQ(own.isVisible(), c.cancel);
        parts.standIns.scrolling.cancel();
        EXPECT_TRUE(own.isVisible());
        EXPECT_EQ(restored, 1);
        if (c.cancel)
            EXPECT_EQ(*model.lastCaptureResult(), CaptureResult::failure(CaptureError::cancelled()));
    }
}
