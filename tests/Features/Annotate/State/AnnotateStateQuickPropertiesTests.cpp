#include "AnnotateStateFixture.h"

#include "Features/Annotate/Models/TextBubbleGeometry.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/State/AnnotateTextLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Control = AnnotateState::QuickPropertiesControl;
using Mode = AnnotateState::QuickPropertiesMode;
using T = AnnotationToolType;

constexpr Control kAllControls[] = {
    Control::strokeColor,
    Control::fill,
    Control::textBackground,
    Control::textFontSize,
    Control::watermark,
    Control::blurType,
    Control::strokeWidth,
    Control::cornerRadius,
    Control::lineStyle,
    Control::arrowStyle,
    Control::arrowBendDirection,
    Control::arrowEndpoints,
    Control::highlighterTextSnapping,
    Control::spotlightOpacity,
};

AnnotationItem itemOf(
    AnnotationType type, QRectF bounds = {10, 10, 100, 50}, AnnotationProperties properties = {.strokeColor = Qt::red, .strokeWidth = 3})
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), bounds, properties);
}

AnnotationItem arrowOf(ArrowType type = ArrowType::tapered, ArrowStyle style = ArrowStyle::straight)
{
    const ArrowGeometry geometry({0, 0}, {80, 40}, style, std::nullopt, type);
    return itemOf(AnnotationType::arrow(geometry), geometry.bounds());
}

AnnotationItem spotlight()
{
    return itemOf(AnnotationType::spotlight(), {50, 50, 80, 60}, {.strokeColor = Qt::transparent, .strokeWidth = 3});
}
AnnotationItem watermarkOf(const QString& text = u"Draft"_s)
{
    return itemOf(AnnotationType::watermark(text), {0, 0, 200, 100},
        {.strokeColor = Qt::white, .strokeWidth = 3, .opacity = 0.22, .rotationDegrees = -24, .watermarkStyle = WatermarkStyle::diagonal});
}

std::set<Control> supportedControls(const AnnotateState& state)
{
    std::set<Control> supported;
    for (const Control control : kAllControls) {
        if (state.quickPropertiesSupports(control))
            supported.insert(control);
    }
    return supported;
}

// An editor over its own stores, with the annotations a case selects.
struct QuickPropertiesEditor {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(800, 600);

    void setSync(bool on) { f.defaults.set(AnnotateState::quickPropertiesSyncKey, on); }

    // Adds the items, selects them and forgets the invalidation and unsaved marks this caused.
    void select(const std::vector<AnnotationItem>& items, T tool = T::selection)
    {
        state->setSelectedTool(tool);
        AnnotateState::Annotations all = state->annotations();
        AnnotateState::IdSet ids;
        for (const AnnotationItem& i : items) {
            all.append(i);
            ids.insert(i.id());
        }
        state->setAnnotations(all);
        state->setSelectedAnnotationIds(ids);
        state->consumePendingCanvasInvalidation();
        state->markAsSaved();
    }

    const AnnotationItem& annotation(const AnnotationItem& original) const
    {
        for (const AnnotationItem& i : state->annotations()) {
            if (i.id() == original.id())
                return i;
        }
        throw std::runtime_error("annotation gone");
    }
};

struct QuickPropertiesTest : testing::Test, QuickPropertiesEditor { };

} // namespace

