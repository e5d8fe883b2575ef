#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"
#include "Features/Annotate/Components/QuickPropertiesGroup.h"
#include "Features/Annotate/Components/QuickPropertyNumericControls.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using S = QuickPropertiesSlot;
using T = AnnotationToolType;

// An editor with an image and the bar over it; the sliders are the bar's own.
struct QuickPropertyNumericControls : testing::Test {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(800, 600);
    AnnotateColorPaletteStore palette{f.defaults, [](const QString&) {}};
    AnnotateQuickPropertiesBar bar{*state, f.defaults, palette};

    QuickPropertyNumericControls()
    {
        bar.resize(2400, AnnotateQuickPropertiesBar::barHeight);
        bar.show();
    }

    void select(const QList<AnnotationItem>& items)
    {
        state->setSelectedTool(T::selection);
        AnnotateState::IdSet ids;
        for (const AnnotationItem& i : items)
            ids.insert(i.id());
        state->setAnnotations(items);
        state->setSelectedAnnotationIds(ids);
    }

    const AnnotationItem& annotation(const QUuid& id) const { return *std::ranges::find(state->annotations(), id, &AnnotationItem::id); }

    template <typename Control> Control& slider(S slot)
    {
        auto* control = qobject_cast<Control*>(bar.control(slot));
        EXPECT_NE(control, nullptr);
        return *control;
    }

    // A drag of the slider over `positions`, reported as the platform's slider reports it.
    static void drag(QuickSliderControl& control, std::initializer_list<int> positions)
    {
        control.slider()->setSliderDown(true);
        for (const int position : positions)
            control.slider()->setValue(position);
        control.slider()->setSliderDown(false);
    }
};

AnnotationItem straightArrowItem(QPointF start, QPointF end)
{
    const ArrowGeometry geometry(start, end, ArrowStyle::straight, std::nullopt, ArrowType::classic);
    return AnnotationItem(QUuid::createUuid(), AnnotationType::arrow(geometry), geometry.bounds(), {.strokeColor = Qt::red, .strokeWidth = 3});
}

TEST(QuickPropertyValueText, WholeNumbersWithTheirUnits)
{
    const struct {
        QString (*format)(double);
        double value;
        QString text;
    } cases[] = {
        {&QuickPropertyValueText::fontSize, 16.9, u"16pt"_s},       {&QuickPropertyValueText::fontSize, 72, u"72pt"_s},
        {&QuickPropertyValueText::percent, 0.05, u"5%"_s},          {&QuickPropertyValueText::percent, 0.225, u"23%"_s},
        {&QuickPropertyValueText::percent, 0.8, u"80%"_s},          {&QuickPropertyValueText::rotation, -24.5, u"-25deg"_s},
        {&QuickPropertyValueText::rotation, 24.5, u"25deg"_s},      {&QuickPropertyValueText::rotation, -24, u"-24deg"_s},
        {&QuickPropertyValueText::cornerRadius, 12.7, u"12"_s},     {&QuickPropertyValueText::cornerRadius, 0, u"0"_s},
        {&QuickPropertyValueText::cornerRadius, std::nan(""), u"0"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.value), c.text) << c.value;
}

