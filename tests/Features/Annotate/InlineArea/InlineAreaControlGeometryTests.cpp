#include "Features/Annotate/InlineArea/InlineAreaControlGeometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

std::ostream& operator<<(std::ostream& os, const QRectF& r)
{
    return os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

}  // namespace

void PrintTo(const InlineAreaControlPlacement& p, std::ostream* os)
{
    *os << "toolbar " << p.toolbarFrame << " properties " << p.propertiesFrame << " caret " << p.caretX
        << (p.propertiesBelow ? " below" : " above");
}

namespace {

const QSizeF kDisplay(1440, 900);  // limits without insets: x 16…1424, y 16…884
constexpr double kDeck = InlineAreaLayout::defaultToolbarWidth;

InlineAreaControlPlacement toolbarOnly(const QRectF& selection, const QSizeF& container = kDisplay,
                                       const InlineAreaControlInsets& insets = {})
{
    return InlineAreaControlGeometry::placement(selection, container, false, 0, insets, kDeck, std::nullopt);
}

}  // namespace

TEST(InlineAreaControlGeometry, DefaultToolbarWidthIsTheDecksNaturalWidth)
{
    EXPECT_EQ(InlineAreaLayout::toolbarWidth(20, 2), 774);
    EXPECT_EQ(InlineAreaLayout::defaultToolbarWidth, InlineAreaLayout::toolbarWidth(20, 2));
}

TEST(InlineAreaControlGeometry, ToolbarBesideTheSelection)
{
    const struct {
        QRectF selection;
        QSizeF container;
        InlineAreaControlInsets insets;
        QRectF toolbar;
        bool propertiesBelow;
        const char* where;
    } cases[] = {
        {{400, 100, 600, 400}, kDisplay, {}, {226, 508, kDeck, 40}, true, "below, right edges aligned"},
        {{1000, 500, -600, -400}, kDisplay, {}, {226, 508, kDeck, 40}, true, "a reversed rectangle is standardised"},
        {{400, 436, 600, 400}, kDisplay, {}, {226, 844, kDeck, 40}, true, "exactly 48 above the bottom limit: below"},
        {{400, 500, 600, 360}, kDisplay, {}, {226, 452, kDeck, 40}, false, "no room below: above"},
        {{400, 100, 600, 660}, kDisplay, {25, 0, 80, 0}, {226, 52, kDeck, 40}, false, "insets move the limits"},
        {{100, 20, 1200, 860}, kDisplay, {}, {518, 832, kDeck, 40}, true, "no room either side: inside, 8 in"},
        {{0, 0, 1440, 900}, kDisplay, {}, {650, 844, kDeck, 40}, true, "whole display: clamped to the limits"},
        {{0, 100, 300, 200}, kDisplay, {}, {16, 308, kDeck, 40}, true, "narrow selection at the left edge"},
        {{0, 100, 300, 200}, kDisplay, {0, 40, 0, 0}, {56, 308, kDeck, 40}, true, "left limit includes the inset"},
        {{50, 100, 400, 200}, {600, 900}, {}, {16, 308, 568, 40}, true, "display narrower than the deck"},
        {{10, 10, 60, 30}, {10, 900}, {}, {16, 48, 0, 40}, true, "no width at all: pinned to the left"},
        {{100, 10, 200, 30}, {1440, 60}, {}, {16, 16, kDeck, 40}, true, "usable height under 40: top limit"},
    };
    for (const auto& c : cases) {
        const auto p = toolbarOnly(c.selection, c.container, c.insets);
        EXPECT_EQ(p.toolbarFrame, c.toolbar) << c.where;
        EXPECT_EQ(p.propertiesFrame, QRectF()) << c.where;
        EXPECT_EQ(p.caretX, 0) << c.where;
        EXPECT_EQ(p.propertiesBelow, c.propertiesBelow) << c.where;
    }
}

