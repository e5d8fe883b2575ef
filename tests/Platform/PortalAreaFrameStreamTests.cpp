#include "Platform/PortalAreaFrameStream.h"

#include "support/SyntheticTopologies.h"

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

// Which display a stream shows: by its logical geometry, the only display, or a size only one
// display has.
TEST(PortalAreaFrameStream, FindsTheSharedDisplay)
{
    const struct {
        const char* name;
        ScreenTopology topology;
        ScreenCastStream stream;
        std::optional<QString> display;
    } cases[] = {
        {"logical geometry", castTestDesktop(), castStreamOf(QPoint(0, 0), QSize(1280, 720)), u"HEADLESS-1"_s},
        {"logical geometry of the second", castTestDesktop(), castStreamOf(QPoint(1280, 0), QSize(853, 480)), u"HEADLESS-2"_s},
        // A position no display has: the size decides (HEADLESS-1 logically, HEADLESS-2 in root pixels).
        {"a size two displays have", castTestDesktop(), castStreamOf(QPoint(5, 5), QSize(1280, 720)), std::nullopt},
        {"size alone", castTestDesktop(), castStreamOf(std::nullopt, QSize(853, 480)), u"HEADLESS-2"_s},
        {"nothing said, two displays", castTestDesktop(), castStreamOf(std::nullopt, std::nullopt), std::nullopt},
        {"nothing said, one display", SyntheticTopologies::single(), castStreamOf(std::nullopt, std::nullopt), u"screen"_s},
        {"one display of another size", SyntheticTopologies::single(), castStreamOf(QPoint(0, 0), QSize(640, 480)), u"screen"_s},
        {"two of one size", SyntheticTopologies::sideBySide(), castStreamOf(std::nullopt, QSize(1920, 1080)), std::nullopt},
        {"no displays", ScreenTopology(), castStreamOf(QPoint(0, 0), QSize(1280, 720)), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = screenCastDisplayFor(c.topology, c.stream);
        EXPECT_EQ(found ? std::optional(found->name) : std::nullopt, c.display) << c.name;
        if (!found)
            EXPECT_FALSE(found.error().isEmpty()) << c.name;
    }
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
