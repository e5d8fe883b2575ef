#include "App/Wiring/OnboardingStepsWiring.h"
#include "Features/Onboarding/Components/DiagnosticsOptInView.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"
#include "Services/Localization/AppLanguageManager.h"
#include "support/LogFiles.h"
#include "support/Session.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Whether a line holding `message` is in the process's log files.
bool processLogHolds(const QString& message)
{
    return processLogCount(message) > 0;
}

// The diagnostics switch's stored value as the test found it, put back when the test ends.
struct StoredDiagnosticsSwitch {
    UserDefaults& defaults = UserDefaults::shared();
    const QString key = DiagnosticsSettingKeys::enabled.name();
    const bool had = defaults.hasStoredValue(key);
    const QVariant saved = defaults.value(key);
    ~StoredDiagnosticsSwitch()
    {
        if (had)
            defaults.set(key, saved);
        else
            defaults.remove(key);
    }
};

} // namespace

// The diagnostics opt-in step as the splash window's sequence gets it: on a home where nothing is
// stored it shows logging on; switching it off stores the choice in the process's settings file
// at once and the process's log takes no more lines; the step made again shows the stored choice,
// and Next goes on.
TEST(OnboardingStepsWiring, TheDiagnosticsStepStoresTheChoiceTheProcessLoggerFollows)
{
    DZ_REQUIRE_X11();
    StoredDiagnosticsSwitch restore;
    UserDefaults::shared().remove(restore.key);

    OnboardingLocalizationController localization(AppLanguageManager::shared());
    int backs = 0;
    int nexts = 0;
    const auto make = [&] {
        std::unique_ptr<DiagnosticsOptInView> view(OnboardingStepsWiring::makeDiagnosticsOptInView(
            localization, [&] { ++backs; }, [&] { ++nexts; }));
        view->resize(640, 720);
        view->show();
        return view;
    };

    auto view = make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QCheckBox* toggle = view->loggingSwitch();
    EXPECT_EQ(toggle->accessibleName(), u"Enable diagnostic logging"_s);
    EXPECT_TRUE(toggle->isChecked()) << "nothing stored reads as on";
    const QString before = u"diagnostics step before "_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, before);
    EXPECT_TRUE(processLogHolds(before));

    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(UserDefaults::shared().boolValue(restore.key), std::optional(false));
    EXPECT_EQ(UserDefaults(UserDefaults::shared().file()).boolValue(restore.key), std::optional(false))
        << "the choice is in the settings file";
    EXPECT_FALSE(DiagnosticLogger::shared().isEnabled());
    const QString after = u"diagnostics step after "_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, after);
    EXPECT_FALSE(processLogHolds(after)) << "logging switched off still wrote";

    QTest::mouseClick(view->nextButton(), Qt::LeftButton, {}, view->nextButton()->rect().center());
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(UserDefaults::shared().boolValue(restore.key), std::optional(false)) << "Next changes nothing";

    // Back on the step later: it shows what is stored.
    view.reset();
    view = make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    EXPECT_FALSE(view->loggingSwitch()->isChecked());
}
