#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessCardActions.h"
#include "Features/QuickAccess/QuickAccessCardButtons.h"
#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessPanel.h"
#include "Features/QuickAccess/QuickAccessProgressRing.h"
#include "Features/QuickAccess/QuickAccessStackView.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QVariantAnimation>
#include <QParallelAnimationGroup>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = QuickAccessActionKind;
using Slot = QuickAccessActionSlot;

namespace {

// A real manager over a temporary home with one card, and the real stores.
struct CardFixture {
    TestLogger log;
    UserDefaults defaults{QString()};
    std::shared_ptr<ManualCountdownClock> clock = std::make_shared<ManualCountdownClock>();
    QuickAccessCardParts parts{log, defaults};
    QuickAccessHeadlessPanel panel;
    std::unique_ptr<QuickAccessManager> manager;
    QuickAccessActionConfigurationStore actions{defaults};
    QuickAccessActionShortcutStore shortcuts{defaults};
    QuickAccessSwipeActionStore swipes{defaults};
    QuickAccessTrackpadSwipeModeStore swipeModes{defaults};
    QList<QuickAccessItem> opened;
    QUuid id;

    CardFixture()
    {
        defaults.set(u"floatingDadevoviza.enabled"_s, true);
        QuickAccessManagerDependencies d;
        d.defaults = &defaults;
        d.logger = &log.logger();
        d.clock = clock;
        d.panel = &panel;
        d.makeThumbnail = [](const QString&, double, QObject*, std::function<void(ThumbnailResult)> done) {
            QImage image(360, 224, QImage::Format_RGB32);
            image.fill(QColor(0, 0, 255));
            done(ThumbnailResult{image, 2});
        };
        manager = std::make_unique<QuickAccessManager>(std::move(d), parts.dependencies(log));
        const QString path = parts.home.path() + u"/shot.png"_s;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        file.close();
        manager->addDadevoviza(path, [&](std::optional<QuickAccessItem> item) { id = item ? item->id : QUuid(); });
    }

    std::unique_ptr<QuickAccessCardView> card(bool reduceMotion = false, bool tempFile = true, bool cloud = false,
                                              const QUuid& of = {})
    {
        auto item = manager->item(of.isNull() ? id : of);
        EXPECT_TRUE(item);
        if (!item)
            item = QuickAccessItem::dadevoviza(u"/missing.png"_s, QImage());
        auto view = std::make_unique<QuickAccessCardView>(
            *item, QuickAccessCardView::Dependencies{
                       .manager = *manager, .actions = actions, .shortcuts = shortcuts, .swipeActions = swipes,
                       .swipeModes = swipeModes, .logger = log,
                       .isTempFile = [tempFile](const QString&) { return tempFile; },
                       .isCloudConfigured = [cloud] { return cloud; },
                       .openAnnotation = [this](const QuickAccessItem& i) { opened << i; },
                       .reduceMotion = reduceMotion});
        view->show();
        return view;
    }

    // A stack in `parent` whose card is a card view as above (`card`, once made); its cards only
    // fade in and out.
    QuickAccessStackView* stack(QWidget& parent, QuickAccessCardView*& card)
    {
        return new QuickAccessStackView(
            *manager,
            [this, &card](const QUuid& of, QuickAccessManager&, QWidget* holder) -> QWidget* {
                auto made = this->card(false, true, false, of);
                made->setParent(holder);
                return card = made.release();
            },
            [] { return true; }, &parent);
    }

    // The stack in a white window (so a card's shadow and fade show), shown, its card come in.
    QuickAccessStackView* settledStack(QWidget& window, QSize size, QuickAccessCardView*& card)
    {
        window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.resize(size);
        auto* made = stack(window, card);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(card);
        EXPECT_TRUE(QTest::qWaitFor([&] { return card && card->parentWidget()->graphicsEffect() == nullptr; }, 3000));
        return made;
    }

    // The stack as the content of a panel cut to its cards, for `count` cards, shown.
    QuickAccessStackView* panelStack(QuickAccessPanel& panel, int count, QuickAccessCardView*& card)
    {
        auto* made = stack(panel, card);
        panel.setContent(made);
        panel.updatePassthroughRegion(count, 1);
        panel.show();
        return made;
    }

