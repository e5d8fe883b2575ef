#include "Platform/WaylandOutputModes.h"
#include "Platform/WaylandScreenCapture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Two outputs side by side, the second at 1.5: its logical width is whole, its pixels are not.
TEST(WaylandScreenCapture, RootPixelsAreTheLogicalDesktopAtOneScaleWithSharedEdges)
{
    const std::vector<WaylandOutput> outputs{{u"HEADLESS-1"_s, QRect(0, 0, 1280, 720), true},
                                             {u"HEADLESS-2"_s, QRect(1280, 0, 853, 480), false}};
    const std::vector<MonitorGeometry> at15 = waylandMonitors(outputs, 1.5);
    ASSERT_EQ(at15.size(), 2u);
    EXPECT_EQ(at15[0].pixels, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(at15[1].pixels, QRect(1920, 0, 1280, 720));
    EXPECT_TRUE(at15[0].primary);
    EXPECT_EQ(at15[1].name, u"HEADLESS-2"_s);

    // The origin is the top-left of all outputs, wherever the compositor puts them.
    const std::vector<MonitorGeometry> shifted = waylandMonitors({{u"A"_s, QRect(-1000, -200, 1000, 800), false},
                                                                  {u"B"_s, QRect(0, 0, 1280, 720), true}},
                                                                 1.25);
    EXPECT_EQ(shifted[0].pixels, QRect(0, 0, 1250, 1000));
    EXPECT_EQ(shifted[1].pixels, QRect(1250, 250, 1600, 900));
    // A scale that is no number counts as 1.
    EXPECT_EQ(waylandMonitors(outputs, std::nan(""))[1].pixels, QRect(1280, 0, 853, 480));
}

TEST(WaylandScreenCapture, ThePicturesScaleIsSnappedAndAPictureOfAnotherShapeIsRefused)
{
    const struct {
        QSize picture;
        QSize logical;
        std::optional<double> scale;
    } cases[] = {
        {QSize(3200, 1080), QSize(2133, 720), 1.5},
        {QSize(2560, 1440), QSize(2560, 1440), 1.0},
        {QSize(3840, 2160), QSize(1920, 1080), 2.0},
        {QSize(2400, 1350), QSize(1920, 1080), 1.25},
        // Outputs drawn each at its own scale, side by side: not one scale.
        {QSize(2560, 720), QSize(2133, 720), std::nullopt},
        {QSize(), QSize(1920, 1080), std::nullopt},
        {QSize(1920, 1080), QSize(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 over %3x%4").arg(c.picture.width()).arg(c.picture.height()).arg(c.logical.width()).arg(c.logical.height()).toStdString());
        EXPECT_EQ(waylandPictureScale(c.picture, c.logical), c.scale);
    }
}

// An output's scale from its mode: a quarter turn swaps the mode's sides, and the logical size is
// whole, so the scale is snapped.
TEST(WaylandScreenCapture, AnOutputsScaleIsItsModeOverItsLogicalSize)
{
    const struct {
        QSize pixels;
        int transform;
        QSize logical;
        std::optional<double> scale;
    } cases[] = {
        {QSize(1280, 720), 0, QSize(853, 480), 1.5},
        {QSize(2560, 1440), 0, QSize(2048, 1152), 1.25},
        {QSize(3840, 2160), 0, QSize(1920, 1080), 2.0},
        {QSize(1920, 1080), 1, QSize(1080, 1920), 1.0},
        {QSize(2560, 1600), 3, QSize(1067, 1707), 1.5},
        {QSize(), 0, QSize(1920, 1080), std::nullopt},
        {QSize(1920, 1080), 0, QSize(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 turned %3").arg(c.pixels.width()).arg(c.pixels.height()).arg(c.transform).toStdString());
        EXPECT_EQ(waylandOutputScale({QString(), QPoint(), c.pixels, c.transform}, c.logical), c.scale);
    }
}
