#include "Platform/X11/OverlayWindowState.h"

#include "support/QtMessageCapture.h"
#include "support/Session.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// On Wayland an overlay covers its output as a full-screen window. One that takes no focus is not
// asked to take it (Qt refuses with a warning, at every selection); one that takes focus is.
TEST(OverlayWindowStateWayland, AnOverlayCoversItsOutputAndOnlyOneThatTakesFocusIsActivated)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_TRUE(OverlayWindowState::coversOutputAsFullScreen());
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    for (const bool takesFocus : {false, true}) {
        SCOPED_TRACE(takesFocus ? "takes focus" : "takes no focus");
        const QtMessageCapture messages(u"default"_s);
        Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        if (!takesFocus)
            flags |= Qt::WindowDoesNotAcceptFocus;
        QWidget overlay(nullptr, flags);
        OverlayWindowState::showCovering(overlay, screen);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
        // The compositor's configure says full screen once it has made it so.
        EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.isFullScreen() && overlay.size() == screen->geometry().size(); }, 5000))
            << overlay.width() << "x" << overlay.height();
        EXPECT_EQ(overlay.windowHandle()->screen(), screen);
        if (takesFocus)
            EXPECT_TRUE(QTest::qWaitForWindowActive(&overlay));
        EXPECT_EQ(messages.messages().filter(u"requestActivate"_s).size(), 0) << messages.messages().join(u'\n').toStdString();
    }
}