    // Another card, the newest.
    QUuid add()
    {
        const QString path = parts.home.path() + u"/shot-%1.png"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        file.close();
        QUuid added;
        manager->addDadevoviza(path, [&](std::optional<QuickAccessItem> item) { added = item ? item->id : QUuid(); });
        return added;
    }
};

QImage grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A left-button event at `x` across the card's middle, `ms` on the event clock.
void mouse(QWidget& card, QEvent::Type type, double x, ulong ms)
{
    const QPointF p(x, 56);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, card.mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    event.setTimestamp(ms);
    QApplication::sendEvent(&card, &event);
}

// A press at `from`, moves of `step` points every `stepMs`, and the release.
void mouseSwipe(QWidget& card, double from, double step, int steps, ulong stepMs)
{
    ulong ms = 1000;
    mouse(card, QEvent::MouseButtonPress, from, ms);
    for (int i = 1; i <= steps; ++i)
        mouse(card, QEvent::MouseMove, from + step * i, ms += stepMs);
    mouse(card, QEvent::MouseButtonRelease, from + step * steps, ms);
}

// One scroll event over the card; pixel deltas are what a touchpad sends.
void scroll(QWidget& card, QPoint pixelDelta, QPoint angleDelta, ulong ms, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF p(90, 56);
    QWheelEvent event(p, card.mapToGlobal(p), pixelDelta, angleDelta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    event.setTimestamp(ms);
    QApplication::sendEvent(&card, &event);
}

} // namespace

TEST(QuickAccessCardView, SizeFollowsTheOverlayScale)
{
    CardFixture f;
    auto card = f.card();
    EXPECT_EQ(card->size(), QSize(180, 112));
    f.manager->setOverlayScale(1.5);
    EXPECT_EQ(card->size(), QSize(270, 168));
}

TEST(QuickAccessCardView, HoverPausesTheCountdownAndShowsTheSlots)
{
    CardFixture f;
    auto card = f.card();
    const QRgb resting = grab(*card).pixel(90, 56);
    EXPECT_GT(qBlue(resting), 200) << "the thumbnail fills the card";
    EXPECT_FALSE(card->slotButton(Slot::centerTop));

    card->setHovering(true);
    EXPECT_EQ(f.manager->hoveredItemID(), f.id);
    ASSERT_TRUE(f.manager->countdown(f.id));
    EXPECT_TRUE(f.manager->countdown(f.id)->isPaused());
    EXPECT_TRUE(card->isOverlayShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->overlayOpacity() == 1; }, 2000)) << "the overlay fades in";
    const QRgb dimmed = grab(*card).pixel(10, 56);
    EXPECT_LT(qBlue(dimmed), qBlue(resting) - 60) << "the overlay dims the card";
    // Default slots: copy and save in the centre, close, delete, edit in corners, no upload without cloud.
    ASSERT_TRUE(card->slotButton(Slot::centerTop));
    EXPECT_TRUE(card->slotButton(Slot::topLeading));
    EXPECT_FALSE(card->slotButton(Slot::bottomTrailing));
    EXPECT_LT(card->slotButton(Slot::centerTop)->geometry().bottom(), card->slotButton(Slot::centerBottom)->geometry().top());
    const QRect topLeading = card->slotButton(Slot::topLeading)->geometry();
    EXPECT_EQ(topLeading.topLeft(), QPoint(6, 6));
    EXPECT_EQ(card->slotButton(Slot::topTrailing)->geometry().topRight(), QPoint(180 - 7, 6));

    card->setHovering(false);
    EXPECT_FALSE(f.manager->hoveredItemID());
    EXPECT_FALSE(f.manager->countdown(f.id)->isPaused());
    EXPECT_FALSE(card->slotButton(Slot::centerTop));
}

TEST(QuickAccessCardView, ProcessingCardOffersNothing)
{
    CardFixture f;
    auto card = f.card();
    f.manager->setProcessingState(f.id, QuickAccessProcessingState::processing(0.5));
    card->setHovering(true);
    EXPECT_FALSE(card->isOverlayShown());
    EXPECT_TRUE(card->contextMenuEntries().empty());
    f.manager->setProcessingState(f.id, QuickAccessProcessingState::idle());
    EXPECT_FALSE(card->contextMenuEntries().empty());
}

TEST(QuickAccessCardView, ButtonsAndMenuEntriesRunTheirOperations)
{
    CardFixture f;
    {
        auto card = f.card();
        card->setHovering(true);
        // The centre-bottom slot holds save for a temporary file.
        auto* save = card->slotButton(Slot::centerBottom);
        ASSERT_TRUE(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QTest::qWait(10);
        ASSERT_TRUE(f.manager->item(f.id) || f.manager->items().isEmpty());
    }
    CardFixture g;
    auto card = g.card();
    const auto entries = card->contextMenuEntries();
    const auto close = std::ranges::find_if(entries, [](const auto& e) { return e.title == u"Close"_s; });
    ASSERT_NE(close, entries.end());
    close->action();
    EXPECT_TRUE(card->isDismissing());
    EXPECT_FALSE(g.manager->item(g.id)) << "close removes the card";
}

// A control-click (Super+click here) on a button opens the card's menu and leaves the button's
// action alone.
TEST(QuickAccessCardView, AControlClickOnAButtonOpensTheMenu)
{
    CardFixture f;
    auto card = f.card();
    card->setHovering(true);
    auto* save = card->slotButton(Slot::centerBottom);
    ASSERT_TRUE(save);
    QTest::mouseClick(save, Qt::LeftButton, Qt::MetaModifier);
    QCoreApplication::processEvents();
    auto* menu = card->findChild<QMenu*>();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(f.manager->item(f.id)) << "the save did not run";
    menu->close();
}

// Wherever the pointer rests on a button, its tooltip covers none of the card's other buttons
// (the Open button's tooltip used to lie over the Upload button at the corner below it).
TEST(QuickAccessCardView, ButtonTooltipsCoverNoOtherButton)
{
    CardFixture f;
    auto card = f.card(false, /*tempFile*/ false, /*cloud*/ true);
    card->move(200, 150);
    card->setHovering(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->overlayOpacity() == 1; }, 2000));
    QWidget* open = card->slotButton(Slot::centerBottom);
    QWidget* upload = card->slotButton(Slot::bottomTrailing);
    ASSERT_TRUE(open && upload);
    ASSERT_TRUE(open->toolTip().startsWith(u"Open"_s)) << open->toolTip();
    const auto globalFrame = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const auto shownTip = []() -> QWidget* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QTipLabel") && window->isVisible())
                return window;
        return nullptr;
    };

    for (const Slot slot : {Slot::centerBottom, Slot::centerTop, Slot::bottomTrailing, Slot::bottomLeading}) {
        QWidget* button = card->slotButton(slot);
        ASSERT_TRUE(button);
        for (const QPoint at : {QPoint(2, 2), button->rect().center(), QPoint(button->width() - 3, button->height() - 3)}) {
            SCOPED_TRACE(testing::Message() << toRaw(slot).toString().toStdString() << " at " << at.x() << "," << at.y());
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
            QApplication::sendEvent(button, &help);
            QWidget* tip = shownTip();
            ASSERT_TRUE(tip);
            EXPECT_EQ(QToolTip::text(), button->toolTip());
            for (const Slot other : {Slot::centerTop, Slot::centerBottom, Slot::topTrailing, Slot::topLeading,
                                     Slot::bottomLeading, Slot::bottomTrailing}) {
                QWidget* neighbour = card->slotButton(other);
                if (neighbour && neighbour != button) {
                    EXPECT_FALSE(tip->geometry().intersects(globalFrame(neighbour))) << toRaw(other).toString().toStdString();
                }
            }
        }
    }
    EXPECT_FALSE(shownTip() && shownTip()->geometry().intersects(globalFrame(upload)));
    QToolTip::hideText();
}

