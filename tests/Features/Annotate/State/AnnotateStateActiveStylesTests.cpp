#include "AnnotateStateFixture.h"

#include "Features/Annotate/State/AnnotateTextLayout.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Changes = AnnotateState::AnnotationPropertyChanges;

AnnotationItem arrowItem(ArrowStyle style, ArrowType type = ArrowType::tapered,
                         ArrowEndpointStyle endHead = ArrowEndpointStyle::arrow)
{
    const ArrowGeometry geometry({100, 100}, {300, 200}, style, std::nullopt, type, ArrowEndpointStyle::none, endHead);
    return AnnotationItem(QUuid::createUuid(), AnnotationType::arrow(geometry), geometry.bounds(),
                          {.strokeColor = Qt::red, .strokeWidth = 3});
}

AnnotationItem item(AnnotationType type, QRectF bounds, AnnotationProperties properties = {.strokeColor = Qt::red,
                                                                                             .strokeWidth = 3})
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), bounds, std::move(properties));
}

const ArrowGeometry& geometryOf(const AnnotateState& state, qsizetype index)
{
    return state.annotations().at(index).type.as<AnnotationType::Arrow>()->geometry;
}

// An 800 × 600 editor showing `items`, all selected, with the redraw requests of the set-up drained.
struct ActiveStylesTest : testing::Test {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(800, 600);

    void show(const QList<AnnotationItem>& items, bool selectAll = true)
    {
        state->setAnnotations(items);
        AnnotateState::IdSet ids;
        for (const AnnotationItem& i : items)
            ids.insert(i.id());
        state->setSelectedAnnotationIds(selectAll ? ids : AnnotateState::IdSet{});
        state->consumePendingCanvasInvalidation();
    }

    QString storedShared(const QString& member) const
    {
        const auto data = f.defaults.data(AnnotateState::parameterDefaultsKey);
        return data ? QJsonDocument::fromJson(*data).object().value(member).toString() : QString();
    }
};

}  // namespace

TEST_F(ActiveStylesTest, ArrowStyleOnSelectedArrowsIsOneUndoStep)
{
    show({arrowItem(ArrowStyle::curvedLeft), arrowItem(ArrowStyle::curvedLeft), arrowItem(ArrowStyle::straight)});
    EXPECT_EQ(state->activeArrowStyle(), ArrowStyle::curvedLeft);

    state->setActiveArrowStyle(ArrowStyle::curvedLeft);
    EXPECT_EQ(state->undoStackDepth(), 1);
    EXPECT_EQ(geometryOf(*state, 2).style(), ArrowStyle::curvedLeft);
    EXPECT_EQ(state->annotations()[2].bounds, geometryOf(*state, 2).bounds());
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(state->arrowStyle(), ArrowStyle::curvedLeft);

    // Choosing what every arrow has records nothing, but still stores the shared value.
    f.defaults.remove(AnnotateState::parameterDefaultsKey);
    state->setActiveArrowStyle(ArrowStyle::curvedLeft);
    EXPECT_EQ(state->undoStackDepth(), 1);
    EXPECT_EQ(storedShared(u"arrowStyle"_s), u"curvedLeft"_s);

    state->undo();
    EXPECT_EQ(geometryOf(*state, 2).style(), ArrowStyle::straight);
    EXPECT_EQ(geometryOf(*state, 0).style(), ArrowStyle::curvedLeft);
}

