#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowSizing.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QuickAccessPinWindowState stateFor(QSizeF base, QSizeF max)
{
    return QuickAccessPinWindowState(QUuid::createUuid(), QStringLiteral("/tmp/a.png"), QImage(), QImage(), base, max);
}

QuickAccessPinWindowState stateForImage(QSizeF image, QSizeF visible)
{
    const auto s = QuickAccessPinWindowSizing::sizes(image, visible);
    return stateFor(s.base, s.max);
}

}  // namespace

TEST(QuickAccessPinWindowSizing, BaseAndMaximumSizesAndZoomRange)
{
    const struct {
        QSizeF image, visible, base, max;
        double minZoom, maxZoom;
    } cases[] = {
        {{1440, 900}, {1512, 944}, {1178.11, 736.32}, {1179.36, 736.32}, 0.4, 1.0},
        {{100, 50}, {1512, 944}, {360, 180}, {1179.36, 736.32}, 1.0, 2.0},
        {{3000, 100}, {1512, 944}, {1179.36, 180}, {1179.36, 736.32}, 1.0, 1.0},
        {{800, 600}, {1920, 1055}, {800, 600}, {1440, 822.9}, 0.4, 1.3715},
        {{0, 0}, {1512, 944}, {240, 240}, {1179.36, 736.32}, 1.0, 2.0},   // sized as 1 x 1
        {{200, 150}, {200, 150}, {156, 117}, {156, 117}, 1.0, 1.0},       // tiny screen: base is the maximum
    };
    for (const auto& c : cases) {
        const auto s = QuickAccessPinWindowSizing::sizes(c.image, c.visible);
        EXPECT_NEAR(s.base.width(), c.base.width(), 0.01) << c.image.width() << " x " << c.image.height();
        EXPECT_NEAR(s.base.height(), c.base.height(), 0.01) << c.image.width() << " x " << c.image.height();
        EXPECT_NEAR(s.max.width(), c.max.width(), 0.01);
        EXPECT_NEAR(s.max.height(), c.max.height(), 0.01);
        const auto state = stateFor(s.base, s.max);
        EXPECT_NEAR(state.minimumZoomFactor(), c.minZoom, 0.0001) << c.image.width() << " x " << c.image.height();
        EXPECT_NEAR(state.maximumZoomFactor(), c.maxZoom, 0.0001) << c.image.width() << " x " << c.image.height();
    }
}

TEST(QuickAccessPinWindowSizing, ConstrainedFrameKeepsTheFrameInsideTheInsetVisibleArea)
{
    const QRectF visible(0, 0, 1440, 875);
    const struct {
        QRectF frame, expected;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},    // fits: unchanged
        {{-50, -80, 400, 300}, {24, 24, 400, 300}},      // left of and below
        {{1300, 700, 400, 300}, {1016, 551, 400, 300}},  // right of and above: shifted inward
        {{-10, -10, 2000, 1000}, {24, 24, 1392, 827}},   // larger: shrunk to the inset area
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickAccessPinWindowSizing::constrainedFrame(c.frame, visible), c.expected) << c.frame.x();
    EXPECT_EQ(QuickAccessPinWindowSizing::centeredFrame({400, 300}, QRectF(0, 40, 1440, 835)),
              QRectF(520, 307.5, 400, 300));
}

TEST(QuickAccessPinWindowState, ZoomMenuPercentsFollowTheRangeAndHoldTheCurrentPercent)
{
    // base sizes chosen for the ranges: min = max(240 / w, 180 / h, 0.4), max = min(2, maxW / w, maxH / h)
    const struct {
        QSizeF base, max;
        double zoom;
        std::vector<int> expected;
    } cases[] = {
        {{1178.11, 736.32}, {1179.36, 736.32}, 1.0, {50, 75, 100}},            // 0.4 to 1.0
        {{533.34, 400}, {2000, 2000}, 1.0, {50, 75, 100, 125, 150, 200}},      // 0.45 to 2.0
        {{300, 225}, {2000, 2000}, 1.0, {100, 125, 150, 200}},                 // 0.8 to 2.0
        {{800, 600}, {1440, 822.9}, 1.0, {50, 75, 100, 125}},                  // 0.4 to 1.3715
        {{1178.11, 736.32}, {1179.36, 736.32}, 0.87, {50, 75, 87, 100}},
    };
    for (const auto& c : cases) {
        auto state = stateFor(c.base, c.max);
        state.updateZoomFactor(c.zoom);
        EXPECT_EQ(state.zoomMenuPercents(), c.expected) << c.base.width();
    }
}

