#include "Features/Preferences/Models/PreferencesShortcutsSettingsModel.h"

#include "Features/Preferences/Models/PreferencesQuickAccessActionShortcutsModel.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"
#include "support/FakeHotKeyRegistrar.h"

#include "ShortcutsPaneParts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = GlobalShortcutKind;

namespace {

constexpr uint32_t kCmd = ShortcutConfig::commandMask, kShift = ShortcutConfig::shiftMask, kOpt = ShortcutConfig::optionMask,
                   kFn = ShortcutConfig::fnMask;
constexpr ShortcutConfig kCtrlShift5{23, kCmd | kShift};
constexpr ShortcutConfig kCtrlShift6{22, kCmd | kShift};

QString errorText(const std::optional<ShortcutValidationIssue>& issue)
{
    return issue && issue->severity == ShortcutValidationSeverity::error ? issue->message : QString();
}

class ShortcutsPaneModel : public testing::Test {
protected:
    FakeHotKeyRegistrar registrar;
    ShortcutsPaneParts parts{registrar};
    std::unique_ptr<PreferencesShortcutsSettingsModel> pane = parts.makePane();

    std::optional<QByteArray> stored(const QString& key) const { return parts.defaults.data(key); }
};

TEST_F(ShortcutsPaneModel, ARecordingThatAnotherSwitchedOnKindUsesIsRefusedAndNothingIsStored)
{
    ASSERT_TRUE(pane->handleGlobalShortcutChange(ShortcutConfig::defaultFullscreen, Kind::fullscreen));
    const QByteArray before = stored(u"fullscreenShortcut"_s).value_or(QByteArray());
    EXPECT_FALSE(pane->handleGlobalShortcutChange(ShortcutConfig::defaultArea, Kind::fullscreen));
    EXPECT_EQ(errorText(pane->globalIssue(Kind::fullscreen)), u"Already used by Dezavovuru."_s);
    EXPECT_EQ(pane->globalShortcut(Kind::fullscreen), ShortcutConfig::defaultFullscreen);
    EXPECT_EQ(parts.manager.shortcut(Kind::fullscreen), ShortcutConfig::defaultFullscreen);
    EXPECT_EQ(stored(u"fullscreenShortcut"_s).value_or(QByteArray()), before);

    // With the area kind off the same keys go in; switching it back on is then refused.
    pane->setGlobalEnabled(Kind::area, false);
    EXPECT_TRUE(pane->handleGlobalShortcutChange(ShortcutConfig::defaultArea, Kind::fullscreen));
    EXPECT_FALSE(pane->globalIssue(Kind::fullscreen));
    EXPECT_EQ(ShortcutConfig::fromJson(*stored(u"fullscreenShortcut"_s)), ShortcutConfig::defaultArea);
    pane->setGlobalEnabled(Kind::area, true);
    EXPECT_FALSE(pane->isGlobalEnabled(Kind::area));
    EXPECT_FALSE(parts.manager.isShortcutEnabled(Kind::area));
    EXPECT_EQ(errorText(pane->globalIssue(Kind::area)), u"Already used by Capture Fullscreen."_s);
    // Switching a row off drops its issue.
    pane->setGlobalEnabled(Kind::area, false);
    EXPECT_FALSE(pane->globalIssue(Kind::area));
}

TEST_F(ShortcutsPaneModel, ClearingAlwaysSucceedsAndIsStoredApartFromSwitchingOff)
{
    EXPECT_FALSE(pane->handleGlobalShortcutChange(ShortcutConfig::defaultArea, Kind::fullscreen));
    ASSERT_TRUE(pane->globalIssue(Kind::fullscreen));
    EXPECT_TRUE(pane->handleGlobalShortcutChange(std::nullopt, Kind::fullscreen));
    EXPECT_FALSE(pane->globalIssue(Kind::fullscreen));
    EXPECT_EQ(pane->globalShortcut(Kind::fullscreen), std::nullopt);
    EXPECT_TRUE(parts.defaults.stringArray(u"shortcuts.clearedGlobalActions"_s)->contains(u"fullscreen"_s));
    EXPECT_FALSE(registrar.registration(KeyboardShortcutManager::fullscreenHotkeyID));
    EXPECT_TRUE(pane->isGlobalEnabled(Kind::fullscreen));
}

TEST_F(ShortcutsPaneModel, AKdeScreenshotKeyWarnsAndRaisesTheBannerOnlyForTheFourCaptureKinds)
{
    parts.writeKdeShortcuts("[org.kde.spectacle.desktop]\nFullScreenScreenShot=Ctrl+Shift+5,Shift+Print,Capture Entire Desktop\n"
                            "RectangularRegionScreenShot=Ctrl+Shift+6,Meta+Shift+Print,Capture Rectangular Region\n");
    pane = parts.makePane();
    EXPECT_FALSE(pane->hasSystemConflict());

    // Text recognition on a desktop key: nothing warns, no banner.
    EXPECT_TRUE(pane->handleGlobalShortcutChange(kCtrlShift6, Kind::ocr));
    EXPECT_FALSE(pane->globalIssue(Kind::ocr));
    EXPECT_FALSE(pane->hasSystemConflict());

    EXPECT_TRUE(pane->handleGlobalShortcutChange(kCtrlShift5, Kind::fullscreen));
    const auto warning = pane->globalIssue(Kind::fullscreen);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->severity, ShortcutValidationSeverity::warning);
    EXPECT_TRUE(warning->message.startsWith(u"Matches "_s)) << warning->message.toStdString();
    EXPECT_EQ(parts.manager.shortcut(Kind::fullscreen), kCtrlShift5);
    EXPECT_TRUE(pane->hasSystemConflict());

