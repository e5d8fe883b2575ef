// The quick access pane's widgets over the real manager and stores (offscreen).

#include "Features/Preferences/Components/PreferencesQuickAccessActionCustomizationView.h"
#include "Features/Preferences/Components/PreferencesQuickAccessPreviewCard.h"
#include "Features/Preferences/Components/PreferencesQuickAccessSettingsView.h"
#include "Features/Preferences/Models/PreferencesQuickAccessActionEditorModel.h"
#include "Features/Preferences/Models/PreferencesQuickAccessPreviewCardModel.h"
#include "Features/Preferences/Models/PreferencesQuickAccessSettingsModel.h"
#include "Features/Preferences/Models/QuickAccessPaneRig.h"
#include "Features/Preferences/PreferencesView.h"
#include "Features/Preferences/PreferencesWindowController.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct PaneWidgets {
    QuickAccessPaneRig& rig;
    PreferencesQuickAccessSettingsModel model{*rig.manager, rig.trackpad, rig.defaults};
    PreferencesQuickAccessActionEditorModel editor{rig.actions, rig.swipes};
    PreferencesQuickAccessPreviewCardModel card{rig.actions, rig.swipes};
    PreferencesQuickAccessSettingsView view{model, new PreferencesQuickAccessActionCustomizationView(editor, card, *rig.manager)};

    explicit PaneWidgets(QuickAccessPaneRig& r) : rig(r)
    {
        view.resize(720, 1600);
        view.show();
    }
    template <class T>
    T* child(const QString& name) const
    {
        return view.findChild<T*>(name);
    }
    bool shown(const QString& name) const { return child<QWidget>(name)->isVisibleTo(&view); }
};
} // namespace

TEST(PreferencesQuickAccessSettingsView, OpeningThePaneShowsTheStoredValuesAndAddsNoKey)
{
    QuickAccessPaneRig rig([](UserDefaults& d) {
        d.set(u"floatingDadevoviza.position"_s, u"topLeft"_s);
        d.set(u"floatingDadevoviza.autoDismissDelay"_s, 45.0);
        d.set(u"floatingDadevoviza.overlayScale"_s, 2.0);
        d.set(u"floatingDadevoviza.swipeSensitivity"_s, 1.25);
    });
    const QStringList before = rig.defaults.storedKeys();
    PaneWidgets pane(rig);
    EXPECT_EQ(pane.child<QComboBox>(u"screenEdge"_s)->currentText(), u"Left"_s);
    EXPECT_EQ(pane.child<QSlider>(u"overlaySize"_s)->value(), PreferencesQuickAccessSettingsModel::sliderPositions);
    EXPECT_EQ(pane.child<QLabel>(u"closeAfterValue"_s)->text(), u"45s"_s);
    EXPECT_EQ(pane.child<QLabel>(u"swipeSensitivityValue"_s)->text(), u"125%"_s);
    EXPECT_EQ(pane.child<QComboBox>(u"trackpadSwipeMode"_s)->currentText(), u"Inverted (follow scroll)"_s);
    // A stack on the left goes to the bottom-left corner, the only left corner the pane offers.
    EXPECT_EQ(rig.defaults.string(u"floatingDadevoviza.position"_s), u"bottomLeft"_s);
    EXPECT_EQ(rig.defaults.storedKeys(), before);

    // The user's pick of the other side stores its bottom corner.
    QComboBox* side = pane.child<QComboBox>(u"screenEdge"_s);
    side->setCurrentIndex(1);
    emit side->activated(1);
    EXPECT_EQ(rig.defaults.string(u"floatingDadevoviza.position"_s), u"bottomRight"_s);
    // The first slider movement stores a grid value inside the range.
    pane.child<QSlider>(u"overlaySize"_s)->setValue(PreferencesQuickAccessSettingsModel::sliderPositions - 10);
    EXPECT_EQ(rig.defaults.doubleValue(u"floatingDadevoviza.overlayScale"_s), 1.5);
    pane.child<QSlider>(u"closeAfter"_s)->setValue(0);
    EXPECT_EQ(rig.defaults.doubleValue(u"floatingDadevoviza.autoDismissDelay"_s), 3.0);
    EXPECT_EQ(pane.child<QLabel>(u"closeAfterValue"_s)->text(), u"3s"_s);
}