TEST(QuickAccessPinWindowState, EveryWriterClampsTheZoomFactor)
{
    auto state = stateForImage({800, 600}, {1920, 1055});   // 0.4 to 1.3715
    EXPECT_NEAR(state.setZoomPercent(300).width(), 800 * 1.3715, 0.1);
    EXPECT_NEAR(state.zoomFactor(), 1.3715, 0.0001);
    state.setZoomPercent(10);
    EXPECT_DOUBLE_EQ(state.zoomFactor(), 0.4);
    EXPECT_EQ(state.resetZoom(), QSizeF(800, 600));

    auto flat = stateFor({0, 300}, {1000, 1000});
    for (double factor : {0.1, 0.5, 1.7, 5.0}) {
        flat.updateZoomFactor(factor);
        EXPECT_DOUBLE_EQ(flat.zoomFactor(), 1.0) << factor;
    }

    // a screen change that lowers the maximum brings the factor down on the next sizing update
    auto wide = stateForImage({100, 50}, {1512, 944});
    wide.setZoomPercent(200);
    int notified = 0;
    QObject::connect(&wide, &QuickAccessPinWindowState::changed, [&] { ++notified; });
    wide.updateSizing({360, 180}, {450, 300});
    EXPECT_DOUBLE_EQ(wide.zoomFactor(), 1.25);
    EXPECT_EQ(wide.zoomMenuPercents(), (std::vector<int> {100, 125}));
    wide.updateSizing({360, 180}, {450, 300});   // unchanged value still notifies
    EXPECT_EQ(notified, 2);
}

TEST(QuickAccessPinWindowState, ZoomPercentRoundsHalvesAway)
{
    auto state = stateFor({300, 225}, {2000, 2000});
    const struct {
        double factor;
        int percent;
    } cases[] = {{1.125, 113}, {0.995, 100}, {1.0, 100}, {1.994, 199}};
    for (const auto& c : cases) {
        state.updateZoomFactor(c.factor);
        EXPECT_EQ(state.zoomPercent(), c.percent) << c.factor;
    }
}

TEST(QuickAccessPinWindowState, UpdateReplacesTheItemAndKeepsAnAllowedZoom)
{
    auto state = stateForImage({800, 600}, {1920, 1055});
    state.setZoomPercent(130);
    QImage image(10, 10, QImage::Format_ARGB32);
    const auto size = state.update(QStringLiteral("/tmp/b.png"), image, image, {800, 600}, {1440, 822.9});
    EXPECT_EQ(state.url(), QStringLiteral("/tmp/b.png"));
    EXPECT_DOUBLE_EQ(state.zoomFactor(), 1.3);
    EXPECT_NEAR(size.width(), 1040, 1e-9);
    EXPECT_FALSE(state.isLocked());
    EXPECT_FALSE(state.isMouseInside());
}

// The percents are of the fitted window, whatever the picture's own size: a fitted pin reads 100 %.
TEST(QuickAccessPinWindowState, PercentsAreOfTheFittedWindow)
{
    const struct {
        QSize image;
        QSizeF visible;
        std::vector<int> menu;
        int chosen;  // a row picked from the menu
    } cases[] = {
        {{1600, 1000}, {1600, 960}, {50, 75, 100}, 50},  // fitted to 78 % of its own size
        {{1440, 900}, {1512, 944}, {50, 75, 100}, 75},
        {{800, 600}, {1920, 1055}, {50, 75, 100, 125}, 125},
        {{100, 50}, {1512, 944}, {100, 125, 150, 200}, 150},  // enlarged to the smallest window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.image.width() << " x " << c.image.height());
        QImage image(c.image, QImage::Format_ARGB32_Premultiplied);
        const auto s = QuickAccessPinWindowSizing::sizes(QSizeF(image.size()), c.visible);
        QuickAccessPinWindowState state(QUuid::createUuid(), QStringLiteral("/tmp/a.png"), image, image, s.base, s.max);
        EXPECT_EQ(state.zoomPercent(), 100);
        EXPECT_TRUE(state.isAtFittedSize());
        EXPECT_EQ(state.zoomMenuPercents(), c.menu);
        state.setZoomPercent(c.chosen);
        EXPECT_NEAR(state.zoomFactor(), c.chosen / 100.0, 1e-9);
        EXPECT_EQ(state.zoomPercent(), c.chosen);
        EXPECT_FALSE(state.isAtFittedSize());
    }
}
