#include "Features/Splash/SplashContentView.h"

#include "support/ManualDelayScheduler.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TEST(SplashContentView, ReturnContinuesInEveryPhaseWithTheCheckboxsState)
{
    for (const bool ticked : {false, true}) {
        ManualDelayScheduler scheduler;
        QList<bool> continued;
        SplashContentView view(scheduler, {u"en"_s, u"de"_s}, [&](bool skip) { continued.append(skip); });
        view.resize(900, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_EQ(view.phase(), SplashPhase::idle);
        EXPECT_EQ(view.shownValues().buttonOpacity, 0.0);
        view.doNotShowAgainBox()->setChecked(ticked);
        view.activateWindow();
        view.setFocus();
        // Before anything has faded in, Return already answers.
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_EQ(continued, QList<bool> {ticked});
        scheduler.advance(2s);
        EXPECT_EQ(view.phase(), SplashPhase::buttonVisible);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.shownValues() == splashPhaseValues(SplashPhase::buttonVisible); }));
        view.continueButton()->click();
        EXPECT_EQ(continued, (QList<bool> {ticked, ticked}));
        EXPECT_EQ(view.languageNames(), u"English · Deutsch"_s);
    }
}
