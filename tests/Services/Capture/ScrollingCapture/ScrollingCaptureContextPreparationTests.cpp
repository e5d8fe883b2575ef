#include "Services/Capture/ScrollingCapture/ScrollingCaptureContextPreparation.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using PreparedSetup = ScrollingCaptureContextPreparation::Prepared;
using PreparedStill = ScrollingCaptureContextPreparation::Still;
using StillAnswer = std::expected<std::optional<QImage>, CaptureError>;

// A capture engine that answers only when the test says so.
struct FakePreparationEngine {
    struct Preparation {
        QRectF rect;
        CaptureSwitches switches;
        ShareableContentTask content;
        std::function<void(PreparedSetup)> done;
    };
    std::vector<Preparation> preparations;
    std::vector<std::function<void(PreparedStill)>> stills;

    static PreparedAreaCaptureContext context(const QRectF& rect, double scale)
    {
        PreparedAreaCaptureContext c;
        c.sourceRect = rect;
        c.scaleFactor = scale;
        c.minimumOutputScaleFactor = 1.0;
        return c;
    }
};

template <class T>
MainTask<void> collectPrepared(MainTask<T> task, std::optional<T>& out)
{
    out = co_await std::move(task);
}

class ScrollingCaptureContextPreparationTest : public ::testing::Test {
protected:
    ScrollingCaptureContextPreparation::Dependencies dependencies()
    {
        return {
            .prepareAreaCapture =
                [this](const QRectF& rect, const CaptureSwitches& switches, ShareableContentTask content,
                       std::function<void(PreparedSetup)> done) {
                    engine.preparations.push_back({rect, switches, std::move(content), std::move(done)});
                },
            .capturePreparedArea = [this](const PreparedAreaCaptureContext&,
                                          std::function<void(PreparedStill)> done) { engine.stills.push_back(std::move(done)); },
            .hideDesktopIcons = [this] { return defaults.get(CaptureSettingKeys::hideDesktopIcons); },
            .hideDesktopWidgets = [this] { return defaults.get(CaptureSettingKeys::hideDesktopWidgets); },
            .logger = logger,
        };
    }

    QStringList warnings()
    {
        return logger.lines().filter(u"Scrolling capture prewarm failed"_s);
    }

    const QRectF region{100, 200, 400, 300};
    FakePreparationEngine engine;
    UserDefaults defaults{QString()};
    TestLogger logger;
    ScrollingCaptureContextPreparation preparation{dependencies()};
    MainTaskScope scope;
};

TEST_F(ScrollingCaptureContextPreparationTest, AStartBeforeThePrewarmEndsWaitsForItAndPreparesOnce)
{
    defaults.set(CaptureSettingKeys::hideDesktopIcons, true);
    ShareableContentTask content = std::make_shared<SharedTask<ShareableContentResult>>();
    preparation.setPrefetchedContentTask(content);
    preparation.prewarm(region);
    ManualMainTaskClock::settle();
    ASSERT_EQ(engine.preparations.size(), 1u);
    const FakePreparationEngine::Preparation& first = engine.preparations.front();
    EXPECT_EQ(first.rect, region);
    EXPECT_FALSE(first.switches.showCursor);
    EXPECT_TRUE(first.switches.excludeDesktopIcons) << "read from the setting";
    EXPECT_FALSE(first.switches.excludeDesktopWidgets) << "absent reads as false";
    EXPECT_TRUE(first.switches.excludeOwnApplication);
    EXPECT_EQ(first.content, content);
    EXPECT_EQ(preparation.preparedScaleFactor(), std::nullopt);

    std::optional<PreparedSetup> answer;
    scope.start(collectPrepared(preparation.ensurePrepared(region), answer));
    ManualMainTaskClock::settle();
    EXPECT_FALSE(answer) << "waits for the prewarm";
    EXPECT_EQ(engine.preparations.size(), 1u);

    engine.preparations.front().done(FakePreparationEngine::context(region, 2.0));
    ManualMainTaskClock::settle();
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->scaleFactor, 2.0);
    EXPECT_EQ(engine.preparations.size(), 1u) << "no second preparation";
    EXPECT_EQ(preparation.preparedScaleFactor(), 2.0) << "the larger of the scale and the minimum output scale";
    EXPECT_FALSE(preparation.hasPrewarm()) << "the waited prewarm is forgotten";

    // Kept: the next access answers at once.
    std::optional<PreparedSetup> again;
    scope.start(collectPrepared(preparation.ensurePrepared(region), again));
    ManualMainTaskClock::settle();
    ASSERT_TRUE(again && *again);
    EXPECT_EQ(engine.preparations.size(), 1u);
}

TEST_F(ScrollingCaptureContextPreparationTest, AFailedPrewarmWarnsOnceAndTheNextAccessPreparesAndGetsTheError)
{
    preparation.prewarm(region);
    ManualMainTaskClock::settle();
    ASSERT_EQ(engine.preparations.size(), 1u);
    engine.preparations.back().done(std::unexpected(CaptureError::permissionDenied()));
    ManualMainTaskClock::settle();
    const QStringList warned = warnings();
    ASSERT_EQ(warned.size(), 1);
    EXPECT_TRUE(warned.front().contains(CaptureError::permissionDenied().description())) << warned.front();
    EXPECT_EQ(preparation.prepared(), std::nullopt);

    std::optional<PreparedSetup> answer;
    scope.start(collectPrepared(preparation.ensurePrepared(region), answer));
    ManualMainTaskClock::settle();
    ASSERT_EQ(engine.preparations.size(), 2u) << "prepares again";
    engine.preparations.back().done(std::unexpected(CaptureError::permissionDenied()));
    ManualMainTaskClock::settle();
    ASSERT_TRUE(answer);
    ASSERT_FALSE(*answer);
    EXPECT_EQ(answer->error(), CaptureError::permissionDenied());
    EXPECT_EQ(warnings().size(), 1) << "the caller reports it; no second warning";

    // Without a selection there is nothing to prepare.
    std::optional<PreparedSetup> none;
    scope.start(collectPrepared(preparation.ensurePrepared(std::nullopt), none));
    ManualMainTaskClock::settle();
    ASSERT_TRUE(none && !*none);
    EXPECT_EQ(none->error(), CaptureError::cancelled());
    EXPECT_EQ(engine.preparations.size(), 2u);
}

