// The feature tour on the test command's Wayland desktop, whose Qt plugin has no window opacity.

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "support/QtMessageCapture.h"
#include "support/Session.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The tour fades in and out by window opacity where the platform applies it; on Wayland it shows at
// full opacity at once and its fades only keep their timing, so they leave no warning per frame.
TEST(VuroOnboardingWindowControllerWayland, FadesWriteNoOpacityWarnings)
{
    DZ_REQUIRE_WAYLAND();
    UserDefaults defaults{QString()};
    StoredActivation activation;
    FixedMotionPreference motionSource;
    VuroMotionPreferences motion{motionSource};
    VuroOnboardingWindowController tour({
        .activation = activation,
        .defaults = defaults,
        .logger = DiagnosticLogger::shared(),
        .motion = motion,
        .makeContent = [](std::function<void()>) -> QWidget* { return new QLabel(u"Welcome"_s); },
    });
    const QtMessageCapture qtMessages(u"default"_s);
    int closes = 0;
    tour.onClose = [&] { ++closes; };

    tour.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour.window() && tour.window()->isVisible() && !tour.isPresenting(); }));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tour.window()));
    tour.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tour.window(); }));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(qtMessages.messages().filter(u"opacity"_s).isEmpty()) << qtMessages.messages().join(u'\n').toStdString();
}
