#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Features/QuickAccess/QuickAccessStackView.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"

#include <QGraphicsOpacityEffect>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A manager over a headless panel whose thumbnails are plain red pictures.
struct StackRig {
    TestLogger log;
    UserDefaults defaults{QString()};
    QuickAccessCardParts parts{log.logger(), defaults};
    QuickAccessHeadlessPanel panel;
    std::unique_ptr<QuickAccessManager> manager;

    StackRig()
    {
        defaults.set(QuickAccessSettingKeys::enabled.name(), true);
        QuickAccessManagerDependencies d;
        d.defaults = &defaults;
        d.logger = &log.logger();
        d.panel = &panel;
        d.makeThumbnail = [](const QString&, double, QObject*, std::function<void(ThumbnailResult)> done) {
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::red);
            done({image, 2.0});
        };
        manager = std::make_unique<QuickAccessManager>(std::move(d), parts.dependencies(log.logger()));
    }
};

}  // namespace

// A card that fades itself, as the real card view does for drags and swipes.
TEST(QuickAccessStackView, CardsKeepTheirOwnEffectsAndRestInTheirFrames)
{
    StackRig rig;
    QuickAccessManager& manager = *rig.manager;

    std::map<QUuid, QPointer<QGraphicsOpacityEffect>> effects;
    const auto makeCard = [&](const QUuid& id, QuickAccessManager&, QWidget* parent) -> QWidget* {
        auto* card = new QWidget(parent);
        auto* own = new QGraphicsOpacityEffect(card);
        own->setEnabled(false);
        card->setGraphicsEffect(own);
        effects[id] = own;
        return card;
    };
    QuickAccessStackView stack(manager, makeCard, [] { return false; });
    stack.resize(400, 900);
    stack.show();

    QUuid first, second;
    manager.addDadevoviza(u"/tmp/one.png"_s, [&](std::optional<QuickAccessItem> item) { first = item->id; });
    manager.addDadevoviza(u"/tmp/two.png"_s, [&](std::optional<QuickAccessItem> item) { second = item->id; });
    ASSERT_EQ(stack.cardIds(), (QList<QUuid>{second, first}));

    // Once the entrances have run, each card still has its own effect and fills its resting frame.
    for (const QUuid& id : {first, second}) {
        QWidget* card = stack.card(id);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return card->parentWidget()->graphicsEffect() == nullptr; }, 3000));
        ASSERT_TRUE(effects[id]);
        EXPECT_EQ(card->graphicsEffect(), effects[id].data());
        EXPECT_EQ(QRect(card->parentWidget()->pos(), card->size()), stack.restingFrame(id).toAlignedRect());
    }

    // A card that goes leaves with its own effect untouched until it is deleted with its holder.
    QPointer<QWidget> leaving = stack.card(first);
    manager.removeItem(first);
    EXPECT_EQ(stack.cardIds(), QList<QUuid>{second});
    ASSERT_TRUE(leaving);
    ASSERT_TRUE(effects[first]);
    EXPECT_EQ(leaving->graphicsEffect(), effects[first].data());
    ASSERT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }, 3000));
    EXPECT_NE(stack.card(second), nullptr);
}

// A panel shortened to a small screen holds the newest cards that stand whole in it; the older
// ones come in as it grows or as newer ones go.
TEST(QuickAccessStackView, AShortPanelHoldsTheNewestCardsThatFit)
{
    StackRig rig;
    QuickAccessManager& manager = *rig.manager;
    QWidget window;
    window.resize(204, 476);
    auto* stack = new QuickAccessStackView(manager, {}, [] { return true; }, &window);
    window.show();

    QList<QUuid> newestFirst;
    for (int i = 0; i < 5; ++i)
        manager.addDadevoviza(u"/tmp/card-%1.png"_s.arg(i), [&](std::optional<QuickAccessItem> item) { newestFirst.prepend(item->id); });
    ASSERT_EQ(newestFirst.size(), 5);
    EXPECT_EQ(stack->size(), QSize(204, 476));  // it fills the panel it is made in
    EXPECT_EQ(stack->cardIds(), newestFirst.first(3));
    for (const QUuid& id : stack->cardIds()) {
        const QRectF frame = stack->restingFrame(id);
        EXPECT_GE(frame.top(), 0) << "a card cut off at the panel's top";
        EXPECT_LE(frame.bottom(), 476);
    }

    stack->resize(204, 616);
    EXPECT_EQ(stack->cardIds(), newestFirst);
    manager.removeItem(newestFirst[0]);
    stack->resize(204, 476);
    EXPECT_EQ(stack->cardIds(), newestFirst.mid(1, 3));
}
