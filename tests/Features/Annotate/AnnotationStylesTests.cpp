#include "Features/Annotate/Models/AnnotationStyles.h"
#include "Features/Annotate/Models/AnnotationToolType.h"

#include <QPainterPath>
#include <QRectF>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every case reads back from its raw value, the raw values are the case names in declaration
// order, and a differently cased or unknown text reads as nothing.
template <typename E, typename Table, typename FromRaw>
void expectRawValues(const Table& table, FromRaw fromRaw, std::initializer_list<QStringView> names)
{
    ASSERT_EQ(table.size(), names.size());
    std::size_t i = 0;
    for (QStringView name : names) {
        const E value = table[i++].value;
        EXPECT_EQ(toRaw(value), name);
        EXPECT_EQ(fromRaw(name), value) << name.toString().toStdString();
        EXPECT_EQ(fromRaw(name.toString().toUpper()), std::nullopt) << name.toString().toStdString();
    }
    EXPECT_EQ(fromRaw(u""), std::nullopt);
}

}  // namespace

TEST(AnnotationStyles, RawValuesAreTheCaseNamesInDeclarationOrder)
{
    expectRawValues<WatermarkStyle>(kWatermarkStyles, watermarkStyleFromRaw, {u"single", u"diagonal", u"tiled"});
    expectRawValues<TextPresentation>(kTextPresentations, textPresentationFromRaw,
                                      {u"plain", u"outline", u"label", u"callout", u"tag"});
    expectRawValues<HighlightShape>(kHighlightShapes, highlightShapeFromRaw, {u"rectangle", u"ellipse", u"roundedRectangle"});
    expectRawValues<LineDashStyle>(kLineDashStyles, lineDashStyleFromRaw, {u"solid", u"dashed", u"dotted"});
    expectRawValues<ArrowStyle>(kArrowStyles, arrowStyleFromRaw, {u"straight", u"curvedRight", u"curvedLeft"});
    expectRawValues<ArrowType>(kArrowTypes, arrowTypeFromRaw, {u"classic", u"tapered", u"outlined"});
    expectRawValues<ArrowEndpointStyle>(kArrowEndpointStyles, arrowEndpointStyleFromRaw, {u"none", u"arrow", u"circle"});
    expectRawValues<ArrowBendDirection>(kArrowBendDirections, arrowBendDirectionFromRaw, {u"primary", u"alternate"});
    expectRawValues<AnnotationToolType>(kAnnotationToolTypes, annotationToolTypeFromRaw,
                                        {u"selection", u"crop", u"rectangle", u"filledRectangle", u"oval", u"arrow", u"line",
                                         u"text", u"highlighter", u"blur", u"spotlight", u"counter", u"watermark", u"pencil",
                                         u"mockup", u"tag"});
    // The blur looks' table covers every case of BlurType in its order.
    ASSERT_EQ(kBlurTypeInfos.size(), kBlurTypeRawValues.size());
    for (std::size_t i = 0; i < kBlurTypeInfos.size(); ++i)
        EXPECT_EQ(kBlurTypeInfos[i].value, kBlurTypeRawValues[i].first);
}

TEST(AnnotationStyles, ArrowStyleReadsTheOlderCurvedValues)
{
    EXPECT_EQ(arrowStyleFromRaw(u"elbow"), ArrowStyle::curvedRight);
    EXPECT_EQ(arrowStyleFromRaw(u"curve"), ArrowStyle::curvedRight);
    EXPECT_EQ(arrowStyleFromRaw(u"Curved"), std::nullopt);
    EXPECT_FALSE(supportsBendDirection(ArrowStyle::straight));
    EXPECT_TRUE(supportsBendDirection(ArrowStyle::curvedLeft));
    EXPECT_EQ(toggled(ArrowBendDirection::primary), ArrowBendDirection::alternate);
    EXPECT_EQ(toggled(ArrowBendDirection::alternate), ArrowBendDirection::primary);
    EXPECT_EQ(curvedStyle(ArrowBendDirection::primary), ArrowStyle::curvedLeft);
    EXPECT_EQ(bendDirection(ArrowStyle::curvedRight), ArrowBendDirection::alternate);
}

TEST(AnnotationStyles, NamesAndSymbols)
{
    EXPECT_EQ(displayName(BlurType::crystallized), u"Starry"_s);
    EXPECT_EQ(displayName(BlurType::halftone), u"Gingham"_s);
    EXPECT_EQ(displayName(BlurType::solid), u"Solid Black"_s);
    EXPECT_EQ(icon(BlurType::pointillism), u"circle.grid.3x3.fill");
    EXPECT_EQ(displayName(WatermarkStyle::tiled), u"Tiled"_s);
    EXPECT_EQ(defaultRotationDegrees(WatermarkStyle::single), 0);
    EXPECT_EQ(defaultRotationDegrees(WatermarkStyle::diagonal), -24);
    EXPECT_EQ(helpText(TextPresentation::callout), u"Callout label"_s);
    EXPECT_EQ(displayName(ArrowEndpointStyle::none), u"None"_s);
    EXPECT_EQ(displayName(ArrowStyle::curvedLeft), u"Curved Left"_s);
    EXPECT_EQ(icon(ArrowType::outlined), u"arrowshape.turn.up.right.fill");
    EXPECT_EQ(icon(ArrowBendDirection::alternate), u"arrow.uturn.left");

    const struct { TextPresentation presentation; bool bubble; } bubbles[] = {
        {TextPresentation::plain, false}, {TextPresentation::outline, false}, {TextPresentation::label, true},
        {TextPresentation::callout, true}, {TextPresentation::tag, true},
    };
    for (const auto& c : bubbles)
        EXPECT_EQ(usesBubble(c.presentation), c.bubble) << toRaw(c.presentation).toString().toStdString();
}

