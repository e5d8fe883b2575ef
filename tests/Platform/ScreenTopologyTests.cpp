#include "Platform/ScreenTopology.h"

#include "Platform/QtScreenTopology.h"

#include "support/SyntheticTopologies.h"

#include <gtest/gtest.h>

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

std::string str(const QRectF& r)
{
    QString s;
    QDebug(&s) << r;
    return s.toStdString();
}

void expectNear(const QRectF& actual, const QRectF& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what << ": " << str(actual);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what << ": " << str(actual);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << what << ": " << str(actual);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << what << ": " << str(actual);
}

} // namespace

TEST(ScreenTopology, DisplayIdsAreTheFnvHashOfTheName)
{
    // Published FNV-1a 32-bit vectors: the ids stay the same on every run and every machine.
    EXPECT_EQ(displayIdForName(u"a"_s), 0xe40c292cu);
    EXPECT_EQ(displayIdForName(u"foobar"_s), 0xbf9cf968u);
    EXPECT_EQ(displayIdForName(QString()), 2166136261u);
    EXPECT_NE(displayIdForName(u"DP-1"_s), displayIdForName(u"DP-2"_s));
}

TEST(ScreenTopology, MonitorsBecomeDisplaysInPointsWithTheMainFirst)
{
    // The primary lies right of and below the other monitor, so the other gets negative x and
    // lies higher (y up): root (0,0) is not the origin of the point spaces.
    const ScreenTopology t = ScreenTopology::fromMonitors(
        {{u"DP-2"_s, QRect(0, 0, 1280, 1024), {}, false},
         {u"HDMI-1"_s, QRect(3200, 200, 1920, 1080), {}, false},
         {u"DP-1"_s, QRect(1280, 200, 1920, 1080), QRect(1280, 230, 1920, 1050), true}},
        2.0);
    ASSERT_EQ(t.displays().size(), 3u);
    const auto& d = t.displays();
    EXPECT_EQ(d[0].name, u"DP-1"_s);
    EXPECT_TRUE(d[0].isMain);
    EXPECT_EQ(t.mainDisplay(), &d[0]);
    EXPECT_EQ(d[1].name, u"DP-2"_s) << "the others by position";
    EXPECT_EQ(d[2].name, u"HDMI-1"_s);

    expectNear(d[0].frame, {0, 0, 960, 540}, "main frame");
    expectNear(d[0].visibleFrame, {0, 0, 960, 525}, "main visible frame: a 30-pixel panel on top");
    // DP-2: top-left points (-640, -100, 640 x 512); y up: 540 - (-100 + 512) = 128.
    expectNear(d[1].frame, {-640, 128, 640, 512}, "left display");
    expectNear(d[1].visibleFrame, d[1].frame, "no work area: the whole display");
    expectNear(d[2].frame, {960, 0, 960, 540}, "right display");
    EXPECT_EQ(t.mainHeight(), 540);
    for (const DisplayInfo& display : d) {
        EXPECT_EQ(display.id, displayIdForName(display.name));
        EXPECT_EQ(display.scaleFactor, 2.0);
        EXPECT_EQ(t.display(display.id), &display);
    }

    // Without a primary the first reported monitor is the main one; a bad scale counts as 1.
    const ScreenTopology none = ScreenTopology::fromMonitors(
        {{u"B"_s, QRect(1920, 0, 1920, 1080), {}, false}, {u"A"_s, QRect(0, 0, 1920, 1080), {}, false}}, 0.0);
    EXPECT_EQ(none.mainDisplay()->name, u"B"_s);
    expectNear(none.display(displayIdForName(u"A"_s))->frame, {-1920, 0, 1920, 1080}, "unit scale");
    EXPECT_TRUE(ScreenTopology::fromMonitors({}, 1.0).isEmpty());
    EXPECT_EQ(ScreenTopology().mainDisplay(), nullptr);
}

TEST(ScreenTopology, PointSpacesFlipAboutTheMainHeight)
{
    const struct {
        QRectF rect;
        double mainHeight;
        QRectF flipped;
    } cases[] = {
        {{100, 50, 800, 600}, 1080, {100, 430, 800, 600}},  // a window 50 points below the top
        {{0, 0, 1920, 1080}, 1080, {0, 0, 1920, 1080}},     // the main display itself
        {{-640, -100, 640, 512}, 540, {-640, 128, 640, 512}},
        {{10, 1080, 20, 20}, 1080, {10, -20, 20, 20}},     // below the main display
        {{5.5, 2.25, 0.5, 0.25}, 982, {5.5, 979.5, 0.5, 0.25}},
    };
    for (const auto& c : cases) {
        expectNear(flippedRect(c.rect, c.mainHeight), c.flipped, str(c.rect));
        expectNear(flippedRect(c.flipped, c.mainHeight), c.rect, "round trip of " + str(c.rect));
    }
    EXPECT_EQ(flippedPoint({100, 50}, 1080), QPointF(100, 1030));
}