TEST_F(ActiveStylesTest, ArrowChoicesUndoOnlyWhatTheyChange)
{
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> choose;
        std::function<bool(const ArrowGeometry&)> chosen;
        bool recordsUndo;
    } cases[] = {
        {"type already set", [](AnnotateState& s) { s.setActiveArrowType(ArrowType::classic); },
         [](const ArrowGeometry& g) { return g.arrowType() == ArrowType::classic; }, false},
        {"type", [](AnnotateState& s) { s.setActiveArrowType(ArrowType::outlined); },
         [](const ArrowGeometry& g) { return g.arrowType() == ArrowType::outlined; }, true},
        {"end head", [](AnnotateState& s) { s.setActiveArrowEndHead(ArrowEndpointStyle::circle); },
         [](const ArrowGeometry& g) { return g.endHead() == ArrowEndpointStyle::circle; }, true},
        {"start head", [](AnnotateState& s) { s.setActiveArrowStartHead(ArrowEndpointStyle::arrow); },
         [](const ArrowGeometry& g) { return g.startHead() == ArrowEndpointStyle::arrow; }, true},
        {"bend of straight arrows", [](AnnotateState& s) { s.setActiveArrowBendDirection(ArrowBendDirection::alternate); },
         [](const ArrowGeometry& g) { return g.style() == ArrowStyle::straight; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotateStateFixture f;
        const auto state = f.withImage(800, 600);
        const QList<AnnotationItem> arrows{arrowItem(ArrowStyle::straight, ArrowType::classic),
                                           arrowItem(ArrowStyle::straight, ArrowType::classic)};
        state->setAnnotations(arrows);
        state->setSelectedAnnotationIds({arrows[0].id(), arrows[1].id()});
        c.choose(*state);
        EXPECT_EQ(state->undoStackDepth(), c.recordsUndo ? 1 : 0);
        EXPECT_TRUE(c.chosen(geometryOf(*state, 0)));
        EXPECT_TRUE(c.chosen(geometryOf(*state, 1)));
        EXPECT_EQ(state->hasUnsavedChanges(), c.recordsUndo);
    }
}

TEST_F(ActiveStylesTest, BendDirectionOfCurvedArrows)
{
    show({arrowItem(ArrowStyle::curvedLeft), arrowItem(ArrowStyle::straight)});
    EXPECT_EQ(state->activeArrowBendDirection(), ArrowBendDirection::primary);
    state->setActiveArrowBendDirection(ArrowBendDirection::alternate);
    EXPECT_EQ(state->undoStackDepth(), 1);
    EXPECT_EQ(geometryOf(*state, 0).style(), ArrowStyle::curvedRight);
    EXPECT_EQ(geometryOf(*state, 1).style(), ArrowStyle::straight);
    EXPECT_EQ(state->activeArrowBendDirection(), ArrowBendDirection::alternate);
}

TEST_F(ActiveStylesTest, ArrowChoiceWithoutSelectionIsTheToolsAndTheNextEditorsStyle)
{
    const QList<AnnotationItem> arrows{arrowItem(ArrowStyle::straight)};
    show(arrows, false);
    f.defaults.set(AnnotateState::quickPropertiesSyncKey, false);
    state->setActiveArrowStyle(ArrowStyle::curvedRight);
    state->setActiveArrowType(ArrowType::outlined);
    EXPECT_EQ(state->arrowStyle(), ArrowStyle::curvedRight);
    EXPECT_EQ(state->activeArrowStyle(), ArrowStyle::curvedRight);
    EXPECT_EQ(geometryOf(*state, 0).style(), ArrowStyle::straight);
    EXPECT_EQ(state->undoStackDepth(), 0);
    EXPECT_FALSE(state->consumePendingCanvasInvalidation().needsFullRedraw);

    const auto next = f.withImage(800, 600);
    EXPECT_EQ(next->arrowStyle(), ArrowStyle::curvedRight);
    EXPECT_EQ(next->arrowType(), ArrowType::outlined);
}

TEST_F(ActiveStylesTest, BlurType)
{
    const QList<QPointF> points{{10, 10}, {40, 40}};
    show({item(AnnotationType::blur(BlurType::pixelated), {0, 0, 50, 50}),
          item(AnnotationType::blurStroke(BlurType::pixelated, points), {0, 0, 50, 50}),
          item(AnnotationType::rectangle(), {0, 0, 50, 50})});
    state->setActiveBlurType(BlurType::gaussian);
    EXPECT_EQ(state->annotations()[0].type, AnnotationType::blur(BlurType::gaussian));
    EXPECT_EQ(state->annotations()[1].type, AnnotationType::blurStroke(BlurType::gaussian, points));
    EXPECT_EQ(state->activeBlurType(), BlurType::gaussian);
    EXPECT_EQ(state->blurType(), BlurType::pixelated);
    EXPECT_EQ(state->undoStackDepth(), 0);
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_TRUE(state->consumePendingCanvasInvalidation().needsFullRedraw);

    const QStringList keys = f.defaults.storedKeys();
    state->deselectAnnotation();
    state->setActiveBlurType(BlurType::solid);
    EXPECT_EQ(state->blurType(), BlurType::solid);
    EXPECT_EQ(state->annotations()[0].type, AnnotationType::blur(BlurType::gaussian));
    EXPECT_EQ(f.defaults.storedKeys(), keys) << "the blur type is not stored";
}

TEST_F(ActiveStylesTest, WatermarkStyleOfSelectedWatermarks)
{
    AnnotationItem watermark = item(AnnotationType::watermark(u"Draft"_s), {100, 100, 300, 200},
                                    {.strokeColor = Qt::white, .strokeWidth = 3, .rotationDegrees = -24,
                                     .watermarkStyle = WatermarkStyle::diagonal});
    show({watermark});
    state->setActiveWatermarkStyle(WatermarkStyle::single);
    const AnnotationItem edited = state->annotations()[0];
    EXPECT_EQ(edited.properties.rotationDegrees, 0);
    EXPECT_EQ(edited.properties.watermarkStyle, WatermarkStyle::single);
    EXPECT_EQ(state->activeWatermarkStyle(), WatermarkStyle::single);
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(state->undoStackDepth(), 0);
    const auto invalidation = state->consumePendingCanvasInvalidation();
    EXPECT_EQ(invalidation.rects, QList{watermark.selectionBounds().united(edited.selectionBounds())});
    EXPECT_FALSE(invalidation.needsFullRedraw);

    state->setActiveWatermarkStyle(WatermarkStyle::single);
    const auto again = state->consumePendingCanvasInvalidation();
    EXPECT_TRUE(again.rects.isEmpty());
    EXPECT_FALSE(again.needsFullRedraw);
}

TEST(AnnotateStateActiveStyles, WatermarkStyleWithoutSelectionIsTheToolsWhateverThePreference)
{
    for (bool synced : {true, false}) {
        AnnotateStateFixture f;
        f.defaults.set(AnnotateState::quickPropertiesSyncKey, synced);
        const auto state = f.empty();
        EXPECT_EQ(state->activeWatermarkStyle(), WatermarkStyle::diagonal);
        state->setActiveWatermarkStyle(WatermarkStyle::tiled);
        state->setActiveWatermarkStyle(WatermarkStyle::single);
        const AnnotationProperties p = state->annotationToolProperties().at(AnnotationToolType::watermark);
        EXPECT_EQ(p.watermarkStyle, WatermarkStyle::single) << synced;
        EXPECT_EQ(p.rotationDegrees, 0) << synced;
        EXPECT_EQ(state->activeWatermarkStyle(), WatermarkStyle::single);
        EXPECT_TRUE(f.defaults.hasStoredValue(AnnotateState::toolParameterDefaultsKey));
        EXPECT_EQ(state->sharedAnnotationParameterDefaults().watermarkRotationDegrees, std::nullopt);
    }
}

TEST(AnnotateStateActiveStyles, WatermarkStyleWithoutSelectionSetsTheRotationAfterTheSliderMoved)
{
    for (bool synced : {true, false}) {
        AnnotateStateFixture f;
        f.defaults.set(AnnotateState::quickPropertiesSyncKey, synced);
        const auto state = f.empty();
        state->setSelectedTool(AnnotationToolType::watermark);
        state->quickWatermarkRotationBinding().setValue(23);
        ASSERT_EQ(state->defaultAnnotationProperties(AnnotationToolType::watermark).rotationDegrees, 23) << synced;
        // What the bar reads when the tool's defaults are published.
        std::optional<double> shown;
        QObject::connect(state.get(), &AnnotateState::annotationToolPropertiesChanged,
                         [&] { shown = state->quickWatermarkRotationBinding().value(); });
        for (const auto& [style, rotation] : {std::pair{WatermarkStyle::single, 0.0},
                                              std::pair{WatermarkStyle::diagonal, -24.0},
                                              std::pair{WatermarkStyle::tiled, -24.0}}) {
            state->setActiveWatermarkStyle(style);
            EXPECT_EQ(state->defaultAnnotationProperties(AnnotationToolType::watermark).rotationDegrees, rotation)
                << synced << " " << int(style);
            EXPECT_EQ(state->quickWatermarkRotationBinding().value(), rotation) << synced << " " << int(style);
            EXPECT_EQ(shown, rotation) << synced << " " << int(style);
        }
        // What new watermarks take survives a restart.
        state->setActiveWatermarkStyle(WatermarkStyle::single);
        EXPECT_EQ(f.empty()->defaultAnnotationProperties(AnnotationToolType::watermark).rotationDegrees, 0) << synced;
    }
}

TEST_F(ActiveStylesTest, WatermarkTextIsStoredEvenWhenUnchanged)
{
    const AnnotationItem watermark = item(AnnotationType::watermark(u"Draft"_s), {0, 0, 100, 100});
    const AnnotationItem rectangle = item(AnnotationType::rectangle(), {0, 0, 100, 100});
    show({watermark, rectangle});
    state->updateWatermarkText(watermark.id(), u"Draft"_s);
    EXPECT_TRUE(state->consumePendingCanvasInvalidation().needsFullRedraw);
    EXPECT_FALSE(state->hasUnsavedChanges());

    state->updateWatermarkText(watermark.id(), u"Final"_s);
    state->updateWatermarkText(rectangle.id(), u"Final"_s);
    state->updateWatermarkText(QUuid::createUuid(), u"Final"_s);
    EXPECT_EQ(state->annotations()[0].type, AnnotationType::watermark(u"Final"_s));
    EXPECT_EQ(state->annotations()[1].type, AnnotationType::rectangle());
}

// Each edit changes what it names, records no undo step and asks the canvas to redraw the union of
// the selection frames before and after (everything for a new dimming).
TEST_F(ActiveStylesTest, PropertyEditsOfOneAnnotation)
{
    const QColor blue = QColor::fromRgbF(0, 0, 1, 1);
    const struct {
        const char* name;
        AnnotationItem before;
        Changes changes;
        std::function<void(const AnnotationItem&)> expect;
        bool fullRedraw;
    } cases[] = {
        {"stroke width clamped", item(AnnotationType::rectangle(), {10, 10, 100, 50}), {.strokeWidth = 30},
         [](const AnnotationItem& a) { EXPECT_EQ(a.properties.strokeWidth, 20); }, false},
        {"counter resized around its centre", item(AnnotationType::counter(1), {100, 100, 24, 24}), {.strokeWidth = 5},
         [](const AnnotationItem& a) { EXPECT_EQ(a.bounds, QRectF(96, 96, 32, 32)); }, false},
        {"counter width clamped before sizing", item(AnnotationType::counter(1), {100, 100, 24, 24}), {.strokeWidth = 40},
         [](const AnnotationItem& a) { EXPECT_EQ(a.bounds, QRectF(66, 66, 92, 92)); }, false},
        {"filled rectangle keeps fill and stroke equal", item(AnnotationType::filledRectangle(), {10, 10, 50, 50}),
         {.strokeColor = blue},
         [&](const AnnotationItem& a) {
             EXPECT_EQ(a.properties.strokeColor, blue);
             EXPECT_EQ(a.properties.fillColor, blue);
         },
         false},
        {"watermark opacity and rotation clamped", item(AnnotationType::watermark(u"W"_s), {0, 0, 200, 200}),
         {.opacity = 0.9, .rotationDegrees = -90},
         [](const AnnotationItem& a) {
             EXPECT_DOUBLE_EQ(a.properties.opacity, 0.65);
             EXPECT_EQ(a.properties.rotationDegrees, -45);
         },
         false},
        {"font size and corner radius as given", item(AnnotationType::rectangle(), {10, 10, 100, 50}),
         {.fontSize = 200, .cornerRadius = -3},
         [](const AnnotationItem& a) {
             EXPECT_EQ(a.properties.fontSize, 200);
             EXPECT_EQ(a.properties.cornerRadius, -3);
         },
         false},
        {"spotlight dimming", item(AnnotationType::spotlight(), {10, 10, 100, 50}), {.spotlightOpacity = 0.95},
         [](const AnnotationItem& a) { EXPECT_DOUBLE_EQ(a.properties.spotlightOpacity, 0.9); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({c.before});
        state->setHasUnsavedChanges(false);
        state->updateAnnotationProperties(c.before.id(), c.changes, false);
        const AnnotationItem after = state->annotations()[0];
        c.expect(after);
        EXPECT_TRUE(state->hasUnsavedChanges());
        EXPECT_EQ(state->undoStackDepth(), 0);
        EXPECT_FALSE(state->isApplyingPropertyEdit());
        const auto invalidation = state->consumePendingCanvasInvalidation();
        EXPECT_EQ(invalidation.needsFullRedraw, c.fullRedraw);
        EXPECT_EQ(invalidation.rects, c.fullRedraw ? QList<QRectF>{}
                                                   : QList{c.before.selectionBounds().united(after.selectionBounds())});
    }
}

TEST_F(ActiveStylesTest, PropertyEditsThatChangeNothingDoNothing)
{
    const AnnotationItem rectangle =
        item(AnnotationType::rectangle(), {10, 10, 100, 50}, {.strokeColor = Qt::red, .strokeWidth = 20});
    show({rectangle});
    const struct {
        const char* name;
        QUuid id;
        Changes changes;
    } cases[] = {
        {"equal values", rectangle.id(), {.strokeWidth = 20, .strokeColor = QColor(Qt::red)}},
        {"equal after clamping", rectangle.id(), {.strokeWidth = 25}},
        {"no values", rectangle.id(), {}},
        {"missing annotation", QUuid::createUuid(), {.strokeWidth = 5}},
    };
    for (const auto& c : cases) {
        state->updateAnnotationProperties(c.id, c.changes, false);
        const auto invalidation = state->consumePendingCanvasInvalidation();
        EXPECT_TRUE(invalidation.rects.isEmpty()) << c.name;
        EXPECT_FALSE(invalidation.needsFullRedraw) << c.name;
        EXPECT_FALSE(state->hasUnsavedChanges()) << c.name;
        EXPECT_EQ(state->annotations()[0].properties, rectangle.properties) << c.name;
    }
}

TEST_F(ActiveStylesTest, PropertyEditAskedToRecordUndoRecordsOneStep)
{
    const AnnotationItem rectangle = item(AnnotationType::rectangle(), {10, 10, 100, 50});
    show({rectangle});
    state->updateAnnotationProperties(rectangle.id(), {.strokeWidth = 8}, true);
    EXPECT_EQ(state->undoStackDepth(), 1);
    state->undo();
    EXPECT_EQ(state->annotations()[0].properties.strokeWidth, 3);
}

// Text boxes keep their left and top edges (y up: the top is the maximum y), or a tag its side of
// the dot, and take the size of the text. The cases hold for any font.
struct TextBoxTest : ActiveStylesTest {
    AnnotationProperties style(double fontSize = 20, TextPresentation presentation = TextPresentation::plain) const
    {
        return {.strokeColor = Qt::red, .strokeWidth = 3, .fontSize = fontSize, .textPresentation = presentation};
    }
    QFont font(double size = 20) const { return AnnotateTextLayout::font(size, u"SF Pro"_s); }
};

TEST_F(TextBoxTest, FixedAndAutomaticWidths)
{
    const QUuid fixed = QUuid::createUuid(), automatic = QUuid::createUuid();
    state->setAutoSizingTextAnnotationIDs({automatic});
    const double line = AnnotateTextLayout::minimumHeight(font(), TextPresentation::plain);
    const QRectF box(100, 300, 200, 100);  // top edge at y 400
    const struct {
        const char* name;
        QUuid id;
        QString text;
        QRectF current;
        double width;   // negative: smaller than the current width and at least 30
        double height;  // negative: more than one line
    } cases[] = {
        {"empty text is one line", fixed, u""_s, box, 200, line},
        {"fixed width wraps", fixed, u"a long line of words that has to wrap onto more lines"_s, box, 200, -1},
        {"automatic width shrinks", automatic, u"Hi"_s, box, -1, line},
        {"automatic width never below 30", automatic, u""_s, box, 30, line},
        {"little room to the right", fixed, u"Hello"_s, QRectF(790, 300, 200, 100), 30, -1},
        {"little room below", fixed, u"a long line of words that has to wrap onto more lines"_s, QRectF(100, 0, 200, 10),
         200, line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF r = state->resizedTextBounds(c.id, c.text, style(), c.current);
        EXPECT_EQ(r.x(), c.current.x());
        EXPECT_DOUBLE_EQ(r.y() + r.height(), c.current.y() + c.current.height());
        if (c.width >= 0)
            EXPECT_EQ(r.width(), c.width);
        else
            EXPECT_TRUE(r.width() < c.current.width() && r.width() >= 30) << r.width();
        if (c.height >= 0)
            EXPECT_EQ(r.height(), c.height);
        else
            EXPECT_GT(r.height(), line);
    }
}

TEST_F(TextBoxTest, TagLabelStaysOnItsSideOfTheDot)
{
    const double gap = std::max(0.3 * 20, 4.0) + std::max(0.5 * 20, 6.0);
    const QRectF label(200, 190, 80, 20);
    for (bool trailing : {true, false}) {
        AnnotationProperties p = style(20, TextPresentation::tag);
        const QPointF anchor = trailing ? QPointF(180, 200) : QPointF(300, 200);
        p.calloutTailTarget = anchor;
        const QRectF r = state->resizedTextBounds(QUuid::createUuid(), u"Tag"_s, p, label);
        EXPECT_EQ(r.x(), trailing ? anchor.x() + gap : anchor.x() - gap - r.width()) << trailing;
        EXPECT_DOUBLE_EQ(r.y() + r.height() / 2, anchor.y()) << trailing;
    }
}

TEST_F(TextBoxTest, NewFontSizeRemeasuresTheBox)
{
    AnnotationItem text = textItem(u"Some words"_s, {100, 300, 200, 40});
    text.properties = style(20);
    show({text});
    state->updateAnnotationProperties(text.id(), {.fontSize = 40}, false);
    const AnnotationItem after = state->annotations()[0];
    EXPECT_EQ(after.bounds, state->resizedTextBounds(text.id(), u"Some words"_s, after.properties, text.bounds));
    EXPECT_GT(after.bounds.height(), text.bounds.height());
    EXPECT_EQ(state->consumePendingCanvasInvalidation().rects,
              QList{text.selectionBounds().united(after.selectionBounds())});

    // Another change leaves the box as it is.
    state->updateAnnotationProperties(text.id(), {.strokeColor = QColor(Qt::blue)}, false);
    EXPECT_EQ(state->annotations()[0].bounds, after.bounds);
}
