#include "Features/Splash/SplashWindowPresenter.h"

#include "Features/Splash/SplashWindow.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"

#include "support/ManualDelayScheduler.h"
#include "support/TestLogger.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using S = SplashScreen;

struct PresenterRig {
    QTemporaryDir dir;
    UserDefaults defaults {dir.filePath(u"defaults.json"_s)};
    StoredActivation activation;
    TestLogger log;
    ManualDelayScheduler scheduler;
    std::optional<QRect> screen = QRect(0, 0, 1600, 1000);
    QList<SplashPresentation> presented;
    std::function<void()> dismissContent;
    SplashWindowPresenter presenter {{
        .defaults = defaults,
        .activation = activation,
        .logger = log,
        .scheduler = scheduler,
        .content = [this](const SplashPresentation& p, std::function<void()> onDismiss) {
            presented.append(p);
            dismissContent = std::move(onDismiss);
            return new QLabel(u"content"_s);
        },
        .mainScreenFrame = [this] { return screen; },
        .windows = [this] { return presenter.splashWindow() && presenter.splashWindow()->windowHandle()
                                       ? QList<QWindow*> {presenter.splashWindow()->windowHandle()}
                                       : QList<QWindow*> {}; },
    }};

    QStringList lines(const QString& text) { return log.lines().filter(text); }
};

} // namespace

TEST(SplashWindow, TakesMostOfTheVisibleAreaUpToItsLimit)
{
    const struct {
        QSize visible;
        QSize content;
    } cases[] = {
        {{1000, 700}, {850, 595}},
        {{2560, 1415}, {1200, 800}},
        {{1411, 941}, {1199, 800}},
        {{1440, 900}, {1200, 765}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplashWindow::contentSize(c.visible), c.content) << c.visible.width() << "x" << c.visible.height();

    SplashWindow window(QRect(100, 50, 1000, 700));
    EXPECT_EQ(window.size(), QSize(850, 595));
    EXPECT_LE((window.geometry().center() - QRect(100, 50, 1000, 700).center()).manhattanLength(), 2);
    EXPECT_EQ(window.minimumSize(), SplashWindow::kMinimumSize);
    EXPECT_EQ(window.windowOpacity(), 0.0);
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(SplashWindowPresenter, SkipRulesApplyOnlyToAnUnforcedSplashScreen)
{
    const struct {
        const char* name;
        bool force;
        S screen;
        std::optional<bool> completed, skipped, skipOnce;
        SplashSkip skip;
    } cases[] = {
        {"nothing stored", false, S::splash, {}, {}, {}, SplashSkip::none},
        {"skipped, onboarding done", false, S::splash, true, true, {}, SplashSkip::byUserPreference},
        {"skipped, onboarding due", false, S::splash, false, true, {}, SplashSkip::none},
        {"once, onboarding done", false, S::splash, true, {}, true, SplashSkip::onceAfterOnboardingRelaunch},
        {"once and skipped", false, S::splash, true, true, true, SplashSkip::onceAfterOnboardingRelaunch},
        {"once, onboarding due", false, S::splash, false, {}, true, SplashSkip::none},
        {"forced", true, S::splash, true, true, true, SplashSkip::none},
        {"another screen", false, S::configAccess, true, true, true, SplashSkip::none},
        {"skipped stored false", false, S::splash, true, false, false, SplashSkip::none},
    };
    for (const auto& c : cases) {
        UserDefaults defaults {QString()};
        const auto store = [&](const QString& key, std::optional<bool> value) {
            if (value)
                defaults.set(key, *value);
        };
        store(u"onboardingCompleted"_s, c.completed);
        store(u"splashSkipped"_s, c.skipped);
        store(u"splash.skipOnceAfterOnboardingRelaunch"_s, c.skipOnce);
        EXPECT_EQ(splashSkip(c.force, c.screen, defaults), c.skip) << c.name;
    }
}

TEST(SplashWindowPresenter, HonouringTheOnceFlagRemovesItAndShowsNothing)
{
    PresenterRig rig;
    rig.defaults.set(u"onboardingCompleted"_s, true);
    rig.defaults.set(u"splash.skipOnceAfterOnboardingRelaunch"_s, true);
    rig.presenter.showWindow(false, S::splash);
    EXPECT_FALSE(rig.presenter.splashWindow());
    EXPECT_FALSE(rig.defaults.hasStoredValue(u"splash.skipOnceAfterOnboardingRelaunch"_s));
    EXPECT_EQ(rig.lines(u"Splash skipped once after onboarding relaunch"_s).size(), 1);
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::accessory);

    // Only once: the next start shows the splash unless the user asked otherwise.
    rig.presenter.showWindow(false, S::splash);
    EXPECT_TRUE(rig.presenter.splashWindow());
}

TEST(SplashWindowPresenter, ConfigurationAccessAfterOnboardingOpensTheStepAlone)
{
    PresenterRig rig;
    rig.defaults.set(u"onboardingCompleted"_s, true);
    rig.presenter.showConfigurationAccess();
    ASSERT_TRUE(rig.presenter.splashWindow());
    EXPECT_TRUE(rig.presenter.splashWindow()->isVisible());
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::regular);
    ASSERT_EQ(rig.presented.size(), 1);
    EXPECT_FALSE(rig.presented[0].needsOnboarding);
    EXPECT_EQ(rig.presented[0].initialScreen, S::configAccess);
    EXPECT_EQ(rig.presented[0].onboardingSteps, QList<S> {S::configAccess});
    const QStringList presenting = rig.lines(u"Splash window presenting"_s);
    ASSERT_EQ(presenting.size(), 1);
    EXPECT_TRUE(presenting[0].contains(u"initialScreen"_s) && presenting[0].contains(u"configAccess"_s)) << presenting[0].toStdString();
    EXPECT_TRUE(presenting[0].contains(u"needsOnboarding"_s));

    // The fade-in waits its delay, then runs to full opacity.
    EXPECT_EQ(rig.presenter.splashWindow()->windowOpacity(), 0.0);
    rig.scheduler.advance(SplashWindowPresenter::kFadeInDelay);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.presenter.splashWindow()->windowOpacity() == 1.0; }));
}

