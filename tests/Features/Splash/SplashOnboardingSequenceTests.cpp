#include "Features/Splash/SplashOnboardingSequence.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Localization/AppLanguageManager.h"

#include "support/ManualDelayScheduler.h"
#include "support/TestLogger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using S = SplashScreen;
using D = NavigationDirection;

struct SequenceRig {
    QTemporaryDir dir;
    UserDefaults defaults {dir.filePath(u"defaults.json"_s)};
    TestLogger log;
    ManualDelayScheduler scheduler;
    bool relaunchNeeded = false;
    int commits = 0;
    int relaunches = 0;
    std::expected<void, AppRelaunchError> relaunchResult;
    int shortcutEnables = 0;
    int dismissals = 0;

    std::unique_ptr<SplashOnboardingSequence> make(SplashOnboardingSequence::Start start)
    {
        return std::make_unique<SplashOnboardingSequence>(
            SplashOnboardingSequence::Dependencies {
                .defaults = defaults,
                .logger = log,
                .scheduler = scheduler,
                .language = {.requiresRelaunchOnCompletion = [this] { return relaunchNeeded; },
                             .commitLanguageSelection = [this] { ++commits; },
                             .relaunchApplication = [this] { ++relaunches; return relaunchResult; }},
                .enableShortcuts = [this] { ++shortcutEnables; },
            },
            std::move(start), [this] { ++dismissals; });
    }

    std::optional<bool> flag(const QString& key) const { return defaults.boolValue(key); }
};

using Callback = void (SplashOnboardingSequence::*)();

} // namespace

TEST(SplashOnboardingSequence, EachCallbackLeadsToItsFixedScreenInItsDirection)
{
    const struct {
        const char* name;
        S from;
        Callback callback;
        S to;
        D direction;
    } cases[] = {
        {"language back", S::language, &SplashOnboardingSequence::languageBack, S::splash, D::backward},
        {"language continue", S::language, &SplashOnboardingSequence::languageContinue, S::permissions, D::forward},
        {"permissions back", S::permissions, &SplashOnboardingSequence::permissionsBack, S::language, D::backward},
        {"permissions next", S::permissions, &SplashOnboardingSequence::permissionsNext, S::configAccess, D::forward},
        {"config back", S::configAccess, &SplashOnboardingSequence::configAccessBack, S::permissions, D::backward},
        {"config continue", S::configAccess, &SplashOnboardingSequence::configAccessContinue, S::shortcuts, D::forward},
        {"shortcuts back", S::shortcuts, &SplashOnboardingSequence::shortcutsBack, S::configAccess, D::backward},
        {"shortcuts decline", S::shortcuts, &SplashOnboardingSequence::shortcutsDecline, S::diagnostics, D::forward},
        {"shortcuts accept", S::shortcuts, &SplashOnboardingSequence::shortcutsAccept, S::diagnostics, D::forward},
        {"diagnostics back", S::diagnostics, &SplashOnboardingSequence::diagnosticsBack, S::shortcuts, D::backward},
        {"diagnostics next", S::diagnostics, &SplashOnboardingSequence::diagnosticsNext, S::completion, D::forward},
        {"completion back", S::completion, &SplashOnboardingSequence::completionBack, S::diagnostics, D::backward},
    };
    for (const auto& c : cases) {
        SequenceRig rig;
        // A step list without the screens changes only the dots, never the targets.
        for (const auto& steps : {std::optional<QList<S>>(), std::optional<QList<S>>(QList<S> {S::completion})}) {
            auto sequence = rig.make({.needsOnboarding = true, .initialScreen = c.from, .onboardingSteps = steps});
            std::optional<std::pair<S, D>> reported;
            QObject::connect(sequence.get(), &SplashOnboardingSequence::screenChanged,
                             [&](S screen, D direction) { reported = {screen, direction}; });
            (sequence.get()->*c.callback)();
            EXPECT_EQ(sequence->currentScreen(), c.to) << c.name;
            EXPECT_EQ(sequence->navigationDirection(), c.direction) << c.name;
            ASSERT_TRUE(reported) << c.name;
            EXPECT_EQ(reported->first, c.to) << c.name;
            EXPECT_EQ(reported->second, c.direction) << c.name;
            EXPECT_FALSE(sequence->isFadingOut()) << c.name;
        }
        EXPECT_EQ(rig.dismissals, 0) << c.name;
    }
}

