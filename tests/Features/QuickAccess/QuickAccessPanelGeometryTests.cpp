#include "Features/QuickAccess/QuickAccessPanelGeometry.h"
#include "Features/QuickAccess/QuickAccessStackLayout.h"

#include <gtest/gtest.h>

using namespace QuickAccessPanelGeometry;
using Motion = QuickAccessStackLayout::CardTransition::Motion;

namespace {

[[maybe_unused]] void PrintTo(const QRectF& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height() << ")";
}

}  // namespace

TEST(QuickAccessPanelGeometry, InteractiveStripCoversTheVisibleCardsFromTheBottom)
{
    const struct {
        int count;
        double scale, panelHeight, expected;
    } cases[] = {
        {0, 1, 616, 0},
        {-3, 1, 616, 0},
        {1, 1, 616, 136},
        {2, 1, 616, 256},
        {5, 1, 616, 616},
        {5, 1, 500, 500},   // never taller than the panel
        {1, 0, 616, 8 + 0.1 * 112 + 16},  // a scale of 0 counts as 0.1
        {1, -2, 616, 35.2},
        {3, 1.5, 896, 16 + 504 + 24},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(interactiveContentHeight(c.count, c.scale, c.panelHeight), c.expected)
            << c.count << " cards at " << c.scale;
    // The strip in widget coordinates is the panel's bottom.
    EXPECT_EQ(interactiveRect(2, 1, {204, 616}), QRectF(0, 360, 204, 256));
    EXPECT_TRUE(interactiveRect(0, 1, {204, 616}).isEmpty());
}

TEST(QuickAccessPanelGeometry, PanelRestsInItsCornerAndSlidesFromBeyondThatSide)
{
    // Visible frame x 0 to 1440, y 25 to 900 in bottom-left points: a 25-point dock at the
    // bottom of a 1440 x 900 primary screen, which in Qt's coordinates is (0, 0, 1440, 875).
    const QRectF primary(0, 0, 1440, 900);
    const QRectF visible(0, 0, 1440, 875);
    const QSizeF panel(204, 616);
    const struct {
        QuickAccessPosition position;
        QPointF bottomLeftTarget;
        double offscreenX;
    } cases[] = {
        {QuickAccessPosition::bottomRight, {1216, 45}, 1490},
        {QuickAccessPosition::topLeft, {20, 264}, -254},
        {QuickAccessPosition::bottomLeft, {20, 45}, -254},
        {QuickAccessPosition::topRight, {1216, 264}, 1490},
    };
    for (const auto& c : cases) {
        const Placement p = placement(c.position, panel, visible, primary);
        EXPECT_EQ(bottomLeftFromQt(p.target, primary), QRectF(c.bottomLeftTarget, panel)) << toRaw(c.position).toString().toStdString();
        EXPECT_EQ(p.offscreen.x(), c.offscreenX);
        EXPECT_EQ(p.offscreen.y(), p.target.y());  // at the corner's height
    }
}

TEST(QuickAccessPanelGeometry, PlacementOnASecondScreenCountsFromThePrimaryScreen)
{
    // A second screen to the right of and lower than a primary one not at the origin.
    const QRectF primary(100, 0, 1000, 800);
    const QRectF side(1100, 200, 800, 600);
    const Placement p = placement(QuickAccessPosition::bottomRight, {204, 500}, side, primary);
    EXPECT_EQ(p.target, QRectF(1900 - 20 - 204, 800 - 20 - 500, 204, 500));
    EXPECT_EQ(p.offscreen.x(), 1900 + 50);
    for (const QRectF& r : {QRectF(0, 0, 10, 10), QRectF(1150, 250, 30, 40)})
        EXPECT_EQ(qtFromBottomLeft(bottomLeftFromQt(r, primary), primary), r);
}

TEST(QuickAccessPanelGeometry, APanelTallerThanTheAreaIsShortenedToTheCardsThatFit)
{
    // 1920 x 1080 at scale 2 with a panel of 24 at its top: 960 x 516 points to hold the panel.
    const QRectF primary(0, 0, 960, 540);
    const QRectF visible(0, 24, 960, 516);
    const Placement p = placement(QuickAccessPosition::bottomRight, {204, 616}, visible, primary);
    EXPECT_EQ(p.target, QRectF(960 - 20 - 204, 24 + 20, 204, 476));
    EXPECT_EQ(p.offscreen, QRectF(960 + 50, 44, 204, 476));
    EXPECT_EQ(placement(QuickAccessPosition::topLeft, {204, 616}, visible, primary).target, QRectF(20, 44, 204, 476));
    EXPECT_EQ(fittedSize({204, 616}, QRectF(0, 0, 30, 10)), QSizeF(1, 1));
    EXPECT_EQ(fittedSize({204, 616}, QRectF(0, 0, 1440, 875)), QSizeF(204, 616));

    const struct {
        int count;
        double scale, panelHeight;
        int fit;
    } cases[] = {
        {5, 1, 616, 5},   // the full panel holds all five
        {5, 1, 615, 4},
        {5, 1, 476, 3},
        {2, 1, 476, 2},
        {5, 1.5, 476, 2},
        {5, 1, 50, 1},    // one card stands, cut, rather than none
        {1, 1, 50, 1},
        {0, 1, 476, 0},
        {5, 0, 120, 5},   // a scale of 0 counts as 0.1
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardsThatFit(c.count, c.scale, c.panelHeight), c.fit) << c.count << " at " << c.scale << " in " << c.panelHeight;
}

TEST(QuickAccessPanelGeometry, EachMovementHasItsTransition)
{
    using Kind = Transition::Kind;
    using Phase = Transition::Phase;
    const struct {
        Movement movement;
        bool reduceMotion;
        Kind kind;
        int nominalMs;
        std::optional<Phase> tracked;
        double endOpacity;
    } cases[] = {
        {Movement::show, false, Kind::slide, 400, Phase::entering, 1},
        {Movement::show, true, Kind::fade, 250, std::nullopt, 1},
        {Movement::screenChange, false, Kind::slide, 400, Phase::entering, 1},
        {Movement::screenChange, true, Kind::jump, 0, std::nullopt, 1},
        {Movement::hide, false, Kind::slide, 250, Phase::exiting, 0.5},
        {Movement::hide, true, Kind::fade, 250, Phase::exiting, 0},
        {Movement::cornerChange, false, Kind::move, 300, std::nullopt, 1},
        {Movement::cornerChange, true, Kind::jump, 0, std::nullopt, 1},
        {Movement::resize, false, Kind::jump, 0, std::nullopt, 1},
        {Movement::resize, true, Kind::jump, 0, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        const Transition t = transition(c.movement, c.reduceMotion);
        SCOPED_TRACE(testing::Message() << int(c.movement) << " reduce " << c.reduceMotion);
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.nominalMs, c.nominalMs);
        EXPECT_EQ(t.tracked, c.tracked);
        EXPECT_EQ(t.endOpacity, c.endOpacity);
        EXPECT_EQ(t.kind == Kind::jump, t.durationMs == 0);
    }
    // The slide-in curve overshoots nothing and is nearly there half-way.
    const QEasingCurve in = slideInCurve();
    EXPECT_GT(in.valueForProgress(0.5), 0.9);
    EXPECT_LE(in.valueForProgress(0.5), 1.0);
    EXPECT_LT(easeIn().valueForProgress(0.5), 0.5);
    EXPECT_GT(easeOut().valueForProgress(0.5), 0.5);
}

TEST(QuickAccessStackLayout, HiddenWindowCardsLeaveTheColumnOnlyWhenAsked)
{
    QList<QuickAccessItem> items;
    for (int i = 0; i < 5; ++i) {
        QuickAccessItem item = QuickAccessItem::dadevoviza(QStringLiteral("/tmp/%1.png").arg(i), {});
        item.isWindowOpen = i == 1 || i == 3;
        items << item;
    }
    const auto hidden = QuickAccessStackLayout::visibleItems(items, true);
    ASSERT_EQ(hidden.size(), 3);
    EXPECT_EQ(hidden[0].id, items[0].id);
    EXPECT_EQ(hidden[1].id, items[2].id);
    EXPECT_EQ(hidden[2].id, items[4].id);
    EXPECT_EQ(QuickAccessStackLayout::visibleItems(items, false).size(), 5);
    EXPECT_TRUE(QuickAccessStackLayout::visibleItems({}, true).isEmpty());
}

TEST(QuickAccessStackLayout, CardsStandAtThePanelsBottomCentred)
{
    EXPECT_TRUE(QuickAccessStackLayout::cardFrames(0, 1, {204, 616}).isEmpty());
    const auto two = QuickAccessStackLayout::cardFrames(2, 1, {204, 616});
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0], QRectF(12, 616 - 12 - 224 - 8, 180, 112));
    EXPECT_EQ(two[1], QRectF(12, 616 - 12 - 112, 180, 112));
    // Five at 1.5 fill the panel of that scale exactly; the column is 270 wide.
    const auto five = QuickAccessStackLayout::cardFrames(5, 1.5, {294, 896});
    EXPECT_EQ(five.first(), QRectF(12, 12, 270, 168));
    EXPECT_EQ(five.last().bottom(), 896 - 12);
}

