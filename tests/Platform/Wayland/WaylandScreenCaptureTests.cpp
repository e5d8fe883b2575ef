#include "Platform/Wayland/WaylandOutputModes.h"
#include "Platform/Wayland/WaylandScreenCapture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Two outputs side by side, the second at 1.5: each keeps its own pixels, placed at its logical
// place times the largest scale, and points are the logical desktop.
TEST(WaylandScreenCapture, EachOutputKeepsItsOwnPixelsAndScale)
{
    const std::vector<WaylandOutput> outputs{{u"HEADLESS-1"_s, QRect(0, 0, 1280, 720), true},
                                             {u"HEADLESS-2"_s, QRect(1280, 0, 853, 480), false}};
    const std::vector<QSize> own{QSize(1280, 720), QSize(1280, 720)};
    const std::vector<MonitorGeometry> monitors = waylandMonitors(outputs, own);
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_EQ(monitors[0].pixels, QRect(0, 0, 1280, 720));
    EXPECT_EQ(monitors[1].pixels, QRect(1920, 0, 1280, 720));
    EXPECT_TRUE(monitors[0].primary);
    EXPECT_EQ(monitors[1].name, u"HEADLESS-2"_s);

    const ScreenTopology topology = waylandTopology(outputs, own);
    ASSERT_EQ(topology.displays().size(), 2u);
    const DisplayInfo& first = topology.displays()[0];
    const DisplayInfo& second = topology.displays()[1];
    EXPECT_EQ(first.name, u"HEADLESS-1"_s);
    EXPECT_DOUBLE_EQ(first.scaleFactor, 1.0);
    EXPECT_EQ(first.frame, QRectF(0, 0, 1280, 720));
    EXPECT_DOUBLE_EQ(second.scaleFactor, 1.5);
    EXPECT_EQ(second.frame, QRectF(1280, 240, 1280 / 1.5, 480));
    EXPECT_EQ(second.pixelGeometry, QRect(1920, 0, 1280, 720));
    // A 400x300 area is 400x300 pixels on the first output, 600x450 on the second.
    EXPECT_EQ(topology.rootPixelsFromTopLeft(QRectF(100, 100, 400, 300)), QRectF(100, 100, 400, 300));
    EXPECT_EQ(topology.rootPixelsFromTopLeft(QRectF(1380, 100, 400, 300)), QRectF(2070, 150, 600, 450));

    // Drawn at one scale (the portal's picture): each edge rounded on its own, shared by neighbours.
    const std::vector<MonitorGeometry> at15 = waylandMonitors(outputs, waylandUniformPixelSizes(outputs, 1.5));
    EXPECT_EQ(at15[0].pixels, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(at15[1].pixels, QRect(1920, 0, 1280, 720));
    EXPECT_DOUBLE_EQ(waylandTopology(outputs, waylandUniformPixelSizes(outputs, 1.5)).displays()[0].scaleFactor, 1.5);
    // The origin is the top-left of all outputs, wherever the compositor puts them.
    const std::vector<WaylandOutput> apart{{u"A"_s, QRect(-1000, -200, 1000, 800), false}, {u"B"_s, QRect(0, 0, 1280, 720), true}};
    const std::vector<MonitorGeometry> shifted = waylandMonitors(apart, waylandUniformPixelSizes(apart, 1.25));
    EXPECT_EQ(shifted[0].pixels, QRect(0, 0, 1250, 1000));
    EXPECT_EQ(shifted[1].pixels, QRect(1250, 250, 1600, 900));
    // The main display's top-left is the origin of points.
    EXPECT_EQ(waylandTopology(apart, {}).display(displayIdForName(u"A"_s))->frame, QRectF(-1000, 120, 1000, 800));
    // A scale that is no number counts as 1, and an unknown size is the logical one.
    EXPECT_EQ(waylandMonitors(outputs, waylandUniformPixelSizes(outputs, std::nan("")))[1].pixels, QRect(1280, 0, 853, 480));
    EXPECT_EQ(waylandMonitors(outputs, {})[1].pixels, QRect(1280, 0, 853, 480));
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

namespace {

QImage waylandCheckerPicture(QSize size, QRgb a, QRgb b)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x / 4 + y / 4) % 2 ? a : b);
    return image;
}

} // namespace

