#include "Features/Preferences/Models/CloudUploadFloatingPosition.h"

#include "Platform/ScreenTopology.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CloudUploadFloatingPosition, RawValuesAndNames)
{
    ASSERT_EQ(kCloudUploadFloatingPositions.size(), 3u);
    EXPECT_EQ(toRaw(CloudUploadFloatingPosition::top), u"top");
    EXPECT_EQ(toRaw(CloudUploadFloatingPosition::center), u"center");
    EXPECT_EQ(toRaw(CloudUploadFloatingPosition::bottom), u"bottom");
    EXPECT_EQ(displayName(CloudUploadFloatingPosition::top), u"Top"_s);
    EXPECT_EQ(displayName(CloudUploadFloatingPosition::center), u"Center"_s);
    EXPECT_EQ(displayName(CloudUploadFloatingPosition::bottom), u"Bottom"_s);
}

TEST(CloudUploadFloatingPosition, StoredChoice)
{
    const struct { const char* name; QVariant stored; CloudUploadFloatingPosition position; } cases[] = {
        {"nothing", QVariant(), CloudUploadFloatingPosition::center},
        {"bottom", u"bottom"_s, CloudUploadFloatingPosition::bottom},
        {"top", u"top"_s, CloudUploadFloatingPosition::top},
        {"Bottom", u"Bottom"_s, CloudUploadFloatingPosition::center},
        {"another text", u"left"_s, CloudUploadFloatingPosition::center},
        {"not a text", QVariant::fromValue<qint64>(2), CloudUploadFloatingPosition::center},
    };
    for (const auto& c : cases) {
        TempHome home;
        UserDefaults defaults(home.paths().userDefaultsFile());
        defaults.set(u"cloud.uploads.floatingPosition"_s, c.stored);
        EXPECT_EQ(CloudUploadFloatingPositions::stored(UserDefaults(home.paths().userDefaultsFile())), c.position) << c.name;
    }
}

TEST(CloudUploadFloatingPosition, OriginInTheVisibleFrame)
{
    DisplayInfo main;
    main.visibleFrame = QRectF(0, 25, 1440, 875);
    DisplayInfo left;
    left.visibleFrame = QRectF(-1920, 0, 1920, 1080);
    const QSizeF window(480, 600);
    const struct { const DisplayInfo* display; CloudUploadFloatingPosition position; QPointF origin; } cases[] = {
        {&main, CloudUploadFloatingPosition::top, {480, 280}},
        {&main, CloudUploadFloatingPosition::center, {480, 162.5}},
        {&main, CloudUploadFloatingPosition::bottom, {480, 45}},
        {&left, CloudUploadFloatingPosition::top, {-1200, 460}},
        {&left, CloudUploadFloatingPosition::center, {-1200, 240}},
        {&left, CloudUploadFloatingPosition::bottom, {-1200, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudUploadFloatingPositions::calculateOrigin(c.position, window, *c.display, 20), c.origin)
            << toRaw(c.position).toString() << " x " << c.display->visibleFrame.x();

    // A window taller than the frame is not clamped.
    EXPECT_EQ(CloudUploadFloatingPositions::calculateOrigin(CloudUploadFloatingPosition::top, {480, 1000}, main, 20),
              QPointF(480, -120));
}
