#include "Platform/Wayland/PortalAreaFrameStream.h"

#include "support/SyntheticTopologies.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The test desktop: HEADLESS-1 1280x720 at scale 1 (root 0,0 1920x1080) and HEADLESS-2 853x480
// logical at 1280,0 (root 1920,0 1280x720), root pixels at the largest scale, 1.5.
ScreenTopology castTestDesktop()
{
    return ScreenTopology::fromMonitors({{u"HEADLESS-1"_s, QRect(0, 0, 1920, 1080), {}, true},
                                         {u"HEADLESS-2"_s, QRect(1920, 0, 1280, 720), {}, false}},
                                        1.5);
}

ScreenCastStream castStreamOf(std::optional<QPoint> position, std::optional<QSize> size)
{
    ScreenCastStream stream;
    stream.nodeId = 37;
    stream.position = position;
    stream.size = size;
    stream.sourceType = 1;
    return stream;
}

} // namespace

// Which displays a stream may show: one by its logical geometry, the only display or a size only
// one display has; several where the portal does not tell them apart, the one at its position
// first (xdg-desktop-portal-wlr puts every output at (0,0) with its pixel size).
TEST(PortalAreaFrameStream, FindsTheDisplaysTheStreamMayShow)
{
    const ScreenTopology otherSizes = ScreenTopology::fromMonitors(
        {{u"DP-1"_s, QRect(0, 0, 1920, 1080), {}, true}, {u"HDMI-1"_s, QRect(1920, 0, 2560, 1440), {}, false}}, 1.5);
    const struct {
        const char* name;
        ScreenTopology topology;
        ScreenCastStream stream;
        QStringList displays;  // none: an error
    } cases[] = {
        // HEADLESS-2 is 1280x720 in root pixels as well: the origin does not decide.
        {"at the origin, another of its size", castTestDesktop(), castStreamOf(QPoint(0, 0), QSize(1280, 720)),
         {u"HEADLESS-1"_s, u"HEADLESS-2"_s}},
        {"at the origin, the only one of its size", otherSizes, castStreamOf(QPoint(0, 0), QSize(1280, 720)), {u"DP-1"_s}},
        {"logical geometry of the second", castTestDesktop(), castStreamOf(QPoint(1280, 0), QSize(853, 480)), {u"HEADLESS-2"_s}},
        {"a position no display has", castTestDesktop(), castStreamOf(QPoint(5, 5), QSize(1280, 720)),
         {u"HEADLESS-1"_s, u"HEADLESS-2"_s}},
        {"size alone", castTestDesktop(), castStreamOf(std::nullopt, QSize(853, 480)), {u"HEADLESS-2"_s}},
        {"nothing said, two displays", castTestDesktop(), castStreamOf(std::nullopt, std::nullopt), {u"HEADLESS-1"_s, u"HEADLESS-2"_s}},
        {"nothing said, one display", SyntheticTopologies::single(), castStreamOf(std::nullopt, std::nullopt), {u"screen"_s}},
        {"one display of another size", SyntheticTopologies::single(), castStreamOf(QPoint(0, 0), QSize(640, 480)), {u"screen"_s}},
        {"a size no display has", castTestDesktop(), castStreamOf(QPoint(0, 0), QSize(640, 480)), {}},
        {"two of one size", SyntheticTopologies::sideBySide(), castStreamOf(std::nullopt, QSize(1920, 1080)), {u"DP-1"_s, u"HDMI-1"_s}},
        {"no displays", ScreenTopology(), castStreamOf(QPoint(0, 0), QSize(1280, 720)), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = screenCastDisplaysFor(c.topology, c.stream);
        QStringList names;
        if (found)
            for (const DisplayInfo& d : *found)
                names << d.name;
        else
            EXPECT_FALSE(found.error().isEmpty());
        EXPECT_EQ(names, c.displays);
    }
}

// The display whose picture the cast's shows, when it is clearly the nearest.
TEST(PortalAreaFrameStream, TellsDisplaysApartByTheirPictures)
{
    const auto picture = [](QSize size, QColor background, QRect block = {}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(background);
        QPainter(&image).fillRect(block, Qt::white);
        return image;
    };
    const QColor grey(63, 63, 63);
    // The cast at 160x90; the displays' pictures at their own sizes.
    const QImage cast = picture({160, 90}, grey, {20, 20, 40, 30});
    const struct {
        const char* name;
        std::vector<QImage> displays;
        std::optional<size_t> match;
    } cases[] = {
        {"the second shows the window", {picture({1920, 1080}, grey), picture({1280, 720}, grey, {160, 160, 320, 240})}, 1},
        {"the first, a moment later", {picture({1280, 720}, grey, {168, 160, 320, 240}), picture({1280, 720}, grey)}, 0},
        {"both alike", {picture({1280, 720}, grey), picture({1280, 720}, grey)}, std::nullopt},
        {"neither", {picture({1280, 720}, Qt::blue), picture({1280, 720}, Qt::red)}, std::nullopt},
        {"one unreadable", {QImage(), picture({1280, 720}, grey, {160, 160, 320, 240})}, 1},
        {"none", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto match = screenCastPictureMatch({cast}, c.displays);
        EXPECT_EQ(match ? std::optional(*match) : std::nullopt, c.match);
        if (!match)
            EXPECT_FALSE(match.error().isEmpty());
    }
    // A screen that changes all the time: the display shows what the cast showed a moment before.
    const std::vector<QImage> changing{picture({160, 90}, Qt::yellow), picture({160, 90}, Qt::green), picture({160, 90}, Qt::cyan)};
    EXPECT_EQ(screenCastPictureMatch(changing, {picture({1280, 720}, grey), picture({1920, 1080}, Qt::green)}), 1u);
    EXPECT_FALSE(screenCastPictureMatch({}, {picture({1280, 720}, grey)}).has_value()) << "no picture of the cast";

    // Where the pictures do not tell, the only display that holds the area.
    const ScreenTopology desktop = castTestDesktop();
    const auto shown = [&](QImage first, QImage second) {
        return std::vector<DisplayImage>{{desktop.displays()[0], std::move(first)}, {desktop.displays()[1], std::move(second)}};
    };
    const std::vector<QImage> plain{picture({160, 90}, grey)};
    const QRect onSecond(2000, 100, 300, 200), onFirst(100, 100, 300, 200), acrossBoth(1800, 100, 300, 200);
    EXPECT_EQ(screenCastSharedDisplay(plain, shown(picture({1920, 1080}, grey), picture({1280, 720}, grey)), onSecond), 1u);
    EXPECT_EQ(screenCastSharedDisplay(plain, shown(picture({1920, 1080}, grey), picture({1280, 720}, grey)), onFirst), 0u);
    EXPECT_FALSE(screenCastSharedDisplay(plain, shown(picture({1920, 1080}, grey), picture({1280, 720}, grey)), acrossBoth))
        << "held by neither";
    // The pictures decide over the area: the area on the unshared display ends the stream later.
    EXPECT_EQ(screenCastSharedDisplay({cast}, shown(picture({1920, 1080}, grey), picture({1280, 720}, grey, {160, 160, 320, 240})), onFirst),
              1u);
}

// The cursor mode asked for, from the modes the portal offers.
TEST(PortalScreenCastSession, ChoosesTheCursorMode)
{
    using Mode = ScreenCastCursorMode;
    const struct {
        uint32_t available;
        bool showCursor;
        Mode mode;
    } cases[] = {
        {7, true, Mode::metadata}, {3, true, Mode::embedded}, {1, true, Mode::hidden},   {6, true, Mode::metadata},
        {7, false, Mode::hidden},  {6, false, Mode::metadata}, {2, false, Mode::embedded}, {0, true, Mode::hidden},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenCastCursorMode(c.available, c.showCursor), c.mode) << c.available << " " << c.showCursor;
}
