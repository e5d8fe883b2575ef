#include "Features/Annotate/Services/BlurCacheManager.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A renderer of the test's own: it records every request, can hold renders until released, and
// answers an image of the request's cached size (or a fixed size, or none).
class ScriptedRenderer {
public:
    BlurCacheManager::Renderer renderer()
    {
        return [this](const BlurCacheManager::RenderRequest& request) { return render(request); };
    }

    void hold()
    {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_holding = false;
        }
        m_changed.notify_all();
    }
    void answerSize(QSize size)
    {
        std::lock_guard lock(m_mutex);
        m_fixedSize = size;
    }
    void answerNothing()
    {
        std::lock_guard lock(m_mutex);
        m_answerNothing = true;
    }

    std::vector<BlurCacheManager::RenderRequest> requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    int running() const
    {
        std::lock_guard lock(m_mutex);
        return m_running;
    }
    int mostRunningForOneAnnotation() const
    {
        std::lock_guard lock(m_mutex);
        return m_mostForOne;
    }

private:
    QImage render(const BlurCacheManager::RenderRequest& request)
    {
        std::unique_lock lock(m_mutex);
        m_requests.push_back(request);
        ++m_running;
        const int forThis = ++m_runningById[request.annotationId];
        m_mostForOne = std::max(m_mostForOne, forThis);
        m_changed.wait(lock, [&] { return !m_holding; });
        --m_running;
        --m_runningById[request.annotationId];
        if (m_answerNothing)
            return {};
        const BlurCacheManager::RenderDescriptor& d = request.descriptor;
        const QSize size = m_fixedSize.isValid()
            ? m_fixedSize
            : QSize(int(std::ceil(d.cacheScale * d.bounds.width())), int(std::ceil(d.cacheScale * d.bounds.height())));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_answerNothing = false;
    QSize m_fixedSize;
    std::vector<BlurCacheManager::RenderRequest> m_requests;
    QHash<QUuid, int> m_runningById;
    int m_running = 0;
    int m_mostForOne = 0;
};

class BlurCacheManagerTest : public testing::Test {
protected:
    BlurCacheManagerTest()
    {
        pool.setMaxThreadCount(4);
        manager = std::make_unique<BlurCacheManager>(BlurCacheManager::Dependencies{&pool, renderer.renderer()});
        spy = std::make_unique<QSignalSpy>(manager.get(), &BlurCacheManager::renderCompleted);
    }
    ~BlurCacheManagerTest() override
    {
        renderer.release();
        spy.reset();
        manager.reset();
        pool.waitForDone();
    }

    QImage lookup(const BlurCacheRegion& region, bool approximate = false, const QImage& image = QImage())
    {
        return manager->getCachedBlur(region, image.isNull() ? source : image, approximate, BlurRenderQuality::settled);
    }
    // Lets every render started so far finish and its result reach the manager.
    void settle()
    {
        pool.waitForDone();
        QCoreApplication::sendPostedEvents();
    }
    // A lookup that is answered and settled: the render it started is stored.
    void render(const BlurCacheRegion& region)
    {
        lookup(region);
        settle();
    }

    QThreadPool pool;
    ScriptedRenderer renderer;
    std::unique_ptr<BlurCacheManager> manager;
    std::unique_ptr<QSignalSpy> spy;
    QImage source = [] {
        QImage image(400, 300, QImage::Format_RGB32);  // 200 × 150 points at 2 pixels per point
        image.fill(Qt::blue);
        image.setDevicePixelRatio(2);
        return image;
    }();
    const QUuid id = QUuid::createUuid();
    const BlurCacheRegion region{id, {10, 20, 50, 40}, BlurType::gaussian, 12};
};

} // namespace

TEST_F(BlurCacheManagerTest, AMissRendersOnceAndTheNextRequestIsServedFromTheCache)
{
    EXPECT_TRUE(lookup(region).isNull());
    ASSERT_TRUE(spy->wait(5000));
    EXPECT_EQ(spy->at(0).at(0).value<QUuid>(), id);
    EXPECT_EQ(spy->at(0).at(1).toRectF(), region.bounds);

    const QImage cached = lookup(region);
    EXPECT_EQ(cached.size(), QSize(100, 80));
    settle();
    EXPECT_EQ(renderer.requests().size(), 1u);
    // The request carries its own copy of what the render reads.
    const auto request = renderer.requests().front();
    EXPECT_EQ(request.sourceSize, QSizeF(200, 150));
    EXPECT_EQ(request.descriptor.cacheScale, 2);
    EXPECT_EQ(request.quality, BlurRenderQuality::settled);
}

