#include "Features/Recording/Overlays/KeystrokeOverlayWindow.h"
#include "support/SyntheticTopologies.h"

#include <QImage>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BadgeClock {
    double now = 50;
};

RecordingEffectOverlayWindow::Environment badgeEnvironment(BadgeClock& clock)
{
    return {.isCompositing = [] { return true; }, .mediaTime = [&clock] { return clock.now; },
            .screens = SyntheticTopologies::single()};
}

}  // namespace

TEST(KeystrokeOverlayWindow, TheBadgeSitsTheEdgeOffsetInFromTheEdgesItsPositionNames)
{
    const QSizeF window(800, 600), badge(100, 40);
    const struct {
        KeystrokeOverlayPosition position;
        QRectF frame;
    } cases[] = {
        {KeystrokeOverlayPosition::bottomCenter, {350, 520, 100, 40}}, {KeystrokeOverlayPosition::bottomLeft, {40, 520, 100, 40}},
        {KeystrokeOverlayPosition::bottomRight, {660, 520, 100, 40}},  {KeystrokeOverlayPosition::topCenter, {350, 40, 100, 40}},
        {KeystrokeOverlayPosition::topLeft, {40, 40, 100, 40}},        {KeystrokeOverlayPosition::topRight, {660, 40, 100, 40}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeystrokeOverlayWindow::badgeFrame(window, badge, c.position, 40), c.frame) << toRaw(c.position).toString();
    EXPECT_EQ(KeystrokeOverlayWindow::badgeSize(QSizeF(60, 19)), QSizeF(88, 35));
}

TEST(KeystrokeOverlayWindow, CoversTheRecordedAreaAndDrawsTheBadgeOnlyWhileItShows)
{
    // Without a compositing manager on a real X server: KeystrokeOverlayWindowX11Tests.
    BadgeClock clock;
    KeystrokeOverlayConfiguration config;
    config.position = KeystrokeOverlayPosition::topRight;
    // 800 x 600 points whose bottom edge is 100 points above the primary screen's.
    KeystrokeOverlayWindow window(QRectF(200, 100, 800, 600), config, badgeEnvironment(clock));
    EXPECT_EQ(window.geometry(), QRect(200, 380, 800, 600));
    EXPECT_TRUE(window.isTranslucent());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.overlayWindowID(), uint32_t(window.winId()));
    EXPECT_TRUE(window.drawnRegion().isEmpty());

    window.showKeystroke(u"Ctrl+C"_s);
    clock.now += 0.2;
    window.showKeystroke(u"Ctrl+Shift+Alt+Super+K"_s);  // a pulse: the badge grows for the longer text
    clock.now += 0.2;
    const QRectF badge = window.badgeFrame();
    EXPECT_EQ(badge.right(), 800 - 40);
    EXPECT_EQ(badge.top(), 40);
    EXPECT_GT(badge.width(), 150);
    EXPECT_EQ(window.badgeOpacity(), 1);
    const QImage shown = window.grab().toImage();
    // The dark background beside the text.
    const QColor background = shown.pixelColor(int(badge.left()) + 4, int(badge.center().y()));
    EXPECT_LT(background.red(), 60);
    EXPECT_GT(background.alpha(), 200);
    // Some of the text is white.
    bool white = false;
    for (int x = int(badge.left()); x < int(badge.right()) && !white; ++x)
        white = shown.pixelColor(x, int(badge.center().y())).lightness() > 200;
    EXPECT_TRUE(white);

    // 1.5 s after the last key it fades in 0.4 s.
    clock.now += 1.5 - 0.2 + 0.41;
    EXPECT_EQ(window.badgeOpacity(), 0);
}
