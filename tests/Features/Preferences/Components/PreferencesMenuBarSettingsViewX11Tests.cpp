// The menu-bar pane on the session's X server, its rows dragged by the handle with XTest: each
// move is stored while the button is still held.

#include "Features/Preferences/Components/PreferencesMenuBarSettingsModel.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsView.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "support/Session.h"
#include "support/XTestGesture.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct PaneRig {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(u"defaults.json"_s)};
    MenuBarCustomizationStore store{defaults};
    MenuBarIconRenderer renderer{dir.filePath(u"support"_s)};
    PreferencesMenuBarSettingsModel model{store, renderer};
    PreferencesMenuBarSettingsView view{model};

    PaneRig()
    {
        view.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        view.setGeometry(QRect(40, 20, 640, 1040));
        view.show();
    }
    QWidget* row(QStringView item) const { return view.findChild<QWidget*>(u"menuBarItemRow:"_s + item.toString()); }
    QPoint handleCentre(QStringView item) const
    {
        auto* handle = row(item)->findChild<QWidget*>(u"dragHandle"_s);
        return handle->mapToGlobal(handle->rect().center());
    }
    QPoint rowCentre(QStringView item) const { return row(item)->mapToGlobal(row(item)->rect().center()); }
    QStringList storedOrder() const { return defaults.stringArray(u"menuBar.itemOrder"_s).value_or(QStringList()); }
};

using Gesture = XTestGesture;

} // namespace

TEST(PreferencesMenuBarSettingsViewX11, DraggingAHandleStoresEachMoveBeforeTheRelease)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    PaneRig rig;
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.view.windowHandle() && rig.view.windowHandle()->isExposed(); }, 10000));
    ASSERT_NE(rig.row(u"captureOCR"), nullptr);

    QStringList atSecond, atFirst;
    QPoint pointer = rig.handleCentre(u"captureOCR");
    const QPoint half(0, -(QApplication::startDragDistance() / 2 + 1));
    const auto moveTo = [&](QPoint to) {
        pointer = to;
        input.move(to);
    };
    Gesture gesture({
        {[&] { moveTo(pointer); }, [] { return true; }},
        {[&] { input.button(1, true); }, [] { return true; }},
        // Past the drag distance: the row's drag begins.
        {[&] { moveTo(pointer + half); }, [] { return true; }},
        {[&] { moveTo(pointer + half); },
         [&] { return rig.model.draggedItem() == MenuBarItemKind::captureOCR; }},
        {[&] { moveTo(rig.rowCentre(u"scrollingCapture")); },
         [&] { return rig.storedOrder().value(1) == u"captureOCR"_s; }},
        {[&] {
             atSecond = rig.storedOrder();
             moveTo(rig.rowCentre(u"captureArea"));
         },
         [&] { return rig.storedOrder().value(0) == u"captureOCR"_s; }},
        {[&] {
             atFirst = rig.storedOrder();
             input.button(1, false);
         },
         [&] { return !rig.model.draggedItem() && !rig.model.activeDragID(); }},
    });
    gesture.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gesture.done(); }, 20000)) << "stopped at step " << gesture.index();

    EXPECT_EQ(atSecond.mid(0, 3), (QStringList{u"captureArea"_s, u"captureOCR"_s, u"scrollingCapture"_s}));
    EXPECT_EQ(atFirst.mid(0, 3), (QStringList{u"captureOCR"_s, u"captureArea"_s, u"scrollingCapture"_s}));
    EXPECT_EQ(rig.storedOrder(), atFirst);  // the drop stored nothing further
    // The rows follow the stored order on screen.
    EXPECT_LT(rig.rowCentre(u"captureOCR").y(), rig.rowCentre(u"captureArea").y());
    EXPECT_LT(rig.rowCentre(u"captureArea").y(), rig.rowCentre(u"scrollingCapture").y());
}

TEST(PreferencesMenuBarSettingsViewX11, ARowSwitchHidesTheItem)
{
    DZ_REQUIRE_X11();
    PaneRig rig;
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.view.windowHandle() && rig.view.windowHandle()->isExposed(); }, 10000));
    auto* toggle = rig.row(u"captureArea")->findChild<QCheckBox*>(u"visibilitySwitch"_s);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());
    toggle->click();
    EXPECT_TRUE(rig.store.isHidden(MenuBarItemKind::captureArea));
    EXPECT_TRUE(rig.defaults.stringArray(u"menuBar.hiddenItems"_s)->contains(u"captureArea"_s));

    // The App switch follows a reset: checkForUpdates is shown by default.
    auto* updates = rig.view.findChild<QCheckBox*>(u"checkForUpdatesSwitch"_s);
    ASSERT_NE(updates, nullptr);
    updates->click();
    EXPECT_TRUE(rig.store.isHidden(MenuBarItemKind::checkForUpdates));
    rig.model.resetToDefaults();
    EXPECT_TRUE(updates->isChecked());
    EXPECT_TRUE(toggle->isChecked());
}