// The places a tooltip tries: below its button, above it, below the card, above the card.
TEST(QuickAccessCardView, TooltipFrameTakesTheFirstFreePlaceOnTheScreen)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize tip(60, 20);
    const QRect card(700, 500, 180, 112);
    const QRect open(760, 560, 60, 28), copy(760, 524, 60, 28);
    const QRect edit(706, 582, 24, 24), upload(850, 582, 24, 24);
    struct Case {
        const char* name;
        QRect screen, card, button;
        std::vector<QRect> neighbours;
        QPoint expected;
    };
    const std::vector<Case> cases{
        {"below the button", screen, card, open, {copy, edit, upload}, {759, 592}},
        {"above the button when a neighbour lies below", screen, card, copy, {open}, {759, 500}},
        {"below the card when both sides of the button are taken", screen, card, QRect(760, 540, 60, 28),
         {QRect(700, 570, 180, 10), QRect(760, 510, 60, 28)}, {759, 616}},
        {"above the card at the screen's bottom edge", QRect(0, 0, 1000, 790), card.translated(0, 180),
         open.translated(0, 180), {copy.translated(0, 180)}, {759, 656}},
        {"shifted sideways into the screen", screen, QRect(815, 500, 180, 112), QRect(976, 590, 24, 24), {}, {940, 618}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuickAccessCard::tooltipFrame(c.button, c.card, c.neighbours, tip, c.screen), QRect(c.expected, tip));
    }
}

TEST(QuickAccessCardView, DoubleClickOpensTheEditorAfterTheHandler)
{
    CardFixture f;
    auto card = f.card();
    QTest::mouseDClick(card.get(), Qt::LeftButton, {}, QPoint(90, 56));
    EXPECT_TRUE(f.opened.isEmpty());
    QTest::qWait(10);
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.opened.first().id, f.id);
}

TEST(QuickAccessCardView, HiddenCardIsNoLongerHovered)
{
    CardFixture f;
    auto card = f.card();
    card->setHovering(true);
    card->hide();
    EXPECT_FALSE(f.manager->hoveredItemID());
}

TEST(QuickAccessCardButtons, Colours)
{
    namespace L = QuickAccessCardButtonLook;
    const struct { bool enabled, pressed, hovering; QColor icon; } icons[] = {
        {false, true, true, QColor::fromRgbF(0, 0, 0, 0.4f)}, {true, true, true, QColor::fromRgbF(1, 1, 1, 0.5f)},
        {true, false, true, QColor::fromRgbF(1, 1, 1, 0.35f)}, {true, false, false, QColor::fromRgbF(0, 0, 0, 0.6f)}};
    for (const auto& c : icons)
        EXPECT_EQ(L::iconBackground(c.enabled, c.pressed, c.hovering), c.icon) << c.enabled << c.pressed << c.hovering;
    EXPECT_EQ(L::textBackground(false, true), QColor::fromRgbF(0, 0, 0, 0.45f));
    EXPECT_EQ(L::textBackground(true, true), QColor::fromRgbF(1, 1, 1, 0.35f));
    EXPECT_NEAR(L::textForeground(false).alphaF(), 0.75, 0.005);

    int runs = 0;
    QuickAccessIconButton button(u"xmark"_s, [&] { ++runs; }, std::nullopt);
    EXPECT_TRUE(button.toolTip().isEmpty());
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(button.isPressedLook());
    QTest::qWait(150);
    EXPECT_FALSE(button.isPressedLook());
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(button.isPressedLook());

    QuickAccessTextButton shortText(u"Copy"_s, [] {});
    QuickAccessTextButton longText(u"Re-upload to Cloud"_s, [] {});
    EXPECT_GT(longText.sizeHint().width(), shortText.sizeHint().width());
    EXPECT_EQ(longText.sizeHint().height(), shortText.sizeHint().height());
}

TEST(QuickAccessCardView, MonitorFollowsTheManagerAndTheSwipeMode)
{
    CardFixture f;
    auto card = f.card();
    auto settings = card->dragMonitor().settings();
    EXPECT_EQ(settings.filePath, card->item().url);
    EXPECT_EQ(settings.dismissDirection, 1);
    EXPECT_TRUE(settings.dragDropEnabled);
    EXPECT_FALSE(settings.dragOnly);
    EXPECT_FALSE(settings.reservedScrollAxis);

    f.manager->setPosition(QuickAccessPosition::topLeft);
    f.manager->setDragDropEnabled(false);
    f.manager->setTwoFingerSwipeToDismissEnabled(false);
    f.manager->setSwipeSensitivity(2);
    f.swipeModes.setMode(QuickAccessTrackpadSwipeMode::natural);
    settings = card->dragMonitor().settings();
    EXPECT_EQ(settings.dismissDirection, -1) << "a stack on the left is swiped away to the left";
    EXPECT_FALSE(settings.dragDropEnabled);
    EXPECT_FALSE(settings.twoFingerSwipeToDismissEnabled);
    EXPECT_EQ(settings.swipeSensitivity, 2);
    EXPECT_EQ(settings.swipeMode, QuickAccessTrackpadSwipeMode::natural);
}

