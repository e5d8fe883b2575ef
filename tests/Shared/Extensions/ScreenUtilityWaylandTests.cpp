// The screen the user works on, on the test command's two-output sway desktop, where the program
// sees the pointer only over its own windows: the output sway has focused.

#include "Shared/Extensions/ScreenUtility.h"

#include "Common/Components/AppToastManager.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Whichever output Qt last saw the pointer on (none of ours has been under it here), the screen
// the user works on is the one sway has focused, and a toast opens there.
TEST(ScreenUtilityWayland, TheActiveScreenIsTheOutputSwayFocused)
{
    DZ_REQUIRE_WAYLAND();
    AppToastManager toasts(AppToastEnvironment{&ScreenUtility::currentScreens, &ScreenUtility::pointerLocation, [] { return true; }},
                           AppToastTiming{.fade = 1, .move = 1, .contentChange = 1});
    for (const QString output : {u"HEADLESS-2"_s, u"HEADLESS-1"_s}) {
        SCOPED_TRACE(output.toStdString());
        const WaylandOutputFocus focus(output);
        ASSERT_TRUE(focus.focused);
        ASSERT_EQ(swayFocusedOutput(), output);
        QScreen* screen = ScreenUtility::activeScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->name(), output);

        const std::optional<AppToastHandle> toast = toasts.show(u"No tray found"_s, AppToastStyle::info, AppToastPosition::bottomCenter,
                                                                std::nullopt, AppToastVariant::regular, AppToastIconMode::symbol);
        ASSERT_TRUE(toast.has_value());
        EXPECT_TRUE(screenNamed(output)->geometry().contains(toasts.panelFrame())) << "the toast opened elsewhere";
        toasts.dismiss(*toast);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.panel() || !toasts.panel()->isVisible(); }, 5000));
    }
}
