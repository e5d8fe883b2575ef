#include "Features/Annotate/Components/QuickPropertiesColorPopover.h"

#include "Common/Components/QuickPropertiesColorSwatch.h"
#include "Shared/Styles/SystemColors.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Role = AnnotateColorPaletteRole;
using Target = QuickPropertiesColorPopover::ColorDraftTarget;

const QList<QColor> kPalette{SystemColors::red(), SystemColors::orange(), SystemColors::yellow(), SystemColors::green(),
                             SystemColors::blue(), SystemColors::purple(), SystemColors::white(), SystemColors::black()};

// A popover over a colour of the test's own and a palette store on a settings file in a
// temporary folder.
struct ColorPopoverTest : testing::Test {
    QTemporaryDir dir;
    QString file = dir.filePath(u"defaults.json"_s);
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(file);
    std::unique_ptr<AnnotateColorPaletteStore> store = std::make_unique<AnnotateColorPaletteStore>(*defaults, [](const QString&) {});
    QColor selected = SystemColors::red();
    int writes = 0;
    int dismissals = 0;
    std::unique_ptr<QuickPropertiesColorPopover> popover = make();

    std::unique_ptr<QuickPropertiesColorPopover> make(QList<QColor> colors = kPalette, Role role = Role::annotationStroke)
    {
        return std::make_unique<QuickPropertiesColorPopover>(QuickPropertiesColorPopover::Arguments{
            .title = u"Color"_s,
            .selectedColor = QuickPropertyBinding<QColor>([this] { return selected; },
                                                          [this](QColor c) {
                                                              selected = c;
                                                              ++writes;
                                                          }),
            .colors = std::move(colors),
            .role = role,
            .paletteStore = *store,
            .dismiss = [this] { ++dismissals; },
        });
    }

    QList<QColor> favorites(Role role = Role::annotationStroke) const { return store->favoriteColors(role); }

    // A store read afresh from the settings file.
    std::unique_ptr<AnnotateColorPaletteStore> reopened()
    {
        auto again = std::make_unique<UserDefaults>(file);
        storesKeptAlive.push_back(std::move(again));
        return std::make_unique<AnnotateColorPaletteStore>(*storesKeptAlive.back(), [](const QString&) {});
    }
    std::vector<std::unique_ptr<UserDefaults>> storesKeptAlive;
};

AnnotateColorDragPayload payload(const QColor& color, std::optional<Role> role = std::nullopt)
{
    return *AnnotateColorDragPayload::make(color, role);
}

TEST_F(ColorPopoverTest, FavouritesAddedAndRemovedPersistThroughTheStore)
{
    EXPECT_NE(popover->favoriteEmptyDropTarget(), nullptr);
    popover->showFavoriteSelectionPopover();
    ASSERT_TRUE(popover->showsFavoriteSelectionPopover());
    ASSERT_EQ(popover->candidateButtons().size(), 8);
    popover->candidateButtons()[4]->click();  // blue
    EXPECT_EQ(favorites(), QList<QColor>{SystemColors::blue()});
    EXPECT_EQ(selected, SystemColors::blue());
    EXPECT_FALSE(popover->showsFavoriteSelectionPopover());
    EXPECT_EQ(popover->favoriteEmptyDropTarget(), nullptr);
    ASSERT_NE(popover->favoriteDropSlot(), nullptr);

    popover->showFavoriteSelectionPopover();
    popover->addVaultColorToFavorites(SystemColors::green());
    EXPECT_EQ(reopened()->favoriteColors(Role::annotationStroke), (QList<QColor>{SystemColors::blue(), SystemColors::green()}));
    EXPECT_TRUE(reopened()->favoriteColors(Role::textBackground).isEmpty());

    // The remove badge of the first favourite runs only the removal.
    ASSERT_EQ(popover->favoriteButtons().size(), 2);
    auto* badge = qobject_cast<QAbstractButton*>(
        static_cast<QuickPropertiesPaletteColorButton*>(popover->favoriteButtons()[0])->removeBadge());
    ASSERT_NE(badge, nullptr);
    const QColor before = selected;
    badge->click();
    EXPECT_EQ(reopened()->favoriteColors(Role::annotationStroke), QList<QColor>{SystemColors::green()});
    EXPECT_EQ(selected, before);
    EXPECT_EQ(dismissals, 0);
}

TEST_F(ColorPopoverTest, CandidatesSkipClearFavouritesAndRepeats)
{
    store->addColor(SystemColors::orange());  // already in the palette
    store->addColor(QColor(10, 20, 30));
    store->addFavorite(SystemColors::red(), Role::annotationStroke);
    auto spotlight = make(QList<QColor>{QColor(Qt::transparent)} + kPalette);
    const QList<QColor> candidates = spotlight->favoriteVaultColors();
    EXPECT_EQ(candidates.size(), 8);  // 7 palette colours and the one new custom colour
    EXPECT_FALSE(candidates.contains(SystemColors::red()));
    EXPECT_EQ(candidates.last(), QColor(10, 20, 30));
    for (const QColor& c : candidates)
        EXPECT_FALSE(AnnotateColorPaletteStore::isClear(c));

    for (const QColor& c : {SystemColors::green(), SystemColors::blue(), SystemColors::black()})
        store->addFavorite(c, Role::annotationStroke);
    EXPECT_TRUE(spotlight->favoriteVaultColors().isEmpty());
    EXPECT_EQ(spotlight->favoriteDropSlot(), nullptr);
    EXPECT_EQ(spotlight->favoriteEmptyDropTarget(), nullptr);
}

