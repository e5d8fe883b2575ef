#include "Shared/Extensions/ScreenUtility.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ScreenUtility, ActiveScreenIsUnderThePointerElsePrimaryElseFirst)
{
    // A 1920x1080 primary beside a taller secondary on its right, and one more below-left.
    const ScreenGeometry left{QRect(0, 0, 1920, 1080), QRect(0, 27, 1920, 1053), true};
    const ScreenGeometry right{QRect(1920, -200, 1200, 1600), QRect(1920, -200, 1200, 1560), false};
    const ScreenGeometry below{QRect(-800, 1080, 800, 600), QRect(-800, 1080, 800, 600), false};
    const QList<ScreenGeometry> all{right, left, below};  // primary not first in the system's order
    const struct {
        const char* name;
        QList<ScreenGeometry> screens;
        QPoint pointer;
        std::optional<qsizetype> index;
    } cases[] = {
        {"on the secondary", all, {2500, 1300}, 0},
        {"on the primary", all, {10, 10}, 1},
        {"last pixel of the primary", all, {1919, 1079}, 1},
        {"first pixel past the primary belongs to the secondary", all, {1920, 0}, 0},
        {"gap between screens of different heights: the primary", all, {100, 1200}, 1},
        {"far outside every screen: the primary", all, {-5000, -5000}, 1},
        {"no primary: the first", {right, below}, {-5000, -5000}, 0},
        {"one screen", {left}, {99999, 0}, 0},
        {"no screen", {}, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenUtility::activeScreenIndex(c.screens, c.pointer), c.index) << c.name;
}

TEST(ScreenUtility, DisplayIDsRoundTripAndUnpluggedDisplaysAreNone)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    // Offscreen screens have no name (the X11 tests see RandR output names).
    const DisplayID id = ScreenUtility::displayID(primary);
    EXPECT_EQ(id, primary->name());
    EXPECT_EQ(ScreenUtility::screen(id), primary);
    for (QScreen* s : QGuiApplication::screens())
        EXPECT_EQ(ScreenUtility::screen(ScreenUtility::displayID(s)), s);

    EXPECT_EQ(ScreenUtility::screen(u"HDMI-UNPLUGGED-9"_s), nullptr);
    // No screen given: the primary screen's identifier, as for a screen without a name.
    EXPECT_EQ(ScreenUtility::displayID(nullptr), id);
    EXPECT_NE(ScreenUtility::activeScreen(), nullptr);
}
