#include "Services/Capture/SmartElement/SmartElementQueryService.h"

#include "support/ScriptedAccessibilityFinder.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The points (100, 50), (200, 50) and (300, 50) (top-left points) each have an element under them;
// at 2 pixels a point they are the root pixels (200, 100), (400, 100) and (600, 100).
const QPointF kPoints[] = {{100, 50}, {200, 50}, {300, 50}};
QRect elementAt(int index)
{
    return {200 * (index + 1), 100, 40, 20};
}

// A service over a scripted finder and one 1920 × 1080-point display at scale 2 (3840 × 2160 root
// pixels), recording what it publishes. No throttle interval, so each request goes once the GUI
// loop turns.
struct ServiceFixture {
    std::shared_ptr<ScriptedAccessibilityFinder> finder = [] {
        auto finder = std::make_shared<ScriptedAccessibilityFinder>();
        for (int i = 0; i < 3; ++i)
            finder->answer(elementAt(i).topLeft(), elementAt(i));
        return finder;
    }();
    TestLogger log;
    std::chrono::milliseconds interval{0};
    std::optional<QPointF> pointer;
    std::unique_ptr<SmartElementQueryService> service;
    std::vector<std::optional<QRectF>> published;

    SmartElementQueryService& make()
    {
        service = std::make_unique<SmartElementQueryService>(SmartElementQueryService::Dependencies{
            .finder = finder,
            .logger = log,
            .screens = [] { return SyntheticTopologies::single({3840, 2160}, 2.0); },
            .throttleInterval = interval,
            .pointer = [this] { return pointer; },
        });
        QObject::connect(service.get(), &SmartElementQueryService::elementDetected,
                         [this](const std::optional<QRectF>& frame) { published.push_back(frame); });
        return *service;
    }

    ~ServiceFixture()
    {
        finder->stopHolding();
        service.reset();
    }

    bool waitForPublished(size_t count)
    {
        return QTest::qWaitFor([&] { return published.size() >= count; }, 10000);
    }
};

// Root pixels (top-left, 2 per point) to the bottom-left global points of the 1080-point display.
QRectF globalFrame(QRect rootPixels)
{
    const QRectF points(rootPixels.x() / 2.0, rootPixels.y() / 2.0, rootPixels.width() / 2.0, rootPixels.height() / 2.0);
    return {points.x(), 1080 - points.bottom(), points.width(), points.height()};
}

TEST(SmartElementQueryService, PublishesTheElementOfTheRequestedPointInGlobalPoints)
{
    ServiceFixture f;
    const QRect element = elementAt(0);
    f.finder->answer(element.topLeft(), AccessibilityElement(element, u"push button"_s));
    f.finder->answer({3000, 2000}, QRect(-4000, 100, 40, 20));  // on no display
    SmartElementQueryService& service = f.make();

    service.updateLocation(kPoints[0], 77);
    ASSERT_TRUE(f.waitForPublished(1));
    EXPECT_EQ(f.published.back(), globalFrame(element));
    EXPECT_EQ(f.finder->queries().front(), (ScriptedAccessibilityFinder::Query{elementAt(0).topLeft(), 77}));

    // The same element again is not published again; a frame on no display is no element.
    service.updateLocation(kPoints[0], 77);
    service.updateLocation({1500, 1000}, std::nullopt);
    ASSERT_TRUE(f.waitForPublished(2));
    EXPECT_EQ(f.published, (std::vector<std::optional<QRectF>>{globalFrame(element), std::nullopt}));
    EXPECT_EQ(f.finder->queries().back(), (ScriptedAccessibilityFinder::Query{{3000, 2000}, std::nullopt}));
    const QStringList offScreen = f.log.lines().filter(u"Smart element capture: no screen contains AX rect"_s);
    ASSERT_EQ(offScreen.size(), 1);
    EXPECT_TRUE(offScreen.front().contains(u"(-2000, 50, 20, 10)"_s)) << offScreen.front().toStdString();
    EXPECT_EQ(f.log.lines().filter(u"Smart element capture: emit"_s).filter(u"role=push button"_s).size(), 1)
        << f.log.lines().join(u'\n').toStdString();
    // Each look-up is logged with its point and process, -1 for none.
    EXPECT_EQ(f.log.lines().filter(u"queryElement(at: (100, 50), pid: 77)"_s).size(), 2);
    EXPECT_EQ(f.log.lines().filter(u"queryElement(at: (1500, 1000), pid: -1)"_s).size(), 1);
}

