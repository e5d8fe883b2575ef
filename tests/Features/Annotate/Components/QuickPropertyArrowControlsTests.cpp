#include "Features/Annotate/Components/QuickPropertyBarFixture.h"
#include "Features/Annotate/Components/LineStyleIcon.h"
#include "Features/Annotate/Components/QuickPropertiesGroup.h"
#include "Features/Annotate/Components/QuickPropertyArrowControls.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

using S = QuickPropertiesSlot;
using T = AnnotationToolType;

AnnotationItem arrowItemWithStyle(ArrowStyle style, ArrowType type = ArrowType::classic, QPointF start = {100, 100},
                         ArrowEndpointStyle startHead = ArrowEndpointStyle::circle)
{
    const ArrowGeometry geometry(start, start + QPointF(200, 0), style, std::nullopt, type, startHead, ArrowEndpointStyle::arrow);
    return AnnotationItem(QUuid::createUuid(), AnnotationType::arrow(geometry), geometry.bounds(), {.strokeColor = Qt::red, .strokeWidth = 3});
}

struct QuickPropertyArrowControls : QuickPropertyBarTest {
    QuickArrowStyleControl& arrow() { return control<QuickArrowStyleControl>(S::arrowStyle); }
    const ArrowGeometry& geometry(const QUuid& id) const { return annotation(id).type.as<AnnotationType::Arrow>()->geometry; }
};

TEST_F(QuickPropertyArrowControls, AStraightClassicArrowShowsItsStyleTypeAndEndpoints)
{
    select({arrowItemWithStyle(ArrowStyle::straight)});
    QuickArrowStyleControl& c = arrow();
    EXPECT_EQ(c.styleRow()->group()->title(), u"Style"_s);
    EXPECT_EQ(c.typeRow()->group()->title(), u"Display"_s);
    EXPECT_EQ(c.startRow()->group()->title(), u"Start"_s);
    EXPECT_EQ(c.endRow()->group()->title(), u"End"_s);
    EXPECT_EQ(selectedIndex(*c.styleRow()), 0);
    EXPECT_FALSE(c.showsBendTile());
    EXPECT_EQ(selectedIndex(*c.typeRow()), 0);
    EXPECT_TRUE(c.showsEndpointGroups());
    EXPECT_EQ(selectedIndex(*c.startRow()), 2);  // circle
    EXPECT_EQ(selectedIndex(*c.endRow()), 1);    // arrow
}

TEST_F(QuickPropertyArrowControls, TheBendTileFlipsACurvedArrowBetweenItsSides)
{
    const AnnotationItem item = arrowItemWithStyle(ArrowStyle::straight);
    select({item});
    QuickArrowStyleControl& c = arrow();
    const qsizetype depth = state->undoStackDepth();
    c.styleRow()->buttons()[1]->click();  // curved right
    EXPECT_EQ(geometry(item.id()).style(), ArrowStyle::curvedRight);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    ASSERT_TRUE(c.showsBendTile());
    EXPECT_TRUE(c.bendButton()->isSelected());
    EXPECT_EQ(c.bendButton()->toolTip(), u"Flip bend: Reversed"_s);
    EXPECT_EQ(c.bendButton()->accessibleName(), u"Flip bend"_s);
    const QPointF rightCurve = *geometry(item.id()).resolvedControlPoint();

    c.bendButton()->click();
    EXPECT_EQ(geometry(item.id()).style(), ArrowStyle::curvedLeft);
    EXPECT_EQ(state->undoStackDepth(), depth + 2);
    EXPECT_EQ(selectedIndex(*c.styleRow()), 2);
    EXPECT_FALSE(c.bendButton()->isSelected());
    EXPECT_EQ(c.bendButton()->toolTip(), u"Flip bend: Normal"_s);
    // Mirrored across the chord, which runs along y = 100.
    const QPointF leftCurve = *geometry(item.id()).resolvedControlPoint();
    EXPECT_NEAR(leftCurve.x(), rightCurve.x(), 1e-9);
    EXPECT_NEAR(leftCurve.y() - 100, 100 - rightCurve.y(), 1e-9);

    c.bendButton()->click();
    EXPECT_EQ(geometry(item.id()).style(), ArrowStyle::curvedRight);
    c.styleRow()->buttons()[0]->click();  // straight: no bend tile
    EXPECT_FALSE(c.showsBendTile());
}

TEST_F(QuickPropertyArrowControls, WithNoArrowSelectedTheBendTileShowsTheToolsSide)
{
    state->setSelectedTool(T::arrow);
    QuickArrowStyleControl& c = arrow();
    c.styleRow()->buttons()[2]->click();  // curved left as the default
    ASSERT_TRUE(c.showsBendTile());
    const ArrowBendDirection side = state->quickArrowBendDirectionBinding().value();
    EXPECT_EQ(c.bendButton()->isSelected(), side == ArrowBendDirection::alternate);

    c.bendButton()->click();
    EXPECT_EQ(state->quickArrowBendDirectionBinding().value(), toggled(side));
    EXPECT_EQ(c.bendButton()->isSelected(), toggled(side) == ArrowBendDirection::alternate);
    EXPECT_EQ(selectedIndex(*c.styleRow()), 2);  // the default style stays
    EXPECT_EQ(state->undoStackDepth(), 0);
}

