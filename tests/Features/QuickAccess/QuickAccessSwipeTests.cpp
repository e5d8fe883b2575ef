#include "Features/QuickAccess/QuickAccessSwipe.h"

#include "support/TestLogger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
using Axis = QuickAccessDragScrollAxis;
using Intent = QuickAccessCardDragIntent;

TEST(QuickAccessCardDragPolicy, ScrollAxisAndDirectDrag)
{
    const struct {
        double dx, dy;
        std::optional<Axis> axis;
        bool scroll, drag;
    } cases[] = {
        {10, 2, Axis::horizontal, true, false},
        {2, 10, Axis::horizontal, false, true},
        {4, 4, Axis::horizontal, false, false},  // under 6 points
        {6, 0, std::nullopt, false, true},       // exactly 6 points starts
        {5.9, 0, std::nullopt, false, false},
        {0, -6, Axis::vertical, true, false},
        {10, 13.5, Axis::vertical, false, true},  // 10 × 1.35 = 13.5 is not strictly smaller
        {10, 13.6, Axis::vertical, true, false},
        {kNaN, 50, Axis::vertical, false, false},
        {50, kInf, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuickAccessCardDragPolicy::isPrimaryScrollGesture(c.dx, c.dy, c.axis), c.scroll) << c.dx << "," << c.dy;
        EXPECT_EQ(QuickAccessCardDragPolicy::shouldBeginDirectDrag(c.dx, c.dy, c.axis), c.drag) << c.dx << "," << c.dy;
    }
}

TEST(QuickAccessCardDragPolicy, IntentByHorizontalTranslation)
{
    const struct {
        double direction, dx;
        Intent intent;
    } cases[] = {
        {1, 30, Intent::undetermined}, {1, 31, Intent::swipeToDismiss}, {1, -31, Intent::dragToApp},
        {-1, -31, Intent::swipeToDismiss}, {-1, 31, Intent::dragToApp}, {0, 31, Intent::dragToApp},
        {0, -200, Intent::dragToApp}, {1, -30, Intent::undetermined}, {1, kNaN, Intent::undetermined},
        {1, -kInf, Intent::undetermined},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickAccessCardDragPolicy{c.direction}.intent(c.dx), c.intent) << c.direction << " " << c.dx;
}

TEST(QuickAccessTrackpadSwipeHelpers, StepsAndDismissRule)
{
    const struct {
        double dx, dy;
        bool precise;
        double sensitivity;
        std::optional<double> step;
    } steps[] = {
        {10, 0, false, 1, std::nullopt},  // a wheel
        {10, 0, true, 1, 10.0},
        {10, 0, true, 2, 20.0},
        {0.4, 0, true, 1, std::nullopt},
        {-0.5, 0, true, 1, -0.5},
        {10, 7.4, true, 1, 10.0},           // 7.4 × 1.35 < 10
        {10, 7.5, true, 1, std::nullopt},   // 7.5 × 1.35 ≥ 10
        {-10, -7.4, true, 1, -10.0},
        {kNaN, 0, true, 1, std::nullopt},
        {5, kInf, true, 1, std::nullopt},
    };
    for (const auto& c : steps)
        EXPECT_EQ(QuickAccessTrackpadSwipeHelpers::horizontalDelta(c.dx, c.dy, c.precise, c.sensitivity), c.step)
            << c.dx << "," << c.dy;

    const struct {
        double translation, velocity;
        bool dismiss;
    } rules[] = {{81, 0, true}, {80, 300, false}, {-81, 0, true}, {79, 200, false}, {10, 400, true}, {0, -301, true}};
    for (const auto& c : rules)
        EXPECT_EQ(QuickAccessTrackpadSwipeHelpers::shouldDismiss(c.translation, c.velocity), c.dismiss)
            << c.translation << " " << c.velocity;
}

