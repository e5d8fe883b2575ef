#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/SyntheticTopologies.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The fakes stand in for the X server in the capture engine's tests; they must cut and fail the
// way the real backend does.
TEST(FakeScreenCapture, GrabsAreCutFromEachDisplaysPictureAndRecorded)
{
    FakeScreenGrabber grabber(SyntheticTopologies::sideBySide());
    const DisplayInfo main = grabber.topology.displays()[0], right = grabber.topology.displays()[1];
    QImage red(1920, 1080, QImage::Format_RGB32);
    red.fill(Qt::red);
    grabber.displayImages.insert(right.id, red);

    auto all = grabber.grabDisplays({}, {});
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0].display, main);
    EXPECT_EQ((*all)[0].image.pixelColor(0, 0), grabber.fill);
    EXPECT_EQ((*all)[1].image.pixelColor(0, 0), QColor(Qt::red));

    GrabOptions options;
    options.showCursor = true;
    options.hiddenWindows = {7};
    auto area = grabber.grabArea(QRect(1910, 1070, 20, 20), options);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->pixelColor(0, 0), grabber.fill);
    EXPECT_EQ(area->pixelColor(10, 0), QColor(Qt::red));
    EXPECT_EQ(area->pixelColor(10, 15), QColor(Qt::black)) << "below every display";
    ASSERT_EQ(grabber.calls.size(), 2u);
    EXPECT_EQ(grabber.calls[1].operation, u"area"_s);
    EXPECT_EQ(grabber.calls[1].options.hiddenWindows, std::vector<uint32_t>{7});

    EXPECT_EQ(grabber.grabDisplays({99}, {}).error().code, ScreenGrabErrorCode::displayNotFound);
    grabber.failingDisplays.insert(right.id);
    EXPECT_EQ(grabber.grabDisplays({main.id, right.id}, {}).error().code, ScreenGrabErrorCode::grabFailed);
    EXPECT_TRUE(grabber.grabDisplays({main.id}, {}));

    EXPECT_EQ(grabber.grabWindow(5, {}).error().code, ScreenGrabErrorCode::windowNotFound);
    grabber.windowImages.insert(5, red);
    EXPECT_TRUE(grabber.grabWindow(5, {}));
    grabber.windowsAlone = false;
    EXPECT_EQ(grabber.grabWindow(5, {}).error().code, ScreenGrabErrorCode::notAvailable);
    grabber.failure = ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, {}};
    EXPECT_EQ(grabber.currentTopology().error().code, ScreenGrabErrorCode::displayUnavailable);

    FakeWindowList list;
    list.all = {{1, QRect(0, 0, 100, 100), 0, 1.0, true, 10, u"A"_s, u"one"_s, false},
                {2, QRect(0, 0, 100, 100), 0, 1.0, false, 10, u"A"_s, u"minimised"_s, false},
                {3, QRect(0, 0, 1920, 1080), WindowLayer::desktop, 1.0, true, 11, u"Desk"_s, {}, true}};
    EXPECT_EQ(list.windows({}).size(), 1u);
    EXPECT_EQ(list.windows({false, true}).size(), 3u);
}
