#include "Features/Onboarding/Components/DiagnosticsOptInModel.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DiagnosticsOptIn : public ::testing::Test {
protected:
    // The settings as another reader of the file sees them.
    std::optional<bool> stored() const { return UserDefaults(home.paths().userDefaultsFile()).boolValue(u"diagnostics.enabled"_s); }

    TempHome home;
    UserDefaults defaults{home.paths().userDefaultsFile()};
    DiagnosticsOptInModel model{defaults};
};

} // namespace

TEST_F(DiagnosticsOptIn, AnAbsentSettingShowsOnAndStaysAbsent)
{
    EXPECT_TRUE(model.isEnabled());
    EXPECT_FALSE(stored().has_value());
    defaults.set(u"diagnostics.enabled"_s, u"no"_s);
    EXPECT_TRUE(model.isEnabled()) << "a value that is no Bool counts as on, as the logger reads it";
}

TEST_F(DiagnosticsOptIn, EveryFlipIsWrittenAtOnceAndTheLoggerFollowsIt)
{
    CrashSentinel sentinel(defaults);
    DiagnosticLogger logger(QDir(home.path()).filePath(u"logs"_s), defaults, Clock::system(), sentinel);
    ASSERT_TRUE(logger.isEnabled());

    model.setEnabled(false);
    EXPECT_EQ(stored(), false);
    EXPECT_FALSE(model.isEnabled());
    EXPECT_FALSE(logger.isEnabled());

    model.setEnabled(true);
    EXPECT_EQ(stored(), true);
    EXPECT_TRUE(logger.isEnabled());

    // A step built again (going back and forth) shows what was stored.
    model.setEnabled(false);
    EXPECT_FALSE(DiagnosticsOptInModel(defaults).isEnabled());
}
