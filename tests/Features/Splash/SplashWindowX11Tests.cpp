#include "Features/Onboarding/Components/CompletionView.h"
#include "Features/Onboarding/Components/OnboardingLanguageSelectionView.h"
#include "Features/Onboarding/OnboardingFlags.h"
#include "Features/Splash/SplashContentView.h"
#include "Features/Splash/SplashWindow.h"
#include "Features/Splash/SplashWindowPresenter.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/X11/KeyCodeMapping.h"

#include "SplashRootViewRig.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using S = SplashScreen;

// The splash window as the program opens it, with the real root view over the rig's parts.
struct SplashWindowRig {
    SplashRootViewRig parts;
    StoredActivation activation;
    QPointer<SplashOnboardingRootView> root;
    SplashWindowPresenter presenter {{
        .defaults = parts.languages.defaults(),
        .activation = activation,
        .logger = parts.log,
        .scheduler = parts.scheduler,
        .content = [this](const SplashPresentation& presentation, std::function<void()> onDismiss) {
            auto* made = new SplashOnboardingRootView(parts.dependencies(), presentation, std::move(onDismiss));
            root = made;
            return made;
        },
        .mainScreenFrame = []() -> std::optional<QRect> { return QGuiApplication::primaryScreen()->availableGeometry(); },
    }};

    // Return pressed on the keyboard, as the user would.
    void pressReturn()
    {
        XTestInput input(qEnvironmentVariable("DISPLAY"));
        ASSERT_TRUE(input.isConnected());
        input.key(*KeyCodeMapping::xKeycode(36));
    }
};

} // namespace

TEST(SplashWindowOnX11, OpensAtTheGivenStepInAFramedWindowAndReturnAdvances)
{
    SplashWindowRig rig;
    rig.presenter.showWindow(true, S::language);
    SplashWindow* window = rig.presenter.splashWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->size(), SplashWindow::contentSize(QGuiApplication::primaryScreen()->availableGeometry().size())
                                  .expandedTo(SplashWindow::kMinimumSize));
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::regular);
    ASSERT_TRUE(rig.root);
    ASSERT_TRUE(qobject_cast<OnboardingLanguageSelectionView*>(rig.root->currentScreenWidget()));

    rig.pressReturn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.root->sequence().currentScreen() == S::permissions; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.parts.standIns.contains(S::permissions); }));

    // The window fades in after its delay.
    rig.parts.scheduler.advance(SplashWindowPresenter::kFadeInDelay);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowOpacity() == 1.0; }));
}

TEST(SplashWindowOnX11, ReturnOnTheSplashContinuesAndOnTheCompletionFinishes)
{
    SplashWindowRig rig;
    rig.parts.languages.defaults().set(u"showDockIcon"_s, false);
    rig.presenter.showWindow(true, S::splash);
    QPointer<SplashWindow> window = rig.presenter.splashWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(qobject_cast<SplashContentView*>(rig.root->currentScreenWidget()));

    // Before the button has faded in, Return continues already.
    rig.pressReturn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.root->sequence().currentScreen() == S::language; }));
    EXPECT_FALSE(rig.parts.flag(OnboardingFlags::splashSkippedKey));

    rig.root->sequence().diagnosticsNext();
    ASSERT_TRUE(qobject_cast<CompletionView*>(rig.root->currentScreenWidget()));
    rig.pressReturn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.root->sequence().isCompletingOnboarding(); }));
    EXPECT_EQ(rig.parts.flag(OnboardingFlags::completedKey), true);
    rig.parts.scheduler.advance(SplashOnboardingSequence::kFadeOutCompletionDelay);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }));
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::accessory);
    EXPECT_EQ(rig.parts.languages.relaunches(), 0);
}