TEST_F(BlurCacheManagerTest, AnInteractiveRenderServesALaterSettledRequest)
{
    manager->getCachedBlur(region, source, false, BlurRenderQuality::interactive);
    settle();
    EXPECT_FALSE(manager->getCachedBlur(region, source, false, BlurRenderQuality::settled).isNull());
    settle();
    EXPECT_EQ(renderer.requests().size(), 1u);
}

// An entry for other bounds may stand in while the region is dragged; another look, strength
// or source never does.
TEST_F(BlurCacheManagerTest, StaleEntriesAreRenderedAgain)
{
    QImage otherSource(300, 300, QImage::Format_RGB32);
    otherSource.fill(Qt::green);
    otherSource.setDevicePixelRatio(2);
    struct Case {
        const char* name;
        BlurCacheRegion changed;
        bool approximate;
        QImage image;
        bool servedStale;
    };
    const Case cases[] = {
        {"moved, approximate reuse", {id, {12, 20, 50, 40}, BlurType::gaussian, 12}, true, {}, true},
        {"resized, approximate reuse", {id, {10, 20, 80, 40}, BlurType::gaussian, 12}, true, {}, true},
        {"moved, exact only", {id, {12, 20, 50, 40}, BlurType::gaussian, 12}, false, {}, false},
        {"other strength", {id, {10, 20, 50, 40}, BlurType::gaussian, 16}, true, {}, false},
        {"other look", {id, {10, 20, 50, 40}, BlurType::pixelated, 12}, true, {}, false},
        {"other source", region, true, otherSource, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->clearAll();
        render(region);
        const auto before = renderer.requests().size();

        const QImage answer = lookup(c.changed, c.approximate, c.image);
        EXPECT_EQ(!answer.isNull(), c.servedStale);
        if (c.servedStale) {
            EXPECT_EQ(answer.size(), QSize(100, 80)) << "the old image, for the renderer to stretch";
        }
        settle();
        ASSERT_EQ(renderer.requests().size(), before + 1);
        EXPECT_TRUE(renderer.requests().back().descriptor.bounds == c.changed.bounds);

        // The new render is now the exact entry.
        EXPECT_FALSE(lookup(c.changed, false, c.image).isNull());
        settle();
        EXPECT_EQ(renderer.requests().size(), before + 1);
    }
}

TEST_F(BlurCacheManagerTest, OneRenderPerAnnotationAtATimeTheNewestWaiting)
{
    renderer.hold();
    lookup(region);
    const BlurCacheRegion other{QUuid::createUuid(), {0, 0, 30, 30}, BlurType::hexagonal, 11};
    lookup(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.running() == 2; }, 5000)) << "renders of different annotations run side by side";

    for (const qreal x : {20.0, 30.0}) {
        BlurCacheRegion moved = region;
        moved.bounds.moveLeft(x);
        lookup(moved, true);
    }
    lookup(region);  // the running render's own request: ignored
    BlurCacheRegion last = region;
    last.bounds.moveLeft(40);
    lookup(last, true);
    EXPECT_EQ(renderer.requests().size(), 2u);

    renderer.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy->size() == 3; }, 5000));
    settle();
    const auto requests = renderer.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests.back().annotationId, id);
    EXPECT_EQ(requests.back().descriptor.bounds, last.bounds);
    EXPECT_EQ(renderer.mostRunningForOneAnnotation(), 1);
}

TEST_F(BlurCacheManagerTest, ResultsOfDroppedAnnotationsAreThrownAway)
{
    for (const bool clearEverything : {false, true}) {
        SCOPED_TRACE(clearEverything ? "clearAll" : "invalidate");
        spy->clear();
        renderer.hold();
        lookup(region);
        ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.running() == 1; }, 5000));
        BlurCacheRegion moved = region;
        moved.bounds.moveLeft(30);
        lookup(moved);  // waits for the running one
        clearEverything ? manager->clearAll() : manager->invalidate(id);
        const auto before = renderer.requests().size();
        renderer.release();
        settle();
        EXPECT_EQ(spy->size(), 0);
        EXPECT_EQ(renderer.requests().size(), before) << "the waiting request went too";
        EXPECT_TRUE(lookup(region).isNull());
        settle();
        manager->clearAll();
    }
}

TEST_F(BlurCacheManagerTest, ARenderWithoutAnImageStoresNothingButStartsTheWaitingRequest)
{
    renderer.answerNothing();
    renderer.hold();
    lookup(region);
    ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.running() == 1; }, 5000));
    BlurCacheRegion moved = region;
    moved.bounds.moveLeft(30);
    lookup(moved);
    renderer.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.requests().size() == 2; }, 5000));
    settle();
    EXPECT_EQ(spy->size(), 0);
    EXPECT_TRUE(lookup(moved).isNull());
}

TEST_F(BlurCacheManagerTest, WithoutASourceNothingIsScheduled)
{
    EXPECT_TRUE(manager->getCachedBlur(region, QImage(), true, BlurRenderQuality::settled).isNull());
    settle();
    EXPECT_TRUE(renderer.requests().empty());
}

