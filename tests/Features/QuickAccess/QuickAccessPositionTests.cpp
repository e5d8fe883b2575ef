#include "Features/QuickAccess/QuickAccessPosition.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(QuickAccessPosition, CornersOfTheVisibleFrame)
{
    // y grows upwards: this frame spans y 40 (bottom, above a dock) to 900 (below a top panel).
    const QRectF frame(0, 40, 1440, 860);
    const QSizeF panel(220, 300);
    const struct {
        QuickAccessPosition position;
        QPointF origin;
        QPointF offscreen;
    } cases[] = {
        {QuickAccessPosition::topLeft, {20, 580}, {-270, 580}},
        {QuickAccessPosition::topRight, {1200, 580}, {1490, 580}},
        {QuickAccessPosition::bottomLeft, {20, 60}, {-270, 60}},
        {QuickAccessPosition::bottomRight, {1200, 60}, {1490, 60}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calculateOrigin(c.position, panel, frame, 20), c.origin) << toRaw(c.position).toString();
        EXPECT_EQ(offscreenOrigin(c.position, panel, frame, 20), c.offscreen) << toRaw(c.position).toString();
    }
    EXPECT_EQ(offscreenOrigin(QuickAccessPosition::topRight, QSizeF(999, 10), frame, 20).x(), 1490);
}

TEST(QuickAccessPosition, RawValuesAreTheCaseNames)
{
    for (QuickAccessPosition p : kQuickAccessPositions)
        EXPECT_EQ(quickAccessPositionFromRaw(toRaw(p)), p);
    EXPECT_EQ(toRaw(QuickAccessPosition::bottomRight), u"bottomRight");
    EXPECT_EQ(toRaw(QuickAccessPosition::topLeft), u"topLeft");
    EXPECT_EQ(toRaw(QuickAccessPosition::topRight), u"topRight");
    EXPECT_EQ(toRaw(QuickAccessPosition::bottomLeft), u"bottomLeft");
    EXPECT_EQ(toRaw(QuickAccessAnimationStyle::slide), u"slide");
    EXPECT_EQ(toRaw(QuickAccessAnimationStyle::scale), u"scale");
    EXPECT_EQ(quickAccessAnimationStyleFromRaw(u"slide"), QuickAccessAnimationStyle::slide);
    EXPECT_FALSE(quickAccessPositionFromRaw(u"BottomRight"));
    EXPECT_FALSE(quickAccessPositionFromRaw(u""));
    EXPECT_TRUE(isLeftSide(QuickAccessPosition::bottomLeft));
    EXPECT_FALSE(isLeftSide(QuickAccessPosition::topRight));
    EXPECT_EQ(quickAccessAnimationStyleFromRaw(u"scale"), QuickAccessAnimationStyle::scale);
    EXPECT_FALSE(quickAccessAnimationStyleFromRaw(u"Slide"));
    EXPECT_EQ(displayName(QuickAccessAnimationStyle::scale), u"Scale & Fade"_s);
    EXPECT_EQ(QuickAccessLayout::scaledCardWidth(1.5), 270);
    EXPECT_EQ(QuickAccessLayout::scaledCardHeight(0.5), 56);
}