    // Switching the kind off takes the banner away at once.
    pane->setGlobalEnabled(Kind::fullscreen, false);
    EXPECT_FALSE(pane->hasSystemConflict());
}

TEST_F(ShortcutsPaneModel, TheManualRecheckAnswersAfterItsDelayAndOnlyToALivePane)
{
    parts.manager.setShortcut(Kind::fullscreen, kCtrlShift5);
    EXPECT_FALSE(pane->hasSystemConflict());
    parts.writeKdeShortcuts("[org.kde.spectacle.desktop]\nFullScreenScreenShot=Ctrl+Shift+5,Shift+Print,Full\n");
    pane->refreshSystemConflict();
    EXPECT_TRUE(pane->isRefreshingConflict());
    EXPECT_EQ(pane->refreshSymbol(), u"arrow.triangle.2.circlepath"_s);
    EXPECT_FALSE(pane->hasSystemConflict());
    parts.scheduler.advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(pane->isRefreshingConflict());
    parts.scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(pane->hasSystemConflict());
    EXPECT_FALSE(pane->isRefreshingConflict());
    EXPECT_EQ(pane->refreshSymbol(), u"arrow.clockwise"_s);

    // A pane closed before the answer gets none.
    pane->refreshSystemConflict();
    pane.reset();
    parts.scheduler.advance(std::chrono::milliseconds(300));
}

TEST_F(ShortcutsPaneModel, OverlayKeysWithoutModifiersPairWithTheirParentAndWithModifiersAreCheckedLikeHotKeys)
{
    using O = CaptureOverlayShortcutKind;
    // The A key alone, the same key as the area shortcut's: fine.
    EXPECT_TRUE(pane->handleCaptureOverlayShortcutChange(AreaSelectionOverlayShortcut{0, 0}, O::applicationCapture));
    // Ctrl+Shift+A is the area hot key.
    EXPECT_FALSE(pane->handleCaptureOverlayShortcutChange(AreaSelectionOverlayShortcut{0, kCmd | kShift}, O::applicationCapture));
    EXPECT_EQ(errorText(pane->overlayIssue(O::applicationCapture)), u"Already used by Dezavovuru."_s);
    // An independent key of its own is registered as a hot key.
    EXPECT_TRUE(pane->handleCaptureOverlayShortcutChange(AreaSelectionOverlayShortcut{22, kCmd | kOpt}, O::applicationRecording));
    EXPECT_FALSE(pane->overlayIssue(O::applicationRecording));
    EXPECT_TRUE(registrar.registration(KeyboardShortcutManager::applicationRecordingHotkeyID));
    // The other overlay key cannot take it.
    EXPECT_FALSE(pane->handleCaptureOverlayShortcutChange(AreaSelectionOverlayShortcut{22, kCmd | kOpt}, O::applicationCapture));
    EXPECT_EQ(errorText(pane->overlayIssue(O::applicationCapture)), u"Already used by Application Recording."_s);
    // Cleared is stored as null, not as the default.
    EXPECT_TRUE(pane->handleCaptureOverlayShortcutChange(std::nullopt, O::applicationRecording));
    EXPECT_EQ(stored(u"shortcuts.recording.applicationCapture"_s), QByteArray("null"));
    EXPECT_EQ(parts.makePane()->overlayShortcut(O::applicationRecording), std::nullopt);
}

