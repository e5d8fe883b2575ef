// The card action editor on the session's X server, dragged with XTest: actions from the list
// onto a slot and a swipe target, a slot's action off onto the removal area, and a row's handle
// through the list.

#include "Features/Preferences/Components/PreferencesQuickAccessActionCustomizationView.h"
#include "Features/Preferences/Components/PreferencesQuickAccessPreviewCard.h"
#include "Features/Preferences/Models/PreferencesQuickAccessActionEditorModel.h"
#include "Features/Preferences/Models/PreferencesQuickAccessPreviewCardModel.h"
#include "Features/Preferences/Models/QuickAccessPaneRig.h"
#include "support/Session.h"
#include "support/XTestGesture.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = QuickAccessActionKind;
using S = QuickAccessActionSlot;
using D = QuickAccessSwipeDirection;

namespace {

struct EditorOnScreen {
    QuickAccessPaneRig rig;
    PreferencesQuickAccessActionEditorModel editor{rig.actions, rig.swipes};
    PreferencesQuickAccessPreviewCardModel cardModel{rig.actions, rig.swipes};
    PreferencesQuickAccessActionCustomizationView view{editor, cardModel, *rig.manager};

    EditorOnScreen()
    {
        view.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        view.setGeometry(QRect(40, 20, 720, 760));
        view.show();
    }
    bool exposed() const { return view.windowHandle() && view.windowHandle()->isExposed(); }
    PreferencesQuickAccessPreviewCard& card() const { return *view.previewCard(); }
    QWidget* row(K action) const
    {
        return view.findChild<QWidget*>(u"quickAccessActionRow:"_s + toRaw(action).toString());
    }
    QPoint global(QWidget* widget, QPointF local) const { return widget->mapToGlobal(local.toPoint()); }
    // The row body's left part: its symbol and title, away from the switch.
    QPoint rowBody(K action) const
    {
        auto* body = row(action)->findChild<QWidget*>(u"rowBody"_s);
        return body->mapToGlobal(QPoint(40, body->height() / 2));
    }
    QPoint handle(K action) const
    {
        auto* handle = row(action)->findChild<QWidget*>(u"dragHandle"_s);
        return handle->mapToGlobal(handle->rect().center());
    }
    QPoint slot(S slot) const { return global(&card(), card().slotRect(slot).center()); }
    QPoint swipeTarget(D direction) const { return global(&card(), card().swipeTargetRect(direction).center()); }
    // Inside the removal area, away from the card and the targets.
    QPoint removalArea() const
    {
        const QRectF area = card().removalAreaRect();
        return global(&card(), QPointF(area.center().x(), area.top() + 6));
    }
};

// Presses at `from`, passes the drag distance, moves to `to` in a few steps and releases there;
// done once `dropped` holds.
XTestGesture dragGesture(XTestInput& input, QPoint from, std::function<QPoint()> to, std::function<bool()> dropped)
{
    const int distance = QApplication::startDragDistance() + 2;
    auto stepTowards = [&input, from, to](int i) {
        return [&input, from, to, i] {
            const QPoint end = to();
            input.move(from + (end - from) * i / 4);
        };
    };
    return XTestGesture({
        {[&input, from] { input.move(from); }, [] { return true; }},
        {[&input] { input.button(1, true); }, [] { return true; }},
        {[&input, from, distance] { input.move(from + QPoint(distance / 2, distance / 2)); }, [] { return true; }},
        {[&input, from, distance] { input.move(from + QPoint(distance, distance)); }, [] { return true; }},
        {stepTowards(1), [] { return true; }},
        {stepTowards(2), [] { return true; }},
        {stepTowards(3), [] { return true; }},
        {stepTowards(4), [] { return true; }},
        {[&input, to] { input.move(to() + QPoint(1, 0)); }, [] { return true; }},
        {[&input, to] { input.move(to()); }, [] { return true; }},
        {[&input] { input.button(1, false); }, dropped},
    });
}

void run(XTestGesture& gesture)
{
    gesture.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gesture.done(); }, 20000)) << "stopped at step " << gesture.index();
}

} // namespace

