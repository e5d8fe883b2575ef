#include "Features/VideoEditor/Components/VideoEditorChromeRig.h"
#include "Features/VideoEditor/Components/VideoEditorVideoControlsView.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

VideoEditorState& editedState(VideoEditorChromeRig& rig)
{
    VideoEditorState& state = *rig.state;
    bool done = false;
    state.loadMetadata([&done] { done = true; });
    EXPECT_TRUE(QTest::qWaitFor([&done] { return done; }, 10000));
    QCoreApplication::processEvents();
    state.addZoom(1);
    state.setTrimEnd(MediaTime::fromSeconds(8, 600), true);
    state.addSpeed(4, 6, 2);
    return state;
}

} // namespace

// However narrow the bar, the transport stays whole and centred and no badge is drawn over it or
// past the bar's edge; every badge shows where the bar has room for it.
TEST(VideoEditorVideoControlsView, BadgesNeverRunIntoTheTransport)
{
    VideoEditorChromeRig rig;
    VideoEditorState& state = editedState(rig);
    ASSERT_TRUE(state.hasUnsavedChanges() && state.hasSpeedSegments());
    VideoEditorVideoControlsView controls(state);
    for (const int width : {2000, 940, 700, 639, 420, 364, 300, 250}) {
        controls.resize(width, controls.sizeHint().height());
        const std::vector<VideoControlsBadge> badges = controls.badges();
        const std::vector<QRectF> rects = controls.badgeRects();
        ASSERT_EQ(badges.size(), rects.size());
        EXPECT_DOUBLE_EQ(controls.playButtonRect().center().x(), width / 2.0) << width;
        EXPECT_DOUBLE_EQ(controls.durationRect().left() - controls.stepForwardRect().right(),
                         videoControlsMetrics(controls.layoutStyle()).centerSpacing) << width;
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_GE(rects[i].left(), controls.durationRect().right()) << width << " badge " << i;
            EXPECT_LE(rects[i].right(), width + 1e-9) << width << " badge " << i;
            if (i > 0) {
                EXPECT_GE(rects[i].left(), rects[i - 1].right()) << width << " badge " << i;
            }
        }
        using Kind = VideoControlsBadge::Kind;
        const Kind order[] = {Kind::zoomCount, Kind::keptLength, Kind::outputLength};
        for (size_t i = 0; i < badges.size() && i < 3; ++i)
            EXPECT_EQ(badges[i].kind, order[i]) << width << ": the leading badges stay, in order";
        if (width >= 940) {
            EXPECT_EQ(badges.size(), 3u) << width;
        }
    }
}