TEST_F(ShortcutsPaneModel, ThePaneWideSwitchAsksBeforeItTurnsEveryShortcutOff)
{
    pane->setShortcutsEnabled(false);
    EXPECT_TRUE(pane->showDisableConfirmation());
    EXPECT_TRUE(pane->shortcutsEnabled());
    EXPECT_TRUE(parts.manager.isEnabled());
    EXPECT_FALSE(registrar.registered().empty());
    pane->cancelDisable();
    EXPECT_FALSE(pane->showDisableConfirmation());
    EXPECT_TRUE(pane->shortcutsEnabled());

    pane->setShortcutsEnabled(false);
    pane->confirmDisable();
    EXPECT_FALSE(pane->shortcutsEnabled());
    EXPECT_FALSE(parts.manager.isEnabled());
    EXPECT_EQ(parts.defaults.boolValue(u"shortcutsEnabled"_s), false);
    EXPECT_TRUE(registrar.registered().empty());
    EXPECT_FALSE(pane->showsFnAccessibilityHint());

    pane->setShortcutsEnabled(true);
    EXPECT_TRUE(parts.manager.isEnabled());
    EXPECT_FALSE(registrar.registered().empty());
}

TEST_F(ShortcutsPaneModel, TheFnHintShowsWhileASwitchedOnSetShortcutUsesFn)
{
    EXPECT_FALSE(pane->accessibilityGranted());
    EXPECT_FALSE(pane->showsFnAccessibilityHint());
    ASSERT_TRUE(pane->handleGlobalShortcutChange(ShortcutConfig{5, kCmd | kFn}, Kind::videoEditor));
    EXPECT_TRUE(pane->showsFnAccessibilityHint());
    pane->setGlobalEnabled(Kind::videoEditor, false);
    EXPECT_FALSE(pane->showsFnAccessibilityHint());
    pane->setGlobalEnabled(Kind::videoEditor, true);
    EXPECT_TRUE(pane->showsFnAccessibilityHint());
    pane->handleGlobalShortcutChange(std::nullopt, Kind::videoEditor);
    EXPECT_FALSE(pane->showsFnAccessibilityHint());
}

TEST_F(ShortcutsPaneModel, TheKeyboardSettingsButtonSaysWhenNothingStarts)
{
    EXPECT_FALSE(pane->openSystemKeyboardSettings());
    parts.keyboardSettings = SystemShortcutReader::Command{u"systemsettings"_s, {u"kcm_keys"_s}};
    parts.startSucceeds = false;
    EXPECT_FALSE(pane->openSystemKeyboardSettings());
    parts.startSucceeds = true;
    EXPECT_TRUE(pane->openSystemKeyboardSettings());
    EXPECT_EQ(parts.startedPrograms.back(), u"systemsettings"_s);
}

