#include "Features/Onboarding/VuroOnboardingView.h"

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/PermissionRow.h"
#include "Shared/Localization/Texts/Onboarding.h"
#include "support/FeatureTourRig.h"
#include "support/TestLanguages.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ViewRig {
    UserDefaults defaults {QString()};
    FeatureTourRig parts {defaults};
    TestLanguages languages {{}};
    std::unique_ptr<VuroOnboardingView> view;

    explicit ViewRig(bool granted)
    {
        parts.permission->granted = granted;
        parts.make();
        EXPECT_TRUE(parts.check());
        view.reset(VuroOnboardingView::make(parts.dependencies(), languages.manager(), QIcon()));
    }
};

} // namespace

TEST(VuroOnboardingView, ReturnAloneAnswersGetStarted)
{
    ViewRig rig(false);
    rig.view->resize(600, 720);
    rig.view->show();
    QApplication::setActiveWindow(rig.view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.view.get()));
    QTest::keyClick(rig.view.get(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(rig.view.get(), Qt::Key_Enter);
    EXPECT_EQ(rig.parts.dismissals, 0);
    EXPECT_FALSE(rig.defaults.hasStoredValue(u"onboardingCompleted"_s));
    QTest::keyClick(rig.view.get(), Qt::Key_Return);
    EXPECT_EQ(rig.parts.dismissals, 1);
    EXPECT_EQ(rig.defaults.boolValue(u"onboardingCompleted"_s), true) << "even with the permission missing";
}

TEST(VuroOnboardingView, ThePermissionIsCheckedAgainWhenTheProgramBecomesActive)
{
    ViewRig rig(false);
    rig.view->show();
    PermissionRow* row = rig.view->permissionRow();
    ASSERT_NE(row->actionButton(), nullptr);
    EXPECT_EQ(row->actionButton()->text(), L10n::Onboarding::grantAccess());
    EXPECT_EQ(row->descriptionText(), L10n::Onboarding::requiredForCaptures());

    // Granted in the system's settings; back in the program the row follows without a click.
    rig.parts.permission->granted = true;
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->badgeText().has_value(); }));
    EXPECT_EQ(row->actionButton(), nullptr);
}

TEST(VuroOnboardingView, TheColumnIsAtMost460Wide)
{
    ViewRig rig(true);
    const struct {
        int width;
        int column;
    } cases[] = {{600, 460}, {540, 460}, {400, 320}};
    rig.view->show();
    for (const auto& c : cases) {
        rig.view->resize(c.width, 720);
        QApplication::processEvents();
        EXPECT_EQ(rig.view->column()->width(), c.column) << c.width;
        EXPECT_EQ(rig.view->column()->mapTo(rig.view.get(), QPoint()).x() + c.column / 2, c.width / 2) << "centred";
    }
}
