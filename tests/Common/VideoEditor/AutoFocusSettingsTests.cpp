#include "Common/VideoEditor/AutoFocusSettings.h"

#include <gtest/gtest.h>

TEST(AutoFocusSettings, CreationClampsEachNumber)
{
    const struct { double level, speed, margin, wantLevel, wantSpeed, wantMargin; } cases[] = {
        {1, 0.2, 0.2, 1, 0.2, 0.2},       {4, 1, 0.9, 4, 1, 0.9},         {0, -1, 0, 1, 0.2, 0.2},
        {4.01, 1.01, 0.91, 4, 1, 0.9},    {2.5, 0.6, 0.45, 2.5, 0.6, 0.45}, {100, 7, 3, 4, 1, 0.9},
    };
    for (const auto& c : cases) {
        const AutoFocusSettings settings(true, c.level, c.speed, c.margin);
        EXPECT_EQ(settings.zoomLevel, c.wantLevel) << c.level;
        EXPECT_EQ(settings.followSpeed, c.wantSpeed) << c.speed;
        EXPECT_EQ(settings.focusMargin, c.wantMargin) << c.margin;
        EXPECT_TRUE(settings.isEnabled);
    }
    EXPECT_FALSE(AutoFocusSettings(false, 2, 0.5, 0.5).isEnabled);
}
