#include "Services/Recording/RecordingMouseTracker.h"

#include "Platform/GlobalInputMonitor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "support/FakeGlobalInputMonitor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tracker over a clock and a pointer the test sets, and a monitor it can fire.
struct TrackerRig {
    double uptime = 100;
    double pointerReadTakes = 0; // what reading the pointer costs, as a round trip to the server does
    QPointF pointer{150, 150};
    int installed = 0, removed = 0;
    std::function<void()> moved;

    // A 200 × 100 area with its bottom-left corner at (100, 100).
    std::unique_ptr<RecordingMouseTracker> make(int fps = 30, QRectF rect = QRectF(100, 100, 200, 100))
    {
        RecordingMouseTracker::Dependencies deps;
        deps.uptimeProvider = [this] { return uptime; };
        deps.mouseLocationProvider = [this] {
            uptime += pointerReadTakes;
            return pointer;
        };
        deps.mouseMonitorInstaller = [this](std::function<void()> callback) -> RecordingMouseTracker::MonitorToken {
            ++installed;
            moved = std::move(callback);
            return std::make_shared<int>(1);
        };
        deps.mouseMonitorRemover = [this](RecordingMouseTracker::MonitorToken token) {
            EXPECT_TRUE(token);
            ++removed;
            moved = nullptr;
        };
        return std::make_unique<RecordingMouseTracker>(rect, fps, std::move(deps));
    }
};

// A monitor the test moves the pointer through.
class MovingInput final : public FakeGlobalInputMonitor {
public:
    void move(QPoint root) { motion(++m_time, root); }

private:
    uint32_t m_time = 0;
};

}  // namespace

TEST(RecordingMouseTracker, SamplesTwiceTheFrameRateWithinSixtyToOneHundredTwenty)
{
    const struct {
        int fps, rate;
    } cases[] = {{0, 60}, {-5, 60}, {24, 60}, {30, 60}, {45, 90}, {60, 120}, {240, 120}, {std::numeric_limits<int>::max(), 120}};
    for (const auto& c : cases) {
        EXPECT_EQ(RecordingMouseTracker::resolvedSamplesPerSecond(c.fps), c.rate) << c.fps;
        TrackerRig rig;
        const auto tracker = rig.make(c.fps);
        EXPECT_EQ(tracker->samplesPerSecond(), c.rate) << c.fps;
        EXPECT_DOUBLE_EQ(tracker->sampleInterval(), 1.0 / c.rate) << c.fps;
    }
}

// Fractions from the left and top edges, pinned to 0…1; the left and bottom edges are inside,
// the right and top edges outside.
TEST(RecordingMouseTracker, PositionsAreFractionsFromTheTopLeftOfTheArea)
{
    const struct {
        const char* name;
        QPointF pointer;
        RecordedMouseSample sample;
    } cases[] = {
        {"bottom-left corner", {100, 100}, {0, 0, 1, true}},
        {"top-right corner", {300, 200}, {0, 1, 0, false}},
        {"centre", {200, 150}, {0, 0.5, 0.5, true}},
        {"far outside, below left", {-500, -500}, {0, 0, 1, false}},
        {"far outside, above right", {900, 900}, {0, 1, 0, false}},
        {"just inside the top-right", {299.5, 199.5}, {0, 0.9975, 0.005, true}},
    };
    for (const auto& c : cases) {
        TrackerRig rig;
        rig.pointer = c.pointer;
        const auto tracker = rig.make();
        tracker->start();
        ASSERT_EQ(tracker->samples().size(), 1u) << c.name;
        const RecordedMouseSample& s = tracker->samples()[0];
        EXPECT_EQ(s.time, 0) << c.name;
        EXPECT_NEAR(s.normalizedX, c.sample.normalizedX, 1e-12) << c.name;
        EXPECT_NEAR(s.normalizedY, c.sample.normalizedY, 1e-12) << c.name;
        EXPECT_EQ(s.isInsideCapture, c.sample.isInsideCapture) << c.name;
        tracker->reset();
    }
    TrackerRig rig;
    const auto empty = rig.make(30, QRectF(0, 0, 0, 100));
    empty->start();
    EXPECT_TRUE(empty->samples().empty());
    EXPECT_TRUE(empty->stop().empty());
    EXPECT_FALSE(empty->diagnostics());
}

