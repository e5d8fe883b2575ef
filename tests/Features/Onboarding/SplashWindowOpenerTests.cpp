#include "Features/Onboarding/SplashWindowController.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Opened {
    bool force;
    SplashScreen screen;
    std::optional<QList<SplashScreen>> steps;
};

} // namespace

TEST(SplashWindowOpener, TheControllersEntriesReachTheInstalledWindow)
{
    TestLogger log;
    UserDefaults defaults {QString()};
    FeatureAvailability availability(log, [](const QString&) {});
    SplashWindowController controller(defaults, [] { return true; }, availability);

    // Nothing installed: the entries say once that the window is not there.
    controller.showConfigurationAccess();
    EXPECT_EQ(log.lines().filter(u"The setup window"_s).size(), 1);

    QList<Opened> opened;
    SplashWindowController::installSplashWindow(
        [&](bool force, SplashScreen screen, std::optional<QList<SplashScreen>> steps) { opened.append({force, screen, steps}); });
    controller.showConfigurationAccess();
    controller.showWindow(true, SplashScreen::language);
    controller.showWindow(false, SplashScreen::splash, {SplashScreen::splash, SplashScreen::completion});
    SplashWindowController::installSplashWindow({});

    ASSERT_EQ(opened.size(), 3);
    EXPECT_FALSE(opened[0].force);
    EXPECT_EQ(opened[0].screen, SplashScreen::configAccess);
    EXPECT_EQ(opened[0].steps, QList<SplashScreen> {SplashScreen::configAccess});
    EXPECT_TRUE(opened[1].force);
    EXPECT_EQ(opened[1].screen, SplashScreen::language);
    EXPECT_EQ(opened[1].steps, std::nullopt);
    EXPECT_EQ(opened[2].steps, (QList<SplashScreen> {SplashScreen::splash, SplashScreen::completion}));
}

TEST(SplashScreen, NamesAndDefaultSteps)
{
    EXPECT_EQ(splashScreenName(SplashScreen::configAccess), u"configAccess");
    EXPECT_EQ(splashScreenName(SplashScreen::splash), u"splash");
    EXPECT_EQ(defaultOnboardingSteps(),
              (QList<SplashScreen> {SplashScreen::language, SplashScreen::permissions, SplashScreen::configAccess,
                                    SplashScreen::shortcuts, SplashScreen::diagnostics, SplashScreen::completion}));
}