TEST(SmartElementQueryService, AnElementPartlyOnADisplayCountsAndItsFrameIsRoundedOutToWholePoints)
{
    // Root pixels at 2 a point on the 1920 × 1080-point display (bottom-left points expected).
    const struct {
        QRect rootPixels;
        std::optional<QRectF> published;
        const char* what;
    } cases[] = {
        {{201, 101, 40, 20}, QRectF(100, 1019, 21, 11), "half points grow outwards"},
        {{-300, 100, 400, 20}, QRectF(-150, 1020, 200, 10), "the centre lies off the display, a part on it"},
        {{-500, 100, 400, 20}, std::nullopt, "wholly off every display"},
    };
    for (const auto& c : cases) {
        ServiceFixture f;
        f.finder->answer(elementAt(0).topLeft(), c.rootPixels);
        SmartElementQueryService& service = f.make();
        service.updateLocation(kPoints[1], std::nullopt);  // a first answer, so that none is news too
        ASSERT_TRUE(f.waitForPublished(1)) << c.what;
        service.updateLocation(kPoints[0], std::nullopt);
        ASSERT_TRUE(f.waitForPublished(2)) << c.what;
        EXPECT_EQ(f.published.back(), c.published) << c.what;
    }
}

TEST(SmartElementQueryService, WhileALookUpRunsOnlyTheNewestRequestRunsNextAndOnlyItsAnswerIsPublished)
{
    ServiceFixture f;
    f.finder->hold();
    SmartElementQueryService& service = f.make();

    service.updateLocation(kPoints[0], 7);
    ASSERT_TRUE(f.finder->waitForQueries(1));
    // Two newer requests while the first look-up hangs: the last replaces the one still waiting.
    service.updateLocation(kPoints[1], 7);
    QTest::qWait(0);
    service.updateLocation(kPoints[2], 7);
    QTest::qWait(0);
    f.finder->release(2);

    ASSERT_TRUE(f.waitForPublished(1));
    EXPECT_EQ(f.published, (std::vector<std::optional<QRectF>>{globalFrame(elementAt(2))}))
        << "the first look-up's late answer must not be shown";
    const auto queries = f.finder->queries();
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries.back().rootPixel, elementAt(2).topLeft());
}

TEST(SmartElementQueryService, CancelPublishesNoElementAtOnceAndDropsTheAnswerUnderWay)
{
    ServiceFixture f;
    SmartElementQueryService& service = f.make();
    service.updateLocation(kPoints[0], 7);
    ASSERT_TRUE(f.waitForPublished(1));

    f.finder->hold();
    service.updateLocation(kPoints[1], 7);
    ASSERT_TRUE(f.finder->waitForQueries(2));
    service.cancelPendingQueries();
    EXPECT_EQ(f.published.back(), std::nullopt) << "published at once";
    EXPECT_EQ(service.lastPublishedElement(), std::nullopt);

    // The cancelled look-up ends; the next request is answered as usual.
    f.finder->release();
    f.finder->stopHolding();
    service.updateLocation(kPoints[0], 7);
    ASSERT_TRUE(f.waitForPublished(3));
    EXPECT_EQ(f.published, (std::vector<std::optional<QRectF>>{globalFrame(elementAt(0)), std::nullopt,
                                                               globalFrame(elementAt(0))}));
}