TEST(InlineAreaControlGeometry, PropertiesBarSideWidthAndCaret)
{
    const struct {
        QRectF selection;
        QSizeF container;
        double measured;
        std::optional<double> anchor;
        InlineAreaControlPlacement expected;
        const char* where;
    } cases[] = {
        {{400, 100, 600, 400}, kDisplay, 0, std::nullopt,
         {{226, 508, kDeck, 40}, {453, 558, 320, 40}, 160, true}, "unmeasured: 320 wide under the deck's middle"},
        {{400, 100, 600, 400}, kDisplay, 500, 100.0,
         {{226, 508, kDeck, 40}, {76, 558, 500, 40}, 250, true}, "measured width, caret under the anchor"},
        {{400, 500, 600, 360}, kDisplay, 0, std::nullopt,
         {{226, 452, kDeck, 40}, {453, 402, 320, 40}, 160, false}, "toolbar above: bar above it"},
        {{400, 80, 600, 790}, kDisplay, 0, std::nullopt,
         {{226, 32, kDeck, 40}, {453, 82, 320, 40}, 160, true}, "toolbar above without room: bar below"},
        {{100, 20, 1200, 860}, kDisplay, 0, std::nullopt,
         {{518, 832, kDeck, 40}, {745, 782, 320, 40}, 160, false}, "toolbar inside without room below: bar above"},
        {{0, 100, 300, 200}, kDisplay, 0, 10.0,
         {{16, 308, kDeck, 40}, {16, 358, 320, 40}, 14, true}, "anchor left of the bar: caret held 14 inside"},
        {{800, 100, 624, 200}, kDisplay, 0, 770.0,
         {{650, 308, kDeck, 40}, {1104, 358, 320, 40}, 306, true}, "anchor right of the bar: caret held 14 inside"},
        {{400, 100, 600, 400}, kDisplay, 20, std::nullopt,
         {{226, 508, kDeck, 40}, {603, 558, 20, 40}, 14, true}, "bar narrower than 28: caret at 14"},
        {{50, 100, 300, 200}, {400, 900}, 500, std::nullopt,
         {{16, 308, 368, 40}, {16, 358, 368, 40}, 184, true}, "bar limited to the available width"},
        {{100, 10, 200, 30}, {1440, 60}, 0, std::nullopt,
         {{16, 16, kDeck, 40}, {243, 16, 320, 40}, 160, true}, "usable height under 40: both at the top limit"},
    };
    for (const auto& c : cases) {
        const auto p = InlineAreaControlGeometry::placement(c.selection, c.container, true, c.measured, {}, kDeck,
                                                            c.anchor);
        EXPECT_EQ(p, c.expected) << c.where;
    }
}

// The deck's items in rows: one row where it fits; else wrapped before the item that would cross
// the width, a divider at a row's end or start left out, each row from the left inset, 36 apart.
TEST(InlineAreaControlGeometry, DeckRowsWrapWhereTheRowIsWiderThanTheRoom)
{
    using Slot = InlineAreaLayout::DeckSlot;
    const Slot grip{{20, 32}}, button{{32, 32}}, divider{{9, 16}, true};
    const std::vector<Slot> deck{grip, button, button, divider, button, button};
    // One row: 4 + 20 + 4 + 32 + 4 + 32 + 4 + 9 + 4 + 32 + 4 + 32 + 4 = 185.
    const auto one = InlineAreaLayout::deckRows(deck, 185);
    EXPECT_EQ(one.rowCount, 1);
    EXPECT_EQ(one.size, QSizeF(185, 40));
    EXPECT_EQ(one.frames[0], QRectF(4, 4, 20, 32));
    EXPECT_EQ(one.frames[3], QRectF(100, 12, 9, 16));
    EXPECT_EQ(one.frames[5], QRectF(149, 4, 32, 32));
    EXPECT_EQ(InlineAreaLayout::deckRows(deck, std::numeric_limits<double>::infinity()), one);

    // 184 wide: the last button goes to a second row.
    const auto two = InlineAreaLayout::deckRows(deck, 184);
    EXPECT_EQ(two.rowCount, 2);
    EXPECT_EQ(two.frames[5], QRectF(4, 40, 32, 32));
    EXPECT_EQ(two.size, QSizeF(149, 76));

    // 112 wide: the divider would begin the second row, and is left out, taking no room.
    const auto dropped = InlineAreaLayout::deckRows(deck, 112);
    EXPECT_EQ(dropped.rowCount, 2);
    EXPECT_EQ(dropped.frames[3], QRectF());
    EXPECT_EQ(dropped.frames[4], QRectF(4, 40, 32, 32));
    EXPECT_EQ(dropped.size, QSizeF(100, 76));

    // Narrower than any item: one item a row, and no row for the divider alone.
    const auto column = InlineAreaLayout::deckRows(deck, 10);
    EXPECT_EQ(column.rowCount, 5);
    EXPECT_EQ(column.frames[3], QRectF());
    EXPECT_EQ(column.frames[4], QRectF(4, 3 * 36 + 4, 32, 32));
    EXPECT_EQ(column.size, QSizeF(40, 40 + 4 * 36));
}

// A deck of two rows beside the selection: below it where both rows fit, else above, else inside.
TEST(InlineAreaControlGeometry, AWrappedToolbarTakesItsHeightBesideTheSelection)
{
    const QSizeF display(683, 384);  // limits x 16…667, y 16…368
    const struct {
        QRectF selection;
        QRectF toolbar;
    } cases[] = {
        {{100, 100, 200, 100}, {16, 208, 400, 76}},
        {{100, 200, 200, 100}, {16, 116, 400, 76}},
        {{100, 60, 400, 260}, {92, 236, 400, 76}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InlineAreaControlGeometry::placement(c.selection, display, false, 0, {}, 400, std::nullopt, 76).toolbarFrame,
                  c.toolbar)
            << c.selection.y();
}
