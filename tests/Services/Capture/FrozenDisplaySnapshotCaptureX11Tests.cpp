#include "Services/Capture/FrozenDisplaySnapshotCapture.h"

#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbScreenCapture.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/DisplayGeometry.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QColor kSnapshotBackground(90, 90, 90), kOuterRed(200, 20, 30), kInnerBlue(10, 60, 220);

// How many pixels of `image` differ from what a window of `outer` with an inner window at
// `inner` (both relative to the crop) would show.
int snapshotMismatches(const QImage& image, const QRect& inner)
{
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != (inner.contains(x, y) ? kInnerBlue : kOuterRed))
                ++wrong;
    return wrong;
}

} // namespace

TEST(FrozenDisplaySnapshotCaptureX11, CropsOfTheFrozenScreenHoldExactlyAWindowsPixels)
{
    DZ_REQUIRE_X11();
    PrivateXServer server(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    // The main display is the right half, so the left one lies at negative x in points.
    ASSERT_TRUE(fixture.setMonitors({{u"RIGHT"_s, QRect(960, 0, 960, 1080)}, {u"LEFT"_s, QRect(0, 0, 960, 1080)}}));
    fixture.setRootBackground(kSnapshotBackground);
    const QRect onLeft(100, 200, 300, 160), inLeft(140, 230, 20, 10);
    const QRect spanning(860, 500, 240, 120), inSpanning(950, 540, 20, 20);  // the inner one spans the edge too
    for (const auto& [outer, inner] : {std::pair{onLeft, inLeft}, std::pair{spanning, inSpanning}}) {
        fixture.showOverrideRedirect(outer, kOuterRed, u"outer"_s);
        fixture.showOverrideRedirect(inner, kInnerBlue, u"inner"_s);
    }

    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        XcbScreenCapture::Options options;
        options.displayName = server.displayName();
        options.scaleFactor = scale;
        auto backend = std::make_shared<XcbScreenCapture>(options);
        ASSERT_TRUE(backend->isConnected());
        UserDefaults defaults({});
        TestLogger log;
        FrozenDisplaySnapshotCapture::Dependencies deps;
        deps.screens = backend;
        deps.grabber = backend;
        deps.windows = backend;
        deps.defaults = &defaults;
        deps.logger = &log.logger();
        const FrozenDisplaySnapshotCapture capture(deps);

        auto snapshots = capture.captureDisplaySnapshotsCore({});
        ASSERT_TRUE(snapshots) << snapshots.error().description().toStdString();
        ASSERT_EQ(snapshots->size(), 2u);
        const ScreenTopology topology = backend->currentTopology().value();
        const DisplayInfo& right = topology.displays()[0];
        const DisplayInfo& left = topology.displays()[1];
        EXPECT_EQ(snapshots->at(left.id).pixelScaleFactor(), scale);
        const FrozenAreaCaptureSession session = FrozenAreaCaptureSession::fromSnapshots(*snapshots);

        // One display: the window's frame in points, cut to exactly its pixels.
        const QRectF leftFrame = topology.bottomLeftFromRootPixels(QRectF(onLeft));
        auto single = session.cropImage({leftFrame, left.id, {left.id}}, 1);
        ASSERT_TRUE(single) << single.error().description().toStdString();
        EXPECT_EQ(single->screenRect, leftFrame);
        EXPECT_EQ(single->scaleFactor, scale);
        ASSERT_EQ(single->image.size(), onLeft.size());
        EXPECT_EQ(snapshotMismatches(single->image, inLeft.translated(-onLeft.topLeft())), 0);

        // Across the two displays: one image, the seam invisible.
        const QRectF spanFrame = topology.bottomLeftFromRootPixels(QRectF(spanning));
        EXPECT_EQ(displayIDsIntersecting(topology, spanFrame), (std::set<uint32_t>{left.id, right.id}));
        auto composite = session.cropCompositeImage({spanFrame, right.id, {left.id, right.id}}, 1);
        ASSERT_TRUE(composite) << composite.error().description().toStdString();
        EXPECT_EQ(composite->screenRect, spanFrame);
        ASSERT_EQ(composite->image.size(), spanning.size());
        EXPECT_EQ(snapshotMismatches(composite->image, inSpanning.translated(-spanning.topLeft())), 0);

        // One pixel more on each side shows the background around the window.
        const double point = 1 / scale;
        auto wider = session.cropImage({leftFrame.adjusted(-point, -point, point, point), left.id, {}}, 1);
        ASSERT_TRUE(wider);
        EXPECT_EQ(wider->image.size(), onLeft.size() + QSize(2, 2));
        EXPECT_EQ(wider->image.pixelColor(0, 0), kSnapshotBackground);
        EXPECT_EQ(wider->image.pixelColor(1, 1), kOuterRed);
    }
}