TEST(SmartElementQueryService, TheLastOfRequestsInOneIntervalIsSentAfterIt)
{
    ServiceFixture f;
    f.interval = std::chrono::milliseconds(25);
    SmartElementQueryService& service = f.make();

    service.updateLocation(kPoints[0], 7);
    service.updateLocation(kPoints[1], 7);
    service.updateLocation(kPoints[2], 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.lastPublishedElement() == globalFrame(elementAt(2)); }, 10000));
    // The first went at once (its look-up is dropped when it has not started by then); the middle
    // one never goes.
    const auto queries = f.finder->queries();
    EXPECT_EQ(queries.back().rootPixel, elementAt(2).topLeft());
    EXPECT_EQ(std::ranges::count(queries, elementAt(1).topLeft(), &ScriptedAccessibilityFinder::Query::rootPixel), 0);
}

TEST(SmartElementQueryService, WithoutTheAccessibilityBusNoElementIsPublishedAndThatIsLoggedOnce)
{
    ServiceFixture f;
    SmartElementQueryService& service = f.make();
    service.updateLocation(kPoints[0], 7);
    ASSERT_TRUE(f.waitForPublished(1));

    f.finder->available = false;
    EXPECT_FALSE(service.ensureAccessibilityPermission());
    service.updateLocation(kPoints[2], 7);
    ASSERT_TRUE(f.waitForPublished(2));
    EXPECT_EQ(f.published.back(), std::nullopt);
    service.updateLocation(kPoints[0], 7);
    ASSERT_TRUE(f.finder->waitForQueries(3));

    // Answers arrive in order: once the bus is back and its answer is in, the one before was seen too.
    f.finder->available = true;
    EXPECT_TRUE(service.ensureAccessibilityPermission());
    service.updateLocation(kPoints[2], 7);
    ASSERT_TRUE(f.waitForPublished(3));
    EXPECT_EQ(f.published.back(), globalFrame(elementAt(2)));
    EXPECT_EQ(f.log.lines().filter(u"Smart element capture: accessibility not trusted; emitting nil"_s).size(), 1);
}

TEST(SmartElementQueryService, AskingAtThePointerLooksUpWhereThePointerIsAndNothingWhenItCannotBeRead)
{
    struct Case {
        std::optional<QPointF> pointer;
        std::optional<int32_t> pid;
        std::optional<ScriptedAccessibilityFinder::Query> query;
    };
    const Case cases[] = {
        {kPoints[1], 42, ScriptedAccessibilityFinder::Query{elementAt(1).topLeft(), 42}},
        {kPoints[2], std::nullopt, ScriptedAccessibilityFinder::Query{elementAt(2).topLeft(), std::nullopt}},
        {std::nullopt, 42, std::nullopt},
    };
    for (const Case& c : cases) {
        ServiceFixture f;
        f.pointer = c.pointer;
        SmartElementQueryProviding& provider = f.make();
        provider.updateMouseLocation(c.pid);
        if (c.query) {
            ASSERT_TRUE(f.waitForPublished(1));
            EXPECT_EQ(f.finder->queries(), std::vector{*c.query});
            EXPECT_EQ(f.published.back(), globalFrame(QRect(c.query->rootPixel, QSize(40, 20))));
        } else {
            QTest::qWait(0);
            EXPECT_TRUE(f.finder->queries().empty());
            EXPECT_TRUE(f.published.empty());
        }
    }
}

TEST(SmartElementQueryService, WithoutAFinderEveryAnswerIsNoElement)
{
    TestLogger log;
    SmartElementQueryService service({.finder = nullptr, .logger = log, .screens = [] { return SyntheticTopologies::single(); }});
    int emitted = 0;
    QObject::connect(&service, &SmartElementQueryService::elementDetected, [&] { ++emitted; });
    service.updateLocation(kPoints[0], 7);
    QTest::qWait(0);
    EXPECT_EQ(emitted, 0);
    EXPECT_EQ(service.lastPublishedElement(), std::nullopt);
    EXPECT_FALSE(service.ensureAccessibilityPermission());
}

} // namespace