// A pause of 5 s leaves the time line: the samples at the pause and at the resume share a time,
// and the next one follows on from there.
TEST(RecordingMouseTracker, PausesAreCutOutOfTheTimeLine)
{
    TrackerRig rig;
    const auto tracker = rig.make();
    tracker->start();
    rig.uptime += 1.0;
    rig.pointer = {120, 120};
    tracker->sampleNow();
    rig.uptime += 0.5;
    tracker->pause();
    EXPECT_TRUE(tracker->isPaused());
    const size_t atPause = tracker->samples().size();
    EXPECT_EQ(tracker->samples().back().time, 1.5);

    // Paused: ticks add nothing, a second pause changes nothing.
    rig.uptime += 2.0;
    rig.pointer = {250, 180};
    tracker->sampleNow();
    tracker->pause();
    EXPECT_EQ(tracker->samples().size(), atPause);
    rig.uptime += 3.0;
    tracker->resume();
    EXPECT_FALSE(tracker->isPaused());
    ASSERT_EQ(tracker->samples().size(), atPause + 1);
    EXPECT_EQ(tracker->samples().back().time, 1.5);
    rig.uptime += 0.25;
    rig.pointer = {200, 150};
    tracker->sampleNow();
    EXPECT_EQ(tracker->samples().back().time, 1.75);

    // A resume while running changes nothing.
    const size_t running = tracker->samples().size();
    tracker->resume();
    EXPECT_EQ(tracker->samples().size(), running);

    // A stop during a pause ends it with the pause-begin time.
    rig.uptime += 1.0;
    tracker->pause();
    rig.uptime += 4.0;
    const std::vector<RecordedMouseSample> track = tracker->stop();
    EXPECT_FALSE(tracker->isPaused());
    EXPECT_EQ(track.back().time, 2.75);
    EXPECT_EQ(track, tracker->samples());
}

// A pointer that is slow to read moves neither sample: the pause's and the resume's share the
// time the pause began.
TEST(RecordingMouseTracker, APointerSlowToReadKeepsThePauseOneInstant)
{
    TrackerRig rig;
    const auto tracker = rig.make();
    tracker->start();
    rig.uptime += 1.5;
    rig.pointerReadTakes = 0.25;
    tracker->pause();
    rig.uptime += 2.0;
    tracker->resume();
    const std::vector<RecordedMouseSample>& track = tracker->samples();
    ASSERT_GE(track.size(), 3u);
    EXPECT_EQ(track[track.size() - 2].time, 1.5);
    EXPECT_EQ(track.back().time, 1.5);
}

// An unchanged sample closer than 1/240 s to the last is dropped; a changed one never is.
TEST(RecordingMouseTracker, ThinsOnlyIdenticalSamplesCloserThanTheMinimumSpacing)
{
    TrackerRig rig;
    const auto tracker = rig.make(60);
    tracker->start();
    rig.uptime += 0.002;
    tracker->sampleNow();
    EXPECT_EQ(tracker->samples().size(), 1u);
    rig.pointer = {151, 150};
    tracker->sampleNow();
    EXPECT_EQ(tracker->samples().size(), 2u);
    rig.uptime += 0.010;
    tracker->sampleNow();
    EXPECT_EQ(tracker->samples().size(), 3u);
    // Forced samples are never thinned.
    tracker->pause();
    tracker->resume();
    EXPECT_EQ(tracker->samples().size(), 5u);
}

TEST(RecordingMouseTracker, DiagnosticsSummariseTheIntervals)
{
    using S = RecordedMouseSample;
    const auto three = RecordingMouseTracker::buildDiagnostics({S{0, 0, 0, true}, S{0.01, 0, 0, true}, S{0.03, 0, 0, true}});
    ASSERT_TRUE(three);
    EXPECT_EQ(three->sampleCount, 3);
    EXPECT_DOUBLE_EQ(three->duration, 0.03);
    EXPECT_NEAR(three->effectiveSamplesPerSecond, 66.67, 0.005);
    EXPECT_NEAR(three->averageIntervalMs, 15, 1e-9);
    EXPECT_NEAR(three->p95IntervalMs, 10, 1e-9);
    EXPECT_FALSE(RecordingMouseTracker::buildDiagnostics({S{}}));
    const auto still = RecordingMouseTracker::buildDiagnostics({S{1, 0, 0, true}, S{1, 0, 0, true}});
    ASSERT_TRUE(still);
    EXPECT_EQ(*still, (RecordingMouseTracker::TrackingDiagnostics{2, 0, 0, 0, 0}));
}