TEST(SplashWindowPresenter, NeedsOnboardingWhenForcedOrNotCompleted)
{
    const struct {
        bool force;
        std::optional<bool> completed;
        bool needs;
    } cases[] = {{false, {}, true}, {false, false, true}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        PresenterRig rig;
        if (c.completed)
            rig.defaults.set(u"onboardingCompleted"_s, *c.completed);
        rig.presenter.showWindow(c.force, S::language);
        ASSERT_EQ(rig.presented.size(), 1);
        EXPECT_EQ(rig.presented[0].needsOnboarding, c.needs);
        EXPECT_EQ(rig.presented[0].onboardingSteps, std::nullopt);
    }
}

TEST(SplashWindowPresenter, NoMainScreenShowsNothing)
{
    PresenterRig rig;
    rig.screen.reset();
    rig.presenter.showWindow(true, S::splash);
    EXPECT_FALSE(rig.presenter.splashWindow());
    EXPECT_TRUE(rig.presented.isEmpty());
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::accessory);
    EXPECT_EQ(rig.lines(u"Splash skipped because main screen is unavailable"_s).size(), 1);
}

TEST(SplashWindowPresenter, TheContentsDismissalFadesOutClosesAndRestoresTheTrayOnlyPolicy)
{
    PresenterRig rig;
    rig.defaults.set(u"showDockIcon"_s, false);
    rig.presenter.showWindow(true, S::splash);
    QPointer<SplashWindow> window = rig.presenter.splashWindow();
    rig.scheduler.advance(1s);
    rig.dismissContent();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }));
    EXPECT_FALSE(rig.presenter.splashWindow());
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::accessory);
    QStringList order;
    for (const QString& line : rig.log.lines())
        for (const QString& text : {u"Splash window dismiss requested"_s, u"Splash window closed"_s, u"Splash window dismissed"_s})
            if (line.contains(text))
                order.append(text);
    EXPECT_EQ(order, (QStringList {u"Splash window dismiss requested"_s, u"Splash window closed"_s, u"Splash window dismissed"_s}));

    // Nothing open: nothing happens, nothing is logged.
    const qsizetype before = rig.log.lines().size();
    rig.presenter.dismiss();
    EXPECT_EQ(rig.log.lines().size(), before);
}

TEST(SplashWindowPresenter, ClosingByTheFrameKeepsTheTaskBarEntryWhenTheSettingsAskForIt)
{
    const struct {
        std::optional<bool> showDockIcon;
        ActivationPolicy after;
    } cases[] = {{std::nullopt, ActivationPolicy::regular}, {true, ActivationPolicy::regular}, {false, ActivationPolicy::accessory}};
    for (const auto& c : cases) {
        PresenterRig rig;
        if (c.showDockIcon)
            rig.defaults.set(u"showDockIcon"_s, *c.showDockIcon);
        rig.presenter.showWindow(true, S::splash);
        QPointer<SplashWindow> window = rig.presenter.splashWindow();
        window->close();
        EXPECT_FALSE(rig.presenter.splashWindow());
        EXPECT_EQ(rig.activation.policy(), c.after);
        EXPECT_EQ(rig.lines(u"Splash window closed"_s).size(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }));
    }
}

TEST(SplashWindowPresenter, ASecondPresentationReplacesTheOpenWindow)
{
    PresenterRig rig;
    rig.presenter.showWindow(true, S::splash);
    QPointer<SplashWindow> first = rig.presenter.splashWindow();
    rig.presenter.showWindow(true, S::completion);
    EXPECT_NE(rig.presenter.splashWindow(), first.data());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first; }));
    ASSERT_TRUE(rig.presenter.splashWindow());
    EXPECT_TRUE(rig.presenter.splashWindow()->isVisible());
    EXPECT_EQ(rig.activation.policy(), ActivationPolicy::regular);
}
