#include "Services/Capture/SmartElement/SmartElementWindowOwnerResolver.h"

#include "support/FakeWindowList.h"
#include "support/SyntheticTopologies.h"

#include <gtest/gtest.h>

namespace {

TEST(SmartElementWindowOwnerResolver, TheFrontmostOrdinaryWindowOfAnotherProgramUnderThePointOwnsIt)
{
    constexpr int32_t ownPid = 10;
    FakeWindowList list;
    // Root pixels of one 1920 × 1080-point display at 2 pixels a point; frontmost first.
    list.all = {
        fakeWindow(1, {0, 0, 400, 400}, WindowLayer::normal, QStringLiteral("Ours"), ownPid),
        fakeWindow(2, {0, 0, 400, 400}, WindowLayer::dock, QStringLiteral("Panel"), 20),
        fakeWindow(3, {0, 0, 400, 400}, WindowLayer::normal, QStringLiteral("NoPid"), 0),
        fakeWindow(4, {0, 0, 400, 400}, WindowLayer::normal, QStringLiteral("Minimised"), 30),
        fakeWindow(5, {150, 50, 100, 100}, WindowLayer::normal, QStringLiteral("Front"), 40),
        fakeWindow(6, {0, 0, 3000, 2000}, WindowLayer::normal, QStringLiteral("Back"), 50),
    };
    list.all[2].ownerPid.reset();
    list.all[3].isOnScreen = false;
    const SmartElementWindowOwnerResolver resolver({
        .windows = list,
        .screens = [] { return SyntheticTopologies::single({3840, 2160}, 2.0); },
        .ownPid = ownPid,
    });

    struct Case {
        QPointF point;  // bottom-left global points
        std::optional<int32_t> pid;
        QRectF windowFrame;  // bottom-left global points
    };
    const Case cases[] = {
        {{100, 1030}, 40, {75, 1005, 50, 50}},   // root pixel (200, 100)
        {{1000, 580}, 50, {0, 80, 1500, 1000}},    // root pixel (2000, 1000): only the back window
        {{1700, 100}, std::nullopt, {}},          // root pixel (3400, 1960): no window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(c.point.x(), c.point.y())));
        const auto owner = resolver.resolveOwner(c.point);
        EXPECT_EQ(owner ? std::optional(owner->pid) : std::nullopt, c.pid);
        EXPECT_EQ(owner ? owner->windowFrame : QRectF(), c.windowFrame);
    }
}

} // namespace