TEST_F(QuickPropertiesTest, TargetsToolModeTitleAndCapabilities)
{
    using C = Control;
    const struct {
        const char* name;
        std::vector<AnnotationItem> selected = {};
        T tool;
        AnnotateEditorMode mode = AnnotateEditorMode::annotate;
        ArrowType arrowType = ArrowType::tapered;
        ArrowStyle arrowStyle = ArrowStyle::straight;
        std::optional<T> quickTool = std::nullopt;
        Mode barMode;
        qsizetype targets = 0;
        QString title;
        std::set<C> controls = {};
        bool showsSelectionStyle = false;
    } cases[] = {
        {.name = "selection tool, nothing selected",
            .tool = T::selection,
            .barMode = Mode::hidden,
            .title = u""_s,
            .showsSelectionStyle = true},
        {.name = "rectangle tool",
            .tool = T::rectangle,
            .quickTool = T::rectangle,
            .barMode = Mode::toolDefaults,
            .title = u"Rectangle Defaults"_s,
            .controls = {C::strokeColor, C::strokeWidth, C::cornerRadius, C::lineStyle}},
        {.name = "arrow tool, tapered and straight",
            .tool = T::arrow,
            .quickTool = T::arrow,
            .barMode = Mode::toolDefaults,
            .title = u"Arrow Defaults"_s,
            .controls = {C::strokeColor, C::strokeWidth, C::arrowStyle}},
        {.name = "arrow tool, classic and curved",
            .tool = T::arrow,
            .arrowType = ArrowType::classic,
            .arrowStyle = ArrowStyle::curvedLeft,
            .quickTool = T::arrow,
            .barMode = Mode::toolDefaults,
            .title = u"Arrow Defaults"_s,
            .controls = {C::strokeColor, C::strokeWidth, C::lineStyle, C::arrowStyle, C::arrowBendDirection, C::arrowEndpoints}},
        {.name = "text tool",
            .tool = T::text,
            .quickTool = T::text,
            .barMode = Mode::toolDefaults,
            .title = u"Text Defaults"_s,
            .controls = {C::strokeColor, C::textBackground, C::textFontSize, C::cornerRadius}},
        {.name = "watermark tool",
            .tool = T::watermark,
            .quickTool = T::watermark,
            .barMode = Mode::toolDefaults,
            .title = u"Watermark Defaults"_s,
            .controls = {C::strokeColor, C::textFontSize, C::watermark}},
        {.name = "blur tool",
            .tool = T::blur,
            .quickTool = T::blur,
            .barMode = Mode::toolDefaults,
            .title = u"Blur Defaults"_s,
            .controls = {C::blurType, C::strokeWidth}},
        {.name = "highlighter tool",
            .tool = T::highlighter,
            .quickTool = T::highlighter,
            .barMode = Mode::toolDefaults,
            .title = u"Highlighter Defaults"_s,
            .controls = {C::strokeColor, C::strokeWidth, C::highlighterTextSnapping}},
        {.name = "spotlight tool",
            .tool = T::spotlight,
            .quickTool = T::spotlight,
            .barMode = Mode::toolDefaults,
            .title = u"Spotlight Defaults"_s,
            .controls = {C::strokeColor, C::strokeWidth, C::cornerRadius, C::lineStyle, C::spotlightOpacity}},
        {.name = "tag tool", .tool = T::tag, .quickTool = T::tag, .barMode = Mode::toolDefaults, .title = u"Tag Defaults"_s},
        {.name = "crop tool", .tool = T::crop, .barMode = Mode::hidden, .title = u""_s},
        {.name = "crop tool with a selection",
            .selected = {rectangleItem({0, 0, 10, 10})},
            .tool = T::crop,
            .barMode = Mode::hidden,
            .title = u""_s},
        {.name = "mockup mode with a selection",
            .selected = {rectangleItem({0, 0, 10, 10})},
            .tool = T::rectangle,
            .mode = AnnotateEditorMode::mockup,
            .barMode = Mode::hidden,
            .title = u""_s},
        {.name = "preview mode", .tool = T::rectangle, .mode = AnnotateEditorMode::preview, .barMode = Mode::hidden, .title = u""_s},
        {.name = "one text, highlighter tool",
            .selected = {textItem(u"Hi"_s, {0, 0, 40, 20})},
            .tool = T::highlighter,
            .quickTool = T::text,
            .barMode = Mode::selection,
            .targets = 1,
            .title = u"Selected Text"_s,
            .controls = {C::strokeColor, C::textBackground, C::textFontSize, C::cornerRadius}},
        {.name = "rectangle and tapered arrow",
            .selected = {rectangleItem({0, 0, 10, 10}), arrowOf()},
            .tool = T::selection,
            .quickTool = T::selection,
            .barMode = Mode::selection,
            .targets = 2,
            .title = u"Selected 2"_s,
            .controls = {C::strokeColor, C::strokeWidth, C::cornerRadius, C::lineStyle, C::arrowStyle}},
        {.name = "two arrows, one classic and curved",
            .selected = {arrowOf(), arrowOf(ArrowType::classic, ArrowStyle::curvedRight)},
            .tool = T::selection,
            .quickTool = T::arrow,
            .barMode = Mode::selection,
            .targets = 2,
            .title = u"Selected 2"_s,
            .controls = {C::strokeColor, C::strokeWidth, C::lineStyle, C::arrowStyle, C::arrowBendDirection, C::arrowEndpoints}},
        {.name = "one picture",
            .selected = {embeddedItem(QUuid::createUuid(), {0, 0, 50, 50})},
            .tool = T::selection,
            .quickTool = T::selection,
            .barMode = Mode::selection,
            .title = u"Selected Annotation"_s,
            .showsSelectionStyle = true},
        {.name = "a picture and a text",
            .selected = {embeddedItem(QUuid::createUuid(), {0, 0, 50, 50}), textItem(u"Hi"_s, {0, 0, 40, 20})},
            .tool = T::selection,
            .quickTool = T::selection,
            .barMode = Mode::selection,
            .targets = 2,
            .title = u"Selected 2"_s,
            .controls = {C::strokeColor, C::textBackground, C::textFontSize, C::cornerRadius}},
        {.name = "highlight, blur stroke and counter",
            .selected = {itemOf(AnnotationType::highlight({{0, 0}, {20, 0}})),
                itemOf(AnnotationType::blurStroke(BlurType::gaussian, {{0, 0}, {9, 9}})), counterItem(1)},
            .tool = T::highlighter,
            .quickTool = T::selection,
            .barMode = Mode::selection,
            .targets = 3,
            .title = u"Selected 3"_s,
            .controls = {C::strokeColor, C::strokeWidth, C::blurType}},
        {.name = "a spotlight and a watermark",
            .selected = {spotlight(), watermarkOf()},
            .tool = T::selection,
            .quickTool = T::selection,
            .barMode = Mode::selection,
            .targets = 2,
            .title = u"Selected 2"_s,
            .controls
            = {C::strokeColor, C::strokeWidth, C::cornerRadius, C::lineStyle, C::spotlightOpacity, C::textFontSize, C::watermark}},
    };
    for (const auto& c : cases) {
        QuickPropertiesEditor t;
        t.state->setArrowType(c.arrowType);
        t.state->setArrowStyle(c.arrowStyle);
        t.select(c.selected, c.tool);
        t.state->setEditorMode(c.mode);
        const AnnotateState& s = *t.state;
        EXPECT_EQ(s.quickPropertiesTool(), c.quickTool) << c.name;
        EXPECT_EQ(s.quickPropertiesMode(), c.barMode) << c.name;
        EXPECT_EQ(s.showsQuickPropertiesBar(), c.barMode != Mode::hidden) << c.name;
        EXPECT_EQ(s.quickPropertiesSelectionTargets().size(), c.targets) << c.name;
        EXPECT_EQ(s.quickPropertiesContextTitle(), c.title) << c.name;
        EXPECT_EQ(supportedControls(s), c.controls) << c.name;
        EXPECT_EQ(s.quickPropertiesShowsSelectionStyle(), c.showsSelectionStyle) << c.name;
        EXPECT_EQ(s.quickPropertiesSupportsTextPresentation(), s.quickPropertiesSupportsTextBackground()) << c.name;
        EXPECT_EQ(s.quickPropertiesAnnotation().has_value(), c.targets == 1 && c.selected.size() == 1) << c.name;
    }
}