TEST(QuickAccessCardView, MouseSwipesTowardTheDismissSide)
{
    const struct {
        QuickAccessPosition position;
        double from, step;
        ulong stepMs;
        bool removed;
    } cases[] = {
        {QuickAccessPosition::bottomRight, 20, 12, 10, true},   // 120 points right
        {QuickAccessPosition::topLeft, 160, -12, 10, true},     // 120 points left
        {QuickAccessPosition::bottomRight, 20, 7, 100, false},  // 70 points at 70 points per second
        {QuickAccessPosition::bottomRight, 90, 0, 10, false},   // a click
    };
    for (const auto& c : cases) {
        CardFixture f;
        f.manager->setPosition(c.position);
        auto card = f.card();
        mouseSwipe(*card, c.from, c.step, 10, c.stepMs);
        EXPECT_EQ(!f.manager->item(f.id), c.removed) << toRaw(c.position).toString() << " " << c.step;
        if (!c.removed)
            EXPECT_TRUE(QTest::qWaitFor([&] { return card->swipeOffset() == 0; }, 2000)) << "springs back";
    }
}

// A mouse swipe as the window system delivers it: through the panel-like window that holds the
// card, wherever the pointer is. It may start on a hover button, which the swipe hides; the card
// may move in its column while the swipe runs.
TEST(QuickAccessCardView, MouseSwipeFollowsThePointerAndEndsWhereverItIsReleased)
{
    const struct {
        const char* name;
        bool onButton;
        QPoint travel;    // of the pointer, from the press to the release
        bool removed;
    } cases[] = {
        {"from a button, released off the window", true, {150, 0}, true},
        {"from the bare card, released off the window", false, {150, 0}, true},
        {"from a button, 60 points then off the window's top", true, {60, -150}, false},
    };
    for (const auto& c : cases) {
        CardFixture f;
        QWidget host;  // the panel: a margin around the card
        host.resize(204, 136);
        auto card = f.card();
        card->setParent(&host);
        card->move(12, 12);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        card->setHovering(true);
        QWidget* button = card->slotButton(Slot::centerTop);
        ASSERT_TRUE(button);
        const QPoint start = c.onButton ? button->mapTo(&host, button->rect().center()) : QPoint(40, 40);
        ulong ms = 1000;
        const auto send = [&](QEvent::Type type, QPoint at) {
            const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), QPointF(at), QPointF(host.mapToGlobal(at)), changed, held, {});
            event.setTimestamp(ms += 10);
            QApplication::sendEvent(host.windowHandle(), &event);
        };
        send(QEvent::MouseButtonPress, start);
        const int steps = 10;
        QPoint at = start;
        for (int i = 1; i <= steps; ++i) {
            // Sideways first, then the rest of the way (off the top, for the third case).
            at = start + QPoint(c.travel.x() * std::min(i, 5) / 5, c.travel.y() * std::max(i - 5, 0) / 5);
            send(QEvent::MouseMove, at);
            if (i <= 5 && c.travel.x() * i / 5 > 30)
                EXPECT_EQ(card->swipeOffset(), c.travel.x() * i / 5) << c.name << ": the card follows the pointer, step " << i;
        }
        send(QEvent::MouseButtonRelease, at);
        EXPECT_EQ(!f.manager->item(f.id), c.removed) << c.name;
        if (!c.removed)
            EXPECT_TRUE(QTest::qWaitFor([&] { return card->swipeOffset() == 0; }, 2000)) << c.name << ": springs back";
        EXPECT_FALSE(card->dragMonitor().isPressTracked()) << c.name;
        card->setParent(nullptr);
    }
}