// The outputs' own pictures make one, each at its own pixels; where no output is stays black.
// Pictures at sizes other than their outputs' are scaled, with opaque edges.
TEST(WaylandScreenCapture, TheOutputsPicturesAreComposedEachAtItsOwnPixels)
{
    const std::vector<WaylandOutput> outputs{{u"HEADLESS-1"_s, QRect(0, 0, 1280, 720), true},
                                             {u"HEADLESS-2"_s, QRect(1280, 0, 853, 480), false}};
    const QImage first = waylandCheckerPicture(QSize(1280, 720), qRgb(200, 0, 0), qRgb(0, 0, 200));
    const QImage second = waylandCheckerPicture(QSize(1280, 720), qRgb(0, 180, 0), qRgb(250, 250, 250));
    // Matched by name, and by position where the compositor gives no name.
    for (const QString& secondName : {u"HEADLESS-2"_s, QString()}) {
        SCOPED_TRACE(secondName.toStdString());
        const std::vector<WaylandOutputPicture> pictures{{secondName, QPoint(1280, 0), second}, {u"HEADLESS-1"_s, QPoint(0, 0), first}};
        const std::vector<QSize> sizes = waylandPicturesSizes(outputs, pictures, {});
        ASSERT_EQ(sizes, (std::vector<QSize>{QSize(1280, 720), QSize(1280, 720)}));
        const QImage desktop = waylandDesktopPicture(outputs, pictures, sizes);
        ASSERT_EQ(desktop.size(), QSize(3200, 720));
        EXPECT_EQ(desktop.copy(0, 0, 1280, 720), first);
        EXPECT_EQ(desktop.copy(1920, 0, 1280, 720), second);
        EXPECT_EQ(desktop.pixel(1600, 300), qRgb(0, 0, 0));
    }

    // Scaled by 1.5: the middles of the checker's squares keep their colour, corners included.
    const std::vector<WaylandOutputPicture> pictures{{u"HEADLESS-2"_s, QPoint(1280, 0), second}, {u"HEADLESS-1"_s, QPoint(0, 0), first}};
    const QImage desktop = waylandDesktopPicture(outputs, pictures, waylandUniformPixelSizes(outputs, 1.5));
    ASSERT_EQ(desktop.size(), QSize(3200, 1080));
    EXPECT_EQ(desktop.copy(1920, 0, 1280, 720), second);
    EXPECT_EQ(desktop.pixel(2500, 900), qRgb(0, 0, 0));
    EXPECT_EQ(desktop.pixel(3, 3), first.pixel(2, 2));
    EXPECT_EQ(desktop.pixel(1916, 1076), first.pixel(1277, 717));
    EXPECT_EQ(desktop.pixel(9, 3), first.pixel(6, 2));
    for (const QPoint p : {QPoint(0, 0), QPoint(1919, 1079), QPoint(0, 1079), QPoint(960, 0)})
        EXPECT_EQ(qAlpha(desktop.pixel(p)), 255);

    // One output at its own pixels is its picture as it came.
    const QImage alone = waylandDesktopPicture({outputs[0]}, {{u"HEADLESS-1"_s, QPoint(0, 0), first}}, {QSize(1280, 720)});
    EXPECT_EQ(alone, first);
    EXPECT_EQ(alone.constBits(), first.constBits());

    // A picture no output has is left out; none at all is no picture; an output without a
    // picture keeps the size it had.
    const std::vector<WaylandOutputPicture> stray{{u"HDMI-9"_s, QPoint(5000, 0), first}};
    EXPECT_EQ(waylandPicturesSizes(outputs, stray, {QSize(1280, 720), QSize(1280, 720)}),
              (std::vector<QSize>{QSize(1280, 720), QSize(1280, 720)}));
    EXPECT_TRUE(waylandDesktopPicture(outputs, stray, {QSize(1280, 720), QSize(1280, 720)}).isNull());
    const QImage one = waylandDesktopPicture(outputs, {{u"HEADLESS-2"_s, QPoint(1280, 0), second}, stray[0]}, {QSize(1280, 720), QSize(1280, 720)});
    ASSERT_EQ(one.size(), QSize(3200, 720));
    EXPECT_EQ(one.pixel(100, 100), qRgb(0, 0, 0));
}