TEST(AnnotationStyles, DashLengthsScaleWithTheLineWidthFlooredAtOne)
{
    const struct { LineDashStyle style; double width; QList<double> dashes; } cases[] = {
        {LineDashStyle::solid, 4, {}},
        {LineDashStyle::dashed, 4, {12, 8}},
        {LineDashStyle::dashed, 0.2, {3, 2}},
        {LineDashStyle::dotted, 5, {0, 10}},
        {LineDashStyle::dotted, 0, {0, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dashLengths(c.style, c.width), c.dashes) << toRaw(c.style).toString().toStdString() << " " << c.width;
    EXPECT_EQ(iconDash(LineDashStyle::dashed), (QList<double>{4, 2.5}));
    EXPECT_EQ(iconDash(LineDashStyle::dotted), (QList<double>{0.1, 3}));
    EXPECT_TRUE(iconDash(LineDashStyle::solid).isEmpty());
}

TEST(AnnotationStyles, HighlightShapesFillTheirRectangle)
{
    EXPECT_DOUBLE_EQ(roundedCornerRadius(QRectF(0, 0, 200, 20)), 5);
    EXPECT_DOUBLE_EQ(roundedCornerRadius(QRectF(0, 0, 200, 100)), 12);
    // A flipped rectangle is standardized first.
    EXPECT_DOUBLE_EQ(roundedCornerRadius(QRectF(200, 100, -200, -100)), 12);

    const QRectF rect(10, 10, 100, 40);
    EXPECT_EQ(shapePath(HighlightShape::rectangle, rect).boundingRect(), rect);
    EXPECT_TRUE(shapePath(HighlightShape::rectangle, rect).contains(QPointF(10.5, 10.5)));
    EXPECT_FALSE(shapePath(HighlightShape::ellipse, rect).contains(QPointF(11, 11)));
    EXPECT_TRUE(shapePath(HighlightShape::ellipse, rect).contains(QPointF(60, 30)));
    // A corner radius of 10 leaves the very corner out.
    EXPECT_FALSE(shapePath(HighlightShape::roundedRectangle, rect).contains(QPointF(11, 11)));
    EXPECT_TRUE(shapePath(HighlightShape::roundedRectangle, rect).contains(QPointF(14, 14)));
    // No radius to round by: the plain rectangle.
    EXPECT_TRUE(shapePath(HighlightShape::roundedRectangle, QRectF(0, 0, 50, 0)).boundingRect().isNull() ||
                shapePath(HighlightShape::roundedRectangle, QRectF(0, 0, 50, 0)).elementCount() == 5);
}

TEST(AnnotationToolType, NamesSymbolsAndDefaultKeys)
{
    const struct { AnnotationToolType tool; QString name; QStringView icon; QChar key; } cases[] = {
        {AnnotationToolType::selection, u"Selection"_s, u"cursorarrow", u'v'},
        {AnnotationToolType::filledRectangle, u"Filled Rectangle"_s, u"rectangle.fill", u'f'},
        {AnnotationToolType::blur, u"Blur"_s, u"mosaic", u'b'},
        {AnnotationToolType::counter, u"Counter"_s, u"number.circle", u'n'},
        {AnnotationToolType::mockup, u"Mockup"_s, u"cube.transparent", u'm'},
        {AnnotationToolType::tag, u"Tag"_s, u"tag", u'g'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayName(c.tool), c.name);
        EXPECT_EQ(icon(c.tool), c.icon);
        EXPECT_EQ(defaultShortcut(c.tool), c.key);
    }
    // Every tool has its own key.
    QString keys;
    for (const auto& row : kAnnotationToolTypes) {
        EXPECT_FALSE(keys.contains(defaultShortcut(row.value))) << toRaw(row.value).toString().toStdString();
        keys += defaultShortcut(row.value);
    }
}

TEST(AnnotationToolType, CapabilityFlags)
{
    using T = AnnotationToolType;
    // bar, stroke colour, stroke width, corner radius, line style, needs a drag
    const struct { T tool; AnnotationToolCapabilities caps; } cases[] = {
        {T::selection, {false, false, false, false, false, false}},
        {T::rectangle, {true, true, true, true, true, true}},
        {T::oval, {true, true, true, false, true, true}},
        {T::text, {true, true, false, true, false, false}},
        {T::highlighter, {true, true, true, false, false, false}},
        {T::blur, {true, false, true, false, false, true}},
        {T::watermark, {true, true, false, false, false, true}},
        {T::counter, {true, true, true, false, false, false}},
        {T::tag, {true, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.tool).toString().toStdString());
        EXPECT_EQ(supportsQuickPropertiesBar(c.tool), c.caps.quickPropertiesBar);
        EXPECT_EQ(supportsQuickStrokeColor(c.tool), c.caps.quickStrokeColor);
        EXPECT_EQ(supportsQuickStrokeWidth(c.tool), c.caps.quickStrokeWidth);
        EXPECT_EQ(supportsQuickCornerRadius(c.tool), c.caps.quickCornerRadius);
        EXPECT_EQ(supportsQuickLineStyle(c.tool), c.caps.quickLineStyle);
        EXPECT_EQ(requiresDragToCreateAnnotation(c.tool), c.caps.requiresDragToCreateAnnotation);
    }
    for (const auto& row : kAnnotationToolTypes)
        EXPECT_FALSE(supportsQuickFillColor(row.value));

    EXPECT_EQ(kInlineAnnotateTools, (std::array{T::selection, T::rectangle, T::oval, T::line, T::arrow, T::pencil, T::text,
                                                T::tag, T::blur, T::highlighter, T::watermark}));
}