// The timer and the move monitor run from start() to stop() or reset(), and only then; a
// monitored move adds a sample at the pointer's place when it is read.
TEST(RecordingMouseTracker, SamplesOnItsTimerAndMovesOnlyWhileStarted)
{
    TrackerRig rig;
    const auto tracker = rig.make(60);
    EXPECT_FALSE(tracker->isSampling());
    EXPECT_TRUE(tracker->stop().empty());
    EXPECT_FALSE(tracker->diagnostics());
    EXPECT_EQ(rig.installed, 0);

    tracker->start();
    EXPECT_TRUE(tracker->isSampling());
    EXPECT_TRUE(tracker->hasMonitor());
    ASSERT_TRUE(rig.moved);
    // A resting pointer is sampled again at every tick once the spacing has passed.
    for (int tick = 1; tick <= 3; ++tick) {
        const size_t before = tracker->samples().size();
        rig.uptime += 1.0 / 60;
        ASSERT_TRUE(QTest::qWaitFor([&] { return tracker->samples().size() > before; }, 2000)) << tick;
    }
    rig.pointer = {290, 110};
    rig.uptime += 0.001;
    const size_t beforeMove = tracker->samples().size();
    rig.moved();
    QCoreApplication::processEvents();
    ASSERT_GT(tracker->samples().size(), beforeMove);
    EXPECT_DOUBLE_EQ(tracker->samples().back().normalizedX, 0.95);

    const auto track = tracker->stop();
    EXPECT_FALSE(tracker->isSampling());
    EXPECT_FALSE(tracker->hasMonitor());
    EXPECT_EQ(rig.removed, 1);
    ASSERT_TRUE(tracker->diagnostics());
    EXPECT_EQ(tracker->diagnostics()->sampleCount, int(track.size()));

    // start() afresh, then reset(): no timer, no monitor, no track, no diagnostics.
    tracker->start();
    EXPECT_EQ(tracker->samples().size(), 1u);
    EXPECT_EQ(rig.installed, 2);
    tracker->reset();
    EXPECT_EQ(rig.removed, 2);
    EXPECT_FALSE(tracker->isSampling());
    EXPECT_TRUE(tracker->samples().empty());
    EXPECT_FALSE(tracker->diagnostics());
    rig.uptime += 1;
    QCoreApplication::processEvents();
    EXPECT_TRUE(tracker->samples().empty());
}

// The desktop's feed: the monitor runs from start() to stop(), and each move's root position
// (flipped into bottom-left points about the primary screen) is the position sampled.
TEST(RecordingMouseTracker, TheDesktopFeedSamplesWhereTheMonitorSawThePointer)
{
    const auto input = std::make_shared<MovingInput>();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    RecordingMouseTracker tracker(QRectF(0, 0, screen.width(), screen.height()), 60,
                                  RecordingMouseTracker::platformDependencies(input));
    EXPECT_FALSE(input->isRunning());
    tracker.start();
    EXPECT_TRUE(input->isRunning());
    input->move(QPoint(screen.x() + screen.width() / 4, screen.y() + screen.height() / 4));
    ASSERT_GE(tracker.samples().size(), 2u);
    EXPECT_NEAR(tracker.samples().back().normalizedX, 0.25, 1e-9);
    EXPECT_NEAR(tracker.samples().back().normalizedY, 0.25, 1e-9);
    EXPECT_TRUE(tracker.samples().back().isInsideCapture);
    tracker.stop();
    EXPECT_FALSE(input->isRunning());
    const size_t stopped = tracker.samples().size();
    input->move(QPoint(screen.x() + 10, screen.y() + 10));
    EXPECT_EQ(tracker.samples().size(), stopped);
}
