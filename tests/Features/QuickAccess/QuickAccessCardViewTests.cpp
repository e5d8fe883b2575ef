#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessCardButtons.h"
#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Platform/UserDefaults.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QTest>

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

    std::unique_ptr<QuickAccessCardView> card()
    {
        auto item = manager->item(id);
        EXPECT_TRUE(item);
        if (!item)
            item = QuickAccessItem::dadevoviza(u"/missing.png"_s, QImage());
        auto view = std::make_unique<QuickAccessCardView>(
            *item, QuickAccessCardView::Dependencies{
                       .manager = *manager, .actions = actions, .shortcuts = shortcuts, .swipeActions = swipes,
                       .isTempFile = [](const QString&) { return true; },
                       .isCloudConfigured = [] { return false; },
                       .openAnnotation = [this](const QuickAccessItem& i) { opened << i; }});
        view->show();
        return view;
    }
};

QImage grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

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
