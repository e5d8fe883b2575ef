#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessCardActions.h"
#include "Features/QuickAccess/QuickAccessContextMenu.h"
#include "Platform/Core/UserDefaults.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = QuickAccessActionKind;
using Slot = QuickAccessActionSlot;
namespace Card = QuickAccessCard;

namespace {

QuickAccessCardState imageCard()
{
    return {.item = QuickAccessItem::dadevoviza(u"/tmp/a.png"_s, QImage()), .isTempFile = true, .cloudConfigured = true};
}

QuickAccessCardState videoCard()
{
    auto state = imageCard();
    state.item = QuickAccessItem::video(u"/tmp/a.mp4"_s, QImage(), 5);
    return state;
}

} // namespace

TEST(QuickAccessCardActions, TitlesIconsAndEnabledStatesFollowTheCard)
{
    auto uploaded = imageCard();
    uploaded.item.cloudURL = QUrl(u"https://example.invalid/a"_s);
    auto stale = uploaded;
    stale.item.isCloudStale = true;
    auto kept = imageCard();
    kept.isTempFile = false;
    auto pinned = imageCard();
    pinned.item.isPinned = true;
    auto uploading = imageCard();
    uploading.isCloudUploading = true;
    auto noCloud = imageCard();
    noCloud.cloudConfigured = false;

    const struct {
        const char* name;
        QuickAccessCardState state;
        K action;
        QString title, icon;
        bool enabled;
    } cases[] = {
        {"copy", imageCard(), K::copy, u"Copy"_s, u"doc.on.doc"_s, true},
        {"save temp", imageCard(), K::saveOrOpen, u"Save"_s, u"square.and.arrow.down"_s, true},
        {"open kept", kept, K::saveOrOpen, u"Open"_s, u"folder"_s, true},
        {"close", imageCard(), K::dismiss, u"Close"_s, u"xmark"_s, true},
        {"delete temp", imageCard(), K::delete_, u"Delete"_s, u"trash"_s, true},
        {"trash kept", kept, K::delete_, u"Move to Trash"_s, u"trash"_s, true},
        {"annotate", imageCard(), K::edit, u"Annotate"_s, u"pencil"_s, true},
        {"edit video", videoCard(), K::edit, u"Edit Video"_s, u"pencil"_s, true},
        {"upload", imageCard(), K::uploadToCloud, u"Upload to Cloud"_s, u"icloud.and.arrow.up"_s, true},
        {"uploaded", uploaded, K::uploadToCloud, u"Uploaded to Cloud"_s, u"checkmark.icloud"_s, false},
        {"stale", stale, K::uploadToCloud, u"Re-upload to Cloud"_s, u"icloud.and.arrow.up"_s, true},
        {"uploading", uploading, K::uploadToCloud, u"Upload to Cloud"_s, u"icloud.and.arrow.up"_s, false},
        {"no cloud", noCloud, K::uploadToCloud, u"Upload to Cloud"_s, u"icloud.and.arrow.up"_s, false},
        {"pin", imageCard(), K::pinToScreen, u"Pin to Screen"_s, u"pin"_s, true},
        {"unpin", pinned, K::pinToScreen, u"Unpin"_s, u"pin.fill"_s, true},
        {"pin video", videoCard(), K::pinToScreen, u"Pin to Screen"_s, u"pin"_s, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Card::title(c.action, c.state), c.title) << c.name;
        EXPECT_EQ(Card::icon(c.action, c.state), c.icon) << c.name;
        EXPECT_EQ(Card::isEnabled(c.action, c.state), c.enabled) << c.name;
    }
}