TEST_F(QuickPropertiesTest, SelectionEditIsOneUndoStepThatRedrawsOnlyTheChangedItems)
{
    AnnotationItem filled
        = itemOf(AnnotationType::filledRectangle(), {0, 0, 40, 40}, {.strokeColor = Qt::red, .fillColor = Qt::red, .strokeWidth = 3});
    const AnnotationItem rect = rectangleItem({100, 100, 40, 40});
    const AnnotationItem blur = itemOf(AnnotationType::blur(BlurType::gaussian), {200, 200, 30, 30});
    select({filled, rect, blur});
    const qsizetype depth = state->undoStackDepth();

    state->quickStrokeColorBinding().setValue(Qt::blue);
    EXPECT_EQ(annotation(filled).properties.strokeColor, QColor(Qt::blue));
    EXPECT_EQ(annotation(filled).properties.fillColor, QColor(Qt::blue));
    EXPECT_EQ(annotation(rect).properties.strokeColor, QColor(Qt::blue));
    EXPECT_EQ(annotation(blur).properties.strokeColor, QColor(Qt::red)); // blurs take no colour
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_TRUE(state->hasUnsavedChanges());
    const AnnotateState::CanvasInvalidation redraw = state->consumePendingCanvasInvalidation();
    EXPECT_FALSE(redraw.needsFullRedraw);
    EXPECT_EQ(redraw.rects, (QList<QRectF> {filled.selectionBounds(), rect.selectionBounds()}));

    // The value every target already has: no step, nothing to redraw, still saved.
    state->markAsSaved();
    state->quickStrokeColorBinding().setValue(Qt::blue);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_TRUE(state->consumePendingCanvasInvalidation().rects.isEmpty());

    state->undo();
    EXPECT_EQ(annotation(filled).properties.strokeColor, QColor(Qt::red));
    EXPECT_EQ(annotation(filled).properties.fillColor, QColor(Qt::red));
    EXPECT_EQ(annotation(rect).properties.strokeColor, QColor(Qt::red));
}