TEST_F(ShortcutsPaneModel, SectionResetsRestoreTheirOwnRowsAndSwitchThemOn)
{
    struct Case {
        ShortcutSettingsSection section;
        Kind edited;
        std::optional<ShortcutConfig> expected;
        Kind untouched;
    };
    const Case cases[] = {
        {ShortcutSettingsSection::capture, Kind::smartElement, ShortcutConfig::defaultSmartElement, Kind::videoEditor},
        {ShortcutSettingsSection::recording, Kind::pauseResumeRecording, std::nullopt, Kind::history},
        {ShortcutSettingsSection::tools, Kind::videoEditor, ShortcutConfig::defaultVideoEditor, Kind::ocr},
        {ShortcutSettingsSection::history, Kind::history, ShortcutConfig::defaultHistory, Kind::recording},
    };
    uint32_t key = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.section));
        pane = parts.makePane();
        const ShortcutConfig custom{key++, kCmd | kOpt | kShift}, other{key++, kCmd | kOpt | kShift};
        ASSERT_TRUE(pane->handleGlobalShortcutChange(custom, c.edited));
        pane->setGlobalEnabled(c.edited, false);
        ASSERT_TRUE(pane->handleGlobalShortcutChange(other, c.untouched));
        pane->resetSection(c.section);
        EXPECT_EQ(pane->globalShortcut(c.edited), c.expected);
        EXPECT_EQ(parts.manager.shortcut(c.edited), c.expected);
        EXPECT_TRUE(pane->isGlobalEnabled(c.edited));
        EXPECT_TRUE(parts.manager.isShortcutEnabled(c.edited));
        EXPECT_EQ(parts.manager.shortcut(c.untouched), other);
    }
    // The recording controls are cleared by the user, not merely unset.
    const auto cleared = parts.defaults.stringArray(u"shortcuts.clearedGlobalActions"_s).value_or(QStringList());
    for (const QString& control : {u"pauseResumeRecording"_s, u"togglePenRecording"_s, u"restartRecording"_s, u"deleteRecording"_s})
        EXPECT_TRUE(cleared.contains(control)) << control.toStdString();
}

TEST_F(ShortcutsPaneModel, AResetFlagsTheDefaultsThatClashWithShortcutsItDidNotTouch)
{
    // Open Video Editor takes Ctrl+Shift+3 while the full-screen kind has other keys.
    ASSERT_TRUE(pane->handleGlobalShortcutChange(kCtrlShift5, Kind::fullscreen));
    ASSERT_TRUE(pane->handleGlobalShortcutChange(ShortcutConfig::defaultFullscreen, Kind::videoEditor));
    pane->resetSection(ShortcutSettingsSection::capture);
    // Stored all the same, as a reset does, but the row says why it cannot fire.
    EXPECT_EQ(parts.manager.shortcut(Kind::fullscreen), ShortcutConfig::defaultFullscreen);
    EXPECT_EQ(errorText(pane->globalIssue(Kind::fullscreen)), u"Already used by Open Video Editor."_s);

    // The pane-wide reset puts Open Video Editor back too: nothing clashes then.
    pane->resetToDefaults();
    EXPECT_FALSE(pane->globalIssue(Kind::fullscreen));
    EXPECT_FALSE(pane->globalIssue(Kind::videoEditor));
}

TEST_F(ShortcutsPaneModel, ResetToDefaultsRestoresEverySectionAndLeavesTheSwitchAlone)
{
    using A = AnnotateActionShortcutKind;
    ASSERT_TRUE(pane->handleGlobalShortcutChange(kCtrlShift5, Kind::recording));
    pane->setGlobalEnabled(Kind::history, false);
    ASSERT_TRUE(pane->handleAnnotateActionShortcutChange(std::nullopt, A::copyAndClose));
    ASSERT_TRUE(pane->handleAnnotateActionShortcutChange(ShortcutConfig{2, kCmd | kOpt}, A::autoRedactSensitiveData));
    pane->setAnnotateActionEnabled(A::togglePin, false);
    ASSERT_TRUE(pane->handleAnnotateToolShortcutChange(u'q', AnnotationToolType::rectangle));
    pane->setToolEnabled(AnnotationToolType::oval, false);
    pane->setOpenEditorShortcutEnabled(true);
    ASSERT_TRUE(pane->handleToggleModeShortcutChange(std::nullopt));
    parts.cardShortcuts.setEnabled(false);
    ASSERT_TRUE(pane->handleCaptureOverlayShortcutChange(std::nullopt, CaptureOverlayShortcutKind::applicationCapture));
    pane->setShortcutsEnabled(false);
    pane->confirmDisable();

    pane->resetToDefaults();

    EXPECT_FALSE(pane->shortcutsEnabled());
    EXPECT_EQ(parts.manager.shortcut(Kind::recording), ShortcutConfig::defaultRecording);
    EXPECT_TRUE(parts.manager.isShortcutEnabled(Kind::history));
    EXPECT_EQ(pane->annotateActionShortcut(A::copyAndClose), AnnotateShortcutManager::defaultCopyAndClose);
    EXPECT_EQ(parts.annotate.shortcut(A::copyAndClose), AnnotateShortcutManager::defaultCopyAndClose);
    EXPECT_EQ(parts.annotate.shortcut(A::autoRedactSensitiveData), std::nullopt);
    EXPECT_EQ(stored(AnnotateShortcutManager::defaultsKey(A::autoRedactSensitiveData)), QByteArray("null"));
    EXPECT_TRUE(pane->isAnnotateActionEnabled(A::togglePin));
    EXPECT_TRUE(parts.annotate.disabledActionShortcuts().empty());
    EXPECT_EQ(pane->toolKey(AnnotationToolType::rectangle), u'r');
    EXPECT_TRUE(pane->isToolEnabled(AnnotationToolType::oval));
    EXPECT_EQ(parts.openEditorShortcut, QuickAccessManager::defaultOpenEditorShortcut);
    EXPECT_FALSE(parts.openEditorEnabled);
    EXPECT_EQ(parts.history.toggleModeShortcut(), HistoryFloatingManager::defaultToggleModeShortcut);
    EXPECT_TRUE(parts.history.isToggleModeShortcutEnabled());
    EXPECT_TRUE(parts.cardShortcuts.isEnabled());
    EXPECT_FALSE(parts.defaults.hasStoredValue(u"shortcuts.area.applicationCapture"_s));
    EXPECT_EQ(pane->overlayShortcut(CaptureOverlayShortcutKind::applicationCapture), (AreaSelectionOverlayShortcut{0, 0}));
    for (const auto& info : kGlobalShortcutKinds)
        EXPECT_FALSE(pane->globalIssue(info.kind)) << toRaw(info.kind).toString().toStdString();
}

