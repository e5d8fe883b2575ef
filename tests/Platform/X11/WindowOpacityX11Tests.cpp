#include "Platform/X11/WindowOpacity.h"

#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <QTest>
#include <QVariantAnimation>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// What another client (the compositor) reads of the window's opacity, as a fraction.
std::optional<double> opacityOnTheServer(const X11WindowFixture& fixture, uint32_t window)
{
    const std::optional<uint32_t> value = fixture.cardinalProperty(window, "_NET_WM_WINDOW_OPACITY");
    if (!value)
        return std::nullopt;
    return double(*value) / double(0xFFFFFFFFu);
}

} // namespace

// The compositor sees each opacity the program sets when it is set, though the program sends
// nothing else meanwhile (no repaint, no event handled): every step of a fade shows, not only the
// last one when the window closes.
TEST(WindowOpacityX11, EachChangeAndEachStepOfAFadeReachesTheServerAtOnce)
{
    DZ_REQUIRE_X11();
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(fixture.isConnected());
    QWidget window;
    window.setGeometry(300, 200, 240, 160);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
    ASSERT_TRUE(fixture.waitForWindowManager());
    const auto id = uint32_t(window.winId());
    const auto reaches = [&](double expected) {
        return X11WindowFixture::waitUntil([&] {
            const std::optional<double> shown = opacityOnTheServer(fixture, id);
            return shown && std::abs(*shown - expected) < 1e-6;
        });
    };

    WindowOpacity::set(window, 0.5);
    EXPECT_TRUE(reaches(0.5)) << opacityOnTheServer(fixture, id).value_or(-1);

    // A fade held at chosen moments: its animation timer never runs here.
    const std::unique_ptr<QVariantAnimation> fade(WindowOpacity::animation(&window, nullptr));
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(1000);
    fade->start();
    fade->pause();
    for (const int ms : {250, 750}) {
        fade->setCurrentTime(ms);
        const double expected = 1.0 - ms / 1000.0;
        EXPECT_TRUE(reaches(expected)) << ms << " ms: " << opacityOnTheServer(fixture, id).value_or(-1);
    }
    fade->stop();
}