TEST_F(QuickPropertiesTest, SelectionWritesAreClampedPerControl)
{
    const AnnotationItem rect = rectangleItem({0, 0, 40, 40});
    const AnnotationItem spot = spotlight();
    AnnotationItem text = textItem(u"Hello"_s, {300, 300, 80, 30});
    const AnnotationItem mark = watermarkOf();
    select({rect, spot, text, mark});
    const auto value = [this](const AnnotationItem& i) { return annotation(i).properties; };
    const struct {
        const char* name;
        std::function<void()> write;
        std::function<double()> read;
        double expected;
    } cases[] = {
        {"width 0.5", [&] { state->quickStrokeWidthBinding().setValue(0.5); }, [&] { return value(rect).strokeWidth; }, 1},
        {"width 25", [&] { state->quickStrokeWidthBinding().setValue(25); }, [&] { return value(spot).strokeWidth; }, 20},
        {"corner -4", [&] { state->quickCornerRadiusBinding().setValue(-4); }, [&] { return value(text).cornerRadius; }, 0},
        {"corner 200", [&] { state->quickCornerRadiusBinding().setValue(200); }, [&] { return value(rect).cornerRadius; }, 200},
        {"font 100", [&] { state->quickTextFontSizeBinding().setValue(100); }, [&] { return value(text).fontSize; }, 72},
        {"font 5", [&] { state->quickTextFontSizeBinding().setValue(5); }, [&] { return value(mark).fontSize; }, 12},
        {"opacity 0.9", [&] { state->quickWatermarkOpacityBinding().setValue(0.9); }, [&] { return value(mark).opacity; }, 0.65},
        {"opacity 0.01", [&] { state->quickWatermarkOpacityBinding().setValue(0.01); }, [&] { return value(mark).opacity; }, 0.05},
        {"rotation 90", [&] { state->quickWatermarkRotationBinding().setValue(90); }, [&] { return value(mark).rotationDegrees; }, 45},
        {"rotation -90", [&] { state->quickWatermarkRotationBinding().setValue(-90); }, [&] { return value(mark).rotationDegrees; }, -45},
        {"spotlight 0.05", [&] { state->quickSpotlightOpacityBinding().setValue(0.05); }, [&] { return value(spot).spotlightOpacity; },
            0.1},
        {"spotlight 0.95", [&] { state->quickSpotlightOpacityBinding().setValue(0.95); }, [&] { return value(spot).spotlightOpacity; },
            0.9},
    };
    for (const auto& c : cases) {
        c.write();
        EXPECT_DOUBLE_EQ(c.read(), c.expected) << c.name;
    }
    // Widths never reach texts or watermarks; the remembered styles stay untouched.
    EXPECT_EQ(value(text).strokeWidth, 3);
    EXPECT_EQ(value(mark).strokeWidth, 3);
    EXPECT_TRUE(state->annotationToolProperties().empty());
    EXPECT_EQ(state->sharedAnnotationParameterDefaults(), SharedAnnotationParameterDefaults {});
}

TEST_F(QuickPropertiesTest, SizeFollowUpsAndFullRedrawForSpotlightOpacity)
{
    const AnnotationItem counter = counterItem(1, {100, 100}); // 24 × 24, centre (112, 112)
    AnnotationItem text = textItem(u"Hello"_s, {300, 300, 120, 30});
    const AnnotationItem mark = watermarkOf();
    const AnnotationItem spot = spotlight();
    select({counter, text, mark, spot});

    state->quickStrokeWidthBinding().setValue(5);
    EXPECT_EQ(annotation(counter).bounds, QRectF(96, 96, 32, 32));

    state->quickTextFontSizeBinding().setValue(72);
    EXPECT_GT(annotation(text).bounds.height(), text.bounds.height());
    EXPECT_EQ(annotation(text).bounds.left(), text.bounds.left());
    EXPECT_EQ(annotation(mark).bounds, mark.bounds);
    state->consumePendingCanvasInvalidation();

    state->quickSpotlightOpacityBinding().setValue(0.7);
    const AnnotateState::CanvasInvalidation redraw = state->consumePendingCanvasInvalidation();
    EXPECT_TRUE(redraw.needsFullRedraw);
    EXPECT_TRUE(redraw.rects.isEmpty());
}

