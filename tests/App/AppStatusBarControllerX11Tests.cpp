#include "App/ActionTable.h"
#include "App/AppEnvironment.h"
#include "App/AppStatusBarController.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Extensions/UnbreakableText.h"
#include "Shared/Localization/Texts/Menu.h"
#include "support/LogFiles.h"
#include "support/QuietRecordingSettings.h"
#include "support/FakeHotKeyRegistrar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList actionNames(const QMenu* menu)
{
    QStringList names;
    for (const QAction* action : menu->actions())
        names << (action->isSeparator() ? u"-"_s : action->data().toString());
    return names;
}

} // namespace

// The process's one controller, walked through its life in order: before setup, set up, busy,
// switched off and on again.
TEST(AppStatusBarController, MenuProcessingAndVisibilityOverItsLife)
{
    auto& controller = AppStatusBarController::shared();
    const QString showIconKey(AppStatusBarController::showMenuBarIconKey);
    // The state before setup, whatever ran earlier in this process: no view model, no tray item,
    // the switch at its default.
    controller.setup(nullptr, nullptr);
    controller.setMenuBarIconVisible(false);
    UserDefaults::shared().remove(showIconKey);

    const int warningsBefore = processLogCount(u"Status bar menu requested before view model setup"_s);
    controller.buildMenu();
    ASSERT_NE(controller.menu(), nullptr);
    EXPECT_TRUE(controller.menu()->actions().isEmpty());
    EXPECT_EQ(processLogCount(u"Status bar menu requested before view model setup"_s), warningsBefore + 1);
    EXPECT_FALSE(controller.isMenuBarIconVisible());

    UserDefaults hotKeyDefaults{QString()};
    FakeHotKeyRegistrar registrar;
    KeyboardShortcutManager shortcuts(hotKeyDefaults, registrar, DiagnosticLogger::shared());
    ScreenCaptureViewModelDependencies dependencies = AppEnvironment::sharedViewModelDependencies();
    dependencies.checksPermissionAtStart = false;
    dependencies.shortcutManager = &shortcuts;
    ScreenCaptureViewModel viewModel(dependencies);
    viewModel.setHasPermission(true);
    controller.setup(&viewModel, nullptr);
    EXPECT_EQ(controller.screenCaptureViewModel(), &viewModel);
    // The hot keys go straight to the action table's receiver.
    EXPECT_NE(dynamic_cast<HotKeyActions*>(shortcuts.delegate()), nullptr);
    EXPECT_TRUE(controller.isMenuBarIconVisible());
    EXPECT_EQ(controller.currentToolTip(), u"Dezavovuru V"_s);
    EXPECT_EQ(actionNames(controller.menu()),
              (QStringList{u"captureArea"_s, u"captureScrolling"_s, u"captureOCR"_s, u"-"_s, u"recordScreen"_s, u"-"_s,
                           u"openHistory"_s, u"-"_s, u"showPendingFeatureIntro"_s, u"checkForUpdates"_s, u"openPreferences"_s, u"-"_s,
                           u"quit"_s}));

    // Opening the menu rebuilds it from the current state.
    viewModel.setHasPermission(false);
    emit controller.menu()->aboutToShow();
    EXPECT_TRUE(actionNames(controller.menu()).contains(u"grantPermission"_s));
    EXPECT_FALSE(controller.menu()->actions().first()->isEnabled());

    const QImage idle = controller.currentStatusImage();
    ASSERT_FALSE(idle.isNull());

    // A settings change that leaves the icon and tooltip as they are does not redraw the tray.
    auto* item = controller.findChild<QSystemTrayIcon*>();
    ASSERT_NE(item, nullptr);
    const qint64 iconKey = item->icon().cacheKey();
    UserDefaults::shared().set(u"dadevoviza.fileNameTemplate"_s, u"shot-{date}"_s);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(item->icon().cacheKey(), iconKey);
    UserDefaults::shared().remove(u"dadevoviza.fileNameTemplate"_s);
    const int started = processLogCount(u"Status bar processing indicator started"_s);
    const int stopped = processLogCount(u"Status bar processing indicator stopped"_s);
    controller.setProcessing(true);
    controller.setProcessing(true);
    EXPECT_TRUE(controller.isProcessing());
    EXPECT_NE(controller.currentStatusImage(), idle);
    controller.setProcessing(false);
    EXPECT_EQ(controller.currentStatusImage(), idle);
    EXPECT_EQ(processLogCount(u"Status bar processing indicator started"_s), started + 1);
    EXPECT_EQ(processLogCount(u"Status bar processing indicator stopped"_s), stopped + 1);

    // Switching the item off while busy drops the processing state; switching it on makes a new item.
    controller.setProcessing(true);
    controller.setMenuBarIconVisible(false);
    EXPECT_FALSE(controller.isMenuBarIconVisible());
    EXPECT_FALSE(controller.isProcessing());
    EXPECT_EQ(UserDefaults::shared().boolValue(showIconKey), std::optional<bool>(false));
    controller.setMenuBarIconVisible(true);
    EXPECT_TRUE(controller.isMenuBarIconVisible());
    // Without a tray the program says so once, however often the item comes back.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        EXPECT_EQ(processLogCount(u"System tray unavailable"_s), 1);
    }

    EXPECT_FALSE(controller.performMenuAction(u"scrollingCapture"_s));  // the catalogue name is not an action
    // The history panel with the program's content, as the program installs it at start: the panel
    // keeps the content it is first shown with.
    HistoryFloatingManager& history = HistoryFloatingManager::shared();
    history.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !history.isVisible(); }));
    const int invoked = processLogCount(u"Menu action invoked {action=openHistory}"_s);
    EXPECT_TRUE(controller.performMenuAction(u"openHistory"_s));
    EXPECT_EQ(processLogCount(u"Menu action invoked {action=openHistory}"_s), invoked + 1);
    EXPECT_TRUE(history.isPresenting());
    history.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !history.isVisible(); }));

    controller.setup(nullptr, nullptr);  // leave no pointer to this test's view model behind
    EXPECT_EQ(shortcuts.delegate(), nullptr);
    UserDefaults::shared().remove(showIconKey);
}

