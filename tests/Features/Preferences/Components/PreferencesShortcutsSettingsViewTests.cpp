#include "Features/Preferences/Components/PreferencesShortcutsSettingsView.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Components/PreferencesQuickAccessActionShortcutsSection.h"
#include "Shared/Components/GlobalShortcutSuppression.h"
#include "Shared/Components/KeyCapView.h"
#include "Shared/Components/ShortcutRecorderModel.h"
#include "Shared/Components/ShortcutRecorderView.h"
#include "Shared/Components/ShortcutValidationHighlight.h"
#include "Shared/Components/SingleKeyRecorderView.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"
#include "support/FakeHotKeyRegistrar.h"

#include "../Models/ShortcutsPaneParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers every alert with a chosen button and keeps what was asked.
class ScriptedDialogs final : public AnnotateWindowDialogs {
public:
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        alerts.push_back(request.message);
        return {.button = answer};
    }
    void showError(QWidget*, const QString& message, const QString&) override { alerts.push_back(message); }

    std::optional<int> answer;
    QStringList alerts;
};

TEST(ReadOnlyShortcut, KeyCapsForModifiersWithOneKeyAndALabelOtherwise)
{
    struct Case {
        QString text;
        QStringList parts;
        bool keyCaps;
    };
    const Case cases[] = {
        {u"Ctrl Shift C"_s, {u"Ctrl"_s, u"Shift"_s, u"C"_s}, true},
        {u"  Ctrl  Shift  C "_s, {u"Ctrl"_s, u"Shift"_s, u"C"_s}, true},
        {u"Space"_s, {u"Space"_s}, true},
        {u"Super Alt"_s, {u"Super"_s, u"Alt"_s}, true},
        {u"Shift ← → ↑ ↓"_s, {u"Shift"_s, u"←"_s, u"→"_s, u"↑"_s, u"↓"_s}, false},
        {u"Fn Ctrl C"_s, {u"Fn"_s, u"Ctrl"_s, u"C"_s}, false},
        {QString(), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ReadOnlyShortcut::parts(c.text), c.parts);
        EXPECT_EQ(ReadOnlyShortcut::usesKeyCaps(c.parts), c.keyCaps);
        const ReadOnlyShortcutRow row({u"trash"_s, u"Label"_s, c.text});
        EXPECT_EQ(row.keyCaps() != nullptr, c.keyCaps);
        if (row.keyCaps())
            EXPECT_EQ(row.keyCaps()->parts(), c.parts);
        else
            EXPECT_EQ(row.textLabel()->text(), c.text);
    }
}

TEST(ReadOnlyShortcut, TheEditorReferenceUsesLinuxKeyNames)
{
    const auto rows = ReadOnlyShortcut::editorReference();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].shortcut, u"Ctrl S"_s);
    EXPECT_EQ(rows[1].shortcut, u"Ctrl Shift S"_s);
    EXPECT_EQ(rows[4].shortcut, u"Backspace"_s);
    EXPECT_EQ(rows[7].icon, rows[8].icon);
    EXPECT_EQ(rows[8].shortcut, u"Shift ← → ↑ ↓"_s);
}

TEST(PreferencesGuideStep, InlineMarkdownIsRendered)
{
    const PreferencesGuideStep step(u"1"_s, u"Open **Keyboard** settings"_s);
    EXPECT_EQ(step.textLabel()->textFormat(), Qt::MarkdownText);
    QTextDocument document;
    document.setMarkdown(step.textLabel()->text());
    EXPECT_EQ(document.toPlainText(), u"Open Keyboard settings"_s);
}

// The language a process started by ShortcutsPaneView.NoSentenceStaysEnglishInAnotherLanguage shows the pane in.
constexpr const char* kPaneLanguageVariable = "DZ_SHORTCUTS_PANE_LANGUAGE";
constexpr auto kSentence = "sentence: "_L1;

class ShortcutsPaneView : public testing::Test {
protected:
    // In such a process every text is looked up in that language from the first one on.
    static void SetUpTestSuite()
    {
        const QString language = qEnvironmentVariable(kPaneLanguageVariable);
        if (language.isEmpty())
            return;
        L10n::setTranslationsFolder(QStringLiteral(DZ_TRANSLATIONS_DIR));
        ASSERT_TRUE(L10n::installLanguage(language)) << language.toStdString();
    }

