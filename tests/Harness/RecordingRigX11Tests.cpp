#include "support/RecordingRig.h"
#include "support/Session.h"
#include "support/X11TestClient.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FrameCounterWindow, ShowsEachNumberReadableFromTheScreenAndFlashesWhite)
{
    DZ_REQUIRE_X11();
    FrameCounterWindow::Options options;
    options.rect = QRect(30, 50, 420, 130);
    options.movingBackground = true;
    FrameCounterWindow window(options);
    ASSERT_TRUE(window.isRunning());
    ASSERT_TRUE(window.waitForCounter(10));
    X11TestClient client;
    ASSERT_TRUE(client.isConnected());

    const QImage grabbed = client.grabRoot(window.codeRect());
    const int after = window.lastCounter();
    const std::optional<int> shown = FrameCounterCode::read(grabbed, grabbed.rect());
    ASSERT_TRUE(shown.has_value());
    EXPECT_GE(*shown, 10);
    EXPECT_LE(*shown, after);
    ASSERT_TRUE(window.paintedAt(*shown).has_value());

    bool called = false;
    const std::optional<int64_t> white = window.flash(std::chrono::milliseconds(2000), [&] { called = true; });
    ASSERT_TRUE(white.has_value());
    EXPECT_TRUE(called);
    EXPECT_GE(*white, *window.paintedAt(*shown));
    const QImage flashed = client.grabRoot(window.rect());
    EXPECT_TRUE(FrameCounterCode::isWhite(flashed, flashed.rect()));
}