TEST_F(ShortcutsPaneModel, TheOpenEditorKeyIsRefusedWhereAnotherHotKeyHoldsIt)
{
    // X grants a combination to one grab: Ctrl+Shift+A belongs to the area shortcut.
    EXPECT_FALSE(pane->handleOpenEditorShortcutChange(ShortcutConfig::defaultArea));
    EXPECT_EQ(errorText(pane->openEditorIssue()), u"Already used by Dezavovuru."_s);
    EXPECT_EQ(parts.openEditorShortcut, std::nullopt);
    const ShortcutConfig free{37, kCmd | kOpt};
    EXPECT_TRUE(pane->handleOpenEditorShortcutChange(free));
    EXPECT_FALSE(pane->openEditorIssue());
    EXPECT_EQ(parts.openEditorShortcut, free);
    // Switching it on checks the key it has.
    pane->setOpenEditorShortcutEnabled(true);
    EXPECT_TRUE(parts.openEditorEnabled);
    // A global row cannot take the key of the switched-on open-editor shortcut either.
    EXPECT_FALSE(pane->handleGlobalShortcutChange(free, Kind::ocr));
}

TEST_F(ShortcutsPaneModel, EditorActionsAreCheckedAgainstEachOtherAndTheGlobalShortcuts)
{
    using A = AnnotateActionShortcutKind;
    const ShortcutConfig ctrlU{32, kCmd};
    EXPECT_FALSE(pane->handleAnnotateActionShortcutChange(ctrlU, A::copyAndClose));
    EXPECT_EQ(errorText(pane->annotateActionIssue(A::copyAndClose)), u"Already used by Cloud Upload."_s);
    EXPECT_EQ(parts.annotate.shortcut(A::copyAndClose), AnnotateShortcutManager::defaultCopyAndClose);
    pane->setAnnotateActionEnabled(A::cloudUpload, false);
    EXPECT_TRUE(pane->handleAnnotateActionShortcutChange(ctrlU, A::copyAndClose));
    EXPECT_FALSE(pane->annotateActionIssue(A::copyAndClose));
    EXPECT_EQ(ShortcutConfig::fromJson(*stored(AnnotateShortcutManager::defaultsKey(A::copyAndClose))), ctrlU);
    // Switching Cloud Upload on again is refused.
    pane->setAnnotateActionEnabled(A::cloudUpload, true);
    EXPECT_FALSE(pane->isAnnotateActionEnabled(A::cloudUpload));
    EXPECT_EQ(errorText(pane->annotateActionIssue(A::cloudUpload)), u"Already used by Copy & Close."_s);
    // A global shortcut's keys are refused too; clearing always goes in.
    EXPECT_FALSE(pane->handleAnnotateActionShortcutChange(ShortcutConfig::defaultArea, A::togglePin));
    EXPECT_TRUE(pane->handleAnnotateActionShortcutChange(std::nullopt, A::togglePin));
    EXPECT_FALSE(pane->annotateActionIssue(A::togglePin));
}