// A swiped card in its stack is drawn whole where the swipe moved it, tilted, with its outline and
// its shadow; its resting frame shows what lies beneath, not a shadow left behind.
TEST(QuickAccessCardView, ASwipedCardIsDrawnWholeWithItsShadowWhereItMoved)
{
    const struct {
        double scale;
        double offset;
    } cases[] = {{1, 60}, {1, -60}, {2, 100}};
    for (const auto& c : cases) {
        CardFixture f;
        f.swipes.setAction(QuickAccessSwipeDirection::left, K::dismiss);
        f.swipes.setAction(QuickAccessSwipeDirection::right, K::dismiss);
        f.manager->setOverlayScale(c.scale);
        QWidget window;
        QuickAccessCardView* card = nullptr;
        auto* stack = f.settledStack(window, QSize(900, 600), card);
        ASSERT_TRUE(card && card->parentWidget()->graphicsEffect() == nullptr);
        const QRectF rest = stack->restingFrame(f.id);
        ASSERT_EQ(rest.size(), QSizeF(card->size()));

        card->swipeChanged(c.offset);
        ASSERT_EQ(card->swipeOffset(), c.offset);
        const QImage picture = grab(window);
        const auto isCard = [](QRgb p) { return qBlue(p) > qRed(p) + 60; };
        const double side = c.offset > 0 ? 1 : -1;
        const double leading = c.offset > 0 ? rest.right() : rest.left();  // the edge it moves past
        const double y = rest.center().y();
        EXPECT_TRUE(isCard(picture.pixel(QPointF(leading + c.offset * 0.7, y).toPoint())))
            << c.scale << " " << c.offset << ": the card is drawn past its resting edge";
        EXPECT_FALSE(isCard(picture.pixel(QPointF(leading + c.offset + side * 8, y).toPoint())))
            << c.scale << " " << c.offset << ": the moved card ends where it moved to";
        // Its outline: a lighter rim just inside the moved edge, on the card's middle row.
        const auto blueAt = [&](double x) { return qBlue(picture.pixel(QPointF(x, y).toPoint())); };
        const auto redAt = [&](double x) { return qRed(picture.pixel(QPointF(x, y).toPoint())); };
        double rim = 0;
        for (double x = leading + c.offset - side * 6; side * (leading + c.offset + side * 3 - x) > 0; x += side)
            if (isCard(picture.pixel(QPointF(x, y).toPoint())))
                rim = std::max<double>(rim, redAt(x));
        EXPECT_GT(rim, redAt(rest.center().x() + c.offset) + 10) << c.scale << " " << c.offset << ": the right outline";
        EXPECT_GT(blueAt(rest.center().x() + c.offset), 100);
        // What the card left: the strip of its resting frame it no longer covers, minus the
        // moved card's own shadow, is the window's white.
        const double trailing = c.offset > 0 ? rest.left() : rest.right();
        for (double dy : {-0.3, 0.0, 0.3})
            EXPECT_EQ(picture.pixel(QPointF(trailing + c.offset * 0.25, y + rest.height() * dy).toPoint()), qRgb(255, 255, 255))
                << c.scale << " " << c.offset << ": nothing stays at the resting frame";
        // The shadow went with the card: below its moved middle.
        EXPECT_LT(qRed(picture.pixel(QPointF(rest.center().x() + c.offset, rest.bottom() + 4 + std::abs(c.offset) * 0.03).toPoint())), 250)
            << c.scale << " " << c.offset << ": the shadow below the moved card";

        // Back at rest: no effect on its holder, and the stack draws its shadow again.
        card->swipeChanged(0);
        EXPECT_EQ(card->parentWidget()->graphicsEffect(), nullptr);
        EXPECT_LT(qRed(grab(window).pixel(QPointF(rest.center().x(), rest.bottom() + 3).toPoint())), 250);
    }
}

// A card held still part-way through a swipe, on the window's own pixels: whatever the card
// repaints of itself is repainted all over where it is drawn, past its resting edge as on this
// side of it. The hover dimming goes the moment the swipe starts; an upload ring that goes while
// the card is held leaves nothing past that edge.
TEST(QuickAccessCardView, ACardHeldPartWayThroughASwipeRepaintsAllOfItself)
{
    const struct {
        const char* name;
        bool hovered;    // the pointer rests on the card, its dimming shown, as the swipe starts
        bool uploading;  // an upload ring shows as the swipe starts, and goes while the card is held
        double offset;
    } cases[] = {{"hover dimming", true, false, 31}, {"upload ring", false, true, 80}};
    for (const auto& c : cases) {
        CardFixture f;
        f.swipes.setAction(QuickAccessSwipeDirection::right, K::dismiss);
        QWidget window;
        QuickAccessCardView* card = nullptr;
        auto* stack = f.settledStack(window, QSize(600, 300), card);
        ASSERT_TRUE(card) << c.name;
        if (c.hovered) {
            card->setHovering(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return card->overlayOpacity() == 1; }, 3000)) << c.name;
        }
        if (c.uploading) {
            card->setCloudUploading(true, 0.5);
            ASSERT_TRUE(QTest::qWaitFor([&] { return card->uploadRing().opacity() == 1; }, 3000)) << c.name;
        }
        card->swipeChanged(c.offset);
        ASSERT_EQ(card->swipeOffset(), c.offset) << c.name;
        if (c.hovered)
            EXPECT_EQ(card->overlayOpacity(), 0) << c.name << ": no dimming while swiping";
        if (c.uploading)
            card->setCloudUploading(false);
        // Inside the moved card, on its middle row: 8 points past its resting edge (where the ring
        // of a card moved by 80 had its right side) and 6 points this side of it.
        const QRectF rest = stack->restingFrame(f.id).translated(stack->pos());
        const double y = rest.center().y();
        const QPoint past = QPointF(rest.right() + 8, y).toPoint(), within = QPointF(rest.right() - 6, y).toPoint();
        ASSERT_TRUE(window.rect().contains(past)) << c.name;
        const auto alike = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 && std::abs(qBlue(a) - qBlue(b)) <= 3;
        };
        QImage shown;
        QTest::qWaitFor([&] {
            shown = window.screen()->grabWindow(window.winId()).toImage();
            return card->overlayOpacity() == 0 && card->uploadRing().opacity() == 0
                && alike(shown.pixel(past), shown.pixel(within));
        }, 2000);
        ASSERT_EQ(shown.size(), window.size() * window.devicePixelRatio()) << c.name;
        EXPECT_GT(qBlue(shown.pixel(within)), qRed(shown.pixel(within)) + 60) << c.name << ": the moved card";
        EXPECT_TRUE(alike(shown.pixel(past), shown.pixel(within)))
            << c.name << ": past its resting edge " << std::hex << shown.pixel(past) << ", this side " << shown.pixel(within);
    }
}

