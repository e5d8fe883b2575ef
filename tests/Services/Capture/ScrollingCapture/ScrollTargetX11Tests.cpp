// The scroll target the scrolling-capture end-to-end tests and the bench capture: on a private X
// server with a window manager, its viewport shows its truth at every scroll position that wheel
// clicks (XTest buttons 4 and 5) reach, a fixed step a click, and stops at the truth's end.

#include "support/PrivateXServer.h"
#include "support/ScrollTargetWindow.h"
#include "support/Session.h"
#include "support/StitchedImageComparison.h"
#include "support/XTestInput.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Waits until `area` of the screen shows truth rows from `offset` on, columns from
// `columnsFrom`; answers the last comparison.
StitchComparison waitForOffset(const XTestInput& input, const QRect& area, const QImage& truth, int columnsFrom,
                               int offset)
{
    StitchComparison got;
    QDeadlineTimer deadline(5000);
    do {
        got = compareStitched(input.rootImage(area), truth, columnsFrom, 0);
        if (got.exact() && got.firstOffset == offset && got.matchedRows == area.height())
            return got;
        QThread::msleep(10);  // the target repaints on its own
    } while (!deadline.hasExpired());
    return got;
}

void clicks(XTestInput& input, uint8_t button, int count)
{
    for (int i = 0; i < count; ++i) {
        input.button(button, true);
        input.button(button, false);
    }
}

} // namespace

TEST(ScrollTargetX11, WheelClicksScrollTheTruthByAFixedStep)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure();
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());

    const struct {
        const char* name;
        QStringList arguments;
        int width;  // the viewport's, as the window shows it
        // A region inside the viewport, in viewport pixels, narrower than it.
        QRect region;
    } cases[] = {
        // A window wider than the page: the viewport line gives the page's width.
        {"scroll area", {u"--scroll-area"_s, u"--rows"_s, u"4000"_s, u"--width"_s, u"700"_s, u"--geometry"_s,
                          u"760x600+100+80"_s}, 700, QRect(120, 40, 300, 400)},
        {"text edit", {u"--text-edit"_s, u"--lines"_s, u"120"_s, u"--geometry"_s, u"800x640+300+120"_s}, -1,
         QRect(0, 0, 500, 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollTargetWindow target(server.displayName(), c.arguments);
        ASSERT_TRUE(target.waitUntilShown()) << target.failure();
        const QRect viewport = target.viewport();
        const QImage& truth = target.truth();
        if (c.width > 0) {
            EXPECT_EQ(viewport.width(), c.width);
        }
        EXPECT_EQ(truth.width(), viewport.width());
        const int maxOffset = truth.height() - viewport.height();
        ASSERT_GT(maxOffset, 20 * ScrollTargetWindow::kWheelStep);

        input.move(viewport.center());
        const QRect region = c.region.translated(viewport.topLeft());
        const struct {
            uint8_t button;
            int count;
            int offset;
        } steps[] = {{5, 0, 0}, {5, 1, 60}, {5, 3, 240}, {4, 1, 180}, {4, 5, 0}, {5, 10, 600},
                     {5, maxOffset / ScrollTargetWindow::kWheelStep + 5, maxOffset}};
        for (const auto& step : steps) {
            SCOPED_TRACE(testing::Message() << "at " << step.offset);
            clicks(input, step.button, step.count);
            // The whole viewport, and a narrower region of it at its own columns.
            const StitchComparison whole = waitForOffset(input, viewport, truth, 0, step.offset);
            EXPECT_TRUE(whole.exact() && whole.firstOffset == step.offset) << whole.describe();
            const StitchComparison part = waitForOffset(input, region, truth, c.region.x(), step.offset + c.region.y());
            EXPECT_TRUE(part.exact() && part.firstOffset == step.offset + c.region.y()) << part.describe();
        }
    }
}
