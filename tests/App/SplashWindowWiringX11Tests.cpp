#include "App/Wiring/OnboardingStepsWiring.h"
#include "App/Wiring/SplashWindowWiring.h"
#include "Features/Onboarding/Components/CompletionView.h"
#include "Features/Onboarding/Components/ConfigAccessView.h"
#include "Features/Onboarding/Components/DiagnosticsOptInView.h"
#include "Features/Onboarding/Components/OnboardingLanguageSelectionView.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/PermissionsView.h"
#include "Features/Onboarding/Components/ShortcutsView.h"
#include "Features/Onboarding/OnboardingSettings.h"
#include "Features/Onboarding/SplashWindowController.h"
#include "Features/Splash/SplashContentView.h"
#include "Features/Splash/SplashOnboardingRootView.h"
#include "Features/Splash/SplashWindow.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "support/Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The splash window on screen; none when it is not shown.
SplashWindow* shownSplashWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<SplashWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

void clickSplashButton(QAbstractButton* button)
{
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

bool showsLabel(const QWidget& widget, const QString& text)
{
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->text() == text && label->isVisibleTo(&widget))
            return true;
    return false;
}

// The onboarding flags, the splash opener and the activation policy as the test found them, put
// back when it ends.
struct SplashProcessState {
    struct Flag {
        QString key;
        bool had;
        QVariant saved;
    };
    UserDefaults& defaults = UserDefaults::shared();
    std::vector<Flag> flags;
    ActivationPolicy policy = ApplicationActivation::shared().policy();

    SplashProcessState()
    {
        for (const AnySetting& setting : OnboardingSettingKeys::all) {
            const QString key = settingKey(setting).toString();
            flags.push_back({key, defaults.hasStoredValue(key), defaults.value(key)});
        }
    }
    ~SplashProcessState()
    {
        // A failed walk leaves the window open; closing it is how it goes.
        if (SplashWindow* window = shownSplashWindow())
            window->close();
        SplashWindowController::installSplashWindow({});
        for (const Flag& flag : flags) {
            if (flag.had)
                defaults.set(flag.key, flag.saved);
            else
                defaults.remove(flag.key);
        }
        ApplicationActivation::shared().setPolicy(policy);
    }
};

} // namespace

// The program's splash window over the program's onboarding steps, on a home where no onboarding
// flag is stored: presenting the splash shows the welcome window; "Do not show again" with
// Continue stores that choice, the steps that follow are the real ones, Get Started stores the
// finished onboarding and closes the window, and the next presentation shows nothing.
TEST(SplashWindowWiring, TheWelcomeWindowWalksTheRealStepsAndStoresTheOnboardingFlags)
{
    DZ_REQUIRE_X11();
    SplashProcessState restore;
    UserDefaults& defaults = UserDefaults::shared();
    for (const SplashProcessState::Flag& flag : restore.flags)
        defaults.remove(flag.key);
    const QString completedKey = OnboardingSettingKeys::completed.name();
    const QString skippedKey = OnboardingSettingKeys::splashSkipped.name();

    installSplashWindow(OnboardingStepsWiring::splashSteps());
    ASSERT_EQ(shownSplashWindow(), nullptr) << "a splash window is open already";
    SplashWindowController::shared().showWindow(false, SplashScreen::splash);
    QPointer<SplashWindow> window = shownSplashWindow();
    ASSERT_TRUE(window) << "presenting the splash showed no window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(ApplicationActivation::shared().policy(), ActivationPolicy::regular) << "no task-bar entry while it is open";
    auto* root = window->findChild<SplashOnboardingRootView*>();
    ASSERT_TRUE(root);
    auto* welcome = qobject_cast<SplashContentView*>(root->currentScreenWidget());
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(showsLabel(*welcome, u"Welcome to Dezavovuru V"_s));

    // The welcome screen stores the skip; the onboarding goes on, since it never finished.
    clickSplashButton(welcome->doNotShowAgainBox());
    ASSERT_TRUE(welcome->doNotShowAgainBox()->isChecked());
    clickSplashButton(welcome->continueButton());
    EXPECT_EQ(defaults.boolValue(skippedKey), std::optional(true));
    EXPECT_FALSE(defaults.boolValue(completedKey).has_value());
    auto* language = qobject_cast<OnboardingLanguageSelectionView*>(root->currentScreenWidget());
    ASSERT_TRUE(language);

    // Each step is the one the program makes, not the empty screen of a missing factory.
    clickSplashButton(language->continueButton());
    ASSERT_TRUE(qobject_cast<PermissionsView*>(root->currentScreenWidget()));
    // Its Next waits for this desktop's permissions: the step's own callback goes on.
    root->sequence().permissionsNext();
    auto* configAccess = qobject_cast<ConfigAccessView*>(root->currentScreenWidget());
    ASSERT_TRUE(configAccess);
    clickSplashButton(configAccess->laterButton());
    auto* shortcuts = qobject_cast<ShortcutsView*>(root->currentScreenWidget());
    ASSERT_TRUE(shortcuts);
    clickSplashButton(shortcuts->declineButton());
    auto* diagnostics = qobject_cast<DiagnosticsOptInView*>(root->currentScreenWidget());
    ASSERT_TRUE(diagnostics);
    clickSplashButton(diagnostics->nextButton());
    auto* completion = qobject_cast<CompletionView*>(root->currentScreenWidget());
    ASSERT_TRUE(completion);
    EXPECT_FALSE(defaults.boolValue(completedKey).has_value());

    clickSplashButton(completion->getStartedButton());
    EXPECT_EQ(defaults.boolValue(completedKey), std::optional(true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }, 10000)) << "the window stayed after Get Started";
    EXPECT_EQ(shownSplashWindow(), nullptr);
    const UserDefaults stored(defaults.file());
    EXPECT_EQ(stored.boolValue(completedKey), std::optional(true));
    EXPECT_EQ(stored.boolValue(skippedKey), std::optional(true));

    // Finished and skipped: the splash is not shown again.
    SplashWindowController::shared().showWindow(false, SplashScreen::splash);
    EXPECT_EQ(shownSplashWindow(), nullptr);
}
