#include "App/Wiring/PreferencesWiring.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsView.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "Shared/Styles/ThemeManager.h"
#include "support/Session.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The process's settings window as the wiring builds it, over the program's panes: asked for the
// General tab it opens on screen with that title, and the General pane is the one shown.
TEST(PreferencesWiring, TheProcessWindowOpensOnTheGeneralPane)
{
    DZ_REQUIRE_X11();
    installPreferencesWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    ThemeManager::shared();

    PreferencesWindowController& controller = PreferencesWindowController::shared();
    controller.show(PreferencesTab::general);
    QWidget* window = controller.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), title(PreferencesTab::general));

    PreferencesGeneralSettingsView* general = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        general = window->findChild<PreferencesGeneralSettingsView*>();
        return general && general->isVisible();
    })) << "the General pane is not shown";
    bool startupShown = false;
    for (const QLabel* label : general->findChildren<QLabel*>())
        startupShown |= label->text() == L10n::PreferencesGeneral::startupSection() && label->isVisible();
    EXPECT_TRUE(startupShown);

    window->close();
    EXPECT_FALSE(window->isVisible());
}