TEST_F(QuickPropertiesTest, LineStyleSkipsArrowsThatAreNotClassic)
{
    const AnnotationItem tapered = arrowOf(ArrowType::tapered);
    const AnnotationItem classic = arrowOf(ArrowType::classic);
    select({tapered, classic});
    state->quickLineStyleBinding().setValue(LineDashStyle::dashed);
    EXPECT_EQ(annotation(tapered).properties.lineStyle, LineDashStyle::solid);
    EXPECT_EQ(annotation(classic).properties.lineStyle, LineDashStyle::dashed);
    EXPECT_EQ(state->quickLineStyleBinding().value(), LineDashStyle::dashed);
}

TEST_F(QuickPropertiesTest, WithoutTargetsWritesGoToTheToolsRememberedStyle)
{
    for (const bool sync : {true, false}) {
        QuickPropertiesEditor t;
        t.setSync(sync);
        t.select({}, T::rectangle);
        t.state->quickStrokeWidthBinding().setValue(25);
        const auto& tools = t.state->annotationToolProperties();
        ASSERT_TRUE(tools.contains(T::rectangle)) << sync;
        EXPECT_EQ(tools.at(T::rectangle).strokeWidth, 20) << sync;
        EXPECT_EQ(t.state->sharedAnnotationParameterDefaults().strokeWidth, sync ? std::optional(20.0) : std::nullopt);
        EXPECT_EQ(tools.contains(T::pencil), sync) << "the shared width reaches every width tool";
        EXPECT_EQ(t.state->quickStrokeWidthBinding().value(), 20) << sync;
        EXPECT_EQ(t.state->strokeWidth(), 20) << "the selected tool's single-value field follows";
        EXPECT_EQ(t.state->undoStackDepth(), 0);
        EXPECT_FALSE(t.state->hasUnsavedChanges());
        EXPECT_TRUE(t.f.defaults.hasStoredValue(AnnotateState::toolParameterDefaultsKey));
    }
}

TEST_F(QuickPropertiesTest, WithoutToolColoursGoToTheSingleValueFields)
{
    select({}, T::selection);
    state->quickStrokeColorBinding().setValue(Qt::green);
    state->quickFillColorBinding().setValue(Qt::yellow);
    EXPECT_EQ(state->strokeColor(), QColor(Qt::green));
    EXPECT_EQ(state->fillColor(), QColor(Qt::yellow));

    // The fill of a filled rectangle's defaults is its stroke too; a rectangle keeps its stroke.
    for (const T tool : {T::filledRectangle, T::rectangle}) {
        QuickPropertiesEditor t;
        t.select({}, tool);
        t.state->quickFillColorBinding().setValue(Qt::blue);
        const AnnotationProperties& p = t.state->annotationToolProperties().at(tool);
        EXPECT_EQ(p.fillColor, QColor(Qt::blue)) << toRaw(tool).toString();
        EXPECT_EQ(p.strokeColor, tool == T::filledRectangle ? QColor(Qt::blue) : QColor(Qt::red)) << toRaw(tool).toString();
    }
}

TEST_F(QuickPropertiesTest, SpotlightOpacityDefaultAlsoSetsTheSingleValueField)
{
    select({}, T::spotlight);
    state->quickSpotlightOpacityBinding().setValue(0.95);
    EXPECT_EQ(state->spotlightOpacity(), 0.9);
    EXPECT_EQ(state->annotationToolProperties().at(T::spotlight).spotlightOpacity, 0.9);

    QuickPropertiesEditor other;
    other.select({}, T::rectangle);
    other.state->quickSpotlightOpacityBinding().setValue(0.3);
    EXPECT_DOUBLE_EQ(other.state->spotlightOpacity(), 0.3);
    EXPECT_FALSE(other.state->annotationToolProperties().contains(T::spotlight));
}

TEST_F(QuickPropertiesTest, StrokeColourOfTargetsUpdatesSpotlightAndSharedColour)
{
    const AnnotationItem text = textItem(u"Hi"_s, {0, 0, 40, 20});
    select({text, spotlight()});
    setSync(true);
    state->quickStrokeColorBinding().setValue(Qt::transparent);
    EXPECT_EQ(annotation(text).properties.strokeColor, QColor(Qt::transparent));
    ASSERT_TRUE(state->annotationToolProperties().contains(T::spotlight));
    EXPECT_EQ(state->annotationToolProperties().at(T::spotlight).strokeColor, QColor(Qt::transparent));
    EXPECT_EQ(state->sharedAnnotationColor(), std::nullopt) << "a clear spotlight border is never shared";
    EXPECT_FALSE(f.defaults.hasStoredValue(AnnotateState::primaryColorKey));

    state->quickStrokeColorBinding().setValue(Qt::red);
    EXPECT_EQ(state->sharedAnnotationColor(), std::optional(QColor(Qt::red)));

    // Without synchronisation only the spotlight tool's border is remembered.
    QuickPropertiesEditor t;
    t.setSync(false);
    t.select({rectangleItem({0, 0, 10, 10})});
    t.state->quickStrokeColorBinding().setValue(Qt::blue);
    EXPECT_TRUE(t.state->annotationToolProperties().empty());
    EXPECT_EQ(t.state->sharedAnnotationColor(), std::nullopt);
}

