// The shortcut sheet on the two-output sway desktop, over a window the user types in: no grab
// reaches Escape there, so the sheet takes the keys while it shows and gives them back.

#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Platform/EscapeKeyGrab.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// On each output: the sheet shows over the user's window with the keys, Escape closes it, and the
// keys go back to the user's window; shown again after a click into that window, it takes them again.
TEST(ShortcutOverlayManagerWayland, TheSheetTakesEscapeAndGivesTheKeysBack)
{
    DZ_REQUIRE_WAYLAND();
    const QString wtype = QStandardPaths::findExecutable(u"wtype"_s);
    if (wtype.isEmpty())
        GTEST_SKIP() << "wtype is not installed";
    const std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_TRUE(placement) << "not a sway session";
    placement->follow();

    for (const QString output : {u"HEADLESS-1"_s, u"HEADLESS-2"_s}) {
        SCOPED_TRACE(output.toStdString());
        WaylandOutputFocus focus(output);
        ASSERT_TRUE(focus.focused);
        QScreen* screen = screenNamed(output);
        ASSERT_TRUE(screen);
        QPlainTextEdit view;
        view.setWindowTitle(u"text view on "_s + output);
        view.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ownSwayContainerTitled(view.windowTitle()).has_value(); }, 5000));
        const qint64 viewContainer = *ownSwayContainerTitled(view.windowTitle());
        const auto viewHasTheKeys = [&] { return swayFocus() == viewContainer && QGuiApplication::focusWindow() == view.windowHandle(); };
        ASSERT_TRUE(QTest::qWaitFor(viewHasTheKeys, 5000)) << "sway's focus: " << swayFocus();

        ShortcutOverlayManager::Dependencies deps;
        deps.settings = [] { return ShortcutOverlaySettings{}; };
        deps.activeScreen = [screen] { return screen; };
        deps.isCompositing = [] { return true; };
        ShortcutOverlayManager manager(std::move(deps));
        const auto sheetHasTheKeys = [&] {
            return manager.isVisible() && QGuiApplication::focusWindow() == manager.panel()->windowHandle() && swayFocus() != viewContainer;
        };

        for (int round = 0; round < 2; ++round) {
            manager.show();
            ASSERT_TRUE(QTest::qWaitFor(sheetHasTheKeys, 5000)) << "round " << round << ", sway's focus: " << swayFocus();
            ASSERT_TRUE(typeWaylandKey(wtype, u"Escape"_s));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.isVisible(); }, 5000)) << "round " << round;
            EXPECT_TRUE(QTest::qWaitFor(viewHasTheKeys, 5000)) << "round " << round << ", sway's focus: " << swayFocus();
            EXPECT_TRUE(view.toPlainText().isEmpty());
            // The user clicks into their window before the next round.
            QRect viewRect;
            forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
                if (node.value(u"id"_s).toInteger() == viewContainer)
                    viewRect = swayRect(node);
            });
            ASSERT_TRUE(waylandPointer({u"move"_s, QString::number(viewRect.left() + 20), QString::number(viewRect.bottom() - 20), u"click"_s}));
            ASSERT_TRUE(QTest::qWaitFor(viewHasTheKeys, 5000));
        }
    }
}