TEST(ScreenTopology, RootPixelsMapThroughTheDisplayThatHoldsThem)
{
    const struct {
        const char* layout;
        ScreenTopology topology;
        QRectF rootPixels;
        QRectF topLeftPoints;
        QRectF bottomLeftPoints;
    } cases[] = {
        {"single, scale 1", SyntheticTopologies::single(), {100, 50, 800, 600}, {100, 50, 800, 600}, {100, 430, 800, 600}},
        {"single, scale 2", SyntheticTopologies::single({3840, 2160}, 2.0), {200, 100, 1600, 1200}, {100, 50, 800, 600},
         {100, 430, 800, 600}},
        {"second display", SyntheticTopologies::sideBySide(), {2000, 0, 100, 100}, {2000, 0, 100, 100}, {2000, 980, 100, 100}},
        {"left and higher", SyntheticTopologies::leftAndHigher(), {0, 0, 1280, 1024}, {-1280, -200, 1280, 1024},
         {-1280, 256, 1280, 1024}},
        {"left and higher, scale 1.5", SyntheticTopologies::leftAndHigher(1.5), {1280, 200, 300, 150}, {0, 0, 200, 100},
         {0, 620, 200, 100}},
        // Mixed scale: each display maps with its own scale and position.
        {"mixed, panel", SyntheticTopologies::mixedScale(), {0, 196, 3024, 1964}, {0, 0, 1512, 982}, {0, 0, 1512, 982}},
        {"mixed, panel part", SyntheticTopologies::mixedScale(), {200, 296, 400, 200}, {100, 50, 200, 100}, {100, 832, 200, 100}},
        {"mixed, external", SyntheticTopologies::mixedScale(), {3124, 100, 200, 100}, {1612, 2, 200, 100}, {1612, 880, 200, 100}},
    };
    for (const auto& c : cases) {
        const ScreenTopology& t = c.topology;
        expectNear(t.topLeftFromRootPixels(c.rootPixels), c.topLeftPoints, std::string(c.layout) + " root to top-left");
        expectNear(t.bottomLeftFromRootPixels(c.rootPixels), c.bottomLeftPoints, std::string(c.layout) + " root to bottom-left");
        expectNear(t.rootPixelsFromTopLeft(c.topLeftPoints), c.rootPixels, std::string(c.layout) + " top-left to root");
        expectNear(t.rootPixelsFromBottomLeft(c.bottomLeftPoints), c.rootPixels, std::string(c.layout) + " bottom-left to root");
        expectNear(t.bottomLeftFromTopLeft(c.topLeftPoints), c.bottomLeftPoints, std::string(c.layout) + " top-left to bottom-left");
        EXPECT_EQ(t.topLeftFromRootPixels(c.rootPixels.topLeft()), c.topLeftPoints.topLeft()) << c.layout;
        EXPECT_EQ(t.rootPixelsFromTopLeft(c.topLeftPoints.topLeft()), c.rootPixels.topLeft()) << c.layout;
    }
}

TEST(ScreenTopology, ImagePixelsRunTopDownFromTheDisplaysTopLeft)
{
    const struct {
        QRectF bottomLeft;
        QRectF frame;
        double scale;
        QRectF pixels;
    } cases[] = {
        // The example of a 1512 x 982 display at scale 2: an area at local (0, 0) of 100 x 100
        // points starts 882 points down, pixel row 1764.
        {{0, 0, 100, 100}, {0, 0, 1512, 982}, 2.0, {0, 1764, 200, 200}},
        {{0, 882, 100, 100}, {0, 0, 1512, 982}, 2.0, {0, 0, 200, 200}},
        {{-630, 200, 10, 28}, {-640, 128, 640, 512}, 1.0, {10, 412, 10, 28}},
        {{1612, 880, 200, 100}, {1512, 0, 1920, 1080}, 1.0, {100, 100, 200, 100}},
        {{10.25, 20.75, 101, 50.5}, {0, 0, 1512, 982}, 2.0, {20.5, 1821.5, 202, 101}},
    };
    for (const auto& c : cases) {
        expectNear(ScreenTopology::imagePixelsFromBottomLeft(c.bottomLeft, c.frame, c.scale), c.pixels, str(c.bottomLeft));
        expectNear(ScreenTopology::bottomLeftFromImagePixels(c.pixels, c.frame, c.scale), c.bottomLeft, "back from " + str(c.pixels));
    }
}

