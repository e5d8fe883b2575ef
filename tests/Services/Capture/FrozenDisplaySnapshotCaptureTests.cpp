#include "Services/Capture/FrozenDisplaySnapshotCapture.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureError.h"
#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

struct SnapshotFixture {
    std::shared_ptr<FakeScreenGrabber> grabber;
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    UserDefaults defaults{{}};
    TestLogger log;
    FrozenDisplaySnapshotCapture::Dependencies deps;

    explicit SnapshotFixture(ScreenTopology topology) : grabber(std::make_shared<FakeScreenGrabber>(std::move(topology)))
    {
        deps.screens = grabber;
        deps.grabber = grabber;
        deps.windows = windows;
        deps.defaults = &defaults;
        deps.logger = &log.logger();
        deps.ownProcessId = 4242;
        for (const DisplayInfo& d : grabber->topology.displays()) {
            QImage image(d.pixelGeometry.size(), QImage::Format_RGB32);
            image.fill(QColor::fromRgb(d.id & 0xffffff));
            grabber->displayImages[d.id] = image;
        }
    }
    FrozenDisplaySnapshotCapture capture() const { return FrozenDisplaySnapshotCapture(deps); }
    const DisplayInfo& display(size_t i) const { return grabber->topology.displays()[i]; }
};

WindowInfo pidWindow(uint32_t id, int32_t pid)
{
    WindowInfo w;
    w.windowId = id;
    w.isOnScreen = true;
    w.ownerPid = pid;
    return w;
}

} // namespace

TEST(FrozenDisplaySnapshotCapture, FreezesEveryDisplayFromOneGrab)
{
    SnapshotFixture f(SyntheticTopologies::mixedScale());
    f.windows->all = {pidWindow(1, 4242), pidWindow(2, 7), pidWindow(3, 4242)};
    auto snapshots = f.capture().captureDisplaySnapshotsCore({.showCursor = true, .excludeOwnApplication = true});
    ASSERT_TRUE(snapshots) << snapshots.error().description().toStdString();
    ASSERT_EQ(snapshots->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const DisplayInfo& d = f.display(i);
        const FrozenDisplaySnapshot& s = snapshots->at(d.id);
        EXPECT_EQ(s.displayID, d.id);
        EXPECT_EQ(s.screenFrame, d.frame);
        EXPECT_EQ(s.scaleFactor, d.scaleFactor);
        EXPECT_EQ(s.image.size(), d.pixelGeometry.size());
        EXPECT_EQ(s.image.pixelColor(3, 3), QColor::fromRgb(d.id & 0xffffff));
    }
    ASSERT_EQ(f.grabber->calls.size(), 1u);
    EXPECT_EQ(f.grabber->calls[0].ids, (std::vector<uint32_t>{f.display(0).id, f.display(1).id}));
    EXPECT_TRUE(f.grabber->calls[0].options.showCursor);
    // Our process, whose windows the grab reads and hides itself; none named from the content.
    EXPECT_EQ(f.grabber->calls[0].options.hiddenProcess, 4242);
    EXPECT_TRUE(f.grabber->calls[0].options.hiddenWindows.empty());
}

TEST(FrozenDisplaySnapshotCapture, AskedDisplaysOnlyAndNoDisplayFound)
{
    SnapshotFixture f(SyntheticTopologies::sideBySide());
    const uint32_t second = f.display(1).id;
    auto one = f.capture().captureDisplaySnapshotsCore({.displayIDs = std::set<uint32_t>{second, 999}});
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_TRUE(one->contains(second));

    for (const std::set<uint32_t>& ids : {std::set<uint32_t>{}, std::set<uint32_t>{999}}) {
        auto none = f.capture().captureDisplaySnapshotsCore({.displayIDs = ids});
        ASSERT_FALSE(none);
        EXPECT_EQ(none.error(), CaptureError::noDisplayFound());
    }

    // A display the capture service does not list fails the whole call.
    SnapshotFixture stale(SyntheticTopologies::sideBySide());
    stale.deps.loadContent = [&](bool) -> ShareableContentResult {
        auto content = std::make_shared<ShareableContent>();
        content->topology = SyntheticTopologies::single();
        return content;
    };
    auto missing = stale.capture().captureDisplaySnapshotsCore({});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), CaptureError::noDisplayFound());
    EXPECT_TRUE(stale.grabber->calls.empty());
}