    // The texts of the whole pane's labels that are sentences: three words or more.
    static QStringList sentencesShown(const QWidget& view)
    {
        static const QRegularExpression word(u"\\p{L}{2,}"_s);
        QStringList sentences;
        for (const QLabel* label : view.findChildren<QLabel*>()) {
            const QString text = label->text().simplified();
            int words = 0;
            for (QRegularExpressionMatchIterator it = word.globalMatch(text); it.hasNext(); it.next())
                ++words;
            if (words >= 3)
                sentences << text;
        }
        return sentences;
    }

    std::unique_ptr<PreferencesShortcutsSettingsView> makeView(bool laterSectionsAfterFirstFrame = false)
    {
        return std::make_unique<PreferencesShortcutsSettingsView>(
            PreferencesShortcutsSettingsView::Parts{.model = *pane,
                                                    .cardShortcuts = *cards,
                                                    .suppression = suppression,
                                                    .scheduler = parts.scheduler,
                                                    .dialogs = dialogs,
                                                    .buildLaterSectionsAfterFirstFrame = laterSectionsAfterFirstFrame});
    }

    FakeHotKeyRegistrar registrar;
    ShortcutsPaneParts parts{registrar};
    std::unique_ptr<PreferencesShortcutsSettingsModel> pane = parts.makePane();
    std::unique_ptr<PreferencesQuickAccessActionShortcutsModel> cards = parts.makeCardSection();
    ForwardingShortcutSuppression<KeyboardShortcutManager> suppression{parts.manager};
    ScriptedDialogs dialogs;
};

TEST_F(ShortcutsPaneView, SwitchingShortcutsOffAsksFirstAndLeavesOnlyTheGlobalSection)
{
    auto view = makeView();
    view->resize(700, 900);
    view->show();
    ASSERT_TRUE(view->shortcutSections()->isVisible());
    auto* enable = view->findChildren<QCheckBox*>().first();
    ASSERT_TRUE(enable->isChecked());

    dialogs.answer = 0;  // Cancel
    enable->click();
    EXPECT_EQ(dialogs.alerts.back(), L10n::PreferencesShortcuts::disableShortcutsTitle());
    EXPECT_TRUE(enable->isChecked());
    EXPECT_TRUE(parts.manager.isEnabled());

    dialogs.answer = 1;  // Disable
    enable->click();
    EXPECT_FALSE(enable->isChecked());
    EXPECT_FALSE(parts.manager.isEnabled());
    EXPECT_FALSE(view->shortcutSections()->isVisible());
    EXPECT_FALSE(view->statusSection()->isVisible());
    EXPECT_FALSE(view->fnHint()->isVisible());

    // The bar's Reset to Defaults still works.
    parts.manager.setShortcut(GlobalShortcutKind::area, std::nullopt);
    view->resetToDefaultsButton()->click();
    EXPECT_EQ(parts.manager.shortcut(GlobalShortcutKind::area), ShortcutConfig::defaultArea);
    view.reset();
}

template <typename T>
qsizetype countOf(const QWidget& view)
{
    return view.findChildren<T*>().size();
}

// Built after the first frame, the later sections come complete and follow the model as the
// first ones do.
TEST_F(ShortcutsPaneView, SectionsBuiltAfterTheFirstFrameMatchThoseBuiltAtOnce)
{
    const auto whole = makeView();
    auto view = makeView(true);
    ASSERT_LT(countOf<ShortcutRecorderModel>(*view), countOf<ShortcutRecorderModel>(*whole));
    pane->setGlobalEnabled(GlobalShortcutKind::history, false);
    view->resize(700, 900);
    view->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return countOf<ReadOnlyShortcutRow>(*view) == 9; }));
    EXPECT_EQ(countOf<ShortcutRecorderModel>(*view), countOf<ShortcutRecorderModel>(*whole));
    EXPECT_EQ(countOf<SingleKeyRecorderView>(*view), countOf<SingleKeyRecorderView>(*whole));

    ShortcutRecorderModel* history = nullptr;
    for (auto* row : view->findChildren<ShortcutRecorderModel*>())
        if (row->fields().label == displayName(GlobalShortcutKind::history))
            history = row;
    ASSERT_TRUE(history);
    EXPECT_FALSE(history->isInteractionEnabled());
    pane->setGlobalEnabled(GlobalShortcutKind::history, true);
    EXPECT_TRUE(history->isInteractionEnabled());
}

