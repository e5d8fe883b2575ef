#include "Shared/Components/PointerHover.h"

#include "support/Session.h"
#include "support/XTestInput.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// A menu holds the pointer while it is open, so the window beneath hears nothing of the pointer
// leaving it; once the menu has closed, a widget the pointer is no longer over is not hovered.
TEST(PointerHoverX11, AWidgetLeftWhileAMenuWasOpenIsNotHoveredOnceTheMenuCloses)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    QWidget window;
    window.setGeometry(100, 100, 200, 120);
    auto* card = new QWidget(&window);
    card->setGeometry(20, 20, 120, 80);
    const PointerHover hover(card);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint onCard = card->mapToGlobal(QPoint(60, 40));
    for (int step = 0; step <= 4; ++step)
        input.move(onCard + QPoint(4 - step, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hover.isHovering(); }, 5000));

    QMenu menu;
    menu.addAction(u"Item"_s);
    menu.popup(onCard);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // Off the card and off its window, with the menu holding the pointer.
    const QPoint away = window.geometry().bottomRight() + QPoint(200, 150);
    for (int step = 1; step <= 6; ++step)
        input.move(onCard + (away - onCard) * step / 6);
    QTest::qWait(50);
    menu.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hover.isHovering(); }, 5000)) << "the hover stayed after the menu closed";
}

}  // namespace