TEST_F(QuickPropertiesTest, SliderDragIsOneUndoStep)
{
    const AnnotationItem rect = rectangleItem({0, 0, 40, 40});
    select({rect});
    const qsizetype depth = state->undoStackDepth();

    state->setQuickPropertiesControlEditing(true);
    for (const double width : {4.0, 5.0, 6.0})
        state->quickStrokeWidthBinding().setValue(width);
    state->setQuickPropertiesControlEditing(false);
    EXPECT_EQ(annotation(rect).properties.strokeWidth, 6);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);

    // A drag that changes nothing leaves no step; the next plain write records its own.
    state->setQuickPropertiesControlEditing(true);
    state->setQuickPropertiesControlEditing(true);
    state->quickStrokeWidthBinding().setValue(6);
    state->setQuickPropertiesControlEditing(false);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    state->quickStrokeWidthBinding().setValue(7);
    EXPECT_EQ(state->undoStackDepth(), depth + 2);

    state->undo();
    state->undo();
    EXPECT_EQ(annotation(rect).properties.strokeWidth, 3) << "undone to the value before the drag";

    // Dragging over tool defaults never touches the undo stack.
    QuickPropertiesEditor t;
    t.select({}, T::rectangle);
    t.state->setQuickPropertiesControlEditing(true);
    EXPECT_FALSE(t.state->isQuickPropertiesGestureEditing());
    t.state->quickStrokeWidthBinding().setValue(9);
    t.state->setQuickPropertiesControlEditing(false);
    EXPECT_EQ(t.state->undoStackDepth(), 0);
}

TEST_F(QuickPropertiesTest, TextPresentationOfTargetsAndOfTheTextTool)
{
    AnnotationItem coloured = textItem(u"B"_s, {200, 200, 60, 30});
    coloured.properties.fillColor = Qt::yellow;
    const AnnotationItem plain = textItem(u"A"_s, {100, 100, 80, 40});
    select({plain, coloured});
    const qsizetype depth = state->undoStackDepth();

    state->setTextPresentation(TextPresentation::callout);
    const QPointF tail(100 + 0.795 * 80, 100 - 0.35 * 40);
    EXPECT_EQ(annotation(plain).properties.calloutTailTarget, std::optional(tail));
    EXPECT_EQ(annotation(plain).properties.fillColor, QColor(Qt::black));
    EXPECT_EQ(annotation(coloured).properties.fillColor, QColor(Qt::yellow));
    EXPECT_EQ(state->quickTextPresentation(), TextPresentation::callout);
    EXPECT_TRUE(state->consumePendingCanvasInvalidation().needsFullRedraw);

    // Again: the tail stays, and the step is still recorded.
    state->updateTextCalloutTail(plain.id(), QPointF(5, 5));
    state->markAsSaved();
    state->setTextPresentation(TextPresentation::callout);
    EXPECT_EQ(annotation(plain).properties.calloutTailTarget, std::optional(QPointF(5, 5)));
    EXPECT_EQ(state->undoStackDepth(), depth + 2);
    EXPECT_TRUE(state->hasUnsavedChanges());

    state->setTextPresentation(TextPresentation::plain);
    EXPECT_EQ(annotation(plain).properties.calloutTailTarget, std::nullopt);
    EXPECT_EQ(annotation(plain).properties.fillColor, QColor(Qt::black)) << "plain never changes the background";

    QuickPropertiesEditor t;
    t.select({}, T::text);
    t.state->setTextPresentation(TextPresentation::tag);
    const AnnotationProperties& text = t.state->annotationToolProperties().at(T::text);
    EXPECT_EQ(text.textPresentation, TextPresentation::tag);
    EXPECT_EQ(text.fillColor, QColor(Qt::black));
    EXPECT_EQ(text.calloutTailTarget, std::nullopt);
    EXPECT_EQ(t.state->undoStackDepth(), 0);

    QuickPropertiesEditor none;
    none.select({}, T::rectangle);
    none.state->setTextPresentation(TextPresentation::tag);
    EXPECT_TRUE(none.state->annotationToolProperties().empty());
}