// With nothing selected each row writes the default of the tool whose settings the bar shows,
// snapped to its step within its range.
TEST_F(QuickPropertyNumericControls, WritesSnapToTheStepWithinTheRowsRange)
{
    const struct {
        T tool;
        S slot;
        double written;
        double stored;
        double AnnotationProperties::* property;
    } cases[] = {
        {T::rectangle, S::strokeWidth, 7.4, 7, &AnnotationProperties::strokeWidth},
        {T::rectangle, S::strokeWidth, 7.5, 8, &AnnotationProperties::strokeWidth},
        {T::rectangle, S::strokeWidth, 25, 20, &AnnotationProperties::strokeWidth},
        {T::rectangle, S::strokeWidth, 0.2, 1, &AnnotationProperties::strokeWidth},
        {T::text, S::textFontSize, 16.9, 17, &AnnotationProperties::fontSize},
        {T::text, S::textFontSize, 100, 72, &AnnotationProperties::fontSize},
        {T::watermark, S::watermarkOpacity, 0.0537, 0.05, &AnnotationProperties::opacity},
        {T::watermark, S::watermarkOpacity, 0.9, 0.65, &AnnotationProperties::opacity},
        {T::spotlight, S::spotlightOpacity, 0.333, 0.33, &AnnotationProperties::spotlightOpacity},
        {T::spotlight, S::spotlightOpacity, 0.02, 0.1, &AnnotationProperties::spotlightOpacity},
        {T::watermark, S::watermarkRotation, -24.5, -25, &AnnotationProperties::rotationDegrees},
        {T::watermark, S::watermarkRotation, 50, 45, &AnnotationProperties::rotationDegrees},
        {T::rectangle, S::cornerRadius, 12.7, 13, &AnnotationProperties::cornerRadius},
        {T::rectangle, S::cornerRadius, 80, 60, &AnnotationProperties::cornerRadius},
        {T::rectangle, S::cornerRadius, -3, 0, &AnnotationProperties::cornerRadius},
    };
    for (const auto& c : cases) {
        state->setSelectedTool(c.tool);
        slider<QuickSliderControl>(c.slot).write(c.written);
        EXPECT_NEAR(state->defaultAnnotationProperties(c.tool).*(c.property), c.stored, 1e-9)
            << toRaw(c.tool).toString() << " " << c.written;
    }
    EXPECT_EQ(state->undoStackDepth(), 0);
}

TEST_F(QuickPropertyNumericControls, RowsShowTheirTitleSymbolAndStoredValue)
{
    state->setSelectedTool(T::watermark);
    auto& opacity = slider<QuickWatermarkOpacityControl>(S::watermarkOpacity);
    EXPECT_EQ(opacity.group()->title(), u"Opacity"_s);
    EXPECT_EQ(opacity.iconName(), u"circle.lefthalf.filled"_s);
    EXPECT_EQ(opacity.valueText(), u"22%"_s);
    auto& rotation = slider<QuickWatermarkRotationControl>(S::watermarkRotation);
    EXPECT_EQ(rotation.group()->title(), u"Rotation"_s);
    EXPECT_EQ(rotation.valueText(), u"-24deg"_s);
    EXPECT_EQ(rotation.slider()->value(), -24 + 45);

    // The stroke row's meaning follows the tool.
    state->setSelectedTool(T::blur);
    auto& stroke = slider<QuickStrokeWidthControl>(S::strokeWidth);
    EXPECT_EQ(stroke.group()->title(), u"Size"_s);
    EXPECT_EQ(stroke.iconName(), u"arrow.up.left.and.arrow.down.right"_s);
    EXPECT_EQ(stroke.valueText(), state->quickStrokeWidthDisplayText());
    state->setSelectedTool(T::rectangle);
    EXPECT_EQ(stroke.group()->title(), u"Stroke"_s);
    EXPECT_EQ(stroke.iconName(), u"line.diagonal"_s);
    EXPECT_EQ(stroke.valueText(), u"3"_s);
}

TEST_F(QuickPropertyNumericControls, AValueFromElsewhereShowsAsStoredUntilTheSliderWrites)
{
    AnnotationItem watermark(QUuid::createUuid(), AnnotationType::watermark(u"Draft"_s), {0, 0, 800, 600},
                             {.strokeColor = Qt::white, .strokeWidth = 3, .fontSize = 16.9, .opacity = 0.8});
    select({watermark});
    auto& opacity = slider<QuickWatermarkOpacityControl>(S::watermarkOpacity);
    EXPECT_EQ(opacity.valueText(), u"80%"_s);
    EXPECT_EQ(opacity.slider()->value(), opacity.slider()->maximum());
    auto& size = slider<QuickTextFontSizeControl>(S::textFontSize);
    EXPECT_EQ(size.valueText(), u"16pt"_s);

    opacity.slider()->setValue(opacity.slider()->maximum() - 1);
    EXPECT_NEAR(annotation(watermark.id()).properties.opacity, 0.64, 1e-9);
    EXPECT_EQ(opacity.valueText(), u"64%"_s);
    size.slider()->setValue(8);  // 12 + 8
    EXPECT_DOUBLE_EQ(annotation(watermark.id()).properties.fontSize, 20);
}

