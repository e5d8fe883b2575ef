#include "Features/Recording/Overlays/MouseClickHighlightWindow.h"
#include "support/SyntheticTopologies.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct RippleClock {
    double now = 80;
};

RecordingEffectOverlayWindow::Environment rippleEnvironment(RippleClock& clock)
{
    return {.isCompositing = [] { return true; }, .mediaTime = [&clock] { return clock.now; },
            .screens = SyntheticTopologies::single()};
}

}  // namespace

TEST(MouseClickHighlightWindow, ARippleAndTheHoldCircleShowWherePressedInScreenPoints)
{
    // Without a compositing manager on a real X server: MouseClickHighlightWindowX11Tests.
    RippleClock clock;
    // The area's bottom-left corner is at (100, 80) points: the window at Qt (100, 1080 - 80 - 400).
    MouseClickHighlightWindow window(QRectF(100, 80, 600, 400), MouseHighlightConfiguration(), rippleEnvironment(clock),
                                     [] { return QPointF(); });
    EXPECT_EQ(window.geometry(), QRect(100, 600, 600, 400));
    // A press at (400, 280) points: the window's (300, 200).
    window.showClickEffect(QPointF(400, 280));
    clock.now += 0.2;
    window.moveClickEffect(QPointF(400, 280));  // a frame now
    EXPECT_EQ(window.effects().holdCenter(), QPointF(300, 200));
    const QRegion drawn = window.drawnRegion();
    EXPECT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(drawn.boundingRect().contains(QPoint(300, 200)));
    EXPECT_LE(drawn.boundingRect().width(), 52);
    const QImage shown = window.grab().toImage();
    const QColor ring = shown.pixelColor(300 + 17, 200);
    EXPECT_GT(ring.blue(), ring.red() + 60);

    window.dismissClickEffect();
    clock.now += 1.0;
    window.moveClickEffect(QPointF(0, 0));  // no hold circle: nothing happens
    window.setCursorHighlightEnabled(false);
    window.showClickEffect(QPointF(2000, 2000));  // the service only reports presses inside
    window.dismissClickEffect();
    clock.now += 2.0;
    window.setCursorHighlightEnabled(true);  // a frame
    window.setCursorHighlightEnabled(false);
    EXPECT_TRUE(window.drawnRegion().isEmpty());
}

TEST(MouseClickHighlightWindow, TheHaloFollowsThePointerInsideTheAreaOnly)
{
    RippleClock clock;
    MouseClickHighlightWindow window(QRectF(100, 80, 600, 400), MouseHighlightConfiguration(), rippleEnvironment(clock),
                                     [] { return QPointF(150, 130); });
    window.setCursorHighlightEnabled(true);
    window.setCursorHighlightEnabled(true);
    EXPECT_EQ(window.effects().haloCenter(), QPointF(50, 350));
    EXPECT_TRUE(window.effects().isHaloVisible());
    EXPECT_EQ(window.drawnRegion().boundingRect(), QRect(27, 327, 46, 46));
    window.moveCursorHighlight(QPointF(700, 300));  // the right edge is outside
    EXPECT_FALSE(window.effects().isHaloVisible());
    EXPECT_TRUE(window.drawnRegion().isEmpty());
    window.moveCursorHighlight(QPointF(699, 479));
    EXPECT_TRUE(window.effects().isHaloVisible());
    window.setCursorHighlightEnabled(false);
    EXPECT_FALSE(window.effects().hasHalo());
}