TEST_F(ScrollingCaptureContextPreparationTest, OfThreePrewarmsOnlyTheLastIsKeptAndCancelledOnesSayNothing)
{
    const QRectF regions[] = {{0, 0, 100, 100}, {10, 10, 200, 200}, {20, 20, 300, 300}};
    for (const QRectF& r : regions) {
        preparation.prewarm(r);
        ManualMainTaskClock::settle();
    }
    ASSERT_EQ(engine.preparations.size(), 3u);
    // The last answers first; the earlier ones come late, one of them failing.
    engine.preparations[2].done(FakePreparationEngine::context(regions[2], 1.0));
    ManualMainTaskClock::settle();
    engine.preparations[0].done(FakePreparationEngine::context(regions[0], 3.0));
    engine.preparations[1].done(std::unexpected(CaptureError::unavailable(u"gone"_s)));
    ManualMainTaskClock::settle();
    ASSERT_TRUE(preparation.prepared());
    EXPECT_EQ(preparation.prepared()->sourceRect, regions[2]);
    EXPECT_EQ(preparation.preparedScaleFactor(), 1.0);
    EXPECT_TRUE(warnings().isEmpty());

    // A reset cancels a running prewarm: its late result is dropped too.
    preparation.reset();
    preparation.prewarm(regions[0]);
    ManualMainTaskClock::settle();
    preparation.reset();
    engine.preparations.back().done(FakePreparationEngine::context(regions[0], 1.0));
    ManualMainTaskClock::settle();
    EXPECT_EQ(preparation.prepared(), std::nullopt);
    EXPECT_FALSE(preparation.hasPrewarm());

    // A direct preparation that ends after a reset answers its caller and is not kept.
    std::optional<PreparedSetup> direct;
    scope.start(collectPrepared(preparation.ensurePrepared(regions[1]), direct));
    ManualMainTaskClock::settle();
    preparation.reset();
    engine.preparations.back().done(FakePreparationEngine::context(regions[1], 1.0));
    ManualMainTaskClock::settle();
    ASSERT_TRUE(direct && *direct);
    EXPECT_EQ(preparation.prepared(), std::nullopt);
}

TEST_F(ScrollingCaptureContextPreparationTest, AFailingStillDiscardsTheSetupSoTheNextOnePreparesAfresh)
{
    std::optional<StillAnswer> first;
    scope.start(collectPrepared(preparation.captureStill(region), first));
    ManualMainTaskClock::settle();
    ASSERT_EQ(engine.preparations.size(), 1u);
    engine.preparations.back().done(FakePreparationEngine::context(region, 1.0));
    ManualMainTaskClock::settle();
    ASSERT_EQ(engine.stills.size(), 1u);
    engine.stills.back()(std::unexpected(CaptureError::captureFailed(u"grab refused"_s)));
    ManualMainTaskClock::settle();
    ASSERT_TRUE(first && !*first);
    EXPECT_EQ(first->error(), CaptureError::captureFailed(u"grab refused"_s));
    EXPECT_EQ(preparation.prepared(), std::nullopt);

    std::optional<StillAnswer> second;
    scope.start(collectPrepared(preparation.captureStill(region), second));
    ManualMainTaskClock::settle();
    ASSERT_EQ(engine.preparations.size(), 2u) << "a fresh setup";
    engine.preparations.back().done(FakePreparationEngine::context(region, 1.0));
    ManualMainTaskClock::settle();
    QImage pixels(4, 3, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    engine.stills.back()(std::optional<PreparedAreaCaptureResult>{{pixels, 1.0}});
    ManualMainTaskClock::settle();
    ASSERT_TRUE(second && *second && **second);
    EXPECT_EQ((**second)->size(), QSize(4, 3));

    // No frame: nothing, and the setup stays.
    std::optional<StillAnswer> empty;
    scope.start(collectPrepared(preparation.captureStill(region), empty));
    ManualMainTaskClock::settle();
    ASSERT_EQ(engine.stills.size(), 3u);
    engine.stills.back()(std::optional<PreparedAreaCaptureResult>{});
    ManualMainTaskClock::settle();
    ASSERT_TRUE(empty && *empty);
    EXPECT_FALSE(**empty);
    EXPECT_TRUE(preparation.prepared());
    EXPECT_EQ(engine.preparations.size(), 2u);

    // A failed preparation for a still also drops a prewarm still running.
    preparation.reset();
    preparation.prewarm(region);
    ManualMainTaskClock::settle();
    std::optional<StillAnswer> refused;
    scope.start(collectPrepared(preparation.captureStill(std::nullopt), refused));
    ManualMainTaskClock::settle();
    engine.preparations.back().done(std::unexpected(CaptureError::permissionDenied()));
    ManualMainTaskClock::settle();
    ASSERT_TRUE(refused && !*refused);
    EXPECT_EQ(refused->error(), CaptureError::cancelled()) << "no selection to prepare for after the failed prewarm";
    EXPECT_FALSE(preparation.hasPrewarm());
}

}  // namespace
