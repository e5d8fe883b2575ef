#include "Features/Splash/SplashOnboardingRootView.h"

#include "Features/Onboarding/Components/CompletionView.h"
#include "Features/Onboarding/Components/OnboardingLanguageSelectionView.h"
#include "Features/Onboarding/OnboardingFlags.h"
#include "Features/Splash/SplashContentView.h"

#include "SplashRootViewRig.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using S = SplashScreen;

const std::vector<TestLanguages::Text> kGerman {
    {u"onboarding.language.title"_s, u"Wähle deine Sprache"_s},
    {u"onboarding.completion.title"_s, u"Alles bereit!"_s},
};

template <class View>
View* current(SplashOnboardingRootView& root)
{
    return qobject_cast<View*>(root.currentScreenWidget());
}

} // namespace

TEST(SplashOnboardingRootView, WalksEveryScreenAndRelaunchesInTheChosenLanguage)
{
    SplashRootViewRig rig(kGerman);
    ASSERT_EQ(rig.languages.error(), QString());
    auto root = rig.make({.needsOnboarding = true, .initialScreen = S::splash});
    root->resize(1000, 700);
    root->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));

    auto* splash = current<SplashContentView>(*root);
    ASSERT_TRUE(splash);
    EXPECT_FALSE(root->showsStepDots());
    EXPECT_EQ(splash->languageNames(), u"English · Deutsch"_s);
    splash->doNotShowAgainBox()->setChecked(true);
    splash->continueButton()->click();
    EXPECT_EQ(rig.flag(OnboardingFlags::splashSkippedKey), true);

    auto* language = current<OnboardingLanguageSelectionView>(*root);
    ASSERT_TRUE(language);
    EXPECT_TRUE(root->showsStepDots());
    language->rows()[2]->click();  // Deutsch
    EXPECT_EQ(language->titleText(), u"Wähle deine Sprache"_s);
    language->continueButton()->click();

    EXPECT_EQ(root->sequence().currentScreen(), S::permissions);
    rig.standIns[S::permissions].primary();
    ASSERT_TRUE(rig.standIns[S::configAccess].onBack) << "the onboarding continues past the folder step, so it offers back";
    rig.standIns[S::configAccess].secondary();  // skip
    rig.standIns[S::shortcuts].primary();        // accept
    EXPECT_EQ(rig.shortcutEnables, 1);
    rig.standIns[S::diagnostics].primary();

    auto* completion = current<CompletionView>(*root);
    ASSERT_TRUE(completion);
    EXPECT_EQ(completion->shownTexts().first(), u"Alles bereit!"_s) << "the steps read the onboarding's choice";
    EXPECT_EQ(root->sequence().currentStepIndex(), 5);
    // The language manager has not been told yet: its own view of a relaunch still says no.
    EXPECT_FALSE(rig.languages.manager().requiresRelaunch());

    completion->getStartedButton()->click();
    EXPECT_EQ(rig.flag(OnboardingFlags::completedKey), true);
    EXPECT_EQ(rig.languages.storedOverride(), u"de"_s);
    EXPECT_EQ(rig.flag(OnboardingFlags::skipOnceAfterRelaunchKey), true);
    rig.scheduler.advance(SplashOnboardingSequence::kFadeOutCompletionDelay);
    EXPECT_EQ(rig.languages.relaunches(), 1);
    EXPECT_EQ(rig.dismissals, 0);
}

TEST(SplashOnboardingRootView, CompletingInTheRunningLanguageClosesWithoutRelaunch)
{
    const struct {
        const char* name;
        QString choice;
        QString storedBefore;
        int relaunches;
    } cases[] = {
        {"Auto on a fresh start", QString(), QString(), 0},
        {"English chosen, English shown", u"en"_s, QString(), 0},
        {"Auto after German", QString(), u"de"_s, 1},
    };
    for (const auto& c : cases) {
        SplashRootViewRig rig({}, c.storedBefore);
        TestLanguages* languages = &rig.languages;
        auto root = rig.make({.initialScreen = S::completion});
        root->localization().selectLanguage(c.choice);
        root->sequence().complete();
        rig.scheduler.advance(1s);
        EXPECT_EQ(languages->relaunches(), c.relaunches) << c.name;
        EXPECT_EQ(rig.dismissals, c.relaunches == 0 ? 1 : 0) << c.name;
        EXPECT_EQ(languages->storedOverride(), c.choice) << c.name;
    }
}

TEST(SplashOnboardingRootView, AFailedRelaunchIsLoggedAndClosesTheWindow)
{
    SplashRootViewRig rig;
    rig.languages.failRelaunch(AppRelaunchError {u"a window kept its changes"_s});
    auto root = rig.make({.initialScreen = S::completion});
    root->localization().selectLanguage(u"de"_s);
    current<CompletionView>(*root)->getStartedButton()->click();
    rig.scheduler.advance(1s);
    EXPECT_EQ(rig.languages.relaunches(), 1);
    EXPECT_EQ(rig.dismissals, 1);
    EXPECT_FALSE(root->sequence().isCompletingOnboarding());
    const QStringList failed = rig.log.lines().filter(u"Onboarding relaunch failed"_s);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(u"a window kept its changes"_s)) << failed[0].toStdString();
    // The choice is stored and applies at the next start.
    EXPECT_EQ(rig.languages.storedOverride(), u"de"_s);
}

TEST(SplashOnboardingRootView, TheFolderStepAloneHasOneDotNoBackAndCloses)
{
    SplashRootViewRig rig;
    auto root = rig.make({.needsOnboarding = false, .initialScreen = S::configAccess, .onboardingSteps = QList<S> {S::configAccess}});
    EXPECT_TRUE(root->showsStepDots());
    EXPECT_EQ(root->sequence().currentStepIndex(), 0);
    ASSERT_TRUE(rig.standIns.contains(S::configAccess));
    EXPECT_FALSE(rig.standIns[S::configAccess].onBack);
    for (const bool skip : {false, true}) {
        SplashRootViewRig each;
        auto view = each.make({.needsOnboarding = false, .initialScreen = S::configAccess, .onboardingSteps = QList<S> {S::configAccess}});
        auto& step = each.standIns[S::configAccess];
        (skip ? step.secondary : step.primary)();
        EXPECT_TRUE(view->sequence().isFadingOut());
        each.scheduler.advance(1s);
        EXPECT_EQ(each.dismissals, 1) << skip;
        EXPECT_FALSE(each.flag(OnboardingFlags::completedKey)) << skip;
    }
}

TEST(SplashOnboardingRootView, BackFromTheLanguageStepReturnsToTheSplashAndHidesTheDots)
{
    SplashRootViewRig rig;
    auto root = rig.make({.initialScreen = S::language});
    root->resize(1000, 700);
    root->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
    EXPECT_TRUE(root->showsStepDots());
    auto* language = current<OnboardingLanguageSelectionView>(*root);
    ASSERT_TRUE(language && language->backButton());
    language->backButton()->click();
    EXPECT_TRUE(current<SplashContentView>(*root));
    EXPECT_EQ(root->sequence().navigationDirection(), NavigationDirection::backward);
    EXPECT_FALSE(root->showsStepDots());
    // The screen that left goes once its slide is over; its buttons no longer act.
    EXPECT_FALSE(language->isEnabled());
    QPointer<QWidget> gone(language);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gone; }));
}