// Without a compositor the panel shows only its cards' shapes: a swiped card's shape goes with it.
TEST(QuickAccessCardView, APanelCutToItsCardsShowsTheSwipedCardWhereItMoved)
{
    CardFixture f;
    QuickAccessPanel panel(QRect(0, 0, 600, 160), true);
    QuickAccessCardView* card = nullptr;
    auto* stack = f.panelStack(panel, 1, card);
    ASSERT_TRUE(card);
    const QRectF rest = stack->restingFrame(f.id);
    const QPoint past = QPointF(rest.right() + 40, rest.center().y()).toPoint();
    EXPECT_FALSE(panel.mask().contains(past));

    card->swipeChanged(60);
    EXPECT_TRUE(panel.mask().contains(past)) << "the moved card shows past its resting edge";
    card->swipeChanged(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.mask().contains(past); }, 3000)) << "once it is painted back";
}

// The animations that run once a card swiped away for good has left the manager: the card's own
// fly-out and the stack's leaving of its holder, held still so the test sees a moment of its way.
struct Leaving {
    QVariantAnimation* flyOut = nullptr;
    QAbstractAnimation* leaving = nullptr;
};
Leaving holdLeaving(QuickAccessCardView& card, QuickAccessStackView& stack, int flyOutMs)
{
    Leaving held{card.findChild<QVariantAnimation*>(u"swipe"_s), nullptr};
    for (auto* group : stack.findChildren<QParallelAnimationGroup*>())
        if (group->parent() == card.parentWidget())
            held.leaving = group;
    if (held.flyOut) {
        held.flyOut->pause();
        held.flyOut->setCurrentTime(flyOutMs);
    }
    if (held.leaving) {
        held.leaving->pause();
        held.leaving->setCurrentTime(0);
    }
    return held;
}

// A card swiped away for good flies on out of the side it was swiped to and fades as it goes,
// from where it was released; once gone, nothing of it is drawn.
TEST(QuickAccessCardView, ACardSwipedAwayFliesOutAndFadesBeforeItGoes)
{
    for (const double release : {90.0, -90.0}) {
        CardFixture f;
        f.swipes.setAction(QuickAccessSwipeDirection::left, K::dismiss);
        f.swipes.setAction(QuickAccessSwipeDirection::right, K::dismiss);
        QWidget window;
        QuickAccessCardView* card = nullptr;
        auto* stack = f.settledStack(window, QSize(1000, 400), card);
        ASSERT_TRUE(card && card->parentWidget()->graphicsEffect() == nullptr);
        const QRectF rest = stack->restingFrame(f.id);
        QPointer<QuickAccessCardView> leaving(card);
        // A window colour of its own shows where the card's still would lay it behind its corners.
        QPalette palette = card->palette();
        palette.setColor(QPalette::Window, Qt::green);
        card->setPalette(palette);

        card->swipeChanged(release);
        const double released = card->look().opacity;
        card->swipeEnded(release, 0);
        ASSERT_FALSE(f.manager->item(f.id)) << release << ": dismissed";
        ASSERT_TRUE(leaving) << release;
        const Leaving held = holdLeaving(*card, *stack, 50);
        ASSERT_TRUE(held.flyOut && held.leaving) << release;

        // A quarter of the fly-out's time in: further out than released, fading, not yet gone.
        const auto look = card->look();
        EXPECT_GT(std::abs(look.offset), std::abs(release) + 60) << release;
        EXPECT_EQ(look.offset > 0, release > 0) << release;
        EXPECT_GT(look.opacity, 0.05) << release << ": still seen";
        EXPECT_LT(look.opacity, released - 0.1) << release << ": fading";
        const QImage picture = grab(window);
        const double y = rest.center().y();
        const QRgb moved = picture.pixel(QPointF(rest.center().x() + look.offset, y).toPoint());
        EXPECT_GT(qBlue(moved), qRed(moved) + 30) << release << ": the card is drawn where it flew";
        EXPECT_GT(qRed(moved), 60) << release << ": faded";
        EXPECT_EQ(picture.pixel(QPointF(rest.center().x() + release, y).toPoint()), qRgb(255, 255, 255))
            << release << ": it has left the place where it was released";
        // Its corners stay rounded: just outside the rounded outline, inside its square frame,
        // only the window (and the card's shadow) shows.
        const QRectF frame(card->parentWidget()->geometry());
        const QTransform transform = QuickAccessStackLayout::cardTransform(look, frame);
        int corners = 0;
        for (const QPointF& inset : {frame.topLeft() + QPointF(2, 2), frame.topRight() + QPointF(-2, 2),
                                     frame.bottomLeft() + QPointF(2, -2), frame.bottomRight() + QPointF(-2, -2)}) {
            const QPoint p = transform.map(inset).toPoint();
            if (!picture.rect().contains(p))
                continue;
            ++corners;
            EXPECT_LT(qGreen(picture.pixel(p)) - qRed(picture.pixel(p)), 6) << release << " " << inset.x() << "," << inset.y();
        }
        EXPECT_GE(corners, 2) << release;

        // Its way out ends at nothing: the holder goes and nothing is drawn there.
        held.flyOut->resume();
        held.leaving->resume();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !leaving; }, 3000)) << release;
        EXPECT_TRUE(stack->drawnCardsRegion().isEmpty()) << release;
        const QImage after = grab(window);
        for (const double dx : {0.0, release, 2 * release})
            EXPECT_EQ(after.pixel(QPointF(rest.center().x() + dx, y).toPoint()), qRgb(255, 255, 255)) << release << " " << dx;
    }
}

