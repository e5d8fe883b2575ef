// The shortcut sheet on the two-output sway desktop, over a window the user types in: no grab
// reaches Escape there, so the sheet takes the keys while it shows and gives them back. It shows
// over the program's own windows that stay on top, as the Welcome card.

#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Features/FeatureIntro/FeatureIntroView.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"

#include "Platform/EscapeKeyGrab.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "support/ReleasedWindows.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// sway's placement followed for the test, and wtype, the virtual keyboard that types Escape.
struct ShortcutOverlayManagerWayland : ::testing::Test {
    void SetUp() override
    {
        DZ_REQUIRE_WAYLAND();
        wtype = QStandardPaths::findExecutable(u"wtype"_s);
        if (wtype.isEmpty())
            GTEST_SKIP() << "wtype is not installed";
        placement = SwayWindowPlacement::create();
        ASSERT_TRUE(placement) << "not a sway session";
        placement->follow();
    }

    QString wtype;
    std::unique_ptr<SwayWindowPlacement> placement;
};

} // namespace

// On each output: the sheet shows over the user's window with the keys, Escape closes it, and the
// keys go back to the user's window; shown again after a click into that window, it takes them again.
TEST_F(ShortcutOverlayManagerWayland, TheSheetTakesEscapeAndGivesTheKeysBack)
{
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

namespace {

// Whether `upper` floats over `lower` on one workspace (sway draws a workspace's floating windows
// in their order, the last on top).
::testing::AssertionResult floatsOver(qint64 upper, qint64 lower)
{
    std::optional<::testing::AssertionResult> result;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        if (node.value(u"type"_s).toString() != u"workspace"_s)
            return;
        qsizetype upperAt = -1, lowerAt = -1;
        QStringList order;
        const QJsonArray floating = node.value(u"floating_nodes"_s).toArray();
        for (qsizetype i = 0; i < floating.size(); ++i) {
            const QJsonObject window = floating.at(i).toObject();
            order << window.value(u"name"_s).toString();
            const qint64 id = window.value(u"id"_s).toInteger();
            upperAt = id == upper ? i : upperAt;
            lowerAt = id == lower ? i : lowerAt;
        }
        if (upperAt >= 0 && lowerAt >= 0)
            result = upperAt > lowerAt ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << "stacked " << order.join(u" < "_s).toStdString();
    });
    return result.value_or(::testing::AssertionFailure() << "not floating on one workspace");
}

QList<FeatureIntroScreen> twoPages()
{
    QList<FeatureIntroScreen> pages;
    for (const QString& id : {u"first"_s, u"second"_s}) {
        FeatureIntroScreen page;
        page.id = page.title = page.description = id;
        pages << page;
    }
    return pages;
}

} // namespace

// On each output the Welcome card shows, stays on top and has the keys; the sheet shown then
// comes up over it, in sway's stacking, and stays there through a click on the card where the
// Welcome card lies beneath. Escape closes the sheet, and the Welcome card is still there to use.
TEST_F(ShortcutOverlayManagerWayland, TheSheetShowsOverTheWelcomeCard)
{
    for (const QString output : {u"HEADLESS-1"_s, u"HEADLESS-2"_s}) {
        SCOPED_TRACE(output.toStdString());
        WaylandOutputFocus focus(output);
        ASSERT_TRUE(focus.focused);
        QScreen* screen = screenNamed(output);
        ASSERT_TRUE(screen);
        FeatureIntroWindowController welcome(twoPages(), true);
        FeatureIntroWindow& card = *welcome.window();
        card.setWindowTitle(u"welcome on "_s + output);
        welcome.centreOn(screen);
        welcome.show();
        std::optional<qint64> cardContainer;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            cardContainer = ownSwayContainerTitled(card.windowTitle());
            return cardContainer && QGuiApplication::focusWindow() == card.windowHandle();
        }, 5000)) << "sway's focus: " << swayFocus();

        ShortcutOverlayManager::Dependencies deps;
        deps.settings = [] { return ShortcutOverlaySettings{}; };
        deps.activeScreen = [screen] { return screen; };
        deps.isCompositing = [] { return true; };
        ShortcutOverlayManager manager(std::move(deps));
        manager.show();
        QWidget& sheet = *manager.panel();
        std::optional<qint64> sheetContainer;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            sheetContainer = ownSwayContainerTitled(sheet.windowTitle());
            return sheetContainer && QGuiApplication::focusWindow() == sheet.windowHandle();
        }, 5000)) << "sway's focus: " << swayFocus();
        EXPECT_TRUE(floatsOver(*sheetContainer, *cardContainer));

        // A click on the sheet's card, in the middle of the Welcome card beneath it: the sheet's.
        QRect cardRect;
        forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
            if (node.value(u"id"_s).toInteger() == *cardContainer)
                cardRect = swayRect(node);
        });
        ReleasedWindows released;
        ASSERT_TRUE(waylandPointer({u"move"_s, QString::number(cardRect.center().x()), QString::number(cardRect.center().y()), u"click"_s}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !released.windows.isEmpty(); }, 5000)) << "the click reached no window of ours";
        EXPECT_EQ(released.windows.first(), sheet.windowHandle()) << "the click went to the Welcome card";
        EXPECT_TRUE(manager.isVisible());
        EXPECT_TRUE(floatsOver(*sheetContainer, *cardContainer));
        EXPECT_EQ(welcome.view()->currentIndex(), 0);

        ASSERT_TRUE(typeWaylandKey(wtype, u"Escape"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.isVisible(); }, 5000));
        EXPECT_TRUE(card.isVisible());
        // The user goes on with the Welcome card: its forward arrow turns the page.
        QAbstractButton& forward = *welcome.view()->forwardButton();
        const QPoint onForward = cardRect.topLeft() + forward.mapTo(&card, forward.rect().center());
        ASSERT_TRUE(waylandPointer({u"move"_s, QString::number(onForward.x()), QString::number(onForward.y()), u"click"_s}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return welcome.view()->currentIndex() == 1; }, 5000));
    }
}
