#include "Features/Onboarding/Components/CompletionView.h"

#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"

#include "support/TestLanguages.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CompletionView, TextsNameNoMacFacilityNorAnyKey)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    const CompletionTexts texts = completionTexts(localization);
    EXPECT_EQ(texts.title, u"You're all set!"_s);
    EXPECT_EQ(texts.description, u"Dezavovuru V is ready. Access it from the tray or use your keyboard shortcuts."_s);
    const QList<CompletionHint> hints {
        {u"menubar.arrow.up.rectangle"_s, u"Tray"_s, u"Look for the camera icon in your tray"_s},
        {u"keyboard"_s, u"Shortcuts"_s, u"Use your keyboard shortcuts to capture anytime"_s},
        {u"gearshape"_s, u"Settings"_s, u"Customize shortcuts, output format, and more"_s},
    };
    EXPECT_EQ(texts.hints, hints);
    EXPECT_EQ(texts.openPreferences, u"Open Settings"_s);
    EXPECT_EQ(texts.getStarted, u"Get Started"_s);
    EXPECT_EQ(texts.keyHint, u"Press Enter ↵"_s);

    // No macOS glyphs, no combination such as Ctrl+Shift+3, no menu bar or Mac.
    const QRegularExpression forbidden(u"[⌘⇧⌥⌃]|\\b(Ctrl|Shift|Alt|Super)\\+|menu bar|\\bMac\\b|macOS"_s);
    QStringList all {texts.title, texts.description};
    for (const CompletionHint& hint : texts.hints)
        all << hint.title << hint.description;
    for (const QString& text : all)
        EXPECT_FALSE(forbidden.match(text).hasMatch()) << text.toStdString();
}

TEST(CompletionView, TextsFollowTheOnboardingsLanguage)
{
    TestLanguages languages({{u"onboarding.completion.title"_s, u"Alles bereit!"_s},
                             {u"onboarding.completion.get-started"_s, u"Los geht's"_s},
                             {u"splash.press-enter"_s, u"Eingabetaste drücken ↵"_s}});
    ASSERT_EQ(languages.error(), QString());
    OnboardingLocalizationController localization(languages.manager());
    CompletionView view(localization, [] {}, [] {}, [] {});
    EXPECT_EQ(view.shownTexts().first(), u"You're all set!"_s);
    localization.selectLanguage(u"de"_s);
    const QStringList shown = view.shownTexts();
    EXPECT_EQ(shown.first(), u"Alles bereit!"_s);
    EXPECT_EQ(shown.at(shown.size() - 2), u"Los geht's"_s);
    EXPECT_EQ(shown.last(), u"Eingabetaste drücken ↵"_s);
    // Untranslated texts keep their English default.
    EXPECT_EQ(shown.at(1), u"Dezavovuru V is ready. Access it from the tray or use your keyboard shortcuts."_s);
}

TEST(CompletionView, ReturnAndBothButtonsFinishOpenPreferencesFirstOpensTheWindow)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    QStringList calls;
    CompletionView view(localization, [&] { calls << u"back"_s; }, [&] { calls << u"complete"_s; },
                        [&] { calls << u"preferences"_s; });
    view.resize(900, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.setFocus();

    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(calls, QStringList {u"complete"_s});
    calls.clear();
    view.openPreferencesButton()->click();
    EXPECT_EQ(calls, (QStringList {u"preferences"_s, u"complete"_s}));
    calls.clear();
    view.getStartedButton()->click();
    ASSERT_TRUE(view.backButton());
    view.backButton()->click();
    EXPECT_EQ(calls, (QStringList {u"complete"_s, u"back"_s}));

    CompletionView withoutBack(localization, {}, [] {}, {});
    EXPECT_EQ(withoutBack.backButton(), nullptr);
}