// Without a compositor the panel's shape is where its cards are drawn: a card swiped away keeps
// its shape on its way out, the card above keeps its whole shape as it closes up, and once they
// have settled the shape holds the standing cards' frames and nothing of the card that went.
TEST(QuickAccessCardView, APanelCutToItsCardsFollowsALeavingCardAndTheCardsClosingUp)
{
    CardFixture f;
    f.swipes.setAction(QuickAccessSwipeDirection::right, K::dismiss);
    const QUuid middle = f.add();
    const QUuid top = f.add();
    ASSERT_FALSE(middle.isNull() || top.isNull());
    QuickAccessPanel panel(QRect(0, 0, 600, 420), true);
    QuickAccessCardView* made = nullptr;
    auto* stack = f.panelStack(panel, 3, made);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_EQ(stack->cardIds(), (QList<QUuid>{top, middle, f.id}));
    const auto view = [&](const QUuid& id) { return qobject_cast<QuickAccessCardView*>(stack->card(id)); };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::ranges::all_of(stack->cardIds(), [&](const QUuid& id) { return !view(id)->parentWidget()->graphicsEffect(); });
    }, 3000));
    const QRectF topRest = stack->restingFrame(top), middleRest = stack->restingFrame(middle);
    QuickAccessCardView* swiped = view(middle);
    QWidget* above = view(top)->parentWidget();

    swiped->swipeChanged(90);
    // The tilted card's lower trailing corner reaches below its frame.
    const QPoint corner = QPointF(middleRest.right() + 90 - 20, middleRest.bottom() + 2).toPoint();
    EXPECT_TRUE(panel.mask().contains(corner));
    swiped->swipeEnded(90, 0);
    panel.updatePassthroughRegion(2, 1);
    ASSERT_FALSE(f.manager->item(middle));
    const Leaving held = holdLeaving(*swiped, *stack, 50);
    ASSERT_TRUE(held.flyOut && held.leaving);
    QPropertyAnimation* closing = above->findChild<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(closing);
    closing->pause();
    closing->setCurrentTime(0);
    EXPECT_EQ(QRectF(above->geometry()), topRest) << "the card above starts from its old frame";

    const double x = middleRest.center().x() + swiped->look().offset;
    EXPECT_TRUE(panel.mask().contains(QPointF(std::min(x, 590.0), middleRest.center().y()).toPoint())) << "the flying card shows";
    EXPECT_TRUE(panel.mask().contains(topRest.center().toPoint())) << "the card above shows where it is";
    EXPECT_TRUE(panel.mask().contains(QPointF(topRest.center().x(), topRest.top() + 20).toPoint())) << "whole";

    // On every step of its way the shape holds both where the cards were last painted (the
    // screen shows them there until the window paints again) and where they are drawn now; once
    // the window has painted, it holds only the latter.
    const auto drawn = [&] { return stack->drawnCardsRegion().translated(stack->pos()).intersected(panel.rect()); };
    const auto painted = [&] { return QTest::qWaitFor([&] { return panel.mask() == drawn(); }, 3000); };
    ASSERT_TRUE(painted());
    for (const int step : {1, 2, 3, 4, 5, 6}) {
        const QRegion before = drawn();
        closing->setCurrentTime(closing->duration() * step / 8);
        ASSERT_NE(drawn(), before) << step << ": the card moved";
        EXPECT_TRUE((before - panel.mask()).isEmpty()) << step << ": nothing the card still covers on screen is dropped";
        EXPECT_TRUE((drawn() - panel.mask()).isEmpty()) << step << ": what it comes to cover is taken in";
        EXPECT_TRUE(painted()) << step << ": the shape follows the painted card";
    }
    EXPECT_TRUE(panel.mask().contains(above->geometry().center())) << "closing up";
    EXPECT_TRUE(panel.mask().contains(above->geometry().center() - QPoint(0, above->height() / 2 - 20))) << "whole";

    held.flyOut->resume();
    held.leaving->resume();
    closing->resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { 
        return !stack->findChild<QParallelAnimationGroup*>() && above->geometry() == middleRest.toAlignedRect();
    }, 3000));
    QRegion standing;
    for (const QUuid& id : stack->cardIds()) {
        QPainterPath shape;
        shape.addRoundedRect(stack->restingFrame(id), 16, 16);
        standing += QRegion(shape.toFillPolygon().toPolygon());
    }
    QTest::qWaitFor([&] { return panel.mask() == standing; }, 3000);  // once painted
    EXPECT_EQ(panel.mask(), standing);
    EXPECT_FALSE(panel.mask().contains(corner)) << "nothing of the card that went";
}

TEST(QuickAccessCardView, TouchpadSwipesEndAfterAPauseAndFollowTheMode)
{
    const struct {
        QuickAccessTrackpadSwipeMode mode;
        QPoint pixel, angle;
        double offsetSign;  // 0: the card does not move
        bool removed;
    } cases[] = {
        {QuickAccessTrackpadSwipeMode::inverted, {30, 0}, {}, 1, true},
        {QuickAccessTrackpadSwipeMode::natural, {30, 0}, {}, -1, true},
        {QuickAccessTrackpadSwipeMode::inverted, {}, {120, 0}, 0, false},  // a wheel
        {QuickAccessTrackpadSwipeMode::inverted, {30, 30}, {}, 0, false},  // mainly vertical
    };
    for (const auto& c : cases) {
        CardFixture f;
        f.swipeModes.setMode(c.mode);
        auto card = f.card();
        for (ulong i = 0; i < 4; ++i)
            scroll(*card, c.pixel, c.angle, 1000 + i * 20);
        EXPECT_EQ(card->swipeOffset() > 0 ? 1 : card->swipeOffset() < 0 ? -1 : 0, c.offsetSign) << c.pixel.x();
        EXPECT_TRUE(f.manager->item(f.id)) << "nothing happens before the pause";
        QTest::qWait(QuickAccessDragMonitor::scrollEndDelayMs + 80);
        EXPECT_EQ(!f.manager->item(f.id), c.removed) << c.pixel.x() << "," << c.pixel.y();
    }
}