// A stroke drag is one undo step; the other rows report no drags, so each changing position of
// theirs is one.
TEST_F(QuickPropertyNumericControls, OnlyTheStrokeDragIsOneUndoStep)
{
    const AnnotationItem first = straightArrowItem({10, 10}, {200, 10});
    const AnnotationItem second = straightArrowItem({10, 80}, {200, 80});
    select({first, second});
    auto& stroke = slider<QuickStrokeWidthControl>(S::strokeWidth);
    const qsizetype depth = state->undoStackDepth();
    drag(stroke, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_DOUBLE_EQ(annotation(first.id()).properties.strokeWidth, 13);
    EXPECT_DOUBLE_EQ(annotation(second.id()).properties.strokeWidth, 13);
    EXPECT_FALSE(state->isQuickPropertiesGestureEditing());
    state->undo();
    EXPECT_DOUBLE_EQ(annotation(first.id()).properties.strokeWidth, 3);

    // Pressed and released without a change: nothing to undo.
    const qsizetype unchanged = state->undoStackDepth();
    drag(stroke, {});
    EXPECT_EQ(state->undoStackDepth(), unchanged);

    const AnnotationItem a = rectangleItem({0, 0, 50, 50});
    const AnnotationItem b = rectangleItem({60, 0, 50, 50});
    select({a, b});
    auto& corners = slider<QuickCornerRadiusControl>(S::cornerRadius);
    const qsizetype before = state->undoStackDepth();
    drag(corners, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(state->undoStackDepth(), before + 10);
    EXPECT_DOUBLE_EQ(annotation(b.id()).properties.cornerRadius, 10);
}

TEST_F(QuickPropertyNumericControls, WithNothingSelectedADragChangesOnlyTheToolDefault)
{
    const AnnotationItem kept = rectangleItem({0, 0, 50, 50});
    state->setAnnotations({kept});
    state->setSelectedTool(T::rectangle);
    auto& stroke = slider<QuickStrokeWidthControl>(S::strokeWidth);
    drag(stroke, {5, 6});
    EXPECT_DOUBLE_EQ(state->defaultAnnotationProperties(T::rectangle).strokeWidth, 7);
    EXPECT_DOUBLE_EQ(annotation(kept.id()).properties.strokeWidth, 3);
    EXPECT_EQ(state->undoStackDepth(), 0);

    // With a selection the default stays.
    select({kept});
    slider<QuickCornerRadiusControl>(S::cornerRadius).write(9);
    EXPECT_DOUBLE_EQ(annotation(kept.id()).properties.cornerRadius, 9);
    EXPECT_DOUBLE_EQ(state->defaultAnnotationProperties(T::rectangle).cornerRadius, 0);
}

// The bar hides the stroke row when the selection goes mid-drag: the slider never hears its
// release, and the drag must still end, or no later edit could be undone.
TEST_F(QuickPropertyNumericControls, AStrokeDragCutShortByHidingTheRowEnds)
{
    const AnnotationItem rectangle = rectangleItem({0, 0, 50, 50});
    select({rectangle});
    auto& stroke = slider<QuickStrokeWidthControl>(S::strokeWidth);
    stroke.slider()->setSliderDown(true);
    stroke.slider()->setValue(6);
    ASSERT_TRUE(state->isQuickPropertiesGestureEditing());
    state->deselectAnnotation();
    ASSERT_FALSE(bar.visibleSlots().contains(S::strokeWidth));
    EXPECT_FALSE(state->isQuickPropertiesGestureEditing());
    EXPECT_FALSE(stroke.slider()->isSliderDown());

    select({rectangle});
    const qsizetype depth = state->undoStackDepth();
    slider<QuickCornerRadiusControl>(S::cornerRadius).write(12);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_TRUE(bar.visibleSlots().contains(S::strokeWidth));
    stroke.slider()->setValue(10);  // a keyboard step: one undo step of its own
    EXPECT_EQ(state->undoStackDepth(), depth + 2);
}

} // namespace