TEST(PreferencesQuickAccessSettingsView, SwitchesShowAndHideTheirRows)
{
    QuickAccessPaneRig rig;
    PaneWidgets pane(rig);
    EXPECT_TRUE(pane.shown(u"closeAfterRow"_s));
    EXPECT_TRUE(pane.shown(u"trackpadSection"_s));
    pane.child<QCheckBox>(u"autoClose"_s)->click();
    EXPECT_EQ(rig.defaults.boolValue(u"floatingDadevoviza.autoDismissEnabled"_s), false);
    EXPECT_FALSE(pane.shown(u"closeAfterRow"_s));
    EXPECT_FALSE(pane.child<QCheckBox>(u"pauseOnHover"_s)->isVisibleTo(&pane.view));
    pane.child<QCheckBox>(u"twoFingerSwipe"_s)->click();
    EXPECT_FALSE(pane.shown(u"trackpadSection"_s));
    EXPECT_FALSE(pane.child<QSlider>(u"swipeSensitivity"_s)->isVisibleTo(&pane.view));
    // The editor's swipe targets stay.
    EXPECT_TRUE(pane.child<PreferencesQuickAccessPreviewCard>(u"quickAccessPreviewCard"_s)->isVisibleTo(&pane.view));

    pane.child<QCheckBox>(u"soundEffects"_s)->click();
    EXPECT_EQ(rig.defaults.boolValue(u"quickAccess.playSounds"_s), true);
    QComboBox* animation = pane.child<QComboBox>(u"animationStyle"_s);
    animation->setCurrentIndex(1);
    emit animation->activated(1);
    EXPECT_EQ(rig.defaults.string(u"quickAccess.animationStyle"_s), u"scale"_s);
}

TEST(PreferencesQuickAccessSettingsView, TheActionListFollowsTheStoresAndResets)
{
    QuickAccessPaneRig rig;
    PaneWidgets pane(rig);
    QWidget* list = pane.child<QWidget>(u"quickAccessActionList"_s);
    const auto rowOf = [&](QStringView action) { return list->findChild<QWidget*>(u"quickAccessActionRow:"_s + action.toString()); };
    const auto badgeOf = [&](QStringView action) { return rowOf(action)->findChild<QLabel*>(u"placementBadge"_s)->text(); };
    EXPECT_EQ(badgeOf(u"pinToScreen"), u"Not on card"_s);
    rig.actions.assignAction(QuickAccessActionKind::pinToScreen, QuickAccessActionSlot::centerTop);
    EXPECT_EQ(badgeOf(u"pinToScreen"), u"Center top"_s);
    EXPECT_EQ(badgeOf(u"copy"), u"Not on card"_s);
    rowOf(u"edit")->findChild<QCheckBox*>(u"enabledSwitch"_s)->click();
    EXPECT_FALSE(rig.actions.isEnabled(QuickAccessActionKind::edit));
    rig.actions.moveAction({6}, 0);
    EXPECT_LT(rowOf(u"pinToScreen")->y(), rowOf(u"copy")->y());

    pane.child<QPushButton>(u"resetActions"_s)->click();
    EXPECT_EQ(badgeOf(u"copy"), u"Center top"_s);
    EXPECT_TRUE(rowOf(u"edit")->findChild<QCheckBox*>(u"enabledSwitch"_s)->isChecked());
    EXPECT_EQ(rig.swipes.action(QuickAccessSwipeDirection::left), QuickAccessActionKind::dismiss);
}