TEST(QuickAccessCardView, TouchpadSwipeIsCancelledByAModifierOrWhenThePointerLeaves)
{
    for (const bool leave : {true, false}) {
        CardFixture f;
        auto card = f.card();
        for (ulong i = 0; i < 4; ++i)
            scroll(*card, {30, 0}, {}, 1000 + i * 20);
        ASSERT_GT(card->swipeOffset(), 0);
        if (leave) {
            QEvent event(QEvent::Leave);
            QApplication::sendEvent(card.get(), &event);
        } else {
            scroll(*card, {30, 0}, {}, 1100, Qt::ShiftModifier);
        }
        QTest::qWait(QuickAccessDragMonitor::scrollEndDelayMs + 80);
        EXPECT_TRUE(f.manager->item(f.id)) << (leave ? "leave" : "shift");
        EXPECT_TRUE(QTest::qWaitFor([&] { return card->swipeOffset() == 0; }, 2000));
    }
}

TEST(QuickAccessCardView, CardShortcutsRunOnTheirOwnIdleCardOnly)
{
    const struct {
        const char* name;
        bool ownCard, processing, uploading, removed;
    } cases[] = {
        {"own card", true, false, false, true},
        {"another card", false, false, false, false},
        {"processing", true, true, false, false},
        {"uploading", true, false, true, false},
    };
    for (const auto& c : cases) {
        CardFixture f;
        auto card = f.card();
        if (c.processing)
            f.manager->setProcessingState(f.id, QuickAccessProcessingState::processing(0.5));
        if (c.uploading)
            card->setCloudUploading(true, 0.2);
        emit f.manager->cardShortcutTrigger({.itemID = c.ownCard ? f.id : QUuid::createUuid(), .action = K::dismiss});
        EXPECT_EQ(!f.manager->item(f.id), c.removed) << c.name;
        EXPECT_EQ(card->isDismissing(), c.removed) << c.name;
    }
}

TEST(QuickAccessCardView, ButtonsAppearOneAfterTheOther)
{
    namespace L = QuickAccessCardButtonLook;
    const auto reveal = [](QWidget* button) {
        if (auto* text = qobject_cast<QuickAccessTextButton*>(button))
            return text->reveal();
        return qobject_cast<QuickAccessIconButton*>(button)->reveal();
    };
    for (const bool reduceMotion : {false, true}) {
        CardFixture f;
        auto card = f.card(reduceMotion);
        card->setHovering(true);
        EXPECT_EQ(card->overlayOpacity(), 0) << "the overlay fades in";
        const auto centre = reveal(card->slotButton(Slot::centerTop));
        const auto corner = reveal(card->slotButton(Slot::topLeading));
        EXPECT_EQ(centre.opacity, 0);
        EXPECT_EQ(corner.opacity, 0);
        EXPECT_EQ(centre.scale, reduceMotion ? 1 : 0.6);
        EXPECT_EQ(corner.scale, reduceMotion ? 1 : 0.5);
        for (const Slot slot : {Slot::centerTop, Slot::centerBottom, Slot::topTrailing, Slot::topLeading, Slot::bottomLeading})
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    const L::Reveal r = reveal(card->slotButton(slot));
                    return r.opacity == 1 && r.scale == 1;
                },
                2000))
                << toRaw(slot).toString() << " reduceMotion " << reduceMotion;
        EXPECT_TRUE(QTest::qWaitFor([&] { return card->overlayOpacity() == 1; }, 2000));
        card->setHovering(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return card->overlayOpacity() == 0; }, 2000)) << "and out again";
    }
}

TEST(QuickAccessCardView, RingsFadeInAndOutWithWhatTheyShowed)
{
    CardFixture f;
    auto card = f.card();
    const auto endFade = [](QuickAccessProgressView& ring) {
        ring.findChild<QVariantAnimation*>(u"fade"_s)->setCurrentTime(QuickAccessProgressView::transitionMs);
    };
    const struct {
        const char* name;
        QuickAccessProgressView& ring;
        std::function<void(bool)> work;  // starts (true) or ends (false) the ring's work
    } cases[] = {
        {"processing", card->processingRing(),
         [&](bool on) {
             f.manager->setProcessingState(f.id, on ? QuickAccessProcessingState::processing(0.4) : QuickAccessProcessingState::idle());
         }},
        {"upload", card->uploadRing(), [&](bool on) { card->setCloudUploading(on, on ? 0.4 : 0); }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.ring.isVisible()) << c.name;
        c.work(true);
        EXPECT_TRUE(c.ring.isVisible()) << c.name;
        EXPECT_EQ(c.ring.opacity(), 0) << c.name << ": fades in";
        endFade(c.ring);
        EXPECT_EQ(c.ring.opacity(), 1) << c.name;
        c.work(false);
        EXPECT_TRUE(c.ring.isVisible()) << c.name << ": fades out";
        EXPECT_EQ(c.ring.state(), QuickAccessProcessingState::processing(0.4)) << c.name << ": with what it showed";
        endFade(c.ring);
        EXPECT_FALSE(c.ring.isVisible()) << c.name;
    }
}
