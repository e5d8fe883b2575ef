#include "App/AppCoordinator.h"
#include "App/Wiring/FeatureIntroWiring.h"
#include "App/Wiring/OnboardingWiring.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroSettings.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"
#include "Features/Onboarding/OnboardingSettings.h"
#include "Features/Onboarding/SplashWindowController.h"
#include "Features/Onboarding/VuroOnboardingView.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "support/Session.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The onboarding flags and the activation policy as the test found them, put back when it ends.
class OnboardingWiringKeptState {
public:
    OnboardingWiringKeptState()
    {
        for (const AnySetting& setting : OnboardingSettingKeys::all) {
            const QString key = settingKey(setting).toString();
            m_flags.push_back({key, m_defaults.hasStoredValue(key), m_defaults.value(key)});
        }
    }
    ~OnboardingWiringKeptState()
    {
        for (const Flag& flag : m_flags) {
            if (flag.had)
                m_defaults.set(flag.key, flag.saved);
            else
                m_defaults.remove(flag.key);
        }
        ApplicationActivation::shared().setPolicy(m_policy);
    }
    void removeFlags()
    {
        for (const Flag& flag : m_flags)
            m_defaults.remove(flag.key);
    }

private:
    struct Flag {
        QString key;
        bool had;
        QVariant saved;
    };
    UserDefaults& m_defaults = UserDefaults::shared();
    std::vector<Flag> m_flags;
    ActivationPolicy m_policy = ApplicationActivation::shared().policy();
};

} // namespace

// The process's first-run controller and tour window as the wiring builds them: on a home where
// no onboarding was stored the first start opens the feature tour's window over the program's
// tour view, and closing it forgets the window.
TEST(OnboardingWiring, AFreshHomesFirstStartShowsTheTourWindow)
{
    DZ_REQUIRE_X11();
    installOnboardingWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    OnboardingWiringKeptState kept;
    kept.removeFlags();

    VuroOnboardingWindowController& tour = VuroOnboardingWindowController::shared();
    ASSERT_EQ(tour.window(), nullptr) << "a tour window is open already";
    SplashWindowController::shared().show(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour.window() && tour.window()->isVisible(); })) << "no tour window";
    QPointer<QWidget> window = tour.window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), u"Dezavovuru V"_s);
    EXPECT_NE(window->findChild<VuroOnboardingView*>(), nullptr);

    tour.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tour.window(); })) << "the tour window stayed";
}

// One welcome window at a time: a feature introduction the start shows while the tour is open
// waits until the tour has closed, then opens.
TEST(OnboardingWiring, AFeatureIntroductionWaitsUntilTheTourHasClosed)
{
    DZ_REQUIRE_X11();
    installOnboardingWiring();
    installFeatureIntroWiring();
    OnboardingWiringKeptState kept;
    kept.removeFlags();
    const QString seenKey = FeatureIntroSettingKeys::seenCampaigns.name();
    const bool hadSeen = UserDefaults::shared().hasStoredValue(seenKey);
    const QVariant seen = UserDefaults::shared().value(seenKey);
    UserDefaults::shared().remove(seenKey);

    FeatureIntroManager& intro = FeatureIntroManager::shared();
    const std::optional<FeatureIntroCampaign> pending = intro.getPendingCampaign();
    ASSERT_TRUE(pending.has_value());
    VuroOnboardingWindowController& tour = VuroOnboardingWindowController::shared();
    SplashWindowController::shared().show(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour.window() && tour.window()->isVisible(); })) << "no tour window";

    LiveAppCoordinatorServices services;
    services.showFeatureCampaign(*pending);
    QCoreApplication::processEvents();
    EXPECT_EQ(intro.windowController(), nullptr) << "the introduction is stacked on the tour";

    tour.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tour.window(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return intro.windowController() && intro.windowController()->window(); }))
        << "the introduction did not follow the tour";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(intro.windowController()->window()));
    intro.windowController()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !intro.windowController();
    }));

    // Opened by the user while the tour is open (the tray's "What's New"), it is seen: the tour's
    // close does not open it a second time.
    UserDefaults::shared().remove(seenKey);
    SplashWindowController::shared().show(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tour.window() && tour.window()->isVisible(); })) << "no tour window";
    services.showFeatureCampaign(*pending);
    intro.showCampaign(*pending);
    ASSERT_TRUE(QTest::qWaitFor([&] { return intro.windowController() && intro.windowController()->window(); }));
    EXPECT_FALSE(intro.getPendingCampaign().has_value()) << "opening it marks it seen";
    intro.windowController()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !intro.windowController();
    }));
    tour.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tour.window(); }));
    QTest::qWait(200);
    EXPECT_EQ(intro.windowController(), nullptr) << "the introduction opened a second time";
    if (hadSeen)
        UserDefaults::shared().set(seenKey, seen);
    else
        UserDefaults::shared().remove(seenKey);
}
