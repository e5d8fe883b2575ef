#include "Features/Onboarding/OnboardingFlags.h"

#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OnboardingFlags, ResetStoresFalseAndRemovesTheRelaunchMark)
{
    TempHome home;
    {
        UserDefaults defaults(home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
        defaults.set(u"splashSkipped"_s, true);
        defaults.set(u"splash.skipOnceAfterOnboardingRelaunch"_s, true);
        defaults.set(u"configuration.accessOnboardingPrompted"_s, true);
        EXPECT_TRUE(OnboardingFlowView::hasCompletedOnboarding(defaults));
        OnboardingFlowView::resetOnboarding(defaults);
    }
    const UserDefaults reread(home.paths().userDefaultsFile());
    EXPECT_EQ(reread.boolValue(u"onboardingCompleted"_s), false) << "stored as false, not removed";
    EXPECT_EQ(reread.boolValue(u"splashSkipped"_s), false);
    EXPECT_FALSE(reread.hasStoredValue(u"splash.skipOnceAfterOnboardingRelaunch"_s));
    EXPECT_EQ(reread.boolValue(u"configuration.accessOnboardingPrompted"_s), true) << "offered once stays offered";
    EXPECT_FALSE(OnboardingFlowView::hasCompletedOnboarding(reread));
}

TEST(OnboardingFlags, AbsentOrOtherKindsReadFalse)
{
    const struct {
        QString name;
        QVariant stored;
        bool completed;
    } cases[] = {
        {u"absent"_s, QVariant(), false},
        {u"true"_s, true, true},
        {u"false"_s, false, false},
        {u"a text"_s, u"yes"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        UserDefaults defaults{QString()};
        defaults.set(u"onboardingCompleted"_s, c.stored);
        EXPECT_EQ(OnboardingFlowView::hasCompletedOnboarding(defaults), c.completed);
    }
}

TEST(OnboardingFlags, FirstRunChoice)
{
    const struct {
        QString name;
        bool force;
        std::optional<bool> completed;
        bool permitted;
        FirstRunSurface shown;
        bool asksPermission;
    } cases[] = {
        {u"fresh home"_s, false, std::nullopt, true, FirstRunSurface::featureTour, false},
        {u"not finished, capture permitted"_s, false, false, true, FirstRunSurface::featureTour, false},
        {u"finished, capture permitted"_s, false, true, true, FirstRunSurface::nothing, true},
        {u"finished, capture not permitted"_s, false, true, false, FirstRunSurface::featureTour, true},
        {u"asked for after finishing"_s, true, true, true, FirstRunSurface::featureTour, false},
        {u"asked for on a fresh home"_s, true, std::nullopt, false, FirstRunSurface::featureTour, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        UserDefaults defaults{QString()};
        if (c.completed)
            defaults.set(u"onboardingCompleted"_s, *c.completed);
        int asked = 0;
        EXPECT_EQ(firstRunSurface(c.force, defaults, [&] { return ++asked, c.permitted; }), c.shown);
        EXPECT_EQ(asked, c.asksPermission ? 1 : 0);
    }
}