// A monitor with recording callbacks over a real file; the drag session is the test's own.
struct MonitorHarness {
    QTemporaryDir dir;
    TestLogger log;
    QString path = dir.filePath(u"Shot.png"_s);
    std::vector<double> swipeChanges;
    std::vector<std::pair<double, double>> swipeEnds;
    int dragStarts = 0;
    std::vector<bool> dragEnds;
    std::vector<QPointF> sessions;
    std::unique_ptr<QuickAccessDragMonitor> monitor;

    explicit MonitorHarness(QuickAccessDragMonitorSettings settings = {})
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        file.close();
        if (settings.filePath.isEmpty())
            settings.filePath = path;
        monitor = std::make_unique<QuickAccessDragMonitor>(log.logger(), settings, callbacks());
    }
    QuickAccessDragMonitorCallbacks callbacks()
    {
        return {
            .onDragStarted = [this] { ++dragStarts; },
            .onDragEnded = [this](bool accepted) { dragEnds.push_back(accepted); },
            .onSwipeChanged = [this](double t) { swipeChanges.push_back(t); },
            .onSwipeEnded = [this](double t, double v) { swipeEnds.emplace_back(t, v); },
            .startFileDrag = [this](const QString&, QPointF press) { sessions.push_back(press); },
        };
    }
    bool nothingReported() const { return swipeChanges.empty() && swipeEnds.empty() && dragStarts == 0 && sessions.empty(); }
};

QuickAccessDragMonitorSettings cardMode(double direction = 1, bool dragOut = true)
{
    return {.dismissDirection = direction, .dragDropEnabled = dragOut, .twoFingerSwipeToDismissEnabled = true};
}

TEST(QuickAccessDragMonitor, ClicksAndControlClicksReportNothing)
{
    MonitorHarness h(cardMode());
    h.monitor->press({50, 50}, 1.0, false);
    h.monitor->release({50, 50});
    h.monitor->press({50, 50}, 1.2, false);
    h.monitor->move({52, 51}, 1.25);
    h.monitor->release({52, 51});
    EXPECT_TRUE(h.nothingReported());

    h.monitor->press({50, 50}, 2.0, true);
    EXPECT_FALSE(h.monitor->isPressTracked());
    h.monitor->move({150, 50}, 2.1);
    h.monitor->release({150, 50});
    EXPECT_TRUE(h.nothingReported());

    h.monitor->press({500, 50}, 3.0, false, /*inside*/ false);
    EXPECT_FALSE(h.monitor->isPressTracked());
}

TEST(QuickAccessDragMonitor, MouseSwipeReportsRawTranslationAndVelocity)
{
    MonitorHarness h(cardMode(1));
    h.monitor->press({100, 40}, 10.0, false);
    h.monitor->move({130, 40}, 10.1);  // exactly 30: undecided
    EXPECT_TRUE(h.swipeChanges.empty());
    h.monitor->move({131, 90}, 10.2);  // vertical movement plays no part
    EXPECT_EQ(h.monitor->intent(), Intent::swipeToDismiss);
    h.monitor->move({90, 40}, 10.4);  // back past the press point
    h.monitor->move({95, 40}, 10.4);  // same timestamp: velocity kept
    EXPECT_EQ(h.swipeChanges, (std::vector<double>{31, -10, -5}));
    h.monitor->release({97, 40});
    ASSERT_EQ(h.swipeEnds.size(), 1u);
    EXPECT_DOUBLE_EQ(h.swipeEnds[0].first, -3);
    EXPECT_NEAR(h.swipeEnds[0].second, (-10.0 - 31.0) / 0.2, 1e-6);
    EXPECT_FALSE(h.monitor->isPressTracked());
    EXPECT_EQ(h.dragStarts, 0);
}

