#include "support/Session.h"
#include "support/X11TestClient.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(X11Harness, PixelsDrawnByTheFixtureClientReadBack)
{
    DZ_REQUIRE_X11();
    X11TestClient client;
    ASSERT_TRUE(client.isConnected());
    const QRect frame(40, 30, 120, 80);
    const uint32_t w = client.showWindow(frame, QColor(200, 10, 30), u"Fixture Red"_s);
    client.fill(w, QRect(60, 0, 60, 80), QColor(0, 128, 255));

    const QImage img = client.grabRoot(frame);
    ASSERT_EQ(img.size(), frame.size());
    EXPECT_EQ(img.pixelColor(10, 10), QColor(200, 10, 30));
    EXPECT_EQ(img.pixelColor(59, 79), QColor(200, 10, 30));
    EXPECT_EQ(img.pixelColor(60, 0), QColor(0, 128, 255));
    EXPECT_EQ(img.pixelColor(119, 79), QColor(0, 128, 255));
    client.destroyWindow(w);
}