TEST(QuickAccessCardActions, HelpTextShowsTheShortcutOnlyWhenItApplies)
{
    UserDefaults defaults{QString()};
    QuickAccessActionShortcutStore shortcuts(defaults);
    const auto state = imageCard();
    const QString withKey = Card::helpText(K::copy, state, shortcuts);
    EXPECT_TRUE(withKey.startsWith(u"Copy  "_s)) << withKey.toStdString();
    EXPECT_GT(withKey.size(), 6);

    shortcuts.setShortcut(ShortcutConfig{8, ShortcutConfig::commandMask | ShortcutConfig::fnMask}, K::copy);
    EXPECT_EQ(Card::helpText(K::copy, state, shortcuts), u"Copy"_s) << "Fn is never shown";
    shortcuts.setShortcut(std::nullopt, K::copy);
    EXPECT_EQ(Card::helpText(K::copy, state, shortcuts), u"Copy"_s) << "none assigned";
    EXPECT_TRUE(Card::helpText(K::dismiss, state, shortcuts).startsWith(u"Close  "_s));
    shortcuts.setEnabled(false, K::dismiss);
    EXPECT_EQ(Card::helpText(K::dismiss, state, shortcuts), u"Close"_s) << "action's shortcut off";
    EXPECT_TRUE(Card::helpText(K::edit, state, shortcuts).startsWith(u"Annotate  "_s));
    shortcuts.setEnabled(false);
    EXPECT_EQ(Card::helpText(K::edit, state, shortcuts), u"Annotate"_s) << "card shortcuts off";
}

TEST(QuickAccessCardActions, SlotsShowOnlyAssignedSwitchedOnAvailableActions)
{
    UserDefaults defaults{QString()};
    QuickAccessActionConfigurationStore config(defaults);
    auto noCloud = imageCard();
    noCloud.cloudConfigured = false;
    // Defaults: copy, saveOrOpen, dismiss, delete, edit, uploadToCloud in slot order.
    EXPECT_EQ(Card::overlayAction(Slot::centerTop, imageCard(), config), K::copy);
    EXPECT_EQ(Card::overlayAction(Slot::bottomTrailing, imageCard(), config), K::uploadToCloud);
    EXPECT_EQ(Card::overlayAction(Slot::bottomTrailing, noCloud, config), std::nullopt);
    config.setEnabled(K::copy, false);
    EXPECT_EQ(Card::overlayAction(Slot::centerTop, imageCard(), config), std::nullopt);
    EXPECT_FALSE(Card::isPinActionOnCard(config));
    config.assignAction(K::pinToScreen, Slot::topLeading);
    config.setEnabled(K::pinToScreen, true);
    EXPECT_TRUE(Card::isPinActionOnCard(config));
    config.setEnabled(K::pinToScreen, false);
    EXPECT_FALSE(Card::isPinActionOnCard(config));

    for (const auto& info : kQuickAccessActionSlots)
        config.clearSlot(info.slot);
    EXPECT_FALSE(Card::hasOverlayActions(imageCard(), config));
    config.assignAction(K::copy, Slot::centerBottom);
    config.setEnabled(K::copy, true);
    EXPECT_TRUE(Card::hasOverlayActions(imageCard(), config));
    EXPECT_FALSE(Card::hasCornerActions(imageCard(), config));

    const struct { Slot slot; double delay; } delays[] = {
        {Slot::centerTop, 0}, {Slot::centerBottom, 0.05}, {Slot::topTrailing, 0.10},
        {Slot::topLeading, 0.15}, {Slot::bottomLeading, 0.20}, {Slot::bottomTrailing, 0.25}};
    for (const auto& d : delays)
        EXPECT_NEAR(Card::revealDelay(d.slot), d.delay, 1e-9) << int(d.slot);
}