TEST_F(ShortcutsPaneView, TheKeyboardSettingsButtonSaysWhenNothingStarts)
{
    parts.writeKdeShortcuts("[org.kde.spectacle.desktop]\nRectangularRegionScreenShot=Ctrl+Shift+A,Meta+Shift+Print,Region\n");
    pane = parts.makePane();
    ASSERT_TRUE(pane->hasSystemConflict());
    auto view = makeView();
    view->show();
    QPushButton* settings = nullptr;
    for (auto* button : view->findChildren<QPushButton*>())
        if (button->text() == L10n::PreferencesShortcuts::openKeyboardShortcutsSettings())
            settings = button;
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->isVisible());
    // The banner's guide: three steps, above its buttons.
    const auto steps = view->findChildren<PreferencesGuideStep*>();
    ASSERT_EQ(steps.size(), 3);
    for (const auto* step : steps) {
        EXPECT_TRUE(step->isVisible());
        EXPECT_LT(step->mapTo(view.get(), QPoint()).y(), settings->mapTo(view.get(), QPoint()).y());
    }
    settings->click();
    EXPECT_EQ(dialogs.alerts.back(), L10n::PreferencesShortcuts::keyboardSettingsUnavailable());
}

TEST_F(ShortcutsPaneView, TheCardMasterSwitchHidesTheActionRows)
{
    PreferencesQuickAccessActionShortcutsSection section(*cards, suppression, parts.scheduler);
    section.show();
    EXPECT_TRUE(section.actionRows()->isVisible());
    section.masterSwitch()->click();
    EXPECT_FALSE(parts.cardShortcuts.isEnabled());
    EXPECT_FALSE(section.actionRows()->isVisible());
    cards->reset();
    EXPECT_TRUE(section.masterSwitch()->isChecked());
    EXPECT_TRUE(section.actionRows()->isVisible());
}

}  // namespace

// A desktop that lets no program set global shortcuts: the status shows the commands to bind in
// its keyboard settings in place of the clash check, and goes back once the desktop offers them.
TEST_F(ShortcutsPaneView, ADesktopWithoutGlobalShortcutsListsTheCommandsToBindThere)
{
    parts.writeKdeShortcuts("[org.kde.spectacle.desktop]\n");
    pane = parts.makePane();
    auto view = std::make_unique<PreferencesShortcutsSettingsView>(PreferencesShortcutsSettingsView::Parts{
        .model = *pane,
        .cardShortcuts = *cards,
        .suppression = suppression,
        .scheduler = parts.scheduler,
        .dialogs = dialogs,
        .commandLineFor = [](GlobalShortcutKind kind) {
            return kind == GlobalShortcutKind::area ? u"dezavovuru --action=captureArea"_s : QString();
        }});
    view->resize(700, 900);
    view->show();
    const auto shown = [&](const QString& text) {
        for (const QLabel* label : view->statusSection()->findChildren<QLabel*>())
            if (label->text() == text)
                return label->isVisible();
        return false;
    };
    namespace PS = L10n::PreferencesShortcuts;
    EXPECT_TRUE(shown(PS::noConflictsDetected()));
    EXPECT_FALSE(shown(PS::hotKeysNotOffered()));

    registrar.setOffersHotKeys(false);
    EXPECT_TRUE(shown(PS::hotKeysNotOffered()));
    EXPECT_TRUE(shown(u"dezavovuru --action=captureArea"_s));
    EXPECT_TRUE(shown(displayName(GlobalShortcutKind::area)));
    EXPECT_FALSE(shown(displayName(GlobalShortcutKind::fullscreen))) << "a shortcut without a command is not listed";
    EXPECT_FALSE(shown(PS::noConflictsDetected()));
    EXPECT_FALSE(shown(PS::systemConflictTitle()));

    registrar.setOffersHotKeys(true);
    EXPECT_FALSE(shown(PS::hotKeysNotOffered()));
    EXPECT_TRUE(shown(PS::noConflictsDetected()));
    view.reset();
}