// The notice of a start without a tray names only what works: the program's hot keys on the X
// server, where the process's registrar binds them; on a desktop that binds none (sway's portal has
// no global shortcuts, or has not bound them yet) the command to bind in its keyboard settings.
TEST(AppStatusBarController, TheNoTrayNoticeNamesOnlyWhatWorks)
{
    KeyboardShortcutManager& process = KeyboardShortcutManager::shared();
    if (process.isShortcutEnabled(GlobalShortcutKind::area) && process.isHotKeyBound(GlobalShortcutKind::area))
        EXPECT_EQ(AppStatusBarController::noTrayNotice(process), L10n::Menu::noTrayHotKeys());

    // The command as one word, so that the wrapped notice never splits it.
    const QString commands = L10n::Menu::noTrayCommands(unbreakableText(u"dezavovuru --action=captureArea"_s));
    EXPECT_TRUE(commands.contains(unbreakableText(u"dezavovuru --action=captureArea"_s))) << commands.toStdString();
    const struct {
        const char* name;
        bool offered;
        bool answersLater;
        QString notice;
    } cases[] = {
        {"bound", true, false, L10n::Menu::noTrayHotKeys()},
        {"not answered yet", true, true, commands},
        {"no global shortcuts", false, false, commands},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        FakeHotKeyRegistrar registrar;
        registrar.setOffersHotKeys(c.offered);
        registrar.setAnswersLater(c.answersLater);
        const KeyboardShortcutManager shortcuts(defaults, registrar, DiagnosticLogger::shared());
        EXPECT_EQ(AppStatusBarController::noTrayNotice(shortcuts), c.notice);
    }
}

