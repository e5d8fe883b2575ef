#include "RecordingEntryParts.h"

#include "support/Session.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A Wayland client cannot place its windows: the selection windows are full-screen ones, through
// which nothing of the desktop shows. The area of a recording or of a scrolling capture is chosen
// over a picture of the displays, taken first; without one, on the live screen.
TEST(LiveAreaEntryWayland, TheAreaIsChosenOverAPictureOfTheDisplaysTakenFirst)
{
    DZ_REQUIRE_WAYLAND();
    const struct {
        const char* name;
        SelectionMode mode;
        bool pictureFails;
    } cases[] = {
        {"recording", SelectionMode::recording, false},
        {"recording, picture failed", SelectionMode::recording, true},
        {"scrolling capture", SelectionMode::scrollingCapture, false},
        {"scrolling capture, picture failed", SelectionMode::scrollingCapture, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntryParts p;
        const DisplayInfo display = p.engine.grabber->topology.displays().front();
        QImage desktop(display.pixelGeometry.size(), QImage::Format_RGB32);
        desktop.fill(QColor(20, 90, 160));
        QPainter(&desktop).fillRect(QRect(100, 200, 300, 150), QColor(230, 180, 20));
        p.engine.grabber->displayImages.insert(display.id, desktop);
        if (c.pictureFails)
            p.engine.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"portal refused"_s};
        p.engine.defaults.set(u"recording.rememberLastArea"_s, false);

        if (c.mode == SelectionMode::recording)
            p.model->startRecordingFlow(AreaSelectionInteractionMode::manualRegion);
        else
            p.model->captureScrolling();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.presenter().starts == 1; }, 10000));
        const AreaSelectionSessionOptions& o = *p.presenter().options;
        EXPECT_EQ(o.mode, c.mode);
        if (c.pictureFails) {
            EXPECT_TRUE(o.backdrops.empty());
            EXPECT_EQ(p.parts->logCount({u"Area chosen on the live screen; its picture failed"_s}), 1);
        } else {
            ASSERT_EQ(o.backdrops.size(), 1u);
            const AreaSelectionBackdrop& backdrop = o.backdrops.begin()->second;
            EXPECT_EQ(backdrop.displayID, display.id);
            EXPECT_TRUE(backdrop.isVisible) << "shown as the screen";
            EXPECT_EQ(backdrop.image.convertToFormat(QImage::Format_RGB32), desktop);
            ASSERT_FALSE(p.engine.grabber->calls.empty());
            EXPECT_TRUE(p.engine.grabber->calls.back().options.hiddenProcess) << "own windows left out";
        }
        p.presenter().cancelSelection();
        EXPECT_FALSE(p.model->isAreaSelectionActive());
    }
}
