#include "Features/Onboarding/VuroOnboardingModel.h"

#include "Shared/Localization/Texts/Onboarding.h"
#include "support/FeatureTourRig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Action = VuroOnboardingModel::PermissionAction;

TEST(VuroOnboardingModel, PermissionRowFollowsTheCaptureState)
{
    namespace O = L10n::Onboarding;
    const struct {
        const char* name;
        bool granted;
        bool probeGrants;
        QStringList issues;
        QString description;
        PermissionRowStatus status;
        Action action;
    } cases[] = {
        {"not granted", false, false, {}, O::requiredForCaptures(), PermissionRowStatus::needsAction(O::grantAccess()),
         Action::requestPermission},
        {"granted for a new instance only", false, true, {}, O::relaunchToActivateDescription(),
         PermissionRowStatus::needsAction(O::relaunchToActivateAction()), Action::relaunch},
        {"granted", true, false, {}, O::requiredForCaptures(), PermissionRowStatus::granted(), Action::none},
        {"granted, the installation needs attention", true, false, {u"Installed outside its place."_s}, u"Installed outside its place."_s,
         PermissionRowStatus::blocked(O::unavailable(), O::refreshStatus()), Action::checkPermission},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        FeatureTourRig rig(defaults);
        rig.permission->granted = c.granted;
        rig.probeGrants = c.probeGrants;
        rig.health.issues = c.issues;
        rig.make();
        VuroOnboardingModel model(rig.dependencies());
        QSignalSpy changed(&model, &VuroOnboardingModel::permissionPresentationChanged);
        ASSERT_TRUE(rig.check());
        EXPECT_GE(changed.size(), c.action == Action::requestPermission ? 0 : 1);
        const VuroOnboardingModel::PermissionPresentation shown = model.permissionPresentation();
        EXPECT_EQ(shown.description, c.description);
        EXPECT_EQ(shown.status, c.status);
        EXPECT_EQ(shown.action, c.action);
    }
}

TEST(VuroOnboardingModel, TheButtonDoesWhatTheRowSays)
{
    {
        SCOPED_TRACE("a request for a permission that is still missing");
        UserDefaults defaults{QString()};
        FeatureTourRig rig(defaults);
        rig.permission->granted = false;
        rig.permission->grantOnRequest = true;
        rig.make();
        VuroOnboardingModel model(rig.dependencies());
        ASSERT_TRUE(rig.check());
        model.handleScreenRecordingAction();
        EXPECT_TRUE(QTest::qWaitFor([&] { return model.permissionPresentation().action == Action::none; }));
        EXPECT_EQ(rig.relaunches, 0);
    }
    {
        SCOPED_TRACE("a new check of a blocked permission");
        UserDefaults defaults{QString()};
        FeatureTourRig rig(defaults);
        rig.health.issues = {u"Quarantined."_s};
        rig.make();
        VuroOnboardingModel model(rig.dependencies());
        ASSERT_TRUE(rig.check());
        const int preflights = rig.permission->preflights;
        rig.health.issues.clear();
        model.handleScreenRecordingAction();
        EXPECT_TRUE(QTest::qWaitFor([&] { return model.permissionPresentation().action == Action::none; }));
        EXPECT_GT(rig.permission->preflights, preflights);
        EXPECT_EQ(rig.permission->requests, 0);
    }
    {
        SCOPED_TRACE("nothing for a granted permission");
        UserDefaults defaults{QString()};
        FeatureTourRig rig(defaults);
        rig.make();
        VuroOnboardingModel model(rig.dependencies());
        ASSERT_TRUE(rig.check());
        const int preflights = rig.permission->preflights;
        model.handleScreenRecordingAction();
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.permission->preflights, preflights);
        EXPECT_EQ(rig.permission->requests, 0);
    }
}

TEST(VuroOnboardingModel, RelaunchesOnceAndLogsAFailure)
{
    UserDefaults defaults{QString()};
    FeatureTourRig rig(defaults);
    rig.permission->granted = false;
    rig.probeGrants = true;
    rig.make();
    VuroOnboardingModel model(rig.dependencies());
    ASSERT_TRUE(rig.check());
    ASSERT_EQ(model.permissionPresentation().action, Action::relaunch);

    rig.relaunchError = AppRelaunchError{u"the new instance did not start"_s};
    model.handleScreenRecordingAction();
    EXPECT_EQ(rig.relaunches, 1);
    EXPECT_FALSE(model.isRelaunching());
    const QStringList failures = rig.log.lines().filter(u"Onboarding relaunch failed"_s);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(u"the new instance did not start"_s)) << failures.first().toStdString();
    EXPECT_TRUE(failures.first().contains(u"error"_s));
    EXPECT_EQ(model.permissionPresentation().action, Action::relaunch) << "the row still offers it";

    rig.relaunchError.reset();
    model.handleScreenRecordingAction();
    model.handleScreenRecordingAction();
    EXPECT_EQ(rig.relaunches, 2) << "a second press while the program quits starts none";
    EXPECT_TRUE(model.isRelaunching());
}