TEST(QuickAccessStackLayout, CardTransitionFollowsMotionStyleAndSide)
{
    const QSizeF panel(204, 616);
    const QRectF frame(12, 492, 180, 112);
    const struct {
        bool reduceMotion;
        QuickAccessAnimationStyle style;
        QuickAccessPosition position;
        Motion motion;
        QRectF enterFrom, leaveTo;
    } cases[] = {
        {true, QuickAccessAnimationStyle::scale, QuickAccessPosition::bottomLeft, Motion::none, frame, frame},
        {true, QuickAccessAnimationStyle::slide, QuickAccessPosition::topRight, Motion::none, frame, frame},
        {false, QuickAccessAnimationStyle::slide, QuickAccessPosition::bottomLeft, Motion::fromLeading,
         frame.translated(-192, 0), frame.translated(-192, 0)},
        {false, QuickAccessAnimationStyle::slide, QuickAccessPosition::topLeft, Motion::fromLeading,
         frame.translated(-192, 0), frame.translated(-192, 0)},
        {false, QuickAccessAnimationStyle::slide, QuickAccessPosition::topRight, Motion::fromTrailing,
         frame.translated(192, 0), frame.translated(192, 0)},
        // Scaled about the bottom centre: from 0.9 in, to 0.8 out.
        {false, QuickAccessAnimationStyle::scale, QuickAccessPosition::bottomRight, Motion::scale,
         QRectF(102 - 81, 604 - 100.8, 162, 100.8), QRectF(102 - 72, 604 - 89.6, 144, 89.6)},
    };
    for (const auto& c : cases) {
        const auto t = QuickAccessStackLayout::cardTransition(c.reduceMotion, c.style, c.position);
        SCOPED_TRACE(testing::Message() << toRaw(c.style).toString().toStdString() << " "
                                        << toRaw(c.position).toString().toStdString() << " reduce " << c.reduceMotion);
        EXPECT_EQ(t.motion, c.motion);
        const QRectF in = QuickAccessStackLayout::transitionFrame(t, frame, panel, false);
        const QRectF out = QuickAccessStackLayout::transitionFrame(t, frame, panel, true);
        EXPECT_NEAR(in.x(), c.enterFrom.x(), 1e-9);
        EXPECT_NEAR(in.y(), c.enterFrom.y(), 1e-9);
        EXPECT_NEAR(in.width(), c.enterFrom.width(), 1e-9);
        EXPECT_NEAR(out.x(), c.leaveTo.x(), 1e-9);
        EXPECT_NEAR(out.height(), c.leaveTo.height(), 1e-9);
    }
}
