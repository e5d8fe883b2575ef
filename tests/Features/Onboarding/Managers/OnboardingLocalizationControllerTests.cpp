#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"

#include "support/TestLanguages.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OnboardingLocalizationController, SwitchesTheShownLanguageWithoutStoringIt)
{
    TestLanguages languages({{u"common.continue"_s, u"Weiter"_s}});
    ASSERT_TRUE(languages.error().isEmpty()) << languages.error().toStdString();
    OnboardingLocalizationController controller(languages.manager());
    QSignalSpy changed(&controller, &OnboardingLocalizationController::selectedLanguageIdentifierChanged);
    EXPECT_EQ(controller.selectedLanguageIdentifier(), QString());
    EXPECT_EQ(controller.string(u"common.continue"_s, u"Continue"_s), u"Continue"_s);

    controller.selectLanguage(u"de"_s);
    EXPECT_EQ(controller.string(u"common.continue"_s, u"Continue"_s), u"Weiter"_s);
    EXPECT_EQ(controller.string(u"common.cancel"_s, u"Cancel"_s), u"Cancel"_s) << "a text the translation lacks";
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), u"de"_s);
    EXPECT_EQ(languages.storedOverride(), QString()) << "nothing is stored before the commit";
    EXPECT_EQ(L10n::string(u"common.continue"_s, u"Continue"_s, u"Generic continue button title"_s), u"Continue"_s)
        << "the process's own language stays";

    // Back to the system's language, which resolves to English here; the same choice is announced again.
    controller.selectLanguage(QString());
    EXPECT_EQ(controller.string(u"common.continue"_s, u"Continue"_s), u"Continue"_s);
    controller.selectLanguage(QString());
    EXPECT_EQ(changed.size(), 3);

    // A system preferring German: the empty choice shows German.
    languages.setSystemLanguages({u"de-AT"_s});
    EXPECT_EQ(controller.effectiveLanguageIdentifier(), u"de"_s);
    EXPECT_EQ(controller.string(u"common.continue"_s, u"Continue"_s), u"Weiter"_s);
}

TEST(OnboardingLocalizationController, StartsAtTheStoredOverride)
{
    TestLanguages languages({}, {u"en-US"_s}, u"de"_s);
    OnboardingLocalizationController controller(languages.manager());
    EXPECT_EQ(controller.selectedLanguageIdentifier(), u"de"_s);
    EXPECT_EQ(controller.effectiveLanguageIdentifier(), u"de"_s);
}

TEST(OnboardingLocalizationController, RelaunchIsNeededOnlyForAnotherLanguage)
{
    const struct {
        QString name;
        QString storedOverride;
        QStringList system;
        QString choice;
        bool relaunch;
    } cases[] = {
        {u"system's language named"_s, QString(), {u"en-GB"_s}, u"en"_s, false},
        {u"another language"_s, QString(), {u"en-GB"_s}, u"de"_s, true},
        {u"follow the system"_s, QString(), {u"en-GB"_s}, QString(), false},
        {u"follow a German system"_s, QString(), {u"de-DE"_s}, QString(), false},
        {u"an unknown identifier follows the system"_s, QString(), {u"en-GB"_s}, u"xx"_s, false},
        {u"regional form of the running one"_s, u"de"_s, {u"en-GB"_s}, u"de-CH"_s, false},
        {u"back to the system from an override"_s, u"de"_s, {u"en-GB"_s}, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        TestLanguages languages({}, c.system, c.storedOverride);
        OnboardingLocalizationController controller(languages.manager());
        controller.selectLanguage(c.choice);
        EXPECT_EQ(controller.requiresRelaunchOnCompletion(), c.relaunch);
    }
}

TEST(OnboardingLocalizationController, CommitStoresTheChoiceOnceAndRelaunchesThroughTheManager)
{
    TestLanguages languages({});
    OnboardingLocalizationController controller(languages.manager());
    QSignalSpy stored(&languages.manager(), &AppLanguageManager::selectedLanguageIdentifierChanged);

    controller.commitLanguageSelection();
    EXPECT_EQ(stored.size(), 0) << "the manager's own choice";

    controller.selectLanguage(u"de"_s);
    controller.commitLanguageSelection();
    controller.commitLanguageSelection();
    EXPECT_EQ(stored.size(), 1);
    EXPECT_EQ(languages.storedOverride(), u"de"_s);

    EXPECT_TRUE(controller.relaunchApplication());
    languages.failRelaunch({u"no new instance"_s});
    const auto failed = controller.relaunchApplication();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, u"no new instance"_s);
    EXPECT_EQ(languages.relaunches(), 2);
}

TEST(OnboardingLocalizationController, FormatsInTheChosenLanguage)
{
    TestLanguages languages({{u"onboarding.language.auto-description"_s, u"Wie das System. Derzeit %@."_s}});
    OnboardingLocalizationController controller(languages.manager());
    EXPECT_EQ(controller.format(u"onboarding.language.auto-description"_s, u"Follow the system. Currently %@."_s, QString(),
                                {u"English"_s}),
              u"Follow the system. Currently English."_s);
    controller.selectLanguage(u"de"_s);
    EXPECT_EQ(controller.format(u"onboarding.language.auto-description"_s, u"Follow the system. Currently %@."_s, QString(),
                                {u"Deutsch"_s}),
              u"Wie das System. Derzeit Deutsch."_s);
    EXPECT_EQ(controller.format(u"not.a.key"_s, u"%d of %d"_s, QString(), {qint64(1234), qint64(2)}), u"1234 of 2"_s);
}
