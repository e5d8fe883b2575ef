#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/UserDefaults.h"
#include "support/CaptureManagerFixture.h"
#include "support/SyntheticTopologies.h"
#include "ViewModelFixture.h"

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

const QList<QRectF> screens{QRectF(0, 0, 1920, 1080)};

}  // namespace

TEST(RecordingLastArea, LoadsOnlyACompleteAreaOnAScreen)
{
    TestLogger log;
    FeatureAvailability availability(log.logger(), [](const QString&) {});
    UserDefaults defaults{QString()};
    RecordingCoordinator coordinator(availability, log.logger(), &defaults, [] { return screens; });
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
    EXPECT_EQ(RecordingCoordinator(availability, log.logger()).loadLastAreaRect(), std::nullopt) << "without settings";
}

TEST(RecordingEntry, SavedAreaGoesToTheToolbarWithoutAnOverlay)
{
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    engine.make();
    ViewModelParts parts(engine.defaults);
    RecordingCoordinator coordinator(parts.standIns.availability, parts.log.logger(), &engine.defaults, [] { return screens; });
    QWidget own;
    int restored = 0;
    auto d = parts.dependencies(*engine.manager, 1);
    d.shortcutServices.recording = &coordinator;
    OwnWindowOperations ops = OwnWindowOperations::qt();
    ops.orderFront = [&, front = ops.orderFront](QWidget* w) {
        ++restored;
        front(w);
    };
    d.ownWindows = ops;
    ScreenCaptureViewModel model(d);
    model.setHasPermission(true);
    engine.defaults.set(u"recording.lastAreaRect"_s, storedRect(100, 50, 300.9, 200.2));

    const struct {
        const char* name;
        QVariant remember;
        bool application;
        bool usesSaved;
    } cases[] = {
        {"remembered", true, false, true},
        {"not remembered", false, false, false},
        {"remembered as text", u"true"_s, false, false},
        {"window picking", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restored = 0;
        own.show();
        engine.defaults.set(u"recording.rememberLastArea"_s, c.remember);
        const int unavailableBefore = parts.logCount({u"Feature not available yet"_s, u"Record Video"_s});
        const int savedBefore = parts.logCount({u"Using saved recording area"_s, u"rect=300x200"_s});
        model.startRecordingFlow(c.application ? AreaSelectionInteractionMode::applicationWindow
                                               : AreaSelectionInteractionMode::manualRegion);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return parts.logCount({u"Feature not available yet"_s, u"Record Video"_s}) == unavailableBefore + 1; }));
        EXPECT_EQ(parts.logCount({u"Using saved recording area"_s, u"rect=300x200"_s}) - savedBefore, c.usesSaved ? 1 : 0);
        EXPECT_FALSE(model.isAreaSelectionActive());
        EXPECT_TRUE(own.isVisible());
        EXPECT_EQ(restored, c.usesSaved ? 1 : 0);
        EXPECT_EQ(parts.presenter->starts, 0);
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
    ops.orderFront = [&, front = ops.orderFront](QWidget* w) {
        ++restored;
        front(w);
    };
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
        const int unavailableBefore = parts.logCount({u"Feature not available yet"_s, u"Scrollshot"_s});
        model.captureScrolling();
        EXPECT_TRUE(model.isAreaSelectionActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return parts.presenter->starts == 1; }));
        EXPECT_FALSE(own.isVisible());
        EXPECT_EQ(parts.presenter->options->mode, SelectionMode::scrollingCapture);
        EXPECT_EQ(parts.logCount({u"Feature not available yet"_s, u"Scrollshot"_s}), unavailableBefore) << "said at the hand-over";
        if (c.cancel)
            parts.presenter->cancelSelection();
        else
            parts.presenter->complete(AreaSelectionResult(AreaSelectionTarget::fromRect(QRectF(10, 10, 300, 200)), 1,
                                                          SelectionMode::scrollingCapture));
        EXPECT_FALSE(model.isAreaSelectionActive());
        EXPECT_TRUE(own.isVisible());
        EXPECT_EQ(restored, 1);
        EXPECT_EQ(parts.logCount({u"Feature not available yet"_s, u"Scrollshot"_s}) - unavailableBefore, c.cancel ? 0 : 1);
        if (c.cancel)
            EXPECT_EQ(*model.lastCaptureResult(), CaptureResult::failure(CaptureError::cancelled()));
    }
}
