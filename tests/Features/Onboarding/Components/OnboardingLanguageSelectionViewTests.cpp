#include "Features/Onboarding/Components/OnboardingLanguageSelectionView.h"

#include "Features/Onboarding/Components/OnboardingStepContainer.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Shared/Styles/ApplicationTheme.h"

#include "support/TestLanguages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const std::vector<TestLanguages::Text> kGerman {
    {u"onboarding.language.title"_s, u"Wähle deine Sprache"_s},
    {u"onboarding.language.auto-title"_s, u"Automatisch"_s},
    {u"onboarding.language.auto-description"_s, u"Dem System folgen. Derzeit %@."_s},
    {u"onboarding.language.apply-later"_s, u"Weiter, beim Abschluss anwenden"_s},
    {u"common.continue"_s, u"Weiter"_s},
};

QStringList titles(const QList<LanguageSelectionRow>& rows)
{
    QStringList out;
    for (const auto& row : rows)
        out.append(row.title);
    return out;
}

QStringList selected(const QList<LanguageSelectionRow>& rows)
{
    QStringList out;
    for (const auto& row : rows)
        if (row.isSelected)
            out.append(row.identifier);
    return out;
}

} // namespace

TEST(OnboardingLanguageSelection, AChoiceSwitchesEveryTextAtOnceAndTheButtonSaysWhenItApplies)
{
    TestLanguages languages(kGerman);
    ASSERT_EQ(languages.error(), QString());
    OnboardingLocalizationController localization(languages.manager());

    const struct {
        const char* name;
        QString select;
        QString title;
        QString continueTitle;
        QString autoTitle;
        QString autoDescription;
        QStringList selected;
    } cases[] = {
        {"first start", QString(), u"Choose your language"_s, u"Continue"_s, u"Auto"_s, u"Follow the system. Currently English."_s, {u""_s}},
        {"German", u"de"_s, u"Wähle deine Sprache"_s, u"Weiter, beim Abschluss anwenden"_s, u"Automatisch"_s,
         u"Dem System folgen. Derzeit English."_s, {u"de"_s}},
        {"English", u"en"_s, u"Choose your language"_s, u"Continue"_s, u"Auto"_s, u"Follow the system. Currently English."_s, {u"en"_s}},
        {"Auto again", QString(), u"Choose your language"_s, u"Continue"_s, u"Auto"_s, u"Follow the system. Currently English."_s, {u""_s}},
        {"not offered", u"fr"_s, u"Choose your language"_s, u"Continue and Apply on Finish"_s, u"Auto"_s,
         u"Follow the system. Currently English."_s, {}},
    };
    for (const auto& c : cases) {
        localization.selectLanguage(c.select);
        const LanguageSelectionTexts texts = languageSelectionTexts(localization);
        EXPECT_EQ(texts.title, c.title) << c.name;
        EXPECT_EQ(texts.continueTitle, c.continueTitle) << c.name;
        const QList<LanguageSelectionRow> rows = languageSelectionRows(localization);
        ASSERT_EQ(rows.size(), 3) << c.name;
        EXPECT_EQ(rows[0].title, c.autoTitle) << c.name;
        EXPECT_EQ(rows[0].subtitle, c.autoDescription) << c.name;
        EXPECT_EQ(titles(rows).mid(1), (QStringList {u"English"_s, u"Deutsch"_s})) << c.name;
        EXPECT_EQ(rows[1].subtitle, std::nullopt) << c.name;
        EXPECT_EQ(selected(rows), c.selected) << c.name;
    }
    // Nothing is stored until the onboarding completes.
    EXPECT_EQ(languages.storedOverride(), QString());
}

TEST(OnboardingLanguageSelection, AutoNamesTheSystemsLanguageInItsOwnName)
{
    const struct {
        QStringList system;
        QString description;
    } cases[] = {
        {{u"de-DE"_s}, u"Follow the system. Currently Deutsch."_s},
        {{u"pt-BR"_s, u"it"_s}, u"Follow the system. Currently English."_s},
        {{}, u"Follow the system. Currently English."_s},
    };
    for (const auto& c : cases) {
        TestLanguages languages({}, c.system);
        OnboardingLocalizationController localization(languages.manager());
        EXPECT_EQ(languageSelectionRows(localization)[0].subtitle, c.description) << c.system.join(u',').toStdString();
    }
}

TEST(OnboardingLanguageSelection, TheViewFollowsClicksAndContinuesOnReturn)
{
    TestLanguages languages(kGerman);
    OnboardingLocalizationController localization(languages.manager());
    int continued = 0;
    int back = 0;
    OnboardingLanguageSelectionView view(localization, [&] { ++back; }, [&] { ++continued; });
    view.resize(900, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.rows().size(), 3);
    EXPECT_EQ(view.continueButton()->text(), u"Continue"_s);

    view.rows()[2]->click();
    EXPECT_EQ(localization.selectedLanguageIdentifier(), u"de"_s);
    EXPECT_EQ(view.titleText(), u"Wähle deine Sprache"_s);
    EXPECT_EQ(view.continueButton()->text(), u"Weiter, beim Abschluss anwenden"_s);
    EXPECT_TRUE(view.rows()[2]->row().isSelected);
    EXPECT_FALSE(view.rows()[0]->row().isSelected);

    view.rows()[0]->click();
    EXPECT_EQ(view.continueButton()->text(), u"Continue"_s);

    view.activateWindow();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(continued, 1);
    QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(continued, 1);
    ASSERT_TRUE(view.backButton());
    view.backButton()->click();
    EXPECT_EQ(back, 1);
}

TEST(OnboardingLanguageSelection, WithoutBackThereIsNoBackButton)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    OnboardingLanguageSelectionView view(localization, {}, [] {});
    EXPECT_EQ(view.backButton(), nullptr);
}

// The list lies on the window's backdrop, as the splash window stacks them: between its rows the
// backdrop shows.
TEST(OnboardingLanguageSelection, TheListShowsTheBackdropBetweenItsRows)
{
    TestLanguages languages(kGerman);
    OnboardingLocalizationController localization(languages.manager());
    QWidget window;
    window.setPalette(ApplicationTheme::ownPalette(ColorScheme::light));
    window.resize(900, 700);
    auto* background = new OnboardingSurfaceBackground(&window);
    background->setGeometry(window.rect());
    auto* view = new OnboardingLanguageSelectionView(localization, {}, [] {}, &window);
    view->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_GE(view->rows().size(), 2);
    QApplication::processEvents();

    const QRect first(view->rows()[0]->mapTo(&window, QPoint(0, 0)), view->rows()[0]->size());
    const QRect second(view->rows()[1]->mapTo(&window, QPoint(0, 0)), view->rows()[1]->size());
    ASSERT_GT(second.top() - first.bottom(), 2) << "rows apart";
    const QPoint gap(first.center().x(), (first.bottom() + second.top()) / 2);
    EXPECT_EQ(window.grab().toImage().pixelColor(gap), background->grab().toImage().pixelColor(gap));
}
