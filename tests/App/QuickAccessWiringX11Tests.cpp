#include "App/Wiring/QuickAccessWiring.h"
#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessPanel.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "support/Session.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The card panel of ours that is on screen, if one is.
QuickAccessPanel* shownQuickAccessPanel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* panel = qobject_cast<QuickAccessPanel*>(widget);
            panel && panel->isVisible() && panel->windowHandle() && panel->windowHandle()->isExposed())
            return panel;
    return nullptr;
}

}  // namespace

// The process's quick access as App wires it: a capture file becomes a card, and the card panel
// shows on the X server with that card in it.
TEST(QuickAccessWiring, ACaptureFileBecomesACardInTheShownPanel)
{
    DZ_REQUIRE_X11();
    installQuickAccessWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const QString enabledKey = QuickAccessSettingKeys::enabled.name();
    const bool hadEnabled = UserDefaults::shared().hasStoredValue(enabledKey);
    const QVariant enabledBefore = UserDefaults::shared().value(enabledKey);

    QuickAccessManager& manager = QuickAccessManager::shared();
    const bool wasEnabled = manager.isEnabled();
    manager.setEnabled(true);
    const QString file = QDir::home().filePath(u"quick-access-wiring.png"_s);
    QImage picture(400, 240, QImage::Format_RGB32);
    picture.fill(QColor(30, 160, 60));
    ASSERT_TRUE(picture.save(file));

    std::optional<std::optional<QuickAccessItem>> added;
    manager.addDadevoviza(file, [&](std::optional<QuickAccessItem> item) { added = std::move(item); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.has_value(); }));
    ASSERT_TRUE(added->has_value());
    const QUuid id = (*added)->id;
    ASSERT_TRUE(manager.item(file).has_value());
    EXPECT_EQ(manager.item(file)->id, id);

    QuickAccessPanel* panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (panel = shownQuickAccessPanel()) != nullptr; }));
    const auto showsTheCard = [&] {
        for (const QuickAccessCardView* card : panel->findChildren<QuickAccessCardView*>())
            if (card->item().id == id)
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(showsTheCard));

    manager.dismissAll();
    EXPECT_TRUE(manager.items().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] { return shownQuickAccessPanel() == nullptr; }));
    manager.setEnabled(wasEnabled);
    if (hadEnabled)
        UserDefaults::shared().set(enabledKey, enabledBefore);
    else
        UserDefaults::shared().remove(enabledKey);
}