TEST(VuroOnboardingModel, FeaturesShowTheirCurrentShortcuts)
{
    UserDefaults defaults{QString()};
    FeatureTourRig rig(defaults);
    rig.make();
    KeyboardShortcutManager& shortcuts = *rig.shortcuts;
    const ShortcutConfig commandShiftFive{23, 0x300};
    shortcuts.setShortcut(GlobalShortcutKind::area, commandShiftFive);
    shortcuts.setShortcut(GlobalShortcutKind::recording, std::nullopt);
    const ShortcutConfig commandTwo{19, 0x100};
    shortcuts.setShortcut(GlobalShortcutKind::ocr, commandTwo);
    shortcuts.setShortcutEnabled(false, GlobalShortcutKind::ocr);

    const std::vector<VuroOnboardingModel::Feature> features = VuroOnboardingModel::features();
    ASSERT_EQ(features.size(), 4u);
    const struct {
        QString id;
        std::optional<QStringList> keys;
    } expected[] = {
        {u"area"_s, commandShiftFive.displayParts()},
        {u"recording"_s, std::nullopt},
        {u"ocr"_s, std::nullopt},
        {u"menubar"_s, std::nullopt},
    };
    for (std::size_t i = 0; i < features.size(); ++i) {
        SCOPED_TRACE(expected[i].id.toStdString());
        EXPECT_EQ(features[i].id, expected[i].id);
        EXPECT_EQ(VuroOnboardingModel::shortcutKeys(shortcuts, features[i].shortcut), expected[i].keys);
    }
    EXPECT_EQ(commandShiftFive.displayParts().size(), 3);
    EXPECT_EQ(commandShiftFive.displayParts().mid(0, 2), (QStringList{u"Ctrl"_s, u"Shift"_s}));
    EXPECT_EQ(features[3].title, L10n::Onboarding::completionMenubarHubTitle());

    shortcuts.setShortcutEnabled(true, GlobalShortcutKind::ocr);
    EXPECT_EQ(VuroOnboardingModel::shortcutKeys(shortcuts, GlobalShortcutKind::ocr), commandTwo.displayParts());
}

TEST(VuroOnboardingModel, GetStartedRecordsCompletionEvenWithoutThePermission)
{
    UserDefaults defaults{QString()};
    FeatureTourRig rig(defaults);
    rig.permission->granted = false;
    rig.make();
    VuroOnboardingModel model(rig.dependencies());
    ASSERT_TRUE(rig.check());
    model.finish();
    EXPECT_EQ(defaults.boolValue(u"onboardingCompleted"_s), true);
    EXPECT_EQ(rig.dismissals, 1);
}

// The tour names no key the desktop has not bound: where it has no tray or no global shortcuts
// (sway: no tray, a portal without them) the rows say which command to bind instead, and the tray
// row says there is none; with a tray and working hot keys the texts stay as they are.
TEST(VuroOnboardingModel, WithoutATrayOrHotKeysTheTourNamesCommands)
{
    namespace O = L10n::Onboarding;
    using K = GlobalShortcutKind;
    const struct {
        const char* name;
        bool tray;
        bool hotKeys;
        std::optional<QStringList> areaKeys;
        std::optional<QString> areaCommand;
        QString trayDetail;
    } cases[] = {
        {"a tray and hot keys", true, true, ShortcutConfig::defaultArea.displayParts(), std::nullopt, O::completionMenubarHubDetail()},
        {"no tray, hot keys", false, true, ShortcutConfig::defaultArea.displayParts(), std::nullopt, O::completionNoTrayDetail()},
        {"a tray, no hot keys", true, false, std::nullopt, u"dezavovuru --action=area"_s, O::completionMenubarHubDetail()},
        {"neither", false, false, std::nullopt, u"dezavovuru --action=area"_s, O::completionNoTrayDetail()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        FeatureTourRig rig(defaults);
        rig.hasTray = c.tray;
        rig.registrar.setOffersHotKeys(c.hotKeys);
        rig.make();
        VuroOnboardingModel model(rig.dependencies());
        EXPECT_EQ(model.shortcutKeys(K::area), c.areaKeys);
        EXPECT_EQ(model.startCommand(K::area), c.areaCommand);
        // A kind with a bound key names no command; the tray row has neither.
        EXPECT_EQ(model.startCommand(std::nullopt), std::nullopt);
        const auto features = VuroOnboardingModel::features();
        EXPECT_EQ(model.detail(features[3]), c.trayDetail);
        EXPECT_EQ(model.detail(features[0]), features[0].detail);
    }
}

// A portal answers for its hot keys after the tour is up: no key is shown before it binds one,
// and the tour hears of the answer, naming the key the desktop bound.
TEST(VuroOnboardingModel, KeysShowOnceTheDesktopBindsThem)
{
    using K = GlobalShortcutKind;
    UserDefaults defaults{QString()};
    FeatureTourRig rig(defaults);
    rig.hasTray = false;
    rig.registrar.setAnswersLater(true);
    rig.make();
    VuroOnboardingModel model(rig.dependencies());
    QSignalSpy changed(&model, &VuroOnboardingModel::shortcutsChanged);
    EXPECT_EQ(model.shortcutKeys(K::area), std::nullopt);
    EXPECT_EQ(model.startCommand(K::area), u"dezavovuru --action=area"_s);
    rig.registrar.answer(KeyboardShortcutManager::hotkeyID(K::area), true);
    EXPECT_GE(changed.size(), 1);
    EXPECT_EQ(model.shortcutKeys(K::area), ShortcutConfig::defaultArea.displayParts());
    EXPECT_EQ(model.startCommand(K::area), std::nullopt);

    // A key the desktop bound in place of the one asked for is the one named.
    rig.registrar.setDesktopChosenKey(KeyboardShortcutManager::hotkeyID(K::area), QStringList{u"Ctrl"_s, u"Alt"_s, u"F9"_s});
    EXPECT_EQ(model.shortcutKeys(K::area), (QStringList{u"Ctrl"_s, u"Alt"_s, u"F9"_s}));
}