TEST_F(ShortcutsPaneModel, ToolKeysClashOnlyWithSwitchedOnTools)
{
    using T = AnnotationToolType;
    EXPECT_FALSE(pane->handleAnnotateToolShortcutChange(u'r', T::oval));
    EXPECT_EQ(errorText(pane->toolIssue(T::oval)), L10n::ShortcutValidation::alreadyUsedBy(displayName(T::rectangle)));
    EXPECT_EQ(pane->toolKey(T::oval), u'o');
    pane->setToolEnabled(T::rectangle, false);
    EXPECT_TRUE(pane->handleAnnotateToolShortcutChange(u'r', T::oval));
    EXPECT_FALSE(pane->toolIssue(T::oval));
    EXPECT_EQ(parts.defaults.string(u"annotate.shortcut.oval"_s), u"r"_s);
    // A switched-off row names no clashing tool; switching it on is refused naming the other.
    EXPECT_EQ(pane->conflictForTool(T::rectangle), std::nullopt);
    pane->setToolEnabled(T::rectangle, true);
    EXPECT_FALSE(pane->isToolEnabled(T::rectangle));
    EXPECT_EQ(errorText(pane->toolIssue(T::rectangle)), L10n::ShortcutValidation::alreadyUsedBy(displayName(T::oval)));

    pane->resetSection(ShortcutSettingsSection::annotateToolKeys);
    for (const T tool : AnnotateShortcutManager::configurableTools) {
        EXPECT_EQ(pane->toolKey(tool), defaultShortcut(tool));
        EXPECT_TRUE(pane->isToolEnabled(tool));
        EXPECT_FALSE(pane->toolIssue(tool));
    }
}

TEST_F(ShortcutsPaneModel, ToolContexts)
{
    using T = AnnotationToolType;
    EXPECT_EQ(PreferencesShortcutsSettingsModel::toolContext(T::pencil), AnnotationToolContext::both);
    EXPECT_EQ(PreferencesShortcutsSettingsModel::toolContext(T::highlighter), AnnotationToolContext::both);
    EXPECT_EQ(PreferencesShortcutsSettingsModel::toolContext(T::text), AnnotationToolContext::dadevovizaOnly);
    EXPECT_EQ(PreferencesShortcutsSettingsModel::toolContext(T::blur), AnnotationToolContext::dadevovizaOnly);
    EXPECT_EQ(PreferencesShortcutsSettingsModel::toolContext(T::crop), AnnotationToolContext::dadevovizaOnly);
}

TEST_F(ShortcutsPaneModel, TheToggleModeKeyIsStoredWithoutChecksAndIsEditableOnlyWithThePanelOn)
{
    EXPECT_TRUE(pane->handleToggleModeShortcutChange(ShortcutConfig::defaultArea));
    EXPECT_EQ(ShortcutConfig::fromJson(*stored(u"history.toggleModeShortcut"_s)), ShortcutConfig::defaultArea);
    EXPECT_TRUE(pane->handleToggleModeShortcutChange(std::nullopt));
    EXPECT_FALSE(parts.defaults.hasStoredValue(u"history.toggleModeShortcut"_s));
    EXPECT_TRUE(pane->isToggleModeRowEditable());
    parts.history.setEnabled(false);
    EXPECT_FALSE(pane->isToggleModeRowEditable());
    pane->resetSection(ShortcutSettingsSection::history);
    EXPECT_EQ(parts.history.toggleModeShortcut(), HistoryFloatingManager::defaultToggleModeShortcut);
}