TEST_F(ColorPopoverTest, FavouriteDraftAddsCustomColourAndFavourite)
{
    popover->showFavoriteSelectionPopover();
    popover->beginFavoriteColorDraft();
    ASSERT_EQ(popover->activeDraftTarget(), Target::favorite);
    ASSERT_NE(popover->colorPickerPanel(), nullptr);
    EXPECT_EQ(popover->colorPickerPanel()->parentWidget(), popover->favoriteSelectionPopover());
    popover->colorPickerPanel()->setComponents(0.6, 0.5, 0.5, 1);
    const QColor composed = selected;
    EXPECT_EQ(popover->draftCustomColor(), composed);

    popover->applyColorDraft();
    EXPECT_EQ(store->customColors(), QList<QColor>{composed});
    ASSERT_EQ(favorites().size(), 1);
    EXPECT_TRUE(AnnotateColorPaletteStore::colorsMatch(favorites().first(), composed));
    EXPECT_FALSE(popover->showsFavoriteSelectionPopover());
    EXPECT_EQ(selected, composed);
    // The custom colour shows in the palette grid, after the palette.
    EXPECT_EQ(popover->paletteButtons().size(), 9);
}

TEST_F(ColorPopoverTest, CancellingAFavouriteDraftKeepsTheSelectionPopoverAndRestores)
{
    popover->showFavoriteSelectionPopover();
    popover->beginFavoriteColorDraft();
    popover->colorPickerPanel()->setComponents(0.3, 1, 1, 1);
    EXPECT_NE(selected, SystemColors::red());
    popover->cancelColorDraft(true);
    EXPECT_EQ(selected, SystemColors::red());
    EXPECT_TRUE(popover->showsFavoriteSelectionPopover());

    // Closing the selection popover during a favourite draft restores too.
    popover->beginFavoriteColorDraft();
    popover->colorPickerPanel()->setComponents(0.3, 1, 1, 1);
    popover->closeFavoriteSelectionPopover();
    EXPECT_EQ(selected, SystemColors::red());
    EXPECT_FALSE(popover->activeDraftTarget().has_value());
    EXPECT_TRUE(favorites().isEmpty());
    EXPECT_TRUE(store->customColors().isEmpty());
}

TEST_F(ColorPopoverTest, PaletteClickDuringADraftKeepsTheClickedColour)
{
    popover->beginCustomColorDraft();
    popover->colorPickerPanel()->setComponents(0.3, 1, 1, 1);
    popover->paletteButtons()[5]->click();  // purple
    EXPECT_EQ(selected, SystemColors::purple());
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(popover->activeDraftTarget().has_value());
    popover->popoverDidDisappear();
    EXPECT_EQ(selected, SystemColors::purple());
}

TEST_F(ColorPopoverTest, ClearDraftIsNotApplied)
{
    selected = QColor(Qt::transparent);
    auto clear = make();
    clear->beginCustomColorDraft();
    clear->colorPickerPanel()->setComponents(0, 1, 1, 0);
    clear->applyColorDraft();
    EXPECT_EQ(clear->activeDraftTarget(), Target::customPalette);
    EXPECT_TRUE(store->customColors().isEmpty());
}

TEST_F(ColorPopoverTest, FavouriteDrops)
{
    for (const QColor& c : {SystemColors::green(), SystemColors::blue(), SystemColors::purple()})
        store->addFavorite(c, Role::annotationStroke);
    // Moving the role's own favourite to the end; the last one stays.
    popover->handleFavoriteDrop(payload(SystemColors::green(), Role::annotationStroke));
    EXPECT_EQ(favorites(), (QList<QColor>{SystemColors::blue(), SystemColors::purple(), SystemColors::green()}));
    popover->handleFavoriteDrop(payload(SystemColors::green(), Role::annotationStroke));
    EXPECT_EQ(favorites(), (QList<QColor>{SystemColors::blue(), SystemColors::purple(), SystemColors::green()}));

    // A fourth colour fills the list: the slot goes and an open selection popover closes.
    popover->showFavoriteSelectionPopover();
    popover->handleFavoriteDrop(payload(SystemColors::yellow()));
    EXPECT_EQ(favorites().size(), 4);
    EXPECT_FALSE(popover->showsFavoriteSelectionPopover());
    EXPECT_EQ(popover->favoriteDropSlot(), nullptr);

    // Full: a new colour on a favourite changes nothing; two favourites swap.
    popover->handleFavoriteDrop(payload(SystemColors::black()), SystemColors::blue());
    EXPECT_EQ(favorites().size(), 4);
    EXPECT_FALSE(store->isFavorite(SystemColors::black(), Role::annotationStroke));
    popover->handleFavoriteDrop(payload(SystemColors::blue(), Role::annotationStroke), SystemColors::yellow());
    EXPECT_EQ(favorites(), (QList<QColor>{SystemColors::yellow(), SystemColors::purple(), SystemColors::green(), SystemColors::blue()}));

    // A stroke favourite dropped on the text-background favourites is appended there.
    auto background = make({}, Role::textBackground);
    background->handleFavoriteDrop(payload(SystemColors::purple(), Role::annotationStroke));
    EXPECT_EQ(favorites(Role::textBackground), QList<QColor>{SystemColors::purple()});
    EXPECT_EQ(favorites().size(), 4);
}