TEST(QuickAccessCardActions, ContextMenuRowsKeepTheUserOrderWithOneSeparator)
{
    using Rows = std::vector<std::optional<K>>;
    const auto sep = std::optional<K>();
    auto noCloud = imageCard();
    noCloud.cloudConfigured = false;
    auto processing = imageCard();
    processing.item.processingState = QuickAccessProcessingState::processing(0.5);
    auto uploading = imageCard();
    uploading.isCloudUploading = true;

    const struct {
        const char* name;
        std::vector<K> order;
        std::vector<K> off;
        QuickAccessCardState state;
        Rows rows;
    } cases[] = {
        {"default order, all on", {}, {}, imageCard(),
         {K::copy, K::saveOrOpen, sep, K::dismiss, K::delete_, K::edit, K::uploadToCloud, K::pinToScreen}},
        {"no cloud", {}, {}, noCloud, {K::copy, K::saveOrOpen, sep, K::dismiss, K::delete_, K::edit, K::pinToScreen}},
        {"close and delete off", {}, {K::dismiss, K::delete_}, imageCard(),
         {K::copy, K::saveOrOpen, K::edit, K::uploadToCloud, K::pinToScreen}},
        {"delete first", {K::delete_, K::copy, K::saveOrOpen, K::dismiss, K::edit, K::uploadToCloud, K::pinToScreen}, {},
         imageCard(), {K::delete_, K::copy, K::saveOrOpen, K::dismiss, K::edit, K::uploadToCloud, K::pinToScreen}},
        {"processing", {}, {}, processing, {}},
        {"uploading", {}, {}, uploading, {}},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        QuickAccessActionConfigurationStore config(defaults);
        for (const auto& info : kQuickAccessActionKinds)
            config.setEnabled(info.kind, true);
        for (const K k : c.off)
            config.setEnabled(k, false);
        if (!c.order.empty())
            config.applyConfiguration(c.order, std::nullopt, std::nullopt);
        EXPECT_EQ(Card::contextMenuActions(c.state, config), c.rows) << c.name;
    }
}

TEST(QuickAccessCardActions, CardOpacity)
{
    const struct { bool dragging, dismissing, reduceMotion; double offset, opacity; } cases[] = {
        {true, true, false, 0, 0.6}, {false, true, false, 0, 0}, {false, false, true, 150, 1},
        {false, false, false, 0, 1}, {false, false, false, -100, 0.5}, {false, false, false, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Card::cardOpacity(c.dragging, c.dismissing, c.reduceMotion, c.offset), c.opacity) << c.offset;
}

TEST(QuickAccessCardActions, SwipeMovesOnlyTowardASideWithAnAction)
{
    EXPECT_FALSE(Card::swipeMove(40, true, K::dismiss, K::dismiss)) << "reduce motion ignores it";
    const auto blocked = Card::swipeMove(40, false, K::dismiss, std::nullopt);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->offset, 0);
    EXPECT_FALSE(blocked->isSwiping);
    const auto moving = Card::swipeMove(-40, false, K::dismiss, std::nullopt);
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->offset, -40);
    EXPECT_TRUE(moving->isSwiping);
}

TEST(QuickAccessCardActions, SwipeEnd)
{
    const auto video = videoCard();
    auto uploading = imageCard();
    uploading.isCloudUploading = true;
    const struct {
        const char* name;
        double translation, velocity;
        std::optional<K> left, right;
        bool hideWhenOpen;
        QuickAccessCardState state;
        std::optional<K> action;
        double target;
        bool dismissing;
    } cases[] = {
        {"80 pt at 300 pt/s springs back", 80, 300, K::dismiss, K::dismiss, false, imageCard(), {}, 0, false},
        {"80.5 pt counts", 80.5, 0, K::dismiss, K::dismiss, false, imageCard(), K::dismiss, 380, true},
        {"fast and short counts", -10, -301, K::delete_, K::dismiss, false, imageCard(), K::delete_, -380, true},
        {"right without action", 150, 900, K::dismiss, {}, false, imageCard(), {}, 0, false},
        {"copy springs back and runs", 120, 0, {}, K::copy, false, imageCard(), K::copy, 0, false},
        {"edit flies out when windows hide cards", 120, 0, {}, K::edit, true, imageCard(), K::edit, 380, false},
        {"edit springs back otherwise", 120, 0, {}, K::edit, false, imageCard(), K::edit, 0, false},
        {"pin on a video does nothing", 120, 0, {}, K::pinToScreen, true, video, {}, 0, false},
        {"upload while uploading springs back", -120, 0, K::uploadToCloud, {}, false, uploading, {}, 0, false},
    };
    for (const auto& c : cases) {
        const auto end = Card::swipeEnd({.translation = c.translation, .velocity = c.velocity, .leftAction = c.left,
                                         .rightAction = c.right, .hideCardWhenWindowOpen = c.hideWhenOpen,
                                         .scaledWidth = 180},
                                        c.state);
        EXPECT_EQ(end.action, c.action) << c.name;
        EXPECT_DOUBLE_EQ(end.targetOffset, c.target) << c.name;
        EXPECT_EQ(end.dismissing, c.dismissing) << c.name;
        EXPECT_EQ(end.flyOut, c.target != 0) << c.name;
    }
}