TEST(FrozenDisplaySnapshotCapture, OneFailingDisplayFailsTheWholeCall)
{
    SnapshotFixture f(SyntheticTopologies::sideBySide());
    f.grabber->failingDisplays.insert(f.display(1).id);
    auto failed = f.capture().captureDisplaySnapshotsCore({});
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind(), CaptureError::Kind::captureFailed);
    EXPECT_TRUE(failed.error().description().startsWith(u"Capture failed: "_s)) << failed.error().description().toStdString();

    bool askedForDesktop = false;
    f.deps.loadContent = [&](bool includeDesktopWindows) -> ShareableContentResult {
        askedForDesktop = includeDesktopWindows;
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"gone"_s});
    };
    auto unavailable = f.capture().captureDisplaySnapshotsCore({.excludeDesktopIcons = true});
    ASSERT_FALSE(unavailable);
    EXPECT_EQ(unavailable.error().kind(), CaptureError::Kind::captureFailed);
    EXPECT_TRUE(askedForDesktop);
}

TEST(FrozenDisplaySnapshotCapture, WindowsGrabbedFirstArePaintedIntoTheirDisplay)
{
    SnapshotFixture f(SyntheticTopologies::sideBySide());
    const uint32_t first = f.display(0).id;
    std::vector<QString> order;
    f.deps.grabImmediateWindows = [&]() -> FrozenDisplaySnapshotCapture::ImmediateWindowPainter {
        order.push_back(u"grab"_s);
        EXPECT_TRUE(f.grabber->calls.empty());  // before the displays are frozen
        return [&](uint32_t id, const QImage& image, const QRectF&) {
            if (id != first)
                return image;
            QImage painted = image;
            QPainter(&painted).fillRect(QRect(100, 100, 50, 50), Qt::yellow);
            return painted;
        };
    };
    auto snapshots = f.capture().captureDisplaySnapshotsCore({});
    ASSERT_TRUE(snapshots);
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(snapshots->at(first).image.pixelColor(120, 120), QColor(Qt::yellow));
    EXPECT_EQ(snapshots->at(first).scaleFactor, 1.0);
    EXPECT_NE(snapshots->at(f.display(1).id).image.pixelColor(120, 120), QColor(Qt::yellow));
}

TEST(FrozenDisplaySnapshotCapture, AreaCompositeSpansDisplays)
{
    SnapshotFixture f(SyntheticTopologies::sideBySide());
    const std::set<uint32_t> both{f.display(0).id, f.display(1).id};
    auto composite = f.capture().captureAreaComposite({1820, 100, 200, 50}, both, {});
    ASSERT_TRUE(composite) << composite.error().description().toStdString();
    EXPECT_EQ(composite->screenRect, QRectF(1820, 100, 200, 50));
    EXPECT_EQ(composite->scaleFactor, 1.0);
    ASSERT_EQ(composite->image.size(), QSize(200, 50));
    EXPECT_EQ(composite->image.pixelColor(99, 10), QColor::fromRgb(f.display(0).id & 0xffffff));
    EXPECT_EQ(composite->image.pixelColor(100, 10), QColor::fromRgb(f.display(1).id & 0xffffff));

    auto outside = f.capture().captureAreaComposite({5000, 100, 200, 50}, both, {});
    ASSERT_FALSE(outside);
    EXPECT_EQ(outside.error().kind(), CaptureError::Kind::captureFailed);
}
