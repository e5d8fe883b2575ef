#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollAccount.h"

#include <gtest/gtest.h>

using Account = ScrollingCaptureScrollAccount;
using Scroll = ScrollingCaptureConsumedScroll;

TEST(ScrollingCaptureScrollAccount, AccumulatesSignedDistanceAndNotesMixedDirections)
{
    Account account;
    EXPECT_EQ(account.add(18, 1.0), Account::AddResult::accumulated);
    EXPECT_EQ(account.add(-5, 1.2), Account::AddResult::accumulated);
    EXPECT_DOUBLE_EQ(account.pendingDistancePoints(), 13);
    EXPECT_EQ(account.pendingDirection(), 1) << "the first direction stays";
    EXPECT_TRUE(account.hasMixedDirections());
    EXPECT_EQ(account.lastScrollEventTime(), 1.2);

    const Account::Taken taken = account.take();
    EXPECT_EQ(taken.scroll, (Scroll{13, 1, 0}));
    EXPECT_TRUE(taken.mixed);
    EXPECT_DOUBLE_EQ(account.pendingDistancePoints(), 0);
    EXPECT_FALSE(account.pendingDirection());
    EXPECT_FALSE(account.hasMixedDirections());
    EXPECT_EQ(account.epoch(), 0) << "taking is not a reset";
}

TEST(ScrollingCaptureScrollAccount, AScrollAgainstTheLockResetsThePendingScrollAndIsRefused)
{
    Account account;
    account.lockIfUnlocked(1);
    account.lockIfUnlocked(-1);
    EXPECT_EQ(account.lockedDirection(), 1) << "the first lock stays";
    account.add(20, 1.0);
    EXPECT_EQ(account.add(-7, 1.1), Account::AddResult::refusedAgainstLock);
    EXPECT_DOUBLE_EQ(account.pendingDistancePoints(), 0);
    EXPECT_FALSE(account.pendingDirection());
    EXPECT_EQ(account.epoch(), 1);
    EXPECT_EQ(account.lastScrollEventTime(), 1.0) << "a refused event is not a scroll event";

    account.resetAll();
    EXPECT_FALSE(account.lockedDirection());
    EXPECT_FALSE(account.lastScrollEventTime());
    EXPECT_EQ(account.epoch(), 2);
    EXPECT_EQ(account.add(-7, 2.0), Account::AddResult::accumulated);
}

TEST(ScrollingCaptureScrollAccount, HandBackKeepsOnlyAScrollOfTheCurrentEpochAboveHalfAPoint)
{
    const struct {
        const char* name;
        std::optional<Scroll> scroll;
        double pendingAfter;
        std::optional<int> directionAfter;
        bool mixedAfter;
    } cases[] = {
        {"none", std::nullopt, 4, 1, false},
        {"same direction", Scroll{30, 1, 1}, 34, 1, false},
        {"other direction", Scroll{-30, -1, 1}, -26, 1, true},
        {"no direction", Scroll{3, std::nullopt, 1}, 7, 1, false},
        {"older epoch", Scroll{30, 1, 0}, 4, 1, false},
        {"half a point", Scroll{0.5, 1, 1}, 4, 1, false},
        {"minus half a point", Scroll{-0.5, -1, 1}, 4, 1, false},
    };
    for (const auto& c : cases) {
        Account account;
        account.resetPending();  // epoch 1
        account.add(4, 1.0);
        account.handBack(c.scroll);
        EXPECT_DOUBLE_EQ(account.pendingDistancePoints(), c.pendingAfter) << c.name;
        EXPECT_EQ(account.pendingDirection(), c.directionAfter) << c.name;
        EXPECT_EQ(account.hasMixedDirections(), c.mixedAfter) << c.name;
    }

    // Into an empty account the handed-back direction becomes the pending one.
    Account empty;
    empty.handBack(Scroll{-12, -1, 0});
    EXPECT_EQ(empty.pendingDirection(), -1);
    EXPECT_DOUBLE_EQ(empty.pendingDistancePoints(), -12);
}