TEST(SplashOnboardingSequence, SplashAndConfigurationScreensEndTheSequenceWithoutOnboarding)
{
    const struct {
        const char* name;
        bool needsOnboarding;
        S from;
        bool skipSplash;
        std::optional<S> to;  // none: the content fades and the window closes
        std::optional<bool> splashSkipped;
    } cases[] = {
        {"splash, onboarding due", true, S::splash, false, S::language, std::nullopt},
        {"splash ticked, onboarding due", true, S::splash, true, S::language, true},
        {"splash, onboarding done", false, S::splash, false, std::nullopt, std::nullopt},
        {"splash ticked, onboarding done", false, S::splash, true, std::nullopt, true},
        {"config, onboarding due", true, S::configAccess, false, S::shortcuts, std::nullopt},
        {"config, onboarding done", false, S::configAccess, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SequenceRig rig;
        auto sequence = rig.make({.needsOnboarding = c.needsOnboarding, .initialScreen = c.from});
        EXPECT_EQ(sequence->configAccessOffersBack(), c.needsOnboarding) << c.name;
        if (c.from == S::splash)
            sequence->splashContinue(c.skipSplash);
        else
            sequence->configAccessContinue();
        EXPECT_EQ(rig.flag(u"splashSkipped"_s), c.splashSkipped) << c.name;
        if (c.to) {
            EXPECT_EQ(sequence->currentScreen(), *c.to) << c.name;
            EXPECT_FALSE(sequence->isFadingOut()) << c.name;
        } else {
            EXPECT_EQ(sequence->currentScreen(), c.from) << c.name;
            EXPECT_TRUE(sequence->isFadingOut()) << c.name;
            rig.scheduler.advance(349ms);
            EXPECT_EQ(rig.dismissals, 0) << c.name;
            rig.scheduler.advance(1ms);
            EXPECT_EQ(rig.dismissals, 1) << c.name;
        }
        EXPECT_FALSE(rig.flag(u"onboardingCompleted"_s)) << c.name;
    }
}

TEST(SplashOnboardingSequence, StepDotsFollowTheStepList)
{
    const struct {
        std::optional<QList<S>> steps;
        S screen;
        bool dots;
        int index;
        qsizetype count;
    } cases[] = {
        {std::nullopt, S::splash, false, 0, 6},
        {std::nullopt, S::language, true, 0, 6},
        {std::nullopt, S::configAccess, true, 2, 6},
        {std::nullopt, S::completion, true, 5, 6},
        {QList<S> {S::configAccess}, S::configAccess, true, 0, 1},
        {QList<S> {S::language, S::completion}, S::permissions, false, 0, 2},
        {QList<S> {}, S::language, false, 0, 0},
    };
    for (const auto& c : cases) {
        SequenceRig rig;
        auto sequence = rig.make({.initialScreen = c.screen, .onboardingSteps = c.steps});
        EXPECT_EQ(sequence->isOnboardingStep(), c.dots) << splashScreenName(c.screen).toString().toStdString();
        EXPECT_EQ(sequence->currentStepIndex(), c.index) << splashScreenName(c.screen).toString().toStdString();
        EXPECT_EQ(sequence->onboardingSteps().size(), c.count);
    }
}

TEST(SplashOnboardingSequence, AcceptingShortcutsEnablesThemDecliningDoesNot)
{
    SequenceRig rig;
    auto sequence = rig.make({.initialScreen = S::shortcuts});
    sequence->shortcutsDecline();
    EXPECT_EQ(rig.shortcutEnables, 0);
    sequence->diagnosticsBack();
    sequence->shortcutsAccept();
    EXPECT_EQ(rig.shortcutEnables, 1);
    EXPECT_EQ(sequence->currentScreen(), S::diagnostics);
}

TEST(SplashOnboardingSequence, CompletionStoresTheFlagsAndChoosesBetweenCloseAndRelaunch)
{
    const struct {
        const char* name;
        bool relaunchNeeded;
        bool relaunchFails;
        int relaunches;
        int dismissals;
        std::optional<bool> skipOnce;
        bool completingAfter;
    } cases[] = {
        {"same language", false, false, 0, 1, std::nullopt, true},
        {"new language", true, false, 1, 0, true, true},
        {"new language, relaunch fails", true, true, 1, 1, true, false},
    };
    for (const auto& c : cases) {
        SequenceRig rig;
        rig.relaunchNeeded = c.relaunchNeeded;
        if (c.relaunchFails)
            rig.relaunchResult = std::unexpected(AppRelaunchError {u"refused"_s});
        auto sequence = rig.make({.initialScreen = S::completion});
        sequence->complete();
        EXPECT_EQ(rig.flag(u"onboardingCompleted"_s), true) << c.name;
        EXPECT_EQ(rig.commits, 1) << c.name;
        EXPECT_EQ(rig.flag(u"splash.skipOnceAfterOnboardingRelaunch"_s), c.skipOnce) << c.name;
        EXPECT_TRUE(sequence->isFadingOut()) << c.name;
        EXPECT_EQ(rig.relaunches + rig.dismissals, 0) << c.name << ": nothing before the fade's end";
        rig.scheduler.advance(SplashOnboardingSequence::kFadeOutCompletionDelay);
        EXPECT_EQ(rig.relaunches, c.relaunches) << c.name;
        EXPECT_EQ(rig.dismissals, c.dismissals) << c.name;
        EXPECT_EQ(sequence->isCompletingOnboarding(), c.completingAfter) << c.name;
        const bool logged = rig.log.lines().filter(u"Onboarding relaunch failed"_s).size() == 1;
        EXPECT_EQ(logged, c.relaunchFails) << c.name;
        if (c.relaunchFails) {
            EXPECT_TRUE(rig.log.lines().filter(u"Onboarding relaunch failed"_s).first().contains(u"refused"_s)) << c.name;
        }
    }
}

TEST(SplashOnboardingSequence, CompletingTwiceRunsTheCompletionOnce)
{
    SequenceRig rig;
    rig.relaunchNeeded = true;
    auto sequence = rig.make({.initialScreen = S::completion});
    sequence->complete();
    sequence->complete();
    rig.scheduler.advance(1s);
    sequence->complete();
    rig.scheduler.advance(1s);
    EXPECT_EQ(rig.commits, 1);
    EXPECT_EQ(rig.relaunches, 1);
}

TEST(SplashOnboardingSequence, ARelaunchThatFailedCanBeTriedAgain)
{
    SequenceRig rig;
    rig.relaunchNeeded = true;
    rig.relaunchResult = std::unexpected(AppRelaunchError {u"refused"_s});
    auto sequence = rig.make({.initialScreen = S::completion});
    sequence->complete();
    rig.scheduler.advance(1s);
    sequence->complete();
    rig.scheduler.advance(1s);
    EXPECT_EQ(rig.relaunches, 2);
}

TEST(SplashOnboardingSequence, TheEndingDoesNotOutliveTheSequence)
{
    SequenceRig rig;
    auto sequence = rig.make({.needsOnboarding = false, .initialScreen = S::splash});
    sequence->splashContinue(false);
    sequence.reset();
    rig.scheduler.advance(1s);
    EXPECT_EQ(rig.dismissals, 0);
}
