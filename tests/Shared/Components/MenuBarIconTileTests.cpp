#include "Shared/Components/MenuBarIconTile.h"

#include "support/HoverEvents.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Source = ColorToken::Source;
using Content = MenuBarIconTile::Content;

QImage templateImage()
{
    QImage image(36, 36, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

} // namespace

TEST(MenuBarIconTile, LooksFollowTheStyleSelectionHoverAndDrag)
{
    const auto symbol = [](bool selected) {
        return MenuBarIconTile::Configuration {.symbolName = u"scissors"_s, .isSelected = selected, .title = u"Scissors"_s};
    };
    const auto custom = [](bool selected, bool hasFile, bool dropTargeted) {
        return MenuBarIconTile::Configuration {.isCustomStyle = true,
                                               .isSelected = selected,
                                               .hasCustomIcon = hasFile,
                                               .isDropTargeted = dropTargeted,
                                               .previewImage = hasFile ? templateImage() : QImage(),
                                               .title = u"Custom"_s};
    };
    const MenuBarIconTile::Configuration defaultStyle {.previewImage = templateImage(), .title = u"Default"_s};
    const ColorToken primary {Source::primaryLabel, 1};
    const ColorToken accent {Source::accent, 1};
    const struct {
        const char* name;
        MenuBarIconTile::Configuration configuration;
        bool hovered;
        MenuBarIconTile::Look look;
    } cases[] = {
        {"unselected", symbol(false), false, {{Source::primaryLabel, 0.05}, std::nullopt, Content::symbol, primary, false, false}},
        {"unselected, hovered", symbol(false), true, {{Source::primaryLabel, 0.1}, std::nullopt, Content::symbol, primary, false, false}},
        {"selected, hovered", symbol(true), true, {{Source::accent, 0.15}, std::nullopt, Content::symbol, accent, true, true}},
        {"default draws its image", defaultStyle, false, {{Source::primaryLabel, 0.05}, std::nullopt, Content::image, primary, false, false}},
        {"custom with a file", custom(false, true, false), false, {{Source::primaryLabel, 0.05}, std::nullopt, Content::image, primary, false, false}},
        {"custom with a file, dragged over", custom(false, true, true), true,
         {{Source::primaryLabel, 0.1}, std::nullopt, Content::image, primary, false, false}},
        {"custom without a file", custom(false, false, false), true,
         {{Source::clear, 1}, ColorToken {Source::secondaryLabel, 0.5}, Content::plus, {Source::secondaryLabel, 1}, false, false}},
        {"custom without a file, selected", custom(true, false, false), false,
         {{Source::clear, 1}, ColorToken {Source::secondaryLabel, 0.5}, Content::plus, {Source::secondaryLabel, 1}, true, true}},
        {"custom without a file, dragged over", custom(false, false, true), false,
         {{Source::accent, 0.12}, accent, Content::plus, accent, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuBarIconTile::look(c.configuration, c.hovered), c.look) << c.name;
}

TEST(MenuBarIconTile, HoverAndClicksWithinTheRoundedSquare)
{
    int clicks = 0;
    MenuBarIconTile tile({.symbolName = u"camera.fill"_s, .isSelected = true, .title = u"Camera"_s}, [&] { ++clicks; });
    tile.resize(tile.sizeHint());
    tile.show();
    EXPECT_EQ(tile.toolTip(), u"Camera"_s);
    EXPECT_EQ(tile.accessibleName(), u"Camera"_s);
    EXPECT_TRUE(tile.isChecked());
    // The badge overhangs the square's bottom-right corner by 5 points.
    EXPECT_EQ(tile.badgeRect().right(), MenuBarIconTile::side + MenuBarIconTile::badgeOffset);

    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(22, 22));
    EXPECT_EQ(clicks, 1);
    // A click does not toggle the selection: the pane decides it.
    EXPECT_TRUE(tile.isChecked());
    // Outside the rounded corner and on the overhanging badge nothing happens.
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(47, 47));
    EXPECT_EQ(clicks, 1);

    sendEnter(&tile, QPointF(20, 20));
    EXPECT_TRUE(tile.isHovered());
    EXPECT_EQ(tile.currentLook().fill, (ColorToken {Source::accent, 0.15}));
    tile.setConfiguration({.symbolName = u"camera.fill"_s, .title = u"Camera"_s});
    EXPECT_FALSE(tile.isChecked());
    EXPECT_EQ(tile.currentLook().fill, (ColorToken {Source::primaryLabel, 0.1}));
    sendLeave(&tile);
    EXPECT_EQ(tile.currentLook().fill, (ColorToken {Source::primaryLabel, 0.05}));
    // Every look paints.
    EXPECT_FALSE(tile.grab().isNull());
}