TEST_F(ShortcutsPaneModel, ARowWhoseGrabAnotherProgramHoldsSaysSo)
{
    const ShortcutConfig taken{31, kCmd | kOpt};
    registrar.markTaken({taken.keyCode, taken.modifiers});
    EXPECT_TRUE(pane->handleGlobalShortcutChange(taken, Kind::cloudUploads));
    const auto issue = pane->globalIssue(Kind::cloudUploads);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->severity, ShortcutValidationSeverity::warning);
    EXPECT_EQ(issue->message, L10n::ShortcutValidation::heldByAnotherProgram());
    // A pane built later shows it at once; other keys take the warning away.
    EXPECT_TRUE(parts.makePane()->globalIssue(Kind::cloudUploads));
    EXPECT_TRUE(pane->handleGlobalShortcutChange(ShortcutConfig{31, kCmd | kShift | kOpt}, Kind::cloudUploads));
    EXPECT_FALSE(pane->globalIssue(Kind::cloudUploads));
}

// --- Card action shortcuts

class CardShortcutsSection : public ShortcutsPaneModel {
protected:
    std::unique_ptr<PreferencesQuickAccessActionShortcutsModel> section = parts.makeCardSection();
};

TEST_F(CardShortcutsSection, RecordingsAreCheckedInOrder)
{
    using Q = QuickAccessActionKind;
    struct Case {
        ShortcutConfig shortcut;
        bool stored;
        std::optional<ShortcutValidationSeverity> severity;
        QString message;
    };
    const Case cases[] = {
        {{1, kShift}, false, ShortcutValidationSeverity::error, L10n::ShortcutValidation::quickAccessModifierRequired()},
        {{8, kCmd | kFn}, false, ShortcutValidationSeverity::error, L10n::ShortcutValidation::quickAccessFnUnsupported()},
        {{8, kCmd}, false, ShortcutValidationSeverity::error, u"Already used by Copy."_s},
        {ShortcutConfig::defaultArea, true, ShortcutValidationSeverity::warning, u"Overrides Dezavovuru while you hover a card."_s},
        {{3, kCmd | kOpt}, true, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        section->reset();
        EXPECT_EQ(section->handleChange(c.shortcut, Q::saveOrOpen), c.stored);
        EXPECT_EQ(section->shortcut(Q::saveOrOpen), c.stored ? c.shortcut : QuickAccessActionShortcutStore::defaultShortcut(Q::saveOrOpen));
        const auto issue = section->issue(Q::saveOrOpen);
        EXPECT_EQ(issue ? std::optional(issue->severity) : std::nullopt, c.severity);
        if (issue)
            EXPECT_EQ(issue->message, c.message);
    }
}

TEST_F(CardShortcutsSection, SwitchesClearingAndReset)
{
    using Q = QuickAccessActionKind;
    section->setEnabled(Q::copy, false);
    EXPECT_TRUE(section->handleChange(ShortcutConfig{8, kCmd}, Q::saveOrOpen));
    section->setEnabled(Q::copy, true);
    EXPECT_FALSE(section->isEnabled(Q::copy));
    EXPECT_EQ(section->issue(Q::copy)->message, u"Already used by Save / Open."_s);
    // A global shortcut switched off shadows nothing.
    parts.manager.setShortcutEnabled(false, Kind::area);
    EXPECT_TRUE(section->handleChange(ShortcutConfig::defaultArea, Q::edit));
    EXPECT_FALSE(section->issue(Q::edit));
    // Cleared survives a new store.
    EXPECT_TRUE(section->handleChange(std::nullopt, Q::dismiss));
    EXPECT_EQ(QuickAccessActionShortcutStore(parts.defaults).shortcut(Q::dismiss), std::nullopt);

    section->setMasterEnabled(false);
    section->reset();
    EXPECT_TRUE(section->isMasterEnabled());
    for (const auto& info : kQuickAccessActionKinds) {
        EXPECT_EQ(section->shortcut(info.kind), QuickAccessActionShortcutStore::defaultShortcut(info.kind));
        EXPECT_TRUE(section->isEnabled(info.kind));
        EXPECT_FALSE(section->issue(info.kind));
    }
    // An action taken off the card keeps its row, with a note saying so.
    parts.cardConfiguration.setEnabled(Q::copy, true);
    EXPECT_EQ(section->footnote(Q::copy), L10n::PreferencesShortcuts::cardActionsHoverFootnote());
    parts.cardConfiguration.setEnabled(Q::copy, false);
    EXPECT_EQ(section->footnote(Q::copy), L10n::PreferencesQuickAccess::actionDisabledFootnote());
}

}  // namespace