// Opening the preferences window is logged with its tab, and while a recording runs the visible
// window is kept out of the video; the exclusion goes with the recording or with the window.
TEST(AppStatusBarController, ThePreferencesWindowIsLoggedAndKeptOutOfARecording)
{
    auto& controller = AppStatusBarController::shared();
    controller.setup(nullptr, nullptr);  // watching the recorder
    PreferencesWindowController& preferences = PreferencesWindowController::shared();
    const QString historyRequested = u"Preferences window requested {tab=history}"_s;
    const QString currentRequested = u"Preferences window requested {tab=current}"_s;
    const int history = processLogCount(historyRequested), current = processLogCount(currentRequested);
    const int added = processLogCount(u"Preferences window added to runtime recording exclusion"_s);
    controller.openPreferencesWindow(PreferencesTab::history);
    controller.openPreferencesWindow();
    ASSERT_TRUE(controller.performMenuAction(u"openPreferences"_s));  // the Settings entry names no tab
    EXPECT_EQ(processLogCount(historyRequested), history + 1);
    EXPECT_EQ(processLogCount(currentRequested), current + 2);
    EXPECT_EQ(processLogCount(u"Preferences window added to runtime recording exclusion"_s), added);  // no recording

    QWidget* window = preferences.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const auto windowID = static_cast<uint32_t>(window->winId());
    const QuietRecordingSettings quiet(UserDefaults::shared());
    QTemporaryDir save;
    ScreenRecordingManager& engine = ScreenRecordingManager::shared();
    RecordingRequest request;
    request.rect = QRectF(40, 40, 320, 240);
    request.saveDirectory = save.path();
    request.fileName = u"take"_s;
    std::optional<std::expected<void, RecordingFailure>> prepared;
    engine.prepareRecording(request, [&](auto result) { prepared = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
    ASSERT_TRUE(*prepared) << prepared->error().description().toStdString();
    std::optional<std::expected<void, RecordingFailure>> started;
    engine.startRecording([&](auto result) { started = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 10000));
    ASSERT_TRUE(*started) << started->error().description().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.excludedWindowIDs().contains(windowID); }, 5000));
    EXPECT_EQ(processLogCount(u"Preferences window added to runtime recording exclusion {windowID="_s + QString::number(windowID)),
              1 + processLogCount(u"Preferences window removed from runtime recording exclusion {windowID="_s + QString::number(windowID)));
    controller.openPreferencesWindow();  // the same window: no second exclusion
    EXPECT_EQ(processLogCount(u"Preferences window added to runtime recording exclusion"_s), added + 1);

    // Taken off the screen for a capture and back, the window was not closed: still left out.
    const int closed = processLogCount(u"Tracked preferences window closed"_s);
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(processLogCount(u"Tracked preferences window closed"_s), closed);
    EXPECT_TRUE(engine.excludedWindowIDs().contains(windowID));

    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine.excludedWindowIDs().contains(windowID); }, 5000));
    EXPECT_GE(processLogCount(u"Tracked preferences window closed"_s), 1);

    controller.openPreferencesWindow();  // shown again during the recording: excluded again, by its new number
    const auto reopenedID = static_cast<uint32_t>(window->winId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.excludedWindowIDs().contains(reopenedID); }, 5000));
    std::optional<std::optional<QString>> stopped;
    engine.stopRecording([&](std::optional<QString> file) { stopped = std::move(file); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.has_value(); }, 30000));
    EXPECT_EQ(engine.state(), RecordingState::idle);
    const int removedAll = processLogCount(u"Preferences window removed from runtime recording exclusion"_s);
    EXPECT_EQ(processLogCount(u"Preferences window added to runtime recording exclusion"_s), added + 2);
    EXPECT_EQ(removedAll, processLogCount(u"Preferences window added to runtime recording exclusion"_s));
    window->close();
}

// The no-tray notice sits at the bottom of the screen, where the welcome window has its Get Started
// button: while the welcome is open it waits for it to close.
TEST(AppStatusBarController, TheNoTrayNoticeWaitsForTheWelcomeToClose)
{
    DZ_REQUIRE_X11();
    UserDefaults defaults{QString()};
    StoredActivation activation;
    FixedMotionPreference motionSource(true);
    VuroMotionPreferences motion{motionSource};
    VuroOnboardingWindowController welcome({
        .activation = activation,
        .defaults = defaults,
        .logger = DiagnosticLogger::shared(),
        .motion = motion,
        .makeContent = [](std::function<void()>) -> QWidget* { return new QPushButton(u"Get Started"_s); },
    });
    int shown = 0;
    AppStatusBarController::afterWelcome(welcome, [&] { ++shown; });
    EXPECT_EQ(shown, 1) << "without a welcome it shows at once";

    welcome.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(welcome.window()));
    AppStatusBarController::afterWelcome(welcome, [&] {
        EXPECT_EQ(welcome.window(), nullptr);
        ++shown;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 1);
    welcome.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown == 2; }));
    welcome.show();
    welcome.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 2) << "once";
}