// A plain word in a box that just holds it, switched to the callout bubble: the bubble's padding
// would clip it to "Callo", so the box grows and the whole word is on the canvas and in the file.
TEST_F(QuickPropertiesTest, ABubbleStyleGrowsTheBoxToHoldItsText)
{
    const QString word = u"Callout"_s;
    const QFont font = AnnotateTextLayout::font(16, std::nullopt);
    const double plainWidth = AnnotateTextLayout::preferredAutoWidth(word, font, 30, 2000, TextPresentation::plain);
    const QRectF plainBox = AnnotateTextLayout::bounds(word, font, {100, 300}, plainWidth, std::nullopt, TextPresentation::plain);
    const AnnotationItem text = textItem(word, plainBox);
    select({text});

    state->setTextPresentation(TextPresentation::callout);
    const AnnotationItem bubble = annotation(text);
    const QRectF box = bubble.bounds;
    EXPECT_EQ(box.x(), plainBox.x()) << "the left edge stays";
    EXPECT_DOUBLE_EQ(box.y() + box.height(), plainBox.y() + plainBox.height()) << "the top edge stays";
    // The word still takes one line inside the bubble's padding, and the bubble holds it.
    const QRectF inside = AnnotateTextLayout::textRect(word, font, box, TextPresentation::callout);
    const double oneLine = AnnotateTextLayout::laidOutText(word, font, std::nullopt).size.height();
    EXPECT_DOUBLE_EQ(AnnotateTextLayout::laidOutText(word, font, inside.width()).size.height(), oneLine);
    EXPECT_GE(box.height(), AnnotateTextLayout::bounds(word, font, box.topLeft(), box.width(), std::nullopt,
                                                       TextPresentation::callout).height());
    // The default tail sits under the grown bubble.
    EXPECT_EQ(bubble.properties.calloutTailTarget, std::optional(TextBubbleGeometry::defaultTailTarget(box, 16)));

    // In the rendered file: a pixel wholly inside the last letter, laid out on one line where the
    // bubble places its text, is drawn in the text's colour.
    const std::optional<QImage> file = AnnotateExporter::renderFinalImage(*state, f.logger);
    ASSERT_TRUE(file);
    const QPainterPath glyphs = AnnotateTextLayout::laidOutText(word, font, std::nullopt).glyphs;
    const QRectF ink = glyphs.boundingRect();
    const double top = inside.y() + inside.height();  // the block's y = 0, in image points (y up)
    // File pixel (x, y) in the block's y-down space.
    const auto glyphSquare = [&](int x, int y) {
        return QRectF(x - inside.x(), top - (file->height() - y), 1, 1);
    };
    std::optional<QPoint> lastLetter;
    for (int x = int(inside.x() + ink.right()); x > inside.x() + ink.right() - 0.2 * ink.width() && !lastLetter; --x)
        for (int y = int(file->height() - top + ink.top()); y < file->height() - top + ink.bottom() && !lastLetter; ++y)
            if (glyphs.contains(glyphSquare(x, y)))
                lastLetter = QPoint(x, y);
    ASSERT_TRUE(lastLetter);
    const QColor drawn = file->pixelColor(*lastLetter);
    EXPECT_GT(drawn.red(), 200) << lastLetter->x() << "," << lastLetter->y();
    EXPECT_LT(drawn.green(), 60) << lastLetter->x() << "," << lastLetter->y();
}

TEST_F(QuickPropertiesTest, TextBackgroundDefaultIsTheToolsOwn)
{
    setSync(true);
    select({}, T::text);
    state->quickTextBackgroundBinding().setValue(Qt::cyan);
    EXPECT_EQ(state->annotationToolProperties().at(T::text).fillColor, QColor(Qt::cyan));
    EXPECT_EQ(state->quickTextBackgroundBinding().value(), QColor(Qt::cyan));
    EXPECT_TRUE(f.defaults.hasStoredValue(AnnotateState::toolParameterDefaultsKey));
}

TEST_F(QuickPropertiesTest, WatermarkTextChangesAtOnceWithoutUndo)
{
    const AnnotationItem mark = watermarkOf(u"Draft"_s);
    select({mark});
    state->quickWatermarkTextBinding().setValue(u"Final"_s);
    EXPECT_EQ(annotation(mark).type, AnnotationType::watermark(u"Final"_s));
    EXPECT_EQ(state->quickWatermarkTextBinding().value(), u"Final"_s);
    EXPECT_EQ(state->undoStackDepth(), 0);
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_EQ(state->watermarkText(), u"Dezavovuru V"_s);

    QuickPropertiesEditor t;
    t.select({rectangleItem({0, 0, 10, 10})});
    t.state->quickWatermarkTextBinding().setValue(QString());
    EXPECT_EQ(t.state->watermarkText(), QString());
}

