// The step widgets over their models, offscreen: what they show, their buttons and Return.

#include "Features/Onboarding/Components/ConfigAccessView.h"
#include "Features/Onboarding/Components/DiagnosticsOptInView.h"
#include "Features/Onboarding/Components/OnboardingStepContainer.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/PermissionRow.h"
#include "Features/Onboarding/Components/PermissionsView.h"
#include "Features/Onboarding/Components/ShortcutsView.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/InkColour.h"
#include "support/ManualDelayScheduler.h"
#include "support/TestLanguages.h"
#include "support/TestLogger.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Shows a step in a window of its own and makes it the active one, so Return reaches it.
void present(QWidget& view)
{
    view.resize(640, 900);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::setActiveWindow(&view);
}

void pressReturn(QWidget& view, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&view, Qt::Key_Return, modifiers);
}

} // namespace

TEST(OnboardingStepViews, DiagnosticsSwitchIsStoredAtOnceAndReturnOnlyGoesOn)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    UserDefaults defaults{QString()};
    int next = 0;
    DiagnosticsOptInView view(defaults, localization, {}, [&] { ++next; });
    present(view);
    EXPECT_EQ(view.findChild<OnboardingStepContainer*>()->backButton(), nullptr) << "no back button without onBack";
    EXPECT_TRUE(view.loggingSwitch()->isChecked());

    pressReturn(view);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(defaults.boolValue(u"diagnostics.enabled"_s).has_value()) << "Next stores nothing";

    view.loggingSwitch()->click();
    EXPECT_EQ(defaults.boolValue(u"diagnostics.enabled"_s), false);
    view.loggingSwitch()->click();
    EXPECT_EQ(defaults.boolValue(u"diagnostics.enabled"_s), true);
    pressReturn(view, Qt::ShiftModifier);
    EXPECT_EQ(next, 1) << "Return with a modifier is not Next";
}

TEST(OnboardingStepViews, PermissionsNextWaitsForTheRequiredRowsAndTextsFollowTheLanguage)
{
    TestLanguages languages({{u"onboarding.permissions.grant-access"_s, u"Zugriff erlauben"_s}});
    ASSERT_TRUE(languages.error().isEmpty()) << languages.error().toStdString();
    OnboardingLocalizationController localization(languages.manager());
    auto screen = std::make_shared<ScreenRecordingPermissionStatus>(ScreenRecordingPermissionStatus::notGranted());
    auto issues = std::make_shared<QList<AppIdentityIssue>>();
    PermissionsStepModel::Dependencies services;
    services.screenRecordingStatus = [screen] { return *screen; };
    services.hasScreenRecordingPermission = [screen] { return screen->kind() == ScreenRecordingPermissionStatus::Kind::granted; };
    services.identityIssues = [issues] { return *issues; };
    services.isFolderWritableOrCreatable = [](const QString&) { return true; };
    services.notificationAuthorization = [](std::function<void(SystemNotificationAuthorization)> done) {
        QMetaObject::invokeMethod(qApp, [done] { done(SystemNotificationAuthorization::unavailable); }, Qt::QueuedConnection);
    };
    int next = 0;
    PermissionsView view(services, localization, [] {}, [&] { ++next; });
    present(view);
    ASSERT_EQ(view.rows().size(), 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.rows()[1]->badgeText().has_value(); }, 10000)) << "the save folder is writable";
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.rows()[4]->warningMark().has_value(); }, 10000));
    EXPECT_EQ(view.rows()[4]->warningMark(), u"Unavailable"_s);
    EXPECT_FALSE(view.identityCard()->isVisible());
    EXPECT_FALSE(view.nextButton()->isEnabled());
    pressReturn(view);
    EXPECT_EQ(next, 0);

    *screen = ScreenRecordingPermissionStatus::granted();
    view.republish();
    EXPECT_TRUE(view.nextButton()->isEnabled());
    pressReturn(view);
    EXPECT_EQ(next, 1);

    *screen = ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(u"x"_s);
    *issues = {AppIdentityIssue::outsideApplications(u"/opt/dz"_s)};
    view.republish();
    EXPECT_TRUE(view.identityCard()->isVisible());
    EXPECT_FALSE(view.nextButton()->isEnabled());
    EXPECT_EQ(view.rows()[0]->actionButton()->text(), u"Refresh Status"_s);

    ASSERT_EQ(view.rows()[2]->actionButton()->text(), u"Grant Access"_s);
    localization.selectLanguage(u"de"_s);
    EXPECT_EQ(view.rows()[2]->actionButton()->text(), u"Zugriff erlauben"_s);
}