TEST(ScreenTopology, ContainmentExcludesTheMaximumEdges)
{
    const ScreenTopology t = SyntheticTopologies::sideBySide();
    const uint32_t main = displayIdForName(u"DP-1"_s), right = displayIdForName(u"HDMI-1"_s);
    const struct {
        QPointF point;
        std::optional<uint32_t> display;
    } cases[] = {
        {{0, 0}, main}, {{1919.5, 1079.5}, main}, {{1920, 0}, right}, {{3839.9, 500}, right}, {{3840, 500}, std::nullopt},
        {{100, 1080}, std::nullopt}, {{-0.1, 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        const DisplayInfo* d = t.displayContaining(c.point);
        EXPECT_EQ(d ? std::optional(d->id) : std::nullopt, c.display) << c.point.x() << "," << c.point.y();
    }
    const struct {
        QPointF pixel;
        std::optional<uint32_t> display;
    } pixels[] = {{{0, 0}, main}, {{1919, 1079}, main}, {{1920, 1079}, right}, {{1920, 1080}, std::nullopt}, {{3840, 0}, std::nullopt}};
    for (const auto& c : pixels) {
        const DisplayInfo* d = t.displayContainingPixel(c.pixel);
        EXPECT_EQ(d ? std::optional(d->id) : std::nullopt, c.display) << "pixel " << c.pixel.x() << "," << c.pixel.y();
    }
    // A point beside every display maps through the nearest one.
    EXPECT_EQ(t.topLeftFromRootPixels(QPointF(4000, 10)), QPointF(4000, 10));
}

// Qt keeps a screen's top-left where its pixels begin and divides only its size by the scale;
// points run on from one display to the next. Each conversion goes through the display that
// holds the rectangle, there and back.
TEST(ScreenTopology, QtGeometryMapsThroughTheDisplayThatHoldsIt)
{
    const auto twoScreens = [](QRect main, QRect side, double scale) {
        const auto qt = [scale](QRect pixels) { return QRect(pixels.topLeft(), (QSizeF(pixels.size()) / scale).toSize()); };
        return topologyOfQtScreens({{{u"MAIN"_s, main, {}, true}, qt(main)}, {{u"SIDE"_s, side, {}, false}, qt(side)}}, scale);
    };
    const QRect left(0, 0, 960, 1080), right(960, 0, 960, 1080);
    const struct {
        const char* layout;
        ScreenTopology topology;
        QRectF qt;
        QRectF bottomLeftPoints;
        QPointF rootPixel;  // of the Qt rectangle's top-left
    } cases[] = {
        {"scale 1, main", twoScreens(left, right, 1.0), {10, 20, 100, 50}, {10, 1010, 100, 50}, {10, 20}},
        {"scale 1, side", twoScreens(left, right, 1.0), {1000, 100, 200, 100}, {1000, 880, 200, 100}, {1000, 100}},
        {"scale 2, main", twoScreens(left, right, 2.0), {10, 20, 100, 50}, {10, 470, 100, 50}, {20, 40}},
        {"scale 2, side", twoScreens(left, right, 2.0), {1000, 100, 200, 100}, {520, 340, 200, 100}, {1040, 200}},
        {"scale 2, side's whole screen", twoScreens(left, right, 2.0), {960, 0, 480, 540}, {480, 0, 480, 540}, {960, 0}},
        {"scale 2, main on the right", twoScreens(right, left, 2.0), {100, 0, 10, 10}, {-380, 530, 10, 10}, {200, 0}},
    };
    for (const auto& c : cases) {
        const ScreenTopology& t = c.topology;
        expectNear(t.bottomLeftFromQt(c.qt), c.bottomLeftPoints, std::string(c.layout) + " Qt to points");
        expectNear(t.qtFromBottomLeft(c.bottomLeftPoints), c.qt, std::string(c.layout) + " points to Qt");
        // The rectangle's top edge is its greatest y in bottom-left points.
        const QPointF topCorner(c.bottomLeftPoints.x(), c.bottomLeftPoints.y() + c.bottomLeftPoints.height());
        EXPECT_EQ(t.bottomLeftFromQt(c.qt.topLeft()), topCorner) << c.layout;
        EXPECT_EQ(t.qtFromBottomLeft(topCorner), c.qt.topLeft()) << c.layout;
        EXPECT_EQ(t.rootPixelsFromQt(c.qt.topLeft()), c.rootPixel) << c.layout;
        EXPECT_EQ(t.qtFromRootPixels(c.rootPixel), c.qt.topLeft()) << c.layout;
    }
}