// The portal draws the whole desktop at its largest scale: each output is cut from it, and the
// desktop made of those cuts has every output at its own pixels again.
TEST(WaylandScreenCapture, ThePortalsPictureIsCutIntoEachOutputAtItsOwnPixels)
{
    const std::vector<WaylandOutput> outputs{{u"Virtual-0"_s, QRect(0, 0, 1280, 720), true},
                                             {u"Virtual-1"_s, QRect(1280, 0, 853, 480), false}};
    const QImage first = waylandCheckerPicture(QSize(1280, 720), qRgb(200, 0, 0), qRgb(0, 0, 200));
    const QImage second = waylandCheckerPicture(QSize(1280, 720), qRgb(0, 180, 0), qRgb(250, 250, 250));
    const std::vector<QSize> own{QSize(1280, 720), QSize(1280, 720)};
    // As KDE's portal hands it over: 3200x1080, the first output drawn at 1.5.
    const QImage portal =
        waylandDesktopPicture(outputs, {{u"Virtual-0"_s, QPoint(0, 0), first}, {u"Virtual-1"_s, QPoint(1280, 0), second}},
                              waylandUniformPixelSizes(outputs, 1.5));
    ASSERT_EQ(portal.size(), QSize(3200, 1080));

    const std::vector<WaylandOutputPicture> cut = waylandPortalOutputPictures(outputs, portal, 1.5);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].name, u"Virtual-0"_s);
    EXPECT_EQ(cut[0].image.size(), QSize(1920, 1080));
    EXPECT_EQ(cut[1].position, QPoint(1280, 0));
    EXPECT_EQ(cut[1].image, second);

    const QImage desktop = waylandDesktopPicture(outputs, cut, own);
    ASSERT_EQ(desktop.size(), QSize(3200, 720));
    EXPECT_EQ(desktop.copy(1920, 0, 1280, 720), second);
    // The first output back at 1280x720: the middles of the checker's squares keep their colour.
    EXPECT_EQ(desktop.pixel(2, 2), first.pixel(2, 2));
    EXPECT_EQ(desktop.pixel(1277, 717), first.pixel(1277, 717));
    EXPECT_EQ(desktop.pixel(6, 2), first.pixel(6, 2));
    EXPECT_EQ(desktop.pixel(1600, 300), qRgb(0, 0, 0));
}

// A frame as the compositor hands it over, for every output transform (as grim turns them): the
// buffer of a turned output is the picture turned counter-clockwise, of a flipped one mirrored
// too, and a y-inverted frame is upside down.
TEST(WaylandScreenCapture, AFrameIsTurnedUprightForEveryOutputTransform)
{
    // The upright picture: 3 wide, 2 high.
    const QRgb a = qRgb(1, 0, 0), b = qRgb(2, 0, 0), c = qRgb(3, 0, 0), d = qRgb(4, 0, 0), e = qRgb(5, 0, 0), f = qRgb(6, 0, 0);
    const auto picture = [](int width, int height, std::initializer_list<QRgb> pixels) {
        QImage image(width, height, QImage::Format_RGB32);
        auto it = pixels.begin();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, *it++);
        return image;
    };
    const QImage upright = picture(3, 2, {a, b, c, d, e, f});
    const struct {
        int transform;
        bool yInverted;
        QImage frame;
    } cases[] = {
        {0, false, upright},
        {0, true, picture(3, 2, {d, e, f, a, b, c})},
        {1, false, picture(2, 3, {c, f, b, e, a, d})},
        {2, false, picture(3, 2, {f, e, d, c, b, a})},
        {3, false, picture(2, 3, {d, a, e, b, f, c})},
        {4, false, picture(3, 2, {c, b, a, f, e, d})},
        {5, false, picture(2, 3, {a, d, b, e, c, f})},
        {6, false, picture(3, 2, {d, e, f, a, b, c})},
        {7, false, picture(2, 3, {f, c, e, b, d, a})},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "transform " << test.transform << (test.yInverted ? " y-inverted" : ""));
        EXPECT_EQ(waylandUprightPicture(test.frame, test.transform, test.yInverted), upright);
    }
}