TEST_F(BlurCacheManagerTest, CacheScaleKeepsOneImageWithinItsBudget)
{
    QImage onePerPoint(100, 100, QImage::Format_RGB32);
    onePerPoint.fill(Qt::blue);
    struct Case {
        QSizeF points;
        const QImage* image;
        qreal scale;
    };
    const Case cases[] = {
        {{400, 300}, &source, 2},
        {{1000, 1000}, &source, std::sqrt(1600000.0 / 4000000) * 2},
        {{2000, 2000}, &onePerPoint, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.width());
        manager->clearAll();
        lookup({id, QRectF(QPointF(0, 0), c.points), BlurType::gaussian, 12}, false, *c.image);
        settle();
        ASSERT_FALSE(renderer.requests().empty());
        EXPECT_NEAR(renderer.requests().back().descriptor.cacheScale, c.scale, 1e-9);
    }
    EXPECT_NEAR(BlurCacheManager::renderScale({200, 150}, {400, 300}, {0, 0, 1000, 1000}), 1.265, 0.001);
    EXPECT_EQ(BlurCacheManager::renderScale({0, 150}, {400, 300}, {0, 0, 10, 10}), 1);
}

TEST_F(BlurCacheManagerTest, TheLeastRecentlyUsedRegionsGoFirstOverTheTotalBudget)
{
    renderer.answerSize({1000, 2000});  // 2 million pixels each
    std::vector<BlurCacheRegion> regions;
    for (int i = 0; i < 5; ++i)
        regions.push_back({QUuid::createUuid(), {0, 0, 10, 10}, BlurType::gaussian, 12});
    for (int i = 0; i < 4; ++i)
        render(regions[i]);  // 8 million: within the budget
    EXPECT_FALSE(lookup(regions[0]).isNull());  // drawn again: now the most recent
    render(regions[4]);
    const auto before = renderer.requests().size();

    for (const int kept : {0, 2, 3, 4})
        EXPECT_FALSE(lookup(regions[kept]).isNull()) << kept;
    EXPECT_TRUE(lookup(regions[1]).isNull());
    settle();
    EXPECT_EQ(renderer.requests().size(), before + 1);
}

TEST_F(BlurCacheManagerTest, ALateResultAfterTheManagerIsGoneIsDropped)
{
    renderer.hold();
    lookup(region);
    ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.running() == 1; }, 5000));
    spy.reset();
    manager.reset();
    renderer.release();
    settle();
    SUCCEED();
}

// The real renderer: a cached image is the look over the region, upright, at the cache scale.
TEST(BlurCacheManagerRender, RendersTheLookOfTheRegion)
{
    QThreadPool pool;
    BlurCacheManager::Dependencies dependencies = BlurCacheManager::defaultDependencies();
    dependencies.threadPool = &pool;
    BlurCacheManager manager(dependencies);
    QSignalSpy spy(&manager, &BlurCacheManager::renderCompleted);

    QImage source(200, 100, QImage::Format_RGB32);  // top half red, bottom half blue
    source.fill(Qt::blue);
    source.setDevicePixelRatio(2);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x)
            source.setPixel(x, y, qRgb(255, 0, 0));
    const BlurCacheRegion region{QUuid::createUuid(), {10, 5, 40, 40}, BlurType::pixelated, 0.5};
    manager.getCachedBlur(region, source, false, BlurRenderQuality::settled);
    ASSERT_TRUE(spy.wait(5000));
    const QImage image = manager.getCachedBlur(region, source, false, BlurRenderQuality::settled);
    ASSERT_EQ(image.size(), QSize(80, 80));
    // Points y 5…45 of an image 50 high whose upper half (y 25…50) is red: the top 40 pixel rows
    // of the cached image are red.
    EXPECT_EQ(image.pixel(40, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(40, 39), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(40, 40), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(40, 79), qRgb(0, 0, 255));

    // A sticker starts at the cached image's own origin: the same size anywhere looks the same.
    const QImage first = BlurCacheManager::renderBlurToImage({0, 0, 60, 30}, source, {100, 50}, BlurType::tape, 12, 2, BlurRenderQuality::settled);
    const QImage moved = BlurCacheManager::renderBlurToImage({37, 11, 60, 30}, source, {100, 50}, BlurType::tape, 12, 2, BlurRenderQuality::settled);
    ASSERT_EQ(first.size(), QSize(120, 60));
    EXPECT_EQ(first, moved);
    EXPECT_TRUE(BlurCacheManager::renderBlurToImage({0, 0, 0, 30}, source, {100, 50}, BlurType::tape, 12, 2, BlurRenderQuality::settled).isNull());
    pool.waitForDone();
}