// The status section says which of the three the clash check found: a clash, none, or nothing it
// could read on this desktop.
TEST_F(ShortcutsPaneView, TheStatusSaysWhenTheDesktopsShortcutsCouldNotBeRead)
{
    namespace PS = L10n::PreferencesShortcuts;
    const struct {
        const char* name;
        std::optional<QByteArray> kdeShortcuts;  // none: the desktop keeps no file to read
        QString shownTitle;
    } cases[] = {
        {"nothing to read", std::nullopt, PS::conflictsUnchecked()},
        {"read, no clash", QByteArray("[org.kde.spectacle.desktop]\n"), PS::noConflictsDetected()},
        {"read, a clash",
         QByteArray("[org.kde.spectacle.desktop]\nRectangularRegionScreenShot=Ctrl+Shift+A,Meta+Shift+Print,Region\n"),
         PS::systemConflictTitle()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(parts.home.path() + u"/.config/kglobalshortcutsrc"_s);
        if (c.kdeShortcuts)
            parts.writeKdeShortcuts(*c.kdeShortcuts);
        pane = parts.makePane();
        auto view = makeView();
        view->resize(700, 900);
        view->show();
        const auto shown = [&](const QString& text) {
            for (const QLabel* label : view->statusSection()->findChildren<QLabel*>())
                if (label->text() == text)
                    return label->isVisible();
            return false;
        };
        for (const QString& title : {PS::conflictsUnchecked(), PS::noConflictsDetected(), PS::systemConflictTitle()})
            EXPECT_EQ(shown(title), title == c.shownTitle) << title.toStdString();
        EXPECT_EQ(shown(PS::conflictsUncheckedDescription()), c.shownTitle == PS::conflictsUnchecked());
    }
}

// Where the desktop bound another key than the row's, the row shows the desktop's key and says
// that the desktop chose it; bound as asked again, the row shows its own key and says nothing.
TEST_F(ShortcutsPaneView, ARowShowsTheKeyTheDesktopBoundInPlaceOfItsOwn)
{
    auto view = makeView();
    view->resize(700, 900);
    view->show();
    ShortcutRecorderView* area = nullptr;
    for (auto* row : view->findChildren<ShortcutRecorderView*>())
        for (const QLabel* label : row->findChildren<QLabel*>())
            if (label->text() == displayName(GlobalShortcutKind::area))
                area = row;
    ASSERT_TRUE(area);
    const auto* highlight = area->findChild<ShortcutValidationHighlight*>();
    ASSERT_TRUE(highlight);
    const QStringList own = ShortcutConfig::defaultArea.displayParts();
    EXPECT_EQ(area->shownKeyCaps(), own);
    EXPECT_FALSE(highlight->issue());

    registrar.setDesktopChosenKey(KeyboardShortcutManager::areaHotkeyID, QStringList{u"Ctrl"_s, u"Alt"_s, u"F9"_s});
    EXPECT_EQ(area->shownKeyCaps(), (QStringList{u"Ctrl"_s, u"Alt"_s, u"F9"_s}));
    ASSERT_TRUE(highlight->issue());
    EXPECT_EQ(highlight->issue()->message, L10n::ShortcutValidation::boundByDesktopAs(u"Ctrl+Alt+F9"_s));
    EXPECT_EQ(highlight->issue()->severity, ShortcutValidationSeverity::warning);
    EXPECT_EQ(parts.manager.shortcut(GlobalShortcutKind::area), ShortcutConfig::defaultArea) << "the user's setting stays";

    registrar.setDesktopChosenKey(KeyboardShortcutManager::areaHotkeyID, std::nullopt);
    EXPECT_EQ(area->shownKeyCaps(), own);
    EXPECT_FALSE(highlight->issue());
}

// Run by the test below in a process of its own, in the language it names; it prints the sentences
// the pane shows.
TEST_F(ShortcutsPaneView, SentencesInTheLanguageThisProcessWasStartedIn)
{
    if (qEnvironmentVariableIsEmpty(kPaneLanguageVariable))
        GTEST_SKIP() << "started by ShortcutsPaneView.NoSentenceStaysEnglishInAnotherLanguage";
    const auto view = makeView();
    for (const QString& sentence : sentencesShown(*view))
        std::printf("%s%s\n", kSentence.data(), qPrintable(sentence));
    std::fflush(stdout);
}

// In German no description or hint of the pane is the English text.
TEST_F(ShortcutsPaneView, NoSentenceStaysEnglishInAnotherLanguage)
{
    if (!qEnvironmentVariableIsEmpty(kPaneLanguageVariable))
        GTEST_SKIP() << "the run of one language";
    const QStringList english = sentencesShown(*makeView());
    ASSERT_GT(english.size(), 20);
    ASSERT_TRUE(english.contains(L10n::PreferencesShortcuts::scrollingCaptureDescription()));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPaneLanguageVariable), u"de"_s);
    environment.remove(u"GTEST_SHARD_INDEX"_s);
    environment.remove(u"GTEST_TOTAL_SHARDS"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=ShortcutsPaneView.SentencesInTheLanguageThisProcessWasStartedIn"_s});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitCode(), 0);
    QStringList german;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(kSentence))
            german << line.mid(kSentence.size());
    ASSERT_GT(german.size(), 20);
    QStringList untranslated;
    for (const QString& sentence : german)
        if (english.contains(sentence))
            untranslated << sentence;
    EXPECT_EQ(untranslated, QStringList());
}
