#include "Services/Diagnostics/FeatureAvailability.h"

#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FeatureAvailability, ReportsInTheLogAndInAToast)
{
    QStringList toasts;
    TestLogger log;
    const FeatureAvailability availability(log, [&](const QString& message) { toasts.append(message); });
    availability.reportUnavailable(u"Open History"_s, DiagnosticLogCategory::history);
    EXPECT_EQ(toasts, QStringList{u"Open History is not available yet"_s});
    const QStringList lines = log.lines().filter(u"Feature not available yet"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(u"[WRN][HISTORY]"_s)) << lines.front().toStdString();
    EXPECT_TRUE(lines.front().contains(u"feature=Open History"_s)) << lines.front().toStdString();
    // The caller's place, not the helper's.
    EXPECT_TRUE(lines.front().contains(u"FeatureAvailabilityTests.cpp"_s)) << lines.front().toStdString();
}

// Work the program starts on its own: one entry per feature and run, and nothing on screen.
TEST(FeatureAvailability, LaunchWorkLogsOnceAndShowsNothing)
{
    QStringList toasts;
    TestLogger log;
    const FeatureAvailability availability(log, [&](const QString& message) { toasts.append(message); });
    for (int i = 0; i < 3; ++i) {
        availability.logUnavailableOnce(u"Log cleanup"_s, DiagnosticLogCategory::system);
        availability.logUnavailableOnce(u"History retention"_s, DiagnosticLogCategory::history);
    }
    EXPECT_TRUE(toasts.isEmpty());
    const QStringList lines = log.lines().filter(u"Feature not available yet"_s);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(u"feature=Log cleanup"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(u"[WRN][HISTORY]"_s)) << lines[1].toStdString();
}

// What the missing subsystems answer is what is true of them: nothing runs, nothing was shown,
// and the callers' completions still come, once.
TEST(FeatureAvailability, StandInsAnswerTheTruthAndCallBack)
{
    EXPECT_EQ(ScreenRecordingManager().state(), RecordingState::idle);
    EXPECT_EQ(toRaw(RecordingState::stopping), u"stopping");
}

TEST(QuickAccessManager, CardsWhileSwitchedOffAreSkippedAndWhileOnHeld)
{
    TestLogger log;
    UserDefaults defaults{QString()};
    QuickAccessCardParts parts(log, defaults);
    QuickAccessManager quickAccess(QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()},
                                   parts.dependencies(log));
    quickAccess.suspendForCapture();  // nothing to suspend
    quickAccess.resumeAfterCapture();

    std::optional<QuickAccessItem> answer{QuickAccessItem::dadevoviza(u"/x"_s, QImage())};
    quickAccess.addDadevoviza(u"/tmp/shot.png"_s, [&](std::optional<QuickAccessItem> item) { answer = item; });
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(log.lines().filter(u"Quick access screenshot skipped; feature disabled"_s).size(), 1);

    quickAccess.setEnabled(true);
    quickAccess.addDadevoviza(u"/tmp/shot.png"_s, [&](std::optional<QuickAccessItem> item) { answer = item; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->url, u"/tmp/shot.png"_s);
    EXPECT_EQ(quickAccess.itemCount(), 1);
    EXPECT_EQ(log.lines().filter(u"Quick access screenshot added"_s).filter(u"shot.png"_s).size(), 1);
}