TEST(QuickAccessDragMonitor, DecidedDragOutStartsTheSessionOnceAndEnds)
{
    const struct {
        bool dragOut;
        bool fileExists;
        int operation;
        bool session;
    } cases[] = {
        {true, true, Qt::CopyAction, true},
        {true, true, Qt::IgnoreAction, true},
        {false, true, Qt::CopyAction, false},
        {true, false, Qt::CopyAction, false},
    };
    for (const auto& c : cases) {
        MonitorHarness h(cardMode(1, c.dragOut));
        if (!c.fileExists)
            QFile::remove(h.path);
        h.monitor->press({100, 40}, 1.0, false);
        h.monitor->move({69, 40}, 1.1);  // 31 points away from the dismiss side
        h.monitor->move({20, 40}, 1.2);
        EXPECT_EQ(h.swipeChanges.size(), 0u);
        ASSERT_EQ(h.sessions.size(), c.session ? 1u : 0u) << c.dragOut << c.fileExists;
        EXPECT_EQ(h.dragStarts, c.session ? 1 : 0);
        if (!c.fileExists) {
            EXPECT_FALSE(h.monitor->isPressTracked());
        }
        if (c.session) {
            EXPECT_EQ(h.sessions[0], QPointF(100, 40));
            EXPECT_TRUE(h.monitor->isDragging());
            h.monitor->fileDragEnded(c.operation);
            EXPECT_EQ(h.dragEnds, (std::vector<bool>{c.operation != Qt::IgnoreAction}));
            EXPECT_FALSE(h.monitor->isDragging());
            EXPECT_FALSE(h.monitor->isPressTracked());
        }
        const QStringList lines = h.log.lines();
        EXPECT_EQ(lines.filter(u"Native file drag started"_s).size(), c.session ? 1 : 0);
        const QStringList ended = lines.filter(u"Native file drag ended"_s);
        ASSERT_EQ(ended.size(), c.session ? 1 : 0);
        if (c.session) {
            EXPECT_TRUE(lines.filter(u"Native file drag started"_s)[0].contains(u"Shot.png"_s));
            EXPECT_TRUE(ended[0].contains(c.operation == Qt::CopyAction ? u"true"_s : u"false"_s)) << ended[0];
        }
        h.monitor->release({20, 40});
        EXPECT_TRUE(h.swipeEnds.empty());
    }
}

TEST(QuickAccessDragMonitor, VerticalDragInCardModeDoesNothing)
{
    MonitorHarness h(cardMode(-1));
    h.monitor->press({50, 50}, 1.0, false);
    for (int y = 50; y < 400; y += 20)
        h.monitor->move({50, double(y)}, 1.0 + y / 1000.0);
    h.monitor->release({50, 400});
    EXPECT_TRUE(h.nothingReported());
}

TEST(QuickAccessDragMonitor, DragOnlyModeHonoursTheReservedAxis)
{
    const struct {
        std::optional<Axis> axis;
        QPointF to;
        Intent intent;
        bool session;
    } cases[] = {
        {Axis::horizontal, {10, 2}, Intent::reservedForScroll, false},
        {Axis::horizontal, {2, 10}, Intent::dragToApp, true},
        {Axis::horizontal, {4, 4}, Intent::undetermined, false},
        {std::nullopt, {-6, 0}, Intent::dragToApp, true},
    };
    for (const auto& c : cases) {
        MonitorHarness h({.dismissDirection = 0, .dragOnly = true, .reservedScrollAxis = c.axis});
        h.monitor->press({0, 0}, 1.0, false);
        h.monitor->move(c.to, 1.1);
        EXPECT_EQ(h.monitor->intent(), c.intent) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(h.sessions.size(), c.session ? 1u : 0u);
        if (c.intent == Intent::reservedForScroll) {
            h.monitor->move({2, 40}, 1.2);  // stays reserved until release
            EXPECT_TRUE(h.sessions.empty());
        }
    }
}

QuickAccessScrollSample step(double dx, double t, double dy = 0)
{
    return {.dx = dx, .dy = dy, .precise = true, .timestamp = t};
}