TEST(OnboardingStepViews, ConfigAccessGrantsInPlaceThenContinues)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    auto needsAccess = std::make_shared<bool>(true);
    ConfigAccessStepModel::Dependencies services;
    services.needsUserSelectedConfigAccess = [needsAccess] { return *needsAccess; };
    services.suggestedConfigDirectory = u"/home/a-very-long-user-name-that-keeps-going-and-going/.config/with/many/levels/vuro-screenshot"_s;
    services.grant = [needsAccess](const QString&) -> ConfigAccessStepModel::GrantOutcome {
        *needsAccess = false;
        VuroConfigurationAccessGrantResult result;
        result.autoImportResult.status = VuroConfigurationAutoImportStatus::failed;
        result.autoImportResult.errorMessage = u"The file is not valid UTF-8 text."_s;
        return std::optional(result);
    };
    int completed = 0;
    int skipped = 0;
    ConfigAccessView view(services, localization, [] {}, [&] { ++completed; }, [&] { ++skipped; });
    view.resize(480, 900);
    present(view);
    EXPECT_EQ(view.primaryButton()->text(), u"Grant Access"_s);
    EXPECT_EQ(view.folderRow()->actionButton()->text(), u"Grant Access"_s);
    EXPECT_FALSE(view.statusLine()->isVisible());
    EXPECT_TRUE(view.pathText().contains(u"…"_s)) << "a long path is cut in its middle";
    EXPECT_TRUE(view.pathText().endsWith(u"vuro-screenshot"_s));

    pressReturn(view);
    EXPECT_EQ(completed, 0) << "the first Return grants";
    EXPECT_TRUE(view.statusLine()->isVisible());
    EXPECT_TRUE(view.statusLine()->text().contains(u"config.toml is ready."_s));
    EXPECT_TRUE(view.errorLine()->text().contains(u"The file is not valid UTF-8 text."_s));
    EXPECT_EQ(view.primaryButton()->text(), u"Continue"_s);
    EXPECT_TRUE(view.folderRow()->badgeText().has_value());

    pressReturn(view);
    EXPECT_EQ(completed, 1);
    view.laterButton()->click();
    EXPECT_EQ(skipped, 1);
}

TEST(OnboardingStepViews, ShortcutsStepSwapsTheCardAndKeepsTheUserOnAClash)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    ManualDelayScheduler scheduler;
    auto clash = std::make_shared<std::atomic<bool>>(true);
    ShortcutsStepModel::Dependencies services{
        .scheduler = scheduler,
        .keyCaps = [](GlobalShortcutKind kind) {
            return kind == GlobalShortcutKind::area ? QStringList{u"Ctrl"_s, u"Shift"_s, u"A"_s} : QStringList();
        },
        .desktopBoundKey = {},
        .readSystemShortcuts = [] { return std::optional(SystemShortcutSnapshot{}); },
        .check = [clash](const std::optional<SystemShortcutSnapshot>&) {
            return clash->load() ? SystemShortcutCheck::conflict : SystemShortcutCheck::clear;
        },
        .openKeyboardSettings = {},
        .onDecline = {},
        .onAccept = {},
        .texts = {},
    };
    int accepted = 0;
    int declined = 0;
    ShortcutsView view(services, localization, [] {}, [&] { ++declined; }, [&] { ++accepted; });
    present(view);
    EXPECT_EQ(view.overviewLines(),
              (QStringList{u"|Capture Fullscreen"_s, u"Ctrl+Shift+A|Capture Area"_s, u"|Capture Text (OCR)"_s, u"|Record Screen"_s,
                           u"|Open Annotate"_s, u"|Open Video Editor"_s}));
    EXPECT_TRUE(view.conflictCard()->isVisible());
    EXPECT_TRUE(view.acceptButton()->isDisabledLook());
    EXPECT_TRUE(view.conflictCard()->isSpinning());
    // The card is a button: its "Open Settings" is drawn orange all the same, not in the
    // button's text colour.
    const QLabel* openSettings = nullptr;
    for (const QLabel* label : view.conflictCard()->findChildren<QLabel*>())
        if (label->text().startsWith(u"Open Settings"_s))
            openSettings = label;
    ASSERT_TRUE(openSettings);
    const Ink link = inkIn(view.grab().toImage(), QRect(openSettings->mapTo(&view, QPoint(0, 0)), openSettings->size()));
    EXPECT_GT(link.towards(VSDesignSystem::systemOrange()), 0.97) << link.ink.name().toStdString();

    scheduler.advance(300ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.model().isReadingSystemShortcuts(); }, 10000));
    EXPECT_TRUE(view.conflictCard()->isVisible());
    EXPECT_FALSE(view.conflictCard()->isSpinning());
    pressReturn(view);
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(view.model().isConflictCardHighlighted());

    clash->store(false);
    scheduler.advance(2s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.allClearBanner()->isVisible(); }, 10000));
    EXPECT_FALSE(view.conflictCard()->isVisible());
    EXPECT_FALSE(view.acceptButton()->isDisabledLook());
    pressReturn(view);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(view.model().isPolling());

    view.declineButton()->click();
    EXPECT_EQ(declined, 1);
    view.hide();
    EXPECT_FALSE(view.model().isPolling());
}