TEST_F(ColorPopoverTest, DropTargetsTakePlainTextAndIgnoreWhatIsNoColour)
{
    store->addFavorite(SystemColors::green(), Role::annotationStroke);
    auto* slot = static_cast<QuickPropertiesFavoriteDropSlot*>(popover->favoriteDropSlot());
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->acceptDrops());

    const auto drop = [slot](QMimeData& data) {
        QDragEnterEvent enter(QPoint(12, 12), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slot, &enter);
        const bool targeted = slot->isTargeted();
        QDropEvent dropEvent(QPointF(12, 12), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slot, &dropEvent);
        return std::pair(targeted, dropEvent.isAccepted());
    };

    QMimeData word;
    word.setText(u"hello"_s);
    EXPECT_EQ(drop(word), std::pair(true, true));
    EXPECT_EQ(slot->symbolName(), u"plus"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(favorites().size(), 1);

    QMimeData image;
    image.setData(u"image/png"_s, QByteArray("x"));
    EXPECT_EQ(drop(image), std::pair(false, false));

    std::unique_ptr<QMimeData> colour(AnnotateColorDragPayload::mimeData(SystemColors::blue(), std::nullopt));
    EXPECT_EQ(drop(*colour), std::pair(true, true));
    EXPECT_EQ(favorites().size(), 1);  // delivered from the event loop
    QCoreApplication::processEvents();
    EXPECT_EQ(favorites(), (QList<QColor>{SystemColors::green(), SystemColors::blue()}));

    // A palette button without a drop handler refuses drops.
    EXPECT_FALSE(popover->paletteButtons().first()->acceptDrops());
}

TEST_F(ColorPopoverTest, TheDividerIsDrawnInTheSeparatorColour)
{
    popover->resize(popover->sizeHint());
    const QImage picture = popover->grab().toImage();
    QList<QFrame*> dividers = popover->findChildren<QFrame*>();
    dividers.removeIf([](const QFrame* frame) { return frame->frameShape() != QFrame::HLine || !frame->isVisibleTo(frame->window()); });
    ASSERT_EQ(dividers.size(), 1);
    const QFrame* divider = dividers.first();
    const QPoint centre = divider->mapTo(popover.get(), divider->rect().center()) * picture.devicePixelRatio();
    const QColor separator = ColorToken{ColorToken::Source::separator, 1}.resolve(divider->palette());
    EXPECT_NE(separator.rgb(), divider->palette().color(QPalette::WindowText).rgb());
    EXPECT_EQ(picture.pixelColor(centre).rgb(), separator.rgb());
}

// The popover opens under the colour button, over it where the screen has no room below, and
// stays on the screen.
TEST_F(ColorPopoverTest, TheControlsPopoverOpensWhereTheScreenHasRoom)
{
    QuickPropertiesColorPopoverControl control({
        .title = u"Color"_s,
        .selectedColor = [this] { return QuickPropertyBinding<QColor>([this] { return selected; }, [this](QColor c) { selected = c; }); },
        .colors = kPalette,
        .role = Role::annotationStroke,
        .quickColorLimit = 3,
        .groupSpacing = 6,
        .paletteStore = *store,
    });
    control.adjustSize();
    control.show();
    const QRect area = control.screen()->availableGeometry();
    const struct {
        const char* where;
        int y;
        bool below;
    } cases[] = {
        {"high on the screen", area.y() + 20, true},
        {"low on the screen", area.bottom() + 1 - control.height(), false},
    };
    for (const auto& c : cases) {
        control.move(area.x() + 40, c.y);
        control.setShowsPopover(true);
        ASSERT_NE(control.popover(), nullptr) << c.where;
        const QRect popover = control.popover()->geometry();
        const QRect button(control.colorButton()->mapToGlobal(QPoint(0, 0)), control.colorButton()->size());
        EXPECT_TRUE(area.contains(popover)) << c.where;
        if (c.below)
            EXPECT_EQ(popover.top(), button.bottom() + 1) << c.where;
        else
            EXPECT_EQ(popover.bottom() + 1, button.top()) << c.where;
        control.setShowsPopover(false);
        ASSERT_FALSE(control.showsPopover()) << c.where;
    }
}

TEST(QuickColorSwatch, ClearSymbolSize)
{
    const struct {
        double size;
        int symbol;
    } cases[] = {{16, 9}, {22, 11}, {10, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(quickColorSwatchClearSymbolSize(c.size), c.symbol) << c.size;
}

} // namespace