// A stored card scale beyond the slider's range (the cards follow it) draws the preview at the
// range's end, and a pane too narrow for it draws it smaller: in the window's pane, at its default
// and at its least width, the preview, every switch and the menus stay in view, with no sideways
// scrolling.
TEST(PreferencesQuickAccessSettingsView, ThePreviewStaysInsideThePaneAtEveryStoredScale)
{
    const int defaultWidth = PreferencesWindowController::kSize.width() - PreferencesView::kSidebarWidth;
    for (const int paneWidth : {defaultWidth, PreferencesView::kDetailMinimumWidth})
        for (const double stored : {1.0, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << stored << " in " << paneWidth);
            QuickAccessPaneRig rig([stored](UserDefaults& d) { d.set(u"floatingDadevoviza.overlayScale"_s, stored); });
            PaneWidgets pane(rig);
            pane.view.resize(paneWidth, PreferencesWindowController::kSize.height());
            auto* scroll = pane.view.findChild<QScrollArea*>();
            ASSERT_TRUE(scroll);
            ASSERT_TRUE(QTest::qWaitFor([&] { return scroll->widget() && scroll->widget()->isVisible(); }));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            auto* card = pane.child<PreferencesQuickAccessPreviewCard>(u"quickAccessPreviewCard"_s);
            const QuickAccessPreviewCardMetrics& drawn = card->metrics();
            if (paneWidth == defaultWidth)
                EXPECT_EQ(drawn.cardWidth(), 180 * std::min(stored, 1.5)) << "room for the card scale";
            EXPECT_LE(drawn.scale, std::min(stored, 1.5));
            EXPECT_GE(drawn.scale, 0.75);
            EXPECT_EQ(card->height(), qCeil(drawn.stackViewportHeight())) << "the preview's height follows its scale";
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";
            // Between the viewport's left and right edges (the page scrolls up and down).
            const auto inView = [&](const QWidget* widget) {
                const int left = widget->mapTo(scroll->viewport(), QPoint()).x();
                return left >= 0 && left + widget->width() <= scroll->viewport()->width();
            };
            EXPECT_TRUE(inView(card));
            EXPECT_GE(card->width(), qCeil(2 * (drawn.swipeTargetOffsetX() + drawn.swipeTargetDiameter / 2))) << "both targets whole";
            EXPECT_TRUE(inView(pane.child<QComboBox>(u"screenEdge"_s)));
            EXPECT_TRUE(inView(pane.child<QSlider>(u"overlaySize"_s)));
            for (const QCheckBox* box : pane.view.findChildren<QCheckBox*>(u"enabledSwitch"_s))
                EXPECT_TRUE(inView(box)) << "a row's switch";
        }
}

// A screen reader finds each swipe target painted in the preview as an element of its own, named
// for its direction and action, where it is drawn; the name follows the store.
TEST(PreferencesQuickAccessSettingsView, EachSwipeTargetIsAnAccessibleElementNamedForItsAction)
{
    using D = QuickAccessSwipeDirection;
    QuickAccessPaneRig rig;
    rig.swipes.setAction(D::left, QuickAccessActionKind::dismiss);
    rig.swipes.setAction(D::right, std::nullopt);
    PaneWidgets pane(rig);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane.view));
    auto* card = pane.view.findChild<PreferencesQuickAccessPreviewCard*>();
    ASSERT_TRUE(card);
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(card);
    ASSERT_TRUE(preview);

    const auto target = [&](D direction) -> QAccessibleInterface* {
        const QRect local = card->swipeTargetRect(direction).toAlignedRect();
        const QRect drawn(card->mapToGlobal(local.topLeft()), local.size());
        QAccessibleInterface* found = nullptr;
        for (int i = 0; i < preview->childCount(); ++i) {
            QAccessibleInterface* child = preview->child(i);
            if (child && child->rect() == drawn) {
                EXPECT_FALSE(found) << "two elements at one target";
                found = child;
            }
        }
        if (found) {
            EXPECT_GE(preview->indexOfChild(found), 0);
            EXPECT_EQ(found->parent(), preview);
            EXPECT_EQ(found->childCount(), 0);
            EXPECT_EQ(found->role(), QAccessible::StaticText);
            EXPECT_EQ(preview->childAt(drawn.center().x(), drawn.center().y()), found);
            EXPECT_NE(QAccessible::uniqueId(found), QAccessible::Id(0));
        }
        return found;
    };
    QAccessibleInterface* left = target(D::left);
    QAccessibleInterface* right = target(D::right);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->text(QAccessible::Name), u"Swipe Left, Dismiss"_s);
    EXPECT_EQ(right->text(QAccessible::Name), u"Swipe Right, None"_s);

    rig.swipes.setAction(D::right, QuickAccessActionKind::copy);
    EXPECT_EQ(right->text(QAccessible::Name), u"Swipe Right, Copy"_s);
}