TEST_F(QuickPropertyArrowControls, OnlyClassicArrowsShowTheirEndpoints)
{
    const AnnotationItem item = arrowItemWithStyle(ArrowStyle::straight, ArrowType::classic, {100, 100}, ArrowEndpointStyle::circle);
    select({item});
    QuickArrowStyleControl& c = arrow();
    c.typeRow()->buttons()[1]->click();  // tapered
    EXPECT_EQ(geometry(item.id()).arrowType(), ArrowType::tapered);
    EXPECT_FALSE(c.showsEndpointGroups());
    c.typeRow()->buttons()[2]->click();  // outlined
    EXPECT_FALSE(c.showsEndpointGroups());
    c.typeRow()->buttons()[0]->click();  // classic again, with its endpoints kept
    ASSERT_TRUE(c.showsEndpointGroups());
    EXPECT_EQ(selectedIndex(*c.startRow()), 2);
    EXPECT_EQ(geometry(item.id()).startHead(), ArrowEndpointStyle::circle);
}

TEST_F(QuickPropertyArrowControls, ASelectionOfStraightAndCurvedArrows)
{
    const AnnotationItem straight = arrowItemWithStyle(ArrowStyle::straight);
    const AnnotationItem curved = arrowItemWithStyle(ArrowStyle::curvedLeft, ArrowType::classic, {100, 300});
    select({straight, curved});
    QuickArrowStyleControl& c = arrow();
    EXPECT_TRUE(c.showsBendTile());
    EXPECT_EQ(selectedIndex(*c.styleRow()), 0);

    // The already selected end head again: the same value, nothing to undo.
    const qsizetype depth = state->undoStackDepth();
    c.endRow()->buttons()[1]->click();
    EXPECT_EQ(state->undoStackDepth(), depth);
    c.startRow()->buttons()[0]->click();
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_EQ(geometry(straight.id()).startHead(), ArrowEndpointStyle::none);
    EXPECT_EQ(geometry(curved.id()).startHead(), ArrowEndpointStyle::none);
}

TEST_F(QuickPropertyArrowControls, LineStyleTilesEditTheSelectionOrTheToolDefault)
{
    const AnnotationItem first = rectangleItem({0, 0, 50, 50});
    const AnnotationItem second = rectangleItem({60, 0, 50, 50});
    select({first, second});
    auto& line = control<QuickLineStyleControl>(S::lineStyle);
    EXPECT_EQ(line.group()->title(), u"Line Style"_s);
    ASSERT_EQ(line.buttons().size(), 3);
    EXPECT_EQ(line.buttons()[2]->toolTip(), u"Dotted"_s);
    EXPECT_EQ(selectedIndex(line), 0);

    const qsizetype depth = state->undoStackDepth();
    line.buttons()[1]->click();
    EXPECT_EQ(annotation(first.id()).properties.lineStyle, LineDashStyle::dashed);
    EXPECT_EQ(annotation(second.id()).properties.lineStyle, LineDashStyle::dashed);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_EQ(selectedIndex(line), 1);
    line.buttons()[1]->click();  // unchanged: no step
    EXPECT_EQ(state->undoStackDepth(), depth + 1);

    state->deselectAnnotation();
    state->setSelectedTool(T::oval);
    line.buttons()[2]->click();
    EXPECT_EQ(state->defaultAnnotationProperties(T::oval).lineStyle, LineDashStyle::dotted);
    EXPECT_EQ(annotation(first.id()).properties.lineStyle, LineDashStyle::dashed);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
}

// The glyph drawn ten times enlarged, black on white; probes along its centre line (y = 6).
struct LineGlyph {
    QImage image{160, 120, QImage::Format_ARGB32};

    explicit LineGlyph(LineDashStyle style)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(10, 10);
        LineStyleIcon{style}.paint(painter, QRectF(QPointF(0, 0), LineStyleIcon::size), Qt::black);
    }
    // Inked at x points along the centre line.
    bool inked(double x) const { return qGray(image.pixel(int(x * 10), 60)) < 128; }
    // Inked at x points, `dy` points off the centre line.
    bool inkedOff(double x, double dy) const { return qGray(image.pixel(int(x * 10), int(60 + dy * 10))) < 128; }
};

TEST(LineStyleIcon, DashPatternsOfTheThreeStyles)
{
    const LineGlyph solid(LineDashStyle::solid);
    for (double x = 0.2; x < 16; x += 0.5)
        EXPECT_TRUE(solid.inked(x)) << x;
    EXPECT_TRUE(solid.inkedOff(8, 0.8));   // 2 points wide
    EXPECT_FALSE(solid.inkedOff(8, 1.3));

    // 4-point dashes and 2.5-point gaps; the round caps (1 point each side) leave 0.5 of a gap.
    const LineGlyph dashed(LineDashStyle::dashed);
    const struct {
        double x;
        bool inked;
    } dashes[] = {{2, true}, {4.6, true}, {5.25, false}, {8.5, true}, {11.75, false}, {14, true}};
    for (const auto& d : dashes)
        EXPECT_EQ(dashed.inked(d.x), d.inked) << d.x;

    // 0.1-point dashes 3 points apart: round dots of 2 points across.
    const LineGlyph dotted(LineDashStyle::dotted);
    const struct {
        double x;
        bool inked;
    } dots[] = {{0.1, true}, {1.6, false}, {3.15, true}, {4.7, false}, {6.25, true}, {9.35, true}, {10.9, false}};
    for (const auto& d : dots)
        EXPECT_EQ(dotted.inked(d.x), d.inked) << d.x;
    EXPECT_FALSE(dotted.inkedOff(3.15, 1.3));
}

} // namespace