// Without a reading of the desktop's shortcuts the banner does not claim an all-clear: it says
// that overlaps could not be checked, in the onboarding's language, and the step lets the user on.
TEST(OnboardingStepViews, ShortcutsStepSaysWhenTheDesktopsShortcutsCouldNotBeChecked)
{
    TestLanguages languages({{u"preferences-shortcuts.conflicts-unchecked"_s, u"Überschneidungen nicht geprüft"_s}});
    ASSERT_TRUE(languages.error().isEmpty()) << languages.error().toStdString();
    OnboardingLocalizationController localization(languages.manager());
    ManualDelayScheduler scheduler;
    UserDefaults defaults{QString()};
    FakeHotKeyRegistrar registrar;
    TestLogger logger;
    KeyboardShortcutManager shortcuts{defaults, registrar, logger};
    SystemDadevovizaShortcutManager system{{.defaults = defaults, .logger = logger, .shortcuts = shortcuts}};
    auto readable = std::make_shared<std::atomic<bool>>(false);
    ShortcutsStepModel::Dependencies services{
        .scheduler = scheduler,
        .keyCaps = [](GlobalShortcutKind) { return QStringList(); },
        .desktopBoundKey = {},
        .readSystemShortcuts = [readable] {
            return readable->load() ? std::optional(SystemShortcutSnapshot{{}, {u"gsettings"_s}}) : std::nullopt;
        },
        .check = [&system](const std::optional<SystemShortcutSnapshot>& reading) { return system.checkSystemShortcuts(reading); },
        .openKeyboardSettings = {},
        .onDecline = {},
        .onAccept = {},
        .texts = {},
    };
    int accepted = 0;
    ShortcutsView view(services, localization, [] {}, [] {}, [&] { ++accepted; });
    present(view);
    scheduler.advance(300ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.model().isReadingSystemShortcuts(); }, 10000));
    EXPECT_TRUE(view.allClearBanner()->isVisible());
    EXPECT_FALSE(view.conflictCard()->isVisible());
    EXPECT_EQ(view.allClearBannerText(), u"Overlaps could not be checked on this desktop"_s);
    EXPECT_FALSE(view.acceptButton()->isDisabledLook());

    localization.selectLanguage(u"de"_s);
    EXPECT_EQ(view.allClearBannerText(), u"Überschneidungen nicht geprüft"_s);

    readable->store(true);
    scheduler.advance(2s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.model().isConflictUnchecked(); }, 10000));
    EXPECT_EQ(view.allClearBannerText(), u"No overlapping system screenshot shortcuts detected — ready to go!"_s);
    pressReturn(view);
    EXPECT_EQ(accepted, 1);
}

// A shortcut the desktop bound to another key shows that key in the overview and says that the
// desktop chose it; one bound as asked shows its own key alone.
TEST(OnboardingStepViews, ShortcutsStepShowsTheKeyTheDesktopBound)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    ManualDelayScheduler scheduler;
    UserDefaults defaults{QString()};
    FakeHotKeyRegistrar registrar;
    TestLogger logger;
    KeyboardShortcutManager shortcuts{defaults, registrar, logger};
    ShortcutsStepModel::Dependencies services{
        .scheduler = scheduler,
        .keyCaps = [&shortcuts](GlobalShortcutKind kind) { return ShortcutsStepModel::keyCaps(shortcuts, kind); },
        .desktopBoundKey = [&shortcuts](GlobalShortcutKind kind) { return ShortcutsStepModel::desktopBoundKey(shortcuts, kind); },
        .readSystemShortcuts = [] { return std::optional(SystemShortcutSnapshot{}); },
        .check = [](const std::optional<SystemShortcutSnapshot>&) { return SystemShortcutCheck::clear; },
        .openKeyboardSettings = {},
        .onDecline = {},
        .onAccept = {},
        .texts = {},
    };
    ShortcutsView view(services, localization, [] {}, [] {}, [] {});
    present(view);
    const auto areaLine = [&view] {
        const QStringList lines = view.overviewLines();
        return lines.value(1);
    };
    const auto noteShown = [&view](const QString& text) {
        for (const QLabel* label : view.findChildren<QLabel*>())
            if (label->text() == text)
                return label->isVisible();
        return false;
    };
    EXPECT_EQ(areaLine(), u"Ctrl+Shift+A|Capture Area"_s);

    registrar.setDesktopChosenKey(KeyboardShortcutManager::areaHotkeyID, QStringList{u"Ctrl"_s, u"Alt"_s, u"F9"_s});
    view.republish();
    EXPECT_EQ(areaLine(), u"Ctrl+Alt+F9|Capture Area|Bound by the desktop as Ctrl+Alt+F9."_s);
    // Rows made while the step is shown appear on the next turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return noteShown(u"Bound by the desktop as Ctrl+Alt+F9."_s); }));

    registrar.setDesktopChosenKey(KeyboardShortcutManager::areaHotkeyID, std::nullopt);
    view.republish();
    EXPECT_EQ(areaLine(), u"Ctrl+Shift+A|Capture Area"_s);
    EXPECT_FALSE(noteShown(u"Bound by the desktop as Ctrl+Alt+F9."_s));
}