TEST_F(QuickPropertiesTest, WidthControlMeaning)
{
    const auto blurItem = [](BlurType type, double width) {
        return itemOf(AnnotationType::blur(type), {0, 0, 30, 30}, {.strokeColor = Qt::red, .strokeWidth = width});
    };
    const auto counterOfWidth = [](double width) {
        return itemOf(AnnotationType::counter(1), {0, 0, 20, 20}, {.strokeColor = Qt::red, .strokeWidth = width});
    };
    const struct {
        const char* name;
        std::vector<AnnotationItem> selected;
        T tool;
        BlurType blurType;
        double width;
        QString text;
        QString label;
        QString icon;
    } cases[] = {
        {"blur tool, gaussian", {}, T::blur, BlurType::gaussian, 1, u"12"_s, u"Size"_s, u"arrow.up.left.and.arrow.down.right"_s},
        {"gaussian blur of width 3", {blurItem(BlurType::gaussian, 3)}, T::selection, BlurType::pixelated, 3, u"20"_s, u"Size"_s,
            u"arrow.up.left.and.arrow.down.right"_s},
        {"solid blur of width 3", {blurItem(BlurType::solid, 3)}, T::selection, BlurType::gaussian, 3, u"1"_s, u"Size"_s,
            u"arrow.up.left.and.arrow.down.right"_s},
        {"pixelated blur of width 20", {blurItem(BlurType::pixelated, 20)}, T::selection, BlurType::gaussian, 20, u"46"_s, u"Size"_s,
            u"arrow.up.left.and.arrow.down.right"_s},
        {"counter of width 1", {counterOfWidth(1)}, T::selection, BlurType::pixelated, 1, u"16"_s, u"Size"_s,
            u"arrow.up.left.and.arrow.down.right"_s},
        {"counter of width 5", {counterOfWidth(5)}, T::selection, BlurType::pixelated, 5, u"32"_s, u"Size"_s,
            u"arrow.up.left.and.arrow.down.right"_s},
        {"rectangle of width 2.5", {itemOf(AnnotationType::rectangle(), {0, 0, 9, 9}, {.strokeColor = Qt::red, .strokeWidth = 2.5})},
            T::selection, BlurType::pixelated, 2.5, u"3"_s, u"Stroke"_s, u"line.diagonal"_s},
        {"counter and rectangle", {counterOfWidth(2), rectangleItem({0, 0, 9, 9})}, T::selection, BlurType::pixelated, 2, u"2"_s,
            u"Stroke"_s, u"line.diagonal"_s},
        {"no tool", {}, T::selection, BlurType::pixelated, 3, u"3"_s, u"Stroke"_s, u"line.diagonal"_s},
    };
    for (const auto& c : cases) {
        QuickPropertiesEditor t;
        t.state->setBlurType(c.blurType);
        t.select(c.selected, c.tool);
        EXPECT_EQ(t.state->quickStrokeWidthBinding().value(), c.width) << c.name;
        EXPECT_EQ(t.state->quickStrokeWidthDisplayText(), c.text) << c.name;
        EXPECT_EQ(t.state->quickStrokeWidthLabel(), c.label) << c.name;
        EXPECT_EQ(t.state->quickStrokeWidthIcon(), c.icon) << c.name;
    }
}

TEST_F(QuickPropertiesTest, BindingsOfAReleasedStateReadFallbacksAndIgnoreWrites)
{
    select({rectangleItem({0, 0, 10, 10})});
    state->quickStrokeWidthBinding().setValue(9);
    const QuickPropertyBinding<double> width = state->quickStrokeWidthBinding();
    const QuickPropertyBinding<QString> text = state->quickWatermarkTextBinding();
    const QuickPropertyBinding<ArrowEndpointStyle> endHead = state->quickArrowEndHeadBinding();
    const QuickPropertyBinding<bool> snapping = state->quickHighlighterTextSnappingBinding();
    EXPECT_EQ(width.value(), 9);
    state.reset();
    EXPECT_EQ(width.value(), 3);
    EXPECT_EQ(text.value(), u"Dezavovuru V"_s);
    EXPECT_EQ(endHead.value(), ArrowEndpointStyle::arrow);
    EXPECT_TRUE(snapping.value());
    width.setValue(12);
    snapping.setValue(false);
    EXPECT_EQ(width.value(), 3);
}