TEST(QuickAccessContextMenuGeometry, ItemUnderThePointerAndPlacement)
{
    namespace G = QuickAccessContextMenuGeometry;
    const std::vector<bool> eight{false, false, true, false, false, false, false, false};
    EXPECT_EQ(G::itemIndexNearCursor(eight), 6);
    EXPECT_DOUBLE_EQ(G::verticalOffsetToItemCenter(6, eight), 136);
    EXPECT_EQ(G::menuSize(eight, {}), QSizeF(220, 175));
    EXPECT_EQ(G::menuSize(eight, {300, 0}), QSizeF(220, 175)) << "a size with a zero side is not measured";
    EXPECT_EQ(G::menuSize(eight, {300, 100}), QSizeF(300, 100));
    const std::vector<bool> withSeparatorNextToLast{false, true, false};
    EXPECT_EQ(G::itemIndexNearCursor(withSeparatorNextToLast), 2);
    EXPECT_EQ(G::itemIndexNearCursor({true, true}), 0);
    EXPECT_EQ(G::itemIndexNearCursor({}), 0);
    EXPECT_EQ(G::itemIndexNearCursor({false}), 0);

    // y grows upwards; the frame is 0…1000 × 0…800.
    const QRectF frame(0, 0, 1000, 800);
    const struct { const char* name; QPointF pointer; QPointF topLeft; } cases[] = {
        {"free", {500, 400}, {472, 536}},
        {"left edge", {10, 400}, {8, 536}},
        {"right edge", {990, 400}, {1000 - 220 - 8, 536}},
        {"bottom edge", {500, 2}, {472, 175 + 8}},
        {"top edge", {500, 790}, {472, 792}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(G::topLeftLocation(c.pointer, eight, {}, frame), c.topLeft) << c.name;
    EXPECT_EQ(G::topLeftLocation({5, 5}, eight, {}, std::nullopt), QPointF(-23, 141)) << "no screen: unclamped";
    // Larger than the frame: the right and top limits win.
    EXPECT_EQ(G::topLeftLocation({50, 50}, eight, {}, QRectF(0, 0, 100, 100)), QPointF(100 - 220 - 8, 92));

    std::vector<QuickAccessContextMenuEntry> separators{QuickAccessContextMenuEntry::separator()};
    EXPECT_FALSE(G::hasMenuItems(separators));
    separators.push_back({.title = u"Copy"_s, .systemImage = u"doc.on.doc"_s, .isEnabled = false, .action = [] {}});
    EXPECT_TRUE(G::hasMenuItems(separators));
}

TEST(QuickAccessContextMenu, TheNextToLastItemOpensUnderThePointer)
{
    // Copy, Open, separator, Close, Move to Trash, Annotate, Pin: Annotate lies under the pointer
    // with the style's own item and separator heights.
    std::vector<QuickAccessContextMenuEntry> entries;
    for (const QString& title : {u"Copy"_s, u"Open"_s, QString(), u"Close"_s, u"Move to Trash"_s, u"Annotate"_s, u"Pin"_s})
        entries.push_back(title.isEmpty() ? QuickAccessContextMenuEntry::separator()
                                          : QuickAccessContextMenuEntry{.title = title, .systemImage = u"pin"_s, .action = [] {}});
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QPoint pointer = screen->availableGeometry().center();
    QPointer<QMenu> menu = QuickAccessContextMenu::show(entries, pointer, nullptr);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.data()));
    const QRect annotate = menu->actionGeometry(menu->actions().at(5)).translated(menu->geometry().topLeft());
    EXPECT_TRUE(annotate.contains(QPoint(annotate.center().x(), pointer.y())))
        << "item " << annotate.top() << "…" << annotate.bottom() << ", pointer at " << pointer.y();
    EXPECT_LE(std::abs(annotate.center().y() - pointer.y()), 1);
    menu->close();
}
