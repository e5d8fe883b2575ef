#include "Services/Capture/ScreenCaptureManager.h"

#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "support/CaptureManagerFixture.h"
#include "support/QtPrinters.h"
#include "support/SyntheticTopologies.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Snapshots = std::expected<FrozenSnapshots, CaptureError>;

Snapshots snapshots(ScreenCaptureManager& m, DisplaySnapshotRequest request = {})
{
    std::optional<Snapshots> result;
    m.captureDisplaySnapshots(request, nullptr, [&](Snapshots r) { result = std::move(r); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    return result.value_or(std::unexpected(CaptureError::cancelled()));
}

} // namespace

TEST(ScreenCaptureManagerSnapshots, FreezeEveryDisplayWhileCapturing)
{
    CaptureManagerFixture f(SyntheticTopologies::sideBySide(2.0));
    const std::vector<DisplayInfo> displays = f.grabber->topology.displays();
    ScreenCaptureManager& m = f.make();
    QSignalSpy capturing(&m, &ScreenCaptureManager::isCapturingChanged);

    const Snapshots all = snapshots(m);
    ASSERT_TRUE(all) << all.error().description();
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ(all->at(displays[1].id).screenFrame, displays[1].frame);
    EXPECT_EQ(all->at(displays[1].id).scaleFactor, 2.0);
    EXPECT_EQ(capturing.size(), 2);
    EXPECT_EQ(f.log.lines().filter(u"Frozen display snapshot capture started"_s).size(), 1);

    // One display failing fails the whole call, and the flag goes back.
    f.grabber->failingDisplays.insert(displays[0].id);
    const Snapshots failed = snapshots(m);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind(), CaptureError::Kind::captureFailed);
    EXPECT_FALSE(m.isCapturing());
    f.grabber->failingDisplays.clear();

    // A session prepared through the manager holds what it froze.
    std::optional<std::expected<FrozenAreaCaptureSession, CaptureError>> session;
    FrozenAreaCaptureSession::prepare(m, {.displayIDs = std::set<uint32_t>{displays[1].id}}, nullptr,
                                      [&](auto s) { session = std::move(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.has_value(); }, 10000));
    ASSERT_TRUE(*session);
    EXPECT_EQ((*session)->displayIDs(), std::set<uint32_t>{displays[1].id});

    // The composite of an area across both, through the manager's content.
    std::optional<std::expected<FrozenAreaCropResult, CaptureError>> crop;
    m.captureAreaComposite({900, 100, 120, 50}, {displays[0].id, displays[1].id}, {}, nullptr, [&](auto r) { crop = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return crop.has_value(); }, 10000));
    ASSERT_TRUE(*crop) << crop->error().description();
    EXPECT_EQ((*crop)->image.size(), QSize(240, 100));
    EXPECT_EQ((*crop)->scaleFactor, 2.0);
}

TEST(ScreenCaptureManagerSnapshots, UnavailableCapturingFailsBeforeTouchingTheScreen)
{
    CaptureManagerFixture f(SyntheticTopologies::single());
    f.permission->granted = false;
    f.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"gone"_s};
    ScreenCaptureManager& m = f.make();
    QSignalSpy capturing(&m, &ScreenCaptureManager::isCapturingChanged);
    const Snapshots refused = snapshots(m);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), CaptureError::permissionDenied());
    EXPECT_EQ(capturing.size(), 0);
    for (const auto& call : f.grabber->calls)
        EXPECT_NE(call.operation, u"displays"_s);
}
