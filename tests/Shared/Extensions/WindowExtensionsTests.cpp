#include "Shared/Extensions/WindowExtensions.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QWidget* button(QWidget* parent, const char* name, QRect frame)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(frame);
    return b;
}

}  // namespace

TEST(WindowExtensions, TrafficLightsSitInOneRowAfterTheOffset)
{
    QWidget window;
    QWidget* titleBar = new QWidget(&window);
    QWidget* close = button(titleBar, kWindowCloseButtonName, QRect(100, 40, 14, 14));
    QWidget* minimize = button(titleBar, kWindowMinimizeButtonName, QRect(0, 0, 14, 14));
    QWidget* zoom = button(titleBar, kWindowZoomButtonName, QRect(7, 9, 16, 14));

    layoutTrafficLights(&window);
    // y = 0 - 4 + (28 - 14) / 2 for all three; x: 12, then 8 after each right edge.
    EXPECT_EQ(close->geometry(), QRect(12, 3, 14, 14));
    EXPECT_EQ(minimize->geometry(), QRect(34, 3, 14, 14));
    EXPECT_EQ(zoom->geometry(), QRect(56, 3, 16, 14));

    TrafficLightConfiguration tall;
    tall.toolbarTopPadding = 10;
    tall.toolbarItemHeight = 40;
    tall.horizontalOffset = 20;
    tall.buttonSpacing = 6;
    const auto frames = trafficLightFrames({QRect(0, 0, 20, 20), QRect(0, 0, 20, 20), QRect(0, 0, 20, 20)}, tall);
    EXPECT_EQ(frames[0], QRect(20, 16, 20, 20));
    EXPECT_EQ(frames[1], QRect(46, 16, 20, 20));
    EXPECT_EQ(frames[2], QRect(72, 16, 20, 20));
}

TEST(WindowExtensions, AWindowWithoutAZoomButtonIsLeftAsItIs)
{
    QWidget window;
    QWidget* close = button(&window, kWindowCloseButtonName, QRect(100, 40, 14, 14));
    QWidget* minimize = button(&window, kWindowMinimizeButtonName, QRect(0, 0, 14, 14));
    layoutTrafficLights(&window);
    EXPECT_EQ(close->geometry(), QRect(100, 40, 14, 14));
    EXPECT_EQ(minimize->geometry(), QRect(0, 0, 14, 14));
}

TEST(WindowExtensions, CornerRadiusClipsTheWindowAtEverySize)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    applyCornerRadius(&window, 24);
    EXPECT_EQ(window.property("cornerRadius").toDouble(), 24.0);
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(window.mask().contains(QPoint(199, 99)));
    EXPECT_TRUE(window.mask().contains(QPoint(100, 50)));
    EXPECT_TRUE(window.mask().contains(QPoint(100, 0)));

    window.resize(400, 300);
    EXPECT_TRUE(window.mask().contains(QPoint(300, 250)));
    EXPECT_FALSE(window.mask().contains(QPoint(399, 299)));

    // Applying again replaces the radius; zero removes the clipping.
    applyCornerRadius(&window, 4);
    EXPECT_TRUE(window.mask().contains(QPoint(3, 3)));
    applyCornerRadius(&window, 0);
    EXPECT_TRUE(window.mask().isEmpty());
    window.resize(500, 300);
    EXPECT_TRUE(window.mask().isEmpty());
}

TEST(WindowExtensions, SpacingPaddings)
{
    const WindowSpacingConfiguration spacing;
    EXPECT_EQ(windowToolbarPadding(spacing), QMargins(16, 8, 16, 8));
    EXPECT_EQ(windowContentHPadding(spacing), QMargins(16, 0, 16, 0));
    EXPECT_EQ(windowBottomBarPadding(spacing), QMargins(16, 10, 16, 10));
    EXPECT_EQ(windowTrafficLightsInset(spacing), QMargins(82, 0, 0, 0));
    WindowSpacingConfiguration wide;
    wide.trafficLightsGap = 20;
    EXPECT_EQ(windowTrafficLightsInset(wide), QMargins(90, 0, 0, 0));
}