TEST(PreferencesQuickAccessActionCustomizationViewX11, AListActionDroppedOnASlotTakesIt)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    EditorOnScreen e;
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.exposed(); }, 10000));

    XTestGesture gesture = dragGesture(input, e.rowBody(K::pinToScreen), [&] { return e.slot(S::topLeading); },
                                       [&] { return e.rig.actions.action(S::topLeading) == K::pinToScreen; });
    run(gesture);
    // No swap: the replaced delete is on no slot, pinToScreen stored.
    EXPECT_FALSE(e.rig.actions.assignedSlot(K::delete_));
    const auto stored = e.rig.defaults.map(u"quickAccess.actions.slots.v1"_s);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(u"topLeading"_s).toString(), u"pinToScreen"_s);
    EXPECT_FALSE(e.editor.isReordering());
}

TEST(PreferencesQuickAccessActionCustomizationViewX11, AListActionDroppedOnASwipeTargetSetsThatDirection)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    EditorOnScreen e;
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.exposed(); }, 10000));

    XTestGesture gesture = dragGesture(input, e.rowBody(K::pinToScreen), [&] { return e.swipeTarget(D::right); },
                                       [&] { return e.rig.swipes.action(D::right) == K::pinToScreen; });
    run(gesture);
    EXPECT_EQ(e.rig.defaults.string(u"quickAccess.swipe.action.right"_s), u"pinToScreen"_s);
    EXPECT_EQ(e.rig.swipes.action(D::left), K::dismiss);  // the other direction untouched
    EXPECT_FALSE(e.rig.actions.assignedSlot(K::pinToScreen));
}

TEST(PreferencesQuickAccessActionCustomizationViewX11, ASlotsActionDraggedOntoTheRemovalAreaLeavesTheSlot)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    EditorOnScreen e;
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.exposed(); }, 10000));
    ASSERT_EQ(e.rig.actions.action(S::bottomTrailing), K::uploadToCloud);

    XTestGesture gesture = dragGesture(input, e.slot(S::bottomTrailing), [&] { return e.removalArea(); },
                                       [&] { return !e.rig.actions.action(S::bottomTrailing); });
    run(gesture);
    EXPECT_FALSE(e.rig.actions.assignedSlot(K::uploadToCloud));
    EXPECT_EQ(e.rig.defaults.map(u"quickAccess.actions.slots.v1"_s)->value(u"bottomTrailing"_s).toString(), QString());
    EXPECT_EQ(e.rig.actions.action(S::centerTop), K::copy);  // nothing else moved
    EXPECT_FALSE(e.cardModel.isRemoveTargeted());
}

TEST(PreferencesQuickAccessActionCustomizationViewX11, AHandleDragReordersAndEndsWithItsDrag)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    EditorOnScreen e;
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.exposed(); }, 10000));

    bool cardSawReorder = false;
    XTestGesture gesture = dragGesture(input, e.handle(K::dismiss), [&] { return e.global(e.row(K::copy), e.row(K::copy)->rect().center()); },
                                       [&] {
                                           cardSawReorder = cardSawReorder || e.cardModel.isReordering();
                                           return !e.editor.activeDragID() && !e.editor.draggedAction();
                                       });
    QObject::connect(&e.editor, &PreferencesQuickAccessActionEditorModel::dragStateChanged, &e.view,
                     [&] { cardSawReorder = cardSawReorder || e.cardModel.isReordering(); });
    run(gesture);
    EXPECT_TRUE(cardSawReorder);
    EXPECT_FALSE(e.cardModel.isReordering());
    EXPECT_EQ(e.rig.actions.actionOrder().front(), K::dismiss);
    EXPECT_EQ(e.rig.defaults.stringArray(u"quickAccess.actions.order.v1"_s)->value(0), u"dismiss"_s);
    EXPECT_EQ(e.rig.actions.slotAssignments(), QuickAccessActions::defaultAssignments());  // the card untouched
}
