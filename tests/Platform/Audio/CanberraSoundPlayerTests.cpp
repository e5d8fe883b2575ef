// The freedesktop sound theme through libcanberra as the program opens it.

#include "Platform/Audio/CanberraSoundPlayer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CanberraSoundPlayer, ABackendThatCannotCacheStillHasTheThemesSounds)
{
    // libcanberra's ALSA backend refuses every cache request; the shutter is in the theme all the same.
    qputenv("CANBERRA_DRIVER", "alsa");
    CanberraSoundPlayer player;
    EXPECT_TRUE(player.preload(u"screen-capture"_s));
    qunsetenv("CANBERRA_DRIVER");
}

TEST(CanberraSoundPlayer, AVolumeIsGivenInDecibels)
{
    const struct {
        double volume;
        QByteArray level;
    } cases[] = {{1.0, "0.00"}, {0.5, "-6.02"}, {0.3, "-10.46"}, {2.0, "0.00"}, {0.0, {}}, {-1.0, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(CanberraSoundPlayer::decibels(c.volume), c.level) << c.volume;
}