TEST(QuickAccessDragMonitor, TrackpadSwipeEndsAfterAPauseByTheDismissRule)
{
    const struct {
        std::vector<QuickAccessScrollSample> samples;
        std::pair<double, double> end;
    } cases[] = {
        // Inverted mode keeps the sign; 81 points at any speed dismisses.
        {{step(40, 1.0), step(41, 2.0)}, {81, 41}},
        {{step(40, 1.0), step(39, 1.195)}, {0, 0}},  // 79 points at 200 points per second
        {{step(6, 1.0), step(4, 1.01)}, {10, 400}},
    };
    for (const auto& c : cases) {
        MonitorHarness h(cardMode());
        for (const auto& s : c.samples)
            h.monitor->scroll(s);
        EXPECT_TRUE(h.monitor->isTrackpadSwipeTracking());
        h.monitor->scrollPaused();
        ASSERT_EQ(h.swipeEnds.size(), 1u);
        EXPECT_NEAR(h.swipeEnds[0].first, c.end.first, 1e-6);
        EXPECT_NEAR(h.swipeEnds[0].second, c.end.second, 1e-6);
        EXPECT_FALSE(h.monitor->isTrackpadSwipeTracking());
    }
}

TEST(QuickAccessDragMonitor, TrackpadStepsFollowModeSensitivityAndCancellation)
{
    {
        auto settings = cardMode();
        settings.swipeMode = QuickAccessTrackpadSwipeMode::natural;
        settings.swipeSensitivity = 2;
        MonitorHarness h(settings);
        h.monitor->scroll(step(5, 1.0));
        h.monitor->scroll(step(1, 1.1, 5));  // mainly vertical: adds nothing
        h.monitor->scroll({.dx = 30, .precise = false, .timestamp = 1.2});  // a wheel
        EXPECT_EQ(h.swipeChanges, (std::vector<double>{-10}));
    }
    const struct {
        QuickAccessScrollSample breaker;
    } cancels[] = {
        {{.inside = false, .dx = 50, .precise = true, .timestamp = 1.1}},
        {{.dx = 50, .precise = true, .modifierHeld = true, .timestamp = 1.1}},
        {{.dx = 50, .precise = true, .cancelled = true, .timestamp = 1.1}},
    };
    for (const auto& c : cancels) {
        MonitorHarness h(cardMode());
        h.monitor->scroll(step(90, 1.0));
        h.monitor->scroll(c.breaker);
        ASSERT_EQ(h.swipeEnds.size(), 1u);
        EXPECT_EQ(h.swipeEnds[0], (std::pair<double, double>{0, 0}));
    }
    {
        auto settings = cardMode();
        settings.twoFingerSwipeToDismissEnabled = false;
        MonitorHarness h(settings);
        h.monitor->scroll(step(90, 1.0));
        h.monitor->scrollPaused();
        EXPECT_TRUE(h.nothingReported());
    }
}

TEST(QuickAccessDragMonitor, TrackpadSwipeEndsOnItsOwnWhenEventsStop)
{
    MonitorHarness h(cardMode());
    h.monitor->scroll(step(90, 1.0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !h.swipeEnds.empty(); }, 2000));
    EXPECT_EQ(h.swipeEnds[0].first, 90);
}

TEST(QuickAccessDragMonitor, FileDragBlocksSwipesAndFurtherDrags)
{
    MonitorHarness h(cardMode(1));
    h.monitor->scroll(step(20, 0.5));
    h.monitor->press({100, 0}, 1.0, false);
    h.monitor->move({50, 0}, 1.1);
    ASSERT_TRUE(h.monitor->isDragging());
    EXPECT_EQ(h.swipeEnds, (std::vector<std::pair<double, double>>{}));
    h.monitor->scroll(step(20, 1.2));  // cancels the running trackpad swipe
    EXPECT_EQ(h.swipeEnds, (std::vector<std::pair<double, double>>{{0, 0}}));
    h.monitor->move({0, 0}, 1.3);
    EXPECT_EQ(h.sessions.size(), 1u);
    h.monitor->fileDragEnded(Qt::CopyAction);
    h.monitor->fileDragEnded(Qt::CopyAction);  // a second end report is ignored
    EXPECT_EQ(h.dragEnds, (std::vector<bool>{true}));
}

} // namespace
